/*
 * Turns a CSV file of any column layout into a batch of records, using a mapping that gives each
 * column a target. OdhadniMapovani proposes the mapping from the folded header names, NahledCsv
 * reads the first rows for a look beforehand, and CteniSMapovanim applies the mapping row by row.
 * A value that cannot be read is counted for its column instead of stopping the import, and the
 * counts end up as sentences in Preskoceno. KlicMapovani makes a key from a header row, and
 * MapovaniNaText and MapovaniZTextu turn a mapping into text and back.
 */
#include "catalogue/MapovaniCsv.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include "catalogue/CteniCsv.h"
#include "catalogue/PrevodImportu.h"
#include "core/Cp1250.h"
#include "core/TNVystup.h"

namespace diskotar {

namespace {

using prevod::Cislo;
using prevod::Orez;
using Prevod = prevod::TNPrevod;

// The one list of targets: CileCsv hands it out, NazevCile takes its labels for the report, and
// MapovaniZTextu accepts only the values found in it. A target added to TNCilCsv but not here
// would make a saved mapping that uses it unreadable.
constexpr std::array<TNPopisCileCsv, 28> kCile = {{
    {TNCilCsv::Nic, "(nepřevádět)"},
    {TNCilCsv::RadekPoznamky, "Do poznámky (Sloupec: hodnota)"},
    {TNCilCsv::Druh, "Druh záznamu"},
    {TNCilCsv::Nazev, "Název"},
    {TNCilCsv::PuvodniNazev, "Původní název"},
    {TNCilCsv::Interpret, "Interpret / Režie / Autor"},
    {TNCilCsv::Kod, "Označení"},
    {TNCilCsv::DatumPorizeni, "Pořízeno dne"},
    {TNCilCsv::PorizovaciCena, "Pořizovací cena"},
    {TNCilCsv::DatumVydani, "Datum nebo rok vydání"},
    {TNCilCsv::Jazyk, "Jazyk"},
    {TNCilCsv::ZemePuvodu, "Země původu"},
    {TNCilCsv::EAN, "Čárový kód EAN"},
    {TNCilCsv::Hodnoceni, "Hodnocení (%)"},
    {TNCilCsv::Umisteni, "Umístění"},
    {TNCilCsv::Poznamka, "Poznámka"},
    {TNCilCsv::Popis, "Popis"},
    {TNCilCsv::Kategorie, "Kategorie"},
    {TNCilCsv::KlicovaSlova, "Klíčová slova"},
    {TNCilCsv::NaSeznamuPrani, "Seznam přání (ano/ne)"},
    {TNCilCsv::MamShlednuto, "Mám shlédnuto (ano/ne)"},
    {TNCilCsv::Homepage, "Www stránky"},
    {TNCilCsv::ISBN, "ISBN (kniha)"},
    {TNCilCsv::Nakladatelstvi, "Nakladatelství (kniha)"},
    {TNCilCsv::PocetStran, "Počet stran (kniha)"},
    {TNCilCsv::Vydavatel, "Vydavatel (hudba)"},
    {TNCilCsv::Distributor, "Distributor (video)"},
    {TNCilCsv::Delka, "Délka v minutách (video)"},
}};

// Column names as spreadsheets and other programs write them, folded (see Slozeny).
struct TNJmenoSloupce {
    // Must be in the form Slozeny returns, lower-case letters a-z and digits only; a name with a
    // space, a hyphen or an accent would never match a column.
    std::string_view Jmeno;
    TNCilCsv Cil;
};
// Searched from the top, the first equal name winning. Several names may share a target, but only
// the first such column of a file gets it, as OdhadniMapovani sends the others to the note.
constexpr TNJmenoSloupce kJmena[] = {
    {"druh", TNCilCsv::Druh},
    {"typ", TNCilCsv::Druh},
    {"type", TNCilCsv::Druh},
    {"kind", TNCilCsv::Druh},
    {"medium", TNCilCsv::Druh},
    {"nazev", TNCilCsv::Nazev},
    {"titul", TNCilCsv::Nazev},
    {"title", TNCilCsv::Nazev},
    {"name", TNCilCsv::Nazev},
    {"album", TNCilCsv::Nazev},
    {"puvodninazev", TNCilCsv::PuvodniNazev},
    {"originalninazev", TNCilCsv::PuvodniNazev},
    {"originaltitle", TNCilCsv::PuvodniNazev},
    {"origtitle", TNCilCsv::PuvodniNazev},
    {"interpret", TNCilCsv::Interpret},
    {"umelec", TNCilCsv::Interpret},
    {"autor", TNCilCsv::Interpret},
    {"rezie", TNCilCsv::Interpret},
    {"reziser", TNCilCsv::Interpret},
    {"artist", TNCilCsv::Interpret},
    {"author", TNCilCsv::Interpret},
    {"authors", TNCilCsv::Interpret},
    {"director", TNCilCsv::Interpret},
    {"performer", TNCilCsv::Interpret},
    {"oznaceni", TNCilCsv::Kod},
    {"kod", TNCilCsv::Kod},
    {"code", TNCilCsv::Kod},
    {"label", TNCilCsv::Kod},
    {"porizeno", TNCilCsv::DatumPorizeni},
    {"porizenodne", TNCilCsv::DatumPorizeni},
    {"datumporizeni", TNCilCsv::DatumPorizeni},
    {"koupeno", TNCilCsv::DatumPorizeni},
    {"dateacquired", TNCilCsv::DatumPorizeni},
    {"purchasedate", TNCilCsv::DatumPorizeni},
    {"dateadded", TNCilCsv::DatumPorizeni},
    {"cena", TNCilCsv::PorizovaciCena},
    {"porizovacicena", TNCilCsv::PorizovaciCena},
    {"price", TNCilCsv::PorizovaciCena},
    {"purchaseprice", TNCilCsv::PorizovaciCena},
    {"rok", TNCilCsv::DatumVydani},
    {"rokvydani", TNCilCsv::DatumVydani},
    {"datumvydani", TNCilCsv::DatumVydani},
    {"vydano", TNCilCsv::DatumVydani},
    {"year", TNCilCsv::DatumVydani},
    {"released", TNCilCsv::DatumVydani},
    {"releasedate", TNCilCsv::DatumVydani},
    {"yearpublished", TNCilCsv::DatumVydani},
    {"jazyk", TNCilCsv::Jazyk},
    {"language", TNCilCsv::Jazyk},
    {"zeme", TNCilCsv::ZemePuvodu},
    {"zemepuvodu", TNCilCsv::ZemePuvodu},
    {"country", TNCilCsv::ZemePuvodu},
    {"nationality", TNCilCsv::ZemePuvodu},
    {"ean", TNCilCsv::EAN},
    {"carovykod", TNCilCsv::EAN},
    {"carovykodean", TNCilCsv::EAN},
    {"barcode", TNCilCsv::EAN},
    {"upc", TNCilCsv::EAN},
    {"hodnoceni", TNCilCsv::Hodnoceni},
    {"rating", TNCilCsv::Hodnoceni},
    {"myrating", TNCilCsv::Hodnoceni},
    {"umisteni", TNCilCsv::Umisteni},
    {"misto", TNCilCsv::Umisteni},
    {"location", TNCilCsv::Umisteni},
    {"shelf", TNCilCsv::Umisteni},
    {"poznamka", TNCilCsv::Poznamka},
    {"poznamky", TNCilCsv::Poznamka},
    {"note", TNCilCsv::Poznamka},
    {"notes", TNCilCsv::Poznamka},
    {"comments", TNCilCsv::Poznamka},
    {"popis", TNCilCsv::Popis},
    {"obsah", TNCilCsv::Popis},
    {"description", TNCilCsv::Popis},
    {"plot", TNCilCsv::Popis},
    {"kategorie", TNCilCsv::Kategorie},
    {"zanr", TNCilCsv::Kategorie},
    {"category", TNCilCsv::Kategorie},
    {"categories", TNCilCsv::Kategorie},
    {"genre", TNCilCsv::Kategorie},
    {"genres", TNCilCsv::Kategorie},
    {"klicovaslova", TNCilCsv::KlicovaSlova},
    {"stitky", TNCilCsv::KlicovaSlova},
    {"keywords", TNCilCsv::KlicovaSlova},
    {"tags", TNCilCsv::KlicovaSlova},
    {"seznamprani", TNCilCsv::NaSeznamuPrani},
    {"naseznamuprani", TNCilCsv::NaSeznamuPrani},
    {"prani", TNCilCsv::NaSeznamuPrani},
    {"wishlist", TNCilCsv::NaSeznamuPrani},
    {"shlednuto", TNCilCsv::MamShlednuto},
    {"mamshlednuto", TNCilCsv::MamShlednuto},
    {"precteno", TNCilCsv::MamShlednuto},
    {"seen", TNCilCsv::MamShlednuto},
    {"read", TNCilCsv::MamShlednuto},
    {"watched", TNCilCsv::MamShlednuto},
    {"www", TNCilCsv::Homepage},
    {"wwwstranky", TNCilCsv::Homepage},
    {"web", TNCilCsv::Homepage},
    {"homepage", TNCilCsv::Homepage},
    {"url", TNCilCsv::Homepage},
    {"isbn", TNCilCsv::ISBN},
    {"isbn13", TNCilCsv::ISBN},
    {"nakladatelstvi", TNCilCsv::Nakladatelstvi},
    {"nakladatel", TNCilCsv::Nakladatelstvi},
    {"publisher", TNCilCsv::Nakladatelstvi},
    {"pocetstran", TNCilCsv::PocetStran},
    {"stran", TNCilCsv::PocetStran},
    {"strany", TNCilCsv::PocetStran},
    {"pages", TNCilCsv::PocetStran},
    {"numberofpages", TNCilCsv::PocetStran},
    {"vydavatel", TNCilCsv::Vydavatel},
    {"vydavatelstvi", TNCilCsv::Vydavatel},
    {"recordlabel", TNCilCsv::Vydavatel},
    {"distributor", TNCilCsv::Distributor},
    {"studio", TNCilCsv::Distributor},
    {"delka", TNCilCsv::Delka},
    {"stopaz", TNCilCsv::Delka},
    {"runningtime", TNCilCsv::Delka},
    {"runtime", TNCilCsv::Delka},
    {"length", TNCilCsv::Delka},
};

// A name without case, diacritics, spaces and punctuation: "Původní název" and
// "puvodni_nazev" are the same column.
std::string Slozeny(std::string_view utf8) {
    // The two lists run in parallel: the character at index n of kS has its plain letter at index
    // n of kBez, in lower case for the capitals too. A letter added to one needs its partner at
    // the same place in the other.
    static constexpr std::string_view kS = "áäčďéěëíňóöřšťúůüýžÁÄČĎÉĚËÍŇÓÖŘŠŤÚŮÜÝŽ";
    static constexpr std::string_view kBez = "aacdeeeinoorstuuuyzaacdeeeinoorstuuuyz";
    std::string vysledek;
    for (size_t i = 0; i < utf8.size();) {
        // DalsiZnak moves i forward by itself, which is why the loop has no step of its own; an
        // unreadable character is left out.
        const auto znak = cp1250::DalsiZnak(utf8, i);
        if (!znak) {
            continue;
        }
        char32_t z = *znak;
        if (z >= 'A' && z <= 'Z') {
            z = z - 'A' + 'a';
        }
        if ((z >= 'a' && z <= 'z') || (z >= '0' && z <= '9')) {
            vysledek += static_cast<char>(z);
            continue;
        }
        // Find the letter among the accented ones by walking both lists character by character.
        size_t j = 0;
        // j counts bytes of UTF-8 and k counts characters. For "ů" the walk stops at k = 15, and
        // kBez[15] is 'u'. Characters in neither range nor list, such as spaces, are dropped.
        size_t k = 0;
        while (j < kS.size()) {
            if (cp1250::DalsiZnak(kS, j) == z) {
                vysledek += kBez[k];
                break;
            }
            ++k;
        }
    }
    return vysledek;
}

// "24.12.2020", "24. 12. 2020", "2020-12-24", or a year alone (the 1st of January).
std::optional<TNDatumCas> Datum(std::string_view s) {
    s = Orez(s);
    std::optional<int64_t> d = 1;
    std::optional<int64_t> m = 1;
    std::optional<int64_t> r;
    if (s.size() == 4) {
        r = Cislo(s);
    } else if (s.size() == 10 && s[4] == '-' && s[7] == '-') {
        r = Cislo(s.substr(0, 4));
        m = Cislo(s.substr(5, 2));
        d = Cislo(s.substr(8, 2));
    } else {
        const size_t a = s.find('.');
        const size_t b = a == std::string_view::npos ? a : s.find('.', a + 1);
        if (b == std::string_view::npos) {
            return std::nullopt;
        }
        d = Cislo(s.substr(0, a));
        m = Cislo(s.substr(a + 1, b - a - 1));
        r = Cislo(s.substr(b + 1));
    }
    return prevod::Den(d, m, r);
}

// "120", "120,50", "120.5" or "120 Kč" crowns as hellers, within what the file holds.
std::optional<int32_t> Castka(std::string_view s) {
    s = Orez(s);
    // The endings come off one after another in this order, so "120,- Kč" first loses the currency
    // and then the ",-". That has to happen before the search for a decimal sign, which would
    // otherwise find the comma of ",-".
    for (std::string_view mena : {"Kč", "CZK", ",-"}) {
        if (s.ends_with(mena)) {
            s = Orez(s.substr(0, s.size() - mena.size()));
        }
    }
    const size_t carka = s.find_first_of(",.");
    const auto koruny = Cislo(s.substr(0, carka));
    int64_t halere = 0;
    if (carka != std::string_view::npos) {
        const std::string_view zbytek = s.substr(carka + 1);
        const auto h = Cislo(zbytek);
        if (!h || *h < 0 || zbytek.size() > 2) {
            return std::nullopt;
        }
        // A single digit means tens of hellers: "120,5" gives 50, the same as "120,50".
        halere = zbytek.size() == 1 ? *h * 10 : *h;
    }
    // This bound keeps the product below small; the exact limit follows it: "655,35" gives 65535
    // and passes, "655,36" gives 65536 and does not.
    if (!koruny || *koruny < 0 || *koruny > 655) {
        return std::nullopt;
    }
    const int64_t celkem = *koruny * 100 + halere;
    return celkem <= 65535 ? std::optional<int32_t>(static_cast<int32_t>(celkem)) : std::nullopt;
}

// A percentage, or "4/5" as a part of the whole.
std::optional<int32_t> Hodnoceni(std::string_view s) {
    s = Orez(s);
    const size_t lomitko = s.find('/');
    std::optional<int64_t> r = Cislo(s.substr(0, lomitko));
    if (r && lomitko != std::string_view::npos) {
        const auto z = Cislo(s.substr(lomitko + 1));
        // With a slash the share is scaled to 100 by integer division: "4/5" gives 80 and "1/3"
        // gives 33. A zero whole or a part larger than the whole gives nothing. Without a slash
        // the number is taken as percent as it stands.
        r = z && *z > 0 && *r <= *z ? std::optional<int64_t>(*r * 100 / *z) : std::nullopt;
    }
    if (s.ends_with('%')) {
        r = Cislo(s.substr(0, s.size() - 1));
    }
    return r && *r >= 0 && *r <= 100 ? std::optional<int32_t>(static_cast<int32_t>(*r)) : std::nullopt;
}

// Compares the folded text, so case and accents do not matter: "ANO" and "Yes" are true. A text
// outside both lists gives nullopt, which the caller counts as unread rather than as no.
std::optional<bool> AnoNe(std::string_view s) {
    const std::string t = Slozeny(s);
    for (std::string_view ano : {"ano", "a", "yes", "y", "true", "1", "x"}) {
        if (t == ano) {
            return true;
        }
    }
    for (std::string_view ne : {"ne", "n", "no", "false", "0"}) {
        if (t == ne) {
            return false;
        }
    }
    return std::nullopt;
}

// The whole folded text must equal a word of a list: "Blu-ray" becomes "bluray" and is video,
// while "CD audio" becomes "cdaudio" and gives nullopt.
std::optional<int32_t> DruhZTextu(std::string_view s) {
    const std::string t = Slozeny(s);
    for (std::string_view a : {"1", "audio", "hudba", "cd", "lp", "mp3", "music", "album"}) {
        if (t == a) {
            return TypAudio;
        }
    }
    for (std::string_view v : {"2", "video", "film", "dvd", "bluray", "movie", "serial"}) {
        if (t == v) {
            return TypVideo;
        }
    }
    for (std::string_view k : {"3", "kniha", "knihy", "book", "casopis"}) {
        if (t == k) {
            return TypKniha;
        }
    }
    return std::nullopt;
}

// A semicolon anywhere makes it the only separator, so "Rock, pop; Jazz" gives "Rock, pop" and
// "Jazz"; commas split only where there is none. Empty items are dropped, and the results are
// views into s.
std::vector<std::string_view> Polozky(std::string_view s) {
    const char oddelovac = s.find(';') != std::string_view::npos ? ';' : ',';
    std::vector<std::string_view> casti;
    while (!s.empty()) {
        const size_t k = s.find(oddelovac);
        if (const std::string_view cast = Orez(s.substr(0, k)); !cast.empty()) {
            casti.push_back(cast);
        }
        if (k == std::string_view::npos) {
            break;
        }
        s.remove_prefix(k + 1);
    }
    return casti;
}

std::string_view NazevCile(TNCilCsv cil) {
    for (const TNPopisCileCsv& p : kCile) {
        if (p.Cil == cil) {
            return p.Nazev;
        }
    }
    return {};
}

// Applies a mapping to one file. The vectors m_hlavicka, m_nectene, m_jinyDruh and
// m_mapovani.Sloupce share one index, the column, and Spust brings them to the same length before
// the first record. An instance serves one run, as Spust moves the batch out.
class CteniSMapovanim {
public:
    CteniSMapovanim(TNCteniCsv& csv, const TNMapovaniCsv& mapovani) : m_csv(csv), m_mapovani(mapovani) {}

