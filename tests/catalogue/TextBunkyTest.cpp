// Cell texts of the record list and the date pictures of the loan dates.
#include "catalogue/TextBunky.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "catalogue/TNMediaList.h"
#include "core/Cp1250.h"
#include "tests/catalogue/Pomocne.h"

namespace diskotar {
namespace {

using test::T;

// Cell texts come in code page 1250, while the literals here are UTF-8. A letter such as ř is one
// byte in the first and two in the second, so comparing without conversion would fail.
std::string Utf8(const std::string& cp1250) {
    return cp1250::DoUtf8(cp1250);
}

// The short date picture of a Czech desktop, fixed so that no test depends on the
// machine's locale.
constexpr std::string_view kCeskeDatum = "d. M. yyyy";

// Records the table below refers to by number.
enum Zaznam { Plny, Kopie, Opravovany, JinyOriginal, Pocet };

// A catalogue with one loan and the records of the table.
class Katalog {
public:
    // Builds the records so that each one covers several rows of the table below. Changing a value
    // here means changing the expected texts there, and the repair tests further down rely on
    // exactly one record being lent without a loan.
    Katalog() {
        const int32_t pujcka = db.Pujcky.Pridej();
        TNMediaPujcka& p = db.Pujcky.Polozky[static_cast<size_t>(pujcka)];
        p.PujcenoDne = TNDatumCas::Datum(5, 6, 2011);
        p.MaVratitDne = TNDatumCas::Datum(19, 6, 2011);
        p.CeleJmeno = T("Jan Novák");

        // Pocet comes last in the enumeration and so equals the number of records. The check ties
        // each name to its position, which makes db.Zaznamy[Plny] and the like valid; a new name
        // has to go before Pocet.
        for (int i = 0; i < Pocet; ++i) {
            EXPECT_EQ(db.Pridej(TypAudio), i);
        }
        TNMediaItem& z = db.Zaznamy[Plny];
        // Differs from the record's position 0, so a cell showing the position instead of the ID
        // would be noticed.
        z.ID = 42;
        z.Kod = T("A-7");
        z.Nazev = T("Píseň o řece");
        z.PuvodniNazev = T("River Song");
        z.Interpret = T("Kühn");
        z.DatumPorizeni = TNDatumCas::Datum(3, 2, 2001);
        // Prices are held in hundredths of a crown: 12345 is drawn as 123,45 Kč.
        z.PorizovaciCena = 12345;
        z.DatumVydani = TNDatumCas::Datum(9, 8, 1999);
        z.Jazyk = T("čeština");
        z.ZemePuvodu = T("Česko");
        z.Original = 1;
        z.Hodnoceni = 80;
        z.MamShlednuto = true;
        z.Umisteni = T("Police 3");
        z.Homepage = T("http://example.org/");
        z.FanClubHomepage = T("http://fans.example.org/");
        z.EAN = T("8590000000001");
        z.Vytvoreno = TNDatumCas::Datum(1, 2, 2003);
        z.Vytvoreno.Hodina = 4;
        z.Vytvoreno.Minuta = 5;
        z.Zmeneno = TNDatumCas::Datum(31, 12, 2010);
        z.Zmeneno.Hodina = 23;
        z.Zmeneno.Minuta = 59;
        z.Pujceno = true;
        // A record points to its loan by ID, not by position in the loan list.
        z.IDPujcky = p.ID;
        // A zero price is drawn as 0,00 Kč, not as an empty cell.
        z.Pujcovne = 0;

        TNMediaItem& k = db.Zaznamy[Kopie];
        k.Original = 2;
        // Year 0 stands for an unknown year and leaves the year column empty.
        k.DatumVydani = TNDatumCas::Datum(1, 1, 0);
        // Below one crown the hundredths need a leading zero: 5 becomes 0,05 Kč.
        k.PorizovaciCena = 5;
        k.Pujcovne = 100000;

        TNMediaItem& o = db.Zaznamy[Opravovany];
        o.Pujceno = true;
        o.IDPujcky = 99;  // no such loan
        o.Original = 0;
        o.Hodnoceni = 0;
        // The sign may appear only once. Division and remainder of -150 by 100 give -1 and -50, so
        // the remainder has to lose its sign to yield -1,50 Kč.
        o.PorizovaciCena = -150;

        db.Zaznamy[JinyOriginal].Original = 7;
    }

