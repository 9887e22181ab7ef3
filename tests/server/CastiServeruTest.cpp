/*
 * Checks two parts of the server directly, without starting it: ProZaznam, which turns request
 * text into one line free of control characters, and Omezovac, which limits how often a key passes
 * within an hour. The first runs from a table of inputs and expected outputs. The second takes the
 * time as an argument, so its tests move the clock by passing numbers and need no waiting.
 */
#include <gtest/gtest.h>

#include <string>

#include "server/Omezovac.h"
#include "server/ZaznamPozadavku.h"

namespace diskotar::server {
namespace {

struct PripadZaznamu {
    const char* Jmeno;
    std::string Vstup;
    std::string Zaznam;
};

void PrintTo(const PripadZaznamu& pripad, std::ostream* os) {
    *os << pripad.Jmeno;
}

class ProZaznamTest : public testing::TestWithParam<PripadZaznamu> {};

TEST_P(ProZaznamTest, JedenRadekBezRidicichZnaku) {
    EXPECT_EQ(ProZaznam(GetParam().Vstup), GetParam().Zaznam);
}

INSTANTIATE_TEST_SUITE_P(
    Server, ProZaznamTest,
    testing::Values(PripadZaznamu{"Obycejna", "/produkty/software/diskotar/app/login.php",
                                  "/produkty/software/diskotar/app/login.php"},
                    PripadZaznamu{"NovyRadek", "/a\r\nGET /b 200", "/a\\x0D\\x0AGET\\x20/b\\x20200"},
                    PripadZaznamu{"Nul", std::string("/a\0b", 4), "/a\\x00b"},
                    PripadZaznamu{"Escape", "/\x1b[2J\x7f", "/\\x1B[2J\\x7F"},
                    PripadZaznamu{"ZpetneLomitko", "/a\\x0A", "/a\\\\x0A"},
                    PripadZaznamu{"CeskaPismena", "/p\xC5\x99\xC3\xADli\xC5\xA1",
                                  "/p\xC5\x99\xC3\xADli\xC5\xA1"},
                    PripadZaznamu{"NeniUtf8", "/\xFF\xC4", "/\\xFF\\xC4"},
                    PripadZaznamu{"PrilisDlouhyTvar", "/\xC0\xAF", "/\\xC0\\xAF"},
                    PripadZaznamu{"Surrogat", "/\xED\xA0\x80", "/\\xED\\xA0\\x80"},
                    PripadZaznamu{"UseknutyZnak", "/\xE2\x80", "/\\xE2\\x80"},
                    PripadZaznamu{"ObraceniSmeru", "/\xE2\x80\xAEtxt.exe", "/\\u{202E}txt.exe"},
                    PripadZaznamu{"OddelovacRadku",
                                  "/a\xE2\x80\xA8"
                                  "b",
                                  "/a\\u{2028}b"},
                    PripadZaznamu{"RidiciC1", "/\xC2\x85", "/\\u{0085}"}),
    [](const auto& pripad) { return std::string(pripad.param.Jmeno); });

// The hour starts with the first counted call of the key, here at 1000, so 1000 + Hodina - 1 is
// still refused and 1000 + Hodina opens a new one.
TEST(Omezovac, PustiLimitZaHodinuKazdemuKlici) {
    Omezovac omezovac(2);
    EXPECT_TRUE(omezovac.Povol("a", 1000));
    EXPECT_TRUE(omezovac.Povol("a", 1001));
    EXPECT_FALSE(omezovac.Povol("a", 1002));
    EXPECT_FALSE(omezovac.Povol("a", 1000 + Omezovac::Hodina - 1));
    EXPECT_TRUE(omezovac.Povol("b", 1002));
    // The refused ones were not counted: a new hour lets the limit through again.
    EXPECT_TRUE(omezovac.Povol("a", 1000 + Omezovac::Hodina));
    EXPECT_TRUE(omezovac.Povol("a", 1000 + Omezovac::Hodina + 1));
    EXPECT_FALSE(omezovac.Povol("a", 1000 + Omezovac::Hodina + 2));
}

// Time moves on by one with each new key, so early keys run out while later ones still count.
TEST(Omezovac, MnohoKlicuZapomeneSkonceneHodiny) {
    Omezovac omezovac(1);
    for (int i = 0; i < 10000; ++i) {
        ASSERT_TRUE(omezovac.Povol("k" + std::to_string(i), i));
    }
    // Key 9999 counted at 9999 is within its hour still; key 0 of time 0 is long over.
    EXPECT_FALSE(omezovac.Povol("k9999", 10000));
    EXPECT_TRUE(omezovac.Povol("k0", 10000));
}

}  // namespace
}  // namespace diskotar::server
