#include <gtest/gtest.h>

#include <vector>

#include "core/TNSloupce.h"
#include "core/TNVstup.h"
#include "core/TNVystup.h"

namespace diskotar {
namespace {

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
    EXPECT_EQ(w.Velikost(), 10u + (4 + 6 + 1 + 12 + 11) + (4 + 8 + 6 + 1 + 11));
    TNVstup r(w.Data());
    TNSloupce zpet;
    ASSERT_TRUE(zpet.NactiSloupce(r));
    EXPECT_EQ(zpet, s);
    EXPECT_EQ(r.Zbyva(), 0u);
}

TEST(TNSloupce, Version1ColumnsGetTheNewColumnDefaults) {
    // version 1, one column, next id 2: id 1, key "k", caption "", description "", width 70, visible,
    // fixed width, right-aligned.
    const std::vector<uint8_t> v1 = {1, 0, 1,  0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 1, static_cast<uint8_t>(~'k'),
                                     0, 0, 70, 0, 1, 0, 0};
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
    std::vector<Pripad> pripady = {
        {"version 3", {3, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
        {"negative count", {2, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0}},
        {"count far beyond the bytes", {2, 0, 0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0}},
    };
    for (size_t n = 0; n < dobry.size(); ++n) {
        pripady.push_back(
            {"truncated", std::vector<uint8_t>(dobry.begin(), dobry.begin() + static_cast<long>(n))});
    }
    for (const auto& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.nazev << " " << p.data.size());
        TNVstup r(p.data);
        TNSloupce s = Ukazka();
        EXPECT_FALSE(s.NactiSloupce(r));
        EXPECT_EQ(s.Pocet(), 0);
    }
}

TEST(TNSloupce, WidthsBeyondSixteenBitsAreRefused) {
    TNSloupce s = Ukazka();
    s.Sloupce[0].Sirka = 70000;
    TNVystup w;
    EXPECT_FALSE(s.UlozSloupce(w));
    EXPECT_EQ(w.ChybaZapisu().Pole, "Sloupce.Sirka");
}

}  // namespace
}  // namespace diskotar
