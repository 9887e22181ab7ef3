#include "catalogue/ImportZaznamu.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "catalogue/CteniCsv.h"
#include "core/Cp1250.h"
#include "core/TNVystup.h"

namespace diskotar {

namespace {

// The header row of the tool's export-csv, which maps itself so that export and import
// round-trip (the tools' tests keep the two in step).
constexpr std::array<std::string_view, 20> kExport = {
    "ID",           "Typ",       "Kod",           "Nazev",
    "PuvodniNazev", "Interpret", "DatumPorizeni", "PorizovaciCena",
    "DatumVydani",  "Jazyk",     "ZemePuvodu",    "EAN",
    "Hodnoceni",    "Umisteni",  "Smazany",       "NaSeznamuPrani",
    "MamShlednuto", "Pujceno",   "Kategorie",     "KlicovaSlova"};

// A record read and converted, waiting until the whole input has been read.
struct Pripraveny {
    TNMediaItem Zaznam;
    std::vector<TNString> Kategorie;
    std::vector<TNString> KlicovaSlova;
};

class Prevod {
public:
    int32_t Zmeneno = 0;

    // The closest Windows-1250 form, cut at the field's limit; each changed value counts once.
    TNString Text(std::string_view utf8, int bity) {
        bool zmeneno = false;
        std::string s = cp1250::ZUtf8Nejblizsi(utf8, &zmeneno);
        const auto max = static_cast<size_t>(TNString::MaxDelka(bity));
        if (s.size() > max) {
            s.resize(max);
            zmeneno = true;
        }
        Zmeneno += zmeneno ? 1 : 0;
        TNString t;
        t.Prirad(std::string_view(s));
        return t;
    }
};

std::string_view Orez(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
        s.remove_suffix(1);
    }
    return s;
}

std::optional<int64_t> Cislo(std::string_view s) {
    s = Orez(s);
    int64_t n = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (s.empty() || ec != std::errc() || p != s.data() + s.size()) {
        return std::nullopt;
    }
    return n;
}

std::vector<std::string_view> Rozdel(std::string_view s, char oddelovac) {
    std::vector<std::string_view> casti;
    while (!s.empty()) {
        const size_t k = s.find(oddelovac);
        const std::string_view cast = Orez(s.substr(0, k));
        if (!cast.empty()) {
            casti.push_back(cast);
        }
        if (k == std::string_view::npos) {
            break;
        }
        s.remove_prefix(k + 1);
    }
    return casti;
}

// The export's guard against spreadsheet formulas put an apostrophe before a cell (or a
// list item) that starts like one; it goes again here.
std::string BezOchrany(std::string_view text) {
    constexpr std::string_view ZacatekVzorce = "=+-@\t\r";
    std::string s;
    s.reserve(text.size());
    bool zacatekBunky = true;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (zacatekBunky && c == '\'' && i + 1 < text.size() &&
            ZacatekVzorce.find(text[i + 1]) != std::string_view::npos) {
            continue;
        }
        s += c;
        if (c == ',' || c == ';') {
            zacatekBunky = true;
        } else if (c != ' ') {
            zacatekBunky = false;
        }
    }
    return s;
}

// "DD.MM.RRRR" as the export writes it.
std::optional<TNDatumCas> Datum(std::string_view s) {
    if (s.size() != 10 || s[2] != '.' || s[5] != '.') {
        return std::nullopt;
    }
    const auto d = Cislo(s.substr(0, 2));
    const auto m = Cislo(s.substr(3, 2));
    const auto r = Cislo(s.substr(6, 4));
    if (!d || !m || !r || *m < 1 || *m > 12 || *r < 1 || *d < 1 ||
        *d > TNDatumCas::DnuVMesici(static_cast<int>(*m), static_cast<int>(*r))) {
        return std::nullopt;
    }
    return TNDatumCas::Datum(static_cast<uint16_t>(*d), static_cast<uint16_t>(*m), static_cast<uint16_t>(*r));
}

// "12,50" crowns as hellers.
std::optional<int32_t> Castka(std::string_view s) {
    bool zaporna = !s.empty() && s.front() == '-';
    if (zaporna) {
        s.remove_prefix(1);
    }
    const size_t carka = s.find(',');
    if (carka == std::string_view::npos || s.size() - carka != 3) {
        return std::nullopt;
    }
    const auto koruny = Cislo(s.substr(0, carka));
    const auto halere = Cislo(s.substr(carka + 1));
    if (!koruny || !halere || *koruny < 0 || *halere < 0 || *koruny > INT32_MAX / 100) {
        return std::nullopt;
    }
    const int64_t h = *koruny * 100 + *halere;
    return static_cast<int32_t>(zaporna ? -h : h);
}

