/*
 * Tests the generator of sample databases, on which other tests build as well. It checks that the
 * content depends on the seed, that generating starts from an empty catalogue, that the
 * proportions of a big collection are plausible, and that what is generated survives saving and
 * loading. Random choices are repeatable, so the limits on counts and shares give the same result
 * for a given seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "catalogue/ObrazkyObalu.h"
#include "catalogue/TNMediaList.h"
#include "core/TNVystup.h"
#include "tests/support/DocasnaSlozka.h"
#include "tests/tools/Pomocne.h"
#include "tools/Generator.h"

namespace diskotar::test {
namespace {

// Each call works on a fresh database and returns the bytes it would have on disk, so comparing
// two results compares the complete content.
std::vector<uint8_t> Soubor(int32_t pocet, uint64_t semeno) {
    TNMediaList db(Common());
    GenerujDatabazi(db, pocet, semeno);
    TNVystup v;
    EXPECT_TRUE(db.Uloz(v)) << ZpravaHodnoty(v.ChybaZapisu());
    return v.Data();
}

TEST(NastrojGeneratorTest, SameSeedSameFileOtherSeedOtherFile) {
    // Has to live until the last file is made: all three are generated under the same clock, which
    // leaves the seed as the only difference.
    PevneHodiny hodiny(TNDatumCas::Datum(1, 2, 2020));
    const auto a = Soubor(400, 42);
    EXPECT_EQ(Soubor(400, 42), a);
    EXPECT_NE(Soubor(400, 43), a);
}

TEST(NastrojGeneratorTest, StartsFromANewDatabase) {
    TNMediaList db(Common());
    GenerujDatabazi(db, 50, 1);
    // One keyword above the generator's 40. If the second run only added to the database, the
    // count at the end would betray it.
    db.KlicovaSlova.Pridej(TNString("navic"));
    GenerujDatabazi(db, 0, 1);
    EXPECT_EQ(db.Pocet(), 0);
    EXPECT_EQ(db.DalsiID, 1);
    EXPECT_EQ(db.Pujcky.Pocet(), 0);
    EXPECT_EQ(db.KlicovaSlova.Pocet(), 40);
}

// The shapes a benchmark or a demonstration relies on, over a few thousand records.
TEST(NastrojGeneratorTest, DatabaseLooksLikeARealCollection) {
    constexpr int32_t kPocet = 4000;
    TNMediaList db(Common());
    GenerujDatabazi(db, kPocet, 2024);

    ASSERT_EQ(db.Pocet(), kPocet);
    EXPECT_EQ(db.KlicovaSlova.Pocet(), 40);
    // Indexed directly by Typ. The range check in the loop has to stop the test before the
    // increment, or a wrong type would write outside the array.
    int32_t druhy[4] = {};
    int32_t sPopisem = 0, prani = 0, smazane = 0, pujcene = 0, sKlicovymSlovem = 0;
    for (const TNMediaItem& z : db.Zaznamy) {
        SCOPED_TRACE(z.ID);
        ASSERT_TRUE(z.Typ >= TypAudio && z.Typ <= TypKniha);
        ++druhy[z.Typ];
        EXPECT_FALSE(z.Nazev.Prazdny());
        EXPECT_EQ(z.Obaly.Pocet(), 0);
        if (!z.Popis.Prazdny()) {
            ++sPopisem;
            EXPECT_GE(z.Popis.Delka(), 100);
            EXPECT_LE(z.Popis.Delka(), 600);
        }
        // The flags are booleans and add 0 or 1.
        prani += z.NaSeznamuPrani;
        smazane += z.Smazany;
        sKlicovymSlovem += !z.KlicovaSlova.empty();
        EXPECT_FALSE(z.Kategorie.empty());
        for (int32_t id : z.Kategorie) {
            // Records refer to categories by ID, not by position, and NajdiID gives a negative
            // number for an ID that isn't there.
            EXPECT_GE(db.Kategorie.NajdiID(id), 0);
        }
        if (z.Pujceno) {
            ++pujcene;
            const int32_t i = db.Pujcky.NajdiPodleID(z.IDPujcky);
            // The index is used right below, so a missing loan has to end the test here.
            ASSERT_GE(i, 0);
            EXPECT_FALSE(db.Pujcky.Polozky[static_cast<size_t>(i)].Vraceno);
            // The loan keeps the title as its own value, which must agree with the record's.
            EXPECT_EQ(db.Pujcky.Polozky[static_cast<size_t>(i)].Nazev, z.Nazev);
        }
        // Audio() and Video() are null for records of another kind, so the chain picks the one
        // part the record has; the last branch demands a book.
        if (z.Audio()) {
            ASSERT_GE(z.Audio()->Media.Pocet(), 1);
            ASSERT_LE(z.Audio()->Media.Pocet(), 2);
            for (const auto& m : z.Audio()->Media.Polozky) {
                EXPECT_GE(m.Stopy.Pocet(), 8);
                EXPECT_LE(m.Stopy.Pocet(), 16);
            }
        } else if (z.Video()) {
            EXPECT_GE(z.Video()->Postavy.Pocet(), 5);
            EXPECT_LE(z.Video()->Postavy.Pocet(), 15);
            ASSERT_EQ(z.Video()->Media.Pocet(), 1);
            EXPECT_GE(z.Video()->Media[0].Stopy.Pocet(), 1);
            EXPECT_LE(z.Video()->Media[0].Stopy.Pocet(), 4);
            EXPECT_FALSE(z.Video()->Zvuky.empty());
        } else {
            ASSERT_NE(z.Kniha(), nullptr);
            EXPECT_GE(z.Kniha()->Kapitoly.Pocet(), 5);
            EXPECT_LE(z.Kniha()->Kapitoly.Pocet(), 30);
        }
    }
    for (int typ = TypAudio; typ <= TypKniha; ++typ) {
        // More than 800 of 4000 for each kind, well under an even third of about 1333.
        EXPECT_GT(druhy[typ], kPocet / 5) << typ;
    }
    // The tolerances are shares of 4000 records: 0.05 with 0.015 either way accepts 140 to 260
    // wishes. A change in how the generator draws its numbers may shift these counts.
    auto podil = [](int32_t n) { return static_cast<double>(n) / kPocet; };
    EXPECT_NEAR(podil(sPopisem), 0.5, 0.05);
    EXPECT_NEAR(podil(prani), 0.05, 0.015);
    EXPECT_NEAR(podil(smazane), 0.03, 0.012);
    EXPECT_NEAR(podil(pujcene), 0.02, 0.01);
    EXPECT_GT(sKlicovymSlovem, kPocet / 2);
    EXPECT_GT(db.Pujcky.Pocet(), pujcene);  // returned loans as well

    std::set<int32_t> id;
    for (const auto& p : db.Pujcky.Polozky) {
        // insert reports false in second for an ID already in the set, so this finds two loans
        // with the same ID.
        EXPECT_TRUE(id.insert(p.ID).second);
    }
}

TEST(NastrojGeneratorTest, EveryValueFitsTheFileAndReadsBackEqual) {
    TNMediaList db(Common());
    GenerujDatabazi(db, 1500, 77);
    TNVystup v;
    // Saving fails on a value too large for its field, and the message then names it; reading back
    // is pointless after that.
    ASSERT_TRUE(db.Uloz(v)) << ZpravaHodnoty(v.ChybaZapisu());
    TNMediaList zpet(Common());
    ASSERT_EQ(zpet.Nacti(v.Data(), TNString()), TNVysledekNacteni::Uspech);
    ASSERT_EQ(zpet.Pocet(), db.Pocet());
    for (int32_t i = 0; i < db.Pocet(); ++i) {
        // A returned loan's link lives only in memory; the file keeps it while lent.
        TNMediaItem ocekavany = db.Zaznamy[static_cast<size_t>(i)];
        if (!ocekavany.Pujceno) {
            ocekavany.IDPujcky = -1;
        }
        EXPECT_TRUE(zpet.Zaznamy[static_cast<size_t>(i)] == ocekavany) << i;
    }
    EXPECT_EQ(zpet.Pujcky.Polozky, db.Pujcky.Polozky);
    EXPECT_EQ(zpet.KlicovaSlova, db.KlicovaSlova);
}

// Covers as the list meets them: every record has one or two, each thumbnail a real
// 135-pixel JPEG of a few kilobytes that decodes, and no picture file is named.
TEST(NastrojGeneratorTest, CoversCarryRealThumbnailsAndLeaveTheRestAsWithout) {
    PevneHodiny hodiny(TNDatumCas::Datum(1, 2, 2020));
    TNMediaList bez(Common()), s(Common());
    GenerujDatabazi(bez, 300, 5);
    GenerujDatabazi(s, 300, 5, true);
    // The loop reads both databases by one index.
    ASSERT_EQ(s.Pocet(), bez.Pocet());
    size_t bajtu = 0, nahledu = 0;
    for (int32_t i = 0; i < s.Pocet(); ++i) {
        const TNMediaItem& z = s.Zaznamy[static_cast<size_t>(i)];
        // Equal titles show that drawing covers doesn't disturb the random sequence the other
        // fields come from.
        EXPECT_EQ(z.Nazev, bez.Zaznamy[static_cast<size_t>(i)].Nazev) << i;
        ASSERT_GE(z.Obaly.Pocet(), 1) << i;
        ASSERT_LE(z.Obaly.Pocet(), 2) << i;
        for (const TNMediaObal& obal : z.Obaly.Polozky) {
            EXPECT_TRUE(obal.Soubor.Pohled().empty());
            const std::string_view jpeg = obal.Nahled.Pohled();
            // The decoder takes unsigned bytes, so the text view is only reinterpreted; the record
            // owns the data meanwhile.
            const auto obrazek = DekodujJpeg({reinterpret_cast<const uint8_t*>(jpeg.data()), jpeg.size()});
            ASSERT_TRUE(obrazek) << i;
            // The longer side is fixed and the other follows the picture's shape.
            EXPECT_EQ(std::max(obrazek->Sirka, obrazek->Vyska), VelikostNahledu);
            bajtu += jpeg.size();
            ++nahledu;
        }
    }
    // Each record passed the check for at least one cover, so the divisor isn't zero. The limits
    // apply to the average; a single thumbnail may lie outside them.
    const size_t prumer = bajtu / nahledu;
    EXPECT_GT(prumer, 3000u);
    EXPECT_LT(prumer, 10000u);
    TNVystup v;
    ASSERT_TRUE(s.Uloz(v));
    TNMediaList zpet(Common());
    ASSERT_EQ(zpet.Nacti(v.Data(), TNString()), TNVysledekNacteni::Uspech);
    // One record stands as a sample for the covers; their thumbnails must come back byte for byte.
    EXPECT_TRUE(zpet.Zaznamy[7].Obaly.Polozky == s.Zaznamy[7].Obaly.Polozky);
}

}  // namespace
}  // namespace diskotar::test
