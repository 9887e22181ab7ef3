/*
 * Checks the settings store TNSetup from its registered defaults to the file on disk. Tests fill a
 * store through the typed keys, turn it into bytes or a file in a temporary folder, and load it
 * into a second store or compare it with the bytes held before. Input comes from a stored sample
 * file or from the local Soubor builder, which can also write files that break the format. A store
 * given a ZaznamZprav records its messages there, so a test can tell a silent result from a
 * reported one. Refused input must leave the store's contents as they were.
 */
#include "settings/TNSetup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/Soubor.h"
#include "core/TNCommon.h"
#include "core/TNVystup.h"
#include "tests/support/DocasnaSlozka.h"
#include "tests/support/ZaznamZprav.h"

namespace diskotar {
namespace {

namespace T = TypNastaveni;
using test::DocasnaSlozka;
using test::ZaznamZprav;

// A failed read is recorded with EXPECT, because ASSERT cannot be used in a function that returns
// a value. The test then goes on with whatever d holds.
std::vector<uint8_t> NactiSoubor(const std::filesystem::path& p) {
    std::vector<uint8_t> d;
    EXPECT_TRUE(NactiCelySoubor(p, d));
    return d;
}

// Reads the sample again on each call, so a test can compare a file on disk with it after changing
// its own copy. DISKOTAR_SETTINGS_DATA must be defined for the build as the folder holding the
// sample.
std::vector<uint8_t> Maly() {
    return NactiSoubor(std::filesystem::path(DISKOTAR_SETTINGS_DATA) / "maly.setup.dat");
}

// Serialises the store in memory. Comparing two such results checks item order, codes, names and
// values at once, which is how tests show that a refused load changed nothing.
std::vector<uint8_t> Bajty(TNSetup& s) {
    std::vector<uint8_t> d;
    EXPECT_TRUE(s.Zapis(d));
    return d;
}

// A settings file of the given items, built with the core primitives only.
struct Soubor {
    TNVystup v;
    // pocet is written as given and is not checked against the items added later. Valid files must
    // add exactly that many, while the tests of bad counts pass INT32_MAX or -1 and add none.
    explicit Soubor(int32_t pocet, int verze = 1) {
        UlozHlavicku(v, "VemkMediaList_SetupFile", verze);
        v.UlozCislo(pocet, 4);
    }
    // Writes just the type code and the name. The value must follow through Cislo or Text in the
    // width that the code requires, or the reader takes the next bytes for it.
    Soubor& Polozka(uint8_t typ, std::string_view nazev) {
        v.UlozCislo(typ, 1);
        EXPECT_TRUE(TNString(nazev).Uloz(v, true, 8, true));
        return *this;
    }
    // sirka is in bytes. It also serves for array counts and text lengths, so a test can announce
    // a length with no data behind it.
    Soubor& Cislo(int64_t c, int sirka) {
        v.UlozCislo(c, sirka);
        return *this;
    }
    // bity is the width of the length prefix and must suit the item's code: 16 goes with Text2, 8
    // with Text1.
    Soubor& Text(std::string_view t, int bity) {
        EXPECT_TRUE(TNString(t).Uloz(v, true, bity, true));
        return *this;
    }
    // A failing ASSERT leaves just this helper. The calling test continues and then fails on the
    // load it tries next.
    void Zapis(const std::filesystem::path& slozka) const {
        ASSERT_TRUE(UlozSouborBezpecne(slozka / TNSetup::NazevSouboru, v.Data()).Ok());
    }
};

TEST(TNSetupVychozi, RegisteredTableFillsTheStoreInItsOrder) {
    TNSetup s;
    const std::span<const TNVychoziNastaveni> tabulka = VychoziNastaveni();
    ASSERT_EQ(s.Pocet(), static_cast<int>(tabulka.size()));
    // Other tests build on this number: the first key added to a fresh store gets index 50.
    // Registering another setting means changing them too.
    EXPECT_EQ(s.Pocet(), 50);
    for (size_t i = 0; i < tabulka.size(); ++i) {
        const TNVychoziNastaveni& r = tabulka[i];
        SCOPED_TRACE(r.Nazev);
        // Found at its own place: no earlier item has its name, and the file's order is the table's.
        EXPECT_EQ(s.NajdiPolozku(r.Nazev), static_cast<int>(i));
        const TNSetupItem& p = s.Polozka(static_cast<int>(i));
        EXPECT_EQ(p.Typ, r.Typ);
        EXPECT_EQ(p.Cislo, r.Cislo);
        EXPECT_EQ(p.Text.Utf8(), r.Text);
    }

    // A few rows against the documented table: place, code and default.
    struct Radek {
        int poradi;
        const char* klic;
        uint8_t typ;
        int32_t cislo;
    };
    // The loop above compares the store with the table that fills it, so it would still pass if a
    // row of that table were changed by mistake. These literal rows catch such a change, including
    // a moved row.
    const Radek radky[] = {
        {0, "PocetSpusteni", T::Cislo4, 0},
        {1, "PamatovatHesloDB", T::Bool, 0},
        {2, "ZapamatovaneHesloDB", T::Text1, 0},
        {4, "TextDoporuceni", T::Text2, 0},
        {8, "ZobrazovatRozsirenyTitulek", T::Bool, 1},
        {10, "PoziceSidebaru2", T::Cislo1, 4},
        {11, "SirkaSidebaru", T::Cislo2, 160},
        {16, "OknoX", T::Cislo4, -1},
        {18, "SirkaOkna", T::Cislo4, 790},
        {19, "VyskaOkna", T::Cislo4, 560},
        {21, "ID", T::Cislo4, -1},
        {34, "Pozice0Kontaktu", T::Cislo1, 2},
        {35, "Sirka0Kontaktu", T::Cislo2, 180},
        {37, "0Kontakty_Skupina", T::Cislo4, -1},
        {48, "VyskaNahledu", T::Cislo2, 145},
        {49, "PovolitAutomatickouAktualizaci", T::Bool, 1},
    };
    for (const Radek& r : radky) {
        SCOPED_TRACE(r.klic);
        const int i = s.NajdiPolozku(r.klic);
        EXPECT_EQ(i, r.poradi);
        // NajdiPolozku gives -1 for an unknown name, which must not reach Polozka as an index.
        ASSERT_GE(i, 0);
        EXPECT_EQ(s.Polozka(i).Typ, r.typ);
        EXPECT_EQ(s.Polozka(i).Cislo, r.cislo);
    }

    // The typed getters read the registered defaults of the constants.
    for (const KlicCisla* k : {&nastaveni::PoziceSidebaru2, &nastaveni::SirkaSidebaru, &nastaveni::OknoX,
                               &nastaveni::Kontakty0_Skupina, &nastaveni::VyskaNahledu}) {
        // A default is held twice, in the key constant and in the registered table. This fails
        // when the two drift apart.
        EXPECT_EQ(s.Vrat(*k), k->Vychozi) << k->Nazev;
    }
    for (const KlicPrepinace* k : {&nastaveni::PamatovatHesloDB, &nastaveni::ZobrazovatStavovyRadek,
                                   &nastaveni::PovolitZvuk, &nastaveni::NezobrazovatViteZe}) {
        EXPECT_EQ(s.Vrat(*k), k->Vychozi) << k->Nazev;
    }
    EXPECT_EQ(s.DelkaTextu(nastaveni::ZapamatovaneHesloDB), 0);
    const std::string doporuceni = s.Vrat(nastaveni::TextDoporuceni).Utf8();
    EXPECT_TRUE(doporuceni.ends_with("Přeji Ti hezký den...")) << doporuceni;
    EXPECT_NE(doporuceni.find("Kavilon Diskotar"), std::string::npos);
    // Four paragraphs, stored as Windows-1250 (ř is one byte).
    size_t odstavce = 1;
    // Stepping over the two bytes of each separator keeps find from matching the same one again.
    // The count starts at 1 because three separators divide four paragraphs.
    for (size_t p = 0; (p = doporuceni.find("\r\n", p)) != std::string::npos; p += 2) {
        ++odstavce;
    }
    EXPECT_EQ(odstavce, 4u);

    // Keys marked not registered are not there until a setter makes them.
    for (const KlicTextu* k : {&nastaveni::SouborMediaList, &nastaveni::Homepage, &nastaveni::Proxy_Pass}) {
        EXPECT_EQ(k->Registrovany, Registrace::Ne);
        EXPECT_EQ(s.NajdiPolozku(k->Nazev), -1) << k->Nazev;
    }
    EXPECT_EQ(s.NajdiPolozku(nastaveni::EmailovyUcet_PamatovatHeslo.Nazev), -1);
}

TEST(TNSetupVychozi, MissingKeyReadsEmptyAndSetterCreatesIt) {
    TNSetup s;
    EXPECT_EQ(s.NajdiPolozku(nastaveni::SouborMediaList.Nazev), -1);
    // Reading a missing key gives an empty text and does not create the item. The setter below
    // still appends it at index 50, right after the registered items 0 to 49.
    EXPECT_EQ(s.Vrat(nastaveni::SouborMediaList).Delka(), 0);
    EXPECT_EQ(s.DelkaTextu(nastaveni::SouborMediaList), 0);
    // Case-sensitive: a key differing in case is another key.
    EXPECT_EQ(s.NajdiPolozku("pocetspusteni"), -1);
    // The defaults come from registration only: an emptied store reads 0 and false.
    TNSetup prazdny;
    prazdny.Vymaz();
    EXPECT_EQ(prazdny.Vrat(nastaveni::SirkaOkna), 0);
    EXPECT_FALSE(prazdny.Vrat(nastaveni::PovolitZvuk));
    EXPECT_EQ(prazdny.Vrat(nastaveni::TextDoporuceni).Delka(), 0);

    const int i = s.Nastav(nastaveni::SouborMediaList, TNString("C:\\a.dtb"));
    EXPECT_EQ(i, 50);
    EXPECT_EQ(s.Polozka(i).Typ, T::Text2);
    EXPECT_EQ(s.DelkaTextu(nastaveni::SouborMediaList), 8);
    // The last setter's code is the one kept.
    EXPECT_EQ(s.Nastav(nastaveni::SouborMediaList.SKodem(T::Text4), TNString("x")), i);
    EXPECT_EQ(s.Polozka(i).Typ, T::Text4);
    EXPECT_EQ(s.Pocet(), 51);
    const int z = s.Nastav(nastaveni::EmailovyUcet_PamatovatHeslo, true);
    EXPECT_EQ(z, 51);
    EXPECT_EQ(s.Polozka(z).Typ, T::Bool);
    EXPECT_TRUE(s.Vrat(nastaveni::EmailovyUcet_PamatovatHeslo));
    // The code can change in both directions while the item keeps its place: SKodem stores Bool
    // first, then the plain key brings back Cislo1 at the same index t.
    const int t = s.Nastav(nastaveni::TrideniKontaktu.SKodem(T::Bool), 1);
    EXPECT_EQ(s.Polozka(t).Typ, T::Bool);
    EXPECT_EQ(s.Nastav(nastaveni::TrideniKontaktu, 0), t);
    EXPECT_EQ(s.Polozka(t).Typ, T::Cislo1);
}

TEST(TNSetupVychozi, ArrayCodesResizeTheirArrays) {
    TNSetup s;
    constexpr KlicCisla pole{"Pole", T::Cisla2};
    // For an array code the number passed to Nastav is the element count, not a value: 3 makes
    // three elements, and Vrat returns that count. Elements are then filled through Polozka.
    const int a = s.Nastav(pole, 3);
    ASSERT_GE(a, 0);
    EXPECT_EQ(s.Polozka(a).Cisla.size(), 3u);
    EXPECT_EQ(s.Vrat(pole), 3);
    const int b = s.Nastav(KlicCisla{"Texty", T::Texty1}, 2);
    ASSERT_GE(b, 0);
    EXPECT_EQ(s.Polozka(b).Texty.size(), 2u);
    EXPECT_EQ(s.Polozka(b).Texty[1].Delka(), 0);
}

// One value of each type code written and read back through the file.
struct KodPripad {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores, as GoogleTest requires.
    const char* jmeno;
    uint8_t typ;
    // Receives the index of the item "Klic", which the test has already created with typ. Being a
    // plain function pointer, it takes only lambdas without captures.
    void (*nastav)(TNSetup&, int);
};

// A settings file that cannot be read is kept aside at the next save; a save failing at any
// step leaves the file as it was. Both whoever runs the test.
TEST(TNSetup, NecitelnySouborZustaneStranouANeulozenyBezeZmeny) {
    DocasnaSlozka slozka;
    const std::filesystem::path soubor = slozka / TNSetup::NazevSouboru;
    ASSERT_TRUE(UlozSouborBezpecne(soubor, Maly()).Ok());
    TNSetup s;
    {
        // The simulated failure lasts as long as this object lives. The block ends it before the
        // save, which needs working file access.
        const TNSelhaniSouboru selhani(TNKrokSouboru::OtevreniCteni, EACCES, slozka.Cesta());
        // A file that exists but cannot be opened gives the same result as a missing one. The
        // store must still remember the difference, since the next save has to set the old file
        // aside.
        EXPECT_EQ(s.Nacti(slozka.Cesta()), TNVysledekNastaveni::ChybiSoubor);
    }
    ASSERT_TRUE(s.Uloz(slozka.Cesta()));
    EXPECT_EQ(NactiSoubor(soubor.string() + TNSetup::PriponaNenactene), Maly());

    // The save above replaced the sample, so it is put back for the second half.
    ASSERT_TRUE(UlozSouborBezpecne(soubor, Maly()).Ok());
    ASSERT_EQ(s.Nacti(slozka.Cesta()), TNVysledekNastaveni::Nacteno);
    // Makes the store differ from the file, so a save that got through despite the failure would
    // show in the bytes.
    s.ZajistiPolozku("NovyKlic", T::Cislo1);
    for (const TNKrokSouboru krok : {TNKrokSouboru::OtevreniZapisu, TNKrokSouboru::Zapis,
                                     TNKrokSouboru::Synchronizace, TNKrokSouboru::Prejmenovani}) {
        SCOPED_TRACE(static_cast<int>(krok));
        const TNSelhaniSouboru selhani(krok, ENOSPC, slozka.Cesta());
        EXPECT_FALSE(s.Uloz(slozka.Cesta()));
        EXPECT_EQ(NactiSoubor(soubor), Maly());
    }
}

class TNSetupKody : public ::testing::TestWithParam<KodPripad> {};

TEST_P(TNSetupKody, RoundTripThroughFile) {
    DocasnaSlozka slozka;
    TNSetup a;
    const int i = a.ZajistiPolozku("Klic", GetParam().typ);
    ASSERT_GE(i, 0);
    GetParam().nastav(a, i);
    ASSERT_TRUE(a.Uloz(slozka.Cesta()));

    TNSetup b;
    // Removes b's own defaults, so what is compared below can come only from the file, and index i
    // means the same item in both stores.
    b.Vymaz();
    ASSERT_EQ(b.Nacti(slozka.Cesta()), TNVysledekNastaveni::Nacteno);
    ASSERT_EQ(b.Pocet(), a.Pocet());
    const TNSetupItem& x = a.Polozka(i);
    const TNSetupItem& y = b.Polozka(i);
    EXPECT_EQ(y.Typ, x.Typ);
    EXPECT_EQ(y.Nazev, x.Nazev);
    EXPECT_EQ(y.Cislo, x.Cislo);
    EXPECT_EQ(y.Text, x.Text);
    EXPECT_EQ(y.Cisla, x.Cisla);
    EXPECT_EQ(y.Texty, x.Texty);
    // Datum carries no time and Cas no date, so only the parts that belong to the code are
    // compared. DatumCas sets both flags.
    const bool datum = x.Typ == T::Datum || x.Typ == T::DatumCas;
    const bool cas = x.Typ == T::Cas || x.Typ == T::DatumCas;
    if (datum) {
        EXPECT_EQ(y.DatumCas.TextDatum(), x.DatumCas.TextDatum());
    }
    if (cas) {
        EXPECT_EQ(y.DatumCas.Hodina, x.DatumCas.Hodina);
        EXPECT_EQ(y.DatumCas.Minuta, x.DatumCas.Minuta);
        EXPECT_EQ(y.DatumCas.Sekunda, x.DatumCas.Sekunda);
    }
    // Whatever came in goes out again unchanged.
    EXPECT_EQ(Bajty(b), Bajty(a));
}

// Values sit at the edges of each code where possible: 255 and 65535 are the largest for one and
// two bytes, INT32_MIN the smallest for four. The last row has an unknown code and an empty
// setter, to show that such an item also survives the file.
const KodPripad kKody[] = {
    {"Cislo1", T::Cislo1,
     [](TNSetup& s, int) {
         s.Nastav(KlicCisla{"Klic", T::Cislo1}, 255);
     }},
    {"Cislo2", T::Cislo2,
     [](TNSetup& s, int) {
         s.Nastav(KlicCisla{"Klic", T::Cislo2}, 65535);
     }},
    {"Cislo4", T::Cislo4,
     [](TNSetup& s, int) {
         s.Nastav(KlicCisla{"Klic", T::Cislo4}, INT32_MIN);
     }},
    {"Bool", T::Bool, [](TNSetup& s, int) { s.Nastav(KlicPrepinace{"Klic"}, true); }},
    {"Text1", T::Text1,
     [](TNSetup& s, int) {
         // The longest text a one-byte length can describe, made of a byte above 127 so that a
         // change of encoding on the way would show.
         s.Nastav(KlicTextu{"Klic", T::Text1}, TNString(std::string(255, '\xE8')));
     }},
    {"Text2", T::Text2,
     [](TNSetup& s, int) {
         s.Nastav(KlicTextu{"Klic", T::Text2}, TNString(std::string(65535, 'a')));
     }},
    {"Text4", T::Text4,
     [](TNSetup& s, int) {
         // 70000 bytes do not fit a two-byte length. Filling them with zeros shows that the length
         // comes from the prefix and not from a terminator.
         s.Nastav(KlicTextu{"Klic", T::Text4}, TNString(std::string(70000, '\0')));
     }},
    {"Datum", T::Datum, [](TNSetup& s, int i) { s.Polozka(i).DatumCas = TNDatumCas::Datum(31, 12, 2099); }},
    {"Cas", T::Cas,
     [](TNSetup& s, int i) {
         s.Polozka(i).DatumCas.Hodina = 23;
         s.Polozka(i).DatumCas.Minuta = 59;
         s.Polozka(i).DatumCas.Sekunda = 59;
     }},
    {"DatumCas", T::DatumCas,
     [](TNSetup& s, int i) {
         s.Polozka(i).DatumCas = TNDatumCas::Datum(29, 2, 2024);
         s.Polozka(i).DatumCas.Hodina = 1;
         s.Polozka(i).DatumCas.Sekunda = 7;
     }},
    {"Cisla4", T::Cisla4,
     [](TNSetup& s, int i) {
         // The count is set first so that it agrees with the three elements assigned next.
         s.Nastav(KlicCisla{"Klic", T::Cisla4}, 3);
         s.Polozka(i).Cisla = {INT32_MIN, -1, INT32_MAX};
     }},
    {"Cisla1", T::Cisla1,
     [](TNSetup& s, int i) {
         s.Nastav(KlicCisla{"Klic", T::Cisla1}, 2);
         s.Polozka(i).Cisla = {0, 255};
     }},
    {"Cisla2", T::Cisla2,
     [](TNSetup& s, int i) {
         s.Nastav(KlicCisla{"Klic", T::Cisla2}, 2);
         s.Polozka(i).Cisla = {65535, 1};
     }},
    {"Texty4", T::Texty4,
     [](TNSetup& s, int i) {
         s.Nastav(KlicCisla{"Klic", T::Texty4}, 2);
         // 300 bytes need more than a one-byte length. The second text stays empty, so an empty
         // element at the end of an array is covered; Texty1 below has the empty one first.
         s.Polozka(i).Texty[0].Prirad(std::string(300, 'q'));
     }},
    {"Texty1", T::Texty1,
     [](TNSetup& s, int i) {
         s.Nastav(KlicCisla{"Klic", T::Texty1}, 2);
         s.Polozka(i).Texty[1].Prirad("konec");
     }},
    {"Texty2", T::Texty2,
     [](TNSetup& s, int i) {
         s.Nastav(KlicCisla{"Klic", T::Texty2}, 1);
         s.Polozka(i).Texty[0].Prirad(std::string(1000, 'z'));
     }},
    {"NeznamyKod", 77, [](TNSetup&, int) {}},
};

INSTANTIATE_TEST_SUITE_P(VsechnyKody, TNSetupKody, ::testing::ValuesIn(kKody),
                         [](const auto& pripad) { return std::string(pripad.param.jmeno); });

TEST(TNSetupSoubor, HandMadeFileReadAndWrittenBackByteForByte) {
    const std::vector<uint8_t> maly = Maly();
    // Pins the sample's size, so a damaged or converted copy is noticed here and not in some later
    // value.
    ASSERT_EQ(maly.size(), 344u);
    TNSetup s;
    s.Vymaz();
    ASSERT_EQ(s.Precti(maly), TNVysledekNastaveni::Nacteno);
    ASSERT_EQ(s.Pocet(), 17);
    // One- and two-byte numbers are read as unsigned: as signed ones, 200 would come back as -56
    // and the 65535 below as -1. Four-byte numbers keep their sign, as -7 shows.
    EXPECT_EQ(s.Vrat(nastaveni::PoziceSidebaru2), 200);
    EXPECT_EQ(s.Vrat(nastaveni::SirkaSidebaru), 65535);
    EXPECT_EQ(s.Vrat(nastaveni::OknoX), -7);
    EXPECT_TRUE(s.Vrat(nastaveni::Maximalizovano));
    EXPECT_EQ(s.Vrat(nastaveni::Novinky_Nadpis).Utf8(), "Žluťoučký");
    EXPECT_EQ(s.Vrat(nastaveni::SouborMediaList).Pohled(), "C:\\Data\\filmy.dtb");
    EXPECT_EQ(s.Vrat(nastaveni::Homepage).Pohled(), "http://example.org/");
    EXPECT_EQ(s.Polozka(s.NajdiPolozku("Datum")).DatumCas.TextDatum(), "24.12.2023");
    const TNDatumCas& cas = s.Polozka(s.NajdiPolozku("Cas")).DatumCas;
    EXPECT_EQ((std::vector<int>{cas.Hodina, cas.Minuta, cas.Sekunda}), (std::vector<int>{23, 59, 58}));
    EXPECT_EQ(s.Polozka(s.NajdiPolozku("DatumCas")).DatumCas.TextDatumCas(), "29.02.2024 07:05:03");
    EXPECT_EQ(s.Polozka(s.NajdiPolozku("Cisla4")).Cisla, (std::vector<int32_t>{-1, 0, INT32_MAX}));
    EXPECT_EQ(s.Polozka(s.NajdiPolozku("Cisla1")).Cisla, (std::vector<int32_t>{0, 255}));
    EXPECT_EQ(s.Polozka(s.NajdiPolozku("Cisla2")).Cisla, (std::vector<int32_t>{1, 65535}));
    // In an array item Cislo holds the element count.
    EXPECT_EQ(s.Polozka(s.NajdiPolozku("Texty4")).Cislo, 2);
    EXPECT_EQ(s.Polozka(s.NajdiPolozku("Texty4")).Texty[0].Pohled(), "abc");
    EXPECT_EQ(s.Polozka(s.NajdiPolozku("Texty2")).Texty[0].Pohled(), "yz");
    EXPECT_EQ(s.Polozka(s.NajdiPolozku("NeznamyKod")).Typ, 7);

    // Equal bytes mean that the file's item order is kept and that an item with the unknown code 7
    // is written back with its content.
    EXPECT_EQ(Bajty(s), maly);
}

TEST(TNSetupSoubor, FileOverridesDefaultsKeepsForeignTypesAndUnknownKeys) {
    DocasnaSlozka slozka;
    // A registered key with another code and a value its registered code could not hold,
    // and a key nothing registers.
    Soubor(2)
        .Polozka(T::Cislo4, nastaveni::SirkaSidebaru.Nazev)
        .Cislo(100000, 4)
        .Polozka(T::Text2, "Cizi")
        .Text("hodnota", 16)
        .Zapis(slozka.Cesta());
    ZaznamZprav zpravy;
    TNSetup s(&zpravy);
    constexpr KlicTextu cizi{"Cizi", T::Text2};
    ASSERT_EQ(s.Nacti(slozka.Cesta()), TNVysledekNastaveni::Nacteno);
    // 50 registered items plus "Cizi". SirkaSidebaru replaces its default in place and adds no
    // item.
    EXPECT_EQ(s.Pocet(), 51);
    EXPECT_EQ(s.Vrat(nastaveni::SirkaSidebaru), 100000);
    EXPECT_EQ(s.Polozka(s.NajdiPolozku(nastaveni::SirkaSidebaru.Nazev)).Typ, T::Cislo4);
    EXPECT_EQ(s.Vrat(cizi).Pohled(), "hodnota");
    // A registered key that the file does not mention keeps its default.
    EXPECT_EQ(s.Vrat(nastaveni::VyskaNahledu), 145);
    ASSERT_TRUE(s.Uloz(slozka.Cesta()));

    TNSetup znovu;
    znovu.Vymaz();
    ASSERT_EQ(znovu.Nacti(slozka.Cesta()), TNVysledekNastaveni::Nacteno);
    const int i = znovu.NajdiPolozku(nastaveni::SirkaSidebaru.Nazev);
    EXPECT_EQ(znovu.Polozka(i).Typ, T::Cislo4);
    EXPECT_EQ(znovu.Vrat(nastaveni::SirkaSidebaru), 100000);
    EXPECT_EQ(znovu.Vrat(cizi).Pohled(), "hodnota");
    EXPECT_TRUE(zpravy.Zpravy().empty());
    // Until a setter writes the key's own code again.
    EXPECT_EQ(znovu.Nastav(nastaveni::SirkaSidebaru, 200), i);
    EXPECT_EQ(znovu.Polozka(i).Typ, T::Cislo2);
}

TEST(TNSetupSoubor, EmptyMissingAndForeignFilesKeepValuesSilently) {
    DocasnaSlozka slozka;
    ZaznamZprav zpravy;
    TNSetup s(&zpravy);
    s.Nastav(nastaveni::PocetSpusteni, 9);
    // Taken after the change to 9, so a load that fell back to the defaults would also be noticed.
    const std::vector<uint8_t> pred = Bajty(s);

    EXPECT_EQ(s.Nacti(slozka.Cesta()), TNVysledekNastaveni::ChybiSoubor);
    Soubor(0).Zapis(slozka.Cesta());
    EXPECT_EQ(s.Nacti(slozka.Cesta()), TNVysledekNastaveni::Nacteno);
    EXPECT_EQ(Bajty(s), pred);

    // The item itself is well formed and would set the value to 1. Only the version differs, so
    // the header alone must cause the refusal, before any item is taken over.
    Soubor(1, 2).Polozka(T::Cislo4, nastaveni::PocetSpusteni.Nazev).Cislo(1, 4).Zapis(slozka.Cesta());
    EXPECT_EQ(s.Nacti(slozka.Cesta()), TNVysledekNastaveni::CiziSoubor);
    EXPECT_EQ(Bajty(s), pred);
    EXPECT_TRUE(zpravy.Zpravy().empty());
}

TEST(TNSetupSoubor, EveryTruncationRefusedWithoutAdoptingAnything) {
    const std::vector<uint8_t> maly = Maly();
    ZaznamZprav zpravy;
    TNSetup s(&zpravy);
    s.Nastav(nastaveni::PocetSpusteni, 5);
    const std::vector<uint8_t> pred = Bajty(s);
    // Starts with empty input and stops one byte short of the whole file, since the full length is
    // valid. Cuts thus fall inside the header, names, lengths and values alike.
    for (size_t n = 0; n < maly.size(); ++n) {
        SCOPED_TRACE(n);
        zpravy.Vymaz();
        EXPECT_EQ(s.Precti(std::span(maly.data(), n)), TNVysledekNastaveni::Poskozeny);
        // Long cuts contain many complete items before the break. They must not reach the store
        // either, so reading has to finish before anything is adopted.
        EXPECT_EQ(Bajty(s), pred);
    }
}

TEST(TNSetupSoubor, DamagedFileGivesMessageAndIsKeptAsideBySave) {
    DocasnaSlozka slozka;
    const std::vector<uint8_t> maly = Maly();
    // Losing three bytes harms only the end of the file; the items before it can still be read.
    const std::vector<uint8_t> useknuty(maly.begin(), maly.end() - 3);
    ASSERT_TRUE(UlozSouborBezpecne(slozka / TNSetup::NazevSouboru, useknuty).Ok());

    ZaznamZprav zpravy;
    TNSetup s(&zpravy);
    EXPECT_EQ(s.Nacti(slozka.Cesta()), TNVysledekNastaveni::Poskozeny);
    ASSERT_EQ(zpravy.Zpravy().size(), 1u);
    EXPECT_EQ(zpravy.Zpravy()[0].Titulek, "Chyba");
    EXPECT_EQ(zpravy.Zpravy()[0].Ikona, TNIkona::Chyba);
    EXPECT_NE(zpravy.Zpravy()[0].Text.find("poškozený"), std::string::npos);
    // The file holds 200 for this key, so 4, the default, shows that its readable part was not
    // adopted.
    EXPECT_EQ(s.Vrat(nastaveni::PoziceSidebaru2), 4);

    // The save at exit must not destroy what the user may still recover.
    ASSERT_TRUE(s.Uloz(slozka.Cesta()));
    EXPECT_EQ(NactiSoubor(slozka / (std::string(TNSetup::NazevSouboru) + TNSetup::PriponaNenactene)),
              useknuty);
    TNSetup znovu;
    // The save also wrote a new, readable file under the usual name, so the next start reports
    // nothing damaged.
    EXPECT_EQ(znovu.Nacti(slozka.Cesta()), TNVysledekNastaveni::Nacteno);
}

TEST(TNSetupSoubor, HostileCountsRefusedBeforeAllocating) {
    struct Pripad {
        const char* jmeno;
        Soubor soubor;
    };
    std::vector<Pripad> pripady;
    pripady.push_back({"item count", Soubor(INT32_MAX)});
    pripady.push_back({"negative item count", Soubor(-1)});
    for (uint8_t kod : {T::Cisla4, T::Cisla1, T::Cisla2, T::Texty4, T::Texty1, T::Texty2}) {
        Soubor a(1);
        // Announces INT32_MAX elements and then ends. A reader that reserved space by the count
        // first would ask for about 8 GiB of four-byte numbers.
        a.Polozka(kod, "Pole").Cislo(INT32_MAX, 4);
        pripady.push_back({"array count", std::move(a)});
        Soubor b(1);
        b.Polozka(kod, "Pole").Cislo(-5, 4);
        pripady.push_back({"negative array count", std::move(b)});
    }
    Soubor t(1);
    // Reads as 4294967280 when unsigned and as -16 when signed. It must be refused either way.
    t.Polozka(T::Text4, "Text").Cislo(0xFFFFFFF0, 4);
    pripady.push_back({"text length", std::move(t)});
    Soubor p(1);
    // Here the count of 1 is valid and the length of the text inside the array is the bad one, so
    // checking the count is not enough.
    p.Polozka(T::Texty4, "Texty").Cislo(1, 4).Cislo(0x7FFFFFFF, 4);
    pripady.push_back({"array text length", std::move(p)});

    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.jmeno);
        TNSetup s;
        EXPECT_EQ(s.Precti(c.soubor.v.Data()), TNVysledekNastaveni::Poskozeny);
        EXPECT_EQ(s.Pocet(), 50);
    }
}

