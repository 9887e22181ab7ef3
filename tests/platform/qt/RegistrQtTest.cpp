/*
 * Checks RegistrQt, a store of named records with text and number values, against real storage in
 * temporary folders. The fixture points HOME at a folder of its own and clears two XDG variables
 * before the test body, then restores the environment. The tests write through one object and read
 * through another, check where the application data folder lies, and take a fresh TNSetup through
 * finding, saving and reading back its file paths.
 */
#include <gtest/gtest.h>

#include <QStandardPaths>
#include <QtGlobal>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/qt/RegistrQt.h"
#include "settings/TNDiskoveSlozky.h"
#include "settings/TNSetup.h"
#include "settings/ZaznamRegistru.h"
#include "tests/support/DocasnaSlozka.h"

namespace diskotar {
namespace {

using test::DocasnaSlozka;

// Every test gets its own HOME, so the user's real configuration is never read or written.
class RegistrQtTest : public ::testing::Test {
protected:
    DocasnaSlozka domov;
    DocasnaSlozka program;
    // Saved while the fixture is built, before SetUp changes the environment. qgetenv gives a null
    // array for an unset variable and an empty one for a variable set to nothing, which is how
    // TearDown tells whether to restore the XDG values.
    QByteArray puvodniHome = qgetenv("HOME");
    QByteArray puvodniXdgConfig = qgetenv("XDG_CONFIG_HOME");
    QByteArray puvodniXdgData = qgetenv("XDG_DATA_HOME");

    void SetUp() override {
        qputenv("HOME", QByteArray::fromStdString(domov.Cesta().string()));
        // XDG variables take precedence over HOME when Qt picks its folders, so leaving them set
        // could lead outside the temporary home.
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DATA_HOME");
        QStandardPaths::setTestModeEnabled(true);
    }
    void TearDown() override {
        QStandardPaths::setTestModeEnabled(false);
        qputenv("HOME", puvodniHome);
        if (!puvodniXdgConfig.isNull()) {
            qputenv("XDG_CONFIG_HOME", puvodniXdgConfig);
        }
        if (!puvodniXdgData.isNull()) {
            qputenv("XDG_DATA_HOME", puvodniXdgData);
        }
    }
};

TEST_F(RegistrQtTest, ZaznamPrezijeNovyObjektAKazdyUzivatelMaSvuj) {
    {
        // This object is gone before the second one is made, so the values read below must come
        // from what was stored.
        RegistrQt registr;
        EXPECT_FALSE(registr.Existuje("Diskotar 1 [eva]"));
        const std::vector<TNHodnotaRegistru> hodnoty = {
            {"MediaListFile", std::string("/data/sbírka.dtb")},
            {"SavingType", int32_t{1}},
        };
        ASSERT_TRUE(registr.Zapis("Diskotar 1 [eva]", hodnoty));
        ASSERT_TRUE(registr.Zapis("Diskotar 1 [adam]", std::vector<TNHodnotaRegistru>{
                                                           {"MediaListFile", std::string("/adam.dtb")}}));
    }
    RegistrQt registr;
    EXPECT_TRUE(registr.Existuje("Diskotar 1 [eva]"));
    EXPECT_EQ(registr.CtiText("Diskotar 1 [eva]", "MediaListFile"), "/data/sbírka.dtb");
    EXPECT_EQ(registr.CtiCislo("Diskotar 1 [eva]", "SavingType"), 1);
    EXPECT_EQ(registr.CtiText("Diskotar 1 [adam]", "MediaListFile"), "/adam.dtb");
    EXPECT_EQ(registr.CtiText("Diskotar 1 [eva]", "ContactsFile"), std::nullopt);
    EXPECT_EQ(registr.CtiCislo("Diskotar 1 [adam]", "SavingType"), std::nullopt);
    EXPECT_FALSE(registr.Existuje("Diskotar 1"));
}

TEST_F(RegistrQtTest, SlozkaAplikacnichDatJeVDocasnemDomove) {
    const std::filesystem::path data = SlozkaAplikacnichDatQt();
    ASSERT_FALSE(data.empty());
    EXPECT_TRUE(data.is_absolute());
    const std::string d = data.string();
    // rfind from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(d.rfind(domov.Cesta().string(), 0), 0u) << d;
}

TEST_F(RegistrQtTest, PrvniStartZapiseAPrecteCesty) {
    TNDiskoveSlozky slozky(program.Cesta(), SlozkaAplikacnichDatQt());
    TNSetup setup;
    RegistrQt registr;
    ZjistiCestySouboru(setup, registr, slozky, "admin");
    ASSERT_TRUE(UlozDoRegistru(setup, registr, slozky, "admin"));
    TNSetup znovu;
    ZjistiCestySouboru(znovu, registr, slozky, "admin");
    EXPECT_EQ(znovu.Vrat(nastaveni::SouborMediaList).Pohled(),
              setup.Vrat(nastaveni::SouborMediaList).Pohled());
    EXPECT_EQ(registr.CtiText("Diskotar 1 [admin]", "AppFullName"), "Diskotar 1.10");
    EXPECT_EQ(registr.CtiCislo("Diskotar 1 [admin]", "VersionRelease"), 10);
}

}  // namespace
}  // namespace diskotar
