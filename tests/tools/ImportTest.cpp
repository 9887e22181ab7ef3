#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "catalogue/TNMediaList.h"
#include "core/TNString.h"
#include "tests/support/DocasnaSlozka.h"
#include "tests/tools/Pomocne.h"
#include "tools/Generator.h"

namespace diskotar::test {
namespace {

namespace fs = std::filesystem;

const fs::path kGoodreads = fs::path(DISKOTAR_SOURCE_DIR) / "tests" / "data" / "goodreads_library_export.csv";

class ImportTest : public ::testing::Test {
protected:
    DocasnaSlozka slozka;

    std::string P(const char* nazev) const { return (slozka / nazev).string(); }

    void Nacti(const char* nazev, TNMediaList& db) const {
        ASSERT_EQ(db.NactiSoubor(slozka / nazev, TNString()), TNVysledekNacteni::Uspech);
    }
};

TEST_F(ImportTest, ExportCsvComesBackAsItWasExported) {
    TNMediaList db(Common());
    GenerujDatabazi(db, 150, 5);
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
        TNMediaList db(Common());
        Nacti("g.dtb", db);
        ASSERT_EQ(db.Pocet(), 3);
        const TNMediaItem& a = db.Zaznamy[0];
        EXPECT_EQ(a.Typ, TypKniha);
        EXPECT_EQ(a.Nazev, TNString::ZUtf8("The Hunger Games (The Hunger Games, #1)"));
        EXPECT_EQ(a.Hodnoceni, 80);
        EXPECT_EQ(a.Kniha()->ISBN, TNString::ZUtf8("0439023483"));
        EXPECT_EQ(a.EAN, TNString::ZUtf8("9780439023481"));
        EXPECT_EQ(a.Kniha()->Nakladatelstvi, TNString::ZUtf8("Scholastic Press"));
        EXPECT_EQ(a.Kniha()->PocetStran, 374);
        EXPECT_EQ(a.DatumVydani.Rok, 2008);
        EXPECT_TRUE(a.MamShlednuto);
        EXPECT_FALSE(a.NaSeznamuPrani);
        EXPECT_EQ(a.KlicovaSlova.size(), 2u);
        EXPECT_EQ(a.Poznamka,
                  TNString::ZUtf8("Gripping, would read again.\r\nGift from Jana\r\nBook Id: 2767052\r\n"
                                  "Average Rating: 4.33\r\nDate Read: 2020/05/01\r\nDate Added: "
                                  "2020/04/20\r\nRead Count: 1\r\nOwned Copies: 1"));
        const TNMediaItem& b = db.Zaznamy[1];
        EXPECT_EQ(b.Interpret, TNString::ZUtf8("Fyodor Dostoevsky, Constance Garnett, Adne Sorensen"));
        EXPECT_TRUE(b.NaSeznamuPrani);  // the to-read shelf
        EXPECT_TRUE(b.Kniha()->ISBN.Prazdny());
        EXPECT_EQ(b.Kniha()->DatumVydaniOriginalu.Rok, 1866);
        const TNMediaItem& c = db.Zaznamy[2];
        EXPECT_EQ(c.Nazev, TNString::ZUtf8("Babička"));
        EXPECT_EQ(c.Hodnoceni, 100);
        EXPECT_EQ(c.DatumVydani.Rok, 1990);
    }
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
    EXPECT_EQ(k.PorizovaciCena, 1250);
    EXPECT_EQ(k.DatumVydani.Rok, 0);
    EXPECT_EQ(k.Umisteni, TNString::ZUtf8("Půda"));
    EXPECT_TRUE(k.NaSeznamuPrani);
    ASSERT_EQ(k.Kategorie.size(), 1u);
    EXPECT_EQ(db.Kategorie.Polozky[static_cast<size_t>(db.Kategorie.NajdiID(k.Kategorie[0]))].Nazev,
              TNString::ZUtf8("Román"));
    const TNMediaItem& a = db.Zaznamy[1];
    EXPECT_EQ(a.Nazev, TNString::ZUtf8("Písně; výběr"));
    EXPECT_EQ(a.DatumVydani.TextDatum(), "06.07.2008");
    EXPECT_FALSE(a.Pujceno);  // no loan comes along
}

TEST_F(ImportTest, RefusedInputWritesNothing) {
    Zapis(slozka / "neukonceny.csv",
          std::string("Book Id,Title,Author,Exclusive Shelf\r\n1,\"Bez konce,A,read\r\n"));
    Zapis(slozka / "jiny.csv", std::string("Jméno,Telefon\r\nJana,123\r\n"));
    Zapis(slozka / "typ.csv",
          "ID,Typ,Kod,Nazev,PuvodniNazev,Interpret,DatumPorizeni,PorizovaciCena,DatumVydani,Jazyk,ZemePuvodu,"
          "EAN,Hodnoceni,Umisteni,Smazany,NaSeznamuPrani,MamShlednuto,Pujceno,Kategorie,KlicovaSlova\r\n"
          "1,9,,X,,,01.01.2000,\"0,00\",,,,,0,,ne,ne,ne,ne,,\r\n");
    Zapis(slozka / "cena.csv",
          "ID,Typ,Kod,Nazev,PuvodniNazev,Interpret,DatumPorizeni,PorizovaciCena,DatumVydani,Jazyk,ZemePuvodu,"
          "EAN,Hodnoceni,Umisteni,Smazany,NaSeznamuPrani,MamShlednuto,Pujceno,Kategorie,KlicovaSlova\r\n"
          "1,1,,X,,,01.01.2000,\"700,00\",,,,,0,,ne,ne,ne,ne,,\r\n");
    Zapis(slozka / "dlouhy.csv",
          "Book Id,Title,Author,Exclusive Shelf\r\n1," + std::string(70000, 'x') + ",A,read\r\n");
    struct Pripad {
        const char* Soubor;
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
    EXPECT_EQ(SpustNastroj({"import", P("a.dtb")}).Kod, 2);
}

}  // namespace
}  // namespace diskotar::test
