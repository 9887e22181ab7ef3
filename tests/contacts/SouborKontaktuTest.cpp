/*
 * Pins the binary contact file down from both sides: the bytes that saving gives, the fields that
 * loading restores, and what stays untouched when either is refused. Tests change the book behind
 * K() and compare two UlozDoPameti images, since equal bytes show at once that the saved state is
 * the same. Nacti and UlozDoPameti work in memory, while NactiSoubor and UlozSoubor use a path and
 * also touch the settings and the message list. The offsets patched by the damage tests rest on
 * the layout fixed by the first two tests, so a format change affects them together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/TNVystup.h"
#include "tests/contacts/Pomocne.h"
#include "tests/support/Alokace.h"

namespace diskotar::test {
namespace {

TEST(SouborKontaktu, NovyAdresarMaVychoziSkupinyAZapiseSeBeztratne) {
    Adresar a;
    TNKontakty& k = a.K();
    // The loop below indexes five groups directly, so a wrong count has to end the test here.
    ASSERT_EQ(k.Skupiny.Pocet(), 5);
    const char* nazvy[] = {"Rodina", "Přátelé", "Kolegové", "Zákaznící", "Konkurenti"};
    for (int32_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const auto& s = k.Skupiny.Skupiny[static_cast<size_t>(i)];
        // In a new book a group's ID equals its position, 0 to 4, while contact IDs start at 1
        // (DalsiID below).
        EXPECT_EQ(s.ID, i);
        EXPECT_EQ(s.Barva, 0xFFFFFFu);
        EXPECT_EQ(s.Nazev.Utf8(), nazvy[i]);
        EXPECT_TRUE(s.Popis.Prazdny());
    }
    EXPECT_EQ(k.DalsiID, 1);
    EXPECT_EQ(k.ZnackaSlozky.Utf8(), "textovka-2");

    const auto soubor = UlozDoPameti(k);
    // Header: length 12, the signature, version 1, product 4.
    const std::vector<uint8_t> hlavicka = {12,  0,   'V', 'e', 'm', 'k', 'C', 'o', 'n',
                                           't', 'a', 'c', 't', 's', 1,   0,   4,   0};
    // Without this size check, the range of 18 header bytes could run past the end of a shorter
    // file.
    ASSERT_GE(soubor.size(), hlavicka.size());
    EXPECT_EQ(std::vector<uint8_t>(soubor.begin(), soubor.begin() + 18), hlavicka);
    // The body ends with the empty column set (version 2, no columns, next ID 1) and two zero extension
    // words.
    const std::vector<uint8_t> konec = {2, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::vector<uint8_t>(soubor.end() - 18, soubor.end()), konec);

    // The image is loaded back into the same book and saved again. Equal bytes mean that neither
    // direction loses or changes anything, even for a book without contacts.
    ASSERT_TRUE(a.K().Nacti(soubor));
    EXPECT_EQ(UlozDoPameti(a.K()), soubor);
}

TEST(SouborKontaktu, TextyJsouInvertovane) {
    Adresar a;
    const auto prazdny = UlozDoPameti(a.K());
    // The return value is the position in Kontakty, here 0. The ID is a separate number, and the
    // saved bytes below show it as 1.
    ASSERT_EQ(a.K().PridejKontakt(T("Eva")), 0);
    const auto soubor = UlozDoPameti(a.K());
    // The contact follows the empty book's bytes: ID 1, no groups, then the full name.
    ASSERT_GE(soubor.size(), prazdny.size() + 13);
    const std::vector<uint8_t> zacatek(soubor.begin() + static_cast<std::ptrdiff_t>(prazdny.size()),
                                       soubor.begin() + static_cast<std::ptrdiff_t>(prazdny.size()) + 13);
    // Integers are little-endian: four bytes for ID 1, four for the group count 0, two for the
    // text length 3. Each text byte is stored with its bits inverted: 'E' is 0x45 and becomes
    // 0xBA, 'v' 0x76 becomes 0x89, 'a' 0x61 becomes 0x9E.
    EXPECT_EQ(zacatek, (std::vector<uint8_t>{1, 0, 0, 0, 0, 0, 0, 0, 0x03, 0x00, 0xBA, 0x89, 0x9E}));
    // MinVelikost is the size of a contact whose texts are all empty, so a contact with just a
    // name of three bytes adds exactly three.
    EXPECT_EQ(soubor.size() - prazdny.size(), TNKontakt::MinVelikost + 3);
}

// The expected values mirror the contents of the fixture. Distinct values in neighbouring fields
// make a swapped or skipped field show up, because everything read after it would shift as well.
TEST(SouborKontaktu, FixturaSePrectePoleProPole) {
    Adresar a;
    ASSERT_TRUE(a.K().Nacti(NactiData(Fixtura("kontakty_v1.dat"))));
    const TNKontakty& k = a.K();
    EXPECT_EQ(k.ZnackaSlozky.Utf8(), "textovka-3");
    ASSERT_EQ(k.Skupiny.Pocet(), 2);
    // The second group has ID 7, so a group's ID must not be taken for its index. The contact
    // below refers to its groups as 0 and 7, by ID.
    EXPECT_EQ(k.Skupiny.Skupiny[1].ID, 7);
    EXPECT_EQ(k.Skupiny.Skupiny[1].Barva, 0x00FF00u);
    EXPECT_EQ(k.Skupiny.Skupiny[1].Nazev.Utf8(), "Chataři");
    EXPECT_EQ(k.Skupiny.Skupiny[1].Popis.Utf8(), "Sousedé z chaty");
    EXPECT_EQ(k.DalsiID, 9);
    ASSERT_EQ(k.Sloupce.Pocet(), 1);
    EXPECT_EQ(k.Sloupce.Sloupce[0].Titulek.Utf8(), "Jméno");
    EXPECT_EQ(k.Sloupce.Sloupce[0].Sirka, 150);
    EXPECT_EQ(k.Sloupce.DalsiID, 2);

    ASSERT_EQ(k.Pocet(), 2);
    const TNKontakt& adam = k.Kontakty[0];
    EXPECT_EQ(adam.ID, 3);
    EXPECT_EQ(adam.Skupiny, (std::vector<int32_t>{0, 7}));
    EXPECT_EQ(adam.CeleJmeno.Utf8(), "Adam Novák");
    EXPECT_EQ(adam.Pohlavi, 2);
    EXPECT_EQ(adam.DatumNarozeni, TNDatumCas::Datum(29, 2, 1984));
    EXPECT_TRUE(adam.Upozornovat);
    EXPECT_EQ(adam.MobilniTelefon.Utf8(), "+420 601 000 001");
    EXPECT_EQ(adam.Email.Utf8(), "adam@example.cz");
    EXPECT_EQ(adam.Internet.Utf8(), "https://example.cz/");
    EXPECT_EQ(adam.Skype.Utf8(), "skype.jmeno");
    EXPECT_EQ(adam.Prijmeni.Utf8(), "Novák");
    EXPECT_EQ(adam.PSC.Utf8(), "602 00");
    EXPECT_EQ(adam.Obec.Utf8(), "Brno");
    EXPECT_EQ(adam.Poznamka.Utf8(), "První řádek\r\nDruhý řádek");
    // Reserved fields, each with a value that is not its default.
    EXPECT_EQ(adam.RezervaTextA.Utf8(), "r");
    EXPECT_EQ(adam.RezervaPriznakA, 1);
    EXPECT_EQ(adam.RezervaCisloA, 11);
    EXPECT_EQ(adam.RezervaCisloB, 12);
    EXPECT_EQ(adam.RezervaCisloC, 13);
    EXPECT_EQ(adam.RezervaCisloD, 14);
    EXPECT_EQ(adam.RezervaCisloE, 15);
    EXPECT_EQ(adam.RezervaCisloF, 16);
    EXPECT_EQ(adam.RezervaPriznakB, 0);
    EXPECT_EQ(adam.RezervaPriznakC, 1);
    EXPECT_EQ(adam.RezervaPriznakD, 2);
    EXPECT_EQ(adam.RezervaPriznakE, 3);
    // Four different bytes reveal a wrong byte order. The two values after it are the limits of an
    // unsigned 32-bit field, and 0xFFFFFFFF must not come back as -1.
    EXPECT_EQ(adam.RezervaCisloG, 0x01020304u);
    EXPECT_EQ(adam.RezervaCisloH, 0u);
    EXPECT_EQ(adam.RezervaCisloI, 0xFFFFFFFFu);
    EXPECT_EQ(adam.RezervaTextB.Utf8(), "rezerva B");
    EXPECT_EQ(adam.RezervaTextD.Utf8(), "ř");

    const TNKontakt& eva = k.Kontakty[1];
    EXPECT_EQ(eva.ID, 8);
    EXPECT_TRUE(eva.Skupiny.empty());
    EXPECT_EQ(eva.CeleJmeno.Utf8(), "Eva Černá");
    EXPECT_EQ(eva.MobilniTelefon2.Utf8(), "777 000 111");
    EXPECT_EQ(eva.CisloPrukazu.Utf8(), "123456789");
}

// A file written by this program comes back byte for byte; one with extension
// bytes after every contact is read by skipping them and written back without.
TEST(SouborKontaktu, FixturySeZapisiZpet) {
    const auto v1 = NactiData(Fixtura("kontakty_v1.dat"));
    for (const char* nazev : {"kontakty_v1.dat", "kontakty_rozsireni.dat"}) {
        SCOPED_TRACE(nazev);
        Adresar a;
        ASSERT_TRUE(a.K().NactiSoubor(Fixtura(nazev), true));
        EXPECT_EQ(Jmena(a.K()), (std::vector<std::string>{"Adam Novák", "Eva Černá"}));
        const auto cil = a.Slozka / "zpet.dat";
        ASSERT_TRUE(a.K().UlozSoubor(cil, true));
        // Both rounds compare with the plain fixture, so the two fixtures must hold the same book
        // apart from the extension bytes.
        EXPECT_EQ(NactiData(cil), v1);
        EXPECT_TRUE(a.Zpravy.Zpravy().empty());
    }
}

// Every proper prefix of a valid file is refused and the book in memory stays.
TEST(SouborKontaktu, KazdeZkraceniJeOdmitnuto) {
    for (const char* nazev : {"kontakty_v1.dat", "kontakty_rozsireni.dat"}) {
        const auto data = NactiData(Fixtura(nazev));
        Adresar a;
        a.K().PridejKontakt(T("Zůstane"));
        const auto pred = UlozDoPameti(a.K());
        // The loop runs from the empty prefix up to one byte short of the whole file, so a cut
        // falls inside every field. The asserts stop at the first bad length instead of reporting
        // thousands.
        for (size_t n = 0; n < data.size(); ++n) {
            SCOPED_TRACE(std::string(nazev) + " bytes " + std::to_string(n));
            ASSERT_FALSE(a.K().Nacti(std::span<const uint8_t>(data.data(), n)));
            ASSERT_EQ(UlozDoPameti(a.K()), pred);
        }
    }
}

// Counts that the remaining bytes cannot back are refused before anything is sized from them.
TEST(SouborKontaktu, NesmyslnePoctyJsouOdmitnutyBezAlokace) {
    Adresar zdroj;
    const auto prazdny = UlozDoPameti(zdroj.K());
    zdroj.K().PridejKontakt(T("Eva"));
    const auto zaklad = UlozDoPameti(zdroj.K());
    // The contact is appended after the empty book's bytes, so their number is its offset.
    // Counting back over the 18 closing bytes gives the column count at -16, the extension flag at
    // -8 and the extension size at -4. The contact's own group count follows its four-byte ID, at
    // +4.
    const size_t kontakt = prazdny.size();
    struct Pripad {
        const char* nazev;
        size_t pozice;
        uint32_t hodnota;
        uint32_t priznak;  // extension flag written as well when non-zero
    };
    // The values sit on the edges of a length check. Negative counts have the top bit set. 2^30
    // four-byte IDs make 2^32 bytes, which is 0 in 32-bit arithmetic and would pass a careless
    // test. A count of 2 with one contact present, or one extension byte where none follows, is
    // too large by the smallest step.
    const Pripad pripady[] = {
        {"kontaktu 2^31-1", 29, 0x7FFFFFFF, 0},
        {"kontaktu zaporne", 29, 0xFFFFFFFF, 0},
        {"kontaktu o jeden vic", 29, 2, 0},
        {"skupin 2^31-1", 33, 0x7FFFFFFF, 0},
        {"skupin zaporne", 33, 0x80000000, 0},
        {"sloupcu 2^31-1", kontakt - 16, 0x7FFFFFFF, 0},
        {"ID skupin kontaktu 2^31-1", kontakt + 4, 0x7FFFFFFF, 0},
        {"ID skupin kontaktu 2^30", kontakt + 4, 0x40000000, 0},
        {"rozsireni 2^31-1", kontakt - 4, 0x7FFFFFFF, 1},
        {"rozsireni zaporne", kontakt - 4, 0xFFFFFFFF, 1},
        {"rozsireni o bajt vic", kontakt - 4, 1, 1},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        auto data = zaklad;
        PrepisCislo(data, p.pozice, p.hodnota);
        if (p.priznak) {
            PrepisCislo(data, kontakt - 8, p.priznak);
        }
        Adresar a;
        const auto pred = UlozDoPameti(a.K());
        {
            // The probe's scope holds just the load, so the allocations of the two saves around it
            // are not measured. A buffer sized from a count such as 2^31-1 would far exceed the 64
            // KiB limit.
            const SondaAlokaci sonda;
            EXPECT_FALSE(a.K().Nacti(data));
            EXPECT_LT(sonda.Nejvetsi(), 64u * 1024u);
        }
        EXPECT_EQ(UlozDoPameti(a.K()), pred);
    }
}

// A file that exists but is not a valid contact file must leave the book, its changed flag and the
// settings alone. This differs from a missing file, which replaces the book with a new one.
TEST(SouborKontaktu, CiziPodpisNeboVerzeNejsouPrevzaty) {
    const auto dobry = NactiData(Fixtura("kontakty_v1.dat"));
    struct Pripad {
        const char* nazev;
        std::vector<uint8_t> data;
    };
    std::vector<Pripad> pripady;
    auto podpis = dobry;
    // The signature fills bytes 2 to 13, so this alters its last letter. Byte 14 below is the low
    // byte of the version, where 1 is the accepted value.
    podpis[13] = 'z';
    pripady.push_back({"jiny podpis", podpis});
    for (uint8_t verze : {0, 2, 255}) {
        auto v = dobry;
        v[14] = verze;
        pripady.push_back({"verze", v});
    }
    pripady.push_back({"prazdny soubor", {}});
    pripady.push_back({"nahodna data", std::vector<uint8_t>(100, 0x5A)});

    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Adresar a;
        a.Hodnoty.Soubor = "/puvodni/kontakty.dat";
        a.K().PridejKontakt(T("Zůstane"));
        a.K().Zmeneno = true;
        const auto pred = UlozDoPameti(a.K());
        const auto cesta = a.Slozka / "cizi.dat";
        ZapisData(cesta, p.data);

        EXPECT_FALSE(a.K().NactiSoubor(cesta, true));
        EXPECT_EQ(UlozDoPameti(a.K()), pred);
        EXPECT_TRUE(a.K().Zmeneno);
        EXPECT_EQ(a.Hodnoty.Soubor, "/puvodni/kontakty.dat");
        EXPECT_FALSE(a.Hodnoty.PrvniOtevren);
        ASSERT_EQ(a.Zpravy.Zpravy().size(), 1u);
        EXPECT_EQ(a.Zpravy.Zpravy()[0],
                  test::OcekavanaZprava("Soubor kontaktů \"" + cesta.string() +
                                            "\" nelze načíst.\nSoubor je poškozen nebo nejde o soubor "
                                            "kontaktů.",
                                        "Kontakty nelze otevřít", TNIkona::Chyba));
    }
}

TEST(SouborKontaktu, PrilisDlouhyTextZastaviUlozeniAPuvodniSouborZustane) {
    Adresar a;
    const auto cesta = a.Slozka / "kontakty.dat";
    a.K().PridejKontakt(T("Eva"));
    ASSERT_TRUE(a.K().UlozSoubor(cesta, true));
    const auto puvodni = NactiData(cesta);

    struct Pripad {
        const char* zprava;
        void (*uprav)(TNKontakt&);
    };
    // Each value is the smallest, or nearly so, that its field cannot hold: 65536 bytes against a
    // two-byte length, 256 against a one-byte length, and day 300 against a single byte.
    const Pripad pripady[] = {
        {"Text položky CeleJmeno je příliš dlouhý, soubor pojme nejvýše 65535 bajtů.",
         [](TNKontakt& k) { k.CeleJmeno = TNString(std::string(65536, 'x')); }},
        {"Text položky Email je příliš dlouhý, soubor pojme nejvýše 255 bajtů.",
         [](TNKontakt& k) { k.Email = TNString(std::string(256, 'x')); }},
        {"Hodnota položky DatumNarozeni je příliš velká, soubor pojme nejvýše 255.",
         [](TNKontakt& k) { k.DatumNarozeni.Den = 300; }},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.zprava);
        // The cases share one book. Restoring the contact at the end of the round leaves one bad
        // field at a time, so the message names the field under test.
        TNKontakt zaloha = a.K().Kontakty[0];
        p.uprav(a.K().Kontakty[0]);
        a.K().Zmeneno = true;
        a.Zpravy.Vymaz();
        EXPECT_FALSE(a.K().UlozSoubor(cesta, true));
        EXPECT_TRUE(a.K().Zmeneno);
        ASSERT_EQ(a.Zpravy.Zpravy().size(), 1u);
        EXPECT_EQ(a.Zpravy.Zpravy()[0], test::OcekavanaZprava(p.zprava, "Chyba"));
        // The old file must still hold its former bytes, so a failing save may not truncate or
        // partly overwrite the target.
        EXPECT_EQ(NactiData(cesta), puvodni);
        a.K().Kontakty[0] = zaloha;
    }
    // A folder that does not exist: no file, failure reported, nothing else changes.
    EXPECT_FALSE(a.K().UlozSoubor(a.Slozka / "neni" / "kontakty.dat", true));
    // The path was remembered by the successful save at the start, and a failed save must not
    // replace it.
    EXPECT_EQ(a.Hodnoty.Soubor, cesta);
}

}  // namespace
}  // namespace diskotar::test
