/*
 * Checks how pictures carried by an import batch become cover files, thumbnails and cover entries.
 * The fixture joins the records of two Tellico files into one batch and adds a PNG. Each test
 * hands the batch to PripravObalyDavky with a progress callback whose return value decides whether
 * the work goes on. The results are then checked in two places that must agree: the records in the
 * batch and the folder on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "catalogue/CteniTellico.h"
#include "catalogue/ObalyImportu.h"
#include "catalogue/ObrazkyObalu.h"
#include "catalogue/SlozkaObalu.h"
#include "catalogue/TNMediaList.h"
#include "tests/catalogue/Pomocne.h"
#include "tests/support/DocasnaSlozka.h"
#include "tests/support/PevneHodnotyDatabaze.h"
#include "tests/support/ZaznamZprav.h"

namespace diskotar::test {
namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(DISKOTAR_TEST_DATA) / "tellico";

// Counts the direct entries of the folder, subfolders included. A missing folder counts as 0;
// without the check the iterator would throw.
size_t PocetSouboru(const fs::path& slozka) {
    std::error_code ec;
    if (!fs::is_directory(slozka, ec)) {
        return 0;
    }
    return static_cast<size_t>(std::distance(fs::directory_iterator(slozka), fs::directory_iterator()));
}

class ObalyImportu : public ::testing::Test {
protected:
    DocasnaSlozka slozka;
    TNMediaList db{Common()};
    PevneHodnotyDatabaze hodnoty;
    ZaznamZprav zpravy;
    // Built from db, hodnoty and zpravy, which must stay declared above it because members are
    // initialised in declaration order.
    SlozkaObalu obaly{db, hodnoty, zpravy};
    // The three pictures of the books and the videos: two JPEGs and a PNG.
    TNDavkaImportu davka;

    void SetUp() override {
        hodnoty.Slozka = slozka.Cesta();
        db.NovaDatabaze();
        db.SouborDatabaze = TNString::ZUtf8((slozka / "sbirka.dtb").string());
        davka = NactiTellico(kData / "book.tc");
        TNDavkaImportu video = NactiTellico(kData / "video.tc");
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs on half a
        // batch.
        ASSERT_TRUE(davka.Ok && video.Ok);
        for (TNPripravenyZaznam& z : video.Zaznamy) {
            davka.Zaznamy.push_back(std::move(z));
        }
        // The reader lists the book's PNG itself; a picture from elsewhere that is not a JPEG is
        // the covers step's to list.
        ASSERT_TRUE(davka.Zaznamy[1].Obaly.empty());
        // Emptied so that the single entry expected later can only come from the covers step.
        davka.Preskoceno.clear();
        // The length is explicit because the data holds zero bytes; read as a C string it would
        // end after 8 of the 16 bytes.
        const std::string_view png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
        davka.Zaznamy[1].Obaly.push_back({"jiny.png", std::vector<uint8_t>(png.begin(), png.end())});
    }
};

TEST_F(ObalyImportu, JpegsBecomeCoversWithThumbnailsAndThePngIsListed) {
    std::vector<std::pair<int32_t, int32_t>> hlaseni;
    ASSERT_TRUE(PripravObalyDavky(davka, obaly, [&](int32_t hotovo, int32_t celkem) {
        hlaseni.emplace_back(hotovo, celkem);
        return true;
    }));
    // Three pictures are counted, so the PNG is part of the progress although it yields no cover.
    EXPECT_EQ(hlaseni.front(), std::make_pair(0, 3));
    EXPECT_EQ(hlaseni.back(), std::make_pair(3, 3));
    EXPECT_EQ(PocetSouboru(obaly.Slozka()), 2u);
    for (const char* nazev : {"Žluťoučký kůň úpěl ďábelské ódy", "Pelíšky"}) {
        SCOPED_TRACE(nazev);
        const auto z = std::find_if(davka.Zaznamy.begin(), davka.Zaznamy.end(),
                                    [&](const TNPripravenyZaznam& p) { return p.Zaznam.Nazev == T(nazev); });
        ASSERT_NE(z, davka.Zaznamy.end());
        EXPECT_TRUE(z->Obaly.empty());  // the bytes are freed
        ASSERT_EQ(z->Zaznam.Obaly.Pocet(), 1);
        const TNMediaObal& o = z->Zaznam.Obaly[0];
        EXPECT_TRUE(JeBezpecnyNazevObalu(o.Soubor.Utf8()));
        EXPECT_TRUE(fs::is_regular_file(obaly.Slozka() / o.Soubor.Utf8()));
        const auto nahled = DekodujJpeg(
            {reinterpret_cast<const uint8_t*>(o.Nahled.Data()), static_cast<size_t>(o.Nahled.Delka())});
        ASSERT_TRUE(nahled);
        EXPECT_EQ(std::max(nahled->Sirka, nahled->Vyska), VelikostNahledu);
    }
    EXPECT_EQ(davka.Zaznamy[1].Zaznam.Obaly.Pocet(), 0);  // Solaris's PNG
    ASSERT_EQ(davka.Preskoceno.size(), 1u);
    EXPECT_NE(davka.Preskoceno[0].find("PNG"), std::string::npos);
    EXPECT_TRUE(zpravy.Zpravy().empty());  // an import asks nothing per picture
}

TEST_F(ObalyImportu, CancelledCoversLeaveNoFiles) {
    int volani = 0;
    // Returns true for calls 1 and 2 and false for call 3, which stops the step part-way; any
    // cover written by then must be gone again.
    EXPECT_FALSE(PripravObalyDavky(davka, obaly, [&](int32_t, int32_t) { return ++volani < 3; }));
    EXPECT_EQ(PocetSouboru(obaly.Slozka()), 0u);
    for (const TNPripravenyZaznam& z : davka.Zaznamy) {
        EXPECT_EQ(z.Zaznam.Obaly.Pocet(), 0);
    }
}

}  // namespace
}  // namespace diskotar::test
