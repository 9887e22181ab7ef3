#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Pomocne.h"
#include "catalogue/IHodnotyDatabaze.h"
#include "catalogue/ObrazkyObalu.h"
#include "catalogue/TNDatabaze.h"
#include "core/Soubor.h"
#include "core/TNVystup.h"
#include "tests/support/DocasnaSlozka.h"
#include "tests/support/ZaznamZprav.h"

namespace diskotar {
namespace {

namespace fs = std::filesystem;
using test::T;

// Settings kept in memory. The fields are public so that a test can prepare what TNDatabaze reads
// and see what it has written back.
class Hodnoty final : public IHodnotyDatabaze {
public:
    fs::path Soubor;
    bool Prvni = true;
    // Not 0, because a run count of 0 makes opening fill an empty database with sample records,
    // which would spoil the counts in other tests.
    int32_t Spusteni = 5;
    // A value that the tested code does not set in these tests, so a 0 found later proves that the
    // failed open wrote it.
    int32_t Zalozka = -1;
    bool Zalohovat = false;
    fs::path SlozkaZalohy;
    bool Pamatovat = false;
    TNString Zapamatovane;
    // The interface has a setter for the typed password but none for the remembered one: the first
    // is used up by an attempt, the second stays.
    TNString Vlozene;
    fs::path Data;
    bool Prenosna = false;

