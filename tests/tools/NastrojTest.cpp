/*
 * Runs the command-line tool's commands and checks exit codes, output, messages and the files they
 * leave. The fixture supplies a temporary folder and a fixed clock; a test builds or damages a
 * database there, calls SpustNastroj and compares the result. Exit code 0 means success, 1 a file
 * or password that was refused or a save that failed, and 2 wrong usage. Expected error texts
 * mostly come from ZpravaNacteni and ZpravaUlozeni, so the tests follow the program's own wording.
 * The last part also calls the CSV helpers directly before testing the whole export.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "catalogue/ExportCsv.h"
#include "catalogue/TNMediaList.h"
#include "core/Soubor.h"
#include "core/TNCommon.h"
#include "core/TNVystup.h"
#include "platform/HesloHash.h"
#include "tests/support/DocasnaSlozka.h"
#include "tests/tools/Pomocne.h"
#include "tools/Generator.h"

namespace diskotar::test {
namespace {

namespace fs = std::filesystem;

// The time at which the fixture's clock stands. Its single-digit fields show the zero padding in
// 02.01.2011 09:08:07, and the statistics test builds an overdue loan by going one day back from
// it.
const TNDatumCas kTed = [] {
    TNDatumCas d = TNDatumCas::Datum(2, 1, 2011);
    d.Hodina = 9;
    d.Minuta = 8;
    d.Sekunda = 7;
    return d;
}();

class NastrojTest : public ::testing::Test {
protected:
    DocasnaSlozka slozka;
    PevneHodiny hodiny{kTed};

    // Gives the full path as a string, which serves both as a command argument and as part of the
    // expected messages.
    std::string P(const char* nazev) const { return (slozka / nazev).string(); }

    // A small protected database.
    void UlozChranenou(const char* nazev, std::string_view heslo) {
        // The text in heslo goes into the database as it is. Callers can therefore pass a plain
        // password or a finished hash with its mark in front, as the test of costly hashes does.
        TNMediaList db(Common());
        GenerujDatabazi(db, 30, 11);
        db.ChranenaHeslem = true;
        db.Heslo.Prirad(heslo);
        UlozDatabazi(db, slozka / nazev);
    }
};

// --- usage ---

struct PripadPouziti {
    // One command line with the exit code and a piece of text it must produce. The text is looked
    // for in one stream only, chosen by the code.
    const char* Nazev;
    std::vector<std::string> Argumenty;
    int Kod;
    const char* Text;  // in the output (code 0) or the messages

    friend void PrintTo(const PripadPouziti& p, std::ostream* os) { *os << p.Nazev; }
};

class NastrojPouzitiTest : public NastrojTest, public ::testing::WithParamInterface<PripadPouziti> {};

TEST_P(NastrojPouzitiTest, ExitCodeAndMessage) {
    const PripadPouziti& p = GetParam();
    const VysledekNastroje v = SpustNastroj(p.Argumenty);
    EXPECT_EQ(v.Kod, p.Kod);
    // Help that was asked for belongs to the normal output; the same usage text after a mistake
    // belongs to the messages. The cases Napoveda and BezArgumentu differ in just this.
    const std::string& kde = p.Kod == 0 ? v.Vystup : v.Chyby;
    EXPECT_NE(kde.find(p.Text), std::string::npos) << kde;
}

// 100001 is one above the largest count that generate takes. The name x.dtb is relative, so a
// command that wrongly got past its argument checks would write into the working directory.
INSTANTIATE_TEST_SUITE_P(
    Pripady, NastrojPouzitiTest,
    ::testing::Values(PripadPouziti{"Napoveda", {"--help"}, 0, "Použití:"},
                      PripadPouziti{"BezArgumentu", {}, 2, "Použití:"},
                      PripadPouziti{"NeznamyPrikaz", {"smaz", "x"}, 2, "neznámý příkaz „smaz“"},
                      PripadPouziti{"ChybiSoubor", {"dump"}, 2, "diskotar-cli dump SOUBOR"},
                      PripadPouziti{"PrebyvaArgument", {"check", "a", "b"}, 2, "diskotar-cli check SOUBOR"},
                      PripadPouziti{"PocetNeniCislo", {"generate", "deset", "x.dtb"}, 2, "počet záznamů"},
                      PripadPouziti{"PocetNadKapacitu", {"generate", "100001", "x.dtb"}, 2, "od 0 do 100000"},
                      PripadPouziti{"SeedBezHodnoty", {"generate", "5", "x.dtb", "--seed"}, 2, "--seed"},
                      PripadPouziti{"SeedZaporny", {"generate", "5", "x.dtb", "--seed=-1"}, 2, "--seed"},
                      PripadPouziti{"ChybiCil", {"generate", "5"}, 2, "generate POČET VÝSTUP"}),
    PodleNazvu());

// --- check ---

struct PripadKontroly {
    // A damaged variant of a good file and the load result it has to give. Soubor receives the
    // good file's bytes and returns the content to test.
    const char* Nazev;
    std::function<std::string(const std::vector<uint8_t>&)>
        Soubor;  // from a good file's bytes; nullptr: missing
    TNVysledekNacteni Vysledek;

    friend void PrintTo(const PripadKontroly& p, std::ostream* os) { *os << p.Nazev; }
};

class NastrojKontrolaTest : public NastrojTest, public ::testing::WithParamInterface<PripadKontroly> {};

TEST_P(NastrojKontrolaTest, ReportsTheProgramsMessageAndExitCode) {
    const PripadKontroly& p = GetParam();
    TNMediaList db(Common());
    GenerujDatabazi(db, 50, 5);
    UlozDatabazi(db, slozka / "dobry.dtb");
    // Without a function no test.dtb is written, which is how the case of a missing file arises.
    if (p.Soubor) {
        Zapis(slozka / "test.dtb", p.Soubor(Bajty(slozka / "dobry.dtb")));
    }

    const VysledekNastroje v = SpustNastroj({"check", P("test.dtb")});

    if (p.Vysledek == TNVysledekNacteni::Uspech) {
        EXPECT_EQ(v.Kod, 0) << v.Chyby;
        // The number of loans is taken from the database in memory, because the generator decides
        // it; the number of records was asked for above.
        EXPECT_EQ(v.Vystup, "OK: " + P("test.dtb") + " (záznamů 50, výpůjček " +
                                std::to_string(db.Pujcky.Pocet()) + ")\n");
    } else {
        // The expected message is built by the program's own function for the same result and
        // path. The test thus checks which result the tool reached and how it prints it, not the
        // wording.
        const TNZprava z = ZpravaNacteni(p.Vysledek, P("test.dtb"));
        EXPECT_EQ(v.Kod, 1);
        EXPECT_EQ(v.Chyby, z.Titulek + ": " + z.Text + "\n");
        // A failed check must leave the normal output empty, so a script reading it cannot take
        // part of an answer for success.
        EXPECT_EQ(v.Vystup, "");
    }
}

// Turns the bytes into a string so that the cases can cut and replace parts of it. Used by itself
// it is the undamaged case.
std::string Kopie(const std::vector<uint8_t>& b) {
    return std::string(b.begin(), b.end());
}

INSTANTIATE_TEST_SUITE_P(
    Pripady, NastrojKontrolaTest,
    ::testing::Values(
        PripadKontroly{"Dobry", Kopie, TNVysledekNacteni::Uspech},
        PripadKontroly{"Useknuty", [](const auto& b) { return Kopie(b).substr(0, b.size() / 2); },
                       TNVysledekNacteni::Poskozen},
        PripadKontroly{"BezPosledniho", [](const auto& b) { return Kopie(b).substr(0, b.size() - 1); },
                       TNVysledekNacteni::Poskozen},
        PripadKontroly{"ObrovskyPocetZaznamu",
                       [](const auto& b) {
                           std::string s = Kopie(b);
                           // The four bytes are 0x7FFFFFFF in little-endian order, 2147483647
                           // records, far more than the file can contain. None of them is zero, so
                           // the literal is copied in full. The file has to be reported as
                           // damaged, not read as far as it goes.
                           s.replace(19, 4, "\xff\xff\xff\x7f");  // the record count after the header
                           return s;
                       },
                       TNVysledekNacteni::Poskozen},
        PripadKontroly{"CiziPodpis", [](const auto& b) { return "X" + Kopie(b).substr(1); },
                       TNVysledekNacteni::ChybnaVerze},
        PripadKontroly{"Verze3",
                       [](const auto& b) {
                           std::string s = Kopie(b);
                           // Position 15 is the low byte of the format version, which takes bytes
                           // 15 and 16; the resave test reads it from the same place.
                           s[15] = 3;
                           return s;
                       },
                       TNVysledekNacteni::ChybnaVerze},
        PripadKontroly{"Prazdny", [](const auto&) { return std::string(); }, TNVysledekNacteni::ChybnaVerze},
        PripadKontroly{"Chybi", nullptr, TNVysledekNacteni::NelzeOtevrit}),
    PodleNazvu());

// --- passwords ---

struct PripadHesla {
    // What arrives on the tool's input, line ends included, and whether it should open the file.
    const char* Nazev;
    std::string Vstup;
    bool Spravne;

    friend void PrintTo(const PripadHesla& p, std::ostream* os) { *os << p.Nazev; }
};

class NastrojHesloTest : public NastrojTest, public ::testing::WithParamInterface<PripadHesla> {};

TEST_P(NastrojHesloTest, ProtectedFileReadsOnlyWithItsPassword) {
    const PripadHesla& p = GetParam();
    UlozChranenou("chranena.dtb", "Sezame123");

    const VysledekNastroje v = SpustNastroj({"check", P("chranena.dtb")}, p.Vstup);

    if (p.Spravne) {
        EXPECT_EQ(v.Kod, 0) << v.Chyby;
    } else {
        const TNZprava z = ZpravaNacteni(TNVysledekNacteni::SpatneHeslo, P("chranena.dtb"));
        EXPECT_EQ(v.Kod, 1);
        EXPECT_EQ(v.Chyby, z.Titulek + ": " + z.Text + "\n");
    }
}

// Only the first line counts, with or without its line end, and a carriage return before the line
// end is not part of the password. That is why the right password on the second line fails. Letter
// case matters. The character outside Windows-1250 must not simply be dropped, since what remains
// would be the right password.
INSTANTIATE_TEST_SUITE_P(Pripady, NastrojHesloTest,
                         ::testing::Values(PripadHesla{"Spravne", "Sezame123\n", true},
                                           PripadHesla{"SpravneBezKonceRadku", "Sezame123", true},
                                           PripadHesla{"SpravneSCrLf", "Sezame123\r\nnavic\n", true},
                                           PripadHesla{"Spatne", "sezame123\n", false},
                                           PripadHesla{"SpravnePrvniRadekNe", "\nSezame123\n", false},
                                           PripadHesla{"ZadneHeslo", "", false},
                                           PripadHesla{"ZnakMimoWindows1250", "Sezame123日\n", false},
                                           PripadHesla{"PrilisDlouhe", std::string(5000, 'S') + "\n", false}),
                         PodleNazvu());

// A database whose stored hash asks for more work than the program ever spends opens as
// with a wrong password, at once, even given the password the hash was made of.
TEST_F(NastrojTest, TooCostlyStoredHashIsAWrongPassword) {
    // The lowest cost keeps the test quick and is the base from which each refused case raises one
    // value, so the limits on passes and on memory are tested separately.
    const TNNarocnostHashe nejmene = TNNarocnostHashe::Nejnizsi();
    struct Pripad {
        const char* nazev;
        TNNarocnostHashe narocnost;
        bool otevre;
    };
    // The first case must open. It shows that a hash stored this way is understood, so the other
    // two can fail only because of their cost.
    const std::vector<Pripad> pripady = {
        {"vlastni", nejmene, true},
        {"pruchody navic", {TNNarocnostHashe::Interaktivni().Operace + 1, nejmene.Pamet}, false},
        {"pamet navic", {nejmene.Operace, TNNarocnostHashe::Interaktivni().Pamet + 1024}, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const std::string hash = HashHesla("Sezame123", p.narocnost);
        // HashHesla returns an empty string when it fails. Stopping here keeps such a failure from
        // looking like the expected refusal.
        ASSERT_FALSE(hash.empty());
        // The mark in front tells the program that the stored text is a hash and not the password
        // itself. The file is overwritten in each round.
        UlozChranenou("chranena.dtb", std::string(TNMediaList::ZnackaHashe) + hash);
        const VysledekNastroje v = SpustNastroj({"check", P("chranena.dtb")}, "Sezame123\n");
        if (p.otevre) {
            EXPECT_EQ(v.Kod, 0) << v.Chyby;
        } else {
            const TNZprava z = ZpravaNacteni(TNVysledekNacteni::SpatneHeslo, P("chranena.dtb"));
            EXPECT_EQ(v.Kod, 1);
            EXPECT_EQ(v.Chyby, z.Titulek + ": " + z.Text + "\n");
        }
    }
}

// No command shows the password, neither as typed nor as the file stores it.
TEST_F(NastrojTest, NoCommandPrintsThePassword) {
    const std::string heslo = "Xq7TajneHesloZ";
    UlozChranenou("chranena.dtb", heslo.c_str());
    std::string invertovane = heslo;
    for (char& c : invertovane) {
        // The inverted form flips every bit of each character, so X, 0x58, becomes 0xA7. The
        // operator works on int, hence the cast back to char.
        c = static_cast<char>(~c);
    }

    for (const char* prikaz : {"dump", "info", "export-csv", "check", "stats"}) {
        SCOPED_TRACE(prikaz);
        const VysledekNastroje v = SpustNastroj({prikaz, P("chranena.dtb")}, heslo + "\n");
        ASSERT_EQ(v.Kod, 0) << v.Chyby;
        for (const std::string& s : {v.Vystup, v.Chyby}) {
            EXPECT_EQ(s.find(heslo), std::string::npos);
            EXPECT_EQ(s.find(invertovane), std::string::npos);
            // The first three characters are searched for as well, so a shortened password would
            // also be found.
            EXPECT_EQ(s.find("Xq7"), std::string::npos);
        }
    }
    const VysledekNastroje v = SpustNastroj({"dump", P("chranena.dtb")}, heslo + "\n");
    // The dump may say that a password exists but must have no key for it. The quotes in the last
    // search matter: without them Heslo would also match inside HesloNastaveno.
    EXPECT_NE(v.Vystup.find("\"ChranenaHeslem\": true"), std::string::npos);
    EXPECT_NE(v.Vystup.find("\"HesloNastaveno\": true"), std::string::npos);
    EXPECT_EQ(v.Vystup.find("\"Heslo\""), std::string::npos);
}

// from-json asks for the password of a protected database, by the program's
// rules for a new database password, and writes nothing when it is refused.
TEST_F(NastrojTest, FromJsonAsksForTheNewPasswordOfAProtectedDatabase) {
    Zapis(slozka / "chranena.json", R"({"ChranenaHeslem": true, "records": [{"Typ": 3, "Nazev": "Deník"}]})");
    // Pairs of a typed password and the message that refuses it. Both an empty line and two
    // characters count as too short.
    const struct {
        std::string Heslo;
        const char* Chyba;  // nullptr: accepted
    } pripady[] = {
        {"ab", "Délka nového hesla musí být nejméně 3 znaky!"},
        {"", "Délka nového hesla musí být nejméně 3 znaky!"},
        {"heslo s mezerou", "Nové heslo obsahuje nepovolené znaky!"},
        {"hesloščř", "Nové heslo obsahuje nepovolené znaky!"},
        {std::string(129, 'a'), "Nové heslo je příliš dlouhé!"},
        {"Novy42", nullptr},
    };
    // The accepted password has to stay last. Every refused round checks that the output file does
    // not exist, which would no longer hold once a round had written it.
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Heslo);
        const VysledekNastroje v =
            SpustNastroj({"from-json", P("chranena.json"), P("chranena.dtb")}, p.Heslo + "\n");
        if (p.Chyba) {
            EXPECT_EQ(v.Kod, 1);
            EXPECT_NE(v.Chyby.find(p.Chyba), std::string::npos) << v.Chyby;
            EXPECT_FALSE(fs::exists(slozka / "chranena.dtb"));
        } else {
            ASSERT_EQ(v.Kod, 0) << v.Chyby;
        }
    }
    // The new file opens with the password just given and rejects the same one in different case,
    // so the password was really stored and not merely accepted.
    EXPECT_EQ(SpustNastroj({"check", P("chranena.dtb")}, "Novy42\n").Kod, 0);
    EXPECT_EQ(SpustNastroj({"check", P("chranena.dtb")}, "novy42\n").Kod, 1);
}

// --- resave ---

// A version-1 file written field by field as the old format lays it out: one
// column set, loans block 1 with 2-byte title prefixes, two code lists, and
// records without the fields version 2 added.
std::vector<uint8_t> SouborVerze1() {
    // The writer collects the file in memory. The format has no field names, so order and width
    // are all that tells the reader what a number is; one field left out or given the wrong width
    // shifts everything after it.
    TNVystup v;
    // t8 and t16 write a text with a length prefix of 8 or 16 bits. The choice must follow the old
    // format for each field.
    auto t8 = [&v](std::string_view s) { TNString(s).Uloz(v, true, 8, true); };
    auto t16 = [&v](std::string_view s) { TNString(s).Uloz(v, true, 16, true); };
    // A date with time takes seven bytes: one each for day, month, hour, minute and second, and
    // two for the year.
    auto datumCas = [&v](int den, int mesic, int rok, int h, int m, int s) {
        v.UlozCislo(den, 1);
        v.UlozCislo(mesic, 1);
        v.UlozCislo(rok, 2);
        v.UlozCislo(h, 1);
        v.UlozCislo(m, 1);
        v.UlozCislo(s, 1);
    };
    UlozHlavicku2(v, "VemkMediaList", 1, 4);
    v.UlozCislo(1, 4);  // records
    // One above the ID 7 of the single record below. The blocks follow the same pattern: 5 stands
    // before the loan with ID 4, and 3 before the category with ID 2.
    v.UlozCislo(8, 4);  // DalsiID
    t8("Kavilon Diskotar");
    datumCas(3, 4, 2005, 10, 20, 30);
    datumCas(4, 5, 2006, 11, 21, 31);
    t8(W("Stará sbírka"));
    t8("Karel");
    v.UlozCislo(0, 1);  // not protected
    t8("");
    t16(W("Poznámka k databázi"));
    // One column set, version 1: no row height, lines or sorting fields.
    v.UlozCislo(1, 2);
    v.UlozCislo(1, 4);
    v.UlozCislo(2, 4);
    v.UlozCislo(1, 4);
    t8("slNazev");
    t8(W("Název"));
    t8("");
    v.UlozCislo(150, 2);
    v.UlozCislo(1, 1);
    v.UlozCislo(1, 1);
    v.UlozCislo(1, 1);
    // Loans block version 1 with one loan.
    v.UlozCislo(1, 2);
    v.UlozCislo(1, 4);
    v.UlozCislo(5, 4);
    v.UlozCislo(4, 4);  // loan ID
    v.UlozCislo(1, 2);  // Typ
    t16(W("Písně"));
    t16("");
    t8("Kapela");
    datumCas(1, 1, 1999, 12, 0, 0);
    datumCas(1, 6, 2006, 12, 0, 0);
    datumCas(15, 6, 2006, 12, 0, 0);
    datumCas(1, 1, 1980, 12, 0, 0);
    v.UlozCislo(2000, 2);
    v.UlozCislo(0, 2);
    t16("Josef Lend");
    // The loan's remaining short texts are empty but still have to be present, each as a bare
    // length of zero.
    for (int i = 0; i < 11; ++i) {
        t8("");
    }
    // Categories and keywords only.
    v.UlozCislo(1, 2);
    v.UlozCislo(1, 4);
    v.UlozCislo(3, 4);
    // The category's ID, to which the record's Kategorie list refers below.
    v.UlozCislo(2, 4);
    t8("Rock");
    v.UlozCislo(1, 2);
    v.UlozCislo(0, 4);
    v.UlozCislo(1, 4);
    // One audio record in the version-1 layout.
    v.UlozCislo(7, 4);  // ID
    v.UlozCislo(0, 1);
    v.UlozCislo(1, 1);  // wish list
    datumCas(5, 5, 2005, 8, 0, 0);
    datumCas(6, 6, 2006, 9, 0, 0);
    v.UlozCislo(1, 2);  // Typ
    t8("A-1");
    v.UlozCislo(10, 1);
    v.UlozCislo(20, 1);
    v.UlozCislo(30, 1);
    t8(W("Písně"));
    t8("Songs");
    t8("Kapela");
    v.UlozCislo(7, 1);
    v.UlozCislo(7, 1);
    v.UlozCislo(2004, 2);
    v.UlozCislo(1, 1);
    v.UlozCislo(1, 1);
    v.UlozCislo(1999, 2);
    t8("česky");
    t8("CZ");
    t16(W("Výborné"));
    t8("8591234567890");
    v.UlozCislo(1, 1);   // Original
    v.UlozCislo(0, 1);   // Rezerva1
    v.UlozCislo(1, 1);   // PovolitOdeslani
    v.UlozCislo(80, 1);  // Hodnoceni
    v.UlozCislo(0, 1);   // Rezerva2
    v.UlozCislo(-1, 4);  // IDZaznamu
    // The list is written as its length followed by the IDs: one entry, category 2. The keyword
    // list after it is just a length of zero.
    v.UlozCislo(1, 4);   // Kategorie
    v.UlozCislo(2, 4);
    v.UlozCislo(0, 4);  // KlicovaSlova
    v.UlozCislo(1, 1);  // Pujceno
    // Refers to the loan with ID 4 written above; the two numbers have to be changed together.
    v.UlozCislo(4, 4);  // IDPujcky
    v.UlozCislo(2000, 2);
    t8("http://kapela.cz");
    t8("");
    v.UlozCislo(0, 1);  // no kind part in version 1
    return v.Data();
}

// Follows an old file through the load and a save in the new layout, then reads the result back to
// see that stored values survived and added fields got their defaults.
TEST_F(NastrojTest, ResaveTurnsAVersion1FileIntoVersion2) {
    const auto v1 = SouborVerze1();
    Zapis(slozka / "stary.dtb", std::string(v1.begin(), v1.end()));
    // The hand-written file has to be readable first; otherwise a slip in SouborVerze1 would look
    // like a fault of resave.
    ASSERT_EQ(SpustNastroj({"check", P("stary.dtb")}).Kod, 0);

    const VysledekNastroje v = SpustNastroj({"resave", P("stary.dtb"), P("novy.dtb")});
    ASSERT_EQ(v.Kod, 0) << v.Chyby;

    const auto novy = Bajty(slozka / "novy.dtb");
    ASSERT_GT(novy.size(), 17u);
    // The version is a little-endian number of two bytes, low byte first. The size check before it
    // makes both positions valid to read.
    EXPECT_EQ(novy[15] | novy[16] << 8, 2);
    TNMediaList db(Common());
    ASSERT_EQ(db.Nacti(novy, TNString()), TNVysledekNacteni::Uspech);
    EXPECT_EQ(db.Verze, 2);
    EXPECT_EQ(db.NazevDatabaze.Utf8(), "Stará sbírka");
    // Saving stamps the current time, so neither date from the old file may appear here.
    EXPECT_EQ(db.Ulozena, kTed);
    EXPECT_EQ(db.Regiony.Pocet(), 8);  // defaults: version 1 had no film lists
    // The old file had its own list with one category, and that list must be kept, not replaced by
    // the 77 defaults of a new database.
    EXPECT_EQ(db.Kategorie.Pocet(), 1);
    ASSERT_EQ(db.Pujcky.Pocet(), 1);
    EXPECT_EQ(db.Pujcky.Polozky[0].Nazev.Utf8(), "Písně");
    EXPECT_EQ(db.Pujcky.Polozky[0].Pujcovne, 2000);
    ASSERT_EQ(db.Pocet(), 1);
    const TNMediaItem& z = db.Zaznamy[0];
    EXPECT_EQ(z.ID, 7);
    EXPECT_TRUE(z.NaSeznamuPrani);
    EXPECT_EQ(z.Nazev.Utf8(), "Písně");
    EXPECT_EQ(z.Poznamka.Utf8(), "Výborné");
    EXPECT_EQ(z.Hodnoceni, 80);
    EXPECT_EQ(z.Kategorie, std::vector<int32_t>{2});
    EXPECT_TRUE(z.Pujceno);
    EXPECT_EQ(z.IDPujcky, 4);
    EXPECT_EQ(z.Homepage.Utf8(), "http://kapela.cz");
    EXPECT_FALSE(z.MamShlednuto);
    EXPECT_EQ(z.PorizovaciCena, 0);
    // The old record has no kind part, yet after loading it has an audio part with no media, as
    // its type demands.
    ASSERT_NE(z.Audio(), nullptr);
    EXPECT_EQ(z.Audio()->Media.Pocet(), 0);

    // Resaving the version-2 result changes nothing: same clock, same bytes.
    ASSERT_EQ(SpustNastroj({"resave", P("novy.dtb"), P("znovu.dtb")}).Kod, 0);
    // The clock stands still, so the saved time is the same too and whole files can be compared.
    EXPECT_EQ(Bajty(slozka / "znovu.dtb"), novy);
}

TEST_F(NastrojTest, ResaveOverTheInputKeepsItWhenTheInputCannotBeRead) {
    Zapis(slozka / "rozbity.dtb", "VemkMediaList?");
    // Input and output are the same path, so the tool has to finish reading before it touches the
    // output. A file opened for writing first would already be empty when the load failed.
    const VysledekNastroje v = SpustNastroj({"resave", P("rozbity.dtb"), P("rozbity.dtb")});
    EXPECT_EQ(v.Kod, 1);
    EXPECT_EQ(Text(slozka / "rozbity.dtb"), "VemkMediaList?");
}

// Resave onto a pipe (or, as root, a device) must not replace it; through a link it
// saves the file the link names and the link stays.
TEST_F(NastrojTest, ResaveRefusesAPipeAndSavesThroughALink) {
    {
        TNMediaList db(Common());
        GenerujDatabazi(db, 5, 3);
        UlozDatabazi(db, slozka / "vstup.dtb");
    }
    // Opening a pipe for writing normally waits until someone reads from it. If resave simply
    // opened this one, the test would hang instead of failing.
    ASSERT_EQ(::mkfifo(P("roura").c_str(), 0600), 0);
    const VysledekNastroje v = SpustNastroj({"resave", P("vstup.dtb"), P("roura")});
    const TNZprava z = ZpravaUlozeni(P("roura"));
    EXPECT_EQ(v.Kod, 1);
    EXPECT_EQ(v.Chyby, z.Titulek + ": " + z.Text + "\n");
    // The pipe is still there and still a pipe, so no finished file was renamed over it.
    // symlink_status looks at the name itself.
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(slozka / "roura")));

    // The target is relative to the link's own folder and does not exist yet, so the save has to
    // create it through the link.
    fs::create_symlink("vystup.dtb", slozka / "odkaz.dtb");
    ASSERT_EQ(SpustNastroj({"resave", P("vstup.dtb"), P("odkaz.dtb")}).Kod, 0);
    // The same save made straight to a plain file gives the bytes to compare with. Both runs see
    // the same fixed clock, so they must be equal.
    ASSERT_EQ(SpustNastroj({"resave", P("vstup.dtb"), P("primo.dtb")}).Kod, 0);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(slozka / "odkaz.dtb")));
    EXPECT_EQ(Bajty(slozka / "vystup.dtb"), Bajty(slozka / "primo.dtb"));
}

// A disk that fails under the save, whoever runs the test: the message, the exit code, and
// the previous file whole.
TEST_F(NastrojTest, ResaveOntoAFailingDiskKeepsThePreviousFile) {
    {
        TNMediaList db(Common());
        GenerujDatabazi(db, 5, 3);
        UlozDatabazi(db, slozka / "vstup.dtb");
    }
    Zapis(slozka / "stary.dtb", "predchozi");
    // The failure is placed in turn at opening, writing, synchronising and renaming. The old
    // content has to survive all four, the rename being the last moment at which it could be lost.
    for (const TNKrokSouboru krok : {TNKrokSouboru::OtevreniZapisu, TNKrokSouboru::Zapis,
                                     TNKrokSouboru::Synchronizace, TNKrokSouboru::Prejmenovani}) {
        SCOPED_TRACE(static_cast<int>(krok));
        VysledekNastroje v;
        {
            // The simulated failure lasts as long as this object. The block ends it before the old
            // file is read back for the comparison.
            const TNSelhaniSouboru selhani(krok, ENOSPC, slozka / "stary.dtb");
            v = SpustNastroj({"resave", P("vstup.dtb"), P("stary.dtb")});
        }
        const TNZprava z = ZpravaUlozeni(P("stary.dtb"));
        EXPECT_EQ(v.Kod, 1);
        EXPECT_EQ(v.Chyby, z.Titulek + ": " + z.Text + "\n");
        EXPECT_EQ(Text(slozka / "stary.dtb"), "predchozi");
    }
}

TEST_F(NastrojTest, InfoGivesHeaderAndCounts) {
    TNMediaList db(Common());
    db.NovaDatabaze();
    db.Pridej(TypAudio);
    db.Pridej(TypVideo);
    db.Pridej(TypKniha);
    db.Pridej(TypKniha);
    // info counts a deleted record in the total and in its kind as well: the output has 4 records
    // and 2 books, with the deleted one named separately. stats leaves such records out.
    db.Zaznamy[3].Smazany = true;
    db.Zaznamy[0].NaSeznamuPrani = true;
    // A new loan that nobody has changed counts as not returned, hence the 1 in brackets in the
    // expected text.
    db.Pujcky.Pridej();
    db.KlicovaSlova.Pridej(TNString("x"));
    UlozDatabazi(db, slozka / "a.dtb");

    const VysledekNastroje v = SpustNastroj({"info", P("a.dtb")});
    ASSERT_EQ(v.Kod, 0) << v.Chyby;
    EXPECT_EQ(v.Vystup,
              "Soubor: " + P("a.dtb") +
                  "\nPodpis: VemkMediaList\nVerze formátu: 2\nČíslo produktu: 4\n"
                  "Název databáze: Moje multimediální databáze\nAplikace: Kavilon Diskotar\nVlastník: \n"
                  "Vytvořena: 02.01.2011 09:08:07\nUložena: 02.01.2011 09:08:07\nChráněna heslem: ne\n"
                  "Záznamů: 4 (audio 1, video 1, kniha 2; smazaných 1, na seznamu přání 1)\n"
                  "Výpůjček: 1 (nevrácených 1)\nKategorií: 77\nKlíčových slov: 1\nRegionů: 8\n"
                  "Zvuků: 18\nTitulků: 8\n");
}

TEST_F(NastrojTest, StatsCountsTheCollectionInUtf8Json) {
    TNMediaList db(Common());
    db.NovaDatabaze();
    // The search gives a position in the list, while records store IDs, so the position is
    // converted. Pridej on the next line returns a position too.
    const int32_t rock = db.Kategorie.IDNaPozici(db.Kategorie.NajdiNazev(TNString("Rock"), false));
    const int32_t pisne = db.Kategorie.IDNaPozici(db.Kategorie.Pridej(TNString(W("Písně"))));
    // Adds a record and returns a reference for setting one more field. The reference is used up
    // within the same statement, because the next call may move the records.
    auto pridej = [&db](int32_t typ, uint16_t rok, int32_t cena, int32_t hodnoceni) -> TNMediaItem& {
        TNMediaItem& z = db.Zaznamy[static_cast<size_t>(db.Pridej(typ))];
        z.DatumVydani = TNDatumCas::Datum(1, 1, rok);
        z.PorizovaciCena = cena;
        z.Hodnoceni = hodnoceni;
        return z;
    };
    // The first three records are counted; the wish-list book and the deleted book appear only in
    // their own totals. The price adds up to 1250 + 100 + 999 = 2349. The rating of 0 means not
    // rated, so the average is (90 + 60) / 2 = 75.0, and the year 0 is missing from PodleRoku.
    pridej(TypAudio, 1999, 1250, 90).Kategorie = {pisne, rock};
    pridej(TypAudio, 0, 100, 0).Kategorie = {pisne};
    pridej(TypVideo, 2005, 999, 60).Pujceno = true;
    pridej(TypKniha, 1999, 50000, 100).NaSeznamuPrani = true;
    pridej(TypKniha, 1999, 60000, 100).Smazany = true;
    for (const char* jmeno : {"Šárka", "Šárka", "Petr"}) {
        TNMediaPujcka& p = db.Pujcky.Polozky[static_cast<size_t>(db.Pujcky.Pridej())];
        p.CeleJmeno.Prirad(W(jmeno));
        p.MaVratitDne = TNDatumCas::Datum(1, 1, 2011);  // the day before the clock's today
    }
    // Position 2 is the loan to Petr. Once returned it is no longer overdue, so PoTerminu is 2,
    // but it still counts among the borrowers.
    db.Pujcky.Polozky[2].Vraceno = true;
    UlozDatabazi(db, slozka / "a.dtb");

    const VysledekNastroje v = SpustNastroj({"stats", P("a.dtb")});
    ASSERT_EQ(v.Kod, 0) << v.Chyby;
    EXPECT_EQ(v.Vystup, R"({
  "Celkem": 3,
  "PodleDruhu": {
    "Audio": 2,
    "Video": 1,
    "Kniha": 0
  },
  "SeznamPrani": 1,
  "Smazane": 1,
  "Pujcene": 1,
  "PoTerminu": 2,
  "PorizovaciCenaCelkem": 2349,
  "PrumerneHodnoceni": 75.0,
  "PodleKategorii": {
    "Písně": 2,
    "Rock": 1
  },
  "PodleRoku": {
    "1999": 1,
    "2005": 1
  },
  "NejcastejsiVypujcovatele": {
    "Šárka": 2,
    "Petr": 1
  }
}
)");
}

// --- CSV ---

TEST(NastrojCsvTest, QuotesWhatRfc4180AndTheCzechSeparatorNeed) {
    // Each pair is a text and its form in the file. A comma, semicolon, quote or line end forces
    // quotes around the whole field, and inner quotes are doubled, so a single quote becomes four.
    // The semicolon is included because Czech spreadsheets split on it. Spaces at the ends need no
    // quotes and are kept.
    const std::pair<std::string_view, std::string_view> pripady[] = {
        {"", ""},
        {"obyčejný text", "obyčejný text"},
        {" mezery kolem ", " mezery kolem "},
        {"a,b", "\"a,b\""},
        {"řekl \"ahoj\"", "\"řekl \"\"ahoj\"\"\""},
        {"\"", "\"\"\"\""},
        {"řádek\r\ndruhý", "\"řádek\r\ndruhý\""},
        {"jen LF\n", "\"jen LF\n\""},
        {"jen CR\r", "\"jen CR\r\""},
        {"středník; v uvozovkách", "\"středník; v uvozovkách\""},
        {"Film;=1+1;", "\"Film;=1+1;\""},
        {";", "\";\""},
        {"tečka. dvojtečka: nic", "tečka. dvojtečka: nic"},
    };
    for (const auto& [vstup, vystup] : pripady) {
        SCOPED_TRACE(vstup);
        EXPECT_EQ(PoleCsv(vstup), vystup);
    }
}

TEST(NastrojCsvTest, TextsThatBeginLikeAFormulaAreShownAsText) {
    // An apostrophe goes in front of =, +, -, @, a tab or a carriage return wherever a cell could
    // begin: at the start or after a comma or semicolon, with spaces skipped. So "a; =1" becomes
    // "a; '=1", while "a =1" stays as it is because a letter comes first.
    const std::pair<std::string, std::string> pripady[] = {
        {"=HYPERLINK(\"http://x\";\"klik\")", "'=HYPERLINK(\"http://x\";\"klik\")"},
        {"+cmd|' /C calc'!A0", "'+cmd|' /C calc'!A0"},
        {"-2+3", "'-2+3"},
        {"@SUM(A1:A9)", "'@SUM(A1:A9)"},
        {"\t=1", "'\t=1"},
        {"\r=1", "'\r=1"},
        {"a=1", "a=1"},
        {"Žluťoučký kůň", "Žluťoučký kůň"},
        {"", ""},
        // Wherever a cell would begin after either separator, whatever a spreadsheet
        // splits on.
        {"Film;=1+1;", "Film;'=1+1;"},
        {"Film,=1+1,", "Film,'=1+1,"},
        {"a; =1", "a; '=1"},
        {"  =1", "  '=1"},
        {"a;;+b,,@c", "a;;'+b,,'@c"},
        {"Praha, -léto", "Praha, '-léto"},
        {"=a;-b", "'=a;'-b"},
        {"a;b=1, c+d", "a;b=1, c+d"},
        {"a =1", "a =1"},
    };
    for (const auto& [vstup, vystup] : pripady) {
        SCOPED_TRACE(vstup);
        EXPECT_EQ(BezVzorce(vstup), vystup);
    }
}

TEST_F(NastrojTest, ExportCsvWritesOneQuotedLinePerRecord) {
    TNMediaList db(Common());
    db.NovaDatabaze();
    const int32_t rock = db.Kategorie.IDNaPozici(db.Kategorie.NajdiNazev(TNString("Rock"), false));
    const int32_t jazz = db.Kategorie.IDNaPozici(db.Kategorie.NajdiNazev(TNString("Jazz"), false));
    TNMediaItem& a = db.Zaznamy[static_cast<size_t>(db.Pridej(TypAudio))];
    a.Kod.Prirad("A-1");
    // One title with a comma, quotes and a line break, so a single record takes two lines of the
    // output. A reader has to honour the quotes to put it together again.
    a.Nazev.Prirad(W("Koncert, \"živě\"\r\nCD 2"));
    a.Interpret.Prirad(W("Žlutý pes"));
    a.DatumPorizeni = TNDatumCas::Datum(5, 3, 2010);
    a.PorizovaciCena = 1250;
    // Year 0 stands for an unknown date and leaves the column empty, while the other date is
    // written in full.
    a.DatumVydani = TNDatumCas::Datum(1, 1, 0);
    a.Hodnoceni = 90;
    a.Smazany = true;
    a.Kategorie = {jazz, 424242, rock};  // a removed category is skipped
    TNMediaItem& k = db.Zaznamy[static_cast<size_t>(db.Pridej(TypKniha))];
    k.Nazev.Prirad("Kniha");
    // Passes through both CSV helpers: the apostrophe goes in after the semicolon first, and the
    // semicolon then puts the whole field in quotes.
    k.PuvodniNazev.Prirad("Film;=1+1;");
    k.Interpret.Prirad("=HYPERLINK(\"http://x\")");
    // Prices are kept in hundredths and written with a decimal comma, so 5 becomes 0,05. The comma
    // is also the separator, which is why the expected prices are quoted.
    k.PorizovaciCena = 5;
    k.DatumVydani = TNDatumCas::Datum(24, 12, 1999);
    UlozDatabazi(db, slozka / "a.dtb");

    const VysledekNastroje v = SpustNastroj({"export-csv", P("a.dtb")});
    ASSERT_EQ(v.Kod, 0) << v.Chyby;
    // The deleted record is exported too, marked ano in its column. The book's acquisition date
    // was not set, so 01.01.1980 is the default. Rows end with CR and LF, the last one included.
    EXPECT_EQ(
        v.Vystup,
        "ID,Typ,Kod,Nazev,PuvodniNazev,Interpret,DatumPorizeni,PorizovaciCena,DatumVydani,Jazyk,ZemePuvodu,"
        "EAN,Hodnoceni,Umisteni,Smazany,NaSeznamuPrani,MamShlednuto,Pujceno,Kategorie,KlicovaSlova\r\n"
        "1,1,A-1,\"Koncert, \"\"živě\"\"\r\nCD 2\",,Žlutý pes,05.03.2010,\"12,50\",,,,,90,,ano,ne,ne,ne,"
        "\"Jazz; Rock\",\r\n"
        "2,3,,Kniha,\"Film;'=1+1;\",\"'=HYPERLINK(\"\"http://"
        "x\"\")\",01.01.1980,\"0,05\",24.12.1999,,,,0,,ne,ne,ne,ne,,\r\n");
}

}  // namespace
}  // namespace diskotar::test
