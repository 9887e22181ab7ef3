/*
 * Runs the tool's resave, dump and check on files other than the media database: contacts,
 * settings, update data and user accounts. The first three come from sample files in the source
 * tree, the accounts are made on the spot. Each kind has to survive resave byte for byte, and a
 * damaged sample has to be refused without leaving an output file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "settings/TNUzivatele.h"
#include "tests/support/DocasnaSlozka.h"
#include "tests/tools/Pomocne.h"

namespace diskotar::test {
namespace {

namespace fs = std::filesystem;

// DISKOTAR_SOURCE_DIR has to be defined by the build. The samples are only read; results go to a
// temporary folder.
const fs::path kKontakty = fs::path(DISKOTAR_SOURCE_DIR) / "tests/contacts/data/kontakty_v1.dat";
const fs::path kRozsireni = fs::path(DISKOTAR_SOURCE_DIR) / "tests/contacts/data/kontakty_rozsireni.dat";
const fs::path kNastaveni = fs::path(DISKOTAR_SOURCE_DIR) / "tests/settings/data/maly.setup.dat";
const fs::path kAktualizace = fs::path(DISKOTAR_SOURCE_DIR) / "tests/online/data/update.dat";

// The address book and the settings file are told by their signature; resave keeps
// them byte for byte (contacts in the file's order, settings exactly the file's items).
TEST(NastrojOstatniSoubory, ResaveOfContactsAndSettingsKeepsTheFilesByteForByte) {
    DocasnaSlozka slozka;
    struct Pripad {
        fs::path vstup;
        fs::path ocekavany;
    };
    const Pripad pripady[] = {
        {kKontakty, kKontakty},
        {kRozsireni, kKontakty},  // the extension bytes are skipped, the rest stays
        {kNastaveni, kNastaveni},
        {kAktualizace, kAktualizace},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.vstup.filename().string());
        // The same name in each pass, so from the second case on resave also has to replace an
        // existing file completely.
        const fs::path vystup = slozka / "vystup.dat";
        const VysledekNastroje v = SpustNastroj({"resave", p.vstup.string(), vystup.string()});
        ASSERT_EQ(v.Kod, 0) << v.Chyby;
        EXPECT_EQ(Bajty(vystup), Bajty(p.ocekavany));
        const VysledekNastroje k = SpustNastroj({"check", vystup.string()});
        EXPECT_EQ(k.Kod, 0) << k.Chyby;
        // rfind from position 0 can match only at the start, so this means "begins with OK: ".
        EXPECT_EQ(k.Vystup.rfind("OK: ", 0), 0u);
    }
}

TEST(NastrojOstatniSoubory, DumpUsesTheFieldNames) {
    const VysledekNastroje k = SpustNastroj({"dump", kKontakty.string()});
    ASSERT_EQ(k.Kod, 0) << k.Chyby;
    // Only the presence of the keys is checked, not their values.
    for (const char* klic : {"\"ZnackaSlozky\"", "\"Skupiny\"", "\"Kontakty\"", "\"CeleJmeno\"",
                             "\"DatumNarozeni\"", "\"RezervaTextD\"", "\"Sloupce\""}) {
        EXPECT_NE(k.Vystup.find(klic), std::string::npos) << klic;
    }
    const VysledekNastroje n = SpustNastroj({"dump", kNastaveni.string()});
    ASSERT_EQ(n.Kod, 0) << n.Chyby;
    EXPECT_NE(n.Vystup.find("\"Nazev\": \"Novinky_Nadpis\""), std::string::npos);
    EXPECT_NE(n.Vystup.find("Žluťoučký"), std::string::npos);
}

TEST(NastrojOstatniSoubory, DamagedContactsAndSettingsAreReportedAndNothingIsWritten) {
    DocasnaSlozka slozka;
    for (const fs::path& zdroj : {kKontakty, kNastaveni, kAktualizace}) {
        SCOPED_TRACE(zdroj.filename().string());
        const std::string cely = Text(zdroj);
        const fs::path poskozeny = slozka / "poskozeny.dat";
        // Cutting three bytes off the end leaves the signature whole, so the file is still
        // recognised and fails later, while its content is read.
        Zapis(poskozeny, std::string_view(cely).substr(0, cely.size() - 3));
        const VysledekNastroje k = SpustNastroj({"check", poskozeny.string()});
        EXPECT_EQ(k.Kod, 1);
        EXPECT_NE(k.Chyby.find("nelze načíst"), std::string::npos) << k.Chyby;
        const VysledekNastroje r =
            SpustNastroj({"resave", poskozeny.string(), (slozka / "novy.dat").string()});
        EXPECT_EQ(r.Kod, 1);
        // All cases share this name, so a file written by one of them would fail the later ones
        // too.
        EXPECT_FALSE(fs::exists(slozka / "novy.dat"));
    }
}

// The users file: its accounts without their passwords, and resave byte for byte.
TEST(NastrojOstatniSoubory, UsersFileIsDumpedWithoutPasswordsAndResavedUnchanged) {
    DocasnaSlozka slozka;
    TNUzivatele uzivatele;
    // Supplies the starting accounts; the dump below expects an admin among them with no password
    // set.
    uzivatele.ZajistiUcty(slozka / "users");
    std::vector<uint8_t> data;
    ASSERT_TRUE(uzivatele.Zapis(data));
    const fs::path soubor = slozka / "diskotar1.users.dat";
    // The size is passed along with the pointer, so zero bytes in the data do not end the text
    // early.
    Zapis(soubor, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));

    const VysledekNastroje d = SpustNastroj({"dump", soubor.string()});
    ASSERT_EQ(d.Kod, 0) << d.Chyby;
    EXPECT_NE(d.Vystup.find("\"Jmeno\": \"admin\""), std::string::npos) << d.Vystup;
    EXPECT_NE(d.Vystup.find("\"HesloNastaveno\": false"), std::string::npos);
    // With its closing quote the key differs from "HesloNastaveno", which is allowed to appear.
    EXPECT_EQ(d.Vystup.find("\"Heslo\""), std::string::npos);

    const VysledekNastroje r = SpustNastroj({"resave", soubor.string(), (slozka / "kopie.dat").string()});
    ASSERT_EQ(r.Kod, 0) << r.Chyby;
    // Compared with the bytes in memory, which also covers the writing of the input file.
    EXPECT_EQ(Bajty(slozka / "kopie.dat"), data);
}

}  // namespace
}  // namespace diskotar::test
