/*
 * Tests contact groups from their IDs and editing through a copy to the selection that decides
 * which contacts are listed. The groups in TNSkupinyKontaktu feed the selection in TNIndexySkupin,
 * and TNIndexyKontaktu applies that selection to the contacts of a book. Group IDs and list
 * positions are separate things and stop matching once a group is removed or swapped. Selection
 * and index both keep what they built until something calls for a rebuild, and several tests check
 * exactly when that happens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contacts/TNIndexyKontaktu.h"
#include "contacts/TNIndexySkupin.h"
#include "contacts/TNSkupinyKontaktu.h"
#include "tests/contacts/Pomocne.h"

namespace diskotar::test {
namespace {

std::vector<int32_t> ID(const TNSkupinyKontaktu& s) {
    std::vector<int32_t> r;
    for (const auto& g : s.Skupiny) {
        r.push_back(g.ID);
    }
    return r;
}

TEST(SkupinyKontaktu, NoveIDJeNejmensiVolne) {
    TNSkupinyKontaktu s;
    for (const int32_t id : {0, 1, 3}) {
        ASSERT_TRUE(s.PridejSkupinu(id, 0xFFFFFF, TNString(), T("x")));
    }
    // An ID of -1 asks for the smallest free one. With 0, 1 and 3 taken, this call gets 2 and the
    // next gets 4. New groups go to the end, so ID 2 sits at position 3.
    ASSERT_TRUE(s.PridejSkupinu(-1, 0xFFFFFF, TNString(), T("nová")));
    ASSERT_TRUE(s.PridejSkupinu(-1, 0xFFFFFF, TNString(), T("další")));
    EXPECT_EQ(ID(s), (std::vector<int32_t>{0, 1, 3, 2, 4}));
    EXPECT_EQ(s.NajdiSkupinu(2), 3);
    EXPECT_EQ(s.NajdiSkupinu(5), -1);

    s.VymazSkupinu(0);
    EXPECT_EQ(ID(s), (std::vector<int32_t>{1, 3, 2, 4}));
    // Takes positions, not IDs: the first and last of the four entries change places.
    s.ProhodSkupiny(0, 3);
    EXPECT_EQ(ID(s), (std::vector<int32_t>{4, 3, 2, 1}));
    s.VymazSkupinu(9);  // out of range: nothing happens
    EXPECT_EQ(s.Pocet(), 4);
    ASSERT_TRUE(s.PridejSkupinu(-1, 0xFFFFFF, TNString(), T("první volné")));
    // Removing position 0 freed ID 0, so it is handed out again, though the group now stands last.
    EXPECT_EQ(s.Skupiny.back().ID, 0);

    TNSkupinyKontaktu kopie;
    ASSERT_TRUE(kopie.KopirujSkupiny(s));
    EXPECT_EQ(ID(kopie), ID(s));
    EXPECT_EQ(kopie.Skupiny[4].Nazev.Utf8(), "první volné");
}

// The groups page works on a copy that only Save brings back.
TEST(SkupinyKontaktu, UpravyPresKopii) {
    Adresar a;
    // Builds the selection first, so the rebuild flag seen after saving can only have been set by
    // UlozUpravySkupin.
    a.K().VyberSkupin.ObnovVyber(a.K().Skupiny);
    ASSERT_TRUE(a.K().ZacniUpravySkupin());
    a.K().DocasneSkupiny.VymazSkupinu(0);
    EXPECT_EQ(a.K().Skupiny.Pocet(), 5);
    EXPECT_FALSE(a.K().VyberSkupin.ObnovitVyber);
    ASSERT_TRUE(a.K().UlozUpravySkupin());
    EXPECT_EQ(ID(a.K().Skupiny), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_TRUE(a.K().VyberSkupin.ObnovitVyber);
    EXPECT_TRUE(a.K().PotrebaSetridit);
    EXPECT_TRUE(a.K().Zmeneno);
    // This call rebuilds because saving set the flag; here the removed group 0 leaves the
    // selection.
    a.K().VyberSkupin.ObnovVyber(a.K().Skupiny);
    EXPECT_EQ(a.K().VyberSkupin.Pocet(), 4);
    EXPECT_EQ(a.K().VyberSkupin.Polozky[0].ID, 1);
}

TEST(VyberSkupin, KodyAPoziceComboBoxu) {
    TNSkupinyKontaktu skupiny;
    skupiny.VychoziSkupiny();
    TNIndexySkupin v;
    ASSERT_TRUE(v.ObnovVyber(skupiny));
    EXPECT_EQ(v.PocetVybranych(), 5);
    EXPECT_TRUE(v.Nezarazene);

    struct Pripad {
        const char* nazev;
        std::vector<bool> vybrane;
        // The ID of the group when one is selected, otherwise -1 for all, -2 for none and -3 for
        // several but not all.
        int32_t kod;
        // With five groups, position 0 means all, 1 to 5 are the groups in order, 6 is none and 7
        // is several. The group with ID 3 is therefore at position 4.
        int32_t pozice;
    };
    const Pripad pripady[] = {
        {"all", {true, true, true, true, true}, -1, 0},
        {"none", {false, false, false, false, false}, -2, 6},
        {"one (ID 0)", {true, false, false, false, false}, 0, 1},
        {"one (ID 3)", {false, false, false, true, false}, 3, 4},
        {"two", {true, false, true, false, false}, -3, 7},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        for (size_t i = 0; i < 5; ++i) {
            v.Polozky[i].Vybrana = p.vybrane[i];
        }
        // Contacts without a group have no part in the code, so both settings must give the same
        // one.
        for (const bool nezarazene : {false, true}) {
            v.Nezarazene = nezarazene;
            EXPECT_EQ(v.Kod(), p.kod);
        }
        EXPECT_EQ(TNIndexySkupin::PoziceZKodu(skupiny, p.kod), p.pozice);
        EXPECT_EQ(TNIndexySkupin::KodZPozice(skupiny, p.pozice), p.kod);
    }
    // Positions outside the combo box fall back to -1, the code for all groups.
    EXPECT_EQ(TNIndexySkupin::KodZPozice(skupiny, 8), -1);
    EXPECT_EQ(TNIndexySkupin::KodZPozice(skupiny, -1), -1);

    TNIndexySkupin prazdny;
    ASSERT_TRUE(prazdny.ObnovVyber(TNSkupinyKontaktu()));
    // With no groups, "none selected" wins over "all selected", although both would hold.
    EXPECT_EQ(prazdny.Kod(), -2);

    // Applying codes: the first default group selects exactly that group.
    v.PouzijKod(0);
    EXPECT_EQ(v.PocetVybranych(), 1);
    EXPECT_TRUE(v.Polozky[0].Vybrana);
    EXPECT_FALSE(v.Nezarazene);
    v.PouzijKod(-3);
    // Code -3 does not say which groups are meant, so applying it leaves the selection of group 0
    // as it was.
    EXPECT_EQ(v.Kod(), 0);
    v.PouzijKod(-2);
    EXPECT_EQ(v.PocetVybranych(), 0);
    // The codes for none and all switch unassigned contacts on, while the code of a single group
    // switched them off above.
    EXPECT_TRUE(v.Nezarazene);
    v.PouzijKod(-1);
    EXPECT_EQ(v.PocetVybranych(), 5);
    EXPECT_TRUE(v.Nezarazene);

    TNIndexySkupin jiny = v;
    EXPECT_EQ(jiny, v);
    jiny.Nezarazene = false;
    EXPECT_FALSE(jiny == v);
    // A selection already built is kept until a rebuild is asked for.
    v.PouzijKod(2);
    ASSERT_TRUE(v.ObnovVyber(skupiny));
    EXPECT_EQ(v.Kod(), 2);
}

// Five contacts cover the cases of the filter: B has no group, C has two, and D refers to group 9,
// which the default groups do not contain.
struct IndexKontaktu : ::testing::Test {
    Adresar a;
    TNIndexySkupin vyber;
    TNIndexyKontaktu index;

    void SetUp() override {
        const struct {
            const char* jmeno;
            std::vector<int32_t> skupiny;
        } kontakty[] = {
            {"A", {0}}, {"B", {}}, {"C", {1, 2}}, {"D", {9}}, {"E", {2}},
        };
        for (const auto& k : kontakty) {
            const int32_t i = a.K().PridejKontakt(T(k.jmeno));
            a.K().Kontakty[static_cast<size_t>(i)].Skupiny = k.skupiny;
        }
        a.K().Setrid(0, false);
        vyber.ObnovVyber(a.K().Skupiny);
    }
    std::vector<std::string> Zobrazene() {
        std::vector<std::string> r;
        index.VypisDoSeznamu(a.K(), [&r](const TNString& t) { r.push_back(t.Utf8()); });
        return r;
    }
};

TEST_F(IndexKontaktu, FiltrPodleVyberu) {
    struct Pripad {
        const char* nazev;
        std::vector<bool> vybrane;
        // Matters only when some but not all groups are selected. With none selected, B is listed
        // even when this is off.
        bool nezarazene;
        std::vector<std::string> zobrazene;
    };
    // Selecting all groups turns filtering off, which is why D appears there despite its unknown
    // group and nowhere else. C belongs to groups 1 and 2; one match is enough, and it is listed
    // once.
    const Pripad pripady[] = {
        {"all groups, unassigned on", {true, true, true, true, true}, true, {"A", "B", "C", "D", "E"}},
        {"all groups, unassigned off", {true, true, true, true, true}, false, {"A", "B", "C", "D", "E"}},
        {"no group, unassigned off", {false, false, false, false, false}, false, {"B"}},
        {"no group, unassigned on", {false, false, false, false, false}, true, {"B"}},
        {"group 2", {false, false, true, false, false}, false, {"C", "E"}},
        {"group 2 and unassigned", {false, false, true, false, false}, true, {"B", "C", "E"}},
        {"groups 0 and 1", {true, true, false, false, false}, false, {"A", "C"}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        for (size_t i = 0; i < 5; ++i) {
            vyber.Polozky[i].Vybrana = p.vybrane[i];
        }
        vyber.Nezarazene = p.nezarazene;
        index.SestavIndex(a.K(), vyber);
        EXPECT_EQ(Zobrazene(), p.zobrazene);
        EXPECT_EQ(index.Nalezeno, static_cast<int32_t>(p.zobrazene.size()));
    }
}

TEST_F(IndexKontaktu, PrestavujeJenKdyzJeTreba) {
    vyber.PouzijKod(2);
    EXPECT_TRUE(index.SestavIndex(a.K(), vyber));
    // Same selection, unchanged book: the result false means that the existing index was kept.
    EXPECT_FALSE(index.SestavIndex(a.K(), vyber));
    EXPECT_EQ(Zobrazene(), (std::vector<std::string>{"C", "E"}));

    // The needs re-sort flag alone forces a rebuild.
    a.K().PotrebaSetridit = true;
    EXPECT_TRUE(index.SestavIndex(a.K(), vyber));

    // A contact removed and the book re-sorted before the index is asked: the
    // index must not keep positions of the old array.
    ASSERT_TRUE(a.K().VymazKontakt(2));  // C
    a.K().PotrebaSetridit = true;
    a.K().Setrid(0, false);
    // Sorting has cleared the flag, so the index cannot rely on it to learn that E moved from
    // position 4 to 3 and has to notice the change another way.
    EXPECT_FALSE(a.K().PotrebaSetridit);
    EXPECT_TRUE(index.SestavIndex(a.K(), vyber));
    EXPECT_EQ(Zobrazene(), (std::vector<std::string>{"E"}));

    // A fresh index is built the first time even for a selection equal to its empty filter.
    TNIndexyKontaktu novy;
    EXPECT_TRUE(novy.SestavIndex(a.K(), TNIndexySkupin()));
    // A selection without entries filters nothing, so all four remaining contacts are counted, D
    // included.
    EXPECT_EQ(novy.Nalezeno, a.K().Pocet());
}

}  // namespace
}  // namespace diskotar::test
