/*
 * Runs the import command on CSV files, a Goodreads library and Tellico collections, then loads
 * the resulting database and compares its records. Input is either written into the test's own
 * folder or taken from the test data in the source tree. The last argument of the command is the
 * database, created if missing and extended if it exists. Refused input is tested as all or
 * nothing: one bad file among several must leave neither records nor covers behind. Reports and
 * messages are mostly compared word for word, so a changed text has to be changed here too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "catalogue/TNMediaList.h"
#include "core/TNString.h"
#include "tests/support/DocasnaSlozka.h"
#include "tests/tools/Pomocne.h"
#include "tools/Generator.h"

namespace diskotar::test {
namespace {

namespace fs = std::filesystem;

// Built from the source folder given at compile time, so the tests find their data from whatever
// folder they are started in.
const fs::path kGoodreads = fs::path(DISKOTAR_SOURCE_DIR) / "tests" / "data" / "goodreads_library_export.csv";
const fs::path kTellico = fs::path(DISKOTAR_SOURCE_DIR) / "tests" / "data" / "tellico";

// A missing folder counts as 0: is_directory with an error code returns false instead of throwing.
// The empty braces are the end iterator, and every direct entry is counted, folders included.
size_t PocetSouboru(const fs::path& slozka) {
    std::error_code ec;
    return fs::is_directory(slozka, ec)
               ? static_cast<size_t>(std::distance(fs::directory_iterator(slozka), {}))
               : 0;
}

class ImportTest : public ::testing::Test {
protected:
    DocasnaSlozka slozka;

    std::string P(const char* nazev) const { return (slozka / nazev).string(); }

    // ASSERT needs a function returning void, hence the database as a parameter. A failure leaves
    // only this method; the calling test goes on with whatever db holds.
    void Nacti(const char* nazev, TNMediaList& db) const {
        ASSERT_EQ(db.NactiSoubor(slozka / nazev, TNString()), TNVysledekNacteni::Uspech);
    }
};

TEST_F(ImportTest, ExportCsvComesBackAsItWasExported) {
    TNMediaList db(Common());
    GenerujDatabazi(db, 150, 5);
    // A lent record would export "ano" and come back as "ne", so the two CSV texts could not be
    // equal.
    for (TNMediaItem& z : db.Zaznamy) {
        z.Pujceno = false;  // loans stay in their database
    }
    UlozDatabazi(db, slozka / "a.dtb");
    const VysledekNastroje csv = SpustNastroj({"export-csv", P("a.dtb")});
    ASSERT_EQ(csv.Kod, 0) << csv.Chyby;
    Zapis(slozka / "a.csv", csv.Vystup);

    const VysledekNastroje v = SpustNastroj({"import", P("a.csv"), P("b.dtb")});
    ASSERT_EQ(v.Kod, 0) << v.Chyby;
    EXPECT_EQ(v.Vystup,
              P("a.csv") + " (export-csv): přidáno 150, přeskočeno jako duplicita 0, upravených hodnot 0\n");
    const VysledekNastroje znovu = SpustNastroj({"export-csv", P("b.dtb")});
    ASSERT_EQ(znovu.Kod, 0) << znovu.Chyby;
    // The ID column is compared too. It agrees because the new database numbers its 150 records in
    // the same way as the generated one.
    EXPECT_EQ(znovu.Vystup, csv.Vystup);
    const VysledekNastroje info = SpustNastroj({"info", P("b.dtb")});
    EXPECT_NE(info.Vystup.find("Verze formátu: 2\n"), std::string::npos) << info.Vystup;
}

TEST_F(ImportTest, GoodreadsLibraryGivesBooksAndSecondImportSkipsThemAsDuplicates) {
    const VysledekNastroje v = SpustNastroj({"import", kGoodreads.string(), P("g.dtb")});
    ASSERT_EQ(v.Kod, 0) << v.Chyby;
    // "Ådne Sørensen" keeps its base letters.
    EXPECT_EQ(v.Vystup, kGoodreads.string() +
                            " (Goodreads): přidáno 3, přeskočeno jako duplicita 0, upravených hodnot 1\n");
    {
        // The block ends the life of this database before the second import, whose result is
        // loaded afresh into another one.
        TNMediaList db(Common());
        Nacti("g.dtb", db);
        ASSERT_EQ(db.Pocet(), 3);
        const TNMediaItem& a = db.Zaznamy[0];
        EXPECT_EQ(a.Typ, TypKniha);
        EXPECT_EQ(a.Nazev, TNString::ZUtf8("The Hunger Games (The Hunger Games, #1)"));
        EXPECT_EQ(a.Hodnoceni, 80);
        EXPECT_EQ(a.Kniha()->ISBN, TNString::ZUtf8("0439023483"));
        // The EAN equals the ISBN-13 of the same book: 978, the first nine digits 043902348 and a
        // new check digit. The weighted sum of those twelve digits is 99, so the digit is 1; the 3
        // ending the ISBN belongs to the older scheme.
        EXPECT_EQ(a.EAN, TNString::ZUtf8("9780439023481"));
        EXPECT_EQ(a.Kniha()->Nakladatelstvi, TNString::ZUtf8("Scholastic Press"));
        EXPECT_EQ(a.Kniha()->PocetStran, 374);
        EXPECT_EQ(a.DatumVydani.Rok, 2008);
        EXPECT_TRUE(a.MamShlednuto);
        EXPECT_FALSE(a.NaSeznamuPrani);
        EXPECT_EQ(a.KlicovaSlova.size(), 2u);
        // Columns without a field of their own are kept in the note, one to a line as "name:
        // value", behind the reader's own texts. Lines are separated by CRLF and the last one has
        // none.
        EXPECT_EQ(a.Poznamka,
                  TNString::ZUtf8("Gripping, would read again.\r\nGift from Jana\r\nBook Id: 2767052\r\n"
                                  "Average Rating: 4.33\r\nDate Read: 2020/05/01\r\nDate Added: "
                                  "2020/04/20\r\nRead Count: 1\r\nOwned Copies: 1"));
        const TNMediaItem& b = db.Zaznamy[1];
        // The author and the additional authors are joined into one field. Windows-1250 has
        // neither "Å" nor "ø", so they become "A" and "o"; both changes lie in one value, which is
        // why the report counts 1.
        EXPECT_EQ(b.Interpret, TNString::ZUtf8("Fyodor Dostoevsky, Constance Garnett, Adne Sorensen"));
        EXPECT_TRUE(b.NaSeznamuPrani);  // the to-read shelf
        EXPECT_TRUE(b.Kniha()->ISBN.Prazdny());
        EXPECT_EQ(b.Kniha()->DatumVydaniOriginalu.Rok, 1866);
        const TNMediaItem& c = db.Zaznamy[2];
        EXPECT_EQ(c.Nazev, TNString::ZUtf8("Babička"));
        EXPECT_EQ(c.Hodnoceni, 100);
        EXPECT_EQ(c.DatumVydani.Rok, 1990);
    }
    // Importing into an existing database adds to it. The adjusted value is reported again
    // although its record is skipped, so that count describes the input and not what was added.
    const VysledekNastroje znovu = SpustNastroj({"import", kGoodreads.string(), P("g.dtb")});
    ASSERT_EQ(znovu.Kod, 0) << znovu.Chyby;
    EXPECT_EQ(
        znovu.Vystup,
        kGoodreads.string() + " (Goodreads): přidáno 0, přeskočeno jako duplicita 3, upravených hodnot 1\n");
    TNMediaList db(Common());
    Nacti("g.dtb", db);
    EXPECT_EQ(db.Pocet(), 3);
}

TEST_F(ImportTest, SemicolonWindows1250FileIsRecognised) {
    // One file joins several traits of a spreadsheet export: semicolons as separators, a decimal
    // comma, an empty line between records and a quoted field that holds a semicolon. The IDs 7
    // and 8 differ from those the catalogue will give.
    Zapis(
        slozka / "w.csv",
        W("ID;Typ;Kod;Nazev;PuvodniNazev;Interpret;DatumPorizeni;PorizovaciCena;DatumVydani;Jazyk;ZemePuvodu;"
          "EAN;Hodnoceni;Umisteni;Smazany;NaSeznamuPrani;MamShlednuto;Pujceno;Kategorie;KlicovaSlova\r\n"
          "7;3;K-1;Žluťoučký kůň;;Karel Čapek;01.02.2003;12,50;;česky;;;40;Půda;ne;ano;ne;ne;Román;léto\r\n"
          "\r\n"
          "8;1;;\"Písně; výběr\";;;03.04.2005;0,00;06.07.2008;;;;0;;ne;ne;ne;ano;;\r\n"));
    const VysledekNastroje v = SpustNastroj({"import", P("w.csv"), P("w.dtb")});
    ASSERT_EQ(v.Kod, 0) << v.Chyby;
    TNMediaList db(Common());
    Nacti("w.dtb", db);
    ASSERT_EQ(db.Pocet(), 2);
    const TNMediaItem& k = db.Zaznamy[0];
    EXPECT_EQ(k.ID, 1);  // the catalogue gives its own IDs
    EXPECT_EQ(k.Typ, TypKniha);
    EXPECT_EQ(k.Kod, TNString::ZUtf8("K-1"));
    EXPECT_EQ(k.Nazev, TNString::ZUtf8("Žluťoučký kůň"));
    EXPECT_EQ(k.Interpret, TNString::ZUtf8("Karel Čapek"));
    // Prices are whole hundredths, so "12,50" is 1250.
    EXPECT_EQ(k.PorizovaciCena, 1250);
    // An empty date is accepted and leaves the year at 0.
    EXPECT_EQ(k.DatumVydani.Rok, 0);
    EXPECT_EQ(k.Umisteni, TNString::ZUtf8("Půda"));
    EXPECT_TRUE(k.NaSeznamuPrani);
    ASSERT_EQ(k.Kategorie.size(), 1u);
    // The file names the category by text while the record holds an ID, so the ID is looked up to
    // get back to the name.
    EXPECT_EQ(db.Kategorie.Polozky[static_cast<size_t>(db.Kategorie.NajdiID(k.Kategorie[0]))].Nazev,
              TNString::ZUtf8("Román"));
    const TNMediaItem& a = db.Zaznamy[1];
    EXPECT_EQ(a.Nazev, TNString::ZUtf8("Písně; výběr"));
    EXPECT_EQ(a.DatumVydani.TextDatum(), "06.07.2008");
    // The row says "ano" for Pujceno, but without a loan to refer to the flag is left off.
    EXPECT_FALSE(a.Pujceno);  // no loan comes along
}

TEST_F(ImportTest, RefusedInputWritesNothing) {
    Zapis(slozka / "neukonceny.csv",
          std::string("Book Id,Title,Author,Exclusive Shelf\r\n1,\"Bez konce,A,read\r\n"));
    Zapis(slozka / "jiny.csv", std::string("Jméno,Telefon\r\nJana,123\r\n"));
    // The header is that of export-csv, so the file is recognised and only the value 9 in the Typ
    // column is refused.
    Zapis(slozka / "typ.csv",
          "ID,Typ,Kod,Nazev,PuvodniNazev,Interpret,DatumPorizeni,PorizovaciCena,DatumVydani,Jazyk,ZemePuvodu,"
          "EAN,Hodnoceni,Umisteni,Smazany,NaSeznamuPrani,MamShlednuto,Pujceno,Kategorie,KlicovaSlova\r\n"
          "1,9,,X,,,01.01.2000,\"0,00\",,,,,0,,ne,ne,ne,ne,,\r\n");
    // 700,00 is 70000 hundredths, above the 65535 the field holds; the highest price that fits is
    // 655,35.
    Zapis(slozka / "cena.csv",
          "ID,Typ,Kod,Nazev,PuvodniNazev,Interpret,DatumPorizeni,PorizovaciCena,DatumVydani,Jazyk,ZemePuvodu,"
          "EAN,Hodnoceni,Umisteni,Smazany,NaSeznamuPrani,MamShlednuto,Pujceno,Kategorie,KlicovaSlova\r\n"
          "1,1,,X,,,01.01.2000,\"700,00\",,,,,0,,ne,ne,ne,ne,,\r\n");
    // A field of 70000 bytes exceeds the reader's limit of 65536.
    Zapis(slozka / "dlouhy.csv",
          "Book Id,Title,Author,Exclusive Shelf\r\n1," + std::string(70000, 'x') + ",A,read\r\n");
    struct Pripad {
        const char* Soubor;
        // Null where the wording isn't checked, as for a database given as input; the exit code,
        // the empty output and the untouched files are checked even then.
        const char* Duvod;
    };
    const Pripad pripady[] = {
        {"neukonceny.csv", "Uvozovky pole nejsou až do konce souboru ukončeny (záznam začíná na řádku 2)."},
        {"jiny.csv",
         "Soubor není export knihovny Goodreads ani soubor příkazu export-csv; jiný formát zatím "
         "nelze importovat."},
        {"typ.csv", "Záznam 1: neznámý typ záznamu „9“."},
        {"cena.csv", "Záznam 1: Hodnota položky PorizovaciCena je příliš velká, soubor pojme nejvýše 65535."},
        {"dlouhy.csv", "Pole je delší než 65536 bajtů (záznam začíná na řádku 2)."},
        {"a.dtb", nullptr},
    };
    TNMediaList db(Common());
    GenerujDatabazi(db, 5, 2);
    UlozDatabazi(db, slozka / "a.dtb");
    // Taken before the first attempt and compared byte for byte after each case, so even a rewrite
    // with the same records but other bytes would be noticed.
    const auto puvodni = Bajty(slozka / "a.dtb");
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.Soubor);
        // The good Goodreads file first: nothing of it may be written either.
        for (const char* cil : {"a.dtb", "novy.dtb"}) {
            const VysledekNastroje v = SpustNastroj({"import", kGoodreads.string(), P(p.Soubor), P(cil)});
            EXPECT_EQ(v.Kod, 1);
            EXPECT_TRUE(v.Vystup.empty());
            if (p.Duvod) {
                EXPECT_EQ(v.Chyby, "Import: Soubor " + P(p.Soubor) + " nelze importovat: " + p.Duvod +
                                       "\nSoubor " + P(cil) + " nebyl zapsán.\n");
            }
        }
        EXPECT_EQ(Bajty(slozka / "a.dtb"), puvodni);
        EXPECT_FALSE(fs::exists(slozka / "novy.dtb"));
    }
    // Input without an output is a wrong call and gives 2, while refused content gives 1.
    EXPECT_EQ(SpustNastroj({"import", P("a.dtb")}).Kod, 2);
}

TEST_F(ImportTest, TellicoCollectionsBringCoversIntoTheOutputsFolderAndTheirLoans) {
    const std::string kniha = (kTellico / "book.tc").string();
    const std::string video = (kTellico / "video.xml").string();
    // Two collections go into one database in a single run, and the report has a part for each, in
    // the order of the arguments. The skipped PNG is only reported: its record is still added and
    // the exit code stays 0.
    const VysledekNastroje v = SpustNastroj({"import", kniha, video, P("t.dtb")});
    ASSERT_EQ(v.Kod, 0) << v.Chyby;
    EXPECT_EQ(v.Vystup,
              kniha +
                  " (Tellico): přidáno 2, přeskočeno jako duplicita 0, upravených hodnot 2, obalů 1, "
                  "výpůjček 1\n  vynecháno: „Solaris“: obrázek 201309812ff7c0aa50194b0aacd6789b.png je ve "
                  "formátu PNG; obaly přijímají jen JPEG.\n" +
                  video +
                  " (Tellico): přidáno 2, přeskočeno jako duplicita 0, upravených hodnot 0, obalů 1\n");
    // The folder for covers is named after the output, "obaly_" and the file name. It holds one
    // picture from each collection.
    EXPECT_EQ(PocetSouboru(slozka / "obaly_t.dtb"), 2u);
    {
        TNMediaList db(Common());
        Nacti("t.dtb", db);
        ASSERT_EQ(db.Pocet(), 4);
        // Each collection brings two records, so 0 and 2 are the first of the books and the first
        // of the videos.
        for (int i : {0, 2}) {
            const TNMediaObaly& o = db.Zaznamy[static_cast<size_t>(i)].Obaly;
            ASSERT_EQ(o.Pocet(), 1);
            // The record stores the file name alone, to be joined with the covers' folder; a path
            // from the archive would not be found here.
            EXPECT_TRUE(fs::is_regular_file(slozka / "obaly_t.dtb" / o[0].Soubor.Utf8()));
            EXPECT_FALSE(o[0].Nahled.Prazdny());
        }
        // Unlike CSV, Tellico carries the loan itself, so both the flag and the borrower's name
        // arrive.
        ASSERT_EQ(db.Pujcky.Pocet(), 1);
        EXPECT_TRUE(db.Zaznamy[0].Pujceno);
        EXPECT_EQ(db.Pujcky.Polozky[0].CeleJmeno, TNString::ZUtf8("Jiří Dvořák"));
    }
    // The same collection again: its records are duplicates, and their pictures are not copied.
    const VysledekNastroje znovu = SpustNastroj({"import", (kTellico / "video.tc").string(), P("t.dtb")});
    ASSERT_EQ(znovu.Kod, 0) << znovu.Chyby;
    EXPECT_NE(znovu.Vystup.find("přidáno 0, přeskočeno jako duplicita 2"), std::string::npos) << znovu.Vystup;
    EXPECT_EQ(PocetSouboru(slozka / "obaly_t.dtb"), 2u);
}

TEST_F(ImportTest, RefusedTellicoInputWritesNeitherTheDatabaseNorCovers) {
    // Binary mode matters, since the archive's bytes must not be changed by line end conversion.
    std::ifstream f(kTellico / "book.tc", std::ios::binary);
    const std::string kniha{std::istreambuf_iterator<char>(f), {}};
    // A .tc file is a ZIP archive with its directory at the end, so the first half alone can't be
    // opened as one.
    Zapis(slozka / "useknuty.tc", kniha.substr(0, kniha.size() / 2));
    struct Pripad {
        // A whole path, because one case lies in the source tree and the other in the test's
        // folder.
        std::string Soubor;
        const char* Duvod;
    };
    const Pripad pripady[] = {
        {(kTellico / "coin.xml").string(),
         "Sbírku Tellico typu „mince (typ 8)“ nelze importovat; importovat lze sbírky knih, videa a hudby."},
        {P("useknuty.tc"), "Archiv sbírky Tellico je poškozený."},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.Soubor);
        // The sound collection comes first and has a cover and a loan. Its pictures may not be
        // left in the folder when the second file is refused.
        const VysledekNastroje v =
            SpustNastroj({"import", (kTellico / "book.tc").string(), p.Soubor, P("n.dtb")});
        EXPECT_EQ(v.Kod, 1);
        EXPECT_EQ(v.Chyby, "Import: Soubor " + p.Soubor + " nelze importovat: " + p.Duvod + "\nSoubor " +
                               P("n.dtb") + " nebyl zapsán.\n");
        EXPECT_FALSE(fs::exists(slozka / "n.dtb"));
        // Checked apart from the database, as covers are separate files and could stay behind even
        // where no database was written.
        EXPECT_FALSE(fs::exists(slozka / "obaly_n.dtb"));
    }
}

}  // namespace
}  // namespace diskotar::test