TEST(TNSetupRozsah, SettersRefuseWhatTheCodeCannotHoldNamingTheKey) {
    // The same name under the code of each case: either a number or a text of that length.
    struct Pripad {
        const char* jmeno;
        std::optional<KlicCisla> cislo;
        // Wider than any code, so that 2^31, one above INT32_MAX, reaches the setter without
        // wrapping.
        int64_t hodnota;
        std::optional<KlicTextu> text;
        size_t delkaTextu;
    };
    const Pripad pripady[] = {
        {"300 in code 1", KlicCisla{"MujKlic", T::Cislo1}, 300, {}, 0},
        {"-1 in code 1", KlicCisla{"MujKlic", T::Cislo1}, -1, {}, 0},
        {"65536 in code 2", KlicCisla{"MujKlic", T::Cislo2}, 65536, {}, 0},
        {"-1 in code 2", KlicCisla{"MujKlic", T::Cislo2}, -1, {}, 0},
        {"2^31 in code 3", KlicCisla{"MujKlic", T::Cislo4}, INT64_C(1) << 31, {}, 0},
        {"negative count", KlicCisla{"MujKlic", T::Cisla1}, -1, {}, 0},
        {"256 bytes in code 50", {}, 0, KlicTextu{"MujKlic", T::Text1}, 256},
        {"65536 bytes in code 51", {}, 0, KlicTextu{"MujKlic", T::Text2}, 65536},
    };
    constexpr KlicCisla muj{"MujKlic", T::Cislo1};
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.jmeno);
        ZaznamZprav zpravy;
        TNSetup s(&zpravy);
        // Gives the key a valid value and code first. A refused setter must leave both, so a code
        // changed before the range check would be caught below.
        s.Nastav(muj, 7);
        // Each row fills one of the two optionals, and that decides which setter is called.
        const int r = c.cislo ? s.Nastav(*c.cislo, c.hodnota)
                              : s.Nastav(*c.text, TNString(std::string(c.delkaTextu, 'x')));
        EXPECT_EQ(r, -1);
        EXPECT_EQ(s.Vrat(muj), 7);
        EXPECT_EQ(s.Polozka(s.NajdiPolozku(muj.Nazev)).Typ, T::Cislo1);
        ASSERT_EQ(zpravy.Zpravy().size(), 1u);
        EXPECT_NE(zpravy.Zpravy()[0].Text.find("MujKlic"), std::string::npos) << zpravy.Zpravy()[0].Text;
    }
    // The limits themselves are accepted.
    TNSetup s;
    EXPECT_GE(s.Nastav(KlicCisla{"A", T::Cislo1}, 255), 0);
    EXPECT_GE(s.Nastav(KlicCisla{"B", T::Cislo2}, 65535), 0);
    EXPECT_GE(s.Nastav(KlicTextu{"C", T::Text1}, TNString(std::string(255, 'x'))), 0);
}

