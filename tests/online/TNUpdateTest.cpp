#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/TNVystup.h"
#include "online/TNUpdate.h"
#include "tests/support/DocasnaSlozka.h"

namespace diskotar {
namespace {

// The file built byte by byte from its layout, independent of the writer.
std::vector<uint8_t> RucneSestaveny() {
    std::vector<uint8_t> d;
    auto cislo = [&d](uint32_t v, int sirka) {
        for (int i = 0; i < sirka; ++i) {
            d.push_back(static_cast<uint8_t>(v >> (8 * i)));
        }
    };
    auto text = [&](std::string_view t, int sirka) {
        cislo(static_cast<uint32_t>(t.size()), sirka);
        for (char c : t) {
            d.push_back(static_cast<uint8_t>(~static_cast<uint8_t>(c)));
        }
    };
    cislo(15, 2);
    for (char c : std::string_view("Vemk_AutoUpdate")) {
        d.push_back(static_cast<uint8_t>(c));
    }
    cislo(1, 2);     // format version
    cislo(111, 4);   // the version being downloaded
    d.push_back(1);  // prepared
    d.push_back(0);  // complete
    text("http://example.invalid/", 4);
    text("diskotar.exe;znaky.dat;", 4);
    text("?;?;", 4);
    cislo(2, 4);
    d.push_back(1);  // downloaded
    d.push_back(0);  // installed
    text("diskotar.exe", 2);
    text("?", 2);
    cislo(1000, 4);
    cislo(1000, 4);
    d.push_back(0);
    d.push_back(0);
    text("znaky.dat", 2);
    text("?", 2);
    cislo(327, 4);
    cislo(100, 4);
    return d;
}

TEST(TNUpdate, HandBuiltFileReadsAndWritesBackByteForByte) {
    const std::vector<uint8_t> soubor = RucneSestaveny();
    TNUpdate u;
    ASSERT_TRUE(u.Precti(soubor));
    EXPECT_EQ(u.NovaVerze, 111);
    EXPECT_TRUE(u.Pripraveno);
    EXPECT_FALSE(u.Dokonceno);
    EXPECT_EQ(u.SeznamSouboru.Pohled(), "diskotar.exe;znaky.dat;");
    ASSERT_EQ(u.Soubory.size(), 2u);
    EXPECT_TRUE(u.Soubory[0].Stazeno);
    EXPECT_EQ(u.Soubory[1].NazevSouboru.Pohled(), "znaky.dat");
    EXPECT_EQ(u.Soubory[1].CilovaSlozka.Pohled(), "?");
    EXPECT_EQ(u.Soubory[1].CelkovaVelikost, 327);
    EXPECT_EQ(u.Soubory[1].StazenaVelikost, 100);
    TNVystup w;
    ASSERT_TRUE(u.Zapis(w));
    EXPECT_EQ(w.Data(), soubor);
}

TEST(TNUpdate, DamagedOrForeignFilesLeaveTheStateAsItWas) {
    const std::vector<uint8_t> dobry = RucneSestaveny();
    std::vector<std::vector<uint8_t>> spatne;
    for (size_t n = 0; n < dobry.size(); ++n) {
        spatne.emplace_back(dobry.begin(), dobry.begin() + static_cast<long>(n));
    }
    std::vector<uint8_t> verze2 = dobry;
    verze2[17] = 2;
    spatne.push_back(verze2);
    std::vector<uint8_t> podpis = dobry;
    podpis[2] = 'X';
    spatne.push_back(podpis);
    std::vector<uint8_t> obrovsky = dobry;
    // The file count follows the header (19), the version and two flags (6) and the three texts (62).
    const size_t pocet = 87;
    ASSERT_EQ(dobry[pocet], 2);
    obrovsky[pocet] = 0xFF;
    obrovsky[pocet + 1] = 0xFF;
    obrovsky[pocet + 2] = 0xFF;
    obrovsky[pocet + 3] = 0x7F;
    spatne.push_back(obrovsky);

    TNUpdate puvodni;
    ASSERT_TRUE(puvodni.Precti(dobry));
    for (const auto& data : spatne) {
        SCOPED_TRACE(data.size());
        TNUpdate u = puvodni;
        EXPECT_FALSE(u.Precti(data));
        EXPECT_EQ(u, puvodni);
    }
}

TEST(TNUpdate, FileInTheProgramFolderAndRefusedValues) {
    test::DocasnaSlozka slozka;
    TNUpdate u;
    u.NovaVerze = 7;
    EXPECT_FALSE(u.NactiAktualizaci(slozka.Cesta()));  // missing: nothing changes
    EXPECT_EQ(u.NovaVerze, 7);

    TNUpdate zdroj;
    ASSERT_TRUE(zdroj.Precti(RucneSestaveny()));
    ASSERT_TRUE(zdroj.UlozAktualizaci(slozka.Cesta()));
    ASSERT_TRUE(u.NactiAktualizaci(slozka.Cesta()));
    EXPECT_EQ(u, zdroj);

    u.Soubory[0].NazevSouboru = TNString(std::string(70000, 'a'));
    TNVystup w;
    EXPECT_FALSE(u.Zapis(w));
    EXPECT_EQ(w.ChybaZapisu().Pole, "NazevSouboru");
    EXPECT_TRUE(w.Data().empty());
    EXPECT_FALSE(u.UlozAktualizaci(slozka.Cesta()));
    TNUpdate znovu;
    ASSERT_TRUE(znovu.NactiAktualizaci(slozka.Cesta()));  // the previous file is intact
    EXPECT_EQ(znovu, zdroj);
}

}  // namespace
}  // namespace diskotar
