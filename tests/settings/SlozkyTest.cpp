/*
 * Checks where the program keeps its files and how those paths reach the settings and the
 * registry, for a normal and a portable installation. The fixture holds real temporary folders for
 * the program and the user's home, plus a registry in memory, and Spust replays the start of the
 * program on them. Calling it again with a new Start acts as the next run, since only the files,
 * the registry and the fixture's slozky carry over. Later tests cover the marker file, the
 * referent code, the switch of modes and the adapters that expose settings to contacts and
 * database.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/Soubor.h"
#include "platform/OchranaDatSodium.h"
#include "settings/PrenosnaInstalace.h"
#include "settings/TNDiskoveSlozky.h"
#include "settings/TNSetup.h"
#include "settings/TNUzivatele.h"
#include "settings/ZaznamRegistru.h"
#include "settings/hodnoty/HodnotyDatabaze.h"
#include "settings/hodnoty/HodnotyKontaktu.h"
#include "tests/support/DocasnaSlozka.h"
#include "tests/support/PametovyRegistr.h"
#include "tests/support/ZaznamZprav.h"

namespace diskotar {
namespace {

namespace fs = std::filesystem;
using test::DocasnaSlozka;
using test::PametovyRegistr;
using test::ZaznamZprav;

// Binary mode writes the bytes unchanged on every platform. The unnamed stream is destroyed at the
// end of the statement, so the file is closed and complete on return.
void ZapisBajty(const fs::path& p, const std::string& bajty) {
    std::ofstream(p, std::ios::binary) << bajty;
}

// A file that cannot be opened reads as an empty string.
std::string NactiBajty(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

fs::path Cesta(const TNSetup& s, const KlicTextu& klic) {
    return fs::path(s.Vrat(klic).Utf8());
}

class Slozky : public ::testing::Test {
protected:
    DocasnaSlozka program;
    DocasnaSlozka domov;
    DocasnaSlozka konfigurace;
    ZaznamZprav zpravy;
    OchranaDatSodium ochrana{konfigurace.Cesta()};
    // Built from program and domov, so it has to be declared after them.
    TNDiskoveSlozky slozky{program.Cesta(), domov.Cesta()};
    PametovyRegistr registr;

    // The users folder of a normal installation; the portable one is under program instead, and
    // the tests spell that out.
    fs::path Uzivatele() const { return domov / "Pelmora" / "Diskotar 1" / "Users"; }

    // What the start does for the current user: accounts, settings, then the file paths.
    struct Start {
        TNUzivatele uzivatele;
        TNSetup setup;
    };
    // The order matters: the marker file decides the base folder, the accounts found there give
    // the current user, the name gives the folder of the settings, and only then can the file
    // paths be worked out. Protection is set before anything is loaded, so that protected values
    // can open.
    void Spust(Start& s) {
        s.uzivatele.NastavZpravy(&zpravy);
        s.uzivatele.NastavOchranu(&ochrana);
        s.setup.NastavOchranu(&ochrana);
        slozky.NactiFlashDisk();
        s.uzivatele.ZajistiUcty(slozky.ZajistiSlozku(slozky.SlozkaUctu()));
        const std::string jmeno(s.uzivatele.JmenoAktualniho().Pohled());
        // The result is not checked, because a first start has no settings file and that is a
        // normal case.
        s.setup.Nacti(slozky.ZajistiSlozku(slozky.DatovaSlozka(jmeno)));
        ZjistiCestySouboru(s.setup, registr, slozky, jmeno);
    }
};

TEST_F(Slozky, CestyNormalniAPrenosneInstalace) {
    struct Pripad {
        const char* nazev;
        bool prenosna;
        bool bezAplikacnichDat;
        fs::path zaklad;
    };
    // The last two rows both end up in the program folder, but differently: portable mode uses it
    // directly, while a missing application data folder keeps the "Pelmora/Diskotar 1" levels
    // below it.
    const std::vector<Pripad> pripady = {
        {"normalni", false, false, domov / "Pelmora" / "Diskotar 1"},
        {"prenosna", true, false, program.Cesta()},
        {"bez slozky aplikacnich dat", false, true, program / "Pelmora" / "Diskotar 1"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TNDiskoveSlozky s(program.Cesta(), p.bezAplikacnichDat ? fs::path() : domov.Cesta());
        s.NastavPrenosnou(p.prenosna);
        EXPECT_EQ(s.ZakladniSlozka(), p.zaklad);
        EXPECT_EQ(s.SouborUzivatelu(), p.zaklad / "Users" / "diskotar1.users.dat");
        EXPECT_EQ(s.SouborNastaveni("eva"), p.zaklad / "Users" / "diskotar1_eva" / "diskotar1.setup.dat");
        EXPECT_EQ(s.VychoziDatabaze("eva"), p.zaklad / "Users" / "diskotar1_eva" / "diskotar1.diskotar.dtb");
        EXPECT_EQ(s.VychoziKontakty("eva"), p.zaklad / "Users" / "diskotar1_eva" / "diskotar1.kontakty.dat");
        EXPECT_EQ(s.DocasnaSlozka("eva"), p.zaklad / "Users" / "diskotar1_eva" / "Temp");
        // Without a name the path stays at the shared users folder, which is also where unusable
        // names end up.
        EXPECT_EQ(s.DatovaSlozka(""), p.zaklad / "Users");
        // A name that could lead out of the users folder never names a folder.
        EXPECT_EQ(s.DatovaSlozka("../x"), p.zaklad / "Users");
        EXPECT_TRUE(s.ZakladniSlozka().is_absolute());
    }
}

TEST_F(Slozky, PrvniStartBezSouboruPojmenujeVychoziSouboryAdmina) {
    Start s;
    Spust(s);
    const fs::path data = Uzivatele() / "diskotar1_admin";
    EXPECT_EQ(s.uzivatele.JmenoAktualniho().Pohled(), "admin");
    EXPECT_EQ(Cesta(s.setup, nastaveni::SouborMediaList), data / "diskotar1.diskotar.dtb");
    EXPECT_EQ(Cesta(s.setup, nastaveni::SouborKontakty), data / "diskotar1.kontakty.dat");
    // With no registry record, both dialog folders begin in the data folder. Compare the start
    // with a record below, where OpenDir stays empty.
    EXPECT_EQ(Cesta(s.setup, nastaveni::OpenDir), data);
    EXPECT_EQ(Cesta(s.setup, nastaveni::SaveDir), data);
    EXPECT_EQ(s.setup.Vrat(nastaveni::TypUkladani), 0);
    EXPECT_TRUE(fs::is_directory(data));
    EXPECT_TRUE(zpravy.Zpravy().empty());
    // The working directory is nobody's business but the caller's.
    EXPECT_NE(fs::current_path(), data);
}

TEST_F(Slozky, DvaUzivateleMajiVlastniNastaveniSouboryAZaznamy) {
    {
        // The block ends the first run, so the second can learn about eva only from what was
        // written to disk and to the registry.
        Start s;
        Spust(s);
        // The returned 1 is the index of the new account, which Prihlas takes below.
        ASSERT_EQ(s.uzivatele.VytvorUcet("eva", "Eva", "", ""), 1);
        // Differs from the default 790, so eva's first start would show it if admin's settings
        // leaked into hers.
        s.setup.Nastav(nastaveni::SirkaOkna, 1000);
        ASSERT_TRUE(s.setup.Uloz(slozky.DatovaSlozka("admin")));
        ASSERT_TRUE(UlozDoRegistru(s.setup, registr, slozky, "admin"));
        ASSERT_TRUE(s.uzivatele.Prihlas(1, "", false, true));
        // The saved accounts are what makes the next Spust begin as eva.
        ASSERT_TRUE(s.uzivatele.UlozUzivatele(slozky.SlozkaUctu()));
    }
    Start eva;
    Spust(eva);
    ASSERT_EQ(eva.uzivatele.JmenoAktualniho().Pohled(), "eva");
    EXPECT_EQ(eva.setup.Vrat(nastaveni::SirkaOkna), 790);
    EXPECT_EQ(Cesta(eva.setup, nastaveni::SouborMediaList),
              Uzivatele() / "diskotar1_eva" / "diskotar1.diskotar.dtb");
    // A third width, so that admin's 1000 read back below proves the two files are separate.
    eva.setup.Nastav(nastaveni::SirkaOkna, 600);
    ASSERT_TRUE(eva.setup.Uloz(slozky.DatovaSlozka("eva")));
    ASSERT_TRUE(UlozDoRegistru(eva.setup, registr, slozky, "eva"));

    EXPECT_TRUE(fs::exists(slozky.SouborNastaveni("admin")));
    EXPECT_TRUE(fs::exists(slozky.SouborNastaveni("eva")));
    TNSetup admin;
    admin.Nacti(slozky.DatovaSlozka("admin"));
    EXPECT_EQ(admin.Vrat(nastaveni::SirkaOkna), 1000);
    EXPECT_EQ(registr.CtiText("Diskotar 1 [admin]", "MediaListFile"),
              (Uzivatele() / "diskotar1_admin" / "diskotar1.diskotar.dtb").string());
    EXPECT_EQ(registr.CtiText("Diskotar 1 [eva]", "MediaListFile"),
              (Uzivatele() / "diskotar1_eva" / "diskotar1.diskotar.dtb").string());
    EXPECT_EQ(registr.Zaznamy().size(), 2u);
    EXPECT_EQ(fs::directory_entry(Uzivatele() / "diskotar1.users.dat").exists(), true);
}

TEST_F(Slozky, ZaznamRegistruVedeKExistujicimSouborum) {
    DocasnaSlozka jinde;
    const fs::path databaze = jinde / "sbirka.dtb";
    ZapisBajty(databaze, "x");
    // The database file exists and is taken over; the contacts file does not, so the default path
    // is used for it.
    registr["Diskotar 1 [admin]"] = {{"MediaListFile", databaze.string()},
                                     {"ContactsFile", (jinde / "chybi.dat").string()},
                                     {"SavingType", int32_t{1}}};
    Start s;
    Spust(s);
    EXPECT_EQ(Cesta(s.setup, nastaveni::SouborMediaList), databaze);
    EXPECT_EQ(Cesta(s.setup, nastaveni::SouborKontakty),
              Uzivatele() / "diskotar1_admin" / "diskotar1.kontakty.dat");
    EXPECT_EQ(s.setup.Vrat(nastaveni::TypUkladani), 1);
    EXPECT_EQ(s.setup.DelkaTextu(nastaveni::OpenDir), 0);
}

TEST_F(Slozky, UlozDoRegistruZapiseCelyZaznam) {
    Start s;
    Spust(s);
    // Switched on only after the start: the folders in the record follow the program folder, while
    // the database and contacts paths are still those already in the settings.
    slozky.NastavPrenosnou(true);
    ASSERT_TRUE(UlozDoRegistru(s.setup, registr, slozky, "admin"));
    const std::string p = program.Cesta().string() + "/";
    const PametovyRegistr::Zaznam ocekavany = {
        {"AppFolder", p},
        {"DataFolder", p + "users"},
        {"AppFullName", std::string("Diskotar 1.10")},
        {"Version", int32_t{1}},
        {"VersionRelease", int32_t{10}},
        {"MediaListFile", Cesta(s.setup, nastaveni::SouborMediaList).string()},
        {"ContactsFile", Cesta(s.setup, nastaveni::SouborKontakty).string()},
        {"SavingType", int32_t{1}},
    };
    EXPECT_EQ(registr["Diskotar 1 [admin]"], ocekavany);
    // A normal first start leaves this at 0, so saving the record in portable mode also writes the
    // value 1 back to the settings.
    EXPECT_EQ(s.setup.Vrat(nastaveni::TypUkladani), 1);
    // Without a user name the record has no part in brackets.
    EXPECT_EQ(NazevZaznamuRegistru(""), "Diskotar 1");
}

TEST_F(Slozky, PrenosnyRezimPresuneCesty) {
    Start s;
    Spust(s);
    // A path far from any data folder: the move keeps the name moje.dtb and replaces the folder.
    s.setup.Nastav(nastaveni::SouborMediaList, TNString("/nekde/jinde/moje.dtb"));
    ZapisBajty(program / "flashdisk.dat", std::string(1, '\1'));
    slozky.NactiFlashDisk();
    ASSERT_TRUE(slozky.Prenosna());
    PresunCestyDoDatoveSlozky(s.setup, slozky, "admin");
    const fs::path data = program / "Users" / "diskotar1_admin";
    EXPECT_EQ(Cesta(s.setup, nastaveni::SouborMediaList), data / "moje.dtb");
    EXPECT_EQ(Cesta(s.setup, nastaveni::SouborKontakty), data / "diskotar1.kontakty.dat");
    EXPECT_EQ(Cesta(s.setup, nastaveni::SaveDir), data);
    EXPECT_TRUE(fs::is_directory(data));
    // In portable mode only the file name of the given path is used, here c.dtb; in normal mode
    // the path comes back unchanged.
    EXPECT_EQ(slozky.CestaSouboruDat("/a/b/c.dtb", "admin"), data / "c.dtb");
    slozky.NastavPrenosnou(false);
    EXPECT_EQ(slozky.CestaSouboruDat("/a/b/c.dtb", "admin"), fs::path("/a/b/c.dtb"));
}

TEST_F(Slozky, ZnackaFlashDisku) {
    struct Pripad {
        const char* nazev;
        bool soubor;
        std::string obsah;
        bool prenosna;
    };
    // Only the first byte counts and it must have the value 1; the character "1" is 0x31 and does
    // not. The zero byte is built with a count, because a "\0" literal would turn into an empty
    // string.
    const std::vector<Pripad> pripady = {
        {"chybi", false, "", false},
        {"prazdny", true, "", false},
        {"bajt 1", true, "\1", true},
        {"bajt 0", true, std::string(1, '\0'), false},
        {"bajt 2", true, "\2", false},
        {"znak 1", true, "1", false},
        {"1 a dalsi bajty", true, "\1\1", true},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        fs::remove(program / "flashdisk.dat");
        if (p.soubor) {
            ZapisBajty(program / "flashdisk.dat", p.obsah);
        }
        // Starts from the opposite state, so the reading has to set the mode both ways and cannot
        // pass by leaving it alone.
        slozky.NastavPrenosnou(!p.prenosna);
        slozky.NactiFlashDisk();
        EXPECT_EQ(slozky.Prenosna(), p.prenosna);
    }
    // Turning the mode off writes a zero byte; the marker file is not deleted.
    for (const bool prenosna : {true, false}) {
        slozky.NastavPrenosnou(prenosna);
        ASSERT_TRUE(slozky.UlozFlashDisk(&zpravy));
        std::vector<uint8_t> d;
        ASSERT_TRUE(NactiCelySoubor(program / "flashdisk.dat", d));
        EXPECT_EQ(d, std::vector<uint8_t>{static_cast<uint8_t>(prenosna ? 1 : 0)});
    }
    EXPECT_TRUE(zpravy.Zpravy().empty());
}

TEST_F(Slozky, FlashDiskNelzeZapsat) {
    // This folder is never created, so the marker file cannot be written into it.
    const fs::path chybi = program / "neni";
    TNDiskoveSlozky s(chybi, domov.Cesta());
    s.NastavPrenosnou(true);
    // Without a message receiver the failure shows only in the return value.
    EXPECT_FALSE(s.UlozFlashDisk(nullptr));
    EXPECT_TRUE(zpravy.Zpravy().empty());
    EXPECT_FALSE(s.UlozFlashDisk(&zpravy));
    ASSERT_EQ(zpravy.Zpravy().size(), 1u);
    EXPECT_EQ(zpravy.Zpravy()[0],
              test::OcekavanaZprava(
                  "Do soubor \"flashdisk.dat\" se nepodařilo zapsat informaci o nastavení!\nBuď není tato "
                  "instalace "
                  "programu umístěna na flash disku nebo nemáte právo zapisovat instalační složky " +
                      chybi.string() + " nebo je disk plný.",
                  "Chyba", TNIkona::Chyba));
}

TEST_F(Slozky, KodReferenta) {
    struct Pripad {
        const char* nazev;
        bool soubor;
        std::string obsah;
        const char* kod;
    };
    // The first 14 bytes are cut off before the digits are picked out. In the last row they are
    // all letters, so the 99 behind them is never reached and the code is empty.
    const std::vector<Pripad> pripady = {
        {"chybi", false, "", ""},
        {"s oddelovaci", true, "12-34 a5", "12345"},
        {"jen prvnich 14 bajtu", true, "1234567890123456", "12345678901234"},
        {"cislice za 14. bajtem", true, "abcdefghijklmn99", ""},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        fs::remove(program / "referent.dat");
        if (p.soubor) {
            ZapisBajty(program / "referent.dat", p.obsah);
        }
        // The same object serves all rows, so the last one also shows that the code from the row
        // before it is cleared.
        slozky.NactiReferenta();
        EXPECT_EQ(slozky.Referent(), p.kod);
    }
}

TEST_F(Slozky, HodnotyKontaktuCtouNastaveniPrihlasenehoUzivatele) {
    Start s;
    Spust(s);
    // Works live on the settings, folders and accounts, with no copy of its own: what is set here
    // shows in s.setup, and a value changed there shows here.
    HodnotyKontaktu hodnoty(s.setup, slozky, s.uzivatele);
    EXPECT_EQ(hodnoty.SouborKontakty(), Uzivatele() / "diskotar1_admin" / "diskotar1.kontakty.dat");
    EXPECT_EQ(hodnoty.SlozkaDat(), Uzivatele() / "diskotar1_admin");
    EXPECT_FALSE(hodnoty.PrenosnaInstalace());
    hodnoty.NastavSouborKontakty("/data/adresar.dat");
    EXPECT_EQ(Cesta(s.setup, nastaveni::SouborKontakty), fs::path("/data/adresar.dat"));
    hodnoty.NastavPrvniSouborKontaktyUspesneOtevren(true);
    EXPECT_TRUE(s.setup.Vrat(nastaveni::PrvniSouborKontaktyUspesneOtevren));
    EXPECT_TRUE(hodnoty.PrvniSouborKontaktyUspesneOtevren());
    EXPECT_FALSE(hodnoty.PovolitZalohovaniKontaktu());
    hodnoty.NastavPovolitZalohovaniKontaktu(true);
    EXPECT_TRUE(s.setup.Vrat(nastaveni::PovolitZalohovaniKontaktu));
    s.setup.Nastav(nastaveni::SlozkaZalohovaniKontaktu, TNString("/zalohy"));
    EXPECT_EQ(hodnoty.SlozkaZalohovaniKontaktu(), fs::path("/zalohy"));

    ASSERT_EQ(s.uzivatele.VytvorUcet("eva", "Eva", "", ""), 1);
    ASSERT_TRUE(s.uzivatele.Prihlas(1, "", false, false));
    // The folder follows the login at once, without loading anything again, and below it follows
    // the switch to portable mode the same way.
    EXPECT_EQ(hodnoty.SlozkaDat(), Uzivatele() / "diskotar1_eva");
    slozky.NastavPrenosnou(true);
    EXPECT_TRUE(hodnoty.PrenosnaInstalace());
    EXPECT_EQ(hodnoty.SlozkaDat(), program / "Users" / "diskotar1_eva");
}

// The menu command of the portable mode: the question, the marker file, the users file,
// the check mark, the changed data and the paths that follow the mode.
TEST_F(Slozky, PrepnutiPrenosneInstalace) {
    Start s;
    Spust(s);
    s.setup.Nastav(nastaveni::SouborMediaList, TNString("/nekde/moje.dtb"));
    // Starts as true, so a refused switch has to clear the check mark actively.
    bool zaskrtnuto = true;
    int zmenena = 0;
    // Both callbacks capture locals by reference, so they are valid only within this test. The
    // first receives the resulting mode, the second counts how often changed data is reported.
    const TNDopadyPrenosneInstalace dopady{[&](bool z) { zaskrtnuto = z; }, [&] { ++zmenena; }};

    zpravy.Odpovez(TNOdpoved::Ne);
    EXPECT_FALSE(PrepniPrenosnouInstalaci(slozky, s.setup, s.uzivatele, zpravy, dopady));
    EXPECT_FALSE(slozky.Prenosna());
    EXPECT_FALSE(zaskrtnuto);
    // The change is reported even when the user says no, and the check mark is put back to the
    // real mode.
    EXPECT_EQ(zmenena, 1);
    EXPECT_FALSE(fs::exists(program / "flashdisk.dat"));
    ASSERT_EQ(zpravy.Zpravy().size(), 1u);
    EXPECT_EQ(zpravy.Zpravy()[0].Titulek, "Podpora přenosných flash disků");
    EXPECT_NE(zpravy.Zpravy()[0].Text.find(program.Cesta().string()), std::string::npos);
    EXPECT_EQ(Cesta(s.setup, nastaveni::SouborMediaList), fs::path("/nekde/moje.dtb"));

    zpravy.Vymaz();
    // No answer is queued here, and the recorder's default reply lets the question through. The
    // two messages are that question and the final notice.
    EXPECT_TRUE(PrepniPrenosnouInstalaci(slozky, s.setup, s.uzivatele, zpravy, dopady));
    EXPECT_TRUE(slozky.Prenosna());
    EXPECT_TRUE(zaskrtnuto);
    EXPECT_EQ(NactiBajty(program / "flashdisk.dat"), std::string(1, '\1'));
    ASSERT_EQ(zpravy.Zpravy().size(), 2u);
    EXPECT_EQ(zpravy.Zpravy()[1].Titulek, "Hotovo");
    const fs::path data = program / "Users" / "diskotar1_admin";
    EXPECT_EQ(Cesta(s.setup, nastaveni::SouborMediaList), data / "moje.dtb");
    // The accounts are written to the new place as well; otherwise the next portable start would
    // find none there.
    EXPECT_TRUE(fs::exists(program / "Users" / "diskotar1.users.dat"));

    zpravy.Vymaz();
    // Turning the mode off asks nothing, and its single message is a warning.
    EXPECT_TRUE(PrepniPrenosnouInstalaci(slozky, s.setup, s.uzivatele, zpravy, dopady));
    EXPECT_FALSE(slozky.Prenosna());
    EXPECT_FALSE(zaskrtnuto);
    ASSERT_EQ(zpravy.Zpravy().size(), 1u);
    // rfind with position 0 can match only at the beginning, so this checks how the text starts.
    EXPECT_EQ(zpravy.Zpravy()[0].Text.rfind("Podpora flash disku byla vypnuta", 0), 0u);
    EXPECT_EQ(zpravy.Zpravy()[0].Ikona, TNIkona::Varovani);
    // The path moves to the normal data folder, not back to /nekde, because the folder from before
    // the switch is not remembered.
    EXPECT_EQ(Cesta(s.setup, nastaveni::SouborMediaList), Uzivatele() / "diskotar1_admin" / "moje.dtb");
    // One report for each of the three calls, the refused one included.
    EXPECT_EQ(zmenena, 3);

    zpravy.Vymaz();
    UkazCestuDatabaze(s.setup, zpravy);
    ASSERT_EQ(zpravy.Zpravy().size(), 1u);
    EXPECT_EQ(zpravy.Zpravy()[0],
              test::OcekavanaZprava(
                  "Aktuální soubor databáze: \n" + (Uzivatele() / "diskotar1_admin" / "moje.dtb").string(),
                  "Cesta souboru databáze"));
}

// The database operations read and write the logged-in user's settings; a path the
// code page cannot hold empties the setting instead of storing a mangled path.
TEST_F(Slozky, HodnotyDatabazeCtouNastaveniPrihlasenehoUzivatele) {
    Start s;
    Spust(s);
    HodnotyDatabaze hodnoty(s.setup, slozky, s.uzivatele);
    EXPECT_EQ(hodnoty.SlozkaDat(), Uzivatele() / "diskotar1_admin");
    EXPECT_EQ(hodnoty.PocetSpusteni(), s.setup.Vrat(nastaveni::PocetSpusteni));
    hodnoty.NastavSouborMediaList("/data/Filmy a hudba.dtb");
    EXPECT_EQ(hodnoty.SouborMediaList(), fs::path("/data/Filmy a hudba.dtb"));
    // The setting holds a valid path at this moment, so an empty result means it was cleared and
    // not just left as it was.
    hodnoty.NastavSouborMediaList(fs::path(u8"/data/Фильмы.dtb"));
    EXPECT_TRUE(hodnoty.SouborMediaList().empty());
    hodnoty.NastavPrvniSouborMediaListUspesneOtevren(true);
    EXPECT_TRUE(s.setup.Vrat(nastaveni::PrvniSouborMediaListUspesneOtevren));
    hodnoty.NastavZalozkaMediaListu(2);
    EXPECT_EQ(s.setup.Vrat(nastaveni::ZalozkaMediaListu), 2);
    hodnoty.NastavPovolitZalohovaniMediaListu(true);
    EXPECT_TRUE(hodnoty.PovolitZalohovaniMediaListu());
    hodnoty.NastavVlozeneHesloDB(TNString("Tajne123"));
    EXPECT_EQ(hodnoty.VlozeneHesloDB(), TNString("Tajne123"));
    // Storing an entered password does not turn on remembering it; that remains a separate
    // setting.
    EXPECT_FALSE(hodnoty.PamatovatHesloDB());
}

}  // namespace
}  // namespace diskotar
