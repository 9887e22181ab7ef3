#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "core/Razeni.h"
#include "core/TNCommon.h"

namespace diskotar {
namespace {

// The order users have always seen: passes of neighbour exchanges until none is needed.
std::vector<int32_t> SousedniVymeny(const TNCommon& c, const std::vector<std::string>& texty,
                                    bool vzestupne) {
    std::vector<int32_t> p(texty.size());
    std::iota(p.begin(), p.end(), 0);
    for (bool vymena = true; vymena;) {
        vymena = false;
        for (size_t i = 0; i + 1 < p.size(); ++i) {
            const int r =
                c.PorovnejTexty(texty[static_cast<size_t>(p[i])], texty[static_cast<size_t>(p[i + 1])]);
            if (vzestupne ? r > 0 : r < 0) {
                std::swap(p[i], p[i + 1]);
                vymena = true;
            }
        }
    }
    return p;
}

std::vector<int32_t> Serad(const TNCommon& c, const std::vector<std::string>& texty, bool vzestupne) {
    std::vector<int32_t> p(texty.size());
    std::iota(p.begin(), p.end(), 0);
    SeradPodleTextu(
        c, p, [&](int32_t i) { return std::string_view(texty[static_cast<size_t>(i)]); }, vzestupne);
    return p;
}

// With a table that gives a true order (every byte listed, the zero byte first)
// the result is the neighbour-exchange order.
void OverShoduSVymenami(const TNCommon& c, const std::vector<std::string>& texty) {
    for (bool vzestupne : {true, false}) {
        SCOPED_TRACE(vzestupne ? "ascending" : "descending");
        EXPECT_EQ(Serad(c, texty, vzestupne), SousedniVymeny(c, texty, vzestupne));
    }
}

// Whatever the table, the packed keys decide every pair exactly as the full comparison.
void OverShoduSPorovnanim(const TNCommon& c, const std::vector<std::string>& texty) {
    for (bool vzestupne : {true, false}) {
        SCOPED_TRACE(vzestupne ? "ascending" : "descending");
        std::vector<int32_t> p(texty.size());
        std::iota(p.begin(), p.end(), 0);
        std::stable_sort(p.begin(), p.end(), [&](int32_t a, int32_t b) {
            const int r = c.PorovnejTexty(texty[static_cast<size_t>(a)], texty[static_cast<size_t>(b)]);
            return vzestupne ? r < 0 : r > 0;
        });
        EXPECT_EQ(Serad(c, texty, vzestupne), p);
    }
}

std::vector<std::string> Nahodne(std::mt19937& g, size_t pocet, std::string_view abeceda, int maxDelka) {
    std::vector<std::string> v;
    for (size_t i = 0; i < pocet; ++i) {
        std::string s;
        const int n = static_cast<int>(g() % static_cast<unsigned>(maxDelka + 1));
        for (int k = 0; k < n; ++k) {
            s.push_back(abeceda[g() % abeceda.size()]);
        }
        v.push_back(s);
    }
    return v;
}

TEST(Razeni, SameOrderAsNeighbourExchangesUnderTheShippedTable) {
    const TNCommon c{DISKOTAR_PROGRAM_DIR};
    std::mt19937 g(7);
    // Few letters and lengths around the packed prefix make ties and shared prefixes common.
    OverShoduSVymenami(c, Nahodne(g, 400, "aAb\xE8\xC8 ", 10));
    OverShoduSVymenami(c, {"", "", "Rock", "Rock&Roll", "rock", "Rock", "Rocker", "R",
                           "\xC8"
                           "ech",
                           "Cech", "Zima", "Rock&Roll"});
}

TEST(Razeni, RanksOrderEveryPairAsTheFullComparison) {
    const TNCommon c{DISKOTAR_PROGRAM_DIR};
    std::mt19937 g(13);
    std::vector<std::string> texty = Nahodne(g, 300, "aAb\xE8\xC8 -", 9);
    texty.insert(texty.end(), {"", "", "Rock", "rock", "ROCK", "Rocker"});
    const std::vector<uint32_t> poradi = PoradiTextu(c, static_cast<int32_t>(texty.size()), [&](int32_t i) {
        return std::string_view(texty[static_cast<size_t>(i)]);
    });
    ASSERT_EQ(poradi.size(), texty.size());
    for (size_t a = 0; a < texty.size(); ++a) {
        for (size_t b = 0; b < texty.size(); ++b) {
            const int r = c.PorovnejTexty(texty[a], texty[b]);
            const int s = poradi[a] < poradi[b] ? -1 : (poradi[a] > poradi[b] ? 1 : 0);
            ASSERT_EQ((r > 0) - (r < 0), s) << texty[a] << " / " << texty[b];
        }
    }
    EXPECT_TRUE(PoradiTextu(c, 0, [](int32_t) { return std::string_view(); }).empty());
}

// A large set is keyed and sorted in parts on threads: the order is still that of one stable
// sort by the full comparison, and the ranks still follow it, for set sizes that split into
// two, three and four parts, with ties across the parts' edges common.
TEST(Razeni, LargeSetsInPartsKeepTheStableOrder) {
    const TNCommon c{DISKOTAR_PROGRAM_DIR};
    std::mt19937 g(17);
    for (const size_t pocet : {40001u, 60002u, 80003u}) {
        SCOPED_TRACE(testing::Message() << pocet << " texts");
        const std::vector<std::string> texty = Nahodne(g, pocet, "aAb\xE8\xC8 ", 9);
        OverShoduSPorovnanim(c, texty);
        const std::vector<uint32_t> poradi =
            PoradiTextu(c, static_cast<int32_t>(texty.size()),
                        [&](int32_t i) { return std::string_view(texty[static_cast<size_t>(i)]); });
        const std::vector<int32_t> vzestupne = Serad(c, texty, true);
        for (size_t j = 1; j < vzestupne.size(); ++j) {
            const auto a = static_cast<size_t>(vzestupne[j - 1]);
            const auto b = static_cast<size_t>(vzestupne[j]);
            ASSERT_EQ(poradi[b] - poradi[a], c.PorovnejTexty(texty[a], texty[b]) != 0 ? 1u : 0u) << j;
        }
        EXPECT_EQ(poradi[static_cast<size_t>(vzestupne.front())], 0u);
    }
}

TEST(Razeni, PackedKeysDecideEveryPairAsTheFullComparison) {
    // Absent bytes weigh -1 and compare equal to each other, and a text that ends
    // where a longer one holds a byte of the terminator's weight compares equal to
    // it: such tables (and zero bytes inside texts) give no true order, so only
    // the pairwise decisions can be compared.
    TNCommon castecna;
    castecna.NastavTabulku("ba");
    std::mt19937 g(11);
    OverShoduSPorovnanim(castecna, Nahodne(g, 400, "abxy", 10));
    OverShoduSPorovnanim(castecna, {"a", "ax", "axy", "ab", "a", "", "x", "y", "", "axxxxxxxb", "axxxxxxxa"});

    TNCommon bez;
    bez.NactiTabulku("/nonexistent/znaky.dat");
    OverShoduSPorovnanim(bez, Nahodne(g, 200, "abc", 9));

    const TNCommon dodana{DISKOTAR_PROGRAM_DIR};
    OverShoduSPorovnanim(dodana, Nahodne(g, 300, std::string_view("ab\0c", 4), 9));
}

}  // namespace
}  // namespace diskotar
