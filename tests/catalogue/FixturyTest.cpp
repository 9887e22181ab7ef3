/*
 * Loads three prepared databases (version 2, version 1 and a password-protected one) through
 * TNMediaList::Nacti and compares the result with values written out by hand, so a mistake shared
 * by the reader and the writer cannot hide itself. Two tests go on to save what they loaded: the
 * version 2 file must come back byte for byte, and the version 1 file must come back as version 2
 * and load again to equal records. Every test builds its own list from test::Common(). Load
 * results and element counts are mostly asserted with the fatal ASSERT macros, because the lines
 * after them index straight into the loaded data.
 */
#include <gtest/gtest.h>

#include "catalogue/TNMediaList.h"
#include "tests/catalogue/Pomocne.h"
#include "tests/support/DocasnaSlozka.h"

// The hand-made files of tests/data (written by make_fixtures.py from the byte
// layout, not by this program): their values, and the v2 file written back.

namespace diskotar {
namespace {

using test::Cas;
using test::T;

// Keeps the order of the list, so a comparison with the result checks the order of the entries as
// well as their IDs. An empty list gives an empty vector.
std::vector<int32_t> IDs(const TNCiselnik& c) {
    std::vector<int32_t> v;
    for (const auto& p : c.Polozky) {
        v.push_back(p.ID);
    }
    return v;
}

TEST(Fixtury, Verze2MaHodnotyZapsaneRucne) {
    TNMediaList db(test::Common());
    ASSERT_EQ(db.Nacti(test::NactiData("databaze_v2.dtb"), T("")), TNVysledekNacteni::Uspech);
    EXPECT_EQ(db.Verze, 2);
    EXPECT_EQ(db.DalsiID, 12);
    EXPECT_EQ(db.Aplikace, T("Kavilon Diskotar"));
    // Cas takes day, month and year, then the time of day: this is 3 February 2009, 10:15:30.
    // Calls further down leave out the trailing time parts.
    EXPECT_EQ(db.Vytvorena, Cas(3, 2, 2009, 10, 15, 30));
    EXPECT_EQ(db.Ulozena, Cas(14, 3, 2010, 18, 45, 5));
    EXPECT_EQ(db.NazevDatabaze, T("Sbírka rodiny Novákových"));
    EXPECT_EQ(db.Vlastnik, T("Jan Novák"));
    EXPECT_FALSE(db.ChranenaHeslem);
    EXPECT_EQ(db.PoznamkaDatabaze, T("Poznámka k databázi"));

    ASSERT_EQ(db.Sloupce[0].Pocet(), 3);
    const TNSloupec& nazev = db.Sloupce[0].Sloupce[1];
    EXPECT_EQ(nazev.ID, 2);
    EXPECT_EQ(nazev.Klic, T("slNazev"));
    EXPECT_EQ(nazev.Titulek, T("Název/Původní"));
    EXPECT_EQ(nazev.Sirka, 160);
    EXPECT_EQ(nazev.Radku, 2);
    EXPECT_TRUE(nazev.RaditPodle);
    EXPECT_FALSE(nazev.Vzestupne);
    EXPECT_EQ(db.Sloupce[0].DalsiID, 4);
    // Only the first set had its size asserted, so the others are reached with at(), which throws
    // when the set is empty instead of reading past its end.
    EXPECT_EQ(db.Sloupce[1].Sloupce.at(0).Sirka, 300);
    EXPECT_EQ(db.Sloupce[3].Sloupce.at(0).ID, 5);
    EXPECT_EQ(db.Sloupce[4].Pocet(), 0);

    ASSERT_EQ(db.Pujcky.Pocet(), 2);
    EXPECT_EQ(db.Pujcky.Verze, 3);
    EXPECT_EQ(db.Pujcky.DalsiID, 3);
    EXPECT_EQ(db.Pujcky.Sloupce.Pocet(), 2);
    const TNMediaPujcka& vracena = db.Pujcky.Polozky[0];
    EXPECT_EQ(vracena.Kod, T("V-002"));
    EXPECT_EQ(vracena.Nazev, T("Dlouhá cesta"));
    EXPECT_TRUE(vracena.Vraceno);
    EXPECT_EQ(vracena.VracenoDne, Cas(9, 3, 2010, 10));
    EXPECT_EQ(vracena.Moralka(), "ŠPATNÁ, vráceno pozdě");
    EXPECT_EQ(vracena.Pujcovne, 5000);
    EXPECT_EQ(vracena.Splaceno, 2500);
    EXPECT_EQ(vracena.CeleJmeno, T("Petr Svoboda"));
    EXPECT_EQ(vracena.PSC, T("602 00"));
    EXPECT_EQ(vracena.Email, T("petr@example.cz"));
    EXPECT_EQ(vracena.Poznamka, T("Vrátil pozdě"));
    EXPECT_FALSE(db.Pujcky.Polozky[1].Vraceno);
    EXPECT_EQ(db.Pujcky.Polozky[1].Obec, T("Praha"));

    // The outer parentheses are needed: without them the preprocessor would split the braced list
    // at its commas and pass too many arguments to the macro.
    EXPECT_EQ(IDs(db.Kategorie), (std::vector<int32_t>{5, 12, 60}));
    // The highest ID in the list is 60, so a counter worked out from the entries would be 61. The
    // 80 shows that the counter is taken from the file.
    EXPECT_EQ(db.Kategorie.DalsiID, 80);
    EXPECT_EQ(db.KlicovaSlova.Polozky.at(1).Nazev, T("dárek"));
    EXPECT_EQ(db.Regiony.Polozky.at(1).Nazev, T("2. Západní Evropa, Japonsko, jižní Afrika"));
    EXPECT_EQ(IDs(db.Zvuky), (std::vector<int32_t>{2}));
    EXPECT_EQ(db.Titulky.DalsiID, 9);

    // Has to be fatal, because the four records are then taken by index from 0 to 3.
    ASSERT_EQ(db.Pocet(), 4);
    const TNMediaItem& a = db.Zaznamy[0];
    EXPECT_EQ(a.ID, 3);
    EXPECT_EQ(a.Typ, TypAudio);
    EXPECT_TRUE(a.MamShlednuto);
    EXPECT_EQ(a.Kod, T("A-001"));
    EXPECT_EQ(a.Barva, (TNBarva{200, 100, 50}));
    EXPECT_EQ(a.Nazev, T("Písně z údolí"));
    EXPECT_EQ(a.Vytvoreno, Cas(5, 6, 2009, 8, 30, 15));
    EXPECT_EQ(a.DatumPorizeni, Cas(24, 12, 2008));
    // The top of the unsigned 16-bit range: a reader that treated the value as signed 16-bit would
    // deliver -1.
    EXPECT_EQ(a.PorizovaciCena, 65535);
    EXPECT_EQ(a.Popis, T("1. Úvod\n2. Finále"));
    EXPECT_EQ(a.Original, 1);
    EXPECT_TRUE(a.Rezerva1);
    EXPECT_FALSE(a.PovolitOdeslani);
    EXPECT_EQ(a.Hodnoceni, 85);
    // The fields named Rezerva hold values other than zero, so one that is skipped or dropped
    // during loading is noticed here.
    EXPECT_EQ(a.Rezerva2, 7);
    EXPECT_EQ(a.IDZaznamu, 4711);
    EXPECT_EQ(a.Odeslano, 1262304000);
    // A negative number shows that the sign survives loading.
    EXPECT_EQ(a.Rezerva3, -5);
    EXPECT_EQ(a.KlicovaSlova, (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(a.Pujceno);
    EXPECT_EQ(a.IDPujcky, 2);
    EXPECT_EQ(a.Pujcovne, 2500);
    ASSERT_EQ(a.Obaly.Pocet(), 1);
    EXPECT_EQ(a.Obaly[0].Soubor, T("img1262304000.jpg"));
    // The length 7 is given explicitly because the third byte is zero. A view made from the bare
    // literal would end there and compare just two bytes.
    EXPECT_EQ(a.Obaly[0].Nahled.Pohled(),
              std::string_view("\xFF\xD8\x00\x01\xFE\xFF\xD9", 7));  // not inverted
    EXPECT_EQ(a.Obaly[0].Nazev, T("Přední strana"));
    EXPECT_EQ(a.Umisteni, T("Obývák, police 2"));
    // The part accessors return a pointer that is null for a record of another kind, so each part
    // is checked before it is dereferenced.
    ASSERT_NE(a.Audio(), nullptr);
    EXPECT_EQ(a.Audio()->Vydavatel, T("Supraphon"));
    EXPECT_TRUE(a.Audio()->OchranaProtiKopirovani);
    EXPECT_EQ(a.Audio()->Rezerva2, T("rez A2"));
    ASSERT_EQ(a.Audio()->Media.Pocet(), 1);
    const TNMediaAudioMedium& m = a.Audio()->Media[0];
    EXPECT_EQ(m.TypMedia, 1);
    EXPECT_EQ(m.Rezerva3, 9);
    EXPECT_EQ(m.Rezerva4, T("rez M4"));
    ASSERT_EQ(m.Stopy.Pocet(), 2);
    EXPECT_EQ(m.Stopy[0].Cislo, 1);
    EXPECT_EQ(m.Stopy[0].Rezerva1, 5);
    EXPECT_EQ(m.Stopy[0].DelkaSekundy, 45);
    EXPECT_EQ(m.Stopy[0].Popis, T("Popis stopy"));
    EXPECT_EQ(m.Stopy[0].DatovyTok, 192);
    // 255 fills a whole byte; taken as a signed byte it would come out as -1.
    EXPECT_EQ(m.Stopy[1].DelkaMinuty, 255);
    EXPECT_TRUE(m.Stopy[1].Nazev == T("Finále"));

    const TNMediaItem& v = db.Zaznamy[1];
    ASSERT_NE(v.Video(), nullptr);
    EXPECT_EQ(v.IDZaznamu, -2);
    EXPECT_EQ(v.Odeslano, 0);
    // The order of the record's own list is kept and not sorted: 12 comes before 5, although
    // db.Kategorie holds 5 first. The numbers are IDs of that code list, not positions in it.
    EXPECT_EQ(v.Kategorie, (std::vector<int32_t>{12, 5}));
    EXPECT_FALSE(v.Pujceno);
    // A record that is not lent has -1 here, where the lent record above has the loan number 2.
    EXPECT_EQ(v.IDPujcky, -1);
    EXPECT_EQ(v.Video()->WwwStrankyIMDB, T("imdb.example/tt1"));
    EXPECT_EQ(v.Video()->Delka, 128);
    EXPECT_FALSE(v.Video()->Barevny);
    EXPECT_TRUE(v.Video()->ObsahujeMenu);
    EXPECT_EQ(v.Video()->KvalitaObrazu, 3);
    EXPECT_EQ(v.Video()->Regiony, (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(v.Video()->Zvuky, (std::vector<int32_t>{2}));
    EXPECT_EQ(v.Video()->Titulky, (std::vector<int32_t>{1, 2}));
    ASSERT_EQ(v.Video()->Postavy.Pocet(), 2);
    EXPECT_TRUE(v.Video()->Postavy[0].HlavniRole);
    EXPECT_EQ(v.Video()->Postavy[1].Postava, T("Padouch"));
    EXPECT_EQ(v.Video()->Postavy[1].TypPostavy, 2);
    ASSERT_EQ(v.Video()->Media.Pocet(), 1);
    const TNMediaVideoStopa& vs = v.Video()->Media[0].Stopy.Polozky.at(0);
    EXPECT_EQ(vs.Delka, 128);
    EXPECT_EQ(vs.DatovyTokZvuku, 448);
    EXPECT_EQ(vs.VelikostSouboru, 4200);
    EXPECT_EQ(vs.Rozliseni, T("720x576"));

    const TNMediaItem& k = db.Zaznamy[2];
    ASSERT_NE(k.Kniha(), nullptr);
    // Year 0 has to come through as it is stored, neither refused nor replaced by another date.
    EXPECT_EQ(k.DatumVydani, Cas(1, 1, 0));
    EXPECT_EQ(k.Kniha()->DatumNarozeniAutora, Cas(7, 8, 1950));
    EXPECT_EQ(k.Kniha()->WwwStrankyNakladatelstvi, T("www.nakladatel.example"));
    EXPECT_EQ(k.Kniha()->CisloVydani, 3);
    EXPECT_EQ(k.Kniha()->PocetStran, 412);
    EXPECT_EQ(k.Kniha()->PocetSvazku, 2);
    EXPECT_EQ(k.Kniha()->StavKnihy, 5);
    EXPECT_FALSE(k.Kniha()->Zalozka);
    ASSERT_EQ(k.Kniha()->Kapitoly.Pocet(), 2);
    EXPECT_EQ(k.Kniha()->Kapitoly[1].OdStranky, 21);
    EXPECT_EQ(k.Kniha()->Kapitoly[0].Popis, T("Začátek příběhu"));

    const TNMediaItem& jiny = db.Zaznamy[3];
    // A kind with no part of its own is loaded and keeps its number. All three accessors then
    // return null, so code that walks the records must not assume that one of them is set.
    EXPECT_EQ(jiny.Typ, 7);
    EXPECT_TRUE(jiny.Smazany);
    EXPECT_TRUE(jiny.NaSeznamuPrani);
    EXPECT_EQ(jiny.Audio(), nullptr);
    EXPECT_EQ(jiny.Video(), nullptr);
    EXPECT_EQ(jiny.Kniha(), nullptr);
}

// Compares the complete output with the input, which also covers what the field checks above leave
// out, such as the order of the fields and the record of kind 7.
TEST(Fixtury, Verze2ZapsanaZpetBajtProBajt) {
    const auto puvodni = test::NactiData("databaze_v2.dtb");
    TNMediaList db(test::Common());
    ASSERT_EQ(db.Nacti(puvodni, T("")), TNVysledekNacteni::Uspech);
    // This is the moment the file carries as Ulozena. The object must exist before the save and
    // live until it ends, otherwise the save would stamp another time and the bytes would differ.
    test::PevneHodiny hodiny(Cas(14, 3, 2010, 18, 45, 5));
    EXPECT_EQ(test::UlozDoPameti(db), puvodni);
}

TEST(Fixtury, Verze1DostaneVychoziHodnotyChybejicichPoli) {
    TNMediaList db(test::Common());
    ASSERT_EQ(db.Nacti(test::NactiData("databaze_v1.dtb"), T("")), TNVysledekNacteni::Uspech);
    EXPECT_EQ(db.Verze, 1);
    EXPECT_EQ(db.NazevDatabaze, T("Stará databáze"));
    EXPECT_EQ(db.Vlastnik, T("Karel"));
    EXPECT_EQ(db.Ulozena, Cas(5, 1, 2007, 17, 30, 0));
    EXPECT_EQ(db.DalsiID, 4);

    // The file's one column set gives way to the defaults of every display mode.
    for (int m = 0; m < 4; ++m) {
        TNSloupce vychozi;
        // The expected set comes from the same function that supplies the defaults, so the test
        // checks that loading applies them and not what they contain.
        TNMediaList::VychoziSloupce(vychozi, m);
        EXPECT_EQ(db.Sloupce[static_cast<size_t>(m)], vychozi);
    }
    // Defaults are filled in for sets 0 to 3; the set at index 4 stays empty.
    EXPECT_EQ(db.Sloupce[4].Pocet(), 0);

    // Loans block version 1: 2-byte title lengths, no Kod, not returned, default columns.
    EXPECT_EQ(db.Pujcky.Verze, 1);
    EXPECT_EQ(db.Pujcky.DalsiID, 2);
    TNSloupce vychoziPujcek;
    TNMediaPujcky::VychoziSloupce(vychoziPujcek);
    EXPECT_EQ(db.Pujcky.Sloupce, vychoziPujcek);
    ASSERT_EQ(db.Pujcky.Pocet(), 1);
    const TNMediaPujcka& p = db.Pujcky.Polozky[0];
    EXPECT_EQ(p.Nazev, T("Staré album"));
    EXPECT_EQ(p.PuvodniNazev, T("Old album"));
    EXPECT_TRUE(p.Kod.Prazdny());
    EXPECT_FALSE(p.Vraceno);
    EXPECT_EQ(p.Splaceno, 1000);
    EXPECT_EQ(p.CeleJmeno, T("Jana Dvořáková"));
    EXPECT_EQ(p.CisloPrukazu, T("AB123"));
    EXPECT_EQ(p.Email, T("jana@example.cz"));

    // Two code lists on file; the film lists keep their defaults.
    EXPECT_EQ(IDs(db.Kategorie), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(db.KlicovaSlova.Polozky.at(0).Nazev, T("bazar"));
    // These counts fix the sizes of the default lists, so adding or removing a default entry means
    // changing the numbers here too.
    EXPECT_EQ(db.Regiony.Pocet(), 8);
    EXPECT_EQ(db.Zvuky.Pocet(), 18);
    EXPECT_EQ(db.Titulky.Pocet(), 8);

    ASSERT_EQ(db.Pocet(), 3);
    const TNMediaItem& a = db.Zaznamy[0];
    EXPECT_EQ(a.Kod, T("S1"));
    EXPECT_EQ(a.Vytvoreno, Cas(2, 1, 2007, 11, 12, 13));
    EXPECT_EQ(a.Poznamka, T("Z bazaru"));
    EXPECT_EQ(a.Original, 2);
    EXPECT_EQ(a.Hodnoceni, 60);
    EXPECT_EQ(a.IDZaznamu, 17);
    EXPECT_TRUE(a.Pujceno);
    EXPECT_EQ(a.IDPujcky, 1);
    EXPECT_EQ(a.Pujcovne, 1500);
    EXPECT_EQ(a.Homepage, T("http://kapela.example"));
    EXPECT_FALSE(db.Zaznamy[1].PovolitOdeslani);
    EXPECT_TRUE(db.Zaznamy[2].Smazany);
    // Loading leaves the stored 0 alone; a number is assigned only by the DoplnID call at the end
    // of this test.
    EXPECT_EQ(db.Zaznamy[2].ID, 0);
    for (const auto& z : db.Zaznamy) {
        SCOPED_TRACE(z.Nazev.Utf8());
        // The fields version 1 lacks have their defaults; so have the kind parts.
        EXPECT_FALSE(z.MamShlednuto);
        EXPECT_EQ(z.PorizovaciCena, 0);
        EXPECT_TRUE(z.Popis.Prazdny());
        EXPECT_TRUE(z.Umisteni.Prazdny());
        EXPECT_EQ(z.Obaly.Pocet(), 0);
        // The default is 1 and not 0, so a record that is merely zero-filled would fail here. The
        // version 2 file shows that 0 is a different, storable value.
        EXPECT_EQ(z.Odeslano, 1);
        EXPECT_EQ(z.Rezerva3, 0);
    }
    EXPECT_EQ(*db.Zaznamy[0].Audio(), TNMediaAudio());
    EXPECT_EQ(*db.Zaznamy[1].Video(), TNMediaVideo());
    EXPECT_EQ(*db.Zaznamy[2].Kniha(), TNMediaKniha());
    EXPECT_EQ(db.Zaznamy[1].IDPujcky, -1);

    // The opener numbers the record stored with ID 0, and the database is then changed.
    EXPECT_FALSE(db.Zmenena);
    // The counter loaded from the file is 4, so the record with ID 0 becomes 4 and the counter
    // moves on to 5. The flag is checked before this call as well, to show that loading alone does
    // not mark the database as changed.
    db.DoplnID();
    EXPECT_EQ(db.Zaznamy[2].ID, 4);
    EXPECT_EQ(db.DalsiID, 5);
    EXPECT_TRUE(db.Zmenena);
}

TEST(Fixtury, Verze1SeZapiseJakoVerze2) {
    TNMediaList db(test::Common());
    ASSERT_EQ(db.Nacti(test::NactiData("databaze_v1.dtb"), T("")), TNVysledekNacteni::Uspech);
    test::PevneHodiny hodiny(Cas(1, 1, 2012));
    const auto data = test::UlozDoPameti(db);
    // The mask keeps the low 16 bits of the number read at byte 15, which must be the version; the
    // upper bits do not take part in the comparison.
    EXPECT_EQ(test::CisloNa(data, 15) & 0xFFFF, 2);
    // Saving also raises the version in the list being saved, which is 1 right after this file is
    // loaded.
    EXPECT_EQ(db.Verze, 2);

    TNMediaList znovu(test::Common());
    ASSERT_EQ(znovu.Nacti(data, T("")), TNVysledekNacteni::Uspech);
    EXPECT_EQ(znovu.Verze, 2);
    // The loans block has a version of its own, which goes from 1 to 3 while the database goes
    // from 1 to 2.
    EXPECT_EQ(znovu.Pujcky.Verze, 3);
    // The loan is now written with 1-byte title lengths, an empty Kod and a Vraceno byte.
    EXPECT_EQ(znovu.Pujcky.Polozky, db.Pujcky.Polozky);
    // Repeats one value as a literal, since the comparison with db would also pass if both lists
    // had lost the title.
    EXPECT_EQ(znovu.Pujcky.Polozky.at(0).Nazev, T("Staré album"));
    EXPECT_EQ(znovu.Kategorie, db.Kategorie);
    EXPECT_EQ(znovu.Regiony, db.Regiony);
    // Equal counts are required before the loop, because one index is used for both lists.
    ASSERT_EQ(znovu.Pocet(), db.Pocet());
    for (int32_t i = 0; i < db.Pocet(); ++i) {
        EXPECT_EQ(znovu.Zaznamy[static_cast<size_t>(i)], db.Zaznamy[static_cast<size_t>(i)]);
    }
}

TEST(Fixtury, ChranenySouborSeOtevreJenSeSpravnymHeslem) {
    const auto data = test::NactiData("databaze_heslo.dtb");
    TNMediaList spatne(test::Common());
    // The wrong password differs from the right one only in the case of its first letter. The name
    // and the owner are filled in even after the refusal, but no record is.
    EXPECT_EQ(spatne.Nacti(data, T("tajne123")), TNVysledekNacteni::SpatneHeslo);
    EXPECT_EQ(spatne.NazevDatabaze, T("Soukromá sbírka"));
    EXPECT_EQ(spatne.Vlastnik, T("Tajný"));
    EXPECT_EQ(spatne.Pocet(), 0);

    // A new list is used, so nothing left by the refused attempt can make this load look
    // successful.
    TNMediaList spravne(test::Common());
    ASSERT_EQ(spravne.Nacti(data, T("Tajne123")), TNVysledekNacteni::Uspech);
    ASSERT_EQ(spravne.Pocet(), 1);
    EXPECT_EQ(spravne.Zaznamy[0].Nazev, T("Deník"));
    EXPECT_EQ(spravne.Heslo, T("Tajne123"));
    // An empty column set in this file stays empty; the defaults do not take its place as they do
    // when version 1 is loaded.
    EXPECT_EQ(spravne.Sloupce[0].Pocet(), 0);
    // Presence byte 0 in a version-2 file: the book part has its defaults.
    ASSERT_NE(spravne.Zaznamy[0].Kniha(), nullptr);
    EXPECT_EQ(*spravne.Zaznamy[0].Kniha(), TNMediaKniha());
}

}  // namespace
}  // namespace diskotar