std::optional<bool> AnoNe(std::string_view s) {
    if (s == "ano") {
        return true;
    }
    if (s == "ne") {
        return false;
    }
    return std::nullopt;
}

class Import {
public:
    Import(TNCteniCsv& csv, TNMediaList& db) : m_csv(csv), m_db(db) {}

    TNVysledekImportu Spust() {
        std::vector<std::string> hlavicka;
        if (!m_csv.Dalsi(hlavicka)) {
            return Odmitnuti(m_csv.Chyba().empty() ? "Soubor je prázdný." : m_csv.Chyba());
        }
        for (size_t i = 0; i < hlavicka.size(); ++i) {
            m_sloupce.emplace(hlavicka[i], i);
        }
        bool vlastni = hlavicka.size() == kExport.size();
        for (size_t i = 0; vlastni && i < kExport.size(); ++i) {
            vlastni = hlavicka[i] == kExport[i];
        }
        const bool goodreads = m_sloupce.contains("Title") && m_sloupce.contains("Author") &&
                               m_sloupce.contains("Exclusive Shelf") && m_sloupce.contains("Book Id");
        if (!vlastni && !goodreads) {
            return Odmitnuti(
                "Soubor není export knihovny Goodreads ani soubor příkazu export-csv; jiný formát "
                "zatím nelze importovat.");
        }
        m_vysledek.Format = vlastni ? "export-csv" : "Goodreads";
        std::vector<std::string> pole;
        int64_t radek = 1;
        while (m_csv.Dalsi(pole)) {
            ++radek;
            if (m_pripravene.size() >= static_cast<size_t>(TNMediaList::MaxZaznamu)) {
                return Odmitnuti("Soubor má více než " + std::to_string(TNMediaList::MaxZaznamu) +
                                 " záznamů.");
            }
            pole.resize(hlavicka.size());
            std::string chyba = vlastni ? ZExportu(pole) : ZGoodreads(hlavicka, pole);
            // A value the file cannot hold (a price beyond its field, say) is refused here, not
            // by the next save of the database.
            TNVystup zkouska;
            if (chyba.empty() && !m_pripravene.back().Zaznam.Uloz(zkouska)) {
                chyba = ZpravaHodnoty(zkouska.ChybaZapisu());
            }
            if (!chyba.empty()) {
                return Odmitnuti("Záznam " + std::to_string(radek - 1) + ": " + chyba);
            }
        }
        if (!m_csv.Chyba().empty()) {
            return Odmitnuti(m_csv.Chyba());
        }
        if (!Pridej()) {
            return Odmitnuti("Databáze pojme nejvýše " + std::to_string(TNMediaList::MaxZaznamu) +
                             " záznamů; záznamy souboru se do ní nevejdou.");
        }
        m_vysledek.Ok = true;
        m_vysledek.Zmeneno = m_prevod.Zmeneno;
        return m_vysledek;
    }

private:
    TNCteniCsv& m_csv;
    TNMediaList& m_db;
    std::unordered_map<std::string, size_t> m_sloupce;
    std::vector<Pripraveny> m_pripravene;
    Prevod m_prevod;
    TNVysledekImportu m_vysledek;

    TNVysledekImportu Odmitnuti(const std::string& text) {
        TNVysledekImportu v;
        v.Chyba = text;
        return v;
    }

