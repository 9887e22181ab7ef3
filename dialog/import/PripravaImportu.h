#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/SouborImportu.h"

namespace diskotar {

class TNSetup;

// What the import command hands to page "Import" and gets back from it: the file read, the
// page's choices and, after "Importovat", what was added.
struct TNPripravaImportu {
    std::filesystem::path Soubor;
    TNSouborImportu Vstup;

    int32_t Pridano = 0;
    int32_t PrvniNovy = -1;  // the catalogue index of the first record added
    int32_t NovychKontaktu = 0;
};

// The mapping the user last confirmed for this header row, from the user's settings.
std::optional<TNMapovaniCsv> ZapamatovaneMapovani(const TNSetup& setup,
                                                  const std::vector<std::string>& hlavicka);
// Remembers the mapping for its header row; the oldest of more than MaxMapovani goes.
void ZapamatujMapovani(TNSetup& setup, const std::vector<std::string>& hlavicka,
                       const TNMapovaniCsv& mapovani);
inline constexpr size_t MaxMapovani = 20;

// Reads the file as the page shows it: a CSV file the user maps with its remembered mapping.
TNSouborImportu NactiImport(const TNSetup& setup, const std::filesystem::path& soubor);

}  // namespace diskotar
