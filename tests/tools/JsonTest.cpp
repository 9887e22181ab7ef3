/*
 * Checks the command-line tool's JSON round trip: a database is saved, dumped to JSON, rebuilt
 * from that JSON and compared with the first file. PridejKrajniHodnoty supplies the extreme
 * values, and several tests reach into its records by index, so the order in which it adds them
 * matters. The fixture gives each test a temporary folder and a fixed clock, which makes saved
 * times predictable. One parameterised suite compares whole files, another makes a document
 * invalid and expects a message naming the fault and an untouched output file. The remaining tests
 * pin the form of the dump, the streamed writer and the defaults for missing keys.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <sstream>

#include "catalogue/TNMediaList.h"
#include "core/Soubor.h"
#include "tests/support/DocasnaSlozka.h"
#include "tests/tools/Pomocne.h"
#include "tools/Generator.h"
#include "tools/JsonDatabaze.h"

namespace diskotar::test {
namespace {

namespace fs = std::filesystem;

const TNDatumCas kTed = [] {
    TNDatumCas d = TNDatumCas::Datum(24, 12, 2008);
    d.Hodina = 18;
    d.Minuta = 30;
    d.Sekunda = 5;
    return d;
}();

// Every corner of the format in one database: the limits of each field width,
// every byte value in texts and in a thumbnail, dates as stored without any
// calendar check, a record of an unknown kind, an unused column set, and a
// returned as well as an open loan.
void PridejKrajniHodnoty(TNMediaList& db) {
    const std::string bajty = VsechnyBajty();

    const int32_t pujcka = db.Pujcky.Pridej();
    {
        // The reference lives in its own block, and the loan's ID is read again by index
        // afterwards. The same habit holds below: a, v and k are each finished with before the
        // next Pridej, which may move the elements when the container grows.
        TNMediaPujcka& p = db.Pujcky.Polozky[static_cast<size_t>(pujcka)];
        p.Typ = 65535;
        // 255 bytes is the most that a one-byte length prefix can express. Starting at 1 leaves
        // out the zero byte; Poznamka below takes positions 0 to 254 and so includes it.
        p.Kod.Prirad(std::string_view(bajty).substr(1, 255));
        p.Nazev.Prirad(W("Půjčená deska"));
        p.CeleJmeno.Prirad(std::string(300, 'x'));  // text16
        // Datum sets no zero time: the dump test expects this value as 00.00.0000 12:00:00. That
        // is why the hour, minute and second of MaVratitDne are set one by one to reach their
        // limits.
        p.PujcenoDne = TNDatumCas::Datum(0, 0, 0);
        p.MaVratitDne = TNDatumCas::Datum(255, 255, 65535);
        p.MaVratitDne.Hodina = 255;
        p.MaVratitDne.Minuta = 255;
        p.MaVratitDne.Sekunda = 255;
        p.Vraceno = true;
        p.Pujcovne = 65535;
        p.Splaceno = 1;
        p.Poznamka.Prirad(std::string_view(bajty).substr(0, 255));
    }
    // Records refer to a loan by its ID, not by its position, so the ID has to be fetched before
    // the records are filled in.
    const int32_t idPujcky = db.Pujcky.Polozky[static_cast<size_t>(pujcka)].ID;

    db.KlicovaSlova.Pridej(TNString(std::string_view(bajty).substr(128, 128)));
    // Set 4 is the last of the five that a document must have. The numbers are the largest values
    // of two bytes and of one byte.
    db.Sloupce[4].PridejSloupec("slNic", "", "", 65535, true, false, false, 65535, 255, false);
    db.Vlastnik.Prirad(W("Žofie Šťastná"));
    db.PoznamkaDatabaze.Prirad(std::string(1000, '\n'));

    TNMediaItem& a = db.Zaznamy[static_cast<size_t>(db.Pridej(TypAudio))];
    // The text begins with a zero byte, so anything that treats it as a C string would see it as
    // empty. The dump test checks that this first character survives.
    a.Popis.Prirad(bajty);
    a.Kod.Prirad(std::string_view(bajty).substr(1, 255));
    a.Nazev.Prirad(W("Příliš žluťoučký kůň úpěl ďábelské ódy"));
    a.PorizovaciCena = 65535;
    a.Pujcovne = 65535;
    a.Hodnoceni = 255;
    a.Original = 255;
    a.Rezerva1 = true;
    a.Rezerva2 = 255;
    a.IDZaznamu = INT32_MIN;
    a.Odeslano = INT32_MAX;
    a.Rezerva3 = -1;
    a.Barva.Nastav(1, 2, 3);
    a.DatumPorizeni = TNDatumCas::Datum(31, 2, 2001);
    a.DatumVydani = TNDatumCas::Datum(1, 1, 0);
    a.Vytvoreno = kTed;
    // These numbers have to come back exactly as stored, negative one included; the dump test
    // expects [5,-7,999999] and no lookup in the category list.
    a.Kategorie = {5, -7, 999999};
    a.KlicovaSlova = {db.KlicovaSlova.IDNaPozici(0)};
    a.Pujceno = true;
    a.IDPujcky = idPujcky;
    a.Obaly.NastavPocet(2);
    a.Obaly[0].Soubor.Prirad("img1234567890.jpg");
    // The thumbnail gets 256 + 3 + 1000 = 1259 bytes. That is 419 groups of three and two bytes
    // over, so its base64 form has to end with one padding character.
    std::string nahled = bajty + std::string(3, '\0');
    for (int i = 0; i < 1000; ++i) {
        // 131 is odd, so the products run through all 256 byte values before they repeat; i = 2
        // gives 262 % 256 = 6. The result looks irregular yet is the same in every run.
        nahled.push_back(static_cast<char>((i * 131) % 256));
    }
    a.Obaly[0].Nahled.Prirad(nahled);
    a.Obaly[0].Nazev.Prirad(W("Přední strana"));
    a.Obaly[1].Poznamka.Prirad(std::string(2048, 'p'));
    a.UpravAudio()->Rezerva2.Prirad(std::string_view(bajty).substr(0, 200));
    a.UpravAudio()->OchranaProtiKopirovani = true;
    a.UpravAudio()->Media.NastavPocet(2);
    a.UpravAudio()->Media[0].Rezerva4.Prirad(std::string(300, 'r'));
    a.UpravAudio()->Media[0].Rezerva1 = 255;
    // Media[0] keeps an empty track list while Media[1] has three tracks, so both an empty and a
    // filled nested list pass through the round trip.
    a.UpravAudio()->Media[1].Stopy.NastavPocet(3);
    a.UpravAudio()->Media[1].Stopy[0].Cislo = 65535;
    a.UpravAudio()->Media[1].Stopy[1].DelkaMinuty = 255;
    a.UpravAudio()->Media[1].Stopy[1].DelkaSekundy = 99;
    a.UpravAudio()->Media[1].Stopy[2].DatovyTok = INT32_MIN;
    a.UpravAudio()->Media[1].Stopy[2].VelikostSouboru = INT32_MAX;
    // 65535 is the longest text a two-byte length prefix can describe; the chapter text further
    // down goes past it on purpose.
    a.UpravAudio()->Media[1].Stopy[2].Popis.Prirad(std::string(65535, 'd'));

    TNMediaItem& v = db.Zaznamy[static_cast<size_t>(db.Pridej(TypVideo))];
    v.Pujceno = false;
    v.IDPujcky = idPujcky;  // a returned loan: the file does not keep the link
    v.UpravVideo()->Delka = -5;
    v.UpravVideo()->Barevny = false;
    v.UpravVideo()->KvalitaObrazu = 10;
    v.UpravVideo()->Regiony = {1, 2};
    v.UpravVideo()->Zvuky = {INT32_MAX};
    v.UpravVideo()->Titulky = {};
    v.UpravVideo()->Postavy.NastavPocet(2);
    v.UpravVideo()->Postavy[1].HlavniRole = true;
    v.UpravVideo()->Postavy[1].Herec.Prirad(W("Jiří Šťastný"));
    v.UpravVideo()->Postavy[1].TypPostavy = 7;
    v.UpravVideo()->Media.NastavPocet(1);
    v.UpravVideo()->Media[0].Stopy.NastavPocet(1);
    v.UpravVideo()->Media[0].Stopy[0].Delka = 255;
    v.UpravVideo()->Media[0].Stopy[0].Rozliseni.Prirad("1920x1080");

    TNMediaItem& k = db.Zaznamy[static_cast<size_t>(db.Pridej(TypKniha))];
    // Day 0 and month 13 exist in no calendar. The dump has to show them as 00.13.0001, padded to
    // two and four digits.
    k.UpravKniha()->DatumNarozeniAutora = TNDatumCas::Datum(0, 13, 1);
    k.UpravKniha()->CisloVydani = 65535;
    k.UpravKniha()->WwwStrankyNakladatelstvi.Prirad(std::string(400, 'w'));
    k.UpravKniha()->Kapitoly.NastavPocet(2);
    k.UpravKniha()->Kapitoly[1].Popis.Prirad(std::string(70000, 'k'));  // beyond a 16-bit prefix

    // A kind the program does not know: no kind part at all.
    db.Pridej(7);
    // In a database that was empty before, the two records without a kind part sit at positions 3
    // and 4, after audio 0, video 1 and book 2. The refusal table and the dump test use these
    // positions, so new records belong after this line.
    db.Pridej(0);
}

// Shared ground of the JSON tests: a folder for the files and a clock standing at kTed. Tests that
// need another time move the clock themselves, as ProjdiJson does.
class NastrojJsonTest : public ::testing::Test {
protected:
    DocasnaSlozka slozka;
    PevneHodiny hodiny{kTed};

    // The database file, its dump and the file from-json writes from the dump.
    struct Cesta {
        VysledekNastroje Vypis;
        VysledekNastroje ZJson;
    };
    // Runs dump on puvodni, stores what it printed as vypis.json and feeds that to from-json,
    // which writes novy. Both runs receive heslo as their input. Nothing stops after a failed
    // dump, so callers must check Vypis.Kod before they draw conclusions from ZJson.
    Cesta ProjdiJson(const fs::path& puvodni, const fs::path& novy, const std::string& heslo = {}) {
        // Later than the original save: the rebuilt file must still carry the dump's Ulozena.
        PevneHodiny::Nastav(TNDatumCas::Datum(1, 1, 2030));
        Cesta c;
        c.Vypis = SpustNastroj({"dump", puvodni.string()}, heslo);
        Zapis(slozka / "vypis.json", c.Vypis.Vystup);
        c.ZJson = SpustNastroj({"from-json", (slozka / "vypis.json").string(), novy.string()}, heslo);
        return c;
    }
};

// One round trip: a generated database of Pocet records from the seed Semeno, with the extreme
// values added on top. A Pocet of 0 leaves the extreme values alone in the file.
struct PripadCesty {
    const char* Nazev;
    uint64_t Semeno;
    int32_t Pocet;
    const char* Heslo;  // empty: not protected

    // GoogleTest finds this friend by argument-dependent lookup and prints the case's name in its
    // messages instead of the raw bytes of the struct.
    friend void PrintTo(const PripadCesty& p, std::ostream* os) { *os << p.Nazev; }
};

class NastrojJsonCestaTest : public NastrojJsonTest, public ::testing::WithParamInterface<PripadCesty> {};

// dump then from-json gives back the very same file, byte for byte; a protected
// file differs only in the salt of its password hash: it dumps the same and opens
// with the same password.
TEST_P(NastrojJsonCestaTest, DumpAndFromJsonReproduceTheFileByteForByte) {
    const PripadCesty& p = GetParam();
    TNMediaList db(Common());
    GenerujDatabazi(db, p.Pocet, p.Semeno);
    PridejKrajniHodnoty(db);
    // Tests the first character: an empty string means an unprotected database. The flag and the
    // password are set together, before the file is saved.
    if (*p.Heslo) {
        db.ChranenaHeslem = true;
        db.Heslo.Prirad(p.Heslo);
    }
    UlozDatabazi(db, slozka / "puvodni.dtb");

    // The tool reads the password from the first line of its input, hence the line end. An
    // unprotected file gets no input at all.
    const std::string heslo = *p.Heslo ? std::string(p.Heslo) + "\n" : std::string();
    const Cesta c = ProjdiJson(slozka / "puvodni.dtb", slozka / "novy.dtb", heslo);
    ASSERT_EQ(c.Vypis.Kod, 0) << c.Vypis.Chyby;
    ASSERT_EQ(c.ZJson.Kod, 0) << c.ZJson.Chyby;
    if (!*p.Heslo) {
        // Equality of all bytes also covers the saved time. The clock was moved to 2030 before
        // from-json ran, so a rebuilt file stamped with the current time would differ here.
        EXPECT_EQ(Bajty(slozka / "novy.dtb"), Bajty(slozka / "puvodni.dtb"));
        return;
    }
    // A fresh salt changes the bytes of the hash but not its length, so the sizes still have to
    // agree. The content is compared through a second dump instead, which shows no hash.
    EXPECT_EQ(Bajty(slozka / "novy.dtb").size(), Bajty(slozka / "puvodni.dtb").size());
    const VysledekNastroje znovu = SpustNastroj({"dump", (slozka / "novy.dtb").string()}, heslo);
    ASSERT_EQ(znovu.Kod, 0) << znovu.Chyby;
    EXPECT_EQ(znovu.Vystup, c.Vypis.Vystup);
    // The rebuilt file has to reject another password; the matching dumps before this prove just
    // that the right one opens it.
    EXPECT_EQ(SpustNastroj({"check", (slozka / "novy.dtb").string()}, "Jine123\n").Kod, 1);
}

INSTANTIATE_TEST_SUITE_P(Semena, NastrojJsonCestaTest,
                         ::testing::Values(PripadCesty{"PrazdnaSKrajnimiHodnotami", 1, 0, ""},
                                           PripadCesty{"Semeno7", 7, 300, ""},
                                           PripadCesty{"Semeno2024", 2024, 500, ""},
                                           PripadCesty{"ChranenaHeslem", 99, 120, "Tajne123"}),
                         PodleNazvu());

// Pins the key names and value forms that readers of a dump depend on. NovaDatabaze comes first
// because the expected 77 categories, the first region and the column key slID are its defaults.
TEST_F(NastrojJsonTest, DumpUsesTheModelsNamesAndTheDocumentedForms) {
    TNMediaList db(Common());
    db.NovaDatabaze();
    PridejKrajniHodnoty(db);
    db.Zaznamy[0].DatumPorizeni = TNDatumCas::Datum(5, 3, 2010);
    db.Zaznamy[0].PorizovaciCena = 1250;
    db.Zaznamy[0].Smazany = true;
    // The length is given explicitly because the first byte is zero; without it the view would end
    // before its first character.
    db.Zaznamy[0].Obaly[1].Nahled.Prirad(std::string_view("\x00\xff\x10", 3));
    UlozDatabazi(db, slozka / "a.dtb");

    const VysledekNastroje v = SpustNastroj({"dump", (slozka / "a.dtb").string()});
    ASSERT_EQ(v.Kod, 0) << v.Chyby;
    const Json j = Json::parse(v.Vystup);

    EXPECT_EQ(j["Verze"], 2);
    EXPECT_EQ(j["Ulozena"], "24.12.2008 18:30:05");
    EXPECT_EQ(j["Vlastnik"], "Žofie Šťastná");
    EXPECT_EQ(j["ChranenaHeslem"], false);
    EXPECT_EQ(j["HesloNastaveno"], false);
    EXPECT_EQ(j["Sloupce"].size(), 5u);
    EXPECT_EQ(j["Sloupce"][0]["Sloupce"][0]["Klic"], "slID");
    EXPECT_EQ(j["Kategorie"]["Polozky"].size(), 77u);
    EXPECT_EQ(j["Regiony"]["Polozky"][0]["Nazev"], "0. Všechny");
    EXPECT_EQ(j["Pujcky"]["Polozky"][0]["MaVratitDne"], "255.255.65535 255:255:255");
    EXPECT_EQ(j["Pujcky"]["Polozky"][0]["PujcenoDne"], "00.00.0000 12:00:00");

    const Json& z = j["records"][0];
    EXPECT_EQ(z["Nazev"], "Příliš žluťoučký kůň úpěl ďábelské ódy");
    EXPECT_EQ(z["DatumPorizeni"], "05.03.2010");
    EXPECT_EQ(z["DatumVydani"], "01.01.0000");
    EXPECT_EQ(z["Vytvoreno"], "24.12.2008 18:30:05");
    // The type is checked apart from the value, since the JSON library treats 1250 and 1250.0 as
    // equal and the next line alone would accept a decimal number.
    EXPECT_TRUE(z["PorizovaciCena"].is_number_integer());
    EXPECT_EQ(z["PorizovaciCena"], 1250);
    EXPECT_TRUE(z["Smazany"].is_boolean());
    EXPECT_EQ(z["Smazany"], true);
    EXPECT_EQ(z["Barva"], Json::parse(R"({"R":1,"G":2,"B":3})"));
    EXPECT_EQ(z["Kategorie"], Json::parse("[5,-7,999999]"));
    EXPECT_EQ(z["IDZaznamu"], INT32_MIN);
    // The bytes 00 FF 10 split into the six-bit groups 0, 15, 60 and 16, which base64 writes as A,
    // P, 8 and Q.
    EXPECT_EQ(z["Obaly"][1]["Nahled"], "AP8Q");
    EXPECT_EQ(z["Audio"]["Media"][1]["Stopy"][1]["DelkaMinuty"], 255);
    EXPECT_FALSE(z.contains("Video"));
    // Byte 0x81, undefined in Windows-1250, is carried as U+0081; 0x00 as U+0000.
    const std::string popis = z["Popis"];
    EXPECT_EQ(popis.substr(0, 1), std::string(1, '\0'));
    // U+0081 takes two bytes in UTF-8: its bits 10 000001 fill the pattern 110xxxxx 10xxxxxx and
    // give C2 81.
    EXPECT_NE(popis.find("\xC2\x81"), std::string::npos);

    EXPECT_EQ(j["records"][1]["Video"]["Postavy"][1]["Herec"], "Jiří Šťastný");
    EXPECT_EQ(j["records"][2]["Kniha"]["DatumNarozeniAutora"], "00.13.0001");
    EXPECT_FALSE(j["records"][3].contains("Audio") || j["records"][3].contains("Video") ||
                 j["records"][3].contains("Kniha"));
}

// The writer that streams record by record has to match the library's own output to the last
// character. The counts cover the places where separators go wrong: no record, where the library
// prints a bare [], one record without a comma, and many.
TEST_F(NastrojJsonTest, StreamedDumpIsTheWholeDocumentPrettyPrinted) {
    for (int32_t pocet : {0, 1, 40}) {
        SCOPED_TRACE(pocet);
        TNMediaList db(Common());
        GenerujDatabazi(db, pocet, 3);
        std::ostringstream proud;
        ZapisJson(db, proud);
        EXPECT_EQ(proud.str(), DatabazeNaJson(db).dump(2) + "\n");
    }
}

// --- from-json refusals ---

struct Odmitnuti {
    // One document that from-json must refuse. A row fills in either Zmena or Text, and Text wins
    // when it is set; a row with neither would call an empty std::function, which throws.
    const char* Nazev;
    std::function<void(Json&)> Zmena;  // applied to a valid document
    const char* Text;                  // instead of the document, when set
    const char* Ocekavano;             // must appear in the message
    friend void PrintTo(const Odmitnuti& p, std::ostream* os) { *os << p.Nazev; }
};

class NastrojOdmitnutiTest : public NastrojJsonTest, public ::testing::WithParamInterface<Odmitnuti> {};

// A refused document names the field by its JSON path and writes nothing: an
// existing output file stays as it was and no temporary file is left behind.
TEST_P(NastrojOdmitnutiTest, RefusesNamingTheFieldAndWritesNothing) {
    const Odmitnuti& p = GetParam();
    TNMediaList db(Common());
    db.NovaDatabaze();
    PridejKrajniHodnoty(db);
    Json dokument = DatabazeNaJson(db);
    std::string text;
    if (p.Text) {
        text = p.Text;
    } else {
        // The document is valid up to here, so the refusal can be put down to this one change.
        p.Zmena(dokument);
        text = dokument.dump();
    }
    Zapis(slozka / "vstup.json", text);
    // The output exists beforehand with known content, so even a file emptied or replaced before
    // the refusal would be noticed.
    Zapis(slozka / "vystup.dtb", "původní obsah");

    const VysledekNastroje v =
        SpustNastroj({"from-json", (slozka / "vstup.json").string(), (slozka / "vystup.dtb").string()});

    EXPECT_EQ(v.Kod, 1);
    EXPECT_NE(v.Chyby.find(p.Ocekavano), std::string::npos) << v.Chyby;
    EXPECT_EQ(Text(slozka / "vystup.dtb"), "původní obsah");
    // Two files were put into the folder, the input and the old output. A third would be a
    // temporary file left behind.
    size_t souboru = 0;
    for ([[maybe_unused]] const auto& f : fs::directory_iterator(slozka.Cesta())) {
        ++souboru;
    }
    EXPECT_EQ(souboru, 2u);
}

// Numbers lie just outside what a field holds: 256 for one byte, 65536 for two, and 2147483648,
// one above the largest signed 32-bit value. 18446744073709551615 fits no signed 64-bit type, so
// it checks that a huge value is not read as -1. Broken syntax and a repeated key must be given as
// raw text, because a Json object cannot hold them. Expected messages are fragments, and the
// indices in them follow the order of PridejKrajniHodnoty.
const Odmitnuti kOdmitnuti[] = {
    {"NeplatnyJson", nullptr, R"({"records": [})", "Dokument JSON není platný"},
    {"KorenNeniObjekt", nullptr, "[1, 2]", "Dokument JSON musí být objekt"},
    {"PrilisHlubokeZanoreni", nullptr,
     "{\"Vlastnik\": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["
     "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[",
     "zanořen"},
    {"TextDelsiNezPrefix", [](Json& j) { j["records"][0]["Nazev"] = std::string(256, 'a'); }, nullptr,
     "records[0].Nazev je příliš dlouhý: 256 bajtů"},
    {"TextCiselnikuDelsiNezPrefix",
     [](Json& j) { j["Kategorie"]["Polozky"][3]["Nazev"] = std::string(300, 'a'); }, nullptr,
     "Kategorie.Polozky[3].Nazev je příliš dlouhý"},
    {"CisloMimoJedenBajt",
     [](Json& j) { j["records"][0]["Audio"]["Media"][1]["Stopy"][2]["DelkaMinuty"] = 256; }, nullptr,
     "records[0].Audio.Media[1].Stopy[2].DelkaMinuty je mimo rozsah, který soubor pojme (0 až 255)"},
    {"ZaporneCisloDvouBajtu", [](Json& j) { j["records"][0]["PorizovaciCena"] = -1; }, nullptr,
     "records[0].PorizovaciCena je mimo rozsah"},
    {"CastkaVypujckyNad16Bitu", [](Json& j) { j["Pujcky"]["Polozky"][0]["Splaceno"] = 65536; }, nullptr,
     "Pujcky.Polozky[0].Splaceno je mimo rozsah"},
    {"CisloNad32Bitu", [](Json& j) { j["records"][1]["ID"] = 2147483648LL; }, nullptr,
     "records[1].ID je mimo rozsah"},
    {"VelkeCisloBezZnamenka", [](Json& j) { j["DalsiID"] = 18446744073709551615ULL; }, nullptr,
     "DalsiID je mimo rozsah"},
    {"SirkaSloupce", [](Json& j) { j["Sloupce"][2]["Sloupce"][0]["Radku"] = 256; }, nullptr,
     "Sloupce[2].Sloupce[0].Radku je mimo rozsah"},
    {"ZnakMimoWindows1250", [](Json& j) { j["records"][2]["Kniha"]["ISBN"] = "978-日本"; }, nullptr,
     "records[2].Kniha.ISBN obsahuje znak U+65E5"},
    {"EmojiVPoznamce", [](Json& j) { j["PoznamkaDatabaze"] = "ahoj 🙂"; }, nullptr,
     "PoznamkaDatabaze obsahuje znak U+1F642"},
    {"TextMistoLogickeHodnoty", [](Json& j) { j["records"][0]["Smazany"] = "ano"; }, nullptr,
     "records[0].Smazany má chybný typ: očekává se logická hodnota"},
    {"DesetinneCislo", [](Json& j) { j["records"][0]["Hodnoceni"] = 5.5; }, nullptr,
     "records[0].Hodnoceni má chybný typ: očekává se celé číslo, je tam desetinné číslo"},
    {"CisloMistoTextu", [](Json& j) { j["records"][0]["Nazev"] = 5; }, nullptr,
     "records[0].Nazev má chybný typ: očekává se text"},
    {"ObjektMistoSeznamu", [](Json& j) { j["records"][0]["Audio"]["Media"] = Json::object(); }, nullptr,
     "records[0].Audio.Media má chybný typ: očekává se seznam"},
    {"ZaznamyDvakrat", nullptr, R"({"records": [{"Typ": 1}], "Vlastnik": "", "records": [{"Typ": 2}]})",
     "Pole records je v dokumentu vícekrát"},
    {"ZaznamNeniObjekt", [](Json& j) { j["records"][1] = 5; }, nullptr,
     "records[1] má chybný typ: očekává se objekt"},
    {"DatumJinehoTvaru", [](Json& j) { j["records"][0]["DatumPorizeni"] = "2010-03-05"; }, nullptr,
     "records[0].DatumPorizeni není platné datum"},
    {"DatumSCasemBezCasu", [](Json& j) { j["Pujcky"]["Polozky"][0]["PujcenoDne"] = "01.02.2003"; }, nullptr,
     "Pujcky.Polozky[0].PujcenoDne není platné datum a čas"},
    {"DenNadBajt", [](Json& j) { j["records"][2]["Kniha"]["DatumVydaniOriginalu"] = "256.01.2000"; }, nullptr,
     "records[2].Kniha.DatumVydaniOriginalu není platné datum"},
    {"NahledNeniBase64", [](Json& j) { j["records"][0]["Obaly"][0]["Nahled"] = "@@@="; }, nullptr,
     "records[0].Obaly[0].Nahled není platný zápis base64"},
    {"NeznamePole", [](Json& j) { j["records"][0]["Nazew"] = "překlep"; }, nullptr,
     "Neznámé pole records[0].Nazew"},
    {"HesloVDokumentu", [](Json& j) { j["Heslo"] = "tajne"; }, nullptr, "Neznámé pole Heslo"},
    {"CastJinehoDruhu", [](Json& j) { j["records"][0]["Video"] = Json::object(); }, nullptr,
     "records[0].Video nepatří k záznamu typu 1"},
    {"CtyriSadySloupcu", [](Json& j) { j["Sloupce"].erase(4); }, nullptr,
     "Sloupce musí mít právě 5 položek, má jich 4"},
    {"NeznamaVerze", [](Json& j) { j["Verze"] = 3; }, nullptr, "Verze smí mít hodnotu 1 nebo 2"},
};

INSTANTIATE_TEST_SUITE_P(Pripady, NastrojOdmitnutiTest, ::testing::ValuesIn(kOdmitnuti), PodleNazvu());

// --- what from-json takes ---

TEST_F(NastrojJsonTest, HandWrittenDocumentGetsDefaultsForMissingKeys) {
    // Keys in any order; 200 "č" are 400 bytes of UTF-8 but 200 bytes in the file.
    std::string nazev;
    for (int i = 0; i < 200; ++i) {
        nazev += "č";
    }
    // Video stands before Typ, so the reader meets the kind part before it can know the record's
    // kind and must not depend on key order.
    Zapis(slozka / "ruka.json", R"({"records": [{"Video": {"Delka": 115}, "Typ": 2, "Nazev": ")" + nazev +
                                    R"("}], "NazevDatabaze": "Filmy"})");

    const VysledekNastroje v =
        SpustNastroj({"from-json", (slozka / "ruka.json").string(), (slozka / "ruka.dtb").string()});
    ASSERT_EQ(v.Kod, 0) << v.Chyby;

    TNMediaList db(Common());
    // The file is read back through the model rather than through another dump, so a default that
    // dump itself filled in could not hide a missing value.
    ASSERT_EQ(db.Nacti(Bajty(slozka / "ruka.dtb"), TNString()), TNVysledekNacteni::Uspech);
    EXPECT_EQ(db.NazevDatabaze.Utf8(), "Filmy");
    EXPECT_EQ(db.Ulozena, kTed);  // no Ulozena in the document: saved now
    EXPECT_EQ(db.Kategorie.Pocet(), 77);
    ASSERT_EQ(db.Pocet(), 1);
    const TNMediaItem& z = db.Zaznamy[0];
    // Delka counts bytes of the stored Windows-1250 text, one for each letter. A length check made
    // on the 400 bytes of UTF-8 would have refused this title, as the limit is 255.
    EXPECT_EQ(z.Nazev.Delka(), 200);
    EXPECT_EQ(z.Nazev.Utf8(), nazev);
    ASSERT_NE(z.Video(), nullptr);
    EXPECT_EQ(z.Video()->Delka, 115);
    // This default and the two below are true, -1 and true. None of them is zero, so a record that
    // was merely cleared would fail here.
    EXPECT_TRUE(z.Video()->Barevny);
    EXPECT_EQ(z.IDZaznamu, -1);
    EXPECT_TRUE(z.PovolitOdeslani);
}

}  // namespace
}  // namespace diskotar::test
