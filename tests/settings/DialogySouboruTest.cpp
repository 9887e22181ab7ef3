/*
 * Checks which folder the open and save dialogs start in and what a choice leaves behind in
 * TNSetup. A test queues an answer, calls OtevritDialog or UlozitJakoDialog, then looks at the
 * last recorded question and at the remembered folder. The answer has to be queued before the
 * call, because the scripted dialogs take one for each dialog shown. The last test covers the
 * scope guard that shows and hides the hourglass.
 */
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "settings/DialogySouboru.h"
#include "settings/TNSetup.h"

namespace diskotar {
namespace {

namespace fs = std::filesystem;

// Answers the dialogs with scripted choices and records what each was asked.
struct SkriptovaneDialogy final : IDialogySouboru {
    // One entry is used up per dialog, and std::nullopt plays a cancel. Calling front() on an
    // empty deque is undefined, so every call needs its answer pushed first.
    std::deque<std::optional<TNVybranySoubor>> odpovedi;
    std::vector<TNDotazNaSoubor> dotazy;
    std::vector<bool> ukladani;
    std::optional<TNVybranySoubor> Otevrit(const TNDotazNaSoubor& d) override { return Odpovez(d, false); }
    std::optional<TNVybranySoubor> UlozitJako(const TNDotazNaSoubor& d) override { return Odpovez(d, true); }
    // Both overrides end here, and the flag is what tells save from open. The two vectors grow
    // together, so the same index in each describes the same dialog.
    std::optional<TNVybranySoubor> Odpovez(const TNDotazNaSoubor& d, bool u) {
        dotazy.push_back(d);
        ukladani.push_back(u);
        auto o = odpovedi.front();
        odpovedi.pop_front();
        return o;
    }
};

TEST(DialogySouboru, EachKindStartsInItsRememberedFolderAndRemembersTheChoice) {
    struct Pripad {
        const char* nazev;
        bool ukladani;
        TNDruhDialogu druh;
        const KlicTextu& klic;
    };
    const Pripad pripady[] = {
        {"save data file", true, TNDruhDialogu::DatovySoubor, nastaveni::SaveDir},
        {"open data file", false, TNDruhDialogu::DatovySoubor, nastaveni::OpenDir},
        {"save backup", true, TNDruhDialogu::Zaloha, nastaveni::SaveZalohyDir},
        {"open backup", false, TNDruhDialogu::Zaloha, nastaveni::OpenZalohyDir},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Each row gets its own settings, so a folder remembered by one kind of dialog cannot
        // answer for the next.
        TNSetup nastaveni;
        SkriptovaneDialogy dialogy;
        // The folder field is left empty, so any starting folder seen later can only have come
        // from the settings.
        const TNDotazNaSoubor dotaz{
            "Uložit databázi jako...", "Kavilon Diskotar|*.dtb", {}, "filmy.dtb", "dtb"};
        auto spust = [&] {
            return p.ukladani ? UlozitJakoDialog(dialogy, nastaveni, dotaz, p.druh)
                              : OtevritDialog(dialogy, nastaveni, dotaz, p.druh);
        };

        // Nothing remembered yet: the dialog chooses; a cancel stores nothing.
        dialogy.odpovedi.push_back(std::nullopt);
        EXPECT_FALSE(spust().has_value());
        EXPECT_TRUE(dialogy.dotazy.back().PocatecniSlozka.empty());
        EXPECT_EQ(dialogy.ukladani.back(), p.ukladani);
        EXPECT_TRUE(nastaveni.Vrat(p.klic).Prazdny());

        dialogy.odpovedi.push_back(TNVybranySoubor{"/home/eva/Sbírka/filmy.dtb", 2});
        const auto volba = spust();
        ASSERT_TRUE(volba.has_value());
        EXPECT_EQ(volba->IndexFiltru, 2);
        // Only the parent folder is remembered, without the file name.
        EXPECT_EQ(nastaveni.Vrat(p.klic).Utf8(), "/home/eva/Sbírka");

        dialogy.odpovedi.push_back(std::nullopt);
        spust();
        EXPECT_EQ(dialogy.dotazy.back().PocatecniSlozka, fs::path("/home/eva/Sbírka"));
        EXPECT_EQ(dialogy.dotazy.back().Titulek, "Uložit databázi jako...");
        EXPECT_EQ(dialogy.dotazy.back().VychoziPripona, "dtb");
    }
}

TEST(DialogySouboru, ABackupDialogWithoutItsFolderStartsInTheOtherBackupFolderThenTheCallers) {
    TNSetup nastaveni;
    SkriptovaneDialogy dialogy;
    TNDotazNaSoubor dotaz{"Zálohovat...", "Kavilon Diskotar|*.dtb", "/home/eva/data", "filmy.dtb", "dtb"};
    // Nothing remembered: the folder the caller gives (the data folder).
    dialogy.odpovedi.push_back(TNVybranySoubor{"/media/zalohy/filmy.dtb", 1});
    ASSERT_TRUE(UlozitJakoDialog(dialogy, nastaveni, dotaz, TNDruhDialogu::Zaloha));
    EXPECT_EQ(dialogy.dotazy.back().PocatecniSlozka, fs::path("/home/eva/data"));
    // The restore goes where the backup went, and the other way round.
    dialogy.odpovedi.push_back(std::nullopt);
    // Only the save side of the backups has a folder now. The caller's /home/eva/data is still in
    // the question, so this shows that the other backup folder goes before it.
    OtevritDialog(dialogy, nastaveni, dotaz, TNDruhDialogu::Zaloha);
    EXPECT_EQ(dialogy.dotazy.back().PocatecniSlozka, fs::path("/media/zalohy"));
    TNSetup jine;
    dialogy.odpovedi.push_back(TNVybranySoubor{"/media/stare/filmy.dtb", 1});
    ASSERT_TRUE(OtevritDialog(dialogy, jine, dotaz, TNDruhDialogu::Zaloha));
    dialogy.odpovedi.push_back(std::nullopt);
    UlozitJakoDialog(dialogy, jine, dotaz, TNDruhDialogu::Zaloha);
    EXPECT_EQ(dialogy.dotazy.back().PocatecniSlozka, fs::path("/media/stare"));
    // A data file's dialog does not take a backup folder.
    dialogy.odpovedi.push_back(std::nullopt);
    // With the caller's folder left in, it would be the starting folder and would hide whether
    // /media/stare had leaked in.
    dotaz.PocatecniSlozka.clear();
    OtevritDialog(dialogy, jine, dotaz, TNDruhDialogu::DatovySoubor);
    EXPECT_TRUE(dialogy.dotazy.back().PocatecniSlozka.empty());
}

TEST(DialogySouboru, HourglassGuardShowsAndHidesOnce) {
    struct Hodiny final : IPresypaciHodiny {
        int zobrazeno = 0, skryto = 0;
        void Zobraz() override { ++zobrazeno; }
        void Skryj() override { ++skryto; }
    } hodiny;
    {
        // The inner block ends the guard's life, so the hide done by its destructor can be counted
        // right after it.
        TNPresypaciHodiny straz(&hodiny);
        EXPECT_EQ(hodiny.zobrazeno, 1);
        EXPECT_EQ(hodiny.skryto, 0);
    }
    EXPECT_EQ(hodiny.skryto, 1);
    TNPresypaciHodiny bez(nullptr);  // no window: nothing to show
}

}  // namespace
}  // namespace diskotar