    std::string ZExportu(const std::vector<std::string>& p) {
        Pripraveny n;
        TNMediaItem& z = n.Zaznam;
        const auto typ = Cislo(p[1]);
        if (!typ || *typ < TypAudio || *typ > TypKniha) {
            return "neznámý typ záznamu „" + p[1] + "“.";
        }
        z.NastavTyp(static_cast<int32_t>(*typ));
        const auto text = [&](size_t i) { return m_prevod.Text(BezOchrany(p[i]), 8); };
        z.Kod = text(2);
        z.Nazev = text(3);
        z.PuvodniNazev = text(4);
        z.Interpret = text(5);
        const auto porizeni = Datum(p[6]);
        const auto cena = Castka(p[7]);
        const auto vydani = p[8].empty() ? std::optional<TNDatumCas>(TNDatumCas()) : Datum(p[8]);
        const auto hodnoceni = Cislo(p[12]);
        const auto smazany = AnoNe(p[14]);
        const auto prani = AnoNe(p[15]);
        const auto shlednuto = AnoNe(p[16]);
        if (!porizeni || !cena || !vydani || !hodnoceni || *hodnoceni < 0 || *hodnoceni > 255 || !smazany ||
            !prani || !shlednuto) {
            return "hodnota data, částky, hodnocení nebo ano/ne nemá tvar, jaký zapisuje export-csv.";
        }
        z.DatumPorizeni = *porizeni;
        z.PorizovaciCena = *cena;
        z.DatumVydani = *vydani;
        if (p[8].empty()) {
            z.DatumVydani.Rok = 0;
        }
        z.Jazyk = text(9);
        z.ZemePuvodu = text(10);
        z.EAN = text(11);
        z.Hodnoceni = static_cast<int32_t>(*hodnoceni);
        z.Umisteni = text(13);
        z.Smazany = *smazany;
        z.NaSeznamuPrani = *prani;
        z.MamShlednuto = *shlednuto;
        // Pujceno names a loan of the exporting database, which does not come along.
        const std::string kategorie = BezOchrany(p[18]);
        const std::string klicovaSlova = BezOchrany(p[19]);
        for (std::string_view s : Rozdel(kategorie, ';')) {
            n.Kategorie.push_back(m_prevod.Text(s, 8));
        }
        for (std::string_view s : Rozdel(klicovaSlova, ';')) {
            n.KlicovaSlova.push_back(m_prevod.Text(s, 8));
        }
        m_pripravene.push_back(std::move(n));
        return {};
    }

    std::string ZGoodreads(const std::vector<std::string>& hlavicka, const std::vector<std::string>& p) {
        const auto hodnota = [&](std::string_view nazev) -> std::string_view {
            const auto it = m_sloupce.find(std::string(nazev));
            return it == m_sloupce.end() ? std::string_view() : Orez(p[it->second]);
        };
        // Goodreads keeps ISBNs from turning into numbers by writing them as ="0439023483".
        const auto isbn = [&](std::string_view nazev) {
            std::string_view s = hodnota(nazev);
            if (s.size() >= 3 && s.substr(0, 2) == "=\"" && s.back() == '"') {
                s = s.substr(2, s.size() - 3);
            }
            return s;
        };
        Pripraveny n;
        TNMediaItem& z = n.Zaznam;
        z.NastavTyp(TypKniha);
        TNMediaKniha& k = *z.UpravKniha();
        z.Nazev = m_prevod.Text(hodnota("Title"), 8);
        std::string autori(hodnota("Author"));
        if (const std::string_view dalsi = hodnota("Additional Authors"); !dalsi.empty()) {
            autori += autori.empty() ? "" : ", ";
            autori += dalsi;
        }
        z.Interpret = m_prevod.Text(autori, 8);
        const std::string_view isbn10 = isbn("ISBN");
        const std::string_view isbn13 = isbn("ISBN13");
        k.ISBN = m_prevod.Text(isbn10.empty() ? isbn13 : isbn10, 8);
        z.EAN = m_prevod.Text(isbn13, 8);
        if (const auto r = Cislo(hodnota("My Rating")); r && *r >= 0 && *r <= 5) {
            z.Hodnoceni = static_cast<int32_t>(*r * 20);
        }
        k.Nakladatelstvi = m_prevod.Text(hodnota("Publisher"), 8);
        k.FormatKnihy = m_prevod.Text(hodnota("Binding"), 8);
        std::string poznamka;
        const auto radekPoznamky = [&](std::string_view nazev, std::string_view text) {
            if (!text.empty()) {
                poznamka += poznamka.empty() ? "" : "\r\n";
                poznamka += nazev.empty() ? std::string(text) : std::string(nazev) + ": " + std::string(text);
            }
        };
        bool stranyUlozeny = false;
        if (const auto s = Cislo(hodnota("Number of Pages")); s && *s > 0 && *s <= 65535) {
            k.PocetStran = static_cast<int32_t>(*s);
            stranyUlozeny = true;
        }
        const auto rok = [&](std::string_view nazev) -> std::optional<uint16_t> {
            const auto r = Cislo(hodnota(nazev));
            return r && *r >= 1 && *r <= 9999 ? std::optional<uint16_t>(static_cast<uint16_t>(*r))
                                              : std::nullopt;
        };
        if (const auto r = rok("Year Published")) {
            z.DatumVydani = TNDatumCas::Datum(1, 1, *r);
        } else {
            z.DatumVydani.Rok = 0;
        }
        const auto original = rok("Original Publication Year");
        if (original) {
            k.DatumVydaniOriginalu = TNDatumCas::Datum(1, 1, *original);
        }
        const std::string_view police = hodnota("Exclusive Shelf");
        z.NaSeznamuPrani = police == "to-read";
        z.MamShlednuto = police == "read";
        for (std::string_view s : Rozdel(hodnota("Bookshelves"), ',')) {
            n.KlicovaSlova.push_back(m_prevod.Text(s, 8));
        }
        radekPoznamky("", hodnota("My Review"));
        radekPoznamky("", hodnota("Private Notes"));
        // What has no field of its own stays readable in the note; the columns that only
        // repeat a value stored above are left out.
        constexpr std::string_view kUlozene[] = {"Title",
                                                 "Author",
                                                 "Author l-f",
                                                 "Additional Authors",
                                                 "ISBN",
                                                 "ISBN13",
                                                 "My Rating",
                                                 "Publisher",
                                                 "Binding",
                                                 "Year Published",
                                                 "Exclusive Shelf",
                                                 "Bookshelves",
                                                 "Bookshelves with positions",
                                                 "My Review",
                                                 "Private Notes"};
        for (size_t i = 0; i < hlavicka.size(); ++i) {
            const std::string_view nazev = hlavicka[i];
            bool ulozeno = std::find(std::begin(kUlozene), std::end(kUlozene), nazev) != std::end(kUlozene);
            ulozeno = ulozeno || (nazev == "Number of Pages" && stranyUlozeny) ||
                      (nazev == "Original Publication Year" && original);
            if (!ulozeno) {
                radekPoznamky(nazev, Orez(p[i]));
            }
        }
        z.Poznamka = m_prevod.Text(poznamka, 16);
        m_pripravene.push_back(std::move(n));
        return {};
    }