    TNDavkaImportu Spust() {
        std::vector<std::string> pole;
        if (!m_csv.Dalsi(m_hlavicka)) {
            return Odmitnuti(m_csv.Chyba().empty() ? "Soubor je prázdný." : m_csv.Chyba());
        }
        // A mapping shorter than the header is filled up with Nic and a longer one cut, so Zaznam
        // can index it by column without a check.
        m_mapovani.Sloupce.resize(m_hlavicka.size(), TNCilCsv::Nic);
        m_nectene.assign(m_hlavicka.size(), 0);
        m_jinyDruh.assign(m_hlavicka.size(), 0);
        m_davka.Format = "CSV";
        int32_t bezNazvu = 0;
        int32_t delsich = 0;
        while (m_csv.Dalsi(pole)) {
            if (m_davka.Zaznamy.size() >= static_cast<size_t>(TNMediaList::MaxZaznamu)) {
                return Odmitnuti("Soubor má více než " + std::to_string(TNMediaList::MaxZaznamu) +
                                 " záznamů.");
            }
            // Counted before the resize, which cuts the surplus values and with them the only sign
            // of them.
            delsich += pole.size() > m_hlavicka.size() ? 1 : 0;
            pole.resize(m_hlavicka.size());
            TNPripravenyZaznam n = Zaznam(pole);
            // A record needs a name; a row without one is left out and counted, and the import
            // goes on. Values of that row already counted in m_nectene or m_jinyDruh stay in the
            // totals.
            if (n.Zaznam.Nazev.Prazdny()) {
                ++bezNazvu;
                continue;
            }
            // The parsers above keep every value within its field; this only makes sure.
            TNVystup zkouska;
            if (!n.Zaznam.Uloz(zkouska)) {
                return Odmitnuti("Záznam " + std::to_string(m_davka.Zaznamy.size() + 1) +
                                 ": hodnota se do souboru databáze nevejde.");
            }
            m_davka.Zaznamy.push_back(std::move(n));
        }
        if (!m_csv.Chyba().empty()) {
            return Odmitnuti(m_csv.Chyba());
        }
        // Turns the counts into sentences, in column order. One column can give several: values
        // that were unreadable and values that belonged to another kind are reported apart.
        for (size_t i = 0; i < m_hlavicka.size(); ++i) {
            const std::string sloupec = "Sloupec „" + m_hlavicka[i] + "“";
            if (m_mapovani.Sloupce[i] == TNCilCsv::Nic) {
                m_davka.Preskoceno.push_back(sloupec + " se nepřevádí.");
            }
            const std::string cil = sloupec + " (" + std::string(NazevCile(m_mapovani.Sloupce[i])) + ")";
            if (m_nectene[i] > 0) {
                m_davka.Preskoceno.push_back(cil + ": hodnoty, které pole nepřečte nebo nepojme: " +
                                             std::to_string(m_nectene[i]) + ".");
            }
            if (m_jinyDruh[i] > 0) {
                m_davka.Preskoceno.push_back(
                    cil + ": hodnoty u záznamů jiného druhu: " + std::to_string(m_jinyDruh[i]) + ".");
            }
        }
        if (delsich > 0) {
            m_davka.Preskoceno.push_back(
                "Řádky s více hodnotami, než má sloupců záhlaví (hodnoty navíc vynechány): " +
                std::to_string(delsich) + ".");
        }
        if (bezNazvu > 0) {
            m_davka.Preskoceno.push_back("Řádky bez názvu: " + std::to_string(bezNazvu) + ".");
        }
        m_davka.Ok = true;
        m_davka.Zmeneno = m_prevod.Zmeneno;
        return std::move(m_davka);
    }

private:
    TNCteniCsv& m_csv;
    // A copy, because Spust fits Sloupce to the header and the caller's mapping must stay as it
    // is.
    TNMapovaniCsv m_mapovani;
    std::vector<std::string> m_hlavicka;
    // Per column, how many values were not taken because they could not be read or lay outside the
    // field's range.
    std::vector<int32_t> m_nectene;
    // Per column, how many values were dropped because their target exists only for another kind
    // of record.
    std::vector<int32_t> m_jinyDruh;
    Prevod m_prevod;
    TNDavkaImportu m_davka;

