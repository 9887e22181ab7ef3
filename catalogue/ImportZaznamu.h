#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/PripravenyZaznam.h"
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

// Everything one input brings, read to the end before anything is added, so that a refused
// input adds nothing and the preview can show what will happen.
struct TNDavkaImportu {
    bool Ok = false;
    std::string Chyba;   // why the input was refused (Czech); Zaznamy is empty then
    std::string Format;  // "Goodreads", "export-csv", ...
    std::vector<TNPripravenyZaznam> Zaznamy;
    int32_t Zmeneno = 0;                  // values changed to fit the file, each counted once
    std::vector<std::string> Preskoceno;  // what the input held that is not taken, and why (Czech)
};

// The format a CSV header row names: "export-csv", "Goodreads", or empty for any other file.
std::string FormatCsv(const std::vector<std::string>& hlavicka);

// Reads a CSV file whose format its header row tells: a Goodreads library export (books) or
// the tool's own export-csv.
TNDavkaImportu NactiCsvImport(std::istream& vstup);

// Which records of the batch look like one already in db (TNMediaList::KlicDuplikatu) or like
// one before them in the batch: one flag per record. Reads db only, so the window may ask
// while the search thread reads too.
std::vector<bool> NajdiDuplikaty(const TNDavkaImportu& davka, const TNMediaList& db);

// Adds the batch's records to db through its door, leaving out those flagged in vynechat (the
// likely duplicates of NajdiDuplikaty, counted as such; an empty list leaves out none); the
// batch is consumed. Covers brought by the batch are not taken here.
TNVysledekImportu PridejDavku(TNDavkaImportu& davka, TNMediaList& db, const std::vector<bool>& vynechat);
// The same with the likely duplicates found here, and left out unless pridatDuplikaty.
TNVysledekImportu PridejDavku(TNDavkaImportu& davka, TNMediaList& db, bool pridatDuplikaty);

// NactiCsvImport, then PridejDavku without the duplicates: for a catalogue no window shows.
TNVysledekImportu ImportujCsv(std::istream& vstup, TNMediaList& db);

}  // namespace diskotar
