/*
 * Checks the set of list columns: its block in a file, its width and row height rules, and how a
 * click on a header changes the sorting. Ukazka supplies a set with varied fields for copying and
 * storing, while Sada builds short sets for the width and visibility rules. Several methods take a
 * position among the visible columns and others an index into the whole set, and the tests put
 * hidden columns in between to keep the two apart. Damaged input must leave an empty set, whatever
 * it held before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TNSloupce.h"
#include "core/TNVstup.h"
#include "core/TNVystup.h"

namespace diskotar {
namespace {

// The second column is the sort column and descends, both unlike a new column, so a copy or a
// stored block that drops these flags does not compare equal.
TNSloupce Ukazka() {
    TNSloupce s;
    s.PridejSloupec("slTyp", "", "Typ záznamu", 22, true, false, true, 22, 1, true);
    s.PridejSloupec("slNazev", "Název", "", 160, true, true, true, 0, 2, true);
    s.Sloupce[1].RaditPodle = true;
    s.Sloupce[1].Vzestupne = false;
    return s;
}

TEST(TNSloupce, NewColumnsTakeIdentifiersFromTheCounter) {
    TNSloupce s = Ukazka();
    EXPECT_EQ(s.Sloupce[0].ID, 1);
    EXPECT_EQ(s.Sloupce[1].ID, 2);
    EXPECT_EQ(s.DalsiID, 3);
    EXPECT_EQ(s.NajdiKlic("slNazev"), 1);
    EXPECT_EQ(s.NajdiKlic("slNic"), -1);
    // Lookups return an index into Sloupce, not the column's ID: the sort column has index 1 and
    // ID 2. A key that is not found gives -1.
    EXPECT_EQ(s.SloupecRazeni(), 1);
    TNSloupce kopie;
    ASSERT_TRUE(kopie.KopirujSloupce(s));
    EXPECT_EQ(kopie, s);
    kopie.Prohod(0, 1);
    EXPECT_EQ(kopie.Sloupce[0].Klic.Pohled(), "slNazev");
    kopie.Prohod(0, 5);  // out of range: nothing happens
    EXPECT_EQ(kopie.Sloupce[0].Klic.Pohled(), "slNazev");
}

TEST(TNSloupce, BlockRoundTripsInVersion2) {
    const TNSloupce s = Ukazka();
    TNVystup w;
    ASSERT_TRUE(s.UlozSloupce(w));
    // version, count, next id, then per column: id, three texts with prefixes, 11 bytes of fixed fields
    EXPECT_EQ(w.Data()[0], 2);
    // Ten bytes of block header, then 34 and 30 for the columns, 74 together. A text takes one
    // prefix byte plus its characters, so "slTyp" is 6 bytes and an empty text 1.
    EXPECT_EQ(w.Velikost(), 10u + (4 + 6 + 1 + 12 + 11) + (4 + 8 + 6 + 1 + 11));
    TNVstup r(w.Data());
    TNSloupce zpet;
    ASSERT_TRUE(zpet.NactiSloupce(r));
    EXPECT_EQ(zpet, s);
    // Nothing may be left over, since whatever follows the block in a file is read from this
    // position.
    EXPECT_EQ(r.Zbyva(), 0u);
}

TEST(TNSloupce, Version1ColumnsGetTheNewColumnDefaults) {
    // version 1, one column, next id 2: id 1, key "k", caption "", description "", width 70, visible,
    // fixed width, right-aligned.
    const std::vector<uint8_t> v1 = {1, 0, 1,  0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 1, static_cast<uint8_t>(~'k'),
                                     0, 0, 70, 0, 1, 0, 0};
    // Text bytes are stored inverted, hence ~'k' for the key. After the texts a version 1 column
    // has five bytes, the width and three flags, where version 2 has eleven; the fields that are
    // absent must come from defaults and not from the bytes that follow.
    TNVstup r(v1);
    TNSloupce s;
    ASSERT_TRUE(s.NactiSloupce(r));
    ASSERT_EQ(s.Pocet(), 1);
    const TNSloupec& c = s.Sloupce[0];
    EXPECT_EQ(c.Klic.Pohled(), "k");
    EXPECT_EQ(c.Sirka, 70);
    EXPECT_TRUE(c.Viditelny);
    EXPECT_FALSE(c.MenitelnaSirka);
    EXPECT_FALSE(c.ZarovnaniVlevo);
    EXPECT_EQ(c.MinVyskaRadku, 0);
    EXPECT_EQ(c.Radku, 0);
    EXPECT_TRUE(c.Raditelny);
    EXPECT_FALSE(c.RaditPodle);
    EXPECT_TRUE(c.Vzestupne);
    EXPECT_EQ(s.DalsiID, 2);
}

TEST(TNSloupce, DamagedBlocksFailAndLeaveAnEmptySet) {
    TNVystup w;
    ASSERT_TRUE(Ukazka().UlozSloupce(w));
    const std::vector<uint8_t> dobry = w.Data();
    struct Pripad {
        const char* nazev;
        std::vector<uint8_t> data;
    };
    // The version 3 row has a count of zero, so the version alone makes it fail. The other two
    // counts are -1 and 0x7FFFFFFF, little endian, and must be turned down before memory is
    // reserved for them.
    std::vector<Pripad> pripady = {
        {"version 3", {3, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
        {"negative count", {2, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0}},
        {"count far beyond the bytes", {2, 0, 0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0}},
    };
    // Cuts the good block at every length from 0 to one byte short, so the end falls inside each
    // field once.
    for (size_t n = 0; n < dobry.size(); ++n) {
        pripady.push_back(
            {"truncated", std::vector<uint8_t>(dobry.begin(), dobry.begin() + static_cast<long>(n))});
    }
    for (const auto& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.nazev << " " << p.data.size());
        TNVstup r(p.data);
        // Starts from a filled set, because an empty one could not show that a failed read clears
        // it.
        TNSloupce s = Ukazka();
        EXPECT_FALSE(s.NactiSloupce(r));
        EXPECT_EQ(s.Pocet(), 0);
    }
}

TEST(TNSloupce, WidthsBeyondSixteenBitsAreRefused) {
    TNSloupce s = Ukazka();
    // Two bytes hold at most 65535. The write fails and names the field instead of storing 70000 -
    // 65536 = 4464.
    s.Sloupce[0].Sirka = 70000;
    TNVystup w;
    EXPECT_FALSE(s.UlozSloupce(w));
    EXPECT_EQ(w.ChybaZapisu().Pole, "Sloupce.Sirka");
}

// A set of columns given as key, width, visible, resizable; enough for the width rules.
struct PopisSloupce {
    const char* Klic;
    int32_t Sirka;
    bool Viditelny;
    bool Menitelny;
};

TNSloupce Sada(std::initializer_list<PopisSloupce> sloupce) {
    TNSloupce s;
    for (const auto& p : sloupce) {
        s.PridejSloupec(p.Klic, p.Klic, "", p.Sirka, p.Viditelny, p.Menitelny, true, 0, 1, true);
    }
    return s;
}

std::vector<int32_t> Sirky(const TNSloupce& s) {
    std::vector<int32_t> v;
    for (const auto& c : s.Sloupce) {
        v.push_back(c.Sirka);
    }
    return v;
}

TEST(TNSloupce, FittingToTheHeaderGivesTheRestToTheWidestResizableColumn) {
    struct Pripad {
        const char* nazev;
        TNSloupce sada;
        int32_t hlavicka;
        std::vector<int32_t> sirky;
    };
    // The chosen column gets the header width minus 17 minus the other visible columns, held
    // between MinSirka and MaxSirka. With equal widths the first one is chosen: 300 - 17 - 80 =
    // 203. A header of 100 would leave 100 - 17 - 122 = -39, so the minimum applies, and the other
    // columns are not narrowed to make room.
    const Pripad pripady[] = {
        // 500 - 17 - (22 + 100) = 361 for the 160 column.
        {"widest takes the rest",
         Sada({{"a", 22, true, false}, {"b", 160, true, true}, {"c", 100, true, true}}),
         500,
         {22, 361, 100}},
        {"first of equal widths", Sada({{"a", 80, true, true}, {"b", 80, true, true}}), 300, {203, 80}},
        // The hidden and the fixed column are wider but neither is taken; the
        // hidden one does not count against the header either.
        {"hidden and fixed columns are not taken",
         Sada({{"a", 400, false, true}, {"b", 300, true, false}, {"c", 50, true, true}}),
         600,
         {400, 300, 283}},
        {"narrow header keeps a grabbable minimum",
         Sada({{"a", 22, true, false}, {"b", 160, true, true}, {"c", 100, true, true}}),
         100,
         {22, TNSloupce::MinSirka, 100}},
        {"header exactly as wide as the others leaves the minimum",
         Sada({{"a", 100, true, false}, {"b", 160, true, true}}),
         117,
         {100, TNSloupce::MinSirka}},
        {"width the file cannot hold is capped",
         Sada({{"a", 20, true, true}}),
         100000,
         {TNSloupce::MaxSirka}},
        {"no visible resizable column changes nothing",
         Sada({{"a", 20, true, false}, {"b", 90, false, true}}),
         800,
         {20, 90}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // PrizpusobSirku changes the set in place, so it works on a copy of the constant row.
        TNSloupce s = p.sada;
        s.PrizpusobSirku(p.hlavicka);
        EXPECT_EQ(Sirky(s), p.sirky);
    }
}

TEST(TNSloupce, HeaderWidthsGoBackToTheVisibleColumnsInOrder) {
    struct Pripad {
        const char* nazev;
        std::vector<int32_t> sekce;
        std::vector<int32_t> sirky;
    };
    // Visible: b, d, e.
    const Pripad pripady[] = {
        {"one width per visible column", {11, 22, 33}, {1, 11, 3, 22, 33}},
        {"extra widths are ignored", {11, 22, 33, 44}, {1, 11, 3, 22, 33}},
        {"missing widths leave the rest", {11}, {1, 11, 3, 4, 5}},
        {"widths kept storable", {-5, 70000, 0}, {1, 0, 3, TNSloupce::MaxSirka, 0}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TNSloupce s = Sada({{"a", 1, false, true},
                            {"b", 2, true, true},
                            {"c", 3, false, true},
                            {"d", 4, true, false},
                            {"e", 5, true, true}});
        s.PrevezmiSirky(p.sekce);
        EXPECT_EQ(Sirky(s), p.sirky);
    }
}

TEST(TNSloupce, RowHeightFollowsTheVisibleColumns) {
    struct Sloupec {
        int32_t min;
        int32_t radku;
        bool viditelny;
    };
    struct Pripad {
        const char* nazev;
        std::vector<Sloupec> sloupce;
        int32_t pismo;
        int32_t vyska;
    };
    // The height is the largest need among the visible columns plus 1 for the separator. A column
    // needs its lines times the font height plus 7, or its own minimum if that is larger: two
    // lines at 14 need 35, so a minimum of 44 wins and gives 45, while at 30 they need 67 and give
    // 68. Without a visible column the font height stands in.
    const Pripad pripady[] = {
        {"no column: the line and the separator", {}, 14, 15},
        {"no visible column", {{44, 2, false}}, 14, 15},
        {"one line of text: line + 7 + 1", {{0, 1, true}}, 14, 22},
        {"two lines of text", {{0, 1, true}, {0, 2, true}}, 14, 36},
        {"thumbnail column: 44 + 1", {{22, 1, true}, {44, 0, true}, {0, 2, true}}, 14, 45},
        {"hidden thumbnail does not count", {{22, 1, true}, {44, 0, false}, {0, 2, true}}, 14, 36},
        {"picture column without text still has its margins", {{0, 0, true}}, 3, 8},
        {"a large font outgrows the minimum", {{44, 2, true}}, 30, 68},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TNSloupce s;
        for (const auto& c : p.sloupce) {
            s.PridejSloupec("k", "", "", 50, c.viditelny, true, true, c.min, c.radku, true);
        }
        EXPECT_EQ(s.VyskaRadku(p.pismo), p.vyska);
    }
}

TEST(TNSloupce, NthVisibleColumnSkipsHiddenOnes) {
    const TNSloupce s = Sada({{"a", 1, false, true},
                              {"b", 1, true, true},
                              {"c", 1, false, true},
                              {"d", 1, true, true},
                              {"e", 1, true, true}});
    // The visible columns b, d and e have indexes 1, 3 and 4 in the set. A position below zero or
    // past the last visible column gives -1, as does an empty set.
    const std::pair<int32_t, int32_t> pripady[] = {{0, 1}, {1, 3}, {2, 4}, {3, -1}, {-1, -1}, {100, -1}};
    for (const auto& [n, index] : pripady) {
        EXPECT_EQ(s.ViditelnySloupec(n), index) << "n " << n;
    }
    EXPECT_EQ(TNSloupce().ViditelnySloupec(0), -1);
}

TEST(TNSloupce, HeaderClickSortsByTheColumnOrFlipsTheDirection) {
    // Per column '+' or '-' for the sort column and its direction, '.' for the others.
    auto razeni = [](const TNSloupce& s) {
        std::string r;
        for (const auto& c : s.Sloupce) {
            r += c.RaditPodle ? (c.Vzestupne ? '+' : '-') : '.';
        }
        return r;
    };
    struct Pripad {
        const char* nazev;
        std::string pred;  // per column: '+' sorted ascending, '-' sorted descending, '.' not,
                           // lower case 'v' not sorted but stored descending, 'x' not sortable
        int32_t klik;
        bool zmena;
        std::string po;
    };
    // A click on the current sort column flips its direction; a click on another sortable column
    // moves the sorting there with the direction that column has stored, so "+..v" becomes
    // descending without a flip. With two columns marked, the first is the current one: a click on
    // the second moves the sorting and a click on the first flips it, and in both cases the other
    // mark is cleared.
    const Pripad pripady[] = {
        {"sort column flips to descending", ".+..", 1, true, ".-.."},
        {"and back to ascending", ".-..", 1, true, ".+.."},
        {"another column becomes the only sort column", ".-..", 3, true, "...+"},
        {"keeping the direction it has stored", "+..v", 3, true, "...-"},
        {"no sort column yet", "....", 0, true, "+..."},
        {"a column that is not sortable does nothing", ".+x.", 2, false, ".+.."},
        {"out of range does nothing", ".+..", 4, false, ".+.."},
        {"negative index does nothing", ".+..", -1, false, ".+.."},
        // A damaged file may mark two; the first one is the sort column.
        {"second of two marked becomes the only one", "+.+.", 2, true, "..+."},
        {"first of two marked flips and stays alone", "+.+.", 0, true, "-..."},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TNSloupce s;
        for (const char c : p.pred) {
            // PridejSloupec returns the index of the new column, and the sorting flags are set
            // through it afterwards because they are not among the arguments.
            const int32_t i = s.PridejSloupec("k", "", "", 50, true, true, true, 0, 1, c != 'x');
            s.Sloupce[static_cast<size_t>(i)].RaditPodle = c == '+' || c == '-';
            s.Sloupce[static_cast<size_t>(i)].Vzestupne = c != '-' && c != 'v';
        }
        // The result says whether the sorting changed. A refused click must return false and also
        // leave the marks as they were, so both are compared.
        EXPECT_EQ(s.NastavRazeni(p.klik), p.zmena);
        EXPECT_EQ(razeni(s), p.po);
    }
}

}  // namespace
}  // namespace diskotar