    static TNDavkaImportu Odmitnuti(const std::string& text) {
        TNDavkaImportu v;
        v.Chyba = text;
        return v;
    }

    // Builds one record in two passes over the row. The kind has to be settled first, because
    // NastavTyp must run before PoleDruhu asks which part the record has, and the kind's column
    // may stand to the right of the book, music or video columns.
    TNPripravenyZaznam Zaznam(const std::vector<std::string>& p) {
        TNPripravenyZaznam n;
        TNMediaItem& z = n.Zaznam;
        int32_t druh = m_mapovani.Druh;
        for (size_t i = 0; i < p.size(); ++i) {
            // A row with an empty or unknown kind keeps the mapping's default m_mapovani.Druh; the
            // unknown one is also counted as unread. With several such columns the last readable
            // one wins.
            if (m_mapovani.Sloupce[i] == TNCilCsv::Druh && !Orez(p[i]).empty()) {
                if (const auto d = DruhZTextu(p[i])) {
                    druh = *d;
                } else {
                    ++m_nectene[i];
                }
            }
        }
        z.NastavTyp(druh);
        z.DatumVydani.Rok = 0;
        std::string poznamka;
        // Kept apart from poznamka so that the text of the note column comes first, whatever the
        // order of the columns.
        std::string radkyPoznamky;
        for (size_t i = 0; i < p.size(); ++i) {
            const std::string_view h = Orez(p[i]);
            if (h.empty()) {
                continue;
            }
            const auto text = [&](int bity = 8) { return m_prevod.Text(h, bity); };
            bool precteno = true;
            switch (m_mapovani.Sloupce[i]) {
                case TNCilCsv::Nic:
                case TNCilCsv::Druh:
                    break;
                case TNCilCsv::RadekPoznamky:
                    radkyPoznamky += radkyPoznamky.empty() ? "" : "\r\n";
                    radkyPoznamky += m_hlavicka[i] + ": " + std::string(h);
                    break;
                case TNCilCsv::Nazev:
                    z.Nazev = text();
                    break;
                case TNCilCsv::PuvodniNazev:
                    z.PuvodniNazev = text();
                    break;
                case TNCilCsv::Interpret:
                    z.Interpret = text();
                    break;
                case TNCilCsv::Kod:
                    z.Kod = text();
                    break;
                case TNCilCsv::DatumPorizeni:
                    if (const auto d = Datum(h)) {
                        z.DatumPorizeni = *d;
                    } else {
                        precteno = false;
                    }
                    break;
                case TNCilCsv::PorizovaciCena:
                    if (const auto c = Castka(h)) {
                        z.PorizovaciCena = *c;
                    } else {
                        precteno = false;
                    }
                    break;
                case TNCilCsv::DatumVydani:
                    if (const auto d = Datum(h)) {
                        z.DatumVydani = *d;
                    } else {
                        precteno = false;
                    }
                    break;
                case TNCilCsv::Jazyk:
                    z.Jazyk = text();
                    break;
                case TNCilCsv::ZemePuvodu:
                    z.ZemePuvodu = text();
                    break;
                case TNCilCsv::EAN:
                    z.EAN = text();
                    break;
                case TNCilCsv::Hodnoceni:
                    if (const auto r = Hodnoceni(h)) {
                        z.Hodnoceni = *r;
                    } else {
                        precteno = false;
                    }
                    break;
                case TNCilCsv::Umisteni:
                    z.Umisteni = text();
                    break;
                case TNCilCsv::Poznamka:
                    // Held as raw text and converted only at the end, together with the added
                    // lines, so the finished note passes through m_prevod once.
                    poznamka = h;
                    break;
                case TNCilCsv::Popis:
                    z.Popis = text(16);
                    break;
                case TNCilCsv::Kategorie:
                    for (std::string_view s : Polozky(h)) {
                        n.Kategorie.push_back(m_prevod.Text(s, 8));
                    }
                    break;
                case TNCilCsv::KlicovaSlova:
                    for (std::string_view s : Polozky(h)) {
                        n.KlicovaSlova.push_back(m_prevod.Text(s, 8));
                    }
                    break;
                case TNCilCsv::NaSeznamuPrani:
                case TNCilCsv::MamShlednuto:
                    if (const auto a = AnoNe(h)) {
                        (m_mapovani.Sloupce[i] == TNCilCsv::NaSeznamuPrani ? z.NaSeznamuPrani
                                                                           : z.MamShlednuto) = *a;
                    } else {
                        precteno = false;
                    }
                    break;
                case TNCilCsv::Homepage:
                    z.Homepage = text();
                    break;
                default:
                    // The targets left over belong to one kind. A false result means another kind
                    // and adds to m_jinyDruh; precteno is then still true, so the value is not
                    // counted in m_nectene as well.
                    if (!PoleDruhu(z, m_mapovani.Sloupce[i], h, precteno)) {
                        ++m_jinyDruh[i];
                    }
                    break;
            }
            m_nectene[i] += precteno ? 0 : 1;
        }
        if (!radkyPoznamky.empty()) {
            poznamka += poznamka.empty() ? "" : "\r\n";
            poznamka += radkyPoznamky;
        }
        z.Poznamka = m_prevod.Text(poznamka, 16);
        return n;
    }

