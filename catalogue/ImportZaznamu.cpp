/*
 * Reads a CSV file of one of two known formats into a batch of prepared records and adds such a
 * batch to a catalogue. FormatCsv picks the format from the header row, and Import then turns each
 * row into one record, by position for export-csv and by column name for Goodreads. The first row
 * that cannot be taken refuses the whole input, so the catalogue is not touched until everything
 * has been read. PridejDavku is the second step: it leaves out flagged duplicates, clears codes
 * already in use and hands the rest to PridejImportovane in one call.
 */
#include "catalogue/ImportZaznamu.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "catalogue/CteniCsv.h"
#include "catalogue/ExportCsv.h"
#include "catalogue/PrevodImportu.h"
#include "core/TNVystup.h"

namespace diskotar {

namespace {

using prevod::Cislo;
using prevod::Orez;
using Prevod = prevod::TNPrevod;

// The header row of the tool's export-csv, which maps itself so that export and import
// round-trip (the tools' tests keep the two in step).
constexpr std::array<std::string_view, 20> kExport = {
    "ID",           "Typ",       "Kod",           "Nazev",
    "PuvodniNazev", "Interpret", "DatumPorizeni", "PorizovaciCena",
    "DatumVydani",  "Jazyk",     "ZemePuvodu",    "EAN",
    "Hodnoceni",    "Umisteni",  "Smazany",       "NaSeznamuPrani",
    "MamShlednuto", "Pujceno",   "Kategorie",     "KlicovaSlova"};

// Cuts s at each separator, trims the pieces and drops the empty ones, so "a; ;b;" gives "a" and
// "b". The pieces are views into s, so the caller's text must outlive them.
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
    std::string s;
    s.reserve(text.size());
    bool zacatekBunky = true;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Only an apostrophe at the start of a cell or list item and directly before a character
        // of ZacatekVzorce is dropped. The one in "it's" stays, because the letters before it have
        // cleared zacatekBunky.
        if (zacatekBunky && c == '\'' && i + 1 < text.size() &&
            ZacatekVzorce.find(text[i + 1]) != std::string_view::npos) {
            continue;
        }
        s += c;
        // A comma or semicolon opens a new item, and the spaces after it leave the flag as it is,
        // so the guard in "a; '=b" is found too when '=' is in ZacatekVzorce.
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
    return prevod::Den(Cislo(s.substr(0, 2)), Cislo(s.substr(3, 2)), Cislo(s.substr(6, 4)));
}

// "12,50" crowns as hellers.
std::optional<int32_t> Castka(std::string_view s) {
    // The sign is taken off first because it would be lost on a zero: "-0,50" becomes 0 crowns and
    // 50 hellers, and only then -50.
    bool zaporna = !s.empty() && s.front() == '-';
    if (zaporna) {
        s.remove_prefix(1);
    }
    const size_t carka = s.find(',');
    // Exactly two characters must follow the comma: in "12,50" the comma is at 2 and 5 - 2 is 3.
    // The result is 12 * 100 + 50 = 1250.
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

// Reads one file into one batch. An instance is good for a single Spust, which moves m_davka out
// at its end, and the reader passed in must outlive it.
class Import {
public:
    explicit Import(TNCteniCsv& csv) : m_csv(csv) {}

    TNDavkaImportu Spust() {
        std::vector<std::string> hlavicka;
        // Dalsi returns false both at the end of the input and on an error, so Chyba has to tell
        // an empty file from an unreadable one.
        if (!m_csv.Dalsi(hlavicka)) {
            return Odmitnuti(m_csv.Chyba().empty() ? "Soubor je prázdný." : m_csv.Chyba());
        }
        for (size_t i = 0; i < hlavicka.size(); ++i) {
            // emplace keeps the first of several columns with the same name, so lookups by name
            // read the leftmost one.
            m_sloupce.emplace(hlavicka[i], i);
        }
        m_davka.Format = FormatCsv(hlavicka);
        if (m_davka.Format.empty()) {
            return Odmitnuti(
                "Soubor není export knihovny Goodreads ani soubor příkazu export-csv; jiný formát "
                "zatím nelze importovat.");
        }
        const bool vlastni = m_davka.Format == "export-csv";
        std::vector<std::string> pole;
        int64_t radek = 1;
        while (m_csv.Dalsi(pole)) {
            ++radek;
            if (m_davka.Zaznamy.size() >= static_cast<size_t>(TNMediaList::MaxZaznamu)) {
                return Odmitnuti("Soubor má více než " + std::to_string(TNMediaList::MaxZaznamu) +
                                 " záznamů.");
            }
            // Short rows are padded with empty values and surplus ones cut, so that both readers
            // can index p by any header column without a bounds check.
            pole.resize(hlavicka.size());
            std::string chyba = vlastni ? ZExportu(pole) : ZGoodreads(hlavicka, pole);
            // A value the file cannot hold (a price beyond its field, say) is refused here, not
            // by the next save of the database.
            TNVystup zkouska;
            // An empty chyba means that the reader has just appended its record, which is what
            // makes back() valid and the right one; the order of the two conditions matters.
            if (chyba.empty() && !m_davka.Zaznamy.back().Zaznam.Uloz(zkouska)) {
                chyba = ZpravaHodnoty(zkouska.ChybaZapisu());
            }
            if (!chyba.empty()) {
                return Odmitnuti("Záznam " + std::to_string(radek - 1) + ": " + chyba);
            }
        }
        // The loop also ends on a read error, and without this test a file broken in the middle
        // would pass as a complete, shorter one.
        if (!m_csv.Chyba().empty()) {
            return Odmitnuti(m_csv.Chyba());
        }
        m_davka.Ok = true;
        m_davka.Zmeneno = m_prevod.Zmeneno;
        return std::move(m_davka);
    }

private:
    TNCteniCsv& m_csv;
    std::unordered_map<std::string, size_t> m_sloupce;

    Prevod m_prevod;
    TNDavkaImportu m_davka;

    TNDavkaImportu Odmitnuti(const std::string& text) {
        TNDavkaImportu v;
        v.Chyba = text;
        return v;
    }

    // Fields are taken by position, which works because FormatCsv accepts only a header equal to
    // kExport. Returns the reason for refusing the row, or an empty text after appending the
    // record. The exported ID in p[0] is not read.
    std::string ZExportu(const std::vector<std::string>& p) {
        TNPripravenyZaznam n;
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
        // Unlike the acquisition date, the release date may be empty. It then passes the check
        // below as a default date, whose year is set to 0 further down.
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
        // Kept in named strings because Rozdel returns views; those into a temporary would dangle
        // in the loops below.
        const std::string klicovaSlova = BezOchrany(p[19]);
        for (std::string_view s : Rozdel(kategorie, ';')) {
            n.Kategorie.push_back(m_prevod.Text(s, 8));
        }
        for (std::string_view s : Rozdel(klicovaSlova, ';')) {
            n.KlicovaSlova.push_back(m_prevod.Text(s, 8));
        }
        m_davka.Zaznamy.push_back(std::move(n));
        return {};
    }

    // Fields are looked up by name, so the column order is free and a missing column reads as
    // empty. The returned text is always empty; only the trial save in Spust can still refuse the
    // row.
    std::string ZGoodreads(const std::vector<std::string>& hlavicka, const std::vector<std::string>& p) {
        const auto hodnota = [&](std::string_view nazev) -> std::string_view {
            const auto it = m_sloupce.find(std::string(nazev));
            return it == m_sloupce.end() ? std::string_view() : Orez(p[it->second]);
        };
        // Goodreads keeps ISBNs from turning into numbers by writing them as ="0439023483".
        const auto isbn = [&](std::string_view nazev) {
            std::string_view s = hodnota(nazev);
            // For ="0439023483" the 13 characters lose the first two and the last, leaving the ten
            // digits. An empty ="" has three characters and gives an empty view.
            if (s.size() >= 3 && s.substr(0, 2) == "=\"" && s.back() == '"') {
                s = s.substr(2, s.size() - 3);
            }
            return s;
        };
        TNPripravenyZaznam n;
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
            // Zero to five stars become percent: 4 stars are stored as 80.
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
        // Goes through the columns in header order, after the review and the private notes, so a
        // note can read "Good" and then "Read Count: 1" on the next line. radekPoznamky leaves out
        // empty values.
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
        m_davka.Zaznamy.push_back(std::move(n));
        return {};
    }
};

}  // namespace

// For export-csv the names, their number and their order must all match, as ZExportu relies on
// positions. For Goodreads four names anywhere in the row are enough.
std::string FormatCsv(const std::vector<std::string>& hlavicka) {
    if (std::equal(hlavicka.begin(), hlavicka.end(), kExport.begin(), kExport.end())) {
        return "export-csv";
    }
    const auto ma = [&](std::string_view nazev) {
        return std::find(hlavicka.begin(), hlavicka.end(), nazev) != hlavicka.end();
    };
    return ma("Title") && ma("Author") && ma("Exclusive Shelf") && ma("Book Id") ? "Goodreads" : "";
}

TNDavkaImportu NactiCsvImport(std::istream& vstup) {
    TNCteniCsv csv(vstup);
    return Import(csv).Spust();
}

// One set holds the keys of db and of the batch, and insert fails for a key already in it. With A
// in db, a batch of A, B, B gives true, false, true: the first B stays. Deleted records of db
// count as well, since Smazany is not looked at.
std::vector<bool> NajdiDuplikaty(const TNDavkaImportu& davka, const TNMediaList& db) {
    std::unordered_set<std::string> klice;
    klice.reserve(db.Zaznamy.size() + davka.Zaznamy.size());
    for (const TNMediaItem& z : db.Zaznamy) {
        klice.insert(db.KlicDuplikatu(z.Typ, z.Nazev, z.Interpret));
    }
    std::vector<bool> duplikaty(davka.Zaznamy.size());
    for (size_t i = 0; i < davka.Zaznamy.size(); ++i) {
        const TNMediaItem& z = davka.Zaznamy[i].Zaznam;
        duplikaty[i] = !klice.insert(db.KlicDuplikatu(z.Typ, z.Nazev, z.Interpret)).second;
    }
    return duplikaty;
}

TNVysledekImportu PridejDavku(TNDavkaImportu& davka, TNMediaList& db, bool pridatDuplikaty) {
    return PridejDavku(davka, db, pridatDuplikaty ? std::vector<bool>() : NajdiDuplikaty(davka, db));
}

TNVysledekImportu PridejDavku(TNDavkaImportu& davka, TNMediaList& db, const std::vector<bool>& vynechat) {
    TNVysledekImportu v;
    v.Format = davka.Format;
    if (!davka.Ok) {
        v.Chyba = davka.Chyba;
        return v;
    }
    std::vector<TNPripravenyZaznam> pridat;
    std::unordered_set<std::string> kody;
    for (const TNMediaItem& z : db.Zaznamy) {
        if (!z.Kod.Prazdny()) {
            kody.emplace(z.Kod.Pohled());
        }
    }
    for (size_t i = 0; i < davka.Zaznamy.size(); ++i) {
        if (i < vynechat.size() && vynechat[i]) {
            ++v.Duplikatu;
            continue;
        }
        TNMediaItem& z = davka.Zaznamy[i].Zaznam;
        // Codes stay unique (the door drops one in use, too); the record keeps the rest.
        if (!z.Kod.Prazdny() && !kody.emplace(z.Kod.Pohled()).second) {
            // The failed emplace means that db or an earlier record of the batch has this code;
            // the first holder keeps it. Records skipped above never reach this test and so
            // reserve no code.
            z.Kod = TNString();
            ++davka.Zmeneno;
        }
        pridat.push_back(std::move(davka.Zaznamy[i]));
    }
    davka.Zaznamy.clear();
    v.Zmeneno = davka.Zmeneno;
    // An empty list is not offered to db, so a file of nothing but duplicates ends as a success
    // with 0 added. On a failure the batch has already been emptied, and another try needs it read
    // again.
    if (!pridat.empty() && !db.PridejImportovane(pridat).Zmeneno) {
        v.Chyba = "Databáze pojme nejvýše " + std::to_string(TNMediaList::MaxZaznamu) +
                  " záznamů; záznamy souboru se do ní nevejdou.";
        v.Duplikatu = 0;
        return v;
    }
    v.Ok = true;
    v.Pridano = static_cast<int32_t>(pridat.size());
    return v;
}

TNVysledekImportu ImportujCsv(std::istream& vstup, TNMediaList& db) {
    TNDavkaImportu davka = NactiCsvImport(vstup);
    return PridejDavku(davka, db, false);
}

}  // namespace diskotar
