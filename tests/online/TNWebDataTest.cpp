#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "online/TNWebData.h"

namespace diskotar {
namespace {

struct PripadOdpovedi {
    const char* Jmeno;
    std::string Odpoved;
    std::vector<TNWebDataItem> Polozky;
};

void PrintTo(const PripadOdpovedi& p, std::ostream* os) {
    *os << p.Jmeno;
}

class CteniOdpovedi : public ::testing::TestWithParam<PripadOdpovedi> {};

TEST_P(CteniOdpovedi, DavaPolozkyVPoradi) {
    TNWebData data;
    data.Precti(GetParam().Odpoved);
    EXPECT_EQ(data.Polozky(), GetParam().Polozky);
}

INSTANTIATE_TEST_SUITE_P(
    Odpovedi, CteniOdpovedi,
    ::testing::Values(
        PripadOdpovedi{"TextKolemPolozek",
                       R"(x[Login:1:][Verze:110:][Text:a\:b:]y)",
                       {{"Login", "1", 1}, {"Verze", "110", 110}, {"Text", "a:b", 0}}},
        PripadOdpovedi{"Cislo", "[A:5:]", {{"A", "5", 5}}},
        PripadOdpovedi{"ZnamenkoNeniCislo", "[A:-5:]", {{"A", "-5", 0}}},
        PripadOdpovedi{"PrazdnaHodnota", "[A::]", {{"A", "", 0}}},
        PripadOdpovedi{"DruhaZavorkaNavic", "[A:x:]]", {{"A", "x", 0}}},
        PripadOdpovedi{"NeukoncenaNaKonci", "[A:1", {}},
        PripadOdpovedi{"NeukoncenaZaPolozkou", "x[A:1:]z[B:2", {{"A", "1", 1}}},
        PripadOdpovedi{"ZdvojenyBackslash", R"([A:C\\D:])", {{"A", R"(C\D)", 0}}},
        PripadOdpovedi{"EscapovanaZavorka", R"([A:a:\]b:])", {{"A", "a:]b", 0}}},
        // The end is found in the raw bytes, so a backslash cannot protect the colon itself.
        PripadOdpovedi{"KonecVSurovychZnacich", R"(x[A:a\:]y)", {{"A", "a", 0}}},
        PripadOdpovedi{"EscapovanaCislice", R"([A:\5:])", {{"A", "5", 5}}},
        PripadOdpovedi{"DvojteckaJmenaNeniKonec", "x[A:]y", {}},
        PripadOdpovedi{"KratsiNezPetZnaku", "[::]", {}},
        PripadOdpovedi{"PrazdneJmeno", "x[::]", {{"", "", 0}}},
        PripadOdpovedi{"NejvetsiCislo", "[A:2147483647:]", {{"A", "2147483647", 2147483647}}},
        PripadOdpovedi{"PreteceniDavaNulu",
                       "[A:2147483648:][B:99999999999999999999:]",
                       {{"A", "2147483648", 0}, {"B", "99999999999999999999", 0}}},
        PripadOdpovedi{"UvodniNuly", "[A:007:]", {{"A", "007", 7}}},
        PripadOdpovedi{"MezeraNeniCislice", "[A:1 :]", {{"A", "1 ", 0}}},
        PripadOdpovedi{"ZavorkaVeJmene", "[a[B:1:]", {{"a[B", "1", 1}}},
        PripadOdpovedi{"BajtyWindows1250", "[N\xe1zev:\xe8\xe1p:]", {{"N\xe1zev", "\xe8\xe1p", 0}}},
        PripadOdpovedi{"NulovyBajt", std::string("[A:a\0b:]", 8), {{"A", std::string("a\0b", 3), 0}}}),
    [](const auto& pripad) { return std::string(pripad.param.Jmeno); });

TEST(TNWebData, NajdiPolozkuOdIndexu) {
    TNWebData data;
    data.Precti("[A:1:][B:2:][A:3:]");
    ASSERT_EQ(data.Pocet(), 3);
    EXPECT_EQ(data.NajdiPolozku("A"), 0);
    EXPECT_EQ(data.NajdiPolozku("A", 1), 2);
    EXPECT_EQ(data.Polozka(data.NajdiPolozku("A", 1)).Cislo, 3);
    EXPECT_EQ(data.NajdiPolozku("A", 3), -1);
    EXPECT_EQ(data.NajdiPolozku("a"), -1);  // names are case-sensitive
    EXPECT_EQ(data.NajdiPolozku("C"), -1);
}

TEST(TNWebData, NoveCteniNahradiPolozky) {
    TNWebData data;
    data.Precti("[A:1:][B:2:]");
    TNWebData kopie = data;
    data.Precti("[C:3:]");
    ASSERT_EQ(data.Pocet(), 1);
    EXPECT_EQ(data.Polozka(0).Nazev, "C");
    EXPECT_EQ(kopie.Pocet(), 2);  // a copy keeps its own items
    data.Precti("");
    EXPECT_EQ(data.Pocet(), 0);
}

TEST(TNWebData, PocetPolozekMaStrop) {
    std::string odpoved;
    for (size_t i = 0; i < TNWebData::MaxPolozek + 5; ++i) {
        odpoved += "[A:1:]";
    }
    TNWebData data;
    data.Precti(odpoved);
    EXPECT_EQ(static_cast<size_t>(data.Pocet()), TNWebData::MaxPolozek);
}

}  // namespace
}  // namespace diskotar