    // The fields of one kind's part, the one place that reaches into them; false when the
    // record is of another kind.
    bool PoleDruhu(TNMediaItem& z, TNCilCsv cil, std::string_view h, bool& precteno) {
        // A target with no case in Zaznam ends up here, and the default branch reports it as
        // handled. A new TNCilCsv value therefore needs a case in one of the two, or its values
        // vanish without being counted.
        switch (cil) {
            case TNCilCsv::ISBN:
            case TNCilCsv::Nakladatelstvi:
            case TNCilCsv::PocetStran:
                if (!z.Kniha()) {
                    return false;
                }
                if (cil == TNCilCsv::ISBN) {
                    z.UpravKniha()->ISBN = m_prevod.Text(h, 8);
                } else if (cil == TNCilCsv::Nakladatelstvi) {
                    z.UpravKniha()->Nakladatelstvi = m_prevod.Text(h, 8);
                } else if (const auto s = Cislo(h); s && *s >= 0 && *s <= 65535) {
                    z.UpravKniha()->PocetStran = static_cast<int32_t>(*s);
                } else {
                    // The kind is right but the number is not usable: the field stays as it was
                    // and the function still returns true, leaving the report to precteno.
                    precteno = false;
                }
                return true;
            case TNCilCsv::Vydavatel:
                if (!z.Audio()) {
                    return false;
                }
                z.UpravAudio()->Vydavatel = m_prevod.Text(h, 8);
                return true;
            case TNCilCsv::Distributor:
            case TNCilCsv::Delka:
                if (!z.Video()) {
                    return false;
                }
                if (cil == TNCilCsv::Distributor) {
                    z.UpravVideo()->Distributor = m_prevod.Text(h, 8);
                } else if (const auto d = Cislo(h); d && *d >= 0 && *d <= 100000) {
                    z.UpravVideo()->Delka = static_cast<int32_t>(*d);
                } else {
                    precteno = false;
                }
                return true;
            default:
                return true;
        }
    }
};

}  // namespace

std::span<const TNPopisCileCsv> CileCsv() {
    return kCile;
}

TNNahledCsv NahledCsv(std::istream& vstup, size_t radku) {
    TNNahledCsv n;
    TNCteniCsv csv(vstup);
    if (!csv.Dalsi(n.Hlavicka)) {
        n.Chyba = csv.Chyba().empty() ? "Soubor je prázdný." : csv.Chyba();
        return n;
    }
    n.Oddelovac = csv.Oddelovac();
    n.Cp1250 = csv.Kod() == TNCteniCsv::Kodovani::Cp1250;
    n.Format = FormatCsv(n.Hlavicka);
    std::vector<std::string> pole;
    // The size test comes first, so no row beyond radku is read, and an error further down the
    // file does not show in the preview.
    while (n.Radky.size() < radku && csv.Dalsi(pole)) {
        pole.resize(n.Hlavicka.size());
        n.Radky.push_back(pole);
    }
    if (!csv.Chyba().empty()) {
        n.Chyba = csv.Chyba();
        return n;
    }
    n.Ok = true;
    return n;
}

TNMapovaniCsv OdhadniMapovani(const std::vector<std::string>& hlavicka) {
    TNMapovaniCsv m;
    bool knihy = false;
    bool hudba = false;
    bool video = false;
    for (const std::string& nazev : hlavicka) {
        const std::string s = Slozeny(nazev);
        // A column whose name folds to nothing is ignored, and one with an unknown name goes into
        // the note under its name, so its values are not lost.
        TNCilCsv cil = s.empty() ? TNCilCsv::Nic : TNCilCsv::RadekPoznamky;
        for (const TNJmenoSloupce& j : kJmena) {
            if (j.Jmeno == s) {
                cil = j.Cil;
                break;
            }
        }
        // One column per field: a second "Title" goes into the note instead of replacing the first.
        const bool obsazeny = cil != TNCilCsv::Nic && cil != TNCilCsv::RadekPoznamky &&
                              std::find(m.Sloupce.begin(), m.Sloupce.end(), cil) != m.Sloupce.end();
        m.Sloupce.push_back(obsazeny ? TNCilCsv::RadekPoznamky : cil);
        knihy = knihy || s == "author" || s == "autor" || cil == TNCilCsv::ISBN ||
                cil == TNCilCsv::PocetStran || cil == TNCilCsv::Nakladatelstvi;
        hudba = hudba || s == "artist" || s == "interpret" || s == "album" || cil == TNCilCsv::Vydavatel;
        video = video || s == "director" || s == "rezie" || cil == TNCilCsv::Distributor ||
                cil == TNCilCsv::Delka;
    }
    // Book clues win over the others and music over video; without clues the kind is book.
    // "Artist, Title, Year" gives TypAudio, but adding "ISBN" turns it into TypKniha.
    m.Druh = hudba && !knihy ? TypAudio : video && !knihy ? TypVideo : TypKniha;
    return m;
}

TNDavkaImportu NactiCsvSMapovanim(std::istream& vstup, const TNMapovaniCsv& mapovani) {
    TNCteniCsv csv(vstup);
    return CteniSMapovanim(csv, mapovani).Spust();
}

std::string KlicMapovani(const std::vector<std::string>& hlavicka) {
    // FNV-1a over the names and their separators: short enough for a settings name, and a
    // header row of other names gives another key.
    uint64_t h = 14695981039346656037ull;
    for (const std::string& nazev : hlavicka) {
        // The separator after each name keeps the borders in the hash: without it the headers
        // "ab","c" and "a","bc" would give the same key.
        for (const char c : nazev + '\x1f') {
            h = (h ^ static_cast<uint8_t>(c)) * 1099511628211ull;
        }
    }
    char text[32];
    // The key is the number of columns, a hyphen and 16 hexadecimal digits. Names are hashed as
    // they stand, unlike in OdhadniMapovani, so spelling, case and order all enter the key.
    std::snprintf(text, sizeof text, "%zu-%016llx", hlavicka.size(), static_cast<unsigned long long>(h));
    return text;
}

// Writes the default kind and then one number per column, so n columns give n + 1 numbers. The
// numbers are the values of the enumerators: renumbering TNCilCsv would change the meaning of
// texts already kept.
std::string MapovaniNaText(const TNMapovaniCsv& mapovani) {
    std::string text = std::to_string(mapovani.Druh);
    for (const TNCilCsv c : mapovani.Sloupce) {
        text += ',' + std::to_string(static_cast<int32_t>(c));
    }
    return text;
}

std::optional<TNMapovaniCsv> MapovaniZTextu(std::string_view text, size_t sloupcu) {
    std::vector<int64_t> cisla;
    while (true) {
        const size_t k = text.find(',');
        const auto n = Cislo(text.substr(0, k));
        // Stops a text that is too long early: for two columns three numbers are allowed, and a
        // fourth finds three in the list and is refused.
        if (!n || cisla.size() > sloupcu) {
            return std::nullopt;
        }
        cisla.push_back(*n);
        if (k == std::string_view::npos) {
            break;
        }
        text.remove_prefix(k + 1);
    }
    // Too few numbers are caught only here, and the kind is checked before cisla[0] is narrowed.
    if (cisla.size() != sloupcu + 1 || cisla[0] < TypAudio || cisla[0] > TypKniha) {
        return std::nullopt;
    }
    TNMapovaniCsv m;
    m.Druh = static_cast<int32_t>(cisla[0]);
    for (size_t i = 1; i < cisla.size(); ++i) {
        // Compared as 64-bit numbers before the cast, so a value outside the known targets cannot
        // become a TNCilCsv. One unknown target discards the whole mapping.
        const bool znamy = std::any_of(kCile.begin(), kCile.end(), [&](const TNPopisCileCsv& p) {
            return static_cast<int64_t>(p.Cil) == cisla[i];
        });
        if (!znamy) {
            return std::nullopt;
        }
        m.Sloupce.push_back(static_cast<TNCilCsv>(cisla[i]));
    }
    return m;
}

}  // namespace diskotar
