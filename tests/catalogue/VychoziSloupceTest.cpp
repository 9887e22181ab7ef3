#include <gtest/gtest.h>

#include "catalogue/TNMediaList.h"
#include "tests/catalogue/Pomocne.h"

namespace diskotar {
namespace {

using test::T;

const std::vector<std::string> kKlice{"slID",
                                      "slTyp",
                                      "slNahled",
                                      "slKod",
                                      "slNazev",
                                      "slNazev2",
                                      "slPuvodniNazev",
                                      "slInterpret",
                                      "slDatumPorizeni",
                                      "slPorizovaciCena",
                                      "slDatumVydani",
                                      "slRokVydani",
                                      "slJazyk",
                                      "slZeme",
                                      "slOriginal",
                                      "slHodnoceni",
                                      "slPujceno",
                                      "slPujceno2",
                                      "slPujcovne",
                                      "slPujcujici",
                                      "slHomepage",
                                      "slFanClubHomepage",
                                      "slEAN",
                                      "slMamShlednuto",
                                      "slUmisteni",
                                      "slVytvoreno",
                                      "slZmeneno"};

std::vector<std::string> Klice(const TNSloupce& s, bool jenViditelne = false) {
    std::vector<std::string> v;
    for (const auto& x : s.Sloupce) {
        if (!jenViditelne || x.Viditelny) {
            v.push_back(x.Klic.Utf8());
        }
    }
    return v;
}

const TNSloupec& Sloupec(const TNSloupce& s, const char* klic) {
    const int32_t i = s.NajdiKlic(klic);
    EXPECT_GE(i, 0) << klic;
    return s.Sloupce.at(static_cast<size_t>(i < 0 ? 0 : i));
}

struct Rezim {
    int32_t Cislo;
    std::vector<std::string> Viditelne;
};

class VychoziSloupceRezimu : public ::testing::TestWithParam<Rezim> {};

TEST_P(VychoziSloupceRezimu, SedmadvacetSloupcuVeStejnemPoradi) {
    TNSloupce s;
    s.PridejSloupec("stary", "Starý", "", 1, true, true, true, 0, 1, true);
    TNMediaList::VychoziSloupce(s, GetParam().Cislo);
    EXPECT_EQ(Klice(s), kKlice);
    EXPECT_EQ(Klice(s, true), GetParam().Viditelne);
    for (int32_t i = 0; i < s.Pocet(); ++i) {
        EXPECT_EQ(s.Sloupce[static_cast<size_t>(i)].ID, i + 1);
    }
    EXPECT_EQ(s.DalsiID, 28);
    // The title is the one sort column, ascending.
    EXPECT_EQ(s.SloupecRazeni(), 4);
    int razenych = 0;
    for (const auto& x : s.Sloupce) {
        razenych += x.RaditPodle;
        EXPECT_TRUE(x.Vzestupne);
    }
    EXPECT_EQ(razenych, 1);

    const bool bezNahledu = GetParam().Cislo == 1;
    EXPECT_EQ(Sloupec(s, "slNazev").Titulek, T(bezNahledu ? "Název" : "Název/Původní"));
    EXPECT_EQ(Sloupec(s, "slNazev").Radku, bezNahledu ? 1 : 2);
    EXPECT_EQ(Sloupec(s, "slNazev2").Titulek, T(bezNahledu ? "Název/Původní" : "Název"));
    EXPECT_EQ(Sloupec(s, "slNazev2").Radku, bezNahledu ? 2 : 1);
    EXPECT_EQ(Sloupec(s, "slPujceno").Popis, T(bezNahledu ? "Půjčeno od" : "Půjčeno od - do"));
    EXPECT_EQ(Sloupec(s, "slPujceno").Radku, bezNahledu ? 1 : 2);
    EXPECT_EQ(Sloupec(s, "slPujceno2").Popis, T(bezNahledu ? "Půjčeno od - do" : "Půjčeno od"));
    EXPECT_EQ(Sloupec(s, "slPujceno2").Radku, bezNahledu ? 2 : 1);
    EXPECT_EQ(Sloupec(s, "slPujceno2").Titulek, T("Půjčeno"));

    const TNSloupec& typ = Sloupec(s, "slTyp");
    EXPECT_TRUE(typ.Titulek.Prazdny());
    EXPECT_EQ(typ.Popis, T("Typ záznamu"));
    EXPECT_EQ(typ.Sirka, 22);
    EXPECT_EQ(typ.MinVyskaRadku, 22);
    EXPECT_FALSE(typ.MenitelnaSirka);
    EXPECT_TRUE(typ.ZarovnaniVlevo);
    const TNSloupec& nahled = Sloupec(s, "slNahled");
    EXPECT_EQ(nahled.Sirka, 44);
    EXPECT_EQ(nahled.MinVyskaRadku, 44);
    EXPECT_EQ(nahled.Radku, 0);
    EXPECT_FALSE(nahled.Raditelny);
    const TNSloupec& id = Sloupec(s, "slID");
    EXPECT_EQ(id.Popis, T("ID záznamu v databázi"));
    EXPECT_FALSE(id.ZarovnaniVlevo);
    EXPECT_TRUE(id.MenitelnaSirka);
    EXPECT_EQ(Sloupec(s, "slPujcujici").Popis, T("Jméno osoby, která má půjčeno dané médium"));
    EXPECT_EQ(Sloupec(s, "slPujcujici").Sirka, 120);
    EXPECT_FALSE(Sloupec(s, "slPujcujici").Raditelny);
    EXPECT_EQ(Sloupec(s, "slMamShlednuto").Popis,
              T("Informace, zda máte médium poslechnuté, shlédnuté nebo přečtené"));
    EXPECT_EQ(Sloupec(s, "slRokVydani").Sirka, 40);
    EXPECT_FALSE(Sloupec(s, "slHodnoceni").ZarovnaniVlevo);
    EXPECT_EQ(Sloupec(s, "slZmeneno").Popis, T("Datum poslední změny záznamu"));
    for (const char* neraditelny : {"slNahled", "slPujceno", "slPujceno2", "slPujcujici"}) {
        EXPECT_FALSE(Sloupec(s, neraditelny).Raditelny) << neraditelny;
    }
}

INSTANTIATE_TEST_SUITE_P(Rezimy, VychoziSloupceRezimu,
                         ::testing::Values(Rezim{0,
                                                 {"slTyp", "slNahled", "slNazev", "slInterpret",
                                                  "slRokVydani", "slOriginal", "slHodnoceni", "slPujceno"}},
                                           Rezim{1,
                                                 {"slTyp", "slNahled", "slNazev", "slInterpret",
                                                  "slRokVydani", "slOriginal", "slHodnoceni", "slPujceno"}},
                                           Rezim{2,
                                                 {"slTyp", "slNahled", "slNazev", "slInterpret",
                                                  "slRokVydani", "slPujceno", "slPujcovne", "slPujcujici"}},
                                           Rezim{3,
                                                 {"slTyp", "slNahled", "slNazev", "slInterpret",
                                                  "slRokVydani", "slOriginal", "slHodnoceni", "slPujceno"}}),
                         [](const auto& radek) { return "Rezim" + std::to_string(radek.param.Cislo); });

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

TEST(VychoziSloupce, SloupcePujcek) {
    TNSloupce s;
    TNMediaPujcky::VychoziSloupce(s);
    EXPECT_EQ(Klice(s), (std::vector<std::string>{"slID",
                                                  "slTyp",
                                                  "slKod",
                                                  "slNazev",
                                                  "slPuvodniNazev",
                                                  "slInterpret",
                                                  "slDatumVydani",
                                                  "slRokVydani",
                                                  "slPujcenoDne",
                                                  "slMaVratitDne",
                                                  "slVracenoDne",
                                                  "slCenaPujcky",
                                                  "slCenaPujckyZaplacena",
                                                  "slCeleJmeno",
                                                  "slCisloPrukazu",
                                                  "slUlice",
                                                  "slPSC",
                                                  "slObec",
                                                  "slOkres",
                                                  "slKraj",
                                                  "slStat",
                                                  "slTelefon",
                                                  "slPevnaLinka",
                                                  "slEmail",
                                                  "slVytvoreno",
                                                  "slZmeneno"}));
    EXPECT_EQ(Klice(s, true),
              (std::vector<std::string>{"slTyp", "slNazev", "slPujcenoDne", "slMaVratitDne", "slVracenoDne",
                                        "slCenaPujcky", "slCeleJmeno", "slCisloPrukazu"}));
    EXPECT_EQ(s.SloupecRazeni(), 3);
    for (const auto& x : s.Sloupce) {
        SCOPED_TRACE(x.Klic.Utf8());
        EXPECT_TRUE(x.Vzestupne);
        EXPECT_EQ(x.RaditPodle, x.Klic == T("slNazev"));
        EXPECT_EQ(x.MinVyskaRadku, x.Klic == T("slTyp") ? 22 : 0);
        const bool dvaRadky = x.Klic == T("slOkres") || x.Klic == T("slKraj") || x.Klic == T("slStat") ||
                              x.Klic == T("slTelefon") || x.Klic == T("slPevnaLinka") ||
                              x.Klic == T("slEmail");
        EXPECT_EQ(x.Radku, dvaRadky ? 2 : 1);
        EXPECT_EQ(x.Raditelny, !dvaRadky);
        EXPECT_EQ(x.MenitelnaSirka, x.Klic != T("slTyp"));
    }
    // "same": the description repeats the caption.
    EXPECT_EQ(Sloupec(s, "slNazev").Popis, T("Název"));
    EXPECT_EQ(Sloupec(s, "slPSC").Popis, T("PSČ"));
    EXPECT_EQ(Sloupec(s, "slZmeneno").Popis, T("Změněno"));
    EXPECT_TRUE(Sloupec(s, "slInterpret").Popis.Prazdny());
    EXPECT_EQ(Sloupec(s, "slTyp").Popis, T("Typ média"));
    EXPECT_EQ(Sloupec(s, "slNazev").Sirka, 185);
    EXPECT_EQ(Sloupec(s, "slPSC").Sirka, 28);
    EXPECT_EQ(Sloupec(s, "slCeleJmeno").Sirka, 145);
    EXPECT_TRUE(Sloupec(s, "slPSC").ZarovnaniVlevo);
    EXPECT_FALSE(Sloupec(s, "slObec").ZarovnaniVlevo);
}

}  // namespace
}  // namespace diskotar
