/*
 * Pins down the small shared rules of the program: how numbers are read and written at fixed
 * widths, how a signature header is checked, how Czech texts are ordered by a weight table, and
 * how amounts, addresses and temporary names are formed. Much of it is tables of input and
 * expected result, with values chosen at the edges. Messages are caught by test::ZaznamZprav and
 * the time is fixed by test::PevneHodiny, so wording and file names can be compared exactly. The
 * ordering tests need the supplied table znaky.dat.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "core/TNCommon.h"
#include "core/TNVstup.h"
#include "core/TNVystup.h"
#include "tests/support/DocasnaSlozka.h"
#include "tests/support/ZaznamZprav.h"

namespace diskotar {
namespace {

TEST(TNVstup, ReadingPastTheEndGivesTheFormatsValuesAndMarksTheOverrun) {
    const std::vector<uint8_t> data = {0x34, 0x12, 0x07};
    TNVstup r(data);
    // The lowest byte comes first: 0x34 + 0x12 * 256 gives 0x1234.
    EXPECT_EQ(r.NactiCislo(2), 0x1234);
    EXPECT_FALSE(r.Preteceni());
    // A missing byte counts as -1 at its place, so the value is 7 + (-1) * 256 = -249. The read
    // does not stop; Preteceni is how a caller learns that the number is not whole.
    EXPECT_EQ(r.NactiCislo(2), 7 - 256);  // one byte present, one missing
    EXPECT_TRUE(r.Preteceni());

    TNVstup prazdny(nullptr, 0);
    // Both bytes are missing: -1 + (-1) * 256 = -257. The result depends on the width, so
    // comparing with -1 does not detect the end in general.
    EXPECT_EQ(prazdny.NactiCislo(2), -257);
    EXPECT_EQ(prazdny.NactiCislo(1), -1);
    EXPECT_EQ(prazdny.NactiCislo(4), -1 - 256 - 65536 - 16777216);

    const std::vector<uint8_t> ctyri = {0xFE, 0xFF, 0xFF, 0xFF};
    TNVstup z(ctyri);
    EXPECT_EQ(z.NactiCislo(4), -2);  // 32-bit values are signed
}

TEST(TNVstup, MuzeObsahovatGuardsAllocationsFromCounts) {
    const std::vector<uint8_t> data(100);
    TNVstup r(data);
    // Arguments are a count and the size of one item: 10 * 10 just fits into the 100 bytes left,
    // while 11 * 10 does not. Asking before allocating keeps a damaged count from reserving huge
    // memory.
    EXPECT_TRUE(r.MuzeObsahovat(10, 10));
    EXPECT_FALSE(r.MuzeObsahovat(11, 10));
    EXPECT_FALSE(r.MuzeObsahovat(-1, 1));
    EXPECT_FALSE(r.MuzeObsahovat(INT32_MAX, 1));
    // No items need no bytes, so a count of 0 passes whatever the item size.
    EXPECT_TRUE(r.MuzeObsahovat(0, 1000));
}

TEST(TNVystup, NarrowFieldsRefuseValuesThatWouldWrap) {
    struct Pripad {
        int64_t hodnota;
        int sirka;
        bool ok;
    };
    // One- and two-byte fields hold 0 to 255 and 0 to 65535 and refuse negative numbers; four-byte
    // fields are signed, so -1 and INT32_MIN go in.
    const Pripad pripady[] = {{255, 1, true},    {256, 1, false}, {-1, 1, false},       {65535, 2, true},
                              {65536, 2, false}, {-1, 4, true},   {INT32_MIN, 4, true}, {0, 2, true}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.hodnota << " in " << p.sirka);
        TNVystup w;
        EXPECT_EQ(w.UlozPole(p.hodnota, p.sirka, "PorizovaciCena"), p.ok);
        EXPECT_EQ(w.Chyba(), !p.ok);
        // A refused value still takes up its width, so the fields after it keep their positions
        // and writing can go on until the error is looked at.
        EXPECT_EQ(w.Velikost(), static_cast<size_t>(p.sirka));
        if (!p.ok) {
            EXPECT_EQ(w.ChybaZapisu().Pole, "PorizovaciCena");
            // Refused rows in the table are one or two bytes wide, so these two limits cover them.
            EXPECT_EQ(w.ChybaZapisu().Maximum, p.sirka == 1 ? 255 : 65535);
        }
    }
}

TEST(Hlavicka, SignatureHeaderInBothForms) {
    TNVystup w;
    UlozHlavicku2(w, "VemkMediaList", 2, 4);
    // A two-byte length, the 13 letters of the signature and two two-byte numbers, 19 bytes in
    // total.
    EXPECT_EQ(w.Velikost(), 2u + 13 + 2 + 2);
    TNVstup r(w.Data());
    const TNHlavicka h = NactiHlavicku2(r, "VemkMediaList");
    EXPECT_EQ(h.Verze, 2);
    EXPECT_EQ(h.DruheCislo, 4);

    TNVstup jiny(w.Data());
    // A version of 0 means that the header was not accepted, whether the signature differs, the
    // input is empty or the text is cut short.
    EXPECT_EQ(NactiHlavicku(jiny, "VemkContacts"), 0);
    TNVstup prazdny(nullptr, 0);
    EXPECT_EQ(NactiHlavicku(prazdny, "VemkMediaList"), 0);
    // Announces 13 characters but supplies 4, so the check has to cope with a length that goes
    // beyond the data.
    const std::vector<uint8_t> kratky = {13, 0, 'V', 'e', 'm', 'k'};
    TNVstup k(kratky);
    EXPECT_EQ(NactiHlavicku(k, "VemkMediaList"), 0);
}

class Kolace : public testing::Test {
protected:
    // The folder given here is where the constructor finds the weight table, so the ordering tests
    // run on the table supplied with the program.
    TNCommon common{DISKOTAR_PROGRAM_DIR};
    int P(const char* a, const char* b) {
        return common.PorovnejTexty(TNString::ZUtf8(a), TNString::ZUtf8(b));
    }
};

TEST_F(Kolace, ShippedTableIsLoadedNextToTheProgramAndOrdersCzech) {
    // Asserted first, since the order of texts such as Rock and Rock&Roll rests on it.
    ASSERT_EQ(common.Vaha(0), 0);  // the end of a shorter text sorts first
    EXPECT_EQ(P("", ""), 0);
    EXPECT_LT(P("Rock", "Rock&Roll"), 0);
    EXPECT_LT(P("cesta", "čaj"), 0);  // Č is a letter of its own after C
    EXPECT_LT(P("čaj", "dub"), 0);
    EXPECT_LT(P("hrad", "řeka"), 0);
    // Ř is also a separate letter after R: the first letter decides, although y comes after e.
    EXPECT_LT(P("rys", "řeka"), 0);
    EXPECT_LT(P("zima", "žába"), 0);
    EXPECT_LT(P("Šárka", "Tomáš"), 0);
    EXPECT_LT(P("Abc", "abc"), 0);  // upper case just before lower case
    EXPECT_LT(P("9", "A"), 0);
    EXPECT_LT(P("a b", "ab"), 0);
    // Ž against Z is settled at the first letter, before the vowels are compared.
    EXPECT_GT(P("Životopisný", "Zábavný"), 0);
}

TEST(Kolace2, MissingTableMakesEqualLengthTextsEqualAndShortTableIsPadded) {
    TNCommon bez;  // no program folder: the table stays zero
    EXPECT_FALSE(bez.NactiTabulku("/nonexistent/znaky.dat"));
    // With a zero table both a and x are absent and weigh -1, so each pair of letters ties.
    EXPECT_EQ(bez.PorovnejTexty(TNString("abc"), TNString("xyz")), 0);
    EXPECT_EQ(bez.Vaha('a'), -1);
    EXPECT_EQ(bez.Vaha(0), 0);  // byte 0 is at every index of a zero table

    TNCommon kratka;
    // A byte weighs as much as its position in the table: b is at 0 and a at 1, which turns the
    // usual order round. The rest is filled with 255, so c is not found.
    kratka.NastavTabulku("ba");
    EXPECT_EQ(kratka.Tabulka()[2], 255);
    EXPECT_GT(kratka.PorovnejTexty(TNString("a"), TNString("b")), 0);
    EXPECT_EQ(kratka.Vaha('c'), -1);
    // A byte absent from the table weighs less than every listed byte.
    EXPECT_LT(kratka.PorovnejTexty(TNString("c"), TNString("b")), 0);
}

// Where the collation table is looked for: beside the executable (the build tree, a
// portable installation) before ../share/diskotar (an installed prefix); with neither the
// program folder stays, and the table reads as a missing one.
TEST(SlozkaDodanychDat, BesideTheProgramThenTheSharedFolderOfThePrefix) {
    struct Pripad {
        const char* Nazev;
        bool Vedle;
        bool VeSdilene;
        const char* Ocekavana;  // relative to the prefix
    };
    const Pripad pripady[] = {
        {"beside the executable", true, false, "bin"},
        {"an installed prefix", false, true, "share/diskotar"},
        {"both: the program folder wins", true, true, "bin"},
        {"neither", false, false, "bin"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        test::DocasnaSlozka predpona;
        const auto program = predpona / "bin";
        std::filesystem::create_directories(program);
        // Both folders exist in every case, so the choice has to depend on the file znaky.dat and
        // not on the folder.
        std::filesystem::create_directories(predpona / "share/diskotar");
        if (p.Vedle) {
            std::filesystem::copy_file(test::TabulkaZnaku(), program / "znaky.dat");
        }
        if (p.VeSdilene) {
            std::filesystem::copy_file(test::TabulkaZnaku(), predpona / "share/diskotar/znaky.dat");
        }
        // The first folder that holds the table wins; when neither does, the answer falls back to
        // the program folder instead of an empty path.
        EXPECT_EQ(NajdiSlozkuDodanychDat(program), predpona / p.Ocekavana);
        // The same folder with a trailing separator, as a folder name may come.
        EXPECT_EQ(NajdiSlozkuDodanychDat(program / "") / "znaky.dat", predpona / p.Ocekavana / "znaky.dat");

        const TNCommon common(program);
        EXPECT_EQ(common.SlozkaProgramu(), program);
        EXPECT_EQ(common.SlozkaDodanychDat(), predpona / p.Ocekavana);
        const bool nactena = p.Vedle || p.VeSdilene;
        // Shows whether the table was really loaded: with it abc sorts before xyz, without it the
        // two are equal and the comparison is not below 0.
        EXPECT_EQ(common.PorovnejTexty(TNString("abc"), TNString("xyz")) < 0, nactena);
    }
}

TEST(TNCommonPomocnici, NumbersAmountsAndUrls) {
    // Characters that are not digits are skipped and do not end the number, which is also how the
    // space in 1 500 is passed over.
    EXPECT_EQ(TNCommon::CisloZTextu("12a3"), 123);
    EXPECT_EQ(TNCommon::CisloZTextu(""), 0);
    EXPECT_EQ(TNCommon::CisloZTextu(TNString::ZUtf8("1 500 Kč").Pohled()), 1500);
    // A number too large for 64 bits stops at the maximum instead of wrapping round.
    EXPECT_EQ(TNCommon::CisloZTextu("99999999999999999999999"), INT64_MAX);
    // The result is in hundredths. A second part of 5 is taken as tens, as in 12,5: 12 * 100 + 50
    // = 1250, while 15 is added as it is: 1215.
    EXPECT_EQ(TNCommon::SlozCastku(12, 5), 1250);
    EXPECT_EQ(TNCommon::SlozCastku(12, 15), 1215);
    EXPECT_EQ(TNCommon::SlozCastku(0, 0), 0);
    int64_t k = 0, h = 0;
    TNCommon::RozdelCastku(1215, k, h);
    EXPECT_EQ(k, 12);
    EXPECT_EQ(h, 15);
    // A space becomes a plus and other special characters a percent code. The letter č gives the
    // single byte E8, so the text is encoded from its one-byte character set and not from UTF-8,
    // where it would take two codes.
    EXPECT_EQ(TNCommon::ZakodujUrl(TNString::ZUtf8("a b-č").Pohled()), "a+b%2D%E8");
    EXPECT_TRUE(TNCommon::ObsahujeZnakMimo("ab1", "ab"));
    EXPECT_FALSE(TNCommon::ObsahujeZnakMimo("abba", "ab"));
}

TEST(TNCommonPomocnici, OverEmailCodesAndMessages) {
    // One address with the code it must give; a null zacatekZpravy means that no message may
    // appear.
    struct Pripad {
        const char* adresa;  // nullptr: no text at all
        int kod;
        const char* zacatekZpravy;
    };
    // The order of the checks shows where an address breaks two rules: jan@ also has no dot after
    // the sign, yet gives -5 and not -7. A null pointer and an empty text share a message but
    // differ in code, 0 and -1; success is 1.
    const Pripad pripady[] = {
        {nullptr, 0, "E-mailová adresa není zadána!"},
        {"", -1, "E-mailová adresa není zadána!"},
        {"jan.novak", -2, "E-mailová adresa neobsahuje žádný zavináč"},
        {"a@b@c.cz", -3, "E-mailová adresa obsahuje příliš mnoho zavináčů"},
        {"@seznam.cz", -4, "Zavináč (znak \"@\") nesmí být na začátku"},
        {"jan@", -5, "Zavináč (znak \"@\") nesmí být na konci"},
        {"jan novak@seznam.cz", -6, "E-mailová adresa obsahuje nepovolené znaky!"},
        {"jan@seznam", -7, "Za zavináčem (znak \"@\") není žádná tečka!"},
        {"jan.novak@seznam.cz", 1, nullptr},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.adresa ? p.adresa : "(none)");
        test::ZaznamZprav zpravy;
        const TNString t = p.adresa ? TNString(p.adresa) : TNString();
        EXPECT_EQ(TNCommon::OverEmail(p.adresa ? &t : nullptr, &zpravy), p.kod);
        if (p.zacatekZpravy) {
            ASSERT_EQ(zpravy.Zpravy().size(), 1u);
            // rfind with position 0 looks at the start alone, so this tests for a prefix; the rest
            // of the message holds a sample address.
            EXPECT_EQ(zpravy.Zpravy()[0].Text.rfind(p.zacatekZpravy, 0), 0u) << zpravy.Zpravy()[0].Text;
            EXPECT_NE(zpravy.Zpravy()[0].Text.find("Vzor e-mailové adresy: "), std::string::npos);
            EXPECT_EQ(zpravy.Zpravy()[0].Titulek, "CHYBA");
            EXPECT_EQ(zpravy.Zpravy()[0].Ikona, TNIkona::Chyba);
        } else {
            EXPECT_TRUE(zpravy.Zpravy().empty());
        }
        EXPECT_EQ(TNCommon::OverEmail(p.adresa ? &t : nullptr, nullptr),
                  p.kod);  // silent without a message sink
    }
}

TEST(TNCommonPomocnici, TemporaryFileIsNamedByTheTimeInTheDataFoldersTemp) {
    test::DocasnaSlozka slozka;
    // Holds the clock at 09:05:07 and 42 milliseconds for the rest of the test, so both names
    // built below can be known in advance.
    test::PevneHodiny hodiny([] {
        TNDatumCas t;
        t.Hodina = 9;
        t.Minuta = 5;
        t.Sekunda = 7;
        t.Milisekunda = 42;
        return t;
    }());
    TNCommon common;
    common.NastavSlozkuDat(slozka.Cesta());
    test::ZaznamZprav zpravy;
    const auto cesta = common.DocasnySoubor("zaloha", &zpravy);
    // The digits are 09, 05, 07 and 42: hour, minute and second are padded to two places, and the
    // 42 milliseconds follow without a leading zero.
    EXPECT_EQ(cesta, slozka.Cesta() / "Temp" / "zaloha_09050742.tmp");
    EXPECT_TRUE(std::filesystem::is_directory(slozka.Cesta() / "Temp"));
    EXPECT_TRUE(zpravy.Zpravy().empty());

    // A data folder that cannot hold "Temp" gives the message and still a path.
    std::ofstream(slozka.Cesta() / "soubor") << "x";
    // A regular file stands where the data folder should be, so Temp cannot be created under it,
    // even for root.
    common.NastavSlozkuDat(slozka.Cesta() / "soubor");
    const auto cesta2 = common.DocasnySoubor("a", &zpravy);
    ASSERT_EQ(zpravy.Zpravy().size(), 1u);
    EXPECT_EQ(zpravy.Zpravy()[0],
              test::OcekavanaZprava(
                  "Nepodařilo se vytvořit dočasnou složku!\nProgram pravděpodobně nebude pracovat správně.",
                  "Chyba"));
    // The name is formed as usual in spite of the failure, so a caller gets a path that may not be
    // writable and has to check its own opening of the file.
    EXPECT_EQ(cesta2.filename(), "a_09050742.tmp");
}

}  // namespace
}  // namespace diskotar
