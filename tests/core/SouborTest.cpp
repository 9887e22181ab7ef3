#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/Soubor.h"
#include "core/TNCommon.h"
#include "core/TNString.h"
#include "core/TNVystup.h"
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
    EXPECT_FALSE(TNVstupZeSouboru("/dev/zero").Otevreny());
    EXPECT_FALSE(TNVstupZeSouboru(slozka / "roura").Otevreny());
    EXPECT_FALSE(TNVstupZeSouboru(slozka / "neni").Otevreny());
    EXPECT_FALSE(TNVstupZeSouboru(slozka.Cesta()).Otevreny());
}

// Everything a reader can ask, one step of a script: what it got, and where the reader is.
std::string Krok(TNVstup& v, int druh, size_t n) {
    std::string s;
    switch (druh) {
        case 0:
            s = std::to_string(v.NactiCislo(static_cast<int>(n % 4) + 1));
            break;
        case 1: {
            const auto b = v.Vezmi(n);
            s = std::to_string(b.size()) + ":" + std::string(b.begin(), b.end());
            break;
        }
        case 2: {
            std::string b(n, '\0');
            s = std::to_string(v.NactiBajty(b.data(), n)) + ":" + b;
            break;
        }
        default:
            v.Presun(v.Pozice() + n);
            break;
    }
    return s + "@" + std::to_string(v.Pozice()) + "/" + std::to_string(v.Zbyva()) + "/" +
           std::to_string(v.Velikost()) + (v.Preteceni() ? "!" : "");
}

TEST(Soubor, AFileWindowReadsExactlyLikeTheBytesInMemory) {
    test::DocasnaSlozka slozka;
    std::mt19937 nahoda(7);
    std::vector<uint8_t> data(5000);
    for (auto& b : data) {
        b = static_cast<uint8_t>(nahoda());
    }
    const fs::path cesta = slozka / "data.bin";
    ASSERT_TRUE(UlozSouborBezpecne(cesta, data).Ok());
    // Reads smaller and larger than the window, across its edges, forward jumps, and on
    // past the end, where a missing byte of a number counts as the end value.
    for (const size_t okno : {size_t{1}, size_t{3}, size_t{64}, size_t{4096}, size_t{1} << 20}) {
        SCOPED_TRACE(okno);
        TNVstup pamet(data);
        TNVstupZeSouboru soubor(cesta, okno);
        ASSERT_TRUE(soubor.Otevreny());
        std::mt19937 skript(11);
        for (int i = 0; i < 600; ++i) {
            const int druh = static_cast<int>(skript() % 4);
            const size_t n = skript() % (i % 50 == 49 ? 3000 : 40);
            ASSERT_EQ(Krok(soubor, druh, n), Krok(pamet, druh, n)) << "step " << i;
        }
        EXPECT_TRUE(soubor.Preteceni());
        EXPECT_FALSE(soubor.ChybaCteni());
    }
}

TEST(Soubor, AFileThatShrinksWhileReadReadsAsTruncated) {
    test::DocasnaSlozka slozka;
    const fs::path cesta = slozka / "data.bin";
    ASSERT_TRUE(UlozSouborBezpecne(cesta, std::vector<uint8_t>(1000, 5)).Ok());
    TNVstupZeSouboru soubor(cesta, 16);
    ASSERT_TRUE(soubor.Otevreny());
    EXPECT_EQ(soubor.NactiCislo(4), 0x05050505);
    fs::resize_file(cesta, 100);
    EXPECT_EQ(soubor.Vezmi(500).size(), 0u);
    EXPECT_TRUE(soubor.Preteceni());
    EXPECT_TRUE(soubor.NaKonci());
}

// The bytes a writer makes, in memory or handed on in batches, are the same file.
void Zapis(TNVystup& w) {
    TNString dlouhy;
    dlouhy.NastavDelku(70000);
    for (int i = 0; i < 40000; ++i) {
        w.UlozCislo(i, i % 4 + 1);
        w.UlozBool(i % 3 == 0);
        if (i % 500 == 0) {
            dlouhy.Data()[i] = static_cast<char>(i);
            dlouhy.Uloz(w, true, 32, true);
            const std::vector<uint8_t> blok(static_cast<size_t>(i) * 7, static_cast<uint8_t>(i));
            w.UlozBajty(blok.data(), blok.size());
        }
    }
}

TEST(Soubor, AWriterWithAnOutletHandsOnTheSameBytesInBatches) {
    TNVystup pamet;
    Zapis(pamet);
    ASSERT_GT(pamet.Velikost(), 4 * TNVystup::VelikostDavky);

    std::vector<uint8_t> prijato;
    size_t davek = 0;
    TNVystup proud([&](std::span<const uint8_t> d) {
        EXPECT_LT(d.size(), TNVystup::VelikostDavky + 400000);
        prijato.insert(prijato.end(), d.begin(), d.end());
        ++davek;
        return true;
    });
    Zapis(proud);
    // Nothing like the whole file waits in memory: a batch is at most one write over the mark.
    EXPECT_LT(proud.Data().size(), TNVystup::VelikostDavky + 400000);
    EXPECT_EQ(proud.Velikost(), pamet.Velikost());
    EXPECT_TRUE(proud.Dokonci());
    EXPECT_EQ(prijato, pamet.Data());
    EXPECT_GT(davek, 3u);

    // A failed batch is reported at the end, and nothing more reaches the outlet.
    size_t volani = 0;
    TNVystup selhani([&](std::span<const uint8_t>) { return ++volani != 2; });
    Zapis(selhani);
    EXPECT_FALSE(selhani.Dokonci());
    EXPECT_EQ(volani, 2u);
    EXPECT_EQ(selhani.Velikost(), pamet.Velikost());
}

}  // namespace
}  // namespace diskotar
