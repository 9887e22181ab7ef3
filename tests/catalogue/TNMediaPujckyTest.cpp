/*
 * Checks how the loan collection numbers, clears and compacts its loans, how a single loan is
 * reset, copied and judged for lateness, and how the filtered, sorted view is built. Most view
 * tests add loans with Pridej, edit them directly in Polozky, call NastavZmeny to mark the view
 * stale, and then let SestavPohled rebuild it. That order matters, because SestavPohled leaves a
 * view that is not stale untouched. Tests that depend on today's date first fix the clock with
 * PevneHodiny.
 */
#include <gtest/gtest.h>

#include <random>

#include "catalogue/TNMediaPujcky.h"
#include "tests/catalogue/Pomocne.h"
#include "tests/support/Alokace.h"
#include "tests/support/DocasnaSlozka.h"
#include "tests/support/ZaznamZprav.h"

namespace diskotar {
namespace {

using test::Cas;
using test::T;

// Gives the IDs in storage order, so a loan that moved to another slot shows up in the comparison.
std::vector<int32_t> IDs(const TNMediaPujcky& p) {
    std::vector<int32_t> v;
    for (const auto& x : p.Polozky) {
        v.push_back(x.ID);
    }
    return v;
}

// Gives the IDs in view order and checks on the way that each entry's Index still leads to the
// loan with the entry's ID. An Index outside the collection makes at() throw, which fails the
// test.
std::vector<int32_t> Pohled(const TNMediaPujcky& p) {
    std::vector<int32_t> v;
    for (const auto& x : p.Pohled.Polozky) {
        EXPECT_EQ(p.Polozky.at(static_cast<size_t>(x.Index)).ID, x.ID);
        v.push_back(x.ID);
    }
    return v;
}

TEST(Pujcky, PridejCislujeOdJednePrvniPujckuAVymazCitacNevraci) {
    TNMediaPujcky p;
    // Pridej returns the position of the new loan, not its ID: position 0 holds ID 1.
    EXPECT_EQ(p.Pridej(), 0);
    EXPECT_EQ(p.Pridej(), 1);
    EXPECT_EQ(IDs(p), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(p.Polozky[0].Typ, 0);
    EXPECT_EQ(p.Polozky[0].PujcenoDne, TNDatumCas());
    EXPECT_EQ(p.NajdiPodleID(2), 1);
    EXPECT_EQ(p.NajdiPodleID(3), -1);

    // Columns, working columns and view are all changed first, so that Vymaz has something to undo
    // in each of them.
    p.Sloupce.Sloupce[0].Sirka = 999;
    p.PracovniSloupce.PridejSloupec("slID", "ID", "", 10, true, true, true, 0, 1, true);
    p.Pohled.Polozky.push_back({1, 0});
    p.Vymaz();
    EXPECT_EQ(p.Pocet(), 0);
    // Clearing keeps the counter: after IDs 1 and 2 the next loan gets 3, although it sits at
    // position 0 again. An ID is therefore not reused for a different loan.
    EXPECT_EQ(p.DalsiID, 3);
    TNSloupce vychozi;
    TNMediaPujcky::VychoziSloupce(vychozi);
    EXPECT_EQ(p.Sloupce, vychozi);
    EXPECT_EQ(p.PracovniSloupce.Pocet(), 0);
    EXPECT_TRUE(p.Pohled.Polozky.empty());
    EXPECT_EQ(p.Polozky.at(static_cast<size_t>(p.Pridej())).ID, 3);
}

// The limit is inclusive: a return at exactly the due second is still good, and one second later
// is bad.
TEST(Pujcky, MoralkaVraceniNaSekundu) {
    struct Pripad {
        const char* Nazev;
        TNDatumCas MaVratit;
        TNDatumCas Vraceno;
        bool Dobra;
    };
    const Pripad pripady[] = {
        {"o den později", Cas(8, 3, 2010, 10), Cas(9, 3, 2010, 10), false},
        {"v den splatnosti", Cas(8, 3, 2010, 10), Cas(8, 3, 2010, 10), true},
        {"dříve", Cas(8, 3, 2010, 10), Cas(1, 3, 2010, 18), true},
        {"o sekundu později", Cas(8, 3, 2010, 10, 0, 0), Cas(8, 3, 2010, 10, 0, 1), false},
        {"o rok později", Cas(8, 3, 2010), Cas(1, 1, 2011), false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        TNMediaPujcka pujcka;
        // Every case is a returned loan; the verdict on a loan still out is not covered here.
        pujcka.Vraceno = true;
        pujcka.MaVratitDne = p.MaVratit;
        pujcka.VracenoDne = p.Vraceno;
        EXPECT_EQ(pujcka.MoralkaDobra(), p.Dobra);
        EXPECT_EQ(pujcka.Moralka(), p.Dobra ? "DOBRÁ" : "ŠPATNÁ, vráceno pozdě");
    }
}

TEST(Pujcky, ObnovNastaviDnesniDatumyAPonechaCasy) {
    test::PevneHodiny hodiny(Cas(20, 7, 2014, 8, 9, 10));
    TNMediaPujcka p = test::PlnaPujcka(3);
    // This time differs from the fixed clock's 08:09:10, so the check below can tell a kept time
    // from one taken from the clock.
    p.PujcenoDne = Cas(1, 1, 2000, 7, 30, 0);
    p.KOdstraneni = true;
    p.Obnov();
    EXPECT_EQ(p.ID, -1);
    EXPECT_EQ(p.Typ, 0);
    EXPECT_FALSE(p.Vraceno);
    EXPECT_FALSE(p.KOdstraneni);
    EXPECT_EQ(p.Pujcovne, 0);
    EXPECT_EQ(p.Splaceno, 0);
    EXPECT_TRUE(p.Nazev.Prazdny());
    EXPECT_TRUE(p.CeleJmeno.Prazdny());
    EXPECT_TRUE(p.Poznamka.Prazdny());
    // The release date goes back to the default value, unlike the three loan dates below.
    EXPECT_EQ(p.DatumVydani, TNDatumCas());
    // The day comes from the clock and the time from the old value: 1 January 2000 07:30:00
    // becomes 20 July 2014 07:30:00.
    EXPECT_EQ(p.PujcenoDne, Cas(20, 7, 2014, 7, 30, 0));
    EXPECT_EQ(p.MaVratitDne, Cas(20, 7, 2014, 10, 0, 0));
    EXPECT_EQ(p.VracenoDne, Cas(20, 7, 2014, 11, 30, 59));
}

TEST(Pujcky, KopirujIdentituJenNaPozadani) {
    const TNMediaPujcka zdroj = test::PlnaPujcka(5);
    for (const bool sIdentitou : {false, true}) {
        SCOPED_TRACE(sIdentitou);
        TNMediaPujcka cil;
        cil.ID = 77;
        cil.Kopiruj(zdroj, sIdentitou);
        // Expecting the whole source with only the ID replaced means that any field the equality
        // operator compares is covered, without listing the fields here.
        TNMediaPujcka ocekavana = zdroj;
        ocekavana.ID = sIdentitou ? zdroj.ID : 77;
        EXPECT_EQ(cil, ocekavana);
    }
}

TEST(Pujcky, ZhustitOdstraniPraveOznacene) {
    struct Pripad {
        int Pocet;
        std::vector<int> Oznacene;
        std::vector<int32_t> Zbyde;
    };
    // A removed loan's slot is filled by the last one, so the order is not kept. With IDs 1 to 5
    // and positions 0 and 2 marked, 5 moves to position 0, then 4 to position 2, leaving 5, 2, 4.
    // In the case {1, 2} of three loans, the last loan is itself marked and must not survive by
    // being moved into the gap.
    const Pripad pripady[] = {
        {4, {0}, {4, 2, 3}}, {3, {1, 2}, {1}}, {1, {0}, {}}, {2, {}, {1, 2}}, {5, {0, 2}, {5, 2, 4}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(::testing::PrintToString(p.Oznacene));
        TNMediaPujcky pujcky;
        for (int i = 0; i < p.Pocet; ++i) {
            pujcky.Pridej();
        }
        // Marking everything and then unmarking it must leave no mark behind; otherwise the case
        // with nothing marked would lose its two loans.
        pujcky.OznacVse(true);
        pujcky.OznacVse(false);
        for (int i : p.Oznacene) {
            pujcky.Polozky[static_cast<size_t>(i)].KOdstraneni = true;
        }
        pujcky.Zhustit();
        EXPECT_EQ(IDs(pujcky), p.Zbyde);
    }
}

// Reference for the loans view: repeated passes of neighbour exchanges, exchanging a
// pair when the first is greater (ascending) or smaller (descending).
std::vector<int32_t> PohledVymenami(const TNMediaPujcky& p, int filtr,
                                    int (*porovnej)(const TNMediaPujcka&, const TNMediaPujcka&),
                                    bool vzestupne) {
    // Holds positions in Polozky rather than loans, so the exchanges leave the collection itself
    // alone.
    std::vector<int32_t> idx;
    for (int32_t i = 0; i < p.Pocet(); ++i) {
        const bool v = p.Polozky[static_cast<size_t>(i)].Vraceno;
        // Filter 0 takes all loans, 1 those still out and 2 those returned.
        if (filtr == 0 || (filtr == 1 && !v) || (filtr == 2 && v)) {
            idx.push_back(i);
        }
    }
    // The bound is more than the passes a list of this length can need, and it also ends the loop
    // if a comparison contradicts itself.
    for (size_t pruchod = 0; pruchod <= idx.size(); ++pruchod) {
        bool vymena = false;
        // Writing i + 1 < size avoids subtracting from an unsigned zero when the filter lets
        // nothing through.
        for (size_t i = 0; i + 1 < idx.size(); ++i) {
            const int c =
                porovnej(p.Polozky[static_cast<size_t>(idx[i])], p.Polozky[static_cast<size_t>(idx[i + 1])]);
            // Equal neighbours stay put in both directions, so descending is not ascending read
            // backwards. For IDs 1, 2, 3 with keys A, B, A, descending gives 2, 1, 3, while the
            // reversed ascending order would be 2, 3, 1.
            if (vzestupne ? c > 0 : c < 0) {
                std::swap(idx[i], idx[i + 1]);
                vymena = true;
            }
        }
        if (!vymena) {
            break;
        }
    }
    std::vector<int32_t> ids;
    for (int32_t i : idx) {
        ids.push_back(p.Polozky[static_cast<size_t>(i)].ID);
    }
    return ids;
}

TEST(Pujcky, PohledFiltrujeATridiJakoVymenySousedu) {
    // Few distinct values, so that equal keys are common.
    std::mt19937 nahoda(12345);
    // Names that differ only in case or begin with accented letters make the result depend on
    // PorovnejTexty rather than on plain byte order.
    const char* jmena[] = {"Čapek", "Cyril", "adam", "Adam", "Novák", "Ňadra", "Zeman"};
    TNMediaPujcky p;
    for (int i = 0; i < 60; ++i) {
        TNMediaPujcka& x = p.Polozky.at(static_cast<size_t>(p.Pridej()));
        x.Typ = static_cast<int32_t>(nahoda() % 3) + 1;
        x.Nazev = T(jmena[nahoda() % 7]);
        x.CeleJmeno = T(jmena[nahoda() % 7]);
        x.CisloPrukazu = T(jmena[nahoda() % 3]);
        x.PujcenoDne =
            Cas(static_cast<uint16_t>(1 + nahoda() % 3), 3, 2010, static_cast<uint16_t>(nahoda() % 2));
        x.MaVratitDne = Cas(static_cast<uint16_t>(1 + nahoda() % 3), 4, 2010);
        // The return times differ by one second at most, so the order by this column must look
        // beyond the day.
        x.VracenoDne = Cas(1, 5, 2010, 10, 0, static_cast<uint16_t>(nahoda() % 2));
        x.Pujcovne = static_cast<int32_t>(nahoda() % 3) * 100;
        x.Vraceno = nahoda() % 2;
    }
    using Porovnani = int (*)(const TNMediaPujcka&, const TNMediaPujcka&);
    struct Klic {
        const char* Nazev;
        Porovnani Porovnej;
    };
    // Plain subtraction is enough for the numeric keys because the values are small: types 1 to 3
    // and prices 0 to 200, so nothing overflows.
    static const Klic klice[] = {
        {"slNazev", [](const TNMediaPujcka& a,
                       const TNMediaPujcka& b) { return test::Common().PorovnejTexty(a.Nazev, b.Nazev); }},
        {"slTyp", [](const TNMediaPujcka& a, const TNMediaPujcka& b) { return a.Typ - b.Typ; }},
        {"slPujcenoDne",
         [](const TNMediaPujcka& a, const TNMediaPujcka& b) { return a.PujcenoDne.Porovnej(b.PujcenoDne); }},
        {"slMaVratitDne", [](const TNMediaPujcka& a,
                             const TNMediaPujcka& b) { return a.MaVratitDne.Porovnej(b.MaVratitDne); }},
        {"slVracenoDne",
         [](const TNMediaPujcka& a, const TNMediaPujcka& b) { return a.VracenoDne.Porovnej(b.VracenoDne); }},
        {"slCenaPujcky",
         [](const TNMediaPujcka& a, const TNMediaPujcka& b) { return a.Pujcovne - b.Pujcovne; }},
        {"slCeleJmeno",
         [](const TNMediaPujcka& a, const TNMediaPujcka& b) {
             return test::Common().PorovnejTexty(a.CeleJmeno, b.CeleJmeno);
         }},
        {"slCisloPrukazu",
         [](const TNMediaPujcka& a, const TNMediaPujcka& b) {
             return test::Common().PorovnejTexty(a.CisloPrukazu, b.CisloPrukazu);
         }},
        // A column without a sort key keeps the collection order.
        {"slObec", [](const TNMediaPujcka&, const TNMediaPujcka&) { return 0; }},
    };
    // Nine columns, two directions and three filters give 54 views of the same 60 loans.
    for (const Klic& k : klice) {
        for (const bool vzestupne : {true, false}) {
            for (int filtr = 0; filtr < 3; ++filtr) {
                SCOPED_TRACE(std::string(k.Nazev) + (vzestupne ? " vzestupně" : " sestupně") + " filtr " +
                             std::to_string(filtr));
                for (auto& s : p.Sloupce.Sloupce) {
                    s.RaditPodle = s.Klic.Pohled() == k.Nazev;
                    s.Vzestupne = vzestupne;
                }
                // A misspelt key would leave no sort column, and the view would then quietly fall
                // back to ordering by title.
                ASSERT_GE(p.Sloupce.SloupecRazeni(), 0);
                p.Pohled.Pujcky = filtr;
                // Needed after changing the filter or the columns, or SestavPohled would keep the
                // view of the previous round.
                p.NastavZmeny(false);
                ASSERT_TRUE(p.SestavPohled(test::Common(), nullptr));
                EXPECT_FALSE(p.Pohled.Zastaraly);
                EXPECT_EQ(Pohled(p), PohledVymenami(p, filtr, k.Porovnej, vzestupne));
            }
        }
    }
}

// Overdue means not returned and due on a day before today; the time of day never
// makes a loan due today overdue.
TEST(Pujcky, PoTerminuJenNevraceneSeSplatnostiPredDneskem) {
    test::PevneHodiny hodiny(Cas(15, 6, 2020, 9, 30, 0));
    struct Pripad {
        const char* Nazev;
        TNDatumCas MaVratit;
        bool Vraceno;
        bool PoTerminu;
    };
    // The first two cases separate days from hours: 23:59:59 yesterday is overdue, while 00:00:00
    // today is not, although the clock already shows 09:30.
    const Pripad pripady[] = {
        {"včera", Cas(14, 6, 2020, 23, 59, 59), false, true},
        {"dnes ráno", Cas(15, 6, 2020, 0, 0, 0), false, false},
        {"dnes večer", Cas(15, 6, 2020, 23, 0, 0), false, false},
        {"zítra", Cas(16, 6, 2020), false, false},
        {"loni, vráceno", Cas(1, 1, 2019), true, false},
        {"loni", Cas(31, 12, 2019), false, true},
    };
    TNMediaPujcky p;
    int32_t ocekavanePoTerminu = 0;
    std::vector<int32_t> ocekavanyPohled;
    for (const Pripad& x : pripady) {
        SCOPED_TRACE(x.Nazev);
        TNMediaPujcka& pujcka = p.Polozky.at(static_cast<size_t>(p.Pridej()));
        // With equal titles the default order by title leaves the loans as they were added, so the
        // expected view can be collected in this loop. It comes out as IDs 1 and 6.
        pujcka.Nazev = T("Stejný");
        pujcka.MaVratitDne = x.MaVratit;
        pujcka.Vraceno = x.Vraceno;
        EXPECT_EQ(pujcka.PoTerminu(TNHodiny::Dnes()), x.PoTerminu);
        if (x.PoTerminu) {
            ++ocekavanePoTerminu;
            ocekavanyPohled.push_back(pujcka.ID);
        }
    }
    EXPECT_EQ(p.PocetPoTerminu(TNHodiny::Dnes()), ocekavanePoTerminu);
    p.Pohled.Pujcky = TNMediaPujcky::FiltrPoTerminu;
    p.NastavZmeny(false);
    ASSERT_TRUE(p.SestavPohled(test::Common(), nullptr));
    EXPECT_EQ(Pohled(p), ocekavanyPohled);
}

TEST(Pujcky, PohledBezRaziciSloupceTridiPodleNazvuAZastaralyJenPoZmene) {
    TNMediaPujcky p;
    for (const char* n : {"Cesta", "Auto", "Cesta", "Bota"}) {
        p.Polozky.at(static_cast<size_t>(p.Pridej())).Nazev = T(n);
    }
    for (auto& s : p.Sloupce.Sloupce) {
        s.RaditPodle = false;
    }
    test::ZaznamZprav zpravy;
    // A new collection starts with a stale view, so the first build needs no NastavZmeny.
    ASSERT_TRUE(p.SestavPohled(test::Common(), &zpravy));
    // Auto, Bota, Cesta, Cesta: the two equal titles, IDs 1 and 3, keep the order in which they
    // were added.
    EXPECT_EQ(Pohled(p), (std::vector<int32_t>{2, 4, 1, 3}));
    EXPECT_EQ(p.Sloupce.SloupecRazeni(), -1);  // building the view does not change the stored columns

    // Not stale: the view stays as it is even though the loans changed.
    p.Polozky[1].Nazev = T("Žába");
    ASSERT_TRUE(p.SestavPohled(test::Common(), &zpravy));
    EXPECT_EQ(Pohled(p), (std::vector<int32_t>{2, 4, 1, 3}));
    p.NastavZmeny(true);
    EXPECT_TRUE(p.Zmeneno);
    ASSERT_TRUE(p.SestavPohled(test::Common(), &zpravy));
    // Loan 2, now Žába, moves from first to last only once the view has been marked stale.
    EXPECT_EQ(Pohled(p), (std::vector<int32_t>{4, 1, 3, 2}));
    EXPECT_TRUE(zpravy.Zpravy().empty());
}

// The loans list and the record tabs report a view that could not be rebuilt alike.
TEST(Pujcky, PohledBezPametiZustaneZastaralySeZpravou) {
    TNMediaPujcky p;
    // The loans are added before the allocation limit applies, so only building the view can run
    // into it.
    for (int i = 0; i < 2000; ++i) {
        p.Pridej();
    }
    test::ZaznamZprav zpravy;
    {
        // The view needs 2000 entries of 8 bytes each.
        test::SelhaniAlokaci selhani(4000);
        EXPECT_FALSE(p.SestavPohled(test::Common(), &zpravy));
        // Shows that an allocation really was refused, and that the build did not fail for some
        // other reason.
        EXPECT_GT(selhani.Odmitnuto(), 0u);
    }
    ASSERT_EQ(zpravy.Zpravy().size(), 1u);
    EXPECT_EQ(
        zpravy.Zpravy()[0],
        test::OcekavanaZprava(
            "Seznam filtru se nepodařilo nastavit!\nProgram pravděpodobně nemá dostatek operační paměti.\n"
            "Ukončete některé běžící aplikace nebo restartujte počítač a akci opakujte.",
            "Chyba", TNIkona::Chyba));
    // The failed view is empty and not half filled, and it stays stale, which is why the next call
    // rebuilds it without NastavZmeny.
    EXPECT_TRUE(p.Pohled.Zastaraly);
    EXPECT_TRUE(p.Pohled.Polozky.empty());

    ASSERT_TRUE(p.SestavPohled(test::Common(), &zpravy));
    EXPECT_EQ(p.Pohled.Polozky.size(), 2000u);
    // Still the one message from the failure: the successful retry reports nothing.
    EXPECT_EQ(zpravy.Zpravy().size(), 1u);
}

}  // namespace
}  // namespace diskotar
