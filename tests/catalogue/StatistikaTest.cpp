/*
 * Runs SpoctiStatistiku over a table of small catalogues and compares the result with a
 * hand-worked one. Each case carries a function that fills a new database and the TNStatistika
 * expected from it. The helpers add records and loans with fixed dates, and the day of reckoning
 * is passed in as kDnes, so the overdue counts do not change with the real clock.
 */
#include "catalogue/Statistika.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/catalogue/Pomocne.h"

namespace diskotar {
namespace {

using test::Cas;
using test::T;

using Pary = std::vector<std::pair<std::string, int32_t>>;
using Mapa = std::map<int32_t, int32_t>;

const TNDatumCas kDnes = Cas(15, 6, 2026);

// Returns a reference into db.Zaznamy, so a case finishes setting up one record before it adds the
// next. The default year and price of 0 stand for unknown: the expected year tables have no entry
// for 0.
TNMediaItem& Zaznam(TNMediaList& db, int32_t typ, uint16_t rokVydani = 0, int32_t cena = 0) {
    TNMediaItem& z = db.Zaznamy.at(static_cast<size_t>(db.Pridej(typ)));
    z.DatumVydani = Cas(1, 1, rokVydani);
    z.DatumPorizeni = Cas(1, 1, 0);
    z.PorizovaciCena = cena;
    return z;
}

TNMediaPujcka& Pujcka(TNMediaList& db, const char* jmeno, TNDatumCas maVratit) {
    TNMediaPujcka& p = db.Pujcky.Polozky.at(static_cast<size_t>(db.Pujcky.Pridej()));
    p.CeleJmeno = T(jmeno);
    p.PujcenoDne = Cas(1, 1, 2026);
    p.MaVratitDne = maVratit;
    return p;
}

// Sets the flag and the date together, since the late-return count needs the day as well as the
// fact of return.
void Vraceno(TNMediaPujcka& p, TNDatumCas kdy) {
    p.Vraceno = true;
    p.VracenoDne = kdy;
}

struct Pripad {
    // Becomes part of the generated test name, so it must be unique in the table and hold only
    // ASCII letters and digits.
    const char* Nazev;
    std::function<void(TNMediaList&)> Naplnit;
    TNStatistika Ocekavano;
};

class StatistikaTest : public ::testing::TestWithParam<Pripad> {};

TEST_P(StatistikaTest, CountsTheCollectionAndTheLoans) {
    TNMediaList db(test::Common());
    db.NovaDatabaze();
    // Leaves only the categories a case adds itself, so the expected tables need not list others.
    db.Kategorie.Polozky.clear();
    GetParam().Naplnit(db);
    const TNStatistika s = SpoctiStatistiku(db, kDnes);
    const TNStatistika& o = GetParam().Ocekavano;
    EXPECT_EQ(s.Celkem, o.Celkem);
    EXPECT_EQ(s.PodleDruhu, o.PodleDruhu);
    EXPECT_EQ(s.SeznamPrani, o.SeznamPrani);
    EXPECT_EQ(s.Smazane, o.Smazane);
    EXPECT_EQ(s.PodleKategorii, o.PodleKategorii);
    EXPECT_EQ(s.PodleRoku, o.PodleRoku);
    EXPECT_EQ(s.PodleDesetileti, o.PodleDesetileti);
    EXPECT_EQ(s.PorizenoPodleRoku, o.PorizenoPodleRoku);
    EXPECT_EQ(s.CenaPodleDruhu, o.CenaPodleDruhu);
    EXPECT_EQ(s.CenaCelkem, o.CenaCelkem);
    EXPECT_DOUBLE_EQ(s.PrumerneHodnoceni, o.PrumerneHodnoceni);
    EXPECT_EQ(s.Pujcene, o.Pujcene);
    EXPECT_EQ(s.PoTerminu, o.PoTerminu);
    EXPECT_EQ(s.VracenoPozde, o.VracenoPozde);
    EXPECT_EQ(s.NejcastejsiVypujcovatele, o.NejcastejsiVypujcovatele);
}

// Fields the callback does not touch keep their defaults, so the comparison also checks that
// nothing else was counted.
TNStatistika Ocekavana(const std::function<void(TNStatistika&)>& f) {
    TNStatistika s;
    f(s);
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Pripady, StatistikaTest,
    ::testing::Values(Pripad{"EmptyCatalogue", [](TNMediaList&) {}, TNStatistika{}},
                      Pripad{"OnlyTheWishListAndTheBin",
                             [](TNMediaList& db) {
                                 const int32_t rock = db.Kategorie.Pridej(T("Rock"));
                                 // Has a price, rating, loan flag and category, yet it may raise
                                 // SeznamPrani alone; every other figure must stay at its default.
                                 TNMediaItem& a = Zaznam(db, TypAudio, 1999, 50000);
                                 a.NaSeznamuPrani = true;
                                 a.Hodnoceni = 90;
                                 a.Pujceno = true;
                                 // Pridej gives a position, while records refer to categories by
                                 // ID, hence the conversion.
                                 a.Kategorie = {db.Kategorie.IDNaPozici(rock)};
                                 Zaznam(db, TypKniha, 2001).NaSeznamuPrani = true;
                                 Zaznam(db, TypVideo, 2001, 100).Smazany = true;
                             },
                             Ocekavana([](TNStatistika& s) {
                                 s.SeznamPrani = 2;
                                 s.Smazane = 1;
                             })},
                      Pripad{"TheCollectionByKindCategoryYearAndPrice",
                             [](TNMediaList& db) {
                                 const int32_t rock = db.Kategorie.IDNaPozici(db.Kategorie.Pridej(T("Rock")));
                                 const int32_t jazz = db.Kategorie.IDNaPozici(db.Kategorie.Pridej(T("Jazz")));
                                 // No record uses this category, so it must be absent from the
                                 // result and not listed with zero.
                                 db.Kategorie.Pridej(T("Nepoužitá"));
                                 TNMediaItem& a = Zaznam(db, TypAudio, 1999, 12345);
                                 // Jazz is repeated on purpose: a record counts once per category,
                                 // so Jazz ends at 2 (this record and the next), not 3.
                                 a.Kategorie = {jazz, rock, jazz};
                                 a.Hodnoceni = 80;
                                 a.DatumPorizeni = Cas(3, 4, 2020);
                                 TNMediaItem& b = Zaznam(db, TypAudio, 1991, 55);
                                 b.Kategorie = {jazz};
                                 b.DatumPorizeni = Cas(3, 5, 2020);
                                 TNMediaItem& c = Zaznam(db, TypVideo, 2005, 1000);
                                 c.Hodnoceni = 50;
                                 c.Pujceno = true;
                                 c.DatumPorizeni = Cas(9, 9, 2024);
                                 // Without year, price, rating or acquisition date, it counts only
                                 // in the total and under its kind.
                                 Zaznam(db, TypKniha);
                             },
                             Ocekavana([](TNStatistika& s) {
                                 s.Celkem = 4;
                                 s.PodleDruhu = {2, 1, 1};
                                 s.PodleKategorii = Pary{{"Jazz", 2}, {"Rock", 1}};
                                 s.PodleRoku = Mapa{{1991, 1}, {1999, 1}, {2005, 1}};
                                 // 1991 and 1999 both fall under 1990, and 2005 falls under 2000.
                                 s.PodleDesetileti = Mapa{{1990, 2}, {2000, 1}};
                                 s.PorizenoPodleRoku = Mapa{{2020, 2}, {2024, 1}};
                                 // In the order audio, video, book: 12345 + 55 = 12400, then 1000,
                                 // then 0 for the unpriced book.
                                 s.CenaPodleDruhu = {12400, 1000, 0};
                                 s.CenaCelkem = 13400;
                                 // Only rated records enter the mean: (80 + 50) / 2 = 65. Dividing
                                 // by all four would give 32.5.
                                 s.PrumerneHodnoceni = 65;
                                 s.Pujcene = 1;
                             })},
                      Pripad{"LoansOverdueAndReturnedLate",
                             [](TNMediaList& db) {
                                 // This due time and the next are a minute apart across midnight,
                                 // which pins the comparison to calendar days.
                                 Pujcka(db, "Eva", Cas(14, 6, 2026, 23, 59));  // overdue since yesterday
                                 Pujcka(db, "Eva", Cas(15, 6, 2026, 0, 0));    // due today: not yet
                                 Vraceno(Pujcka(db, "Eva", Cas(1, 3, 2026)), Cas(2, 3, 2026));   // late
                                 Vraceno(Pujcka(db, "Adam", Cas(1, 3, 2026)), Cas(1, 3, 2026));  // in time
                                 Vraceno(Pujcka(db, "Adam", Cas(1, 3, 2025)),
                                         Cas(10, 6, 2025));  // late, too long ago
                                 // Due more than a year before kDnes but returned within it, so
                                 // the one-year window must follow the return date.
                                 Vraceno(Pujcka(db, "Bára", Cas(1, 6, 2025)),
                                         Cas(16, 6, 2025));  // late, within the year
                                 // Together with Bára these make more single-loan borrowers than
                                 // the list has room for. Their due dates lie far ahead, so they
                                 // leave the overdue count alone.
                                 for (const char* jmeno : {"Cyril", "Dana", "Filip", "Zuzana"}) {
                                     Pujcka(db, jmeno, Cas(1, 1, 2030));
                                 }
                                 Pujcka(db, "", Cas(1, 1, 2030));
                             },
                             Ocekavana([](TNStatistika& s) {
                                 s.PoTerminu = 1;
                                 s.VracenoPozde = 2;
                                 // Returned loans count too, giving Eva 3 and Adam 2. Ties are
                                 // ordered by name and the list stops at five, which drops Filip
                                 // and Zuzana.
                                 s.NejcastejsiVypujcovatele = Pary{{"Eva", 3},
                                                                   {"Adam", 2},
                                                                   {std::string(T("Bára").Pohled()), 1},
                                                                   {"Cyril", 1},
                                                                   {"Dana", 1}};
                             })}),
    [](const ::testing::TestParamInfo<Pripad>& p) { return std::string(p.param.Nazev); });

}  // namespace
}  // namespace diskotar
