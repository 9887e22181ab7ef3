#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace diskotar::server {

// One record of the shared database. Texts are UTF-8.
struct Zaznam {
    int64_t Id = 0;
    int Typ = 0;  // 1 audio, 2 video, 3 book
    std::string Nazev;
    std::string PuvodniNazev;
    std::string Interpret;
    std::string Kategorie;  // names, each ended by ";"
    std::string KlicovaSlova;
    bool Schvaleno = false;
    // The other fields by their key, in the order of PoleZaznamu; numbers in decimal.
    std::vector<std::pair<std::string, std::string>> Pole;
};

struct PopisPole {
    const char* Klic;
    bool Cislo;
    int Typ;  // 0 for every kind, else only that kind
};

// The fields beside the three names, in the order the lookup answers them.
std::span<const PopisPole> PoleZaznamu();

// What the lookup compares: the text without surrounding blanks, in lower case and without
// the diacritics of Czech (Čern and cern are one key). The server folds it itself, because
// SQLite's case folding knows only ASCII and PostgreSQL's depends on the database's
// collation. UTF-8 in and out.
std::string KlicHledani(std::string_view utf8);

// A name list as the client sends it ("A;B;;C" gives A;B;): text after the last ";" and
// empty names are dropped.
std::string SeznamJmen(std::string_view text);

// Control characters other than tab and line ends are dropped from what a client stores.
std::string BezRidicichZnaku(std::string_view text);

}  // namespace diskotar::server
