// What the default column sets are for: every column they offer can be drawn, a
// header click on a sortable one orders the list, every display mode shows what the
// list cannot do without, and the rows make room for what the columns draw.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "catalogue/TNMediaList.h"
#include "catalogue/TNMediaPujcky.h"
#include "catalogue/TextBunky.h"
#include "catalogue/Zalozky.h"
#include "tests/catalogue/Pomocne.h"

namespace diskotar {
namespace {

using test::T;

std::vector<std::string> Klice(const TNSloupce& s) {
    std::vector<std::string> v;
    for (const auto& x : s.Sloupce) {
        v.push_back(x.Klic.Utf8());
    }
    return v;
}

const TNSloupec& Sloupec(const TNSloupce& s, const char* klic) {
    const int32_t i = s.NajdiKlic(klic);
    EXPECT_GE(i, 0) << klic;
    return s.Sloupce.at(static_cast<size_t>(i < 0 ? 0 : i));
}

bool JeObrazek(const TNString& klic) {
    const TNKlicSloupce k = KlicSloupce(klic.Pohled());
    return k == TNKlicSloupce::Typ || k == TNKlicSloupce::Nahled;
}

// Numbering, one sort column (the title, ascending, shown and clickable), widths that
// the file can hold and fixed widths only where a picture sets the size.
void OverSadu(const TNSloupce& s, bool obrazkyPodleKlice) {
    std::set<std::string> klice;
    int razenych = 0;
    for (int32_t i = 0; i < s.Pocet(); ++i) {
        const TNSloupec& x = s.Sloupce[static_cast<size_t>(i)];
        SCOPED_TRACE(x.Klic.Utf8());
        EXPECT_TRUE(klice.insert(x.Klic.Utf8()).second) << "twice in one set";
        EXPECT_EQ(x.ID, i + 1);
        EXPECT_GE(x.Sirka, TNSloupce::MinSirka);
        EXPECT_LE(x.Sirka, TNSloupce::MaxSirka);
        EXPECT_TRUE(x.Vzestupne);
        EXPECT_TRUE(x.Radku >= 0 && x.Radku <= 2);
        razenych += x.RaditPodle;
        if (obrazkyPodleKlice) {
            EXPECT_EQ(x.MenitelnaSirka, !JeObrazek(x.Klic));
        }
        // A fixed column holds a picture: the row is at least as high as it.
        if (!x.MenitelnaSirka) {
            EXPECT_GT(x.MinVyskaRadku, 0);
            EXPECT_LE(x.MinVyskaRadku, x.Sirka);
        }
    }
    EXPECT_EQ(s.DalsiID, s.Pocet() + 1);
    EXPECT_EQ(razenych, 1);
    const TNSloupec& nazev = Sloupec(s, "slNazev");
    EXPECT_TRUE(nazev.RaditPodle);
    EXPECT_TRUE(nazev.Viditelny);
    EXPECT_TRUE(nazev.Raditelny);
}

// Two records, the first greater than the second in every field a column can show;
// the first is lent.
void DvaZaznamy(TNMediaList& db) {
    const int32_t pujcka = db.Pujcky.Pridej();
    TNMediaPujcka& p = db.Pujcky.Polozky[static_cast<size_t>(pujcka)];
    p.PujcenoDne = TNDatumCas::Datum(5, 6, 2011);
    p.MaVratitDne = TNDatumCas::Datum(19, 6, 2011);
    p.CeleJmeno = T("Jan Novák");
    for (const bool velky : {true, false}) {
        TNMediaItem& z = db.Zaznamy[static_cast<size_t>(db.Pridej(velky ? TypKniha : TypAudio))];
        z.ID = velky ? 2 : 1;
        for (TNString* s : {&z.Kod, &z.Nazev, &z.PuvodniNazev, &z.Interpret, &z.Jazyk, &z.ZemePuvodu,
                            &z.Homepage, &z.FanClubHomepage, &z.EAN, &z.Umisteni}) {
            *s = T(velky ? "b" : "a");
        }
        const TNDatumCas datum = TNDatumCas::Datum(1, 1, velky ? 2001 : 2000);
        z.DatumPorizeni = z.DatumVydani = z.Vytvoreno = z.Zmeneno = datum;
        z.PorizovaciCena = z.Pujcovne = velky ? 200 : 100;
        z.Original = velky ? 2 : 1;
        z.Hodnoceni = velky ? 90 : 10;
        z.MamShlednuto = velky;
        z.Pujceno = velky;
        z.IDPujcky = velky ? p.ID : -1;
    }
}

class VychoziSloupceRezimu : public ::testing::TestWithParam<int32_t> {
protected:
    TNSloupce Sada() const {
        TNSloupce s;
        TNMediaList::VychoziSloupce(s, GetParam());
        return s;
    }
};

TEST_P(VychoziSloupceRezimu, NahradiSaduACisluje) {
    TNSloupce s;
    s.PridejSloupec("stary", "Starý", "", 1, true, true, true, 0, 1, true);
    TNMediaList::VychoziSloupce(s, GetParam());
    EXPECT_EQ(s.NajdiKlic("stary"), -1);
    OverSadu(s, true);
    EXPECT_EQ(s, Sada());
}

// The columns page shows any column in any mode: every mode offers the same columns,
// in the same order.
TEST_P(VychoziSloupceRezimu, KazdyRezimNabiziTyzSloupce) {
    TNSloupce zakladni;
    TNMediaList::VychoziSloupce(zakladni, 0);
    EXPECT_EQ(Klice(Sada()), Klice(zakladni));
    EXPECT_EQ(Sada().Pocet(), 27);
}

// Every column draws something for a record that has every field: a picture, or text
// on each line it is given. A two-line column's twin gives the other form, and the
// caption and description go with the form, not with the key.
TEST_P(VychoziSloupceRezimu, KazdySloupecSeKresli) {
    TNMediaList db(test::Common());
    DvaZaznamy(db);
    const TNMediaItem& z = db.Zaznamy[0];
    const TNSloupce s = Sada();
    TNSloupce zakladni;
    TNMediaList::VychoziSloupce(zakladni, 0);
    for (const TNSloupec& x : s.Sloupce) {
        SCOPED_TRACE(x.Klic.Utf8());
        const TNKlicSloupce klic = KlicSloupce(x.Klic.Pohled());
        ASSERT_NE(klic, TNKlicSloupce::Nezname);
        if (JeObrazek(x.Klic)) {
            EXPECT_TRUE(TextBunky(z, db.Pujcky, klic, 1, x.Radku).Text.empty());
            continue;
        }
        for (int radek = 1; radek <= x.Radku; ++radek) {
            EXPECT_FALSE(TextBunky(z, db.Pujcky, klic, radek, x.Radku).Text.empty()) << "line " << radek;
        }
    }
    for (const auto& [a, b] : {std::pair{"slNazev", "slNazev2"}, std::pair{"slPujceno", "slPujceno2"}}) {
        SCOPED_TRACE(a);
        const TNSloupec& x = Sloupec(s, a);
        const TNSloupec& dvojce = Sloupec(s, b);
        EXPECT_EQ(x.Radku + dvojce.Radku, 3);
        EXPECT_EQ(x.Sirka, dvojce.Sirka);
        EXPECT_EQ(x.Raditelny, dvojce.Raditelny);
        for (const TNSloupec* forma : {&x, &dvojce}) {
            const TNSloupec& vzor = Sloupec(zakladni, Sloupec(zakladni, a).Radku == forma->Radku ? a : b);
            EXPECT_EQ(forma->Titulek, vzor.Titulek);
            EXPECT_EQ(forma->Popis, vzor.Popis);
        }
    }
}

// A header click on a sortable column orders the tab by it; the other columns have no
// order, and the tab keeps the catalogue order.
TEST_P(VychoziSloupceRezimu, RaditelnySloupecRadiZalozku) {
    TNMediaList db(test::Common());
    DvaZaznamy(db);
    db.VytvorVychoziSloupce(-1);
    TNSloupce& s = db.Sloupce[static_cast<size_t>(GetParam())];
    for (size_t i = 0; i < s.Sloupce.size(); ++i) {
        SCOPED_TRACE(s.Sloupce[i].Klic.Utf8());
        for (auto& x : s.Sloupce) {
            x.RaditPodle = false;
        }
        s.Sloupce[i].RaditPodle = true;
        db.NastavZmeny(true, false);
        db.Zalozka = ZalozkaDatabaze;
        ASSERT_TRUE(SestavZalozku(db, GetParam(), nullptr));
        ASSERT_EQ(db.Filtry[0].Polozky.size(), 2u);
        EXPECT_EQ(db.Filtry[0].Polozky[0].ID == 1, s.Sloupce[i].Raditelny);
    }
}

// What the list cannot do without: kind, thumbnail, title, performer, year and whether
// the record is lent; the rental mode adds the price and the borrower. Some column
// takes what the header has left over.
TEST_P(VychoziSloupceRezimu, KazdyRezimUkazujeNezbytneSloupce) {
    const TNSloupce s = Sada();
    for (const char* klic : {"slTyp", "slNahled", "slNazev", "slInterpret", "slRokVydani", "slPujceno"}) {
        EXPECT_TRUE(Sloupec(s, klic).Viditelny) << klic;
    }
    const bool pujcovna = GetParam() == 2;
    EXPECT_EQ(Sloupec(s, "slPujcovne").Viditelny, pujcovna);
    EXPECT_EQ(Sloupec(s, "slPujcujici").Viditelny, pujcovna);
    bool menitelny = false;
    for (const TNSloupec& x : s.Sloupce) {
        menitelny = menitelny || (x.Viditelny && x.MenitelnaSirka);
    }
    EXPECT_TRUE(menitelny);
}

// With line height 14 every default mode shows thumbnails: rows of 44 + 1.
TEST_P(VychoziSloupceRezimu, RadekPojmeNahled) {
    EXPECT_EQ(Sada().VyskaRadku(14), 45);
}

INSTANTIATE_TEST_SUITE_P(Rezimy, VychoziSloupceRezimu, ::testing::Values(0, 1, 2, 3),
                         [](const auto& radek) { return "Rezim" + std::to_string(radek.param); });

TEST(VychoziSloupce, VyskaRadkuBezNahleduABezSloupcu) {
    TNSloupce s;
    TNMediaList::VychoziSloupce(s, 0);
    for (TNSloupec& x : s.Sloupce) {
        x.Viditelny = x.Klic != T("slNahled");
    }
    EXPECT_EQ(s.VyskaRadku(14), 2 * 14 + 7 + 1);
    for (TNSloupec& x : s.Sloupce) {
        x.Viditelny = false;
    }
    EXPECT_EQ(s.VyskaRadku(14), 15);
}

TEST(VychoziSloupce, VsechnyRezimyNeboJedenAOstatniZustanou) {
    TNMediaList db(test::Common());
    for (auto& s : db.Sloupce) {
        s.PridejSloupec("slX", "X", "", 10, true, true, true, 0, 1, true);
    }
    const TNSloupce sada1 = db.Sloupce[1];
    db.VytvorVychoziSloupce(2);
    TNSloupce vychozi2;
    TNMediaList::VychoziSloupce(vychozi2, 2);
    EXPECT_EQ(db.Sloupce[2], vychozi2);
    EXPECT_EQ(db.Sloupce[1], sada1);
    EXPECT_EQ(db.Sloupce[4].Pocet(), 1);

    db.VytvorVychoziSloupce(7);  // no such mode: nothing changes
    EXPECT_EQ(db.Sloupce[1], sada1);

    db.VytvorVychoziSloupce(-1);
    for (int m = 0; m < 4; ++m) {
        TNSloupce v;
        TNMediaList::VychoziSloupce(v, m);
        EXPECT_EQ(db.Sloupce[static_cast<size_t>(m)], v);
    }
    EXPECT_EQ(db.Sloupce[4].Pocet(), 0);
    EXPECT_EQ(db.Sloupce[4].DalsiID, 1);
    EXPECT_EQ(db.Sloupce[5].Pocet(), 0);
}

// Two loans, the first greater than the second in every field the loans view orders by.
void DvePujcky(TNMediaPujcky& p) {
    for (const bool velka : {true, false}) {
        TNMediaPujcka& x = p.Polozky[static_cast<size_t>(p.Pridej())];
        x.Typ = velka ? TypKniha : TypAudio;
        for (TNString* s :
             {&x.Kod, &x.Nazev, &x.PuvodniNazev, &x.Interpret, &x.CeleJmeno, &x.CisloPrukazu, &x.Ulice,
              &x.PSC, &x.Obec, &x.Okres, &x.Kraj, &x.Stat, &x.Telefon, &x.PevnaLinka, &x.Email}) {
            *s = T(velka ? "b" : "a");
        }
        const TNDatumCas datum = TNDatumCas::Datum(1, 1, velka ? 2001 : 2000);
        x.DatumVydani = x.PujcenoDne = x.MaVratitDne = x.VracenoDne = datum;
        x.Pujcovne = x.Splaceno = velka ? 200 : 100;
    }
}

TEST(VychoziSloupce, SloupcePujcek) {
    TNSloupce s;
    TNMediaPujcky::VychoziSloupce(s);
    OverSadu(s, false);
    EXPECT_EQ(s.Pocet(), 26);
    // Only the kind icon has a fixed size.
    for (const TNSloupec& x : s.Sloupce) {
        EXPECT_EQ(x.MenitelnaSirka, x.Klic != T("slTyp")) << x.Klic.Utf8();
    }
    // "same": the description repeats the caption.
    EXPECT_EQ(Sloupec(s, "slNazev").Popis, T("Název"));
    EXPECT_EQ(Sloupec(s, "slPSC").Popis, T("PSČ"));
    EXPECT_EQ(Sloupec(s, "slZmeneno").Popis, T("Změněno"));
    EXPECT_TRUE(Sloupec(s, "slInterpret").Popis.Prazdny());

    // Every column the loans view can order by is one the header lets the user click.
    TNMediaPujcky p;
    DvePujcky(p);
    for (size_t i = 0; i < p.Sloupce.Sloupce.size(); ++i) {
        SCOPED_TRACE(p.Sloupce.Sloupce[i].Klic.Utf8());
        for (auto& x : p.Sloupce.Sloupce) {
            x.RaditPodle = false;
        }
        p.Sloupce.Sloupce[i].RaditPodle = true;
        p.NastavZmeny(false);
        ASSERT_TRUE(p.SestavPohled(test::Common(), nullptr));
        ASSERT_EQ(p.Pohled.Polozky.size(), 2u);
        if (p.Pohled.Polozky[0].ID == 2) {
            EXPECT_TRUE(p.Sloupce.Sloupce[i].Raditelny);
        }
    }
}

}  // namespace
}  // namespace diskotar
