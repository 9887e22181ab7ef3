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

}  // namespace
}  // namespace diskotar
