/*
 * Follows a CSV table with arbitrary headings through the import: NahledCsv detects encoding and
 * separator and returns the header with some rows, OdhadniMapovani suggests a target field for
 * each column and a kind for the records, and NactiCsvSMapovanim turns the bytes and that mapping
 * into a batch. The batch carries the records together with a count of altered values and messages
 * about what was left out. The remaining tests cover the text form in which a mapping is
 * remembered, and NactiSouborImportu, which recognises the format of a file by its content.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/MapovaniCsv.h"
#include "catalogue/SouborImportu.h"
#include "core/Cp1250.h"
#include "tests/catalogue/Pomocne.h"
#include "tests/support/DocasnaSlozka.h"

namespace diskotar::test {
namespace {

using C = TNCilCsv;

// Makes a new stream on each call, so reading starts at the first byte even when the same bytes
// have already been previewed.
TNDavkaImportu Precti(const std::string& bajty, const TNMapovaniCsv& m) {
    std::istringstream vstup(bajty);
    return NactiCsvSMapovanim(vstup, m);
}

TNNahledCsv Nahled(const std::string& bajty, size_t radku = 5) {
    std::istringstream vstup(bajty);
    return NahledCsv(vstup, radku);
}

TEST(MapovaniCsvTest, HeaderNamesSuggestTheFieldsInCzechAndEnglish) {
    struct Pripad {
        const char* nazev;
        std::vector<std::string> hlavicka;
        std::vector<C> cile;
        // Autor, interpret and Director all lead to C::Interpret, yet the kind differs between
        // their cases, so it cannot be derived from that field alone.
        int32_t druh;
    };
    // In the last case only the empty name gives C::Nic. The second Title goes into the note,
    // because the first one has already taken C::Nazev, and with no hint of a kind in the names
    // the suggestion is TypKniha.
    const Pripad pripady[] = {
        {"czech with diacritics",
         {"Název", "Původní název", "Autor", "Rok vydání", "Kategorie", "Počet stran"},
         {C::Nazev, C::PuvodniNazev, C::Interpret, C::DatumVydani, C::Kategorie, C::PocetStran},
         TypKniha},
        {"czech without diacritics and in capitals",
         {"NAZEV", "interpret", "cena", "umisteni", "klicova_slova"},
         {C::Nazev, C::Interpret, C::PorizovaciCena, C::Umisteni, C::KlicovaSlova},
         TypAudio},
        {"english, films",
         {"Title", "Director", "Year", "Running Time", "Genre", "Barcode"},
         {C::Nazev, C::Interpret, C::DatumVydani, C::Delka, C::Kategorie, C::EAN},
         TypVideo},
        {"unknown names go into the note, an empty one is skipped, a repeated one too",
         {"Title", "Shelf mark", "", "Title"},
         {C::Nazev, C::RadekPoznamky, C::Nic, C::RadekPoznamky},
         TypKniha},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const TNMapovaniCsv m = OdhadniMapovani(p.hlavicka);
        EXPECT_EQ(m.Sloupce, p.cile);
        EXPECT_EQ(m.Druh, p.druh);
    }
}

// The same little catalogue as a spreadsheet saves it: UTF-8 with and without a BOM and with
// commas, or Windows-1250 with semicolons (what a Czech spreadsheet writes).
TEST(MapovaniCsvTest, EncodingAndSeparatorAreDetectedAndGiveTheSameRecords) {
    // The price is quoted here because its decimal comma would otherwise split it into two fields;
    // the semicolon variant can leave it bare.
    const std::string utf8 =
        "Název,Interpret,Rok,Cena,Kategorie\r\n"
        "Žluťoučký kůň,Dvořák,1893,\"199,50\",Klasika;Česká\r\n"
        "Má vlast,Smetana,1875,120,Klasika\r\n";
    // Categories are separated by ; inside the comma file; in the semicolon file they stand
    // quoted.
    const std::string cp = *cp1250::ZUtf8(
        "Název;Interpret;Rok;Cena;Kategorie\r\n"
        "Žluťoučký kůň;Dvořák;1893;199,50;\"Klasika;Česká\"\r\n"
        "Má vlast;Smetana;1875;120;Klasika\r\n");
    struct Pripad {
        const char* nazev;
        std::string bajty;
        char oddelovac;
        bool cp1250;
    };
    const Pripad pripady[] = {
        {"utf-8", utf8, ',', false},
        {"utf-8 with bom", "\xEF\xBB\xBF" + utf8, ',', false},
        {"windows-1250 and semicolons", cp, ';', true},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const TNNahledCsv n = Nahled(p.bajty);
        ASSERT_TRUE(n.Ok) << n.Chyba;
        // An empty format means that the header belongs to no known export, so the columns need a
        // mapping.
        EXPECT_EQ(n.Format, "");
        EXPECT_EQ(n.Oddelovac, p.oddelovac);
        EXPECT_EQ(n.Cp1250, p.cp1250);
        ASSERT_EQ(n.Hlavicka.size(), 5u);
        // Fails for the second case if the three bytes of the BOM stay attached to the first
        // column name.
        EXPECT_EQ(n.Hlavicka[0], "Název");
        ASSERT_EQ(n.Radky.size(), 2u);
        // The preview is UTF-8 for the Windows-1250 file too, so the same literal fits all three
        // cases.
        EXPECT_EQ(n.Radky[0][1], "Dvořák");

        const TNMapovaniCsv m = OdhadniMapovani(n.Hlavicka);
        EXPECT_EQ(m.Druh, TypAudio);
        // Only the bytes and the mapping are handed over, so the reader has to find the encoding
        // and the separator again by itself.
        const TNDavkaImportu d = Precti(p.bajty, m);
        ASSERT_TRUE(d.Ok) << d.Chyba;
        EXPECT_EQ(d.Format, "CSV");
        ASSERT_EQ(d.Zaznamy.size(), 2u);
        const TNMediaItem& z = d.Zaznamy[0].Zaznam;
        EXPECT_EQ(z.Typ, TypAudio);
        EXPECT_EQ(z.Nazev, T("Žluťoučký kůň"));
        EXPECT_EQ(z.Interpret, T("Dvořák"));
        EXPECT_EQ(z.DatumVydani.Rok, 1893);
        // Prices are held in hundredths: 199,50 becomes 19950, and the 120 of the second row
        // becomes 12000.
        EXPECT_EQ(z.PorizovaciCena, 19950);
        // The cell is split at the semicolon. The names stay beside the record in the batch as
        // text and are not yet IDs of a code list.
        EXPECT_EQ(d.Zaznamy[0].Kategorie, (std::vector<TNString>{T("Klasika"), T("Česká")}));
        EXPECT_EQ(d.Zaznamy[1].Zaznam.PorizovaciCena, 12000);
        EXPECT_EQ(d.Zmeneno, 0);
        EXPECT_TRUE(d.Preskoceno.empty());
    }
}

TEST(MapovaniCsvTest, ValuesAreConvertedCountedOrLeftOutWithTheReason) {
    // Six data rows give four records: the blank row and the one holding only "hudba" have no
    // title and are dropped. The last row has one value more than the eleven columns; it is kept
    // without that value.
    const std::string csv =
        "Druh,Název,Pořízeno,Cena,Hodnocení,Přečteno,ISBN,Délka,Police,Poznámka,Ignorovat\r\n"
        "kniha,Kniha,2.3.2021,10.5,4/5,ano,80-1,,A1,Dar,x\r\n"
        "film,Film,2021-03-02,drahé,80,ne,80-2,95,B2,,y\r\n"
        "?,Něco ✓,32.1.2020,,,možná,,,,,\r\n"
        ",,,,,,,,,,\r\n"
        "hudba,,,,,,,,,,\r\n"
        "kniha,Navíc,,,,,,,,,,přebývá\r\n";
    TNMapovaniCsv m = OdhadniMapovani({"Druh", "Název", "Pořízeno", "Cena", "Hodnocení", "Přečteno", "ISBN",
                                       "Délka", "Police", "Poznámka", "Ignorovat"});
    ASSERT_EQ(m.Sloupce, (std::vector<C>{C::Druh, C::Nazev, C::DatumPorizeni, C::PorizovaciCena, C::Hodnoceni,
                                         C::MamShlednuto, C::ISBN, C::Delka, C::RadekPoznamky, C::Poznamka,
                                         C::RadekPoznamky}));
    // The suggestion would send this column to the note. With C::Nic its x and y are ignored, and
    // the column is reported once as not converted.
    m.Sloupce.back() = C::Nic;
    // Replaces the suggested kind, so that the row whose kind is "?" visibly takes this one.
    m.Druh = TypAudio;
    const TNDavkaImportu d = Precti(csv, m);
    ASSERT_TRUE(d.Ok) << d.Chyba;
    ASSERT_EQ(d.Zaznamy.size(), 4u);

    const TNMediaItem& kniha = d.Zaznamy[0].Zaznam;
    EXPECT_EQ(kniha.Typ, TypKniha);
    // Dates with dots are read day first, while the film row gives its date in the year-first
    // form.
    EXPECT_EQ(kniha.DatumPorizeni.Den, 2);
    EXPECT_EQ(kniha.DatumPorizeni.Mesic, 3);
    EXPECT_EQ(kniha.PorizovaciCena, 1050);
    // A fraction is scaled to a hundred: 4/5 gives 80.
    EXPECT_EQ(kniha.Hodnoceni, 80);
    EXPECT_TRUE(kniha.MamShlednuto);
    ASSERT_TRUE(kniha.Kniha());
    EXPECT_EQ(kniha.Kniha()->ISBN, T("80-1"));
    // The record's own note comes first; the value of an unmapped column follows on a new line as
    // heading, colon and value.
    EXPECT_EQ(kniha.Poznamka, T("Dar\r\nPolice: A1"));

    const TNMediaItem& film = d.Zaznamy[1].Zaznam;
    EXPECT_EQ(film.Typ, TypVideo);
    EXPECT_EQ(film.DatumPorizeni.Rok, 2021);
    // "drahé" is no number, so the price stays 0 and the value is counted, but the record itself
    // is kept.
    EXPECT_EQ(film.PorizovaciCena, 0);
    ASSERT_TRUE(film.Video());
    EXPECT_EQ(film.Video()->Delka, 95);

    // An unknown kind takes the mapping's kind; the sign Windows-1250 lacks becomes "?".
    const TNMediaItem& jiny = d.Zaznamy[2].Zaznam;
    EXPECT_EQ(jiny.Typ, TypAudio);
    EXPECT_EQ(jiny.Nazev, T("Něco ?"));
    // Counts the title whose character was replaced. Values that were left out altogether are not
    // included; they appear in the messages below.
    EXPECT_EQ(d.Zmeneno, 1);

    // Messages on columns come first, in column order, followed by those on rows. Empty cells are
    // not counted: the date column reports just 32.1.2020, and the ISBN column just the 80-2 that
    // stands on a film.
    EXPECT_EQ(
        d.Preskoceno,
        (std::vector<std::string>{
            "Sloupec „Druh“ (Druh záznamu): hodnoty, které pole nepřečte nebo nepojme: 1.",
            "Sloupec „Pořízeno“ (Pořízeno dne): hodnoty, které pole nepřečte nebo nepojme: 1.",
            "Sloupec „Cena“ (Pořizovací cena): hodnoty, které pole nepřečte nebo nepojme: 1.",
            "Sloupec „Přečteno“ (Mám shlédnuto (ano/ne)): hodnoty, které pole nepřečte nebo nepojme: 1.",
            "Sloupec „ISBN“ (ISBN (kniha)): hodnoty u záznamů jiného druhu: 1.",
            "Sloupec „Ignorovat“ se nepřevádí.",
            "Řádky s více hodnotami, než má sloupců záhlaví (hodnoty navíc vynechány): 1.",
            "Řádky bez názvu: 2.",
        }));
}

TEST(MapovaniCsvTest, LongTextIsCutAtTheFieldsLimitAndCounted) {
    const std::string dlouhy(300, 'a');
    const TNDavkaImportu d = Precti("Title\n" + dlouhy + "\n", OdhadniMapovani({"Title"}));
    ASSERT_TRUE(d.Ok) << d.Chyba;
    ASSERT_EQ(d.Zaznamy.size(), 1u);
    // 300 letters are cut to 255. The counter goes up by one for the value, not by 45 for the
    // letters lost.
    EXPECT_EQ(d.Zaznamy[0].Zaznam.Nazev.Delka(), 255);
    EXPECT_EQ(d.Zmeneno, 1);
}

TEST(MapovaniCsvTest, OwnExportAndGoodreadsNeedNoMapping) {
    // The header row alone is enough to recognise the format; there is no data row here.
    const TNNahledCsv vlastni = Nahled(
        "ID,Typ,Kod,Nazev,PuvodniNazev,Interpret,DatumPorizeni,PorizovaciCena,DatumVydani,Jazyk,ZemePuvodu,"
        "EAN,"
        "Hodnoceni,Umisteni,Smazany,NaSeznamuPrani,MamShlednuto,Pujceno,Kategorie,KlicovaSlova\r\n");
    EXPECT_EQ(vlastni.Format, "export-csv");
    const TNNahledCsv goodreads = Nahled("Book Id,Title,Author,Exclusive Shelf\r\n1,A,B,read\r\n");
    EXPECT_EQ(goodreads.Format, "Goodreads");
}

TEST(MapovaniCsvTest, DamagedFileIsRefused) {
    EXPECT_FALSE(Nahled("").Ok);
    // The quote is still open when the input ends, so the whole batch fails with a message and the
    // unfinished record is not handed out.
    const TNDavkaImportu d = Precti("Title\n\"open quote\n", OdhadniMapovani({"Title"}));
    EXPECT_FALSE(d.Ok);
    EXPECT_FALSE(d.Chyba.empty());
    EXPECT_TRUE(d.Zaznamy.empty());
}

TEST(MapovaniCsvTest, RememberedMappingComesBackOnlyForItsHeaderRow) {
    TNMapovaniCsv m;
    m.Druh = TypVideo;
    m.Sloupce = {C::Nazev, C::Nic, C::RadekPoznamky, C::Delka};
    const std::string text = MapovaniNaText(m);
    EXPECT_EQ(MapovaniZTextu(text, 4), m);
    // Every string is malformed in some way: empty or too short, one number too many, a different
    // first number, a number out of range, or a letter among the numbers. All must give nullopt
    // rather than a partly filled mapping.
    for (const char* spatny :
         {"", "2", "2,2,0,27", "2,2,0,27,26,1", "4,2,0,27,26", "2,2,0,99,26", "2,2,x,27,26"}) {
        SCOPED_TRACE(spatny);
        EXPECT_EQ(MapovaniZTextu(spatny, 4), std::nullopt);
    }
    // The text is intact, but it describes four columns, so it is refused for a header of three.
    EXPECT_EQ(MapovaniZTextu(text, 3), std::nullopt);

    EXPECT_EQ(KlicMapovani({"Název", "Autor"}), KlicMapovani({"Název", "Autor"}));
    EXPECT_NE(KlicMapovani({"Název", "Autor"}), KlicMapovani({"Autor", "Název"}));
    // Both headers join to "abc", so the key has to preserve where one name ends and the next
    // begins.
    EXPECT_NE(KlicMapovani({"ab", "c"}), KlicMapovani({"a", "bc"}));
}

// The window's import tells the format by what the file holds, whatever its name.
TEST(MapovaniCsvTest, ImportFileIsToldByItsContent) {
    DocasnaSlozka slozka;
    struct Pripad {
        const char* nazev;
        std::string obsah;
        bool ok;
        std::string format;
        bool mapovani;
    };
    const Pripad pripady[] = {
        {"goodreads.txt", "Book Id,Title,Author,Exclusive Shelf\r\n1,A,B,to-read\r\n", true, "Goodreads",
         false},
        {"tabulka.xml", "Název;Autor\r\nA;B\r\n", true, "CSV", true},
        {"sbirka.csv", "\xEF\xBB\xBF  <?xml version=\"1.0\"?><tellico/>", false, "", false},
        {"sbirka.tc", std::string("PK\x03\x04", 4) + "zip", false, "", false},
        {"prazdny.csv", "", false, "", false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is read back. Binary mode keeps the line ends and the other bytes as
        // given.
        std::ofstream(slozka / p.nazev, std::ios::binary) << p.obsah;
        const TNSouborImportu s = NactiSouborImportu(slozka / p.nazev);
        EXPECT_EQ(s.Davka.Ok, p.ok) << s.Davka.Chyba;
        // An error text must be present exactly when the load failed.
        EXPECT_EQ(s.Davka.Chyba.empty(), p.ok);
        EXPECT_EQ(s.Davka.Format, p.format);
        // True only for the plain table with unknown headings; the Goodreads file is read without
        // a mapping, and the refused files do not ask for one.
        EXPECT_EQ(s.Mapovani, p.mapovani);
    }
    // A file that does not exist gives a failed batch, not an exception.
    EXPECT_FALSE(NactiSouborImportu(slozka / "neni.csv").Davka.Ok);
    // A real collection under a spreadsheet's name is still read as one.
    const std::filesystem::path kniha = slozka / "kniha.csv";
    std::filesystem::copy_file(std::filesystem::path(DISKOTAR_TEST_DATA) / "tellico" / "book.tc", kniha);
    const TNSouborImportu tellico = NactiSouborImportu(kniha);
    EXPECT_TRUE(tellico.Davka.Ok) << tellico.Davka.Chyba;
    EXPECT_EQ(tellico.Davka.Format, "Tellico");
    EXPECT_FALSE(tellico.Mapovani);
    EXPECT_FALSE(tellico.Davka.Zaznamy.empty());
}

}  // namespace
}  // namespace diskotar::test
