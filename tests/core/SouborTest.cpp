/*
 * Exercises saving, loading, appending and windowed reading against real temporary folders. Saves
 * go through UlozSouborBezpecne or the streaming TNVystupDoSouboru, and two tests run both over
 * the same cases because they must agree. Checks go past the returned code: content is read back,
 * folder entries are counted to find leftover temporary files, and modes and file types are
 * compared. Failures a real disk seldom gives come from a TNSelhaniSouboru object, which makes one
 * step fail under one folder while it lives. The later tests hold file readers and batch writers
 * to their in-memory counterparts.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/Soubor.h"
#include "core/TNCommon.h"
#include "core/TNString.h"
#include "core/TNVystup.h"
#include "core/ZdrojBajtu.h"
#include "tests/support/DocasnaSlozka.h"

namespace diskotar {
namespace {

namespace fs = std::filesystem;

// A failed load is recorded as a test failure here but does not stop the caller, which goes on to
// compare whatever bytes came back.
std::vector<uint8_t> Obsah(const fs::path& p) {
    std::vector<uint8_t> d;
    EXPECT_TRUE(NactiCelySoubor(p, d));
    return d;
}

TEST(Soubor, SaveReplacesTheFileWholeAndLeavesNoTemporaryFile) {
    test::DocasnaSlozka slozka;
    const fs::path cil = slozka / "db.dtb";
    // The second content is far shorter than the first, 3 bytes against 100000, so a save that
    // overwrote in place without cutting the file would leave old bytes behind and be caught.
    const std::vector<uint8_t> prvni(100000, 0xAB), druhy = {1, 2, 3};
    ASSERT_TRUE(UlozSouborBezpecne(cil, prvni).Ok());
    EXPECT_EQ(Obsah(cil), prvni);
    ASSERT_TRUE(UlozSouborBezpecne(cil, druhy).Ok());
    EXPECT_EQ(Obsah(cil), druhy);
    // The distance between a folder iterator and the end iterator is the number of entries; 1
    // means db.dtb stands alone, with no temporary file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(slozka.Cesta()), fs::directory_iterator{}), 1);
}

TEST(Soubor, FailedSaveKeepsThePreviousFile) {
    test::DocasnaSlozka slozka;
    const fs::path cil = slozka / "db.dtb";
    const std::vector<uint8_t> stary = {9, 9, 9};
    ASSERT_TRUE(UlozSouborBezpecne(cil, stary).Ok());

    // A missing folder: nothing can be created.
    EXPECT_EQ(UlozSouborBezpecne(slozka / "chybi" / "db.dtb", stary).Chyba, TNChybaUlozeni::Otevreni);

    // A target that is a folder is refused before anything is written. (A full disk or a
    // read-only folder is the failing-file seam's, whoever runs the tests: see below.)
    fs::create_directory(slozka / "slozka.dtb");
    const TNVysledekUlozeni v = UlozSouborBezpecne(slozka / "slozka.dtb", stary);
    EXPECT_EQ(v.Chyba, TNChybaUlozeni::NeniSoubor);
    EXPECT_EQ(Obsah(cil), stary);
    // The two entries are db.dtb and the folder slozka.dtb, so neither refused save left a file of
    // its own.
    EXPECT_EQ(std::distance(fs::directory_iterator(slozka.Cesta()), fs::directory_iterator{}), 2);
}

// Every step of a save that can fail, failing: the previous file stays whole and nothing is
// left beside it, whoever runs the test.
TEST(Soubor, ASaveFailingAtAnyStepKeepsThePreviousFileAndLeavesNothing) {
    struct Pripad {
        TNKrokSouboru krok;
        TNChybaUlozeni chyba;
    };
    // A failed flush to disk is reported as Zapis, the same as a failed write, so the four steps
    // give three different errors.
    const Pripad pripady[] = {
        {TNKrokSouboru::OtevreniZapisu, TNChybaUlozeni::Otevreni},
        {TNKrokSouboru::Zapis, TNChybaUlozeni::Zapis},
        {TNKrokSouboru::Synchronizace, TNChybaUlozeni::Zapis},
        {TNKrokSouboru::Prejmenovani, TNChybaUlozeni::Prejmenovani},
    };
    const std::vector<uint8_t> stary = {9, 9, 9}, novy(70000, 1);
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(static_cast<int>(p.krok));
        test::DocasnaSlozka slozka;
        // Both ways of saving run against this one file, so the second pass also depends on the
        // first having left the old content whole.
        const fs::path cil = slozka / "db.dtb";
        ASSERT_TRUE(UlozSouborBezpecne(cil, stary).Ok());
        for (const bool postupne : {false, true}) {
            SCOPED_TRACE(postupne ? "TNVystupDoSouboru" : "UlozSouborBezpecne");
            // The result is declared outside the inner block so that the writer and the simulated
            // failure are both destroyed before anything is checked. The folder is then counted
            // after the writer's clean-up, and the content is read with file access working again.
            TNVysledekUlozeni v;
            {
                // ENOSPC is what the failing step reports and must come back unchanged in v.Errno,
                // whichever step it was and whichever way the save was made.
                const TNSelhaniSouboru selhani(p.krok, ENOSPC, slozka.Cesta());
                // A file elsewhere is not touched by the failure.
                test::DocasnaSlozka jinde;
                EXPECT_TRUE(UlozSouborBezpecne(jinde / "jiny.dtb", novy).Ok());
                if (postupne) {
                    TNVystupDoSouboru w(cil);
                    // The call's own outcome is not looked at: a failure while bytes are handed
                    // over has to be remembered by the writer and come out of DokonciZapis.
                    w.UlozBajty(novy.data(), novy.size());
                    v = w.DokonciZapis();
                } else {
                    v = UlozSouborBezpecne(cil, novy);
                }
            }
            EXPECT_EQ(v.Chyba, p.chyba);
            EXPECT_EQ(v.Errno, ENOSPC);
            EXPECT_EQ(Obsah(cil), stary);
            EXPECT_EQ(std::distance(fs::directory_iterator(slozka.Cesta()), fs::directory_iterator{}), 1);
        }
        // Once the failure is gone, the same save goes through.
        EXPECT_TRUE(UlozSouborBezpecne(cil, novy).Ok());
        // Proves the refusals above came from the simulated failure and that the failed saves left
        // nothing that blocks a later one.
        EXPECT_EQ(Obsah(cil), novy);
    }
}

TEST(Soubor, AReadFailingToOpenOrReadGivesNothing) {
    test::DocasnaSlozka slozka;
    const fs::path soubor = slozka / "a.bin";
    const std::vector<uint8_t> obsah(3000, 5);
    ASSERT_TRUE(UlozSouborBezpecne(soubor, obsah).Ok());
    for (const TNKrokSouboru krok : {TNKrokSouboru::OtevreniCteni, TNKrokSouboru::Cteni}) {
        SCOPED_TRACE(static_cast<int>(krok));
        const TNSelhaniSouboru selhani(krok, EIO, slozka.Cesta());
        std::vector<uint8_t> d;
        EXPECT_FALSE(NactiCelySoubor(soubor, d));
        EXPECT_TRUE(d.empty());
        // The windowed reader meets the two failures at different moments: a failed opening shows
        // at once in Otevreny, while a failed read shows after the first request.
        TNVstupZeSouboru vstup(soubor, 1024);
        if (krok == TNKrokSouboru::OtevreniCteni) {
            EXPECT_FALSE(vstup.Otevreny());
        } else {
            ASSERT_TRUE(vstup.Otevreny());
            // An empty result alone could also mean the end of the file; ChybaCteni is what tells
            // a read error from it.
            EXPECT_TRUE(vstup.Vezmi(10).empty());
            EXPECT_TRUE(vstup.ChybaCteni());
        }
    }
    // With the failure gone, the same file must load in full, which shows that the failed reads
    // did not alter it.
    std::vector<uint8_t> d;
    EXPECT_TRUE(NactiCelySoubor(soubor, d));
    EXPECT_EQ(d, obsah);
}

TEST(Soubor, AnAppendGoesInWholeOrNotAtAll) {
    test::DocasnaSlozka slozka;
    const fs::path soubor = slozka / "stahovany.bin";
    const std::vector<uint8_t> prvni(1000, 1), druhy(3000, 2);
    ASSERT_TRUE(PripojKSouboru(soubor, prvni));  // a missing file is made
    ASSERT_TRUE(PripojKSouboru(soubor, druhy));
    // The expected content is 1000 bytes of 1 followed by 3000 bytes of 2, so the order of the two
    // appends is checked as well as the total of 4000.
    std::vector<uint8_t> oba = prvni;
    oba.insert(oba.end(), druhy.begin(), druhy.end());
    EXPECT_EQ(Obsah(soubor), oba);
    for (const TNKrokSouboru krok : {TNKrokSouboru::OtevreniZapisu, TNKrokSouboru::Zapis}) {
        SCOPED_TRACE(static_cast<int>(krok));
        {
            // A full disk takes half of the bytes before it refuses the rest.
            const TNSelhaniSouboru selhani(krok, ENOSPC, slozka.Cesta());
            // Cleared first, so that the ENOSPC seen afterwards can only have been set by this
            // call. PripojKSouboru returns a bare bool, and errno is where its caller finds the
            // reason.
            errno = 0;
            EXPECT_FALSE(PripojKSouboru(soubor, druhy));
            EXPECT_EQ(errno, ENOSPC);
        }
        // Half of the 3000 new bytes would make the file 5500 bytes long; finding exactly the
        // earlier 4000 shows that the partial append was taken back.
        EXPECT_EQ(Obsah(soubor), oba);
    }
    // Only a regular file is appended to: not what a link names, not a folder.
    test::DocasnaSlozka jinde;
    ASSERT_TRUE(PripojKSouboru(jinde / "cizi.bin", prvni));
    fs::create_symlink(jinde / "cizi.bin", slozka / "odkaz.bin");
    // This differs from a whole-file save, which follows a link to the file it names; an append
    // refuses the link itself and leaves the linked file's 1000 bytes alone.
    EXPECT_FALSE(PripojKSouboru(slozka / "odkaz.bin", druhy));
    EXPECT_EQ(Obsah(jinde / "cizi.bin"), prvni);
    EXPECT_FALSE(PripojKSouboru(slozka.Cesta(), druhy));
}

// The system's own refusal, which only a user other than root meets; the seam's
// OtevreniZapisu case above stands for it whoever runs the tests.
TEST(Soubor, ASaveIntoAReadOnlyFolderFails) {
    // Root passes the permission check on folders, so the save would succeed and the expectations
    // below would not hold.
    if (geteuid() == 0) {
        GTEST_SKIP() << "root writes into any folder";
    }
    test::DocasnaSlozka slozka;
    const fs::path cil = slozka / "db.dtb";
    const std::vector<uint8_t> stary = {9, 9, 9};
    ASSERT_TRUE(UlozSouborBezpecne(cil, stary).Ok());
    // Read and execute without write: the folder can still be listed and entered, but no new name
    // can be created in it, which stops the temporary file.
    fs::permissions(slozka.Cesta(), fs::perms::owner_read | fs::perms::owner_exec);
    const TNVysledekUlozeni v = UlozSouborBezpecne(cil, {});
    // Restored before the checks, so that the temporary folder can be emptied and removed whatever
    // the expectations give.
    fs::permissions(slozka.Cesta(), fs::perms::owner_all);
    EXPECT_EQ(v.Chyba, TNChybaUlozeni::Otevreni);
    EXPECT_EQ(v.Errno, EACCES);
    EXPECT_EQ(Obsah(cil), stary);
}

TEST(Soubor, ReadingMissingFilesAndFoldersFailsAndCopyWorks) {
    test::DocasnaSlozka slozka;
    std::vector<uint8_t> d;
    EXPECT_FALSE(NactiCelySoubor(slozka / "nic", d));
    EXPECT_FALSE(NactiCelySoubor(slozka.Cesta(), d));
    EXPECT_FALSE(TNCommon::SouborExistuje(slozka / "nic"));
    // A missing file has size 0, the same as an empty one; a caller who needs to tell them apart
    // has to ask SouborExistuje.
    EXPECT_EQ(TNCommon::VelikostSouboru(slozka / "nic"), 0);

    // The unnamed stream is destroyed at the end of this statement, which flushes and closes it,
    // so the five bytes are on file before the next line looks.
    std::ofstream(slozka / "a.bin", std::ios::binary) << "obsah";
    EXPECT_TRUE(TNCommon::SouborExistuje(slozka / "a.bin"));
    EXPECT_EQ(TNCommon::VelikostSouboru(slozka / "a.bin"), 5);
    ASSERT_TRUE(TNCommon::ZkopirujSoubor(slozka / "a.bin", slozka / "b.bin"));
    EXPECT_EQ(Obsah(slozka / "b.bin"), (std::vector<uint8_t>{'o', 'b', 's', 'a', 'h'}));
    EXPECT_FALSE(TNCommon::ZkopirujSoubor(slozka / "nic", slozka / "c.bin"));
    EXPECT_FALSE(TNCommon::ZkopirujSoubor(slozka / "a.bin", slozka / "chybi" / "c.bin"));
    // The third argument caps the load instead of refusing a longer file: from the 5 bytes of
    // a.bin the first 3 come back and the call still succeeds. NactiOmezenySoubor, by contrast,
    // reports a file over its limit.
    ASSERT_TRUE(NactiCelySoubor(slozka / "a.bin", d, 3));
    EXPECT_EQ(d.size(), 3u);
}

// Counts direct entries of whatever kind, folders and links included, and does not go into
// subfolders.
size_t PocetSouboru(const fs::path& slozka) {
    return static_cast<size_t>(std::distance(fs::directory_iterator(slozka), fs::directory_iterator{}));
}

// Follows links, so it gives the mode of the file a link names. The mask 07777 drops the file type
// and keeps the permission, set-id and sticky bits; if stat fails, the zeroed struct yields 0.
mode_t Prava(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return st.st_mode & 07777;
}

TEST(Soubor, SaveKeepsTheTargetsModeAndRefusesAWriteProtectedTarget) {
    test::DocasnaSlozka slozka;
    const fs::path cil = slozka / "db.dtb";
    const std::vector<uint8_t> stary = {1, 2, 3}, novy = {4, 5};
    // The modes all leave the owner the right to write, so the save that opens the next round is
    // not refused as it is for 0444 below.
    for (const mode_t prava : {mode_t{0600}, mode_t{0640}, mode_t{0664}}) {
        ASSERT_TRUE(UlozSouborBezpecne(cil, stary).Ok());
        // Set by chmod because the umask does not apply to it: under a umask of 022 a file created
        // with 0664 would come out as 0644, and the comparison after the save would mean little.
        ASSERT_EQ(::chmod(cil.c_str(), prava), 0);
        ASSERT_TRUE(UlozSouborBezpecne(cil, novy).Ok());
        EXPECT_EQ(Prava(cil), prava);
        EXPECT_EQ(Obsah(cil), novy);
    }

    // Read-only in a writable folder: the rename could replace it, but its owner said no,
    // for root as well.
    ASSERT_TRUE(UlozSouborBezpecne(cil, stary).Ok());
    // Changes the file alone; the folder stays writable, so the refusal has to come from the save
    // looking at the target's own mode.
    ASSERT_EQ(::chmod(cil.c_str(), 0444), 0);
    const TNVysledekUlozeni v = UlozSouborBezpecne(cil, novy);
    EXPECT_EQ(v.Chyba, TNChybaUlozeni::Otevreni);
    // The result is the same pair, Otevreni with EACCES, that a read-only folder gives, so callers
    // handle both in one way.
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
        // Puts 4096 bytes into the save before it is dropped, so there is really something to
        // clean up when the block ends.
        ASSERT_TRUE(zapis.Zapis(std::vector<uint8_t>(4096, 7)));
        // Destroyed without Dokonci, as when the save is given up half way.
    }
    EXPECT_EQ(Obsah(cil), stary);
    EXPECT_EQ(PocetSouboru(slozka.Cesta()), 1u);

    // Left by saves killed in the middle: this target's are removed, nothing else is.
    const std::vector<fs::path> pozustatky = {BezpecnyZapis::DocasneJmeno(cil, 0x0123456789abcdefULL),
                                              BezpecnyZapis::DocasneJmeno(cil, 42)};
    // Near misses of the temporary name, each off in one way: another target's name, 4 hex digits
    // instead of 16, upper-case digits, and an ending that is not a number with .tmp. Clearing
    // with a looser pattern would delete one of these.
    const std::vector<fs::path> cizi = {slozka / "jiny.dtb.0123456789abcdef.tmp", slozka / "db.dtb.0123.tmp",
                                        slozka / "db.dtb.0123456789ABCDEF.tmp", slozka / "db.dtb.zaloha"};
    for (const auto& p : pozustatky) {
        ASSERT_TRUE(UlozSouborBezpecne(p, stary).Ok());
    }
    for (const auto& p : cizi) {
        std::ofstream(p) << "x";
    }
    // One ordinary save of the target does the clearing; no separate call is needed.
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
    // The last length is the usual 255-byte limit for one name on Linux. A temporary suffix such
    // as .0123456789abcdef.tmp is 21 characters, so 200 still fits with 221, but 240 would reach
    // 261 and needs a shortened name.
    for (const size_t delka : {size_t{200}, size_t{240}, size_t{255}}) {
        // Four characters go to the extension: for 255 the name is 251 letters and .dtb.
        const fs::path cil = slozka / (std::string(delka - 4, 'a') + ".dtb");
        const std::vector<uint8_t> data(delka, 1);
        ASSERT_TRUE(UlozSouborBezpecne(cil, data).Ok()) << delka;
        EXPECT_EQ(Obsah(cil), data);
        // The largest 64-bit number is used so that the length is measured with every digit of the
        // number filled.
        EXPECT_LE(BezpecnyZapis::DocasneJmeno(cil, ~0ULL).filename().native().size(), 255u);
        fs::remove(cil);
    }
    // Each target was removed in its own round, so an entry found here would be a leftover
    // temporary file, perhaps under a shortened name.
    EXPECT_EQ(PocetSouboru(slozka.Cesta()), 0u);
}

TEST(Soubor, OnlyRegularFilesAreRead) {
    test::DocasnaSlozka slozka;
    std::vector<uint8_t> d;
    // Endless, and a pipe nobody writes to, which would block even the opening.
    EXPECT_FALSE(NactiCelySoubor("/dev/zero", d));
    EXPECT_TRUE(d.empty());
    // With no writer, a plain blocking open of this pipe for reading would wait for ever, so a
    // regression here shows as a hanging test and not as a failed one.
    ASSERT_EQ(::mkfifo((slozka / "roura").c_str(), 0600), 0);
    EXPECT_FALSE(NactiCelySoubor(slozka / "roura", d));
    EXPECT_FALSE(TNVstupZeSouboru("/dev/zero").Otevreny());
    EXPECT_FALSE(TNVstupZeSouboru(slozka / "roura").Otevreny());
    EXPECT_FALSE(TNVstupZeSouboru(slozka / "neni").Otevreny());
    EXPECT_FALSE(TNVstupZeSouboru(slozka.Cesta()).Otevreny());
}

// What stands at a target decides what a save does: a link is saved through to the file it
// names (beside that file, in its folder), anything but a regular file or a new name is
// refused and left exactly as it was.
TEST(Soubor, ASaveWritesThroughLinksAndRefusesWhatIsNoRegularFile) {
    // One thing that may stand at the target, with the result expected of a save to it. The target
    // is always the entry named cil.
    struct Pripad {
        const char* nazev;
        // Makes what stands at the target; returns the file the save must reach (empty
        // when the save is refused).
        std::function<fs::path(const fs::path& slozka)> priprav;
        TNChybaUlozeni chyba;
    };
    // Makes the file that a link leads to, with mode 0640 so that the end of the test can see
    // whether the mode survived. Returning the path lets a case end with this call.
    const auto stary = [](const fs::path& p) {
        EXPECT_TRUE(UlozSouborBezpecne(p, std::vector<uint8_t>{1, 2, 3}).Ok());
        EXPECT_EQ(::chmod(p.c_str(), 0640), 0);
        return p;
    };
    // The empty path it returns marks a case in which no file is to be reached.
    const auto roura = [](const fs::path& p) {
        EXPECT_EQ(::mkfifo(p.c_str(), 0600), 0);
        return fs::path();
    };
    const std::vector<Pripad> pripady = {
        {"odkaz na soubor",
         [&](const fs::path& s) {
             // A link may be made before the file it names exists. Its relative text is resolved
             // from the folder of the link, not from the working directory.
             fs::create_symlink("db.dtb", s / "cil");
             return stary(s / "db.dtb");
         },
         TNChybaUlozeni::Zadna},
        {"retez odkazu pres slozky",
         [&](const fs::path& s) {
             fs::create_directories(s / "a");
             fs::create_directories(s / "b" / "c");
             // The chain runs cil, a/prvni, b/druhy, b/c/db.dtb. The last link holds c/db.dtb,
             // which is right only when resolved from b, the folder that link stands in; resolving
             // it from the folder of cil would miss the file.
             fs::create_symlink("a/prvni", s / "cil");
             fs::create_symlink(s / "b" / "druhy", s / "a" / "prvni");
             fs::create_symlink("c/db.dtb", s / "b" / "druhy");
             return stary(s / "b" / "c" / "db.dtb");
         },
         TNChybaUlozeni::Zadna},
        {"odkaz na nove jmeno",
         [&](const fs::path& s) {
             fs::create_directories(s / "a");
             // The link dangles but its folder exists, so the save creates a/novy.dtb and the link
             // starts to work.
             fs::create_symlink("a/novy.dtb", s / "cil");
             return s / "a" / "novy.dtb";
         },
         TNChybaUlozeni::Zadna},
        {"odkaz do chybejici slozky",
         [&](const fs::path& s) {
             // Here the folder is missing too. That counts as a failure to open, not as a target
             // of the wrong kind.
             fs::create_symlink("chybi/novy.dtb", s / "cil");
             return fs::path();
         },
         TNChybaUlozeni::Otevreni},
        {"odkaz na rouru",
         [&](const fs::path& s) {
             fs::create_symlink("roura", s / "cil");
             return roura(s / "roura");
         },
         TNChybaUlozeni::NeniSoubor},
        {"roura", [&](const fs::path& s) { return roura(s / "cil"); }, TNChybaUlozeni::NeniSoubor},
        {"odkaz na slozku",
         [&](const fs::path& s) {
             fs::create_directories(s / "a");
             fs::create_symlink("a", s / "cil");
             return fs::path();
         },
         TNChybaUlozeni::NeniSoubor},
        {"smycka odkazu",
         [&](const fs::path& s) {
             // Two links naming each other never reach a file, so following them has to end in a
             // refusal instead of going round for ever.
             fs::create_symlink("druhy", s / "cil");
             fs::create_symlink("cil", s / "druhy");
             return fs::path();
         },
         TNChybaUlozeni::NeniSoubor},
    };
    const std::vector<uint8_t> novy = {7, 7};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        test::DocasnaSlozka slozka;
        const fs::path cil = slozka / "cil";
        const fs::path soubor = p.priprav(slozka.Cesta());
        // The state before the save, as pairs of path and kind. symlink_status describes the link
        // itself, so a link replaced by a regular file shows up as a difference even though its
        // path is the same.
        std::vector<std::pair<fs::path, fs::file_type>> pred;
        for (const auto& e : fs::recursive_directory_iterator(slozka.Cesta())) {
            pred.emplace_back(e.path(), e.symlink_status().type());
        }
        // Both ways run on the same tree. For a new name the second pass therefore meets the file
        // the first one created, and the outcome must be the same.
        for (const bool postupne : {false, true}) {
            SCOPED_TRACE(postupne ? "TNVystupDoSouboru" : "UlozSouborBezpecne");
            TNVysledekUlozeni v;
            if (postupne) {
                TNVystupDoSouboru w(cil);
                w.UlozBajty(novy.data(), novy.size());
                v = w.DokonciZapis();
            } else {
                v = UlozSouborBezpecne(cil, novy);
            }
            EXPECT_EQ(v.Chyba, p.chyba);
            if (p.chyba == TNChybaUlozeni::Zadna) {
                EXPECT_EQ(Obsah(soubor), novy);
                // The link must survive: a rename onto cil itself would have put a regular file in
                // its place and left the linked file old.
                EXPECT_TRUE(fs::is_symlink(fs::symlink_status(cil)));
            }
            // Nothing else appeared, nothing changed its kind, nothing is left beside the
            // link or the file.
            std::vector<std::pair<fs::path, fs::file_type>> po;
            for (const auto& e : fs::recursive_directory_iterator(slozka.Cesta())) {
                po.emplace_back(e.path(), e.symlink_status().type());
            }
            // Starts from the state before both passes and adds the one file a successful save may
            // create, when it was not there already. For a/novy.dtb that is one more regular file;
            // for an existing db.dtb or a refused save nothing is added.
            auto ocekavane = pred;
            if (p.chyba == TNChybaUlozeni::Zadna &&
                std::find_if(pred.begin(), pred.end(), [&](const auto& x) { return x.first == soubor; }) ==
                    pred.end()) {
                ocekavane.emplace_back(soubor, fs::file_type::regular);
            }
            // Folder iteration has no fixed order, so both lists are sorted before they are
            // compared.
            std::sort(po.begin(), po.end());
            std::sort(ocekavane.begin(), ocekavane.end());
            EXPECT_EQ(po, ocekavane);
        }
        // The name db.dtb picks out the cases prepared with mode 0640; novy.dtb did not exist
        // before, so it has no earlier mode to keep.
        if (p.chyba == TNChybaUlozeni::Zadna && soubor.filename() == "db.dtb") {
            EXPECT_EQ(Prava(soubor), 0640u);  // the mode of the file the link names is kept
        }
    }
}

// A device node is refused as a pipe is; made in a temporary folder (never a real device
// of the system), which only root may do.
TEST(Soubor, ASaveRefusesADeviceNode) {
    test::DocasnaSlozka slozka;
    const fs::path uzel = slozka / "uzel";
    // The user is checked first, so mknod is tried by root alone. Root can be refused as well, for
    // instance in a container, and then the test is skipped too.
    if (geteuid() != 0 || ::mknod(uzel.c_str(), S_IFCHR | 0600, makedev(1, 3)) != 0) {
        GTEST_SKIP() << "making a device node needs root";
    }
    fs::create_symlink("uzel", slozka / "odkaz");
    for (const char* cil : {"uzel", "odkaz"}) {
        SCOPED_TRACE(cil);
        EXPECT_EQ(UlozSouborBezpecne(slozka / cil, std::vector<uint8_t>{1}).Chyba,
                  TNChybaUlozeni::NeniSoubor);
        EXPECT_TRUE(fs::is_character_file(fs::symlink_status(uzel)));
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(slozka / "odkaz")));
        // Just the node and the link remain, so the refusal came without a temporary file being
        // left.
        EXPECT_EQ(PocetSouboru(slozka.Cesta()), 2u);
    }
}

TEST(Soubor, ACappedLoadTellsMissingUnreadableTooLargeAndLoaded) {
    test::DocasnaSlozka slozka;
    ASSERT_TRUE(UlozSouborBezpecne(slozka / "prazdny", {}).Ok());
    ASSERT_TRUE(UlozSouborBezpecne(slozka / "presne", std::vector<uint8_t>(100, 1)).Ok());
    ASSERT_TRUE(UlozSouborBezpecne(slozka / "vetsi", std::vector<uint8_t>(101, 1)).Ok());
    ASSERT_EQ(::mkfifo((slozka / "roura").c_str(), 0600), 0);
    fs::create_directory(slozka / "slozka");
    // Sizes sit on both sides of the limit of 100 used below: 100 bytes are still loaded, 101 are
    // too many. An empty file counts as loaded, unlike a missing one.
    const std::pair<const char*, TNNacteniSouboru> pripady[] = {
        {"chybi", TNNacteniSouboru::Chybi},     {"prazdny", TNNacteniSouboru::Nacteno},
        {"presne", TNNacteniSouboru::Nacteno},  {"vetsi", TNNacteniSouboru::PrilisVelky},
        {"roura", TNNacteniSouboru::Necitelny}, {"slozka", TNNacteniSouboru::Necitelny},
    };
    for (const auto& [nazev, stav] : pripady) {
        SCOPED_TRACE(nazev);
        // One byte is put in beforehand, so a call that returned without clearing the vector would
        // be seen.
        std::vector<uint8_t> data = {42};
        EXPECT_EQ(NactiOmezenySoubor(slozka / nazev, 100, data), stav);
        // The full 100 bytes come from presne alone; the empty file has none, and the unsuccessful
        // outcomes must not hand over a part.
        EXPECT_EQ(data.size(), std::string_view(nazev) == "presne" ? 100u : 0u);
    }
    // Placed after the loop because it lasts to the end of the test. The same file that loaded
    // above now reports Necitelny, so a read error is not mistaken for an empty or missing file.
    const TNSelhaniSouboru selhani(TNKrokSouboru::Cteni, EIO, slozka.Cesta());
    std::vector<uint8_t> data;
    EXPECT_EQ(NactiOmezenySoubor(slozka / "presne", 100, data), TNNacteniSouboru::Necitelny);
}

// Everything a reader can ask, one step of a script: what it got, and where the reader is.
std::string Krok(TNVstup& v, int druh, size_t n) {
    std::string s;
    switch (druh) {
        case 0:
            // Maps n to a width from 1 to 4 bytes: 39 % 4 + 1 gives 4.
            s = std::to_string(v.NactiCislo(static_cast<int>(n % 4) + 1));
            break;
        case 1: {
            const auto b = v.Vezmi(n);
            s = std::to_string(b.size()) + ":" + std::string(b.begin(), b.end());
            break;
        }
        case 2: {
            // Filled with zeros first, so places that a short read does not reach are equal for
            // both readers. The text is joined after NactiBajty has filled the buffer, since b is
            // passed by reference and read by the last concatenation.
            std::string b(n, '\0');
            s = std::to_string(v.NactiBajty(b.data(), n)) + ":" + b;
            break;
        }
        default:
            // Moves forward from the current position, possibly beyond the end; a jump gives no
            // value, so only the state after the @ is compared.
            v.Presun(v.Pozice() + n);
            break;
    }
    return s + "@" + std::to_string(v.Pozice()) + "/" + std::to_string(v.Zbyva()) + "/" +
           std::to_string(v.Velikost()) + (v.Preteceni() ? "!" : "");
}

TEST(Soubor, AFileWindowReadsExactlyLikeTheBytesInMemory) {
    test::DocasnaSlozka slozka;
    // Fixed seeds make the data and the script the same on every run, so a failing step number can
    // be reproduced.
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
        // Started again for each window, so the windows all face the same 600 requests.
        std::mt19937 skript(11);
        for (int i = 0; i < 600; ++i) {
            const int druh = static_cast<int>(skript() % 4);
            // One step in fifty may ask for up to 2999 bytes, the rest for up to 39. The large
            // ones go beyond the small windows and help to carry the script past the end of the
            // data.
            const size_t n = skript() % (i % 50 == 49 ? 3000 : 40);
            // The order in which the two arguments are evaluated does not matter, because each
            // call moves its own reader.
            ASSERT_EQ(Krok(soubor, druh, n), Krok(pamet, druh, n)) << "step " << i;
        }
        EXPECT_TRUE(soubor.Preteceni());
        // Running past the end is an overrun and not a read error; the two flags must stay apart.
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
    // Cuts the very file that is open. A save would not do for this, since it puts another file
    // under the name.
    fs::resize_file(cesta, 100);
    // The request starts at position 4 and would fit into the 1000 bytes known at opening, but the
    // file now ends at 100. The result is nothing at all, not the 96 bytes still there.
    EXPECT_EQ(soubor.Vezmi(500).size(), 0u);
    EXPECT_TRUE(soubor.Preteceni());
    EXPECT_TRUE(soubor.NaKonci());
}

TEST(Soubor, AFileKeptOpenServesItsOldBytesAfterSavesOfItsName) {
    test::DocasnaSlozka slozka;
    const fs::path cesta = slozka / "data.bin";
    const std::vector<uint8_t> stare = {1, 2, 3, 4, 5, 6, 7, 8};
    ASSERT_TRUE(UlozSouborBezpecne(cesta, stare).Ok());
    // Taken from the reader but kept past its lifetime: the source is shared, so destroying the
    // reader below must not end access to the bytes.
    std::shared_ptr<const TNZdrojBajtu> zdroj;
    {
        TNVstupZeSouboru vstup(cesta, 4);
        ASSERT_TRUE(vstup.Otevreny());
        EXPECT_EQ(vstup.Vezmi(8).size(), 8u);
        zdroj = vstup.Zdroj();
    }
    ASSERT_NE(zdroj, nullptr);
    // The second save replaces a file that is no longer the one held open.
    for (const std::vector<uint8_t>& nove : {std::vector<uint8_t>(20, 9), std::vector<uint8_t>{7}}) {
        ASSERT_TRUE(UlozSouborBezpecne(cesta, nove).Ok());
        EXPECT_EQ(Obsah(cesta), nove);
        std::vector<uint8_t> cast(3);
        // Offsets 5 to 7 hold 6, 7, 8 in the old file. The first replacement has only nines there
        // and the second is a single byte long, so reading the new file under the name would fail
        // in both rounds.
        EXPECT_TRUE(zdroj->Precti(5, cast));
        EXPECT_EQ(cast, (std::vector<uint8_t>{6, 7, 8}));
    }
    std::vector<uint8_t> za(2);
    // Two bytes from offset 7 would need offset 8, one past the 8 bytes held. The request fails as
    // a whole although its first byte exists.
    EXPECT_FALSE(zdroj->Precti(7, za));  // beyond the bytes it held
}

// The bytes a writer makes, in memory or handed on in batches, are the same file.
void Zapis(TNVystup& w) {
    TNString dlouhy;
    dlouhy.NastavDelku(70000);
    for (int i = 0; i < 40000; ++i) {
        w.UlozCislo(i, i % 4 + 1);
        w.UlozBool(i % 3 == 0);
        if (i % 500 == 0) {
            // Changes one byte of the text before each use, so the long texts differ and a batch
            // repeated or swapped would be noticed. The largest index, 39500, lies within the
            // 70000 set above.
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
    // Makes sure the data is long enough for the batch checks below to mean something; a larger
    // VelikostDavky stops the test here.
    ASSERT_GT(pamet.Velikost(), 4 * TNVystup::VelikostDavky);

    std::vector<uint8_t> prijato;
    size_t davek = 0;
    TNVystup proud([&](std::span<const uint8_t> d) {
        // The allowance covers the largest single write: the biggest block made by Zapis is 276500
        // bytes.
        EXPECT_LT(d.size(), TNVystup::VelikostDavky + 400000);
        prijato.insert(prijato.end(), d.begin(), d.end());
        ++davek;
        return true;
    });
    Zapis(proud);
    // Nothing like the whole file waits in memory: a batch is at most one write over the mark.
    EXPECT_LT(proud.Data().size(), TNVystup::VelikostDavky + 400000);
    // Velikost counts what was written in total, including batches already handed on, whereas Data
    // holds just what still waits.
    EXPECT_EQ(proud.Velikost(), pamet.Velikost());
    // Hands over the last, partly filled batch, so it has to come before the received bytes are
    // compared.
    EXPECT_TRUE(proud.Dokonci());
    EXPECT_EQ(prijato, pamet.Data());
    EXPECT_GT(davek, 3u);

    // A failed batch is reported at the end, and nothing more reaches the outlet.
    size_t volani = 0;
    // Accepts the first batch and refuses the second. A count still at 2 after Dokonci shows that
    // neither later writes nor the finish called the outlet again.
    TNVystup selhani([&](std::span<const uint8_t>) { return ++volani != 2; });
    Zapis(selhani);
    EXPECT_FALSE(selhani.Dokonci());
    EXPECT_EQ(volani, 2u);
    // The size keeps growing after the failure as if the bytes had gone out, so it cannot be used
    // to tell whether the save succeeded.
    EXPECT_EQ(selhani.Velikost(), pamet.Velikost());
}

}  // namespace
}  // namespace diskotar
