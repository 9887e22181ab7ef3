#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "catalogue/Hledani.h"
#include "catalogue/TNMediaList.h"
#include "catalogue/Zalozky.h"
#include "tests/catalogue/Pomocne.h"

namespace diskotar {
namespace {

using test::T;

// Folding covers A to Z alone: "á" is not found in "Ábel", while "RNá" is found in "Černá" because
// only R and N change case. An empty search text matches nothing, and one longer than the field
// cannot match.
TEST(Hledani, MatchingFoldsOnlyTheLettersAToZ) {
    struct Pripad {
        const char* pole;
        const char* hledany;
        bool nalezeno;
    };
    const Pripad pripady[] = {
        {"ABBA", "ab", true},
        {"Abeceda", "ab", true},
        {"Abeceda", "AB", true},
        {"xyzABBA", "bA", true},
        {"Ábel", "á", false},
        {"ábel", "Á", false},
        {"Ábel", "Á", true},
        {"Černá", "čer", false},
        {"Černá", "Čer", true},
        {"Černá", "RNá", true},
        {"ab", "abc", false},
        {"abc", "abc", true},
        {"", "a", false},
        {"abc", "", false},
        // Bytes that differ by the case bit but are not letters never match.
        {"[x]", "{x}", false},
        {"{x}", "[X]", false},
        {"@", "`", false},
        {"a b", "A B", true},
        // Long fields: hits and near misses across blocks, up to the last byte.
        {"0123456789abcdef0123456789ABCDEF-end", "-END", true},
        {"0123456789abcdef0123456789ABCDEF-en", "-END", false},
        {"ppppppppppppppppppppppppppppppppppppppppq", "PQ", true},
        {"ppppppppppppppppppppppppppppppppppppppppp", "PQ", false},
        {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxŽluťoučký kůň", "žluť", false},
        {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxŽluťoučký kůň", "Žluť", true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(testing::Message() << "\"" << p.hledany << "\" in \"" << p.pole << "\"");
        TNMediaItem z;
        z.Nazev = T(p.pole);
        // Both search paths are asked the same question, so a change to one that the other does
        // not follow fails here.
        EXPECT_EQ(ShodujeSe(z, T(p.hledany), HledatNazev), p.nalezeno);
        EXPECT_EQ(z.Nazev.Najdi(T(p.hledany), 0, false, false).Nalezeno, p.nalezeno);
    }
}

// Najdi serves as the reference for TNHledanyText. Half of the non-empty fields are searched for a
// piece of themselves, the rest for short random bytes, so hits and misses both come up often.
TEST(Hledani, SameAnswerAsNajdiOnRandomTexts) {
    // Letters of both cases, bytes one case bit apart from letters, letters with
    // diacritics of both cases, a blank and the zero byte a text may hold; many
    // near matches.
    const std::string abeceda("aAbBzZ[{@` \xC1\xE1\x8A\x9A\0", 16);
    // The fixed seed gives the same texts in each run, so a failure can be repeated.
    std::mt19937 g(3);
    auto nahodny = [&](size_t delka) {
        std::string s;
        for (size_t i = 0; i < delka; ++i) {
            s.push_back(abeceda[g() % abeceda.size()]);
        }
        return s;
    };
    int nalezeno = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::string pole = nahodny(g() % 90);
        std::string hledany;
        if (!pole.empty() && g() % 2 == 0) {
            // A piece of the field with the case of some letters changed.
            const size_t od = g() % pole.size();
            // substr stops at the end of the field, so a start at the last byte yields one byte,
            // and the search text is never empty.
            hledany = pole.substr(od, 1 + g() % 5);
            for (char& c : hledany) {
                // Only letters may be flipped: 'a' (0x61) becomes 'A' (0x41) and still matches,
                // but '[' (0x5B) would become '{' (0x7B) and the piece would no longer be a hit.
                if (g() % 2 != 0 && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) {
                    c = static_cast<char>(c ^ 0x20);
                }
            }
        } else {
            hledany = nahodny(1 + g() % 4);
        }
        const bool ocekavano = TNString(pole).Najdi(TNString(hledany), 0, false, false).Nalezeno;
        nalezeno += ocekavano;
        ASSERT_EQ(TNHledanyText(hledany).Vyskyt(pole), ocekavano)
            << "\"" << hledany << "\" in \"" << pole << "\"";
    }
    // Both answers were exercised often.
    EXPECT_GT(nalezeno, 5000);
    // The pieces alone should give nearly 10000 hits in 20000 rounds. A count outside the bounds
    // means the generator has become lopsided and the comparison proves little.
    EXPECT_LT(nalezeno, 15000);
}

// Each searchable field holds a word of its own, placed in slova at the index equal to the number
// of its choice. A choice that reads the wrong field therefore finds the wrong word.
TEST(Hledani, EachChoiceLooksInItsOwnField) {
    TNMediaItem z;
    z.Nazev = T("alfa");
    z.PuvodniNazev = T("bravo");
    z.Interpret = T("charlie");
    z.Popis = T("delta");
    z.Poznamka = T("echo");
    z.Jazyk = T("foxtrot");
    z.ZemePuvodu = T("golf");
    // Fields no choice searches.
    z.Kod = z.Homepage = z.FanClubHomepage = z.EAN = z.Umisteni = T("hotel");
    const char* const slova[] = {"hotel", "alfa", "bravo", "charlie", "delta", "echo", "foxtrot", "golf"};
    // The range runs past both ends of the valid choices, so that a number naming no field is
    // shown to find nothing.
    for (int32_t pole = -1; pole <= PocetPoliHledani; ++pole) {
        for (int32_t s = 0; s < 8; ++s) {
            SCOPED_TRACE(testing::Message() << "choice " << pole << ", word " << slova[s]);
            // Index 0 is "hotel", the word of the unsearched fields, so it is expected nowhere,
            // not even with HledatVsude.
            const bool ocekavano = s != 0 && (pole == HledatVsude || pole == s);
            EXPECT_EQ(ShodujeSe(z, T(slova[s]), pole), ocekavano);
        }
    }
}

TEST(Hledani, FoundIdsAreSortedWithProgressOfAboutAHundredSteps) {
    TNMediaList db(test::Common());
    std::vector<int32_t> ocekavane;
    for (int32_t i = 0; i < 1050; ++i) {
        // The reference is good only until the next Pridej, which may move the records, so it is
        // fetched anew in each round.
        TNMediaItem& z = db.Zaznamy[static_cast<size_t>(db.Pridej(TypAudio))];
        z.ID = 5000 - i;  // catalogue order is not ID order
        z.Smazany = i % 3 == 0;
        if (i % 10 == 0) {
            z.Popis = T("Nějaký Příběh");
            // IDs fall as i grows, so inserting at the front leaves the list ascending: 5000, then
            // 4990 before it, down to 3960, 105 hits in all.
            ocekavane.insert(ocekavane.begin(), z.ID);
        }
    }
    std::vector<int32_t> pozice;
    const auto ids = NajdiZaznamy(db, T("příběh"), HledatVsude, [&](int32_t p) { pozice.push_back(p); });
    EXPECT_EQ(ids, ocekavane);  // deleted hits included: the search tab leaves them out
    ASSERT_FALSE(pozice.empty());
    EXPECT_LE(pozice.size(), 100u);
    EXPECT_EQ(pozice.front(), 0);
    EXPECT_TRUE(std::is_sorted(pozice.begin(), pozice.end()));
    // Progress is reported as a record position, so the last value stays below the count even for
    // the final step.
    EXPECT_LT(pozice.back(), db.Pocet());

    EXPECT_EQ(NajdiZaznamy(TNMediaList(test::Common()), T("ab"), HledatVsude), std::vector<int32_t>{});
}

// A large catalogue is searched in parts on several threads: hits at the first and the last
// record and on both sides of every place a split into two, three or four parts can fall are
// all found, once, sorted, with the progress of one search.
TEST(Hledani, HitsAtThePartsEdgesOfALargeCatalogue) {
    for (const int32_t pocet : {39999, 40000, 60001, 80003}) {
        SCOPED_TRACE(testing::Message() << pocet << " records");
        TNMediaList db(test::Common());
        db.Zaznamy.resize(static_cast<size_t>(pocet));
        std::vector<int32_t> zasahy = {0, pocet - 1};
        for (int32_t casti = 2; casti <= 4; ++casti) {
            for (int32_t k = 1; k < casti; ++k) {
                const auto hranice = static_cast<int32_t>(int64_t{pocet} * k / casti);
                zasahy.insert(zasahy.end(), {hranice - 1, hranice});
            }
        }
        std::vector<int32_t> ocekavane;
        for (int32_t i = 0; i < pocet; ++i) {
            TNMediaItem& z = db.Zaznamy[static_cast<size_t>(i)];
            z.ID = 2 * pocet - i;
            z.Nazev = T("obyčejný název");
            if (std::find(zasahy.begin(), zasahy.end(), i) != zasahy.end()) {
                z.ZemePuvodu = T("Příběh");
                ocekavane.push_back(z.ID);
            }
        }
        std::sort(ocekavane.begin(), ocekavane.end());
        std::vector<int32_t> pozice;
        EXPECT_EQ(NajdiZaznamy(db, T("příběh"), HledatVsude, [&](int32_t p) { pozice.push_back(p); }),
                  ocekavane);
        ASSERT_FALSE(pozice.empty());
        EXPECT_LE(pozice.size(), 101u);
        EXPECT_EQ(pozice.front(), 0);
        EXPECT_TRUE(std::is_sorted(pozice.begin(), pozice.end()));
        EXPECT_LT(pozice.back(), pocet);
        EXPECT_EQ(NajdiZaznamy(db, T("příběh"), HledatNazev), std::vector<int32_t>{});
    }
}

// Every record is found exactly when its ID is among the hits, whether the hits' IDs lie
// close together or far apart, below zero, at the ends of the range, or are shared by two
// records (only a damaged file holds such).
TEST(Hledani, ApplyingHitsMarksExactlyTheRecordsOfTheirIds) {
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    struct Pripad {
        const char* nazev;
        std::vector<int32_t> zaznamy;
        std::vector<int32_t> zasahy;
    };
    const Pripad pripady[] = {
        {"no hits", {1, 2, 3}, {}},
        {"close together", {5, 1, 4, 2, 3}, {2, 4, 5}},
        {"below zero", {-3, -1, 0, 7}, {-3, 0}},
        {"gone and outside the range", {8, 10, 11, 12, 14}, {9, 11, 13}},
        {"shared ID", {4, 8, 4, 6}, {4}},
        {"far apart", {1, 2000000000, 5}, {1, 2000000000}},
        {"the ends of the range", {kMin, 0, kMax, kMin + 1, kMax - 1}, {kMin, kMax}},
    };
    for (const Pripad& pripad : pripady) {
        SCOPED_TRACE(pripad.nazev);
        TNMediaList db(test::Common());
        for (const int32_t id : pripad.zaznamy) {
            TNMediaItem& z = db.Zaznamy[static_cast<size_t>(db.Pridej(TypAudio))];
            z.ID = id;
            z.Nalezeny = true;  // a hit of an earlier search
        }
        PouzijVysledek(db, pripad.zasahy);
        for (const auto& z : db.Zaznamy) {
            EXPECT_EQ(z.Nalezeny,
                      std::find(pripad.zasahy.begin(), pripad.zasahy.end(), z.ID) != pripad.zasahy.end())
                << "ID " << z.ID;
        }
    }
}

TEST(Hledani, ApplyingAResultFillsTheSearchTab) {
    TNMediaList db(test::Common());
    std::vector<int32_t> id;
    for (int32_t i = 0; i < 6; ++i) {
        TNMediaItem& z = db.Zaznamy[static_cast<size_t>(db.Pridej(TypVideo))];
        z.Nazev = T("a");
        z.Nalezeny = i == 5;  // a hit of an earlier search
        id.push_back(z.ID);
    }
    db.Zaznamy[2].Smazany = true;
    db.Zaznamy[3].NaSeznamuPrani = true;
    // Building each tab beforehand leaves none of them stale, so a Zastaraly flag seen later must
    // come from PouzijVysledek.
    for (int32_t z = 0; z < PocetZalozek; ++z) {
        db.Zalozka = z;
        ASSERT_TRUE(SestavZalozku(db, 0, nullptr));
    }

    // IDs in any order; one that is gone by now is harmless.
    const std::vector<int32_t> vysledek = {id[3], id[0], 999, id[2]};
    PouzijVysledek(db, vysledek);

    std::vector<bool> nalezene;
    for (const auto& z : db.Zaznamy) {
        nalezene.push_back(z.Nalezeny);
    }
    // The flags are replaced, not added to: record 5 loses its old hit. Record 2 is flagged
    // although it is deleted, since deletion is weighed only when the tab is built.
    EXPECT_EQ(nalezene, (std::vector<bool>{true, false, true, true, false, false}));
    EXPECT_TRUE(db.HledaniAktivni);
    EXPECT_TRUE(db.Filtry[ZalozkaHledani].Zastaraly);
    EXPECT_FALSE(db.Filtry[ZalozkaDatabaze].Zastaraly);
    EXPECT_FALSE(db.Zmenena);

    db.Zalozka = ZalozkaHledani;
    ASSERT_TRUE(SestavZalozku(db, 0, nullptr));
    std::vector<int32_t> tab;
    for (const auto& p : db.Filtry[ZalozkaHledani].Polozky) {
        tab.push_back(p.ID);
    }
    // The deleted record drops out, the one on the wish list stays, and the order follows the
    // catalogue instead of the result, which named id[3] first.
    EXPECT_EQ(tab, (std::vector<int32_t>{id[0], id[3]}));

    // A search without a hit empties the tab.
    PouzijVysledek(db, {});
    ASSERT_TRUE(SestavZalozku(db, 0, nullptr));
    EXPECT_TRUE(db.Filtry[ZalozkaHledani].Polozky.empty());
}

}  // namespace
}  // namespace diskotar
