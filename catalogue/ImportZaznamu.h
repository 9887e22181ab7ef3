#pragma once

#include <cstdint>
#include <istream>
#include <string>

#include "catalogue/TNMediaList.h"

namespace diskotar {

// What an import did, for the user: the format it recognised, the records added, the
// likely duplicates skipped, and the values changed to fit the file (a character
// Windows-1250 lacks replaced by its closest form, or a text cut at its field's limit).
struct TNVysledekImportu {
    bool Ok = false;
    std::string Chyba;   // why the input was refused (Czech); nothing was added then
    std::string Format;  // "Goodreads", "export-csv"
    int32_t Pridano = 0;
    int32_t Duplikatu = 0;
    int32_t Zmeneno = 0;
};

// Adds the records of a CSV file whose format its header row tells: a Goodreads library
// export (books) or the tool's own export-csv. The whole input is read before the first
// record is added, so a refused input adds nothing. A record that looks like one already
// in db (TNMediaList::KlicDuplikatu, also one added earlier by the same import) is skipped. A
// single-threaded builder: db is a catalogue no window shows.
TNVysledekImportu ImportujCsv(std::istream& vstup, TNMediaList& db);

}  // namespace diskotar
