/*
 * Pins down the catalogue's file format: what is stored, what is refused on writing, and how
 * reading reacts to old, damaged or cut files. Most tests fill a catalogue, save it to memory,
 * patch or cut the bytes and read them into another catalogue. A fixed clock is used where the
 * save time would disturb a comparison. Two helpers state the outcomes: OcekavejStejnyObsah for a
 * full round trip and OcekavejPrazdnou for a failed read. The damage tests depend on byte offsets,
 * which MalyFilm measures from separately written parts, and on constants for the inside of one
 * record.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "catalogue/TNMediaList.h"
#include "core/TNCommon.h"
#include "core/TNVystup.h"
#include "tests/catalogue/Pomocne.h"
#include "tests/support/Alokace.h"
#include "tests/support/DocasnaSlozka.h"

namespace diskotar {
namespace {

using test::Cas;
using test::T;

// That is 2 + 13 + 2 + 2. The version therefore starts at byte 15, the product number at 17 and
// the record count at 19.
constexpr size_t kDelkaPodpisu = 19;  // 2 + "VemkMediaList" + version + product number

// Compares the stored content. The version numbers, the path and the state flags are left out,
// because they may rightly differ between a catalogue and its copy; tests that care check them on
// their own.
void OcekavejStejnyObsah(const TNMediaList& a, const TNMediaList& b) {
    EXPECT_EQ(a.Aplikace, b.Aplikace);
    EXPECT_EQ(a.Vytvorena, b.Vytvorena);
    EXPECT_EQ(a.Ulozena, b.Ulozena);
    EXPECT_EQ(a.NazevDatabaze, b.NazevDatabaze);
    EXPECT_EQ(a.Vlastnik, b.Vlastnik);
    EXPECT_EQ(a.ChranenaHeslem, b.ChranenaHeslem);
    EXPECT_EQ(a.Heslo, b.Heslo);
    EXPECT_EQ(a.PoznamkaDatabaze, b.PoznamkaDatabaze);
    EXPECT_EQ(a.DalsiID, b.DalsiID);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(a.Sloupce[i], b.Sloupce[i]) << "sada " << i;
    }
    EXPECT_EQ(a.Pujcky.Polozky, b.Pujcky.Polozky);
    EXPECT_EQ(a.Pujcky.DalsiID, b.Pujcky.DalsiID);
    EXPECT_EQ(a.Pujcky.Sloupce, b.Pujcky.Sloupce);
    EXPECT_EQ(a.Kategorie, b.Kategorie);
    EXPECT_EQ(a.KlicovaSlova, b.KlicovaSlova);
    EXPECT_EQ(a.Regiony, b.Regiony);
    EXPECT_EQ(a.Zvuky, b.Zvuky);
    EXPECT_EQ(a.Titulky, b.Titulky);
    // Fatal, because the loop below indexes both arrays by the count of the first. It leaves this
    // helper only, not the calling test.
    ASSERT_EQ(a.Pocet(), b.Pocet());
    for (int32_t i = 0; i < a.Pocet(); ++i) {
        EXPECT_EQ(a.Zaznamy[static_cast<size_t>(i)], b.Zaznamy[static_cast<size_t>(i)]) << "záznam " << i;
    }
}

// A new empty database, as every failed read leaves it.
void OcekavejPrazdnou(const TNMediaList& db) {
    EXPECT_EQ(db.Pocet(), 0);
    EXPECT_EQ(db.Pujcky.Pocet(), 0);
    EXPECT_EQ(db.NazevDatabaze, T("Moje multimediální databáze"));
    EXPECT_EQ(db.Kategorie.Pocet(), 77);
    EXPECT_EQ(db.Titulky.Pocet(), 8);
    EXPECT_EQ(db.Sloupce[0].Pocet(), 27);
    EXPECT_TRUE(db.SouborDatabaze.Prazdny());
    EXPECT_TRUE(db.Chyba);
}

TEST(SouborDatabaze, ZapisACteniZachovajiKazdeUlozenePole) {
    // Saving stamps Ulozena from the clock, so a fixed time makes the stamp predictable and the
    // second save at the end comparable byte for byte.
    test::PevneHodiny hodiny(Cas(1, 2, 2020, 3, 4, 5));
    TNMediaList db(test::Common());
    test::NaplnKatalog(db);
    // Older numbers are set on purpose: saving must write the current format and raise them to 2
    // and 3, whatever the catalogue was read from.
    db.Verze = 1;
    db.Pujcky.Verze = 2;
    const auto data = test::UlozDoPameti(db);
    EXPECT_EQ(db.Ulozena, Cas(1, 2, 2020, 3, 4, 5));
    EXPECT_EQ(db.Verze, 2);
    EXPECT_EQ(db.Pujcky.Verze, 3);
    // Four descriptions of 32000 bytes and a chapter of 70000 already pass this limit.
    ASSERT_GT(data.size(), 100000u);  // the long texts are in the file

    TNMediaList nacteny(test::Common());
    test::NaplnKatalog(nacteny, false);  // whatever was there before is replaced
    nacteny.SouborDatabaze = T("/data/sbirka.dtb");
    ASSERT_EQ(nacteny.Nacti(data, T("")), TNVysledekNacteni::Uspech);
    OcekavejStejnyObsah(nacteny, db);
    EXPECT_EQ(nacteny.Verze, 2);
    EXPECT_EQ(nacteny.Pujcky.Verze, 3);
    EXPECT_FALSE(nacteny.Chyba);
    EXPECT_FALSE(nacteny.Zmenena);
    EXPECT_EQ(nacteny.SouborDatabaze, T("/data/sbirka.dtb"));  // the path is the opener's
    // The record of an unknown kind has no part; the default record keeps its defaults.
    EXPECT_EQ(nacteny.Zaznamy[3].Typ, 9);
    EXPECT_EQ(nacteny.Zaznamy[3].Audio(), nullptr);
    EXPECT_EQ(nacteny.Zaznamy[3].Video(), nullptr);
    EXPECT_EQ(nacteny.Zaznamy[3].Kniha(), nullptr);
    // 70000 is more than 16 bits can count, so this fails if the chapter text is read with a
    // 2-byte length.
    EXPECT_EQ(nacteny.Zaznamy[2].Kniha()->Kapitoly[0].Popis.Delka(), 70000);

    // And written again, the same bytes.
    EXPECT_EQ(test::UlozDoPameti(nacteny), data);
}

// Sets fields that belong to the running program to values other than their defaults, saves, and
// expects the defaults in the catalogue that is read back.
TEST(SouborDatabaze, CoSeNeukladaMaPoCteniVychoziHodnotu) {
    TNMediaList db(test::Common());
    // Pridej returns the index of the new record. The reference is good only while no further
    // record is added, since growth can move the array.
    TNMediaItem& z = db.Zaznamy.at(static_cast<size_t>(db.Pridej(TypAudio)));
    z.KOdstraneni = true;
    z.Nalezeny = true;
    z.Pujceno = false;
    z.IDPujcky = 12;  // the latest loan, returned: the file keeps the ID only while lent
    db.Otevrena = Cas(5, 5, 2005);
    db.Pujcky.Pridej();
    db.Pujcky.Polozky[0].KOdstraneni = true;

    TNMediaList nacteny(test::Common());
    ASSERT_EQ(nacteny.Nacti(test::UlozDoPameti(db), T("")), TNVysledekNacteni::Uspech);
    const TNMediaItem& n = nacteny.Zaznamy.at(0);
    EXPECT_FALSE(n.KOdstraneni);
    EXPECT_FALSE(n.Nalezeny);
    // The 12 was dropped on saving because the record is not lent; -1 is what a record without a
    // stored loan gets.
    EXPECT_EQ(n.IDPujcky, -1);
    EXPECT_EQ(nacteny.Otevrena, TNDatumCas());
    EXPECT_FALSE(nacteny.Pujcky.Polozky.at(0).KOdstraneni);
}

// Two saves at the same clock time must be identical, and after the clock is moved only the seven
// bytes of Ulozena may change. Anything else that differed would mean that something uncontrolled
// reaches the file.
TEST(SouborDatabaze, DvaZapisySeLisiJenCasemUlozeni) {
    TNMediaList db(test::Common());
    test::NaplnKatalog(db);
    test::PevneHodiny hodiny(Cas(1, 1, 2001, 1, 1, 1));
    const auto prvni = test::UlozDoPameti(db);
    EXPECT_EQ(test::UlozDoPameti(db), prvni);
    hodiny.Nastav(Cas(31, 12, 2030, 23, 59, 58));
    const auto druhy = test::UlozDoPameti(db);
    ASSERT_EQ(prvni.size(), druhy.size());
    // Ulozena follows the record count, DalsiID, Aplikace and Vytvorena.
    const size_t ulozena = kDelkaPodpisu + 8 + 1 + static_cast<size_t>(db.Aplikace.Delka()) + 7;
    for (size_t i = 0; i < prvni.size(); ++i) {
        if (i < ulozena || i >= ulozena + 7) {
            ASSERT_EQ(prvni[i], druhy[i]) << "bajt " << i;
        }
    }
    EXPECT_NE(std::vector<uint8_t>(prvni.begin() + ulozena, prvni.begin() + ulozena + 7),
              std::vector<uint8_t>(druhy.begin() + ulozena, druhy.begin() + ulozena + 7));
    // A stored time begins with the day and ends with the second, so 31 and 58 show that the new
    // clock value is the one written.
    EXPECT_EQ(druhy[ulozena], 31);
    EXPECT_EQ(druhy[ulozena + 6], 58);
}

// A wrong password is not a damaged file: the header fields are available and Chyba stays false,
// but records, loans and lists are not loaded. The candidates differ from the password by case, by
// one byte more and by one byte less, so the comparison has to be exact.
TEST(SouborDatabaze, ChranenaDatabazeSeSpatnymHeslemDaJenHlavicku) {
    test::PevneHodiny hodiny(Cas(2, 2, 2022));
    TNMediaList db(test::Common());
    test::NaplnKatalog(db, false);
    db.ChranenaHeslem = true;
    db.Heslo = T("Tajne123");
    const auto data = test::UlozDoPameti(db);

    struct Pripad {
        const char* Kandidat;
        TNVysledekNacteni Vysledek;
    };
    const Pripad pripady[] = {
        {"Tajne123", TNVysledekNacteni::Uspech},      {"", TNVysledekNacteni::SpatneHeslo},
        {"tajne123", TNVysledekNacteni::SpatneHeslo}, {"Tajne1234", TNVysledekNacteni::SpatneHeslo},
        {"Tajne12", TNVysledekNacteni::SpatneHeslo},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Kandidat);
        TNMediaList nacteny(test::Common());
        EXPECT_EQ(nacteny.Nacti(data, T(p.Kandidat)), p.Vysledek);
        // The header up to the password is there in both cases.
        EXPECT_EQ(nacteny.NazevDatabaze, db.NazevDatabaze);
        EXPECT_EQ(nacteny.Vlastnik, db.Vlastnik);
        EXPECT_EQ(nacteny.DalsiID, db.DalsiID);
        EXPECT_TRUE(nacteny.ChranenaHeslem);
        EXPECT_FALSE(nacteny.Chyba);
        if (p.Vysledek == TNVysledekNacteni::Uspech) {
            OcekavejStejnyObsah(nacteny, db);
        } else {
            EXPECT_EQ(nacteny.Pocet(), 0);
            EXPECT_EQ(nacteny.Pujcky.Pocet(), 0);
            EXPECT_EQ(nacteny.Kategorie.Pocet(), 77);  // the lists were not read
        }
    }

    // An unprotected database opens with any candidate.
    db.ChranenaHeslem = false;
    // Starts from a new catalogue so that nothing from the password cases above can count as read.
    TNMediaList nechranena(test::Common());
    EXPECT_EQ(nechranena.Nacti(test::UlozDoPameti(db), T("cokoli")), TNVysledekNacteni::Uspech);
    EXPECT_EQ(nechranena.Pocet(), db.Pocet());
}

// Makes a file that ends right after the header, with a signature and version of the caller's
// choice.
std::vector<uint8_t> Hlavicka(std::string_view podpis, int verze) {
    TNVystup v;
    UlozHlavicku2(v, podpis, verze, 4);
    return v.Data();
}

// Separates two kinds of failure. An unknown signature or version, or an empty file, gives
// ChybnaVerze; a known signature and version with the rest missing gives Poskozen. The signature
// is compared with regard to case.
TEST(SouborDatabaze, NeznamaVerzeNeboPodpisVedeNaChybnouVerzi) {
    TNMediaList db(test::Common());
    test::NaplnKatalog(db, false);
    const auto dobry = test::UlozDoPameti(db);
    // Patches the two version bytes of an otherwise good file, so the version alone causes the
    // refusal.
    auto sVerzi = [&dobry](int verze) {
        auto d = dobry;
        test::ZapisCislo(d, 15, verze, 2);
        return d;
    };
    struct Pripad {
        const char* Nazev;
        std::vector<uint8_t> Data;
        TNVysledekNacteni Vysledek;
    };
    const Pripad pripady[] = {
        {"verze 3", sVerzi(3), TNVysledekNacteni::ChybnaVerze},
        {"verze 0", sVerzi(0), TNVysledekNacteni::ChybnaVerze},
        {"verze 65535", sVerzi(65535), TNVysledekNacteni::ChybnaVerze},
        {"jiný podpis", Hlavicka("VemkContacts", 2), TNVysledekNacteni::ChybnaVerze},
        {"podpis malými", Hlavicka("vemkmedialist", 2), TNVysledekNacteni::ChybnaVerze},
        {"prázdný soubor", {}, TNVysledekNacteni::ChybnaVerze},
        {"jen hlavička verze 2", Hlavicka("VemkMediaList", 2), TNVysledekNacteni::Poskozen},
        {"hlavička bez čísla produktu", std::vector<uint8_t>(dobry.begin(), dobry.begin() + 17),
         TNVysledekNacteni::Poskozen},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        TNMediaList cil(test::Common());
        // The target is filled and given a path beforehand, so the check below proves that the
        // failed read cleared it.
        test::NaplnKatalog(cil, false);
        cil.SouborDatabaze = T("/x/y.dtb");
        EXPECT_EQ(cil.Nacti(p.Data, T("")), p.Vysledek);
        OcekavejPrazdnou(cil);
    }
}

// One case of the table: a change to a filled catalogue and the error that saving must then
// report.
struct Odmitnuti {
    const char* Nazev;
    std::function<void(TNMediaList&)> Zmena;
    const char* Pole;  // nullptr: the value fits and the file is written
    // The largest number the field holds, or the largest byte length when Text is true.
    int64_t Maximum;
    bool Text;
};

class HodnotaMimoFormat : public ::testing::TestWithParam<Odmitnuti> {};

// Applies one change and saves. A value that does not fit must stop the whole save, name the field
// and leave the output empty; a value exactly at the limit must be written and read back.
TEST_P(HodnotaMimoFormat, ZapisOdmitneAPojmenujePole) {
    TNMediaList db(test::Common());
    test::NaplnKatalog(db, false);
    // Marks that a successful save would replace: the clock below says 2020 and the current
    // version is 2. Finding both unchanged shows that a refused save left the catalogue alone.
    db.Ulozena = Cas(9, 9, 2009);
    db.Verze = 1;
    GetParam().Zmena(db);
    test::PevneHodiny hodiny(Cas(1, 1, 2020));
    TNVystup vystup;
    const bool ok = db.Uloz(vystup);
    // Cases without a field name are the ones that fit, so they end here after a successful read.
    if (!GetParam().Pole) {
        EXPECT_TRUE(ok) << ZpravaHodnoty(vystup.ChybaZapisu());
        TNMediaList nacteny(test::Common());
        EXPECT_EQ(nacteny.Nacti(vystup.Data(), T("")), TNVysledekNacteni::Uspech);
        return;
    }
    EXPECT_FALSE(ok);
    EXPECT_TRUE(vystup.Data().empty());  // nothing to save by mistake
    EXPECT_EQ(vystup.ChybaZapisu().Pole, GetParam().Pole);
    EXPECT_EQ(vystup.ChybaZapisu().Maximum, GetParam().Maximum);
    EXPECT_EQ(vystup.ChybaZapisu().Text, GetParam().Text);
    // The catalogue does not pretend it was saved.
    EXPECT_EQ(db.Ulozena, Cas(9, 9, 2009));
    EXPECT_EQ(db.Verze, 1);
}

// Several limits come as a pair, for example a price of 65536 is refused and 65535 accepted.
// Negative numbers are refused with the same field and maximum. The indexes rely on what
// NaplnKatalog builds, such as two media with three tracks in record 0. An entry of a list is
// reported under the list, as in Kategorie or Sloupce.Sirka. The Nazev of a case becomes part of
// the test name, so it must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Pole, HodnotaMimoFormat,
    ::testing::Values(
        Odmitnuti{"CenaNadMaximum", [](TNMediaList& db) { db.Zaznamy[0].PorizovaciCena = 65536; },
                  "PorizovaciCena", 65535, false},
        Odmitnuti{"CenaZaporna", [](TNMediaList& db) { db.Zaznamy[1].PorizovaciCena = -1; }, "PorizovaciCena",
                  65535, false},
        Odmitnuti{"CenaNaMaximu", [](TNMediaList& db) { db.Zaznamy[0].PorizovaciCena = 65535; }, nullptr, 0,
                  false},
        Odmitnuti{"Pujcovne", [](TNMediaList& db) { db.Zaznamy[2].Pujcovne = 100000; }, "Pujcovne", 65535,
                  false},
        Odmitnuti{"Hodnoceni", [](TNMediaList& db) { db.Zaznamy[0].Hodnoceni = 256; }, "Hodnoceni", 255,
                  false},
        Odmitnuti{"HodnoceniNaMaximu", [](TNMediaList& db) { db.Zaznamy[0].Hodnoceni = 255; }, nullptr, 0,
                  false},
        Odmitnuti{"Typ", [](TNMediaList& db) { db.Zaznamy[3].Typ = 65536; }, "Typ", 65535, false},
        Odmitnuti{"DelkaMinuty",
                  [](TNMediaList& db) { db.Zaznamy[0].UpravAudio()->Media[1].Stopy[2].DelkaMinuty = 256; },
                  "DelkaMinuty", 255, false},
        Odmitnuti{"DelkaVideoStopy",
                  [](TNMediaList& db) { db.Zaznamy[1].UpravVideo()->Media[0].Stopy[1].Delka = 300; }, "Delka",
                  255, false},
        Odmitnuti{"TypPostavy",
                  [](TNMediaList& db) { db.Zaznamy[1].UpravVideo()->Postavy[1].TypPostavy = -3; },
                  "TypPostavy", 255, false},
        Odmitnuti{"CisloKapitoly",
                  [](TNMediaList& db) { db.Zaznamy[2].UpravKniha()->Kapitoly[1].Cislo = 65536; }, "Cislo",
                  65535, false},
        Odmitnuti{"PocetStranKnihy", [](TNMediaList& db) { db.Zaznamy[2].UpravKniha()->PocetStran = 70000; },
                  "PocetStran", 65535, false},
        Odmitnuti{"DenVydani", [](TNMediaList& db) { db.Zaznamy[2].DatumVydani.Den = 300; }, "DatumVydani",
                  255, false},
        Odmitnuti{"Nazev", [](TNMediaList& db) { db.Zaznamy[1].Nazev = test::Dlouhy(256); }, "Nazev", 255,
                  true},
        Odmitnuti{"NazevNaMaximu", [](TNMediaList& db) { db.Zaznamy[1].Nazev = test::Dlouhy(255); }, nullptr,
                  0, false},
        Odmitnuti{"Poznamka", [](TNMediaList& db) { db.Zaznamy[0].Poznamka = test::Dlouhy(65536); },
                  "Poznamka", 65535, true},
        Odmitnuti{"NazevObalu", [](TNMediaList& db) { db.Zaznamy[0].Obaly[1].Nazev = test::Dlouhy(65536); },
                  "Nazev", 65535, true},
        Odmitnuti{"Heslo", [](TNMediaList& db) { db.Heslo = test::Dlouhy(256); }, "Heslo", 255, true},
        Odmitnuti{"PoznamkaDatabaze", [](TNMediaList& db) { db.PoznamkaDatabaze = test::Dlouhy(65536); },
                  "PoznamkaDatabaze", 65535, true},
        Odmitnuti{"Splaceno", [](TNMediaList& db) { db.Pujcky.Polozky[1].Splaceno = 65536; }, "Splaceno",
                  65535, false},
        Odmitnuti{"CeleJmeno", [](TNMediaList& db) { db.Pujcky.Polozky[0].CeleJmeno = test::Dlouhy(65536); },
                  "CeleJmeno", 65535, true},
        Odmitnuti{"NazevKategorie",
                  [](TNMediaList& db) { db.Kategorie.Polozky[5].Nazev = test::Dlouhy(256); }, "Kategorie",
                  255, true},
        Odmitnuti{"SirkaSloupce", [](TNMediaList& db) { db.Sloupce[2].Sloupce[0].Sirka = 70000; },
                  "Sloupce.Sirka", 65535, false}),
    [](const auto& radek) { return std::string(radek.param.Nazev); });

TEST(SouborDatabaze, ZpravaOHodnoteMimoFormat) {
    // The last argument chooses the wording: a number is too large, a text is too long and its
    // limit is given in bytes.
    EXPECT_EQ(ZpravaHodnoty(TNChybaZapisu{"PorizovaciCena", 65535, false}),
              "Hodnota položky PorizovaciCena je příliš velká, soubor pojme nejvýše 65535.");
    EXPECT_EQ(ZpravaHodnoty(TNChybaZapisu{"Nazev", 255, true}),
              "Text položky Nazev je příliš dlouhý, soubor pojme nejvýše 255 bajtů.");
}

// Fixes the exact wording shown to the user. Success has an empty text and title, and the wrong
// password message is the one failure here that does not mention the path.
TEST(SouborDatabaze, ZpravyOtevreniAUlozeni) {
    const std::string cesta = "/home/eva/Sbírka.dtb";
    struct Pripad {
        TNVysledekNacteni Vysledek;
        std::string Text;
        std::string Titulek;
    };
    const Pripad pripady[] = {
        {TNVysledekNacteni::NelzeOtevrit,
         "Soubor /home/eva/Sbírka.dtb se nepodařilo otevřít.\nOvěřte, že máte právo přístupu do složky.\n"
         "Databázi můžete otevřít také přes menu Soubor.",
         "Soubor nelze otevřít"},
        {TNVysledekNacteni::ChybnaVerze,
         "Soubor /home/eva/Sbírka.dtb je chybné verze.\nSoubor nelze otevřít v této verzi programu.\n"
         "Soubor může být poškozen nebo používáte zastaralou verzi aplikace.",
         "Soubor nelze otevřít"},
        {TNVysledekNacteni::Poskozen,
         "Soubor /home/eva/Sbírka.dtb se nepodařilo otevřít.\nSoubor je pravděpodobně poškozen.",
         "Soubor nelze otevřít"},
        {TNVysledekNacteni::SpatneHeslo, "Zadané heslo databáze není správné.", "Špatné heslo"},
        {TNVysledekNacteni::Uspech, "", ""},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Titulek);
        const TNZprava z = ZpravaNacteni(p.Vysledek, cesta);
        EXPECT_EQ(z.Text, p.Text);
        EXPECT_EQ(z.Titulek, p.Titulek);
    }
    const TNZprava u = ZpravaUlozeni(cesta);
    EXPECT_EQ(
        u.Text,
        "Soubor \"/home/eva/Sbírka.dtb\" nelze otevřít pro zápis!\nDisk může být plný, chráněn proti zápisu "
        "nebo nemáte právo zápisu do dané složky.\n\nDoporučujeme uložit databázi do jiného souboru položkou "
        "menu Soubor - Uložit jako...");
    EXPECT_EQ(u.Titulek, "Soubor nelze uložit");
}

// A small file with every kind of record, loans, lists and column sets, for the
// tests that go over the file byte by byte.
std::vector<uint8_t> MalySoubor() {
    TNMediaList db(test::Common());
    test::NaplnKatalog(db, false);
    // Two columns per set are enough to exercise the format. Every further byte costs the cutting
    // test one more read of a longer file.
    for (auto& s : db.Sloupce) {
        s.Sloupce.resize(std::min<size_t>(s.Sloupce.size(), 2));
    }
    db.Pujcky.Sloupce.Sloupce.resize(2);
    db.Kategorie.NastavPocet(3);
    db.Zvuky.NastavPocet(2);
    return test::UlozDoPameti(db);
}

// Reads every proper prefix of three files, from 0 bytes to one byte short. No length may pass as
// a smaller but valid catalogue, so the end of the data has to be noticed wherever it falls.
TEST(SouborDatabaze, SouborUriznutyKdekolivJePoskozenyNikdyNeuplny) {
    struct Soubor {
        const char* Nazev;
        std::vector<uint8_t> Data;
    };
    const Soubor soubory[] = {
        {"malý katalog", MalySoubor()},
        {"databaze_v2.dtb", test::NactiData("databaze_v2.dtb")},
        {"databaze_v1.dtb", test::NactiData("databaze_v1.dtb")},
    };
    // One catalogue serves all reads. It starts full after the successful read, so the zero count
    // below also shows that a failure empties it.
    TNMediaList db(test::Common());
    for (const auto& s : soubory) {
        SCOPED_TRACE(s.Nazev);
        ASSERT_EQ(db.Nacti(s.Data, T("")), TNVysledekNacteni::Uspech);
        for (size_t n = 0; n < s.Data.size(); ++n) {
            const std::span<const uint8_t> zacatek(s.Data.data(), n);
            // Either result is accepted, because a cut inside the signature or version cannot be
            // told from a foreign file, while a later cut is damage.
            const TNVysledekNacteni v = db.Nacti(zacatek, T(""));
            ASSERT_TRUE(v == TNVysledekNacteni::Poskozen || v == TNVysledekNacteni::ChybnaVerze)
                << "délka " << n << " z " << s.Data.size() << ": " << static_cast<int>(v);
            ASSERT_EQ(db.Pocet(), 0) << "délka " << n;
            ASSERT_TRUE(db.Chyba);
        }
    }
}

// Where the parts of a small file start: one video record with empty texts,
// one loan, the default lists and columns.
struct Rozlozeni {
    std::vector<uint8_t> Data;
    // Offsets from the start of the file, in file order: the first column set, the loans block,
    // the first code list and the one record.
    size_t Sloupce0 = 0;
    size_t Pujcky = 0;
    size_t Ciselniky = 0;
    size_t Zaznam = 0;
};

// Builds the small file and finds where its parts begin by writing each part alone and adding up
// the lengths. The optional uprav changes the record first; the offsets below stay right because
// the record comes last.
Rozlozeni MalyFilm(const std::function<void(TNMediaItem&)>& uprav = {}) {
    TNMediaList db(test::Common());
    TNMediaItem& z = db.Zaznamy.at(static_cast<size_t>(db.Pridej(TypVideo)));
    if (uprav) {
        uprav(z);
    }
    db.Pujcky.Pridej();
    Rozlozeni r;
    TNVystup hlavicka;
    db.UlozHlavickuKatalogu(hlavicka);
    // The five column sets end the catalogue header, so their total is subtracted from the end of
    // the header to find the first set.
    size_t sady = 0;
    for (size_t i = 0; i < 5; ++i) {
        TNVystup s;
        db.Sloupce[i].UlozSloupce(s);
        sady += s.Velikost();
    }
    TNVystup pujcky;
    db.Pujcky.Uloz(pujcky);
    size_t ciselniky = 0;
    // The order of the lists does not affect the sum, but all five must be in it, or Zaznam would
    // point into the lists.
    for (const TNCiselnik* c :
         {static_cast<const TNCiselnik*>(&db.Kategorie), static_cast<const TNCiselnik*>(&db.KlicovaSlova),
          static_cast<const TNCiselnik*>(&db.Regiony), static_cast<const TNCiselnik*>(&db.Zvuky),
          static_cast<const TNCiselnik*>(&db.Titulky)}) {
        TNVystup v;
        c->Uloz(v, "");
        ciselniky += v.Velikost();
    }
    // The header is written here without the signature, so the signature's length is added.
    r.Pujcky = kDelkaPodpisu + hlavicka.Velikost();
    r.Sloupce0 = r.Pujcky - sady;
    r.Ciselniky = r.Pujcky + pujcky.Velikost();
    r.Zaznam = r.Ciselniky + ciselniky;
    // Written after the measuring; the new save time does not shift anything because a stored time
    // has a fixed size.
    r.Data = test::UlozDoPameti(db);
    return r;
}

// Offsets inside a video record whose texts are all empty and that is not lent.
constexpr size_t kKategorie = 64;
constexpr size_t kKlicovaSlova = 68;
// A collection starts with a 2-byte version followed by a 4-byte count, so an empty one takes 6
// bytes, here 75 to 80.
constexpr size_t kObalyVerze = 75;
constexpr size_t kObalyPocet = 77;
// The three code selections of the video part are bare 4-byte counts without a version, hence the
// steps from 105 to 109, 113 and 117.
constexpr size_t kRegiony = 105;
constexpr size_t kZvuky = 109;
constexpr size_t kTitulky = 113;
constexpr size_t kPostavyVerze = 117;
constexpr size_t kPostavyPocet = 119;
// The empty cast block takes 117 to 122 and the media version 123 and 124.
constexpr size_t kMediaPocet = 125;
// The media count is the last thing in such a record: 125 + 4.
constexpr size_t kDelkaFilmu = 129;

// Overwrites one count or version at a time in a good file. The read must fail, leave an empty
// catalogue and not allocate memory for a count that the remaining bytes cannot hold.
TEST(SouborDatabaze, PoskozenePoctyAVerzeSelzouBezVelkeAlokace) {
    const Rozlozeni r = MalyFilm();
    // Fails first if the record layout changes, before a wrong offset can produce confusing
    // results.
    ASSERT_EQ(r.Data.size(), r.Zaznam + kDelkaFilmu);  // the offsets below fit this file
    {
        TNMediaList db(test::Common());
        ASSERT_EQ(db.Nacti(r.Data, T("")), TNVysledekNacteni::Uspech);
    }
    struct Poskozeni {
        const char* Nazev;
        size_t Pozice;
        // The value expected at Pozice before the damage, which proves that the offset really
        // points at the intended field.
        int32_t Puvodni;
        int32_t Hodnota;
        int Sirka;
    };
    // Besides negative and huge counts there are modest ones. One record too many makes the reader
    // run out of data, and 100000 is small enough not to overflow a size but would exceed the
    // allocation limit below at a single byte per element. For a block or set, the count lies 2
    // bytes after its version; the columns of the loans begin 10 bytes into their block.
    const Poskozeni pripady[] = {
        {"počet záznamů záporný", kDelkaPodpisu, 1, -1, 4},
        {"počet záznamů obrovský", kDelkaPodpisu, 1, INT32_MAX, 4},
        {"počet záznamů milion", kDelkaPodpisu, 1, 1000000, 4},
        {"počet záznamů o jeden víc", kDelkaPodpisu, 1, 2, 4},
        {"sada sloupců verze 3", r.Sloupce0, 2, 3, 2},
        {"sada sloupců verze 0", r.Sloupce0, 2, 0, 2},
        {"sada sloupců obrovská", r.Sloupce0 + 2, 27, INT32_MAX, 4},
        {"sada sloupců záporná", r.Sloupce0 + 2, 27, -5, 4},
        {"blok půjček verze 4", r.Pujcky, 3, 4, 2},
        {"blok půjček verze 0", r.Pujcky, 3, 0, 2},
        {"počet půjček záporný", r.Pujcky + 2, 1, -1, 4},
        {"počet půjček obrovský", r.Pujcky + 2, 1, INT32_MAX, 4},
        {"počet půjček o jeden víc", r.Pujcky + 2, 1, 2, 4},
        {"sloupce půjček verze 3", r.Pujcky + 10, 2, 3, 2},
        {"číselník verze 2", r.Ciselniky, 1, 2, 2},
        {"číselník verze 0", r.Ciselniky, 1, 0, 2},
        {"číselník záporný", r.Ciselniky + 2, 77, -1, 4},
        {"číselník obrovský", r.Ciselniky + 2, 77, 0x40000000, 4},
        {"kategorie záznamu záporné", r.Zaznam + kKategorie, 0, -1, 4},
        {"kategorie záznamu obrovské", r.Zaznam + kKategorie, 0, INT32_MAX, 4},
        {"kategorie záznamu milion", r.Zaznam + kKategorie, 0, 1000000, 4},
        {"klíčová slova obrovská", r.Zaznam + kKlicovaSlova, 0, 0x20000000, 4},
        {"obaly obrovské", r.Zaznam + kObalyPocet, 0, INT32_MAX, 4},
        {"obaly záporné", r.Zaznam + kObalyPocet, 0, -2, 4},
        {"obaly sto tisíc", r.Zaznam + kObalyPocet, 0, 100000, 4},
        {"regiony záporné", r.Zaznam + kRegiony, 0, -1, 4},
        {"zvuky obrovské", r.Zaznam + kZvuky, 0, 0x10000000, 4},
        {"titulky obrovské", r.Zaznam + kTitulky, 0, INT32_MAX, 4},
        {"postavy obrovské", r.Zaznam + kPostavyPocet, 0, INT32_MAX, 4},
        {"postavy sto tisíc", r.Zaznam + kPostavyPocet, 0, 100000, 4},
        {"média obrovská", r.Zaznam + kMediaPocet, 0, 0x7FFFFFF0, 4},
        {"média záporná", r.Zaznam + kMediaPocet, 0, INT32_MIN, 4},
        {"média sto tisíc", r.Zaznam + kMediaPocet, 0, 100000, 4},
        {"číselník sto tisíc", r.Ciselniky + 2, 77, 100000, 4},
        {"půjčky sto tisíc", r.Pujcky + 2, 1, 100000, 4},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        auto data = r.Data;
        // A 2-byte field is put together from its bytes, low one first, because CisloNa reads
        // four.
        const int32_t puvodni =
            p.Sirka == 4 ? test::CisloNa(data, p.Pozice) : (data.at(p.Pozice) | data.at(p.Pozice + 1) << 8);
        ASSERT_EQ(puvodni, p.Puvodni) << "pozice " << p.Pozice;
        test::ZapisCislo(data, p.Pozice, p.Hodnota, p.Sirka);
        TNMediaList db(test::Common());
        TNVysledekNacteni v;
        size_t nejvetsi = 0;
        {
            // The probe lives only around the read, so allocations for copying the data or
            // building the catalogue are not measured. The result is taken out before the block
            // ends.
            test::SondaAlokaci sonda;
            v = db.Nacti(data, T(""));
            nejvetsi = sonda.Nejvetsi();
        }
        EXPECT_EQ(v, TNVysledekNacteni::Poskozen);
        // The limit is 65536 bytes, well above what this small file needs.
        EXPECT_LT(nejvetsi, 64u * 1024) << "a count the file cannot hold sized an allocation";
        OcekavejPrazdnou(db);
    }
}

// Returns a copy in which the bytes from od up to but not including do_ are replaced by misto.
// Replacing 2 to 5 of a 10-byte buffer with two bytes gives 9 bytes. od must not exceed do_, nor
// do_ the size; an empty misto simply cuts the range out.
std::vector<uint8_t> Vyrizni(const std::vector<uint8_t>& data, size_t od, size_t do_,
                             std::vector<uint8_t> misto) {
    std::vector<uint8_t> v(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(od));
    v.insert(v.end(), misto.begin(), misto.end());
    v.insert(v.end(), data.begin() + static_cast<std::ptrdiff_t>(do_), data.end());
    return v;
}

// A collection with an unknown version consists of its version alone, so the reader must leave it
// empty and go on directly behind those two bytes. The texts and the medium around it show whether
// reading continued at the right place.
TEST(SouborDatabaze, KolekceJineVerzeSePreskociACteniPokracuje) {
    const Rozlozeni r = MalyFilm([](TNMediaItem& z) {
        z.Umisteni = T("kde");
        z.UpravVideo()->Distributor = T("D");
        z.UpravVideo()->Media.Pridej(T("M"));
    });
    // Version 1 in two bytes, then a zero count in four.
    const std::vector<uint8_t> prazdnyBlok{1, 0, 0, 0, 0, 0};
    // Umisteni ("kde") and Distributor ("D") lie between the covers and the cast.
    for (const size_t pozice : {kObalyVerze, kPostavyVerze + 3 + 1}) {
        SCOPED_TRACE(pozice);
        const size_t od = r.Zaznam + pozice;
        ASSERT_EQ(std::vector<uint8_t>(r.Data.begin() + static_cast<std::ptrdiff_t>(od),
                                       r.Data.begin() + static_cast<std::ptrdiff_t>(od + 6)),
                  prazdnyBlok);
        // A block of version 2 holds nothing this program can read: just its version.
        const auto data = Vyrizni(r.Data, od, od + 6, {2, 0});
        TNMediaList db(test::Common());
        ASSERT_EQ(db.Nacti(data, T("")), TNVysledekNacteni::Uspech);
        const TNMediaItem& z = db.Zaznamy.at(0);
        EXPECT_EQ(z.Obaly.Pocet(), 0);
        EXPECT_EQ(z.Video()->Postavy.Pocet(), 0);
        EXPECT_EQ(z.Umisteni, T("kde"));
        EXPECT_EQ(z.Video()->Distributor, T("D"));
        // The media follow the cast, so a reader that still expected the four count bytes would go
        // wrong here.
        ASSERT_EQ(z.Video()->Media.Pocet(), 1);
        EXPECT_EQ(z.Video()->Media[0].Nazev, T("M"));
    }
}

// Makes loans blocks of versions 2 and 1 out of a version 3 block. Version 2 has columns in the
// file but they are not used, version 1 has none at all, and both end with the default columns.
// DalsiID must survive in each case.
TEST(SouborDatabaze, StarsiBlokPujcekVeVerzi2DostaneVychoziSloupce) {
    TNMediaList db(test::Common());
    // A width that differs from the default, so that columns from the file and default columns
    // cannot be confused.
    db.Pujcky.Sloupce.Sloupce[0].Sirka = 999;
    db.Pujcky.DalsiID = 41;
    TNVystup hlavicka;
    db.UlozHlavickuKatalogu(hlavicka);
    // Written alone to learn how many bytes the columns take, which is what has to be cut out for
    // version 1.
    TNVystup sada;
    db.Pujcky.Sloupce.UlozSloupce(sada);
    const size_t pujcky = kDelkaPodpisu + hlavicka.Velikost();
    const auto data = test::UlozDoPameti(db);
    ASSERT_EQ(test::CisloNa(data, pujcky + 2), 0);  // no loans: versions 2 and 3 look alike

    TNSloupce vychozi;
    TNMediaPujcky::VychoziSloupce(vychozi);
    auto verze2 = data;
    test::ZapisCislo(verze2, pujcky, 2, 2);
    // The columns begin 10 bytes into the block. They are removed together with their own version
    // and count.
    auto verze1 = Vyrizni(data, pujcky + 10, pujcky + 10 + sada.Velikost(), {});
    test::ZapisCislo(verze1, pujcky, 1, 2);
    struct Pripad {
        const char* Nazev;
        std::vector<uint8_t> Data;
        int32_t Verze;
        bool Vychozi;
    };
    const Pripad pripady[] = {
        {"verze 3", data, 3, false}, {"verze 2", verze2, 2, true}, {"verze 1", verze1, 1, true}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        TNMediaList nacteny(test::Common());
        ASSERT_EQ(nacteny.Nacti(p.Data, T("")), TNVysledekNacteni::Uspech);
        // Reading keeps the version found in the file; it is saving that raises it to 3.
        EXPECT_EQ(nacteny.Pujcky.Verze, p.Verze);
        EXPECT_EQ(nacteny.Pujcky.DalsiID, 41);
        EXPECT_EQ(nacteny.Pujcky.Sloupce, p.Vychozi ? vychozi : db.Pujcky.Sloupce);
    }
}

TEST(SouborDatabaze, MnohoPrazdnychStopNaKonciSouboru) {
    // Empty tracks are the smallest elements there are; a count of them that the
    // remaining bytes exactly hold must read.
    test::PevneHodiny hodiny(Cas(2, 2, 2022));
    // The records are filled one after another, and each reference is used only before the next
    // Pridej, which may move the array.
    TNMediaList db(test::Common());
    TNMediaItem& z = db.Zaznamy.at(static_cast<size_t>(db.Pridej(TypAudio)));
    z.UpravAudio()->Media.Pridej(TNString());
    ASSERT_TRUE(z.UpravAudio()->Media[0].Stopy.NastavPocet(500));
    TNMediaItem& v = db.Zaznamy.at(static_cast<size_t>(db.Pridej(TypVideo)));
    v.UpravVideo()->Media.Pridej(TNString());
    ASSERT_TRUE(v.UpravVideo()->Media[0].Stopy.NastavPocet(500));
    TNMediaItem& k = db.Zaznamy.at(static_cast<size_t>(db.Pridej(TypKniha)));
    ASSERT_TRUE(k.UpravKniha()->Kapitoly.NastavPocet(500));
    ASSERT_TRUE(k.Obaly.NastavPocet(8));
    const auto data = test::UlozDoPameti(db);
    // Rotates the three records: 0 gives the order 1, 2, 0, then 2, 0, 1, then 0, 1, 2. Only in
    // the last record does no later data hide a bound that asks for too many bytes per element.
    for (int posledni = 0; posledni < 3; ++posledni) {
        // Each record in turn last in the file.
        TNMediaList poradi(test::Common());
        poradi.Zaznamy.push_back(db.Zaznamy[static_cast<size_t>((posledni + 1) % 3)]);
        poradi.Zaznamy.push_back(db.Zaznamy[static_cast<size_t>((posledni + 2) % 3)]);
        poradi.Zaznamy.push_back(db.Zaznamy[static_cast<size_t>(posledni)]);
        TNMediaList nacteny(test::Common());
        ASSERT_EQ(nacteny.Nacti(test::UlozDoPameti(poradi), T("")), TNVysledekNacteni::Uspech) << posledni;
        OcekavejStejnyObsah(nacteny, poradi);
    }
    EXPECT_FALSE(data.empty());
}

}  // namespace
}  // namespace diskotar

namespace diskotar {
namespace {

// Records read from a file keep their long texts in the catalogue's pool. Work on
// them afterwards (copies, edits, growth of the array, removal, another open)
// must behave as with any text; ASan checks that nothing is used after the pool
// let it go and nothing borrowed is freed.
TEST(SouborDatabaze, TextyNactenychZaznamuPrezijiUpravyIDalsiOtevreni) {
    // Declared before the catalogues that are built from it, so it is destroyed after them.
    const TNCommon common;
    TNMediaList zdroj(common);
    // Record i gets its number in the title and a description of 500 + i bytes, so each text can
    // be recognised later by its content or length.
    for (int i = 0; i < 40; ++i) {
        const int32_t k = zdroj.Pridej(TypAudio);
        zdroj.Zaznamy[static_cast<size_t>(k)].Nazev =
            T(("Dlouhý název záznamu číslo " + std::to_string(i)).c_str());
        zdroj.Zaznamy[static_cast<size_t>(k)].Popis =
            TNString(std::string(500 + static_cast<size_t>(i), 'p'));
    }
    TNVystup w;
    ASSERT_TRUE(zdroj.Uloz(w));

    TNMediaList db(common);
    ASSERT_EQ(db.Nacti(w.Data(), TNString()), TNVysledekNacteni::Uspech);
    // Taken from the first read. It has to stay intact after the source record is moved, the file
    // is read again and the catalogue is emptied.
    const TNMediaItem kopie = db.Zaznamy[3];
    db.AktivniZaznam.Kopiruj(db.Zaznamy[4], true);
    // One loaded text is replaced by a shorter one and another is made longer than it was, two
    // ways of changing a text that came from the file.
    db.Zaznamy[5].Nazev.Prirad("kratky");
    ASSERT_TRUE(db.Zaznamy[6].Popis.NastavDelku(2000));
    for (int i = 0; i < 100; ++i) {
        ASSERT_GE(db.Pridej(TypKniha), 0);  // the array grows and moves the read records
    }
    // Only marks the records; Zhustit then removes them, so 40 + 100 - 2 = 138 remain.
    db.Zaznamy[0].KOdstraneni = true;
    db.Zaznamy[7].KOdstraneni = true;
    db.Zhustit();
    EXPECT_EQ(db.Pocet(), 138);
    // The active record holds its own copy, so moving and removing records must not affect it.
    EXPECT_EQ(db.AktivniZaznam.Nazev, T("Dlouhý název záznamu číslo 4"));

    // Reads into the same catalogue, which still holds records and texts from the first read.
    ASSERT_EQ(db.Nacti(w.Data(), TNString()), TNVysledekNacteni::Uspech);  // the pool starts afresh
    EXPECT_EQ(kopie.Nazev, T("Dlouhý název záznamu číslo 3"));
    // Record 3 had 500 + 3 bytes. The next check finds 539 in record 39 of the second read, so old
    // and new texts exist side by side.
    EXPECT_EQ(kopie.Popis.Delka(), 503);
    EXPECT_EQ(db.Zaznamy[39].Popis.Delka(), 539);
    // Empties the catalogue once more, after which the copy must still read the same.
    db.NovaDatabaze();
    EXPECT_EQ(kopie.Nazev, T("Dlouhý název záznamu číslo 3"));
}

}  // namespace
}  // namespace diskotar
