/*
 * Compares two ways of reading the same bytes: NactiSoubor, whose records keep a reference into
 * the file, and Nacti, which decodes the kind parts at once and leaves Zdroj null. The tests write
 * a file, open it, change either a record or the file behind the catalogue's back, then look at
 * what a read or a save gives. PlnySoubor supplies the bytes, and because its texts are short, a
 * position worked out from one opening can be patched in the raw data before the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "catalogue/TNMediaList.h"
#include "core/Soubor.h"
#include "core/TNVystup.h"
#include "tests/catalogue/Pomocne.h"
#include "tests/support/DocasnaSlozka.h"

// A catalogue opened from its file keeps the records' kind parts as their bytes in that
// file: checked when it is opened, decoded when asked for, written back as they are.

namespace diskotar {
namespace {

namespace fs = std::filesystem;
using test::Cas;
using test::T;

// Truncating matters where a test writes a shorter version over the same name: no old tail is
// left. A failed ASSERT here ends only the helper, not the test that called it.
void Zapis(const fs::path& cesta, const std::vector<uint8_t>& data) {
    std::ofstream f(cesta, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    ASSERT_TRUE(f.good());
}

std::vector<uint8_t> Precti(const fs::path& cesta) {
    std::vector<uint8_t> data;
    EXPECT_TRUE(NactiCelySoubor(cesta, data));
    return data;
}

// The full catalogue of every kind as a file of short texts (so that positions are easy to
// work out), already saved once: its password is a hash, and a save of it changes nothing.
std::vector<uint8_t> PlnySoubor() {
    TNMediaList db(test::Common());
    test::NaplnKatalog(db, false);
    std::vector<uint8_t> data = test::UlozDoPameti(db);
    TNMediaList znovu(test::Common());
    EXPECT_EQ(znovu.Nacti(data, T("")), TNVysledekNacteni::Uspech);
    return test::UlozDoPameti(znovu);
}

class CastiVSouboru : public ::testing::Test {
protected:
    test::DocasnaSlozka slozka;
    fs::path cesta = slozka / "sbirka.dtb";
    test::PevneHodiny hodiny{Cas(14, 3, 2010, 18, 45, 5)};
};

TEST_F(CastiVSouboru, UnchangedSaveGivesTheFileBackByteForByte) {
    for (const auto& puvodni : {test::NactiData("databaze_v2.dtb"), PlnySoubor()}) {
        Zapis(cesta, puvodni);
        TNMediaList db(test::Common());
        ASSERT_EQ(db.NactiSoubor(cesta, T("")), TNVysledekNacteni::Uspech);
        // A non-null Zdroj shows that the record still refers to the file, so the equal bytes
        // below come from copying the part and not from encoding it again.
        ASSERT_NE(db.Zaznamy[0].CastVSouboru().Zdroj, nullptr);
        EXPECT_EQ(test::UlozDoPameti(db), puvodni);
        // The same records as a reader that decodes everything at once makes.
        TNMediaList hned(test::Common());
        TNVstup vstup(puvodni);
        ASSERT_EQ(hned.Nacti(vstup, T("")), TNVysledekNacteni::Uspech);
        EXPECT_EQ(hned.Zaznamy[0].CastVSouboru().Zdroj, nullptr);
        EXPECT_EQ(db.Zaznamy, hned.Zaznamy);
    }
}

TEST_F(CastiVSouboru, AChangedRecordAloneIsEncodedAgain) {
    // The audio record's copy protection flag holds 2 on file: any value but 0 reads as
    // true, and encoding the part again would write 1.
    std::vector<uint8_t> data = PlnySoubor();
    Zapis(cesta, data);
    size_t priznak = 0;
    {
        // The block closes this catalogue before the file is rewritten; only the flag's position
        // leaves it.
        TNMediaList db(test::Common());
        ASSERT_EQ(db.NactiSoubor(cesta, T("")), TNVysledekNacteni::Uspech);
        const TNMediaItem& z = db.Zaznamy[0];
        ASSERT_EQ(z.Typ, TypAudio);
        const TNMediaAudio& a = *z.Audio();
        ASSERT_TRUE(a.OchranaProtiKopirovani);
        // One byte precedes the texts, each of the three short texts has one length byte, then
        // come the letters. With Pozice 100 and lengths 5, 10 and 3 the flag is at 100 + 1 + 3 +
        // 18 = 122. The check for 1 below confirms the sum.
        priznak = static_cast<size_t>(z.CastVSouboru().Pozice) + 1 + 3 + a.Vydavatel.Delka() +
                  a.WwwStrankyVydavatele.Delka() + a.OSA.Delka();
        ASSERT_EQ(data[priznak], 1);
    }
    data[priznak] = 2;
    Zapis(cesta, data);

    TNMediaList db(test::Common());
    ASSERT_EQ(db.NactiSoubor(cesta, T("")), TNVysledekNacteni::Uspech);
    // Asking for the part through UpravKniha cuts its tie to the file, as the null Zdroj shows, so
    // the save encodes it from memory while the other records' bytes are copied.
    db.Zaznamy[2].UpravKniha()->ISBN = T("80-7203-000-0");
    EXPECT_EQ(db.Zaznamy[2].CastVSouboru().Zdroj, nullptr);
    const std::vector<uint8_t> ulozeno = test::UlozDoPameti(db);

    // What the change makes of the file when every part is encoded afresh: it differs from
    // the save in the one flag that was copied.
    TNMediaList hned(test::Common());
    TNVstup vstup(data);
    ASSERT_EQ(hned.Nacti(vstup, T("")), TNVysledekNacteni::Uspech);
    hned.Zaznamy[2].UpravKniha()->ISBN = T("80-7203-000-0");
    std::vector<uint8_t> znovu = test::UlozDoPameti(hned);
    ASSERT_EQ(znovu.size(), ulozeno.size());
    EXPECT_EQ(znovu[priznak], 1);
    EXPECT_EQ(ulozeno[priznak], 2);
    // Levelling the one expected difference lets the comparison of the whole files prove that
    // there is no other.
    znovu[priznak] = 2;
    EXPECT_EQ(znovu, ulozeno);

    TNMediaList zpet(test::Common());
    ASSERT_EQ(zpet.Nacti(ulozeno, T("")), TNVysledekNacteni::Uspech);
    EXPECT_EQ(zpet.Zaznamy, db.Zaznamy);
    EXPECT_EQ(zpet.Zaznamy[2].Kniha()->ISBN, T("80-7203-000-0"));
}

TEST_F(CastiVSouboru, ADamagedKindPartIsRefusedWhenTheFileIsOpened) {
    const std::vector<uint8_t> puvodni = PlnySoubor();
    size_t postavy = 0;  // the video record's cast collection: version, then count
    {
        Zapis(cesta, puvodni);
        TNMediaList db(test::Common());
        ASSERT_EQ(db.NactiSoubor(cesta, T("")), TNVysledekNacteni::Uspech);
        const TNMediaItem& z = db.Zaznamy[1];
        ASSERT_EQ(z.Typ, TypVideo);
        const TNMediaVideo& v = *z.Video();
        postavy = static_cast<size_t>(z.CastVSouboru().Pozice) + 1;
        for (const TNString* t : {&v.Distributor, &v.WwwStrankyDistributora, &v.Producent, &v.Namet,
                                  &v.Scenar, &v.Kamera, &v.Hudba, &v.Zvuk, &v.OSA, &v.WwwStrankyIMDB}) {
            postavy += 1 + static_cast<size_t>(t->Delka());
        }
        postavy += 1 + 4 + 1 + 1 + 3;
        // Three lists follow, each with a 4-byte count and 4 bytes per item: with 2, 1 and 3 items
        // that is 12 + 24 = 36 bytes.
        postavy += 3 * 4 + (v.Regiony.size() + v.Zvuky.size() + v.Titulky.size()) * 4;
        ASSERT_EQ(test::CisloNa(puvodni, postavy + 2), v.Postavy.Pocet());
    }
    struct Pripad {
        const char* Nazev;
        int32_t Pocet;
    };
    // Neither case asks for the video part, so the refusal has to come from the check made on
    // opening. 1 << 24 is a positive count that only a comparison with the bytes left can reject.
    for (const Pripad& p : {Pripad{"negative count", -1}, Pripad{"more than the file holds", 1 << 24}}) {
        SCOPED_TRACE(p.Nazev);
        std::vector<uint8_t> data = puvodni;
        test::ZapisCislo(data, postavy + 2, p.Pocet);
        Zapis(cesta, data);
        TNMediaList db(test::Common());
        EXPECT_EQ(db.NactiSoubor(cesta, T("")), TNVysledekNacteni::Poskozen);
        EXPECT_TRUE(db.Chyba);
        EXPECT_EQ(db.Pocet(), 0);
        EXPECT_EQ(db.Nacti(data, T("")), TNVysledekNacteni::Poskozen);
    }
    // Cut inside the last kind part.
    std::vector<uint8_t> kratsi(puvodni.begin(), puvodni.end() - 3);
    Zapis(cesta, kratsi);
    TNMediaList db(test::Common());
    EXPECT_EQ(db.NactiSoubor(cesta, T("")), TNVysledekNacteni::Poskozen);
}

TEST_F(CastiVSouboru, AFileChangedInPlaceIsNeverDecodedFromNorSaved) {
    const std::vector<uint8_t> puvodni = PlnySoubor();
    struct Pripad {
        const char* Nazev;
        bool Delsi;
    };
    for (const Pripad& p : {Pripad{"longer", true}, Pripad{"same size, later time", false}}) {
        SCOPED_TRACE(p.Nazev);
        Zapis(cesta, puvodni);
        TNMediaList db(test::Common());
        ASSERT_EQ(db.NactiSoubor(cesta, T("")), TNVysledekNacteni::Uspech);
        ASSERT_NE(db.Zaznamy[1].Video(), nullptr);  // decoded before the change: kept
        {
            std::fstream f(cesta, std::ios::binary | std::ios::in | std::ios::out);
            // Either appends one byte, which changes the size, or overwrites byte 100, which keeps
            // it.
            f.seekp(p.Delsi ? 0 : 100, p.Delsi ? std::ios::end : std::ios::beg);
            f.put('!');
        }
        if (!p.Delsi) {
            // Moves the time by hand, as two writes close together may carry the same time stamp
            // and the size gives no hint here.
            fs::last_write_time(cesta, fs::last_write_time(cesta) + std::chrono::seconds(5));
        }
        const std::vector<uint8_t> zmeneny = Precti(cesta);

        EXPECT_EQ(db.Zaznamy[0].Audio(), nullptr);
        EXPECT_FALSE(db.Zaznamy[0].CastCitelna());
        EXPECT_NE(db.Zaznamy[1].Video(), nullptr);
        // One unreadable part is enough for true, although record 1 was decoded in time.
        EXPECT_TRUE(db.CastiNecitelne());
        TNMediaItem kopie;
        EXPECT_FALSE(kopie.Kopiruj(db.Zaznamy[0], true));

        // The save gives up before any byte reaches the output, so the other program's version
        // stays on disk even though the target is the same path.
        TNVystupDoSouboru vystup(cesta);
        EXPECT_FALSE(db.Uloz(vystup));
        EXPECT_TRUE(vystup.Data().empty());
        EXPECT_EQ(Precti(cesta), zmeneny);
        EXPECT_NE(ZpravaZmenenehoSouboru(cesta.string()).Text.find("změněn jiným programem"),
                  std::string::npos);
    }
}

TEST_F(CastiVSouboru, AFileReplacedByRenamingStillServesItsOldBytes) {
    const std::vector<uint8_t> puvodni = PlnySoubor();
    Zapis(cesta, puvodni);
    TNMediaList db(test::Common());
    ASSERT_EQ(db.NactiSoubor(cesta, T("")), TNVysledekNacteni::Uspech);

    TNMediaList jiny(test::Common());
    jiny.NovaDatabaze();
    jiny.Pridej(TypKniha);
    Zapis(slozka / "novy.dtb", test::UlozDoPameti(jiny));
    // On POSIX a rename over a name leaves the replaced file alive for whoever holds it open. The
    // parts therefore have to be read through the file opened at load, not by opening the name
    // again, which would give the one-book catalogue.
    fs::rename(slozka / "novy.dtb", cesta);

    EXPECT_FALSE(db.CastiNecitelne());
    TNMediaList hned(test::Common());
    TNVstup vstup(puvodni);
    ASSERT_EQ(hned.Nacti(vstup, T("")), TNVysledekNacteni::Uspech);
    EXPECT_EQ(db.Zaznamy, hned.Zaznamy);
    EXPECT_EQ(test::UlozDoPameti(db), puvodni);
}

TEST_F(CastiVSouboru, ThreadsDecodingTheSamePartGetOneAndTheSamePart) {
    Zapis(cesta, PlnySoubor());
    TNMediaList db(test::Common());
    ASSERT_EQ(db.NactiSoubor(cesta, T("")), TNVysledekNacteni::Uspech);
    // Each thread writes its own slot and both are joined before the slots are read, so the record
    // is the only thing they share.
    const TNMediaAudio* videne[2] = {};
    std::thread a([&] { videne[0] = db.Zaznamy[0].Audio(); });
    std::thread b([&] { videne[1] = db.Zaznamy[0].Audio(); });
    a.join();
    b.join();
    ASSERT_NE(videne[0], nullptr);
    EXPECT_EQ(videne[0], videne[1]);
    // A later call returns the same object too, so a pointer handed out earlier is not replaced by
    // another decoding.
    EXPECT_EQ(db.Zaznamy[0].Audio(), videne[0]);
}

}  // namespace
}  // namespace diskotar