    fs::path SouborMediaList() const override { return Soubor; }
    void NastavSouborMediaList(const fs::path& c) override { Soubor = c; }
    bool PrvniSouborMediaListUspesneOtevren() const override { return Prvni; }
    void NastavPrvniSouborMediaListUspesneOtevren(bool h) override { Prvni = h; }
    int32_t PocetSpusteni() const override { return Spusteni; }
    void NastavZalozkaMediaListu(int32_t z) override { Zalozka = z; }
    bool PovolitZalohovaniMediaListu() const override { return Zalohovat; }
    void NastavPovolitZalohovaniMediaListu(bool h) override { Zalohovat = h; }
    fs::path SlozkaZalohovaniMediaListu() const override { return SlozkaZalohy; }
    bool PamatovatHesloDB() const override { return Pamatovat; }
    TNString ZapamatovaneHesloDB() const override { return Zapamatovane; }
    TNString VlozeneHesloDB() const override { return Vlozene; }
    void NastavVlozeneHesloDB(const TNString& h) override { Vlozene = h; }
    fs::path SlozkaDat() const override { return Data; }
    bool PrenosnaInstalace() const override { return Prenosna; }
};

// A missing file reads as an empty string, so comparing it with real contents fails and does not
// throw.
std::string Obsah(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

void Zapis(const fs::path& p, std::string_view data) {
    std::ofstream f(p, std::ios::binary);
    f.write(data.data(), static_cast<std::streamsize>(data.size()));
}

// Flips all bits of each byte, so 'A' (0x41) becomes 0xBE and a second pass restores the text. Old
// files hold the password in this form, and the tests search the raw bytes for it.
std::string Invertovany(std::string s) {
    for (auto& c : s) {
        c = static_cast<char>(~static_cast<unsigned char>(c));
    }
    return s;
}

// A JPEG of the size with a colour gradient.
std::string Jpeg(int w, int h) {
    TNObrazekRGB o;
    o.Sirka = w;
    o.Vyska = h;
    o.Pixely.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
    for (size_t i = 0; i < o.Pixely.size(); ++i) {
        // The remainder by 251 stays within a byte: the value climbs by 7 up to 245 at index 35
        // and starts again at 252 - 251 = 1.
        o.Pixely[i] = static_cast<uint8_t>(i * 7 % 251);
    }
    const auto j = ZakodujJpeg(o, 90);
    EXPECT_TRUE(j.has_value());
    return j ? std::string(j->begin(), j->end()) : std::string();
}

// Reads only the header. Data that is not a JPEG gives 0 x 0, which no expected size equals.
std::pair<int, int> RozmeryJpeg(std::string_view jpeg) {
    tjhandle h = tjInitDecompress();
    int w = 0, v = 0, s = 0, b = 0;
    const int r = tjDecompressHeader3(h, reinterpret_cast<const unsigned char*>(jpeg.data()),
                                      static_cast<unsigned long>(jpeg.size()), &w, &v, &s, &b);
    tjDestroy(h);
    return r == 0 ? std::pair{w, v} : std::pair{0, 0};
}

class DatabazeTest : public ::testing::Test {
protected:
    DatabazeTest() : db(test::Common()), databaze(db, hodnoty, zpravy) {
        // The data folder lies inside the temporary one, so covers of a database without a name
        // also stay within the test.
        hodnoty.Data = slozka / "data";
        fs::create_directories(hodnoty.Data);
    }

    // Opens as the window does: the message of the outcome shown, the password page
    // planned when the file waits for its password.
    TNVysledekOtevreni Pouzij(TNVysledekOtevreni otevreni) {
        otevreni.ZobrazZpravu(zpravy);
        // Waiting for the password counts as a successful outcome, so callers need this count or
        // CekaNaHeslo to tell it from an opened database.
        if (otevreni.Stav == TNStavOtevreni::CekaNaHeslo) {
            ++vyzvyHesla;
        }
        return otevreni;
    }
    TNVysledekOtevreni Otevri(const fs::path& p, bool jakoAktualni) {
        return Pouzij(databaze.OtevriDatabazi(p, jakoAktualni));
    }
    TNVysledekOtevreni OtevriZnovu() { return Pouzij(databaze.OtevriZnovu()); }

    // Saves a catalogue of the given records under the name and starts afresh.
    fs::path Uloz(const std::string& nazev, int zaznamu = 2) {
        // Throws away whatever the catalogue held, so a test adds its own records after this call,
        // not before it.
        db.NovaDatabaze();
        for (int i = 0; i < zaznamu; ++i) {
            db.Pridej(1);
        }
        const fs::path p = slozka / nazev;
        // The last argument makes the file the current one; with false the save writes a copy
        // aside. The one before it lets a failure show its message.
        EXPECT_TRUE(databaze.UlozDatabazi(p, true, true));
        return p;
    }

    // The order of the members counts. databaze is built from db, hodnoty and zpravy, so it comes
    // after them and is destroyed first; the folder goes last, when nothing uses its files any
    // more.
    test::DocasnaSlozka slozka;
    test::PevneHodiny hodiny{test::Cas(3, 5, 2024, 14, 7, 30)};
    Hodnoty hodnoty;
    test::ZaznamZprav zpravy;
    TNMediaList db;
    TNDatabaze databaze;
    int vyzvyHesla = 0;
};

// --- the password ---

TEST(KandidatHesla, ZapamatovaneMaPrednostAVlozeneSeSpotrebuje) {
    struct Pripad {
        const char* Nazev;
        bool Pamatovat;
        const char* Zapamatovane;
        const char* Vlozene;
        const char* Kandidat;
    };
    for (const Pripad& p : {Pripad{"remembered wins", true, "pamet1", "vlozene1", "pamet1"},
                            Pripad{"typed without remembering", false, "pamet1", "vlozene1", "vlozene1"},
                            Pripad{"nothing typed", false, "pamet1", "", ""}}) {
        SCOPED_TRACE(p.Nazev);
        Hodnoty hodnoty;
        hodnoty.Pamatovat = p.Pamatovat;
        hodnoty.Zapamatovane = T(p.Zapamatovane);
        hodnoty.Vlozene = T(p.Vlozene);
        EXPECT_EQ(VezmiKandidataHesla(hodnoty), T(p.Kandidat));
        // The typed password is cleared in all three cases, even when the remembered one was
        // chosen, so it cannot be tried later on another file. The remembered one is left alone.
        EXPECT_TRUE(hodnoty.Vlozene.Prazdny());
        EXPECT_EQ(hodnoty.Zapamatovane, T(p.Zapamatovane));
    }
}

TEST_F(DatabazeTest, ChranenaDatabazeSeOteviraJenSeSpravnymHeslem) {
    db.Pridej(1);
    db.ChranenaHeslem = true;
    ASSERT_TRUE(db.NastavHeslo("Xq7Tajne"));
    const fs::path p = slozka / "chranena.dtb";
    ASSERT_TRUE(databaze.UlozDatabazi(p, true, true));

    // Neither the password nor its inverted form is anywhere in the file.
    const std::string bajty = Obsah(p);
    // Both forms are searched for, because an inverted password is as good as a plain one to
    // anybody who flips the bits. The marker found below shows that a hash is stored in its place,
    // itself inverted.
    EXPECT_EQ(bajty.find("Xq7Tajne"), std::string::npos);
    EXPECT_EQ(bajty.find(Invertovany("Xq7Tajne")), std::string::npos);
    EXPECT_NE(bajty.find(Invertovany(std::string(TNMediaList::ZnackaHashe) + "$argon2id$")),
              std::string::npos);

    hodnoty.Vlozene = T("xq7tajne");
    // True although nothing was opened: the file is fine and waits for its password. The typed
    // text differs from the right one only in the case of one letter, and the catalogue stays
    // empty.
    EXPECT_TRUE(Otevri(p, true));
    EXPECT_TRUE(databaze.CekaNaHeslo());
    EXPECT_EQ(vyzvyHesla, 1);
    EXPECT_EQ(db.Pocet(), 0);
    EXPECT_TRUE(hodnoty.Vlozene.Prazdny());  // consumed by the attempt
    EXPECT_TRUE(zpravy.Zpravy().empty());
    // The prompt compares against the header that was read.
    EXPECT_TRUE(db.JeHeslo("Xq7Tajne"));
    EXPECT_FALSE(db.JeHeslo("xq7tajne"));
    EXPECT_FALSE(db.JeHeslo(""));

    hodnoty.Vlozene = T("Xq7Tajne");
    // Opens the same file again with the newly typed candidate; the first attempt used up the
    // previous one.
    EXPECT_TRUE(OtevriZnovu());
    EXPECT_FALSE(databaze.CekaNaHeslo());
    EXPECT_EQ(db.Pocet(), 1);
    EXPECT_FALSE(db.Zmenena);

    // A remembered password wins over the entered one.
    hodnoty.Pamatovat = true;
    hodnoty.Zapamatovane = T("Xq7Tajne");
    // A wrong typed password does no harm here, because the remembered one is taken and the typed
    // one is not tried first.
    hodnoty.Vlozene = T("spatne");
    EXPECT_TRUE(Otevri(p, true));
    EXPECT_EQ(db.Pocet(), 1);
}

TEST_F(DatabazeTest, StaryInvertovanyHesloSeOteviraAPriUlozeniZahashuje) {
    const fs::path p = slozka / "stara.dtb";
    const auto data = test::NactiData("databaze_heslo.dtb");
    Zapis(p, std::string(data.begin(), data.end()));
    // Makes sure that the sample really holds the inverted password; otherwise its absence after
    // the save would prove nothing.
    ASSERT_NE(Obsah(p).find(Invertovany("Tajne123")), std::string::npos);

    hodnoty.Vlozene = T("Tajne123");
    ASSERT_TRUE(Otevri(p, true));
    ASSERT_EQ(db.Pocet(), 1);
    // In memory only the hash remains.
    EXPECT_TRUE(db.HesloJeHash());
    EXPECT_EQ(db.Heslo.Pohled().find("Tajne123"), std::string_view::npos);

    ASSERT_TRUE(databaze.UlozDatabazi(p, true, true));
    const std::string bajty = Obsah(p);
    EXPECT_EQ(bajty.find(Invertovany("Tajne123")), std::string::npos);
    EXPECT_EQ(bajty.find("Tajne123"), std::string::npos);

    // Typed again because the first open consumed it. This open checks the password against the
    // hash written by the save.
    hodnoty.Vlozene = T("Tajne123");
    ASSERT_TRUE(Otevri(p, true));
    EXPECT_FALSE(databaze.CekaNaHeslo());
    EXPECT_EQ(db.Pocet(), 1);
}

TEST(HesloDatabaze, NastaveniAOvereni) {
    TNMediaList db(test::Common());
    // Without a password the empty text matches and any other is refused.
    EXPECT_TRUE(db.JeHeslo(""));
    EXPECT_FALSE(db.JeHeslo("abc"));
    ASSERT_TRUE(db.NastavHeslo("abc"));
    EXPECT_TRUE(db.HesloJeHash());
    // The hash has to fit into the file, so its length is held to 255 bytes, the limit the file
    // also sets for Kod.
    EXPECT_LE(db.Heslo.Delka(), 255);
    EXPECT_TRUE(db.JeHeslo("abc"));
    EXPECT_FALSE(db.JeHeslo("abcd"));
    EXPECT_FALSE(db.JeHeslo(""));
    // A legacy plain value compares exactly.
    db.Heslo = T("Plain1");
    EXPECT_TRUE(db.JeHeslo("Plain1"));
    EXPECT_FALSE(db.JeHeslo("plain1"));
    // An empty password removes the protection: the field becomes empty and does not receive a
    // hash of an empty text.
    ASSERT_TRUE(db.NastavHeslo(""));
    EXPECT_TRUE(db.Heslo.Prazdny());
    EXPECT_TRUE(db.JeHeslo(""));
}

// --- opening: failures ---

TEST_F(DatabazeTest, SelhaniOtevreniDajiSvouZpravuAPrazdnouDatabazi) {
    const fs::path dobra = Uloz("dobra.dtb", 3);
    const std::string obsah = Obsah(dobra);
    std::string verze3 = obsah;
    // Offset 15 lies just past the signature. Nothing else is touched, so the version alone causes
    // the refusal.
    verze3[2 + 13] = 3;  // the version after the signature
    Zapis(slozka / "verze3.dtb", verze3);
    Zapis(slozka / "poskozena.dtb", obsah.substr(0, obsah.size() - 40));
    Zapis(slozka / "cizi.dtb", "nic podobneho databazi");

    struct Pripad {
        fs::path Cesta;
        std::string Text;
        std::string Titulek;
    };
    const std::string s = (slozka / "x").parent_path().string() + "/";
    // The message names the path as it was passed, so the relative "a.b" appears without a folder.
    // A foreign file and an unknown version share one text, while a file cut short has its own.
    const std::vector<Pripad> pripady = {
        {slozka / "chybi.dtb",
         "Soubor " + s +
             "chybi.dtb se nepodařilo otevřít!\nPříkazem menu Soubor - Otevřít... otevřete jiný "
             "soubor.\nNyní bude "
             "vytvořena nová databáze.",
         "Databázi nelze otevřít"},
        {"a.b",
         "Soubor a.b se nepodařilo otevřít!\nPříkazem menu Soubor - Otevřít... otevřete jiný soubor.\nNyní "
         "bude "
         "vytvořena nová databáze.",
         "Databázi nelze otevřít"},
        {slozka / "verze3.dtb",
         "Soubor " + s +
             "verze3.dtb je chybné verze.\nSoubor nelze otevřít v této verzi programu.\nSoubor může být "
             "poškozen "
             "nebo používáte zastaralou verzi aplikace.",
         "Soubor nelze otevřít"},
        {slozka / "cizi.dtb",
         "Soubor " + s +
             "cizi.dtb je chybné verze.\nSoubor nelze otevřít v této verzi programu.\nSoubor může být "
             "poškozen "
             "nebo používáte zastaralou verzi aplikace.",
         "Soubor nelze otevřít"},
        {slozka / "poskozena.dtb",
         "Soubor " + s + "poskozena.dtb se nepodařilo otevřít.\nSoubor je pravděpodobně poškozen.",
         "Soubor nelze otevřít"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Cesta.string());
        // Each round first opens three good records, so the empty catalogue afterwards is the work
        // of the failed open and not a leftover of the round before.
        ASSERT_TRUE(Otevri(dobra, true));
        ASSERT_EQ(db.Pocet(), 3);
        zpravy.Vymaz();
        hodnoty.Zalozka = -1;
        EXPECT_FALSE(Otevri(p.Cesta, true));
        EXPECT_EQ(db.Pocet(), 0);
        // A save cannot overwrite the file that failed with an empty database.
        EXPECT_TRUE(db.SouborDatabaze.Prazdny());
        EXPECT_EQ(hodnoty.Zalozka, 0);
        ASSERT_EQ(zpravy.Zpravy().size(), 1u);
        EXPECT_EQ(zpravy.Zpravy()[0], test::OcekavanaZprava(p.Text, p.Titulek, TNIkona::Chyba));
    }
    // A failed open only reads: the damaged file still has the bytes it was given.
    EXPECT_EQ(Obsah(slozka / "poskozena.dtb"), obsah.substr(0, obsah.size() - 40));
}

TEST_F(DatabazeTest, NecitelnySouborMaSvouZpravu) {
    const fs::path p = Uloz("zamcena.dtb", 3);
    ASSERT_TRUE(Otevri(p, true));
    ASSERT_EQ(db.Pocet(), 3);
    // The file is there, but opening it fails, as without the right to read it.
    const TNSelhaniSouboru selhani(TNKrokSouboru::OtevreniCteni, EACCES, p);
    zpravy.Vymaz();
    hodnoty.Zalozka = -1;
    EXPECT_FALSE(Otevri(p, true));
    EXPECT_EQ(db.Pocet(), 0);
    EXPECT_TRUE(db.SouborDatabaze.Prazdny());
    EXPECT_EQ(hodnoty.Zalozka, 0);
    ASSERT_EQ(zpravy.Zpravy().size(), 1u);
    // Unlike the text for a missing or a damaged file, this one points to the access rights.
    EXPECT_EQ(zpravy.Zpravy()[0].Text, "Soubor " + p.string() +
                                           " se nepodařilo otevřít.\nOvěřte, že máte právo přístupu do "
                                           "složky.\nDatabázi můžete otevřít také přes menu Soubor.");
}

TEST_F(DatabazeTest, PrvniSpusteniVytvoriUkazkuJenPrazdneDatabazi) {
    struct Pripad {
        int32_t Spusteni;
        bool Prvni;
        size_t Zprav;
        bool Ukazka;
    };
    // The samples depend on the run count being 0, the message on Prvni. So the very first start
    // is silent and gets samples, the next one is silent without them, and a file that disappears
    // after a successful opening is reported.
    for (const Pripad p : {Pripad{0, false, 0, true}, Pripad{1, false, 0, false}, Pripad{0, true, 1, true}}) {
        SCOPED_TRACE(p.Spusteni);
        hodnoty.Spusteni = p.Spusteni;
        hodnoty.Prvni = p.Prvni;
        zpravy.Vymaz();
        EXPECT_FALSE(Otevri(slozka / "neni.dtb", true));
        EXPECT_EQ(zpravy.Zpravy().size(), p.Zprav);
        EXPECT_EQ(db.Pocet() > 0, p.Ukazka);
        // Holds without samples too: a new database has no file yet and counts as changed.
        EXPECT_TRUE(db.Zmenena);
    }
    // An existing empty database gets the samples on a first run too; a full one does not.
    hodnoty.Spusteni = 5;
    const fs::path prazdna = Uloz("prazdna.dtb", 0);
    const fs::path plna = Uloz("plna.dtb", 1);
    hodnoty.Spusteni = 0;
    ASSERT_TRUE(Otevri(prazdna, true));
    EXPECT_GT(db.Pocet(), 0);
    ASSERT_TRUE(Otevri(plna, true));
    EXPECT_EQ(db.Pocet(), 1);
    // Opening a database that has records adds nothing, so there is nothing to save.
    EXPECT_FALSE(db.Zmenena);
    EXPECT_TRUE(hodnoty.Prvni);
    EXPECT_EQ(hodnoty.Soubor, plna);
}

TEST_F(DatabazeTest, ZaznamBezIDDostaneDalsiIDAZmeni) {
    db.Pridej(1);
    db.Pridej(2);
    // An ID of 0 stands for none. If the next free ID is 3, the record gets 3 on opening and the
    // next free one becomes 4; the catalogue counts as changed so that the new ID reaches the
    // file.
    db.Zaznamy[1].ID = 0;
    const int32_t dalsi = db.DalsiID;
    const fs::path p = slozka / "bezid.dtb";
    ASSERT_TRUE(databaze.UlozDatabazi(p, true, true));
    ASSERT_TRUE(Otevri(p, true));
    EXPECT_EQ(db.Zaznamy[1].ID, dalsi);
    EXPECT_EQ(db.DalsiID, dalsi + 1);
    EXPECT_TRUE(db.Zmenena);
}

TEST_F(DatabazeTest, NeuspesneUlozeniHlasiZpravuANemeniNazev) {
    const fs::path p = Uloz("puvodni.dtb");
    const std::string predtim = Obsah(p);
    db.Pridej(1);
    db.Zmenena = true;
    zpravy.Vymaz();
    // The folder does not exist, so the file cannot be opened for writing.
    const fs::path spatna = slozka / "neexistuje" / "x.dtb";
    EXPECT_FALSE(databaze.UlozDatabazi(spatna, true, true));
    ASSERT_EQ(zpravy.Zpravy().size(), 1u);
    EXPECT_EQ(zpravy.Zpravy()[0].Titulek, "Soubor nelze uložit");
    // Finding the text at position 0 is a check of how the message begins; the rest is not
    // compared.
    EXPECT_EQ(zpravy.Zpravy()[0].Text.rfind("Soubor \"" + spatna.string() + "\" nelze otevřít pro zápis!", 0),
              0u);
    // A failed save leaves everything as it was: the current name, the mark of unsaved changes and
    // the old file.
    EXPECT_EQ(db.SouborDatabaze.Utf8(), p.string());
    EXPECT_TRUE(db.Zmenena);
    EXPECT_EQ(Obsah(p), predtim);
    zpravy.Vymaz();
    // With the second argument false the failure is told only by the return value.
    EXPECT_FALSE(databaze.UlozDatabazi("c:", false, true));
    EXPECT_TRUE(zpravy.Zpravy().empty());
}

// Another program (the command-line tool, a second window) wrote the file after it was
// opened here: the save asks before it replaces that work, and No leaves it on disk.
TEST_F(DatabazeTest, AFileChangedInPlaceBeforeItsPartsWereReadIsNotSavedOver) {
    const fs::path cesta = Uloz("sdilena.dtb");
    ASSERT_TRUE(Otevri(cesta, true));
    {
        // Opened for reading and writing without truncation, so the byte is added to the same file
        // that the catalogue took its parts from.
        std::fstream f(cesta, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(0, std::ios::end);
        f.put('\x7f');
    }
    const std::string cizi = Obsah(cesta);
    // The part is asked for only after the change, so it can no longer be decoded. A part read
    // earlier would have been kept in memory.
    EXPECT_EQ(db.Zaznamy[0].Audio(), nullptr);

    db.Pridej(2);
    db.NastavZmeny(true, true);
    zpravy.Vymaz();
    zpravy.Odpovez(TNOdpoved::Ano);
    // Even the answer Yes cannot help: the unread parts cannot be copied, and saving without them
    // would lose data.
    EXPECT_FALSE(databaze.UlozDatabazi(cesta, true, true));
    // The question, then why the answer cannot be carried out.
    ASSERT_EQ(zpravy.Zpravy().size(), 2u);
    const TNZprava z = ZpravaZmenenehoSouboru(cesta.string());
    EXPECT_EQ(zpravy.Zpravy()[1], test::OcekavanaZprava(z.Text, z.Titulek, TNIkona::Chyba));
    EXPECT_EQ(Obsah(cesta), cizi);
    EXPECT_TRUE(db.Zmenena);
    // Nor under another name: the parts are gone.
    zpravy.Vymaz();
    EXPECT_FALSE(databaze.UlozDatabazi(slozka / "jinam.dtb", true, false));
    EXPECT_FALSE(fs::exists(slozka / "jinam.dtb"));
    ASSERT_EQ(zpravy.Zpravy().size(), 1u);
    EXPECT_EQ(zpravy.Zpravy()[0].Titulek, z.Titulek);
}

TEST_F(DatabazeTest, ASaveAsksBeforeItReplacesAFileAnotherProgramChanged) {
    struct Pripad {
        const char* Nazev;
        bool NovySoubor;  // the other program saves through a new file; else in place, same size
        TNOdpoved Odpoved;
    };
    for (const Pripad& pripad :
         {Pripad{"saved anew, No", true, TNOdpoved::Ne}, Pripad{"saved anew, Yes", true, TNOdpoved::Ano},
          Pripad{"written in place, No", false, TNOdpoved::Ne},
          Pripad{"written in place, Yes", false, TNOdpoved::Ano}}) {
        SCOPED_TRACE(pripad.Nazev);
        const fs::path cesta = Uloz("sdilena.dtb");
        ASSERT_TRUE(Otevri(cesta, true));
        // Saving over our own open or save asks nothing.
        db.Pridej(1);
        zpravy.Vymaz();
        ASSERT_TRUE(databaze.UlozDatabazi(cesta, true, true));
        ASSERT_TRUE(zpravy.Zpravy().empty());

        // The other program is a second TNDatabaze with its own catalogue, settings and messages;
        // the two share only the file and the data folder.
        if (pripad.NovySoubor) {
            TNMediaList jina(test::Common());
            Hodnoty jineHodnoty;
            jineHodnoty.Data = hodnoty.Data;
            test::ZaznamZprav jineZpravy;
            TNDatabaze jinaDatabaze(jina, jineHodnoty, jineZpravy);
            ASSERT_TRUE(jinaDatabaze.OtevriDatabazi(cesta, true));
            jina.Pridej(3);
            ASSERT_TRUE(jinaDatabaze.UlozDatabazi(cesta, true, true));
        } else {
            const auto cas = fs::last_write_time(cesta);
            {
                std::fstream f(cesta, std::ios::in | std::ios::out | std::ios::binary);
                // Overwrites the last byte, so the size stays the same and only the time can give
                // the change away.
                f.seekp(-1, std::ios::end);
                f.put('\x7f');
            }
            // Within one tick of the file clock the time may not move by itself.
            fs::last_write_time(cesta, cas + std::chrono::seconds(2));
        }
        const std::string cizi = Obsah(cesta);

        db.Pridej(2);
        db.NastavZmeny(true, true);
        zpravy.Vymaz();
        zpravy.Odpovez(pripad.Odpoved);
        // The result follows the answer: Yes overwrites the file and succeeds, No returns false.
        EXPECT_EQ(databaze.UlozDatabazi(cesta, true, true), pripad.Odpoved == TNOdpoved::Ano);
        // The question alone: a refused save is no write error.
        ASSERT_EQ(zpravy.Zpravy().size(), 1u);
        EXPECT_EQ(zpravy.Zpravy()[0].Text,
                  "Soubor " + cesta.string() + " byl mezitím změněn jiným programem. Přepsat jej?");
        EXPECT_EQ(zpravy.Zpravy()[0].Titulek, "Uložení databáze");
        EXPECT_EQ(zpravy.Zpravy()[0].Ikona, TNIkona::Otaznik);
        EXPECT_EQ(zpravy.Zpravy()[0].Tlacitka, TNTlacitka::AnoNe);
        if (pripad.Odpoved == TNOdpoved::Ne) {
            // After No the other program's work is still on disk and this catalogue keeps its
            // unsaved changes, so nothing is lost on either side.
            EXPECT_EQ(Obsah(cesta), cizi);
            EXPECT_TRUE(db.Zmenena);
            // The next save asks again.
            zpravy.Vymaz();
            zpravy.Odpovez(TNOdpoved::Ano);
            EXPECT_TRUE(databaze.UlozDatabazi(cesta, true, true));
            EXPECT_EQ(zpravy.Zpravy().size(), 1u);
        }
        // Reached after a Yes in all four cases, because the No cases have just saved again with
        // that answer.
        EXPECT_NE(Obsah(cesta), cizi);
        EXPECT_FALSE(db.Zmenena);
        // Once overwritten, the file is this program's again.
        db.Pridej(1);
        zpravy.Vymaz();
        EXPECT_TRUE(databaze.UlozDatabazi(cesta, true, true));
        EXPECT_TRUE(zpravy.Zpravy().empty());
    }
}

TEST_F(DatabazeTest, ALargeDatabaseGoesToDiskInPiecesAndARefusedValueLeavesTheFileAsItWas) {
    // Several megabytes, so that the save hands on many batches and the open refills
    // its window many times.
    db.NovaDatabaze();
    std::string popis(2000, 'p');
    for (int i = 0; i < 2500; ++i) {
        const int32_t k = db.Pridej(1 + i % 3);
        // One letter moves on with each record, so neighbouring descriptions differ: record 27
        // puts 'b' at position 27. Text read from a wrong place in the file would then show in the
        // comparison.
        popis[static_cast<size_t>(i % 2000)] = static_cast<char>('a' + i % 26);
        db.Zaznamy[static_cast<size_t>(k)].Popis.Prirad(popis);
        db.Zaznamy[static_cast<size_t>(k)].Nazev.Prirad("Záznam " + std::to_string(i));
    }
    // A copy made before the save, as opening the file replaces the records.
    const std::vector<TNMediaItem> zaznamy = db.Zaznamy;
    const fs::path p = slozka / "velka.dtb";
    ASSERT_TRUE(databaze.UlozDatabazi(p, true, true));
    // The descriptions alone take 2500 x 2000 = 5,000,000 bytes; the check keeps the test
    // meaningful if the batch size grows.
    ASSERT_GT(fs::file_size(p), 5u * TNVystup::VelikostDavky);
    const std::string ulozeno = Obsah(p);

    ASSERT_TRUE(Otevri(p, true));
    EXPECT_EQ(db.Zaznamy, zaznamy);

    // A value the file cannot hold in the last record: by then most of the file has
    // gone to the temporary file, which must vanish with the failed save.
    db.Zaznamy.back().Kod.Prirad(std::string(256, 'k'));
    zpravy.Vymaz();
    EXPECT_FALSE(databaze.UlozDatabazi(p, true, true));
    ASSERT_EQ(zpravy.Zpravy().size(), 1u);
    EXPECT_EQ(zpravy.Zpravy()[0].Text, "Text položky Kod je příliš dlouhý, soubor pojme nejvýše 255 bajtů.");
    EXPECT_EQ(Obsah(p), ulozeno);
    // A leftover temporary file would appear in this list. Folders are skipped because the data
    // folder also lies here.
    std::vector<fs::path> soubory;
    for (const auto& e : fs::directory_iterator(slozka.Cesta())) {
        if (e.is_regular_file()) {
            soubory.push_back(e.path().filename());
        }
    }
    EXPECT_EQ(soubory, std::vector<fs::path>{"velka.dtb"});
}

// --- backups ---

TEST_F(DatabazeTest, AutomatickaZalohaPojmenovanaPodleMinuty) {
    fs::create_directories(slozka / "zalohy");
    hodnoty.Zalohovat = true;
    hodnoty.SlozkaZalohy = slozka / "zalohy";
    // The save inside Uloz already makes the backup. Its name starts with the fixed clock's date
    // and minute, 20240503_1407, and ends with the database's own name.
    const fs::path p = Uloz("filmy.dtb");
    const fs::path zaloha = slozka / "zalohy" / "20240503_1407_filmy.dtb";
    ASSERT_TRUE(fs::exists(zaloha));
    // A second save within the minute overwrites that minute's copy.
    db.Pridej(1);
    // 14:07:59 is still the same minute, so the name is the same and the copy is replaced; a
    // second later the minute is 14:08 and a new file appears.
    test::PevneHodiny::Nastav(test::Cas(3, 5, 2024, 14, 7, 59));
    ASSERT_TRUE(databaze.UlozDatabazi(p, true, true));
    EXPECT_EQ(Obsah(zaloha), Obsah(p));
    // Counts the entries of the folder: one, because the second save did not add another copy.
    EXPECT_EQ(std::distance(fs::directory_iterator(slozka / "zalohy"), fs::directory_iterator()), 1);
    test::PevneHodiny::Nastav(test::Cas(3, 5, 2024, 14, 8, 0));
    ASSERT_TRUE(databaze.UlozDatabazi(p, true, true));
    EXPECT_TRUE(fs::exists(slozka / "zalohy" / "20240503_1408_filmy.dtb"));
    EXPECT_TRUE(zpravy.Zpravy().empty());
}

TEST_F(DatabazeTest, ChybejiciSlozkaZalohVypneZalohovani) {
    hodnoty.Zalohovat = true;
    // The folder is not created, which is how a deleted or disconnected one looks to the save.
    hodnoty.SlozkaZalohy = slozka / "smazana";
    const fs::path p = Uloz("filmy.dtb");
    EXPECT_TRUE(fs::exists(p));  // the save itself succeeds
    ASSERT_EQ(zpravy.Zpravy().size(), 1u);
    EXPECT_EQ(zpravy.Zpravy()[0],
              test::OcekavanaZprava(
                  "Složka pro automatické zálohování databáze Kavilon Diskotar neexistuje!\nAutomatické "
                  "zálohování bude "
                  "nyní vypnuto.",
                  "Chyba"));
    EXPECT_FALSE(hodnoty.Zalohovat);
    // With backups turned off the next save has nothing to complain about, so the message is not
    // repeated.
    ASSERT_TRUE(databaze.UlozDatabazi(p, true, true));
    EXPECT_EQ(zpravy.Zpravy().size(), 1u);
}

TEST_F(DatabazeTest, JednorazovaZalohaNemeniAktualniSoubor) {
    const fs::path p = Uloz("filmy.dtb");
    db.Pridej(1);
    db.Zmenena = true;
    zpravy.Vymaz();
    const fs::path zaloha = slozka / "Záloha 2024-05-03 filmy.dtb";
    ASSERT_TRUE(databaze.ZalohujJednorazove(zaloha));
    EXPECT_EQ(db.SouborDatabaze.Utf8(), p.string());
    EXPECT_EQ(hodnoty.Soubor, p);
    // The changes are in the backup but not in the current file, so they still wait to be saved.
    EXPECT_TRUE(db.Zmenena);
    ASSERT_EQ(zpravy.Zpravy().size(), 1u);
    EXPECT_EQ(zpravy.Zpravy()[0], test::OcekavanaZprava("Databáze aplikace Kavilon Diskotar byla úspěšně "
                                                        "zálohována do souboru Záloha 2024-05-03 filmy.dtb",
                                                        "Zálohováno"));
}

// --- covers ---

class ObalyTest : public DatabazeTest {
protected:
    // A saved database "filmy.dtb" whose one record has a cover with a picture.
    void SetUp() override {
        Zapis(slozka / "foto.jpg", Jpeg(600, 400));
        db.Pridej(1);
        // The name has to be set before the picture is taken in, because the covers folder is
        // derived from it. Without a name the picture would go to "obaly_" in the data folder.
        db.SouborDatabaze = T((slozka / "filmy.dtb").string().c_str());
        db.Zaznamy[0].Obaly.Pridej();
        ASSERT_TRUE(databaze.Obaly.NactiObrazek(db.Zaznamy[0].Obaly[0], slozka / "foto.jpg"));
        // Kept as a string of its own, as several tests empty the record's covers and still have
        // to find the file.
        soubor = db.Zaznamy[0].Obaly[0].Soubor.Utf8();
        ASSERT_TRUE(databaze.UlozDatabazi(slozka / "filmy.dtb", true, true));
    }
    std::string soubor;
};

TEST_F(ObalyTest, ObrazekSeZkopirujeANahledMaDelsiStranu135) {
    EXPECT_EQ(databaze.Obaly.VratSlozkuObalu(), slozka / "obaly_filmy.dtb");
    // 3 May 2024 14:07:30 in seconds since 1970 (the clock is taken as it reads).
    EXPECT_EQ(soubor, "img1714745250.jpg");
    EXPECT_EQ(Obsah(slozka / "obaly_filmy.dtb" / soubor), Obsah(slozka / "foto.jpg"));
    const TNMediaObal& obal = db.Zaznamy[0].Obaly[0];
    // The longer side becomes 135 and the other follows the ratio: 400 x 135 / 600 = 90.
    EXPECT_EQ(RozmeryJpeg(obal.Nahled.Pohled()), (std::pair{135, 90}));
    // A second picture in the same second gets a name of its own.
    TNMediaObal druhy;
    ASSERT_TRUE(databaze.Obaly.NactiObrazek(druhy, slozka / "foto.jpg"));
    EXPECT_NE(druhy.Soubor.Utf8(), soubor);

    const auto prehled = databaze.Obaly.VytvorPrehled(obal, VelikostMalehoPrehledu);
    ASSERT_TRUE(prehled.has_value());
    EXPECT_EQ(prehled->Sirka, 40);
    // 40 x 400 / 600 is 26.67, and the fraction is dropped. The pixels take three bytes each with
    // no padding between rows, 3120 in all.
    EXPECT_EQ(prehled->Vyska, 26);
    EXPECT_EQ(prehled->Pixely.size(), 40u * 26u * 3u);
    // A cover without a picture gives no preview.
    EXPECT_FALSE(databaze.Obaly.VytvorPrehled(TNMediaObal{}, 135).has_value());
}

TEST(ObrazkyObalu, RozmeryNahleduPodlePomeru) {
    struct Pripad {
        int w, h, sirka, vyska;
    };
    // A small picture is enlarged (20 x 135 / 50 = 54), a very narrow one keeps at least one pixel
    // (135 / 5000 would round to 0), and fractions are cut off: 997 x 135 / 1003 = 134.19 gives
    // 134.
    for (const Pripad p : {Pripad{600, 400, 135, 90}, Pripad{400, 600, 90, 135}, Pripad{500, 500, 135, 135},
                           Pripad{50, 20, 135, 54}, Pripad{5000, 1, 135, 1}, Pripad{1003, 997, 135, 134}}) {
        SCOPED_TRACE(std::to_string(p.w) + "x" + std::to_string(p.h));
        EXPECT_EQ(RozmeryNahledu(p.w, p.h, 135), (std::pair{p.sirka, p.vyska}));
        const std::string j = Jpeg(p.w, p.h);
        // The thumbnail is made from a real JPEG too, so the computed size and the size of the
        // encoded result are held together.
        const auto n = NahledJpeg({reinterpret_cast<const uint8_t*>(j.data()), j.size()}, 135);
        ASSERT_TRUE(n.has_value());
        EXPECT_EQ(RozmeryJpeg({reinterpret_cast<const char*>(n->data()), n->size()}),
                  (std::pair{p.sirka, p.vyska}));
    }
}

TEST_F(ObalyTest, NeJpegSeOdmitneANezanechaKopii) {
    Zapis(slozka / "obrazek.png", "\x89PNG\r\n\x1a\nnot really");
    TNMediaObal obal;
    // An old thumbnail must not survive a refused picture: the cover ends up with neither a file
    // nor a thumbnail.
    obal.Nahled = T("stary");
    zpravy.Vymaz();
    EXPECT_FALSE(databaze.Obaly.NactiObrazek(obal, slozka / "obrazek.png"));
    EXPECT_TRUE(obal.Soubor.Prazdny());
    EXPECT_TRUE(obal.Nahled.Prazdny());
    ASSERT_EQ(zpravy.Zpravy().size(), 1u);
    EXPECT_EQ(zpravy.Zpravy()[0],
              test::OcekavanaZprava("Chyba při načítání obrázku!\nObrázek není v podporovaném formátu JPG.",
                                    "CHYBA"));
    // One entry, the picture from SetUp: a copy made before the refusal would be the second.
    EXPECT_EQ(std::distance(fs::directory_iterator(slozka / "obaly_filmy.dtb"), fs::directory_iterator()), 1);
    EXPECT_FALSE(databaze.Obaly.NactiObrazek(obal, slozka / "neni.jpg"));
}

TEST_F(ObalyTest, NecitelnyObrazekSeNevezmeANahledHlasiChybu) {
    const fs::path obaly = slozka / "obaly_filmy.dtb";
    // The failure is placed once at opening and once at reading, as a file may open and still fail
    // on its first read.
    for (const TNKrokSouboru krok : {TNKrokSouboru::OtevreniCteni, TNKrokSouboru::Cteni}) {
        SCOPED_TRACE(static_cast<int>(krok));
        {
            // The picture to take in cannot be read: nothing is copied, the cover stays empty.
            const TNSelhaniSouboru selhani(krok, EIO, slozka / "foto.jpg");
            TNMediaObal obal;
            obal.Nahled = T("stary");
            EXPECT_FALSE(databaze.Obaly.NactiObrazek(obal, slozka / "foto.jpg"));
            EXPECT_TRUE(obal.Soubor.Prazdny());
            EXPECT_TRUE(obal.Nahled.Prazdny());
            EXPECT_EQ(std::distance(fs::directory_iterator(obaly), fs::directory_iterator()), 1);
        }
        {
            // The picture in the covers folder is there but cannot be read.
            const TNSelhaniSouboru selhani(krok, EIO, obaly);
            zpravy.Vymaz();
            TNMediaObal& obal = db.Zaznamy[0].Obaly[0];
            // Taking in a new picture clears the thumbnail first, but renewing one keeps the old
            // thumbnail when the picture cannot be read. The copy is there to compare with.
            const TNString nahled = obal.Nahled;
            EXPECT_FALSE(databaze.Obaly.VytvorNahled(obal));
            EXPECT_TRUE(obal.Nahled == nahled);
            ASSERT_EQ(zpravy.Zpravy().size(), 1u);
            EXPECT_EQ(zpravy.Zpravy()[0],
                      test::OcekavanaZprava(
                          "Chyba při načítání obrázku!\nObrázek není v podporovaném formátu JPG.", "CHYBA"));
        }
    }
    // Both failures ended with their blocks, so the same cover works again and was not spoiled by
    // the failed attempts.
    EXPECT_TRUE(databaze.Obaly.VytvorNahled(db.Zaznamy[0].Obaly[0]));
}

TEST_F(ObalyTest, OdebraniObaluSmazeJehoSoubor) {
    ASSERT_TRUE(fs::exists(slozka / "obaly_filmy.dtb" / soubor));
    EXPECT_TRUE(databaze.Obaly.OdeberObal(db.Zaznamy[0].Obaly, 0));
    EXPECT_EQ(db.Zaznamy[0].Obaly.Pocet(), 0);
    EXPECT_FALSE(fs::exists(slozka / "obaly_filmy.dtb" / soubor));
    // The list is empty by now, so index 0 is out of range and the call returns false.
    EXPECT_FALSE(databaze.Obaly.OdeberObal(db.Zaznamy[0].Obaly, 0));
}

TEST_F(ObalyTest, OpustenyObrazekSeSmazeJenKdyzHoZadnyZaznamNejmenuje) {
    struct Pripad {
        const char* Nazev;
        bool Druhy;     // a second record has the same cover (a duplicated record)
        bool VKosi;     // that second record lies in the bin
        bool Pracovni;  // the working record names the picture
        bool Zustane;
    };
    for (const Pripad& p : {Pripad{"named by another record", true, false, false, true},
                            Pripad{"named by a record in the bin", true, true, false, true},
                            Pripad{"named by the working record", false, false, true, true},
                            Pripad{"named by no record", false, false, false, false}}) {
        SCOPED_TRACE(p.Nazev);
        // Records of earlier rounds stay in the catalogue. They do not disturb, because each
        // picture taken in gets a file name of its own.
        const int32_t a = db.Pridej(1);
        ASSERT_GE(a, 0);
        db.Zaznamy[a].Obaly.Pridej();
        db.Zaznamy[a].Obaly.Pridej();  // a cover without a picture names no file
        ASSERT_TRUE(databaze.Obaly.NactiObrazek(db.Zaznamy[a].Obaly[0], slozka / "foto.jpg"));
        const std::vector<std::string> drive = SouboryObalu(db.Zaznamy[a].Obaly);
        ASSERT_EQ(drive, std::vector<std::string>{db.Zaznamy[a].Obaly[0].Soubor.Utf8()});
        if (p.Druhy) {
            const int32_t b = db.Pridej(1);
            // The copy takes over the file name and not the file, so both records rely on one
            // picture. This is why removing a cover from one record does not yet allow the file to
            // be deleted.
            ASSERT_TRUE(db.Zaznamy[b].Obaly.Kopiruj(db.Zaznamy[a].Obaly));
            db.Zaznamy[b].Smazany = p.VKosi;
        }
        // Set in each round, also to an empty list, so the working record does not keep the name
        // given to it in the round before.
        ASSERT_TRUE(db.AktivniZaznam.Obaly.Kopiruj(p.Pracovni ? db.Zaznamy[a].Obaly : TNMediaObaly{}));
        db.Zaznamy[a].Obaly.Vymaz();

        // The return value is the number of files deleted: 0 while some record names the picture,
        // 1 when none does.
        EXPECT_EQ(databaze.Obaly.SmazOpusteneObrazky(drive), p.Zustane ? 0 : 1);
        EXPECT_EQ(fs::exists(slozka / "obaly_filmy.dtb" / drive[0]), p.Zustane);
        // Only the named pictures are looked at.
        EXPECT_TRUE(fs::exists(slozka / "obaly_filmy.dtb" / soubor));
    }
}

TEST_F(ObalyTest, OpusteneObrazkyNesmazouNicMimoSlozkuObalu) {
    Zapis(slozka / "obet.jpg", "obet");
    Zapis(slozka / "obaly_filmy.dtb" / "x", "x");
    // With no record naming a cover, nothing below is kept merely for being in use; the names
    // themselves have to be refused.
    db.Zaznamy[0].Obaly.Vymaz();
    const std::string absolutni = (slozka / "obet.jpg").string();
    // The names climb out with either slash, give a full path, or mean the folder itself. None may
    // count as deleted.
    EXPECT_EQ(databaze.Obaly.SmazOpusteneObrazky({"../obet.jpg", "..\\obet.jpg", absolutni, "", ".", ".."}),
              0);
    EXPECT_EQ(Obsah(slozka / "obet.jpg"), "obet");
    EXPECT_TRUE(fs::is_directory(slozka / "obaly_filmy.dtb"));
    EXPECT_TRUE(fs::exists(slozka / "obaly_filmy.dtb" / "x"));
}

TEST_F(ObalyTest, OznacenyObrazekSeSmazeAzUlozenimDatabaze) {
    const fs::path obrazek = slozka / "obaly_filmy.dtb" / soubor;
    const std::vector<std::string> drive = SouboryObalu(db.Zaznamy[0].Obaly);
    db.Zaznamy[0].Obaly.Vymaz();
    // Only marks the pictures. Deleting them now would break the cover if the user closed without
    // saving, because the file on disk still names it.
    databaze.Obaly.OznacOpusteneObrazky(drive);
    // The file on disk still names the picture, and so does a copy written aside.
    EXPECT_TRUE(fs::exists(obrazek));
    // A copy aside leaves the mark waiting, since the current file was not rewritten. The save of
    // filmy.dtb below carries it out.
    ASSERT_TRUE(databaze.UlozDatabazi(slozka / "kopie.dtb", true, false));
    EXPECT_TRUE(fs::exists(obrazek));
    ASSERT_TRUE(databaze.UlozDatabazi(slozka / "filmy.dtb", true, true));
    EXPECT_FALSE(fs::exists(obrazek));
}

TEST_F(ObalyTest, OznacenyObrazekZustaneKdyzHoSouborDatabazeDalJmenuje) {
    const fs::path obrazek = slozka / "obaly_filmy.dtb" / soubor;
    db.Zaznamy[0].Obaly.Vymaz();
    databaze.Obaly.OznacOpusteneObrazky({soubor});
    // Saved under another name: filmy.dtb, untouched, still names the picture.
    ASSERT_TRUE(databaze.UlozDatabazi(slozka / "jine.dtb", true, true));
    EXPECT_TRUE(fs::exists(obrazek));
    // Closed without saving and opened again: the record has its cover back.
    ASSERT_TRUE(Otevri(slozka / "filmy.dtb", true));
    ASSERT_EQ(db.Zaznamy[0].Obaly.Pocet(), 1);
    // The record names the picture again after the reload, so an old mark must not delete it with
    // this save.
    ASSERT_TRUE(databaze.UlozDatabazi(slozka / "filmy.dtb", true, true));
    EXPECT_TRUE(fs::exists(obrazek));
    EXPECT_TRUE(databaze.Obaly.VytvorNahled(db.Zaznamy[0].Obaly[0]));
}

TEST(ObrazkyObalu, NebezpecneNazvyObaluSeOdmitaji) {
    // Refused are empty names, separators of both systems, drive letters, a colon for a stream,
    // control characters and two dots in a row anywhere, even in "img..jpg".
    for (const char* n : {"", ".", "..", "../x.jpg", "..\\x.jpg", "a/b.jpg", "a\\b.jpg", "C:x.jpg",
                          "C:\\x.jpg", "/etc/passwd", "x.jpg:stream", "a\nb.jpg", "a\tb.jpg", "img..jpg"}) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(JeBezpecnyNazevObalu(n));
    }
    // One character over 255.
    EXPECT_FALSE(JeBezpecnyNazevObalu(std::string(256, 'a')));
    // Spaces, accented letters and a single leading dot are accepted, so the rule does not turn
    // away ordinary file names.
    for (const char* n : {"img1714745250.jpg", "img1_2.jpg", "obal přední.jpg", ".skryty.jpg"}) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(JeBezpecnyNazevObalu(n));
    }
}

TEST_F(ObalyTest, NebezpecnyNazevZDatabazeNesahaMimoSlozkuObalu) {
    // Files outside the covers folder that a crafted database might name.
    Zapis(slozka / "obet.jpg", "obet");
    fs::create_directories(slozka / "zaloha");
    Zapis(slozka / "zaloha" / "obet2.jpg", "obet2");
    for (const char* n : {"../obet.jpg", "..\\obet.jpg", "../zaloha/obet2.jpg"}) {
        SCOPED_TRACE(n);
        // The name is put straight into the record, as if read from a file, bypassing
        // NactiObrazek, which makes up its own names.
        db.Zaznamy[0].Obaly.Pridej();
        const int32_t i = db.Zaznamy[0].Obaly.Pocet() - 1;
        db.Zaznamy[0].Obaly[i].Soubor = T(n);
        zpravy.Vymaz();
        EXPECT_FALSE(databaze.Obaly.VytvorNahled(db.Zaznamy[0].Obaly[i]));
        EXPECT_EQ(zpravy.Zpravy().size(), 1u);
        // Copying out to a backup and back in from it leaves them alone.
        databaze.Obaly.ZkopirujObalyK(slozka / "zaloha" / "kopie.dtb");
        databaze.Obaly.ZkopirujObalyZ(slozka / "zaloha" / "kopie.dtb");
        // True because the cover leaves the list; the file it names is outside the covers folder
        // and stays.
        EXPECT_TRUE(databaze.Obaly.OdeberObal(db.Zaznamy[0].Obaly, i));
    }
    EXPECT_EQ(Obsah(slozka / "obet.jpg"), "obet");
    EXPECT_EQ(Obsah(slozka / "zaloha" / "obet2.jpg"), "obet2");
    // If the way back from the backup used only the last part of "../zaloha/obet2.jpg", the file
    // would turn up here.
    EXPECT_FALSE(fs::exists(slozka / "obaly_filmy.dtb" / "obet2.jpg"));
    EXPECT_TRUE(fs::exists(slozka / "obaly_filmy.dtb" / soubor));
}

TEST_F(ObalyTest, ZalohaAObnoveniNesouObaly) {
    fs::create_directories(slozka / "zalohy");
    const fs::path zaloha = slozka / "zalohy" / "Záloha 2024-05-03 filmy.dtb";
    ASSERT_TRUE(databaze.ZalohujJednorazove(zaloha));
    // The folder beside the backup is "obaly_filmy.dtb", without the "Záloha 2024-05-03 " that the
    // backup's own name starts with. The restore below is given only the backup's path and still
    // has to find it.
    const fs::path obrazekZalohy = slozka / "zalohy" / "obaly_filmy.dtb" / soubor;
    ASSERT_TRUE(fs::exists(obrazekZalohy));
    // A second backup does not overwrite the picture already there.
    Zapis(obrazekZalohy, "uz tam je");
    ASSERT_TRUE(databaze.ZalohujJednorazove(zaloha));
    EXPECT_EQ(Obsah(obrazekZalohy), "uz tam je");
    // Puts the real picture back, because the restore below compares against this file.
    Zapis(obrazekZalohy, Obsah(slozka / "obaly_filmy.dtb" / soubor));
    const std::string zalohaPred = Obsah(zaloha);

    // Restoring in another session: an unnamed, changed database.
    Hodnoty jine;
    jine.Data = slozka / "jina_data";
    fs::create_directories(jine.Data);
    test::ZaznamZprav z2;
    TNMediaList db2(test::Common());
    TNDatabaze obnova(db2, jine, z2);
    ASSERT_TRUE(obnova.ObnovZeZalohy(zaloha));
    EXPECT_EQ(db2.Pocet(), 1);
    // The restored catalogue is changed and has no file name, so it has to be saved under a name
    // of its own and the backup is not written over.
    EXPECT_TRUE(db2.Zmenena);
    EXPECT_TRUE(db2.SouborDatabaze.Prazdny());
    EXPECT_TRUE(jine.Soubor.empty());
    // The pictures are not copied yet, as there is no covers folder of a named database to put
    // them in; the backup's path is remembered until the first save.
    EXPECT_EQ(obnova.Obaly.ZdrojObnovenychObalu(), zaloha);

    // The first save under a new name brings the pictures along.
    fs::create_directories(slozka / "nova");
    const fs::path nova = slozka / "nova" / "sbirka.dtb";
    ASSERT_TRUE(obnova.UlozDatabazi(nova, true, true));
    EXPECT_EQ(Obsah(slozka / "nova" / "obaly_sbirka.dtb" / soubor), Obsah(obrazekZalohy));
    // Cleared once the pictures are copied, so later saves do not go back to the backup for them.
    EXPECT_TRUE(obnova.Obaly.ZdrojObnovenychObalu().empty());
    EXPECT_FALSE(db2.Zmenena);
    EXPECT_EQ(Obsah(zaloha), zalohaPred);
    EXPECT_TRUE(z2.Zpravy().empty());
}

TEST_F(ObalyTest, UlozitJakoNeseObalyDoNoveSlozky) {
    // Saving under another name changes the covers folder, so the pictures have to come along or
    // the records would name files that are not there.
    ASSERT_TRUE(databaze.UlozDatabazi(slozka / "jine.dtb", true, true));
    EXPECT_EQ(databaze.Obaly.VratSlozkuObalu(), slozka / "obaly_jine.dtb");
    EXPECT_TRUE(fs::exists(slozka / "obaly_jine.dtb" / soubor));
}

TEST_F(DatabazeTest, ObalyDatabazeBezNazvuSePrvnimUlozenimPresunou) {
    // Covers taken in before the database had a name lie in "obaly_" of the data folder.
    // The first save moves them into the database's own folder and removes "obaly_" when
    // nothing else is left in it; a file of the same name already there is not replaced.
    struct Pripad {
        const char* Nazev;
        bool CiziSouborVeStareSlozce;
        bool StejnyNazevVNoveSlozce;
    };
    for (const Pripad& p : {Pripad{"only the database's pictures", false, false},
                            Pripad{"another picture stays behind", true, false},
                            Pripad{"the new folder has the same name", false, true}}) {
        SCOPED_TRACE(p.Nazev);
        // Each round has its own folder, so files left behind by one case cannot decide the next.
        const test::DocasnaSlozka kde;
        hodnoty.Data = kde / "data";
        fs::create_directories(hodnoty.Data);
        Zapis(kde / "foto.jpg", Jpeg(60, 40));
        // Gives a catalogue without a file name, which is what sends the pictures to "obaly_".
        db.NovaDatabaze();
        const int32_t z = db.Pridej(1);
        for (int i = 0; i < 2; ++i) {
            db.Zaznamy[z].Obaly.Pridej();
            ASSERT_TRUE(databaze.Obaly.NactiObrazek(db.Zaznamy[z].Obaly[i], kde / "foto.jpg"));
        }
        const fs::path bezNazvu = hodnoty.Data / "obaly_";
        ASSERT_EQ(databaze.Obaly.VratSlozkuObalu(), bezNazvu);
        const std::vector<std::string> obrazky = SouboryObalu(db.Zaznamy[z].Obaly);
        ASSERT_EQ(obrazky.size(), 2u);
        if (p.CiziSouborVeStareSlozce) {
            Zapis(bezNazvu / "cizi.jpg", "cizi");
        }
        const fs::path nova = kde / "obaly_filmy.dtb";
        if (p.StejnyNazevVNoveSlozce) {
            fs::create_directories(nova);
            // Different contents under the name of the first picture show whether the move
            // replaces an existing file.
            Zapis(nova / obrazky[0], "puvodni");
        }
        ASSERT_TRUE(databaze.UlozDatabazi(kde / "filmy.dtb", true, true));
        ASSERT_EQ(databaze.Obaly.Slozka(), nova);
        // The second picture has no rival in any case, so it has to be in the new folder and gone
        // from the old one.
        EXPECT_EQ(Obsah(nova / obrazky[1]), Obsah(kde / "foto.jpg"));
        EXPECT_FALSE(fs::exists(bezNazvu / obrazky[1]));
        if (p.StejnyNazevVNoveSlozce) {
            EXPECT_EQ(Obsah(nova / obrazky[0]), "puvodni");
            // The picture that could not move stays in the old folder, so neither of the two files
            // is lost.
            EXPECT_EQ(Obsah(bezNazvu / obrazky[0]), Obsah(kde / "foto.jpg"));
        } else {
            EXPECT_EQ(Obsah(nova / obrazky[0]), Obsah(kde / "foto.jpg"));
        }
        if (p.CiziSouborVeStareSlozce) {
            EXPECT_EQ(Obsah(bezNazvu / "cizi.jpg"), "cizi");
        }
        // The old folder goes only when it is empty: a foreign picture or one that could not move
        // keeps it.
        EXPECT_EQ(fs::exists(bezNazvu), p.CiziSouborVeStareSlozce || p.StejnyNazevVNoveSlozce);
    }
}

}  // namespace
}  // namespace diskotar
