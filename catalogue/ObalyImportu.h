#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "catalogue/ImportZaznamu.h"
#include "catalogue/SlozkaObalu.h"

namespace diskotar {

// Takes the pictures a batch brings (each record's TNObalImportu) into the covers folder,
// one at a time so that no more than one picture is decoded at once: a JPEG is written under
// the program's own name with its thumbnail and becomes one of the record's covers; any other
// picture (PNG, GIF, a damaged file) is left out and listed in davka.Preskoceno. The bytes are
// freed as they are taken. prubeh hears (done, total) before each picture; when it answers
// false, every picture this call copied is deleted again, the records lose the covers it gave
// them, and the answer is false.
// "PNG" or "GIF" for a picture of a kind the covers do not take (only JPEG), told by its first
// bytes, so that a reader can list it as left out before anything is copied; empty otherwise.
std::string_view DruhObrazku(std::span<const uint8_t> data) noexcept;
// The end of the line that lists such a picture as left out.
std::string ZpravaJinehoFormatu(std::string_view druh);

bool PripravObalyDavky(TNDavkaImportu& davka, SlozkaObalu& obaly,
                       const std::function<bool(int32_t hotovo, int32_t celkem)>& prubeh);

}  // namespace diskotar
