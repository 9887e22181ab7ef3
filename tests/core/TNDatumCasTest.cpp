/*
 * Checks the date and time value: its defaults, repair, comparison, file form and text form, and
 * the replaceable clock that supplies the current time. Results are mostly compared as text, which
 * shows the parts of the value in one string. Repair and reading are separate steps, so a value
 * read from a file can stay impossible until it is repaired.
 */
#include <gtest/gtest.h>

#include "core/TNDatumCas.h"
#include "core/TNVstup.h"
#include "core/TNVystup.h"

namespace diskotar {
namespace {

// Range checks are left out on purpose of use: the repair tests need values such as month 13 or
// hour 24. Arguments are narrowed to 16 bits, and the time defaults to noon.
TNDatumCas DC(int d, int m, int r, int h = 12, int min = 0, int s = 0) {
    TNDatumCas x =
        TNDatumCas::Datum(static_cast<uint16_t>(d), static_cast<uint16_t>(m), static_cast<uint16_t>(r));
    x.Hodina = static_cast<uint16_t>(h);
    x.Minuta = static_cast<uint16_t>(min);
    x.Sekunda = static_cast<uint16_t>(s);
    return x;
}

TEST(TNDatumCas, NewValueIs1980Noon) {
    const TNDatumCas d;
    EXPECT_EQ(d.TextDatumCas(), "01.01.1980 12:00:00");
    EXPECT_EQ(d.Milisekunda, 0);
}

TEST(TNDatumCas, OpravDatumAndOpravCas) {
    struct Pripad {
        TNDatumCas vstup;
        const char* datum;
    };
    // A bad part is replaced on its own and the good ones stay: 31.2.2001 keeps its month and year
    // and gets day 1, month 13 becomes 1 with day 15 kept. The year 1900 is not a leap year, 2000
    // is.
    const Pripad pripady[] = {
        {DC(31, 2, 2001), "01.02.2001"},  {DC(29, 2, 2000), "29.02.2000"}, {DC(29, 2, 1900), "01.02.1900"},
        {DC(15, 13, 2001), "15.01.2001"}, {DC(0, 0, 0), "01.01.1980"},     {DC(31, 4, 10000), "01.04.1980"},
    };
    for (const auto& p : pripady) {
        TNDatumCas d = p.vstup;
        d.OpravDatum();
        EXPECT_EQ(d.TextDatum(), p.datum);
    }
    TNDatumCas c = DC(1, 1, 2000, 24, 60, 61);
    c.Milisekunda = 5000;
    c.OpravCas();
    EXPECT_EQ(c.TextDatumCas(), "01.01.2000 12:00:00");
    EXPECT_EQ(c.Milisekunda, 5000);  // milliseconds are not checked
    TNDatumCas ok = DC(1, 1, 2000, 23, 59, 59);
    ok.OpravCas();
    EXPECT_EQ(ok.TextDatumCas(), "01.01.2000 23:59:59");
}

TEST(TNDatumCas, PorovnejNamesTheFirstDifferingPart) {
    // The size of the result names the part, from 1 for the year to 6 for the second, and the sign
    // says which value is later. Here the hours 10 and 9 decide, so the later minutes are not
    // looked at.
    EXPECT_EQ(DC(1, 1, 2000, 10, 0, 0).Porovnej(DC(1, 1, 2000, 9, 59, 59)), 4);
    EXPECT_EQ(DC(1, 1, 1999).Porovnej(DC(31, 12, 2000)), -1);
    EXPECT_EQ(DC(1, 2, 2000).Porovnej(DC(1, 1, 2000)), 2);
    EXPECT_EQ(DC(1, 1, 2000).Porovnej(DC(2, 1, 2000)), -3);
    EXPECT_EQ(DC(1, 1, 2000, 1, 1, 1).Porovnej(DC(1, 1, 2000, 1, 2, 1)), -5);
    EXPECT_EQ(DC(1, 1, 2000, 1, 1, 2).Porovnej(DC(1, 1, 2000, 1, 1, 1)), 6);
    TNDatumCas a = DC(1, 1, 2000), b = a;
    b.Milisekunda = 999;
    EXPECT_EQ(a.Porovnej(b), 0);
}

TEST(TNDatumCas, FileFormsAreFourAndSevenBytesStoredAsRead) {
    TNVystup w;
    const TNDatumCas d = DC(28, 11, 2007, 23, 5, 9);
    ASSERT_TRUE(d.UlozDatum(w));
    ASSERT_TRUE(d.UlozDatumCas(w));
    // Day and month take one byte each and the year two, low byte first: 2007 is 0x07D7. The time
    // adds three bytes and no milliseconds.
    EXPECT_EQ(w.Data(), (std::vector<uint8_t>{28, 11, 0xD7, 0x07, 28, 11, 0xD7, 0x07, 23, 5, 9}));

    // Reading does not validate: 31.2. with hour 99 stays as it is.
    const std::vector<uint8_t> spatne = {31, 2, 0xD1, 0x07, 99, 0, 0};
    TNVstup r(spatne);
    TNDatumCas x;
    x.NactiDatumCas(r);
    EXPECT_EQ(x.TextDatumCas(), "31.02.2001 99:00:00");
    EXPECT_FALSE(r.Preteceni());
}

TEST(TNDatumCas, ClockCanBeFixed) {
    TNHodiny::Nastav([] { return DC(24, 12, 2026, 18, 30, 15); });
    EXPECT_EQ(TNHodiny::Ted().TextDatumCas(), "24.12.2026 18:30:15");
    EXPECT_EQ(TNHodiny::Dnes().TextDatumCas(), "24.12.2026 12:00:00");
    // The clock is shared by the whole process, so the real one is put back; otherwise later tests
    // would still see 2026.
    TNHodiny::Nastav(nullptr);
    EXPECT_GE(TNHodiny::Ted().Rok, 2024);
}

}  // namespace
}  // namespace diskotar
