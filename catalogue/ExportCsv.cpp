/*
 * Writes catalogue records as comma-separated text: a header row, then a row for each requested
 * index. The main loop turns a record into a vector of strings, which Radek quotes, joins and ends
 * with CRLF. Texts and name lists go through two steps in a fixed order, BezVzorce first and
 * PoleCsv last, so that an added apostrophe lands inside the quotes. Numbers, dates and yes/no
 * values get only the quoting step.
 */
#include "catalogue/ExportCsv.h"

#include <cstdio>
#include <numeric>
#include <ostream>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Cp1250.h"

namespace diskotar {

namespace {

// Must stay in the order of the push_back calls in ExportujCsv; nothing checks that the two agree,
// so a column is added or moved in both places.
constexpr const char* kHlavicka[] = {"ID",           "Typ",       "Kod",           "Nazev",
                                     "PuvodniNazev", "Interpret", "DatumPorizeni", "PorizovaciCena",
                                     "DatumVydani",  "Jazyk",     "ZemePuvodu",    "EAN",
                                     "Hodnoceni",    "Umisteni",  "Smazany",       "NaSeznamuPrani",
                                     "MamShlednuto", "Pujceno",   "Kategorie",     "KlicovaSlova"};

std::string Text(const TNString& t) {
    return BezVzorce(cp1250::DoUtf8(t.Pohled()));
}
std::string AnoNe(bool b) {
    return b ? "ano" : "ne";
}

// Hellers as crowns with a decimal comma, "12,50".
std::string Castka(int32_t halere) {
    char buf[32];
    // Widened first, because negating the smallest int32_t would overflow. The sign is printed on
    // its own, since -5 / 100 is 0 and would lose it: -5 gives "-0,05" and -1250 gives "-12,50".
    const int64_t h = halere;
    std::snprintf(buf, sizeof buf, "%s%lld,%02lld", h < 0 ? "-" : "",
                  static_cast<long long>((h < 0 ? -h : h) / 100),
                  static_cast<long long>((h < 0 ? -h : h) % 100));
    return buf;
}

// The names of the referenced entries in the record's order; an ID the list no
// longer has is skipped, as everywhere the program shows references.
std::string Nazvy(const std::vector<int32_t>& ids, const TNCiselnik& ciselnik) {
    std::string s;
    for (int32_t id : ids) {
        const int32_t i = ciselnik.NajdiID(id);
        if (i < 0) {
            continue;
        }
        if (!s.empty()) {
            s += "; ";
        }
        s += cp1250::DoUtf8(ciselnik.Polozky[static_cast<size_t>(i)].Nazev.Pohled());
    }
    // One pass over the joined list guards each name, because the "; " between names counts as a
    // new cell start: "Drama" and "=X" become "Drama; '=X".
    return BezVzorce(std::move(s));
}

void Radek(std::ostream& vystup, const std::vector<std::string>& pole) {
    for (size_t i = 0; i < pole.size(); ++i) {
        if (i > 0) {
            vystup << ',';
        }
        vystup << PoleCsv(pole[i]);
    }
    vystup << "\r\n";
}

}  // namespace

std::string BezVzorce(std::string text) {
    std::string s;
    s.reserve(text.size() + 2);
    bool zacatekBunky = true;
    for (const char c : text) {
        if (zacatekBunky && ZacatekVzorce.find(c) != std::string_view::npos) {
            s += '\'';
        }
        s += c;
        // A separator opens a new cell start and spaces leave that state as it is; other
        // characters end it. In "a; =b" the flag is set at ';', survives the space and gives "a;
        // '=b", while the '=' in "a=b" is left alone.
        if (c == ',' || c == ';') {
            zacatekBunky = true;
        } else if (c != ' ') {
            zacatekBunky = false;
        }
    }
    return s;
}

std::string PoleCsv(std::string_view utf8) {
    if (utf8.find_first_of(",;\"\r\n") == std::string_view::npos) {
        return std::string(utf8);
    }
    std::string s;
    s.reserve(utf8.size() + 2);
    s += '"';
    for (char c : utf8) {
        if (c == '"') {
            s += '"';
        }
        s += c;
    }
    s += '"';
    return s;
}

void ExportujCsv(const TNMediaList& db, std::ostream& vystup) {
    std::vector<int32_t> vsechny(db.Zaznamy.size());
    std::iota(vsechny.begin(), vsechny.end(), 0);
    (void)ExportujCsv(db, vsechny, vystup);
}

// The indexes are used unchecked, so each must lie within db.Zaznamy. With 2500 records prubeh
// hears 0, 1024 and 2048, each before the record of that number is written, and 2500 at the end.
bool ExportujCsv(const TNMediaList& db, std::span<const int32_t> zaznamy, std::ostream& vystup,
                 const std::function<bool(int64_t, int64_t)>& prubeh) {
    Radek(vystup, std::vector<std::string>(std::begin(kHlavicka), std::end(kHlavicka)));
    std::vector<std::string> pole;
    const auto celkem = static_cast<int64_t>(zaznamy.size());
    for (size_t n = 0; n < zaznamy.size(); ++n) {
        if (prubeh && n % 1024 == 0 && !prubeh(static_cast<int64_t>(n), celkem)) {
            return false;
        }
        const TNMediaItem& z = db.Zaznamy[static_cast<size_t>(zaznamy[n])];
        pole.clear();
        pole.push_back(std::to_string(z.ID));
        pole.push_back(std::to_string(z.Typ));
        pole.push_back(Text(z.Kod));
        pole.push_back(Text(z.Nazev));
        pole.push_back(Text(z.PuvodniNazev));
        pole.push_back(Text(z.Interpret));
        pole.push_back(z.DatumPorizeni.TextDatum());
        // The decimal comma makes PoleCsv quote the amount, so it stays one field.
        pole.push_back(Castka(z.PorizovaciCena));
        // A release date with year 0 is one the user never set.
        pole.push_back(z.DatumVydani.Rok == 0 ? std::string() : z.DatumVydani.TextDatum());
        pole.push_back(Text(z.Jazyk));
        pole.push_back(Text(z.ZemePuvodu));
        pole.push_back(Text(z.EAN));
        pole.push_back(std::to_string(z.Hodnoceni));
        pole.push_back(Text(z.Umisteni));
        pole.push_back(AnoNe(z.Smazany));
        pole.push_back(AnoNe(z.NaSeznamuPrani));
        pole.push_back(AnoNe(z.MamShlednuto));
        pole.push_back(AnoNe(z.Pujceno));
        pole.push_back(Nazvy(z.Kategorie, db.Kategorie));
        pole.push_back(Nazvy(z.KlicovaSlova, db.KlicovaSlova));
        Radek(vystup, pole);
    }
    // Even a false from this last call makes the result false, although all rows are written by
    // then. An empty selection gets just this call, with 0 of 0.
    return !prubeh || prubeh(celkem, celkem);
}

}  // namespace diskotar
