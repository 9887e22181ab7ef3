#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "catalogue/ImportZaznamu.h"

namespace diskotar {

// Limits of a collection file that the reader accepts; a file beyond one is refused, so that
// no count or size it states decides what is allocated.
struct TNLimityTellico {
    static constexpr int64_t MaxPolozekZipu =
        2 * int64_t{TNMediaList::MaxZaznamu} + 64;               // a picture or two per entry
    static constexpr int64_t MaxVelikostXml = int64_t{1} << 30;  // tellico.xml, uncompressed
    static constexpr int64_t MaxVelikostObrazku = int64_t{16} << 20;
    static constexpr int64_t MaxObrazkuCelkem = int64_t{512} << 20;  // all the pictures a batch holds
    static constexpr int MaxHloubka = 16;                            // elements nested in the XML
    static constexpr int64_t MaxTextu = int64_t{1} << 20;            // one element's text
    static constexpr int64_t MaxHodnotZaznamu = 4096;                // values of one entry
};

// Whether the bytes that start a file look like what NactiTellico reads: a zip archive or
// an XML document. The reader itself tells a Tellico collection from anything else.
bool MuzeBytTellico(std::span<const uint8_t> zacatek) noexcept;

// Reads a Tellico collection: a .tc zip archive (tellico.xml and its images/) or a bare
// tellico.xml, of books, videos or music. The XML is streamed, never held whole; the
// pictures that entries name come along as TNObalImportu, looked up by name in the archive
// or decoded from the XML. Format "Tellico".
TNDavkaImportu NactiTellico(std::span<const uint8_t> obsah);
TNDavkaImportu NactiTellico(const std::filesystem::path& soubor);

}  // namespace diskotar
