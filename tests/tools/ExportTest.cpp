/*
 * Exports generated catalogues as CSV, JSON and HTML and checks the files for content, escaping,
 * order and behaviour on failure. The exports go two ways, through the command-line tool run by
 * SpustNastroj on a saved database and through UlozExport on one in memory, and one test requires
 * equal output from both. CSV is also led back through the import. UlozExport is given indexes
 * into Zaznamy, not record IDs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "catalogue/ExportHtml.h"
#include "catalogue/ExportJson.h"
#include "catalogue/ImportZaznamu.h"
#include "catalogue/SouborImportu.h"
#include "catalogue/TNMediaList.h"
#include "catalogue/UlozeniExportu.h"
#include "core/Base64.h"
#include "core/TNString.h"
#include "tests/support/DocasnaSlozka.h"
#include "tests/tools/Pomocne.h"
#include "tools/Generator.h"

namespace diskotar::test {
namespace {

namespace fs = std::filesystem;

// GoogleTest builds a new fixture for every test, so each one works in its own folder and file
// names may repeat between tests.
class ExportTest : public ::testing::Test {
protected:
    DocasnaSlozka slozka;

    std::string P(const char* nazev) const { return (slozka / nazev).string(); }

    // Lists every index from 0 up, with no regard to flags such as Smazany, so the export gets the
    // complete database in its stored order.
    static std::vector<int32_t> Vsechny(const TNMediaList& db) {
        std::vector<int32_t> v;
        for (size_t i = 0; i < db.Zaznamy.size(); ++i) {
            v.push_back(static_cast<int32_t>(i));
        }
        return v;
    }
};

TEST_F(ExportTest, HtmlEscapesEveryTextAndEmbedsTheThumbnails) {
    TNMediaList db(Common());
    GenerujDatabazi(db, 3, 7, true);
    TNMediaItem& z = db.Zaznamy[0];
    // Holds all five characters that need escaping in HTML: both angle brackets, the ampersand,
    // the double quote and the apostrophe.
    z.Nazev = TNString::ZUtf8("<script>alert(\"x\")</script> & 'y'");
    z.Interpret = TNString::ZUtf8("Tom \"<b>\" Novák");
    db.NazevDatabaze = TNString::ZUtf8("Sbírka <i>&</i>");
    // A thumbnail that is no JPEG (a damaged file) is left out rather than shown broken.
    db.Zaznamy[2].Obaly.Polozky.resize(1);
    db.Zaznamy[2].Obaly.Polozky[0].Nahled = TNString::ZUtf8("not a jpeg");
    // The picture count below relies on the second record having a cover of its own.
    ASSERT_FALSE(db.Zaznamy[1].Obaly.Polozky.empty());
    UlozDatabazi(db, slozka / "a.dtb");

    const VysledekNastroje v = SpustNastroj({"export-html", P("a.dtb"), P("a.html")});
    ASSERT_EQ(v.Kod, 0) << v.Chyby;
    const std::string html = Text(slozka / "a.html");
    EXPECT_EQ(html.find("<script"), std::string::npos);
    EXPECT_EQ(html.find("<b>"), std::string::npos);
    EXPECT_NE(html.find("&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt; &amp; &#39;y&#39;"),
              std::string::npos);
    EXPECT_NE(html.find("Tom &quot;&lt;b&gt;&quot; Novák"), std::string::npos);
    EXPECT_NE(html.find("<title>Sbírka &lt;i&gt;&amp;&lt;/i&gt;</title>"), std::string::npos);
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
    // Nothing is fetched: the only addresses are the embedded pictures.
    EXPECT_EQ(html.find("http"), std::string::npos);
    EXPECT_EQ(html.find("src=\"file"), std::string::npos);

    // The group in brackets captures just the Base64 text, so each match can be decoded and
    // compared with the stored thumbnail.
    const std::regex obrazek("<img src=\"data:image/jpeg;base64,([A-Za-z0-9+/=]+)\"");
    std::vector<std::string> nahledy;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), obrazek); it != std::sregex_iterator();
         ++it) {
        nahledy.push_back((*it)[1]);
    }
    // Three records give two pictures, since the third holds only the broken thumbnail. A record
    // may have two covers, so the count also shows that one picture per record is embedded, and
    // the loop below shows it is the first.
    ASSERT_EQ(nahledy.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(base64::Dekoduj(nahledy[i]), std::string(db.Zaznamy[i].Obaly.Polozky[0].Nahled.Pohled()));
    }
}

TEST_F(ExportTest, WindowsExportsOfTheWholeCatalogueEqualTheToolsOutput) {
    TNMediaList db(Common());
    GenerujDatabazi(db, 40, 3, true);
    UlozDatabazi(db, slozka / "a.dtb");
    // Loaded back from the same file the tool reads, so both exports start from equal data and a
    // difference can come only from the exporting.
    TNMediaList nacteny(Common());
    ASSERT_EQ(nacteny.NactiSoubor(slozka / "a.dtb", TNString()), TNVysledekNacteni::Uspech);
    const std::vector<int32_t> vsechny = Vsechny(nacteny);

    struct Pripad {
        TNFormatExportu format;
        std::vector<std::string> prikaz;
    };
    // These two commands write to standard output, which Vystup holds. The HTML export writes its
    // own file and is therefore compared separately below.
    const Pripad pripady[] = {
        {TNFormatExportu::Csv, {"export-csv", P("a.dtb")}},
        {TNFormatExportu::JsonDump, {"dump", P("a.dtb")}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.prikaz[0]);
        const VysledekNastroje v = SpustNastroj(p.prikaz);
        ASSERT_EQ(v.Kod, 0) << v.Chyby;
        const TNVysledekExportu e = UlozExport(nacteny, vsechny, p.format, slozka / "okno.txt");
        ASSERT_TRUE(e.Ok) << e.Chyba;
        EXPECT_EQ(Text(slozka / "okno.txt"), v.Vystup);
    }
    ASSERT_EQ(SpustNastroj({"export-html", P("a.dtb"), P("a.html")}).Kod, 0);
    ASSERT_TRUE(UlozExport(nacteny, vsechny, TNFormatExportu::Html, slozka / "okno.html").Ok);
    EXPECT_EQ(Text(slozka / "okno.html"), Text(slozka / "a.html"));
}

TEST_F(ExportTest, SelectedRecordsOnlyInTheirOrder) {
    TNMediaList db(Common());
    GenerujDatabazi(db, 5, 11);
    // A descending selection, so an export that sorted the records or went through the database in
    // its own order would be noticed.
    const std::vector<int32_t> vyber = {3, 1};

    ASSERT_TRUE(UlozExport(db, vyber, TNFormatExportu::Csv, slozka / "v.csv").Ok);
    const std::string csv = Text(slozka / "v.csv");
    const std::vector<std::string> radky = [&] {
        std::vector<std::string> r;
        // Cuts at every CRLF: "a\r\nb\r\n" gives "a" and "b". Text behind the last CRLF is not
        // taken, so a final row without its line end would be missing from the count of three, the
        // header and two records.
        for (size_t a = 0, b; (b = csv.find("\r\n", a)) != std::string::npos; a = b + 2) {
            r.push_back(csv.substr(a, b - a));
        }
        return r;
    }();
    ASSERT_EQ(radky.size(), 3u);
    // The comma belongs to the comparison, otherwise ID 4 would also match a row that begins with
    // 40.
    EXPECT_TRUE(radky[1].starts_with(std::to_string(db.Zaznamy[3].ID) + ",")) << radky[1];
    EXPECT_TRUE(radky[2].starts_with(std::to_string(db.Zaznamy[1].ID) + ",")) << radky[2];

    ASSERT_TRUE(UlozExport(db, vyber, TNFormatExportu::JsonDump, slozka / "v.json").Ok);
    const std::string json = Text(slozka / "v.json");
    const Json j = Json::parse(json);
    ASSERT_EQ(j["records"].size(), 2u);
    EXPECT_EQ(j["records"][0]["ID"], db.Zaznamy[3].ID);
    EXPECT_EQ(j["records"][1]["ID"], db.Zaznamy[1].ID);
    EXPECT_EQ(j["DalsiID"], db.DalsiID);  // the rest of the document is the whole database's

    ASSERT_TRUE(UlozExport(db, vyber, TNFormatExportu::Html, slozka / "v.html").Ok);
    const std::string html = Text(slozka / "v.html");
    EXPECT_NE(html.find("Záznamů: 2"), std::string::npos);
    // The title goes through the same escaping as the page, so one with an ampersand would still
    // be found.
    EXPECT_NE(html.find(HtmlText(db.Zaznamy[3].Nazev.Utf8())), std::string::npos);
    EXPECT_EQ(html.find(HtmlText(db.Zaznamy[0].Nazev.Utf8())), std::string::npos);
}

// What the window exports as CSV the window's import reads back as the tool's own export,
// with no mapping, into the same records.
TEST_F(ExportTest, CsvFromTheWindowComesBackThroughTheImport) {
    TNMediaList db(Common());
    GenerujDatabazi(db, 60, 9);
    // CSV has a Pujceno column but the import creates no loan, so a lent record would come back
    // with a different value and spoil the comparison.
    for (TNMediaItem& z : db.Zaznamy) {
        z.Pujceno = false;  // loans stay in their database
    }
    const std::vector<int32_t> vyber = {5, 1, 40, 22};
    ASSERT_TRUE(UlozExport(db, vyber, TNFormatExportu::Csv, slozka / "v.csv").Ok);
    TNSouborImportu s = NactiSouborImportu(slozka / "v.csv");
    ASSERT_TRUE(s.Davka.Ok) << s.Davka.Chyba;
    EXPECT_EQ(s.Davka.Format, "export-csv");
    EXPECT_FALSE(s.Mapovani);
    TNMediaList cil(Common());
    cil.NovaDatabaze();
    // The target starts empty, so all four records must be new; one taken for a duplicate would
    // show here.
    ASSERT_EQ(PridejDavku(s.Davka, cil, false).Pridano, 4);
    ASSERT_TRUE(UlozExport(cil, Vsechny(cil), TNFormatExportu::Csv, slozka / "znovu.csv").Ok);
    // The IDs are the new database's own; every other column comes back as it went.
    const auto bezId = [](std::string csv) {
        return std::regex_replace(csv, std::regex("(^|\r\n)[0-9]+,"), "$1,");
    };
    EXPECT_EQ(bezId(Text(slozka / "znovu.csv")), bezId(Text(slozka / "v.csv")));
}

TEST_F(ExportTest, StoppedOrFailedExportLeavesThePreviousFile) {
    TNMediaList db(Common());
    // Large enough that each format reports progress at least twice; the stop is asked for at the
    // second call.
    GenerujDatabazi(db, 3000, 5);
    const std::vector<int32_t> vsechny = Vsechny(db);
    for (const TNFormatExportu f : {TNFormatExportu::Csv, TNFormatExportu::JsonDump, TNFormatExportu::Html}) {
        SCOPED_TRACE(static_cast<int>(f));
        // Written anew in every round, so each format has a previous file to preserve.
        Zapis(slozka / "stary.txt", "předchozí");
        int volani = 0;
        const TNVysledekExportu v =
            UlozExport(db, vsechny, f, slozka / "stary.txt", [&](int64_t hotovo, int64_t celkem) {
                EXPECT_EQ(celkem, 3000);
                EXPECT_LE(hotovo, celkem);
                return ++volani < 2;
            });
        EXPECT_FALSE(v.Ok);
        // Zruseno tells a stop by the caller from a failed write, where it stays false together
        // with Ok.
        EXPECT_TRUE(v.Zruseno);
        EXPECT_EQ(Text(slozka / "stary.txt"), "předchozí");
    }
    fs::create_directory(slozka / "slozka");
    // An existing folder as the target makes the write fail without any stop. The message names
    // only the last part of the path.
    const TNVysledekExportu v = UlozExport(db, vsechny, TNFormatExportu::Html, slozka / "slozka");
    EXPECT_FALSE(v.Ok);
    EXPECT_FALSE(v.Zruseno);
    EXPECT_EQ(v.Chyba, "Soubor „slozka“ se nepodařilo zapsat.");
    EXPECT_TRUE(fs::is_directory(slozka / "slozka"));
    EXPECT_NE(SpustNastroj({"export-html", P("nic.dtb"), P("nic.html")}).Kod, 0);
    EXPECT_FALSE(fs::exists(slozka / "nic.html"));
}

}  // namespace
}  // namespace diskotar::test