    // The initializer here runs before the constructor body, which can therefore already fill the
    // catalogue.
    TNMediaList db{test::Common()};
};

struct Bunka {
    const char* Nazev;
    int Zaznam;
    const char* Klic;
    int Radek;
    int RadkuSloupce;
    const char* Text;
    bool Tucne = false;
};

// GoogleTest finds this by argument type and prints the case name; otherwise it would print the
// raw bytes of the structure.
void PrintTo(const Bunka& b, std::ostream* os) {
    *os << b.Nazev;
}

class TextBunkyTest : public ::testing::TestWithParam<Bunka> {};

TEST_P(TextBunkyTest, TextABold) {
    const Katalog k;
    const Bunka& b = GetParam();
    // Without a catalogue argument a record shows its own loan. The date picture passed here
    // applies to the loan dates only (5. 6. 2011); other dates have a fixed form such as
    // 03.02.2001.
    const TNTextBunky bunka = TextBunky(k.db.Zaznamy[static_cast<size_t>(b.Zaznam)], k.db.Pujcky, b.Klic,
                                        b.Radek, b.RadkuSloupce, kCeskeDatum);
    EXPECT_EQ(Utf8(bunka.Text), b.Text);
    EXPECT_EQ(bunka.Tucne, b.Tucne);
}

// Three loan states matter here: lent with a loan gives the dates, not lent gives NE, and lent
// with a loan ID that isn't found also gives NE, with no borrower. Picture columns and unknown
// keys both give empty text.
INSTANTIATE_TEST_SUITE_P(
    Sloupce, TextBunkyTest,
    ::testing::Values(Bunka{"ID", Plny, "slID", 1, 1, "42"},
                      Bunka{"ID has no second line", Plny, "slID", 2, 2, ""},
                      Bunka{"Kod bold", Plny, "slKod", 1, 1, "A-7", true},
                      Bunka{"Nazev bold", Plny, "slNazev", 1, 2, "Píseň o řece", true},
                      Bunka{"Nazev line 2 original name", Plny, "slNazev", 2, 2, "River Song"},
                      Bunka{"Nazev line 2 of a one-line column", Plny, "slNazev", 2, 1, ""},
                      Bunka{"Nazev2 bold", Plny, "slNazev2", 1, 1, "Píseň o řece", true},
                      Bunka{"Nazev2 two lines", Plny, "slNazev2", 2, 2, "River Song"},
                      Bunka{"PuvodniNazev", Plny, "slPuvodniNazev", 1, 1, "River Song"},
                      Bunka{"Interpret", Plny, "slInterpret", 1, 1, "Kühn"},
                      Bunka{"DatumPorizeni", Plny, "slDatumPorizeni", 1, 1, "03.02.2001"},
                      Bunka{"PorizovaciCena with hellers", Plny, "slPorizovaciCena", 1, 1, "123,45 Kč"},
                      Bunka{"PorizovaciCena below a crown", Kopie, "slPorizovaciCena", 1, 1, "0,05 Kč"},
                      Bunka{"PorizovaciCena negative", Opravovany, "slPorizovaciCena", 1, 1, "-1,50 Kč"},
                      Bunka{"DatumVydani", Plny, "slDatumVydani", 1, 1, "09.08.1999"},
                      Bunka{"RokVydani", Plny, "slRokVydani", 1, 1, "1999"},
                      Bunka{"RokVydani 0 is empty", Kopie, "slRokVydani", 1, 1, ""},
                      Bunka{"Jazyk", Plny, "slJazyk", 1, 1, "čeština"},
                      Bunka{"Zeme", Plny, "slZeme", 1, 1, "Česko"},
                      Bunka{"Original 1", Plny, "slOriginal", 1, 1, "Originál"},
                      Bunka{"Original 2", Kopie, "slOriginal", 1, 1, "Kopie"},
                      Bunka{"Original 0", Opravovany, "slOriginal", 1, 1, ""},
                      Bunka{"Original other", JinyOriginal, "slOriginal", 1, 1, ""},
                      Bunka{"Hodnoceni", Plny, "slHodnoceni", 1, 1, "80 %"},
                      Bunka{"Hodnoceni 0", Opravovany, "slHodnoceni", 1, 1, "0 %"},
                      Bunka{"Pujceno from", Plny, "slPujceno", 1, 2, "Od: 5. 6. 2011"},
                      Bunka{"Pujceno until", Plny, "slPujceno", 2, 2, "Do: 19. 6. 2011"},
                      Bunka{"Pujceno one line has no until", Plny, "slPujceno", 2, 1, ""},
                      Bunka{"Pujceno2 from", Plny, "slPujceno2", 1, 1, "Od: 5. 6. 2011"},
                      Bunka{"Pujceno not lent", Kopie, "slPujceno", 1, 2, "NE"},
                      Bunka{"Pujceno not lent line 2", Kopie, "slPujceno", 2, 2, ""},
                      Bunka{"Pujceno loan missing", Opravovany, "slPujceno", 1, 2, "NE"},
                      Bunka{"Pujceno loan missing line 2", Opravovany, "slPujceno2", 2, 2, ""},
                      Bunka{"Pujcovne", Kopie, "slPujcovne", 1, 1, "1000,00 Kč"},
                      Bunka{"Pujcovne zero", Plny, "slPujcovne", 1, 1, "0,00 Kč"},
                      Bunka{"Pujcujici", Plny, "slPujcujici", 1, 1, "Jan Novák"},
                      Bunka{"Pujcujici not lent", Kopie, "slPujcujici", 1, 1, ""},
                      Bunka{"Pujcujici loan missing", Opravovany, "slPujcujici", 1, 1, ""},
                      Bunka{"Homepage", Plny, "slHomepage", 1, 1, "http://example.org/"},
                      Bunka{"FanClubHomepage", Plny, "slFanClubHomepage", 1, 1, "http://fans.example.org/"},
                      Bunka{"EAN", Plny, "slEAN", 1, 1, "8590000000001"},
                      Bunka{"MamShlednuto set", Plny, "slMamShlednuto", 1, 1, "ANO"},
                      Bunka{"MamShlednuto clear", Kopie, "slMamShlednuto", 1, 1, "NE"},
                      Bunka{"Umisteni", Plny, "slUmisteni", 1, 1, "Police 3"},
                      Bunka{"Vytvoreno", Plny, "slVytvoreno", 1, 1, "01.02.2003 04:05"},
                      Bunka{"Zmeneno", Plny, "slZmeneno", 1, 1, "31.12.2010 23:59"},
                      Bunka{"Typ is a picture", Plny, "slTyp", 1, 1, ""},
                      Bunka{"Nahled is a picture", Plny, "slNahled", 1, 1, ""},
                      Bunka{"unknown key", Plny, "slNeznamy", 1, 1, ""}),
    [](const auto& radek) {
        // GoogleTest accepts only letters, digits and underscores in these names and requires them
        // to be unique, so two case names must not differ merely in spaces or punctuation.
        std::string nazev = radek.param.Nazev;
        for (char& c : nazev) {
            // The cast matters because isalnum is undefined for negative values, which bytes above
            // 127 become where char is signed.
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return nazev;
    });

// Drawing reads the record only; the repair of a link to a removed loan is a step of
// its own, before any list is drawn.
// The loan state follows the first record of the record's ID: two records of one ID (a
// damaged file) show the first one's loan, and "ANO" when the first one has none.
TEST(TextBunky, PujckaPrvnihoZaznamuSeStejnymID) {
    Katalog k;
    TNMediaList& db = k.db;
    const int32_t druha = db.Pujcky.Pridej();
    TNMediaPujcka& p2 = db.Pujcky.Polozky[static_cast<size_t>(druha)];
    p2.PujcenoDne = TNDatumCas::Datum(1, 2, 2020);
    p2.MaVratitDne = TNDatumCas::Datum(3, 4, 2020);
    TNMediaItem& dvojce = db.Zaznamy[Kopie];
    // Both records now have ID 42, but each points to a loan of its own.
    dvojce.ID = db.Zaznamy[Plny].ID;
    dvojce.Pujceno = true;
    dvojce.IDPujcky = p2.ID;
    // Passing the records as the last argument is what turns on the lookup of the first record
    // with the same ID.
    const auto text = [&db](const TNMediaItem& z, int radek) {
        return Utf8(TextBunky(z, db.Pujcky, "slPujceno", radek, 2, kCeskeDatum, &db.Zaznamy).Text);
    };
    // The first record shows its own loan; its twin shows the first one's.
    EXPECT_EQ(text(db.Zaznamy[Plny], 1), "Od: 5. 6. 2011");
    // The twin's own loan starts on 1. 2. 2020, but the first record with ID 42 is Plny, so the
    // dates of Plny's loan are drawn.
    EXPECT_EQ(text(dvojce, 1), "Od: 5. 6. 2011");
    EXPECT_EQ(text(dvojce, 2), "Do: 19. 6. 2011");
    // Without the catalogue each record shows its own.
    EXPECT_EQ(Utf8(TextBunky(dvojce, db.Pujcky, "slPujceno", 1, 2, kCeskeDatum).Text), "Od: 1. 2. 2020");

    db.Zaznamy[Plny].Pujceno = false;
    db.Zaznamy[Plny].IDPujcky = -1;
    EXPECT_EQ(text(db.Zaznamy[Plny], 1), "NE");
    // The twin is marked as lent, yet the first record with its ID has no loan to take dates from.
    // The cell therefore says only ANO and the second line stays empty.
    EXPECT_EQ(text(dvojce, 1), "ANO");
    EXPECT_EQ(text(dvojce, 2), "");
    EXPECT_EQ(Utf8(TextBunky(dvojce, db.Pujcky, "slPujceno2", 1, 1, kCeskeDatum, &db.Zaznamy).Text), "ANO");
}

TEST(OpravOdkazyNaPujcky, ZaznamBezPujckyUzNeniPujceny) {
    Katalog k;
    TNMediaList& db = k.db;
    TNMediaItem& opravovany = db.Zaznamy[Opravovany];
    TNMediaItem& plny = db.Zaznamy[Plny];
    const int32_t pujcka = plny.IDPujcky;
    // The result is the number of records repaired. Only Opravovany qualifies: it is marked as
    // lent and no loan has ID 99.
    EXPECT_EQ(db.OpravOdkazyNaPujcky(), 1);
    EXPECT_FALSE(opravovany.Pujceno);
    EXPECT_EQ(opravovany.IDPujcky, -1);
    // A loan that exists is left alone, and so are records that are not lent.
    EXPECT_TRUE(plny.Pujceno);
    EXPECT_EQ(plny.IDPujcky, pujcka);
    EXPECT_FALSE(db.Zaznamy[Kopie].Pujceno);
    // A second run finds nothing left to do, so the repair may be repeated.
    EXPECT_EQ(db.OpravOdkazyNaPujcky(), 0);
    // Once its loan is gone, the lent record is repaired too; a returned record keeps
    // pointing to its loan.
    db.Zaznamy[Kopie].IDPujcky = 99;
    db.Pujcky.Polozky.clear();
    // Only Plny is counted: Opravovany was repaired before, and Kopie is not lent, so its link to
    // the absent loan 99 doesn't matter.
    EXPECT_EQ(db.OpravOdkazyNaPujcky(), 1);
    EXPECT_FALSE(plny.Pujceno);
    EXPECT_EQ(plny.IDPujcky, -1);
    EXPECT_EQ(db.Zaznamy[Kopie].IDPujcky, 99);
    // The repair altered two records and still leaves the changed flag down, so it doesn't count
    // as an edit of the catalogue.
    EXPECT_FALSE(db.Zmenena);
}

TEST(OpravOdkazyNaPujcky, MnohoPujcekAZaznamu) {
    TNMediaList db(test::Common());
    for (int i = 0; i < 300; ++i) {
        db.Pujcky.Pridej();
    }
    // Loans in an order of their own; every third one removed for good.
    std::reverse(db.Pujcky.Polozky.begin(), db.Pujcky.Polozky.end());
    for (auto& p : db.Pujcky.Polozky) {
        p.KOdstraneni = p.ID % 3 == 0;
    }
    // Removal also moves loans into the gaps, so the remaining 200 IDs are neither sorted nor
    // equal to their positions. A search relying on either would fail below.
    db.Pujcky.Zhustit();
    for (int32_t id = 1; id <= 300; ++id) {
        TNMediaItem& z = db.Zaznamy[static_cast<size_t>(db.Pridej(TypKniha))];
        z.Pujceno = true;
        z.IDPujcky = id;
    }
    // The links run from 1 to 300 and every third loan is gone, hence 100 repairs.
    EXPECT_EQ(db.OpravOdkazyNaPujcky(), 100);
    for (const TNMediaItem& z : db.Zaznamy) {
        SCOPED_TRACE(z.ID);
        EXPECT_EQ(z.Pujceno, db.Pujcky.NajdiPodleID(z.IDPujcky) >= 0);
        // In this new catalogue record IDs also start at 1, so z.ID equals the loan ID first
        // assigned. It has to be used here because the repair has overwritten IDPujcky with -1.
        EXPECT_EQ(z.Pujceno, z.ID % 3 != 0);
    }
}

// Nazev becomes the test name unaltered, so it may hold only letters, digits and underscores.
struct Datum {
    const char* Nazev;
    const char* Vzor;
    uint16_t Den, Mesic, Rok;
    const char* Text;
};

void PrintTo(const Datum& d, std::ostream* os) {
    *os << d.Vzor;
}

class FormatujDatumTest : public ::testing::TestWithParam<Datum> {};

TEST_P(FormatujDatumTest, Text) {
    const Datum& d = GetParam();
    EXPECT_EQ(FormatujDatum(TNDatumCas::Datum(d.Den, d.Mesic, d.Rok), d.Vzor), d.Text);
}

// The number of repeated letters picks the form: d gives 5, dd gives 05, and yy the last two
// digits, so 2000 becomes 00. MMM gives the number 06 instead of a name, while ddd gives nothing
// but keeps the space after it. Text in quotes is copied, so d'd'M gives 5d6, and a doubled quote
// gives one quote. An unclosed quote runs to the end: in d'.M the M is plain text, giving 5.M.
INSTANTIATE_TEST_SUITE_P(
    Vzory, FormatujDatumTest,
    ::testing::Values(Datum{"czech_short", "d. M. yyyy", 5, 6, 2011, "5. 6. 2011"},
                      Datum{"czech_short_two_digits", "d. M. yyyy", 25, 12, 2011, "25. 12. 2011"},
                      Datum{"padded", "dd.MM.yyyy", 5, 6, 2011, "05.06.2011"},
                      Datum{"two_digit_year", "dd.MM.yy", 5, 6, 2011, "05.06.11"},
                      Datum{"two_digit_year_2000", "d.M.yy", 1, 1, 2000, "1.1.00"},
                      Datum{"iso", "yyyy-MM-dd", 5, 6, 2011, "2011-06-05"},
                      Datum{"quoted_text", "d'd'M", 5, 6, 2011, "5d6"},
                      Datum{"quote_of_a_quote", "d''M", 5, 6, 2011, "5'6"},
                      Datum{"month_name_as_number", "d. MMM yyyy", 5, 6, 2011, "5. 06 2011"},
                      Datum{"weekday_name_dropped", "ddd d.M.", 5, 6, 2011, " 5.6."},
                      Datum{"year_0", "d.M.yyyy", 1, 1, 0, "1.1.0000"},
                      Datum{"unterminated_quote", "d'.M", 5, 6, 2011, "5.M"}),
    [](const auto& radek) { return std::string(radek.param.Nazev); });

}  // namespace
}  // namespace diskotar
