#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "core/Soubor.h"
#include "core/TNCommon.h"
#include "tests/support/DocasnaSlozka.h"

namespace diskotar {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> Obsah(const fs::path& p) {
    std::vector<uint8_t> d;
    EXPECT_TRUE(NactiCelySoubor(p, d));
    return d;
}

TEST(Soubor, SaveReplacesTheFileWholeAndLeavesNoTemporaryFile) {
    test::DocasnaSlozka slozka;
    const fs::path cil = slozka / "db.dtb";
    const std::vector<uint8_t> prvni(100000, 0xAB), druhy = {1, 2, 3};
    ASSERT_TRUE(UlozSouborBezpecne(cil, prvni).Ok());
    EXPECT_EQ(Obsah(cil), prvni);
    ASSERT_TRUE(UlozSouborBezpecne(cil, druhy).Ok());
    EXPECT_EQ(Obsah(cil), druhy);
    EXPECT_EQ(std::distance(fs::directory_iterator(slozka.Cesta()), fs::directory_iterator{}), 1);
}

TEST(Soubor, FailedSaveKeepsThePreviousFile) {
    test::DocasnaSlozka slozka;
    const fs::path cil = slozka / "db.dtb";
    const std::vector<uint8_t> stary = {9, 9, 9};
    ASSERT_TRUE(UlozSouborBezpecne(cil, stary).Ok());

    // A missing folder: nothing can be created.
    EXPECT_EQ(UlozSouborBezpecne(slozka / "chybi" / "db.dtb", stary).Chyba, TNChybaUlozeni::Otevreni);

    // A full disk: /dev/full accepts the file but refuses its bytes. Saving "through" it
    // is simulated by a target whose folder is read-only when not running as root, and by
    // a target that is a folder (the rename fails) in every case.
    fs::create_directory(slozka / "slozka.dtb");
    const TNVysledekUlozeni v = UlozSouborBezpecne(slozka / "slozka.dtb", stary);
    EXPECT_EQ(v.Chyba, TNChybaUlozeni::Prejmenovani);
    EXPECT_EQ(Obsah(cil), stary);
    EXPECT_EQ(std::distance(fs::directory_iterator(slozka.Cesta()), fs::directory_iterator{}), 2);

    if (geteuid() != 0) {
        fs::permissions(slozka.Cesta(), fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(UlozSouborBezpecne(cil, {}).Chyba, TNChybaUlozeni::Otevreni);
        fs::permissions(slozka.Cesta(), fs::perms::owner_all);
        EXPECT_EQ(Obsah(cil), stary);
    }
}

TEST(Soubor, ReadingMissingFilesAndFoldersFailsAndCopyWorks) {
    test::DocasnaSlozka slozka;
    std::vector<uint8_t> d;
    EXPECT_FALSE(NactiCelySoubor(slozka / "nic", d));
    EXPECT_FALSE(NactiCelySoubor(slozka.Cesta(), d));
    EXPECT_FALSE(TNCommon::SouborExistuje(slozka / "nic"));
    EXPECT_EQ(TNCommon::VelikostSouboru(slozka / "nic"), 0);

    std::ofstream(slozka / "a.bin", std::ios::binary) << "obsah";
    EXPECT_TRUE(TNCommon::SouborExistuje(slozka / "a.bin"));
    EXPECT_EQ(TNCommon::VelikostSouboru(slozka / "a.bin"), 5);
    ASSERT_TRUE(TNCommon::ZkopirujSoubor(slozka / "a.bin", slozka / "b.bin"));
    EXPECT_EQ(Obsah(slozka / "b.bin"), (std::vector<uint8_t>{'o', 'b', 's', 'a', 'h'}));
    EXPECT_FALSE(TNCommon::ZkopirujSoubor(slozka / "nic", slozka / "c.bin"));
    EXPECT_FALSE(TNCommon::ZkopirujSoubor(slozka / "a.bin", slozka / "chybi" / "c.bin"));
    ASSERT_TRUE(NactiCelySoubor(slozka / "a.bin", d, 3));
    EXPECT_EQ(d.size(), 3u);
}

size_t PocetSouboru(const fs::path& slozka) {
    return static_cast<size_t>(std::distance(fs::directory_iterator(slozka), fs::directory_iterator{}));
}

mode_t Prava(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return st.st_mode & 07777;
}

TEST(Soubor, SaveKeepsTheTargetsModeAndRefusesAWriteProtectedTarget) {
    test::DocasnaSlozka slozka;
    const fs::path cil = slozka / "db.dtb";
    const std::vector<uint8_t> stary = {1, 2, 3}, novy = {4, 5};
    for (const mode_t prava : {mode_t{0600}, mode_t{0640}, mode_t{0664}}) {
        ASSERT_TRUE(UlozSouborBezpecne(cil, stary).Ok());
        ASSERT_EQ(::chmod(cil.c_str(), prava), 0);
        ASSERT_TRUE(UlozSouborBezpecne(cil, novy).Ok());
        EXPECT_EQ(Prava(cil), prava);
        EXPECT_EQ(Obsah(cil), novy);
    }

    // Read-only in a writable folder: the rename could replace it, but its owner said no,
    // for root as well.
    ASSERT_TRUE(UlozSouborBezpecne(cil, stary).Ok());
    ASSERT_EQ(::chmod(cil.c_str(), 0444), 0);
    const TNVysledekUlozeni v = UlozSouborBezpecne(cil, novy);
    EXPECT_EQ(v.Chyba, TNChybaUlozeni::Otevreni);
    EXPECT_EQ(v.Errno, EACCES);
    EXPECT_EQ(Obsah(cil), stary);
    EXPECT_EQ(Prava(cil), 0444u);
    EXPECT_EQ(PocetSouboru(slozka.Cesta()), 1u);
}

TEST(Soubor, AnUnfinishedSaveLeavesNothingAndTheNextSaveClearsWhatCrashesLeft) {
    test::DocasnaSlozka slozka;
    const fs::path cil = slozka / "db.dtb";
    const std::vector<uint8_t> stary = {1, 2, 3};
    ASSERT_TRUE(UlozSouborBezpecne(cil, stary).Ok());
    {
        BezpecnyZapis zapis(cil);
        ASSERT_TRUE(zapis.Zapis(std::vector<uint8_t>(4096, 7)));
        // Destroyed without Dokonci, as when the save is given up half way.
    }
    EXPECT_EQ(Obsah(cil), stary);
    EXPECT_EQ(PocetSouboru(slozka.Cesta()), 1u);

    // Left by saves killed in the middle: this target's are removed, nothing else is.
    const std::vector<fs::path> pozustatky = {BezpecnyZapis::DocasneJmeno(cil, 0x0123456789abcdefULL),
                                              BezpecnyZapis::DocasneJmeno(cil, 42)};
    const std::vector<fs::path> cizi = {slozka / "jiny.dtb.0123456789abcdef.tmp", slozka / "db.dtb.0123.tmp",
                                        slozka / "db.dtb.0123456789ABCDEF.tmp", slozka / "db.dtb.zaloha"};
    for (const auto& p : pozustatky) {
        ASSERT_TRUE(UlozSouborBezpecne(p, stary).Ok());
    }
    for (const auto& p : cizi) {
        std::ofstream(p) << "x";
    }
    ASSERT_TRUE(UlozSouborBezpecne(cil, std::vector<uint8_t>{9}).Ok());
    for (const auto& p : pozustatky) {
        EXPECT_FALSE(fs::exists(p)) << p;
    }
    for (const auto& p : cizi) {
        EXPECT_TRUE(fs::exists(p)) << p;
    }
    EXPECT_EQ(Obsah(cil), std::vector<uint8_t>{9});
}

TEST(Soubor, ATargetNameAtTheLengthLimitCanBeSaved) {
    test::DocasnaSlozka slozka;
    for (const size_t delka : {size_t{200}, size_t{240}, size_t{255}}) {
        const fs::path cil = slozka / (std::string(delka - 4, 'a') + ".dtb");
        const std::vector<uint8_t> data(delka, 1);
        ASSERT_TRUE(UlozSouborBezpecne(cil, data).Ok()) << delka;
        EXPECT_EQ(Obsah(cil), data);
        EXPECT_LE(BezpecnyZapis::DocasneJmeno(cil, ~0ULL).filename().native().size(), 255u);
        fs::remove(cil);
    }
    EXPECT_EQ(PocetSouboru(slozka.Cesta()), 0u);
}

TEST(Soubor, OnlyRegularFilesAreRead) {
    test::DocasnaSlozka slozka;
    std::vector<uint8_t> d;
    // Endless, and a pipe nobody writes to, which would block even the opening.
    EXPECT_FALSE(NactiCelySoubor("/dev/zero", d));
    EXPECT_TRUE(d.empty());
    ASSERT_EQ(::mkfifo((slozka / "roura").c_str(), 0600), 0);
    EXPECT_FALSE(NactiCelySoubor(slozka / "roura", d));
}

}  // namespace
}  // namespace diskotar
