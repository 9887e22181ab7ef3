#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace diskotar {

// What the export command hands to page "Export" and gets back from it.
struct TNPripravaExportu {
    std::vector<int32_t> Zaznamy;   // catalogue indexes, in the list's order
    std::string Popis;              // what they are ("záložka Databáze", "vybrané záznamy"), UTF-8
    std::string NazevSouboru;       // the file name the save dialog offers, without its extension
    std::filesystem::path Ulozeno;  // the file written, after "Exportovat..."
};

}  // namespace diskotar
