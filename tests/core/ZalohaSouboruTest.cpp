/*
 * Checks how backup copies of a database file are named and made. The naming tests work on paths
 * and times alone, while the copying tests use a fixture that creates a real file in a temporary
 * folder. The time is passed in by each test, so the expected names are fixed. Each copying test
 * compares the result code and the path of the copy with what is on the disk afterwards, because a
 * failed backup must leave the source, older backups and the folder listing as they were.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/Soubor.h"
#include "core/ZalohaSouboru.h"
#include "tests/support/DocasnaSlozka.h"

namespace diskotar {
namespace {

namespace fs = std::filesystem;

// Arguments run day, month, year, hour, minute. The seconds are set to 59 so that a name which
// rounded to the nearest minute would differ from the expected one.
TNDatumCas Cas(uint16_t den, uint16_t mesic, uint16_t rok, uint16_t hodina, uint16_t minuta) {
    TNDatumCas t = TNDatumCas::Datum(den, mesic, rok);
    t.Hodina = hodina;
    t.Minuta = minuta;
    t.Sekunda = 59;
    return t;
}

std::string Obsah(const fs::path& p) {
    // A file that cannot be opened reads as an empty string, so compare with non-empty content to
    // prove that a file exists.
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

void Zapis(const fs::path& p, const std::string& data) {
    // The temporary stream is closed at the end of this statement, so the data is in the file
    // before the next line runs. Earlier content is replaced.
    std::ofstream(p, std::ios::binary) << data;
}

std::vector<std::string> Soubory(const fs::path& slozka) {
    std::vector<std::string> v;
    for (const auto& e : fs::directory_iterator(slozka)) {
        v.push_back(e.path().filename().string());
    }
    // The directory iterator promises no order, so the names are sorted to be comparable with a
    // fixed list. Subfolders are listed too.
    std::sort(v.begin(), v.end());
    return v;
}

TEST(ZalohaSouboru, NazevZCasuANazvuSouboru) {
    struct Pripad {
        const char* Popis;
        fs::path Soubor;
        TNDatumCas Cas;
        const char* Nazev;
    };
    // The name is year, month, day, "_", hour, minute, "_" and the file's own name: 2 March 2024
    // at 4:05 gives 20240302_0405. Folders in the source path are dropped.
    const Pripad pripady[] = {
        {"as the design shows it", "kontakty.dat", Cas(31, 1, 2024, 9, 45), "20240131_0945_kontakty.dat"},
        {"every part padded", "/data/db.dtb", Cas(2, 3, 2024, 4, 5), "20240302_0405_db.dtb"},
        {"seconds do not count", "a.dtb", Cas(31, 12, 1999, 23, 59), "19991231_2359_a.dtb"},
        {"only the file's own name", "/x/y/filmy.dtb", Cas(1, 1, 2000, 0, 0), "20000101_0000_filmy.dtb"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Popis);
        EXPECT_EQ(NazevZalohy(p.Soubor, p.Cas), fs::path(p.Nazev));
    }
    // A name outside ASCII is kept byte for byte.
    const fs::path cesky(std::u8string(u8"sbírka.dtb"));
    EXPECT_EQ(NazevZalohy(cesky, Cas(5, 6, 2011, 7, 8)),
              fs::path(std::u8string(u8"20110605_0708_sbírka.dtb")));
}

TEST(ZalohaSouboru, NavrhJednorazoveZalohy) {
    struct Pripad {
        const char* Popis;
        fs::path Soubor;
        const char* Nazev;  // UTF-8
    };
    // This name carries only the date, so the time 23:59 passed below must not appear or move the
    // day. With no file the text still ends with the space after the date.
    const Pripad pripady[] = {
        {"the day padded, the file's own name", "/data/filmy.dtb", "Záloha 2024-03-02 filmy.dtb"},
        {"a Czech name as it is", fs::path(std::u8string(u8"/d/sbírka.dtb")), "Záloha 2024-03-02 sbírka.dtb"},
        {"no file yet", "", "Záloha 2024-03-02 "},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Popis);
        EXPECT_EQ(NazevJednorazoveZalohy(p.Soubor, Cas(2, 3, 2024, 23, 59)), std::string(p.Nazev));
    }
}

// Gives each copying test its own folder with one source file in it. The constructor body runs
// after the members are initialised, so the path is ready when the file is written.
class ZalohaSouboruTest : public ::testing::Test {
protected:
    ZalohaSouboruTest() { Zapis(soubor, "obsah databaze"); }

    // Has to stay declared before soubor, whose initialiser uses it: members are initialised in
    // the order of declaration.
    test::DocasnaSlozka slozka;
    const fs::path soubor = slozka / "filmy.dtb";
    // 3 May 2024, 14:07, which gives copies the prefix 20240503_1407_.
    const TNDatumCas ted = Cas(3, 5, 2024, 14, 7);
};

TEST_F(ZalohaSouboruTest, KopieDoSlozkyPodJmenemSCasem) {
    fs::create_directory(slozka / "zalohy");
    const TNZaloha z = ZalohujSCasem(soubor, slozka / "zalohy", ted);
    ASSERT_EQ(z.Vysledek, TNVysledekZalohy::Zalohovano);
    EXPECT_EQ(z.Kopie, slozka / "zalohy" / "20240503_1407_filmy.dtb");
    EXPECT_EQ(Obsah(z.Kopie), "obsah databaze");
    EXPECT_EQ(Obsah(soubor), "obsah databaze");

    // The time comes from the caller: the next minute is a copy of its own, the same
    // minute replaces its copy.
    Zapis(soubor, "druha verze");
    ASSERT_EQ(ZalohujSCasem(soubor, slozka / "zalohy", Cas(3, 5, 2024, 14, 8)).Vysledek,
              TNVysledekZalohy::Zalohovano);
    Zapis(soubor, "treti verze");
    ASSERT_EQ(ZalohujSCasem(soubor, slozka / "zalohy", Cas(3, 5, 2024, 14, 8)).Vysledek,
              TNVysledekZalohy::Zalohovano);
    EXPECT_EQ(Soubory(slozka / "zalohy"),
              (std::vector<std::string>{"20240503_1407_filmy.dtb", "20240503_1408_filmy.dtb"}));
    // The copy from 14:07 still holds the first version, so the two backups at 14:08 touched only
    // their own name.
    EXPECT_EQ(Obsah(slozka / "zalohy" / "20240503_1407_filmy.dtb"), "obsah databaze");
    EXPECT_EQ(Obsah(slozka / "zalohy" / "20240503_1408_filmy.dtb"), "treti verze");
}

// The user chose the folder; one that is gone is reported, never made anew somewhere.
TEST_F(ZalohaSouboruTest, ChybejiciSlozkaSeNevytvori) {
    // A plain file under the given path counts as a missing folder too; it is the last of the four
    // cases below.
    Zapis(slozka / "soubor", "neni slozka");
    for (const fs::path& s :
         {fs::path(), slozka / "smazana", slozka / "smazana" / "hloubeji", slozka / "soubor"}) {
        SCOPED_TRACE(s.string());
        const TNZaloha z = ZalohujSCasem(soubor, s, ted);
        EXPECT_EQ(z.Vysledek, TNVysledekZalohy::SlozkaChybi);
        EXPECT_TRUE(z.Kopie.empty());
    }
    EXPECT_FALSE(fs::exists(slozka / "smazana"));
    // The listing also shows that no partial copy was left next to the source.
    EXPECT_EQ(Soubory(slozka.Cesta()), (std::vector<std::string>{"filmy.dtb", "soubor"}));
}

TEST_F(ZalohaSouboruTest, NepovedenaKopieNechaPuvodniSoubory) {
    const fs::path zalohy = slozka / "zalohy";
    fs::create_directory(zalohy);
    // One minute older than ted, so its name never collides with the copies tried below and it
    // must survive them all.
    Zapis(zalohy / "20240503_1406_filmy.dtb", "starsi zaloha");

    // The saved file cannot be read.
    TNZaloha z = ZalohujSCasem(slozka / "chybi.dtb", zalohy, ted);
    // The target folder exists, so this is a failed copy and not SlozkaChybi.
    EXPECT_EQ(z.Vysledek, TNVysledekZalohy::KopieSelhala);
    EXPECT_TRUE(z.Kopie.empty());

    // The disk is full while the copy is written: half of it went out, none of it stays.
    {
        // The block limits the simulated full disk to this one call; the attempt further down has
        // to fail for its own reason.
        const TNSelhaniSouboru plnyDisk(TNKrokSouboru::Zapis, ENOSPC, zalohy);
        z = ZalohujSCasem(soubor, zalohy, ted);
    }
    EXPECT_EQ(z.Vysledek, TNVysledekZalohy::KopieSelhala);
    EXPECT_TRUE(z.Kopie.empty());
    EXPECT_EQ(Soubory(zalohy), (std::vector<std::string>{"20240503_1406_filmy.dtb"}));

    // The copy cannot take its name (a folder holds it): not even a root process can
    // write there, and nothing half-written stays behind.
    fs::create_directories(zalohy / "20240503_1407_filmy.dtb" / "obsah");
    // The time is the same as before, so the copy needs exactly the name that the folder now
    // holds. That folder is not empty, so it cannot be removed as an empty one to make room.
    z = ZalohujSCasem(soubor, zalohy, ted);
    EXPECT_EQ(z.Vysledek, TNVysledekZalohy::KopieSelhala);
    EXPECT_TRUE(z.Kopie.empty());
    EXPECT_TRUE(fs::is_directory(zalohy / "20240503_1407_filmy.dtb" / "obsah"));

    EXPECT_EQ(Obsah(soubor), "obsah databaze");
    EXPECT_EQ(Obsah(zalohy / "20240503_1406_filmy.dtb"), "starsi zaloha");
    // The second name is the blocking folder, not a copy; a leftover temporary file would appear
    // as a third entry.
    EXPECT_EQ(Soubory(zalohy),
              (std::vector<std::string>{"20240503_1406_filmy.dtb", "20240503_1407_filmy.dtb"}));
}

}  // namespace
}  // namespace diskotar
