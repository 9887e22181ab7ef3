#pragma once

#include <filesystem>
#include <optional>

#include "catalogue/ImportZaznamu.h"
#include "catalogue/MapovaniCsv.h"

namespace diskotar {

// An input of the import as the window reads it: the batch, and for a CSV file its first
// rows and, when no format of its own maps it, the mapping it was read with.
struct TNSouborImportu {
    TNDavkaImportu Davka;   // Davka.Chyba says why the file was refused
    TNNahledCsv Nahled;     // a CSV file's first rows
    bool Mapovani = false;  // a CSV file the user maps; Pouzite is what was used
    TNMapovaniCsv Pouzite;
};

// Reads a file, its format told by its content, not by its name. A CSV file that is neither
// a Goodreads export nor the tool's own export is read with the given mapping, or with the
// one its header row suggests.
TNSouborImportu NactiSouborImportu(const std::filesystem::path& soubor,
                                   const std::optional<TNMapovaniCsv>& mapovani = std::nullopt);

}  // namespace diskotar