TEST(TNSetupRozsah, WriterRefusesValuesThatNoLongerFitNamingTheKey) {
    struct Pripad {
        const char* jmeno;
        // Brings the store into a state the range-checking setters would refuse, so that the check
        // made while writing is the one tested.
        void (*priprav)(TNSetup&);
    };
    const Pripad pripady[] = {
        {"long text switched to code 50",
         [](TNSetup& s) {
             // 300 bytes are valid for Text2. ZajistiPolozku then switches the item to Text1,
             // whose limit is 255, and keeps the text.
             s.Nastav(KlicTextu{"MujKlic", T::Text2}, TNString(std::string(300, 'x')));
             s.ZajistiPolozku("MujKlic", T::Text1);
         }},
        {"number switched to code 1",
         [](TNSetup& s) {
             s.Nastav(KlicCisla{"MujKlic", T::Cislo4}, 300);
             s.Polozka(s.NajdiPolozku("MujKlic")).Typ = T::Cislo1;
         }},
        {"array element beyond 1 byte",
         [](TNSetup& s) {
             s.Nastav(KlicCisla{"MujKlic", T::Cisla1}, 1);
             // One above the largest one-byte value. The setter checked only the count, as
             // elements are written directly.
             s.Polozka(s.NajdiPolozku("MujKlic")).Cisla[0] = 256;
         }},
        {"array text beyond 1-byte prefix",
         [](TNSetup& s) {
             s.Nastav(KlicCisla{"MujKlic", T::Texty1}, 1);
             s.Polozka(s.NajdiPolozku("MujKlic")).Texty[0].Prirad(std::string(256, 'y'));
         }},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.jmeno);
        DocasnaSlozka slozka;
        ZaznamZprav zpravy;
        TNSetup s(&zpravy);
        c.priprav(s);
        // Drops anything reported during preparation, so the single message expected below belongs
        // to the save.
        zpravy.Vymaz();
        EXPECT_FALSE(s.Uloz(slozka.Cesta()));
        EXPECT_FALSE(std::filesystem::exists(slozka / TNSetup::NazevSouboru));
        // Beyond the missing settings file, this shows that no temporary or set-aside file was
        // left behind.
        EXPECT_TRUE(std::filesystem::is_empty(slozka.Cesta()));
        ASSERT_EQ(zpravy.Zpravy().size(), 1u);
        EXPECT_NE(zpravy.Zpravy()[0].Text.find("MujKlic"), std::string::npos) << zpravy.Zpravy()[0].Text;
    }
}

}  // namespace
}  // namespace diskotar
