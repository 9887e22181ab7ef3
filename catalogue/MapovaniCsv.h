#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/ImportZaznamu.h"

namespace diskotar {

// The record's fields a column of an arbitrary CSV file can fill. The numbers are what the
// user's settings remember of a mapping: they are never reused or renumbered.
enum class TNCilCsv : int32_t {
    Nic = 0,  // the column is not taken
    Druh = 1,
    Nazev = 2,
    PuvodniNazev = 3,
    Interpret = 4,
    Kod = 5,
    DatumPorizeni = 6,
    PorizovaciCena = 7,
    DatumVydani = 8,
    Jazyk = 9,
    ZemePuvodu = 10,
    EAN = 11,
    Hodnoceni = 12,
    Umisteni = 13,
    Poznamka = 14,
    Popis = 15,
    Kategorie = 16,
    KlicovaSlova = 17,
    NaSeznamuPrani = 18,
    MamShlednuto = 19,
    Homepage = 20,
    ISBN = 21,
    Nakladatelstvi = 22,
    PocetStran = 23,
    Vydavatel = 24,
    Distributor = 25,
    Delka = 26,
    RadekPoznamky = 27,  // a "Column: value" line of the note, so that nothing is lost
};

struct TNPopisCileCsv {
    TNCilCsv Cil;
    std::string_view Nazev;  // the caption the mapping's combo boxes show (UTF-8)
};

// Every target in the order the combo boxes offer them, "Nic" first.
std::span<const TNPopisCileCsv> CileCsv();

// Which field each column fills, and the kind of a record whose kind no column tells.
struct TNMapovaniCsv {
    std::vector<TNCilCsv> Sloupce;
    int32_t Druh = TypKniha;

    friend bool operator==(const TNMapovaniCsv&, const TNMapovaniCsv&) = default;
};

// The first rows of a CSV file as they will be read, for the preview and the mapping.
struct TNNahledCsv {
    bool Ok = false;
    std::string Chyba;   // why the file is refused (Czech)
    std::string Format;  // "Goodreads" and "export-csv" map themselves; empty for any other CSV
    char Oddelovac = ',';
    bool Cp1250 = false;  // the bytes were not UTF-8
    std::vector<std::string> Hlavicka;
    std::vector<std::vector<std::string>> Radky;  // at most the rows asked for, each as long as the header
};

TNNahledCsv NahledCsv(std::istream& vstup, size_t radku);

// The mapping a header row suggests, by the column names in Czech or English (without
// case and diacritics); a column no name explains goes into the note as "Column: value".
TNMapovaniCsv OdhadniMapovani(const std::vector<std::string>& hlavicka);

// The whole file read with the mapping through the same conversion as every import (the
// closest Windows-1250 form, a text cut at its field's limit, each counted). A value that does
// not read as its field (a date, a number) is left out and counted per column in Preskoceno,
// as are the rows without a title.
TNDavkaImportu NactiCsvSMapovanim(std::istream& vstup, const TNMapovaniCsv& mapovani);

// The mapping as the settings keep it for a header row: the key names the header row (the
// same names in the same order), the text holds the kind and the targets. A text that does
// not describe a mapping of that many columns gives nothing.
std::string KlicMapovani(const std::vector<std::string>& hlavicka);
std::string MapovaniNaText(const TNMapovaniCsv& mapovani);
std::optional<TNMapovaniCsv> MapovaniZTextu(std::string_view text, size_t sloupcu);

}  // namespace diskotar