    static std::vector<int32_t> Odkazy(TNCiselnik& ciselnik, const std::vector<TNString>& nazvy) {
        std::vector<int32_t> ids;
        for (const TNString& nazev : nazvy) {
            const int32_t i = ciselnik.NajdiNazev(nazev, true);
            const int32_t id = i < 0 ? -1 : ciselnik.IDNaPozici(i);
            if (id >= 0 && std::find(ids.begin(), ids.end(), id) == ids.end()) {
                ids.push_back(id);
            }
        }
        return ids;
    }

    // False, with the records of this import taken back, when the catalogue cannot take them all.
    bool Pridej() {
        const int32_t puvodne = m_db.Pocet();
        std::unordered_set<std::string> klice;
        for (const TNMediaItem& z : m_db.Zaznamy) {
            klice.insert(m_db.KlicDuplikatu(z.Typ, z.Nazev, z.Interpret));
        }
        for (Pripraveny& n : m_pripravene) {
            TNMediaItem& z = n.Zaznam;
            if (!klice.insert(m_db.KlicDuplikatu(z.Typ, z.Nazev, z.Interpret)).second) {
                ++m_vysledek.Duplikatu;
                continue;
            }
            if (!z.Kod.Prazdny() && !m_db.JeKodVolny(z.Kod, -1)) {
                z.Kod = TNString();  // codes stay unique; the record keeps the rest
                ++m_prevod.Zmeneno;
            }
            z.Kategorie = Odkazy(m_db.Kategorie, n.Kategorie);
            z.KlicovaSlova = Odkazy(m_db.KlicovaSlova, n.KlicovaSlova);
            const int32_t i = m_db.Pocet() < TNMediaList::MaxZaznamu ? m_db.Pridej(z.Typ) : -1;
            if (i < 0 || !m_db.Zaznamy[static_cast<size_t>(i)].Kopiruj(z, false)) {
                m_db.NastavPocetZaznamu(puvodne);
                return false;
            }
            ++m_vysledek.Pridano;
        }
        m_db.NastavZmeny(true, true);
        return true;
    }
};

}  // namespace

TNVysledekImportu ImportujCsv(std::istream& vstup, TNMediaList& db) {
    TNCteniCsv csv(vstup);
    return Import(csv, db).Spust();
}

}  // namespace diskotar
