/*
 * Exercises the address book's behaviour around its file and its list: opening and saving with a
 * remembered path, automatic backup, sorting, deleting, editing and birthday notices. State is
 * shared between the book and a.Hodnoty: loading and saving update the path and the first-open
 * flag there, and a failed backup switches its own setting off. Sorting is lazy, so after an edit
 * or a deletion PotrebaSetridit has to be set before Setrid is sure to reorder anything. Sorting
 * and deleting move the contacts themselves, which makes an index valid just until the next such
 * call, while IDs stay with their contact.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/TNDatumCas.h"
#include "tests/contacts/Pomocne.h"

namespace diskotar::test {
namespace {

namespace fs = std::filesystem;

// The tail of the message after the path. It begins with the quotation mark that closes the one
// opened before the path.
const char* const ZpravaNelzeOtevrit =
    "\" se nepodařilo otevřít!\nPříkazem menu Kontakty - Otevřít soubor... otevřete jiný soubor.\nNyní bude "
    "vytvořena nová databáze kontaktů.";

// A missing file gives a new, modified address book; the message only once a file
// has ever been opened.
TEST(OtevreniKontaktu, ChybejiciSouborDaNovyAdresar) {
    for (const bool drive : {false, true}) {
        for (const char* jmeno : {"neni.dat", ""}) {
            SCOPED_TRACE(std::string(drive ? "after a first open, " : "never opened, ") + "'" + jmeno + "'");
            Adresar a;
            a.Hodnoty.PrvniOtevren = drive;
            // This contact makes it visible that the old contents are dropped, even when no
            // message is shown.
            a.K().PridejKontakt(T("Zmizí"));
            // The empty entry in the name list selects the bare path "C:", which has a drive but
            // no file name.
            const fs::path cesta = *jmeno ? a.Slozka / jmeno : fs::path("C:");
            // False does not mean that the book is unchanged here: it has been replaced by an
            // empty one with the five default groups, marked as modified so that it counts as
            // unsaved.
            EXPECT_FALSE(a.K().NactiSoubor(cesta, true));
            EXPECT_EQ(a.K().Pocet(), 0);
            EXPECT_EQ(a.K().Skupiny.Pocet(), 5);
            EXPECT_TRUE(a.K().Zmeneno);
            if (!drive) {
                EXPECT_TRUE(a.Zpravy.Zpravy().empty());
                continue;
            }
            ASSERT_EQ(a.Zpravy.Zpravy().size(), 1u);
            EXPECT_EQ(a.Zpravy.Zpravy()[0],
                      test::OcekavanaZprava("Soubor kontaktů \"" + cesta.string() + ZpravaNelzeOtevrit,
                                            "Kontakty nelze otevřít", TNIkona::Chyba));
        }
    }
}

// The flag has a different effect on each side. Loading without it empties the remembered path and
// marks the book as changed, because its contents then belong to no file. Saving without it leaves
// both as they were. PrvniOtevren and PotrebaSetridit are set by a load in either case.
TEST(OtevreniKontaktu, ZapamatovatUrcujeSouborAZmenu) {
    for (const bool zapamatovat : {true, false}) {
        SCOPED_TRACE(zapamatovat);
        Adresar a;
        a.Hodnoty.Soubor = "/jiny/kontakty.dat";
        const fs::path cesta = a.Slozka / "moje.dat";
        fs::copy_file(Fixtura("kontakty_v1.dat"), cesta);
        ASSERT_TRUE(a.K().NactiSoubor(cesta, zapamatovat));
        EXPECT_TRUE(a.Hodnoty.PrvniOtevren);
        EXPECT_TRUE(a.K().PotrebaSetridit);
        EXPECT_EQ(a.K().Zmeneno, !zapamatovat);
        EXPECT_EQ(a.Hodnoty.Soubor, zapamatovat ? cesta : fs::path());

        // Saving a copy (remember = false) changes neither the path nor the flag.
        a.Hodnoty.Soubor = "/jiny/kontakty.dat";
        a.K().Zmeneno = true;
        ASSERT_TRUE(a.K().UlozSoubor(a.Slozka / "kopie.dat", zapamatovat));
        EXPECT_EQ(a.K().Zmeneno, !zapamatovat);
        EXPECT_EQ(a.Hodnoty.Soubor, zapamatovat ? a.Slozka / "kopie.dat" : fs::path("/jiny/kontakty.dat"));
    }
}

TEST(OtevreniKontaktu, VychoziSouborVeSlozceDat) {
    Adresar a;
    a.Hodnoty.Soubor = a.Slozka / "neexistuje.dat";
    // The call also writes its result into the settings. A remembered path that no longer exists
    // is replaced by the default name in the data folder, although no file exists there yet. A
    // path that exists is kept.
    EXPECT_EQ(a.K().UrciSouborKontaktu(), a.Slozka / "diskotar1.kontakty.dat");
    EXPECT_EQ(a.Hodnoty.Soubor, a.Slozka / "diskotar1.kontakty.dat");

    const fs::path existujici = a.Slozka / "moje.dat";
    fs::copy_file(Fixtura("kontakty_v1.dat"), existujici);
    a.Hodnoty.Soubor = existujici;
    EXPECT_EQ(a.K().UrciSouborKontaktu(), existujici);
}

// In the portable installation remembered paths keep only their file name, in the data folder.
TEST(OtevreniKontaktu, PrenosnaInstalaceCteZeSlozkyDat) {
    Adresar a;
    a.Hodnoty.Prenosna = true;
    DocasnaSlozka jinde;
    fs::copy_file(Fixtura("kontakty_v1.dat"), a.Slozka / "kontakty.dat");
    // The file exists in the data folder and not in jinde, so the load can succeed only if the
    // given folder is replaced.
    ASSERT_TRUE(a.K().NactiSoubor(jinde / "kontakty.dat", true));
    EXPECT_EQ(a.K().Pocet(), 2);
    EXPECT_EQ(a.Hodnoty.Soubor, a.Slozka / "kontakty.dat");

    a.K().PridejKontakt(T("Nový"));
    ASSERT_TRUE(a.K().UlozSoubor(jinde / "ulozene.dat", true));
    EXPECT_TRUE(fs::exists(a.Slozka / "ulozene.dat"));
    EXPECT_FALSE(fs::exists(jinde / "ulozene.dat"));

    // A restore or a one-time backup (remember = false) uses the path as given.
    ASSERT_TRUE(a.K().UlozSoubor(jinde / "zaloha.dat", false));
    EXPECT_TRUE(fs::exists(jinde / "zaloha.dat"));
    // A load redirected to the data folder would fail, since zaloha.dat was written to jinde. The
    // count of 3 is the two fixture contacts and the one added above.
    ASSERT_TRUE(a.K().NactiSoubor(jinde / "zaloha.dat", false));
    EXPECT_EQ(a.K().Pocet(), 3);
}

// The reference order: the neighbour exchanges the stable sort replaces.
std::vector<std::string> BublinkoveRazeni(const TNKontakty& k, bool sestupne) {
    std::vector<TNKontakt> v = k.Kontakty;
    for (bool prohozeno = true; prohozeno;) {
        prohozeno = false;
        for (size_t i = 0; i + 1 < v.size(); ++i) {
            const int c = Common().PorovnejTexty(v[i].CeleJmeno, v[i + 1].CeleJmeno);
            if (sestupne ? c < 0 : c > 0) {
                std::swap(v[i], v[i + 1]);
                prohozeno = true;
            }
        }
    }
    std::vector<std::string> r;
    for (const auto& c : v) {
        // The ID tells contacts of the same name apart, without which a change of order among
        // equals would not be seen.
        r.push_back(c.CeleJmeno.Utf8() + "#" + std::to_string(c.ID));
    }
    return r;
}

// Gives the book's current order in the same form as BublinkoveRazeni, so that the two lists can
// be compared directly.
std::vector<std::string> JmenaSID(const TNKontakty& k) {
    std::vector<std::string> r;
    for (const auto& c : k.Kontakty) {
        r.push_back(c.CeleJmeno.Utf8() + "#" + std::to_string(c.ID));
    }
    return r;
}

TEST(RazeniKontaktu, StabilniJakoVymenySousedu) {
    // "Adam" appears with IDs 3, 6 and 11 and has to keep that sequence in both directions. A
    // descending sort made by reversing the ascending result would give 11, 6, 3 and fail. The
    // empty name is a valid key too.
    const char* jmena[] = {"Šimon", "adam",  "Adam", "Čeněk", "Eva", "Adam",
                           "",      "Cyril", "Eva",  "Žofie", "Adam"};
    for (const bool sestupne : {false, true}) {
        SCOPED_TRACE(sestupne ? "descending" : "ascending");
        Adresar a;
        for (const char* j : jmena) {
            a.K().PridejKontakt(T(j));
        }
        // Has to be computed before Setrid, which reorders Kontakty in place.
        const auto ocekavane = BublinkoveRazeni(a.K(), sestupne);
        a.K().PotrebaSetridit = true;
        a.K().Setrid(0, sestupne);
        EXPECT_EQ(JmenaSID(a.K()), ocekavane);
        EXPECT_FALSE(a.K().PotrebaSetridit);
        EXPECT_EQ(a.K().PosledniTrideni, 0);
        EXPECT_EQ(a.K().PosledniSestupne, sestupne);
        for (size_t i = 0; i < a.K().Poradi.size(); ++i) {
            // The contacts themselves have been moved, so Poradi is the plain sequence 0, 1, 2 and
            // so on after a sort by name.
            EXPECT_EQ(a.K().Poradi[i], static_cast<int32_t>(i));
        }
    }
}

TEST(RazeniKontaktu, BezZmenyRezimuSeNepreradi) {
    Adresar a;
    for (const char* j : {"B", "A", "C"}) {
        a.K().PridejKontakt(T(j));
    }
    a.K().Setrid(0, true);
    EXPECT_EQ(Jmena(a.K()), (std::vector<std::string>{"C", "B", "A"}));
    // Only the direction changes: nothing moves until a re-sort is asked for.
    a.K().Setrid(0, false);
    EXPECT_EQ(Jmena(a.K()), (std::vector<std::string>{"C", "B", "A"}));
    // The new direction is stored at once although the list still runs downwards, so Sestupne does
    // not describe the current order until the next real sort.
    EXPECT_FALSE(a.K().Sestupne);
    a.K().PotrebaSetridit = true;
    a.K().Setrid(0, false);
    EXPECT_EQ(Jmena(a.K()), (std::vector<std::string>{"A", "B", "C"}));
    // File order moves nothing, and switching back re-sorts because the mode changed.
    a.K().PridejKontakt(T("0"));
    a.K().Setrid(1, false);
    EXPECT_EQ(Jmena(a.K()), (std::vector<std::string>{"A", "B", "C", "0"}));
    a.K().Setrid(0, false);
    EXPECT_EQ(Jmena(a.K()), (std::vector<std::string>{"0", "A", "B", "C"}));
}

TEST(MazaniKontaktu, PosledniNeoznaceneVyplniMezery) {
    struct Pripad {
        std::vector<int> oznacene;
        std::vector<std::string> po;
    };
    // A gap is filled from the end by the last contact that is not marked. Removing A from A, B, C
    // moves C to the front and gives C, B. With A and C marked, C cannot serve as filler, so B
    // takes index 0.
    const Pripad pripady[] = {
        {{0}, {"C", "B"}}, {{1}, {"A", "C"}}, {{2}, {"A", "B"}},     {{0, 1}, {"C"}},
        {{0, 2}, {"B"}},   {{0, 1, 2}, {}},   {{}, {"A", "B", "C"}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(::testing::PrintToString(p.oznacene));
        Adresar a;
        for (const char* j : {"A", "B", "C"}) {
            a.K().PridejKontakt(T(j));
        }
        // Sorting first gives each case the known order A, B, C, so the marked indexes 0, 1 and 2
        // mean these names.
        a.K().Setrid(0, false);
        for (const int i : p.oznacene) {
            a.K().Kontakty[static_cast<size_t>(i)].KOdstraneni = true;
        }
        a.K().VymazOznacene();
        EXPECT_EQ(Jmena(a.K()), p.po);
        EXPECT_EQ(a.K().Poradi.size(), p.po.size());
    }
    // The page then asks for a re-sort, which orders by name again.
    Adresar a;
    for (const char* j : {"A", "B", "C"}) {
        a.K().PridejKontakt(T(j));
    }
    a.K().Setrid(0, false);
    // Removing a single contact follows the same rule: index 0 held A and now holds C. An index
    // kept from before the call may therefore point to another contact.
    ASSERT_TRUE(a.K().VymazKontakt(0));
    EXPECT_EQ(Jmena(a.K()), (std::vector<std::string>{"C", "B"}));
    EXPECT_TRUE(a.K().Zmeneno);
    a.K().PotrebaSetridit = true;
    a.K().Setrid(0, false);
    EXPECT_EQ(Jmena(a.K()), (std::vector<std::string>{"B", "C"}));
}

TEST(KontaktyUpravy, AktivniKontaktSeKopirujeBezID) {
    Adresar a;
    a.K().PridejKontakt(T("Stávající"));
    // An ID that must not be taken over: the new contact gets the next free one, 2, and DalsiID
    // moves on to 3.
    a.K().AktivniKontakt.ID = 99;
    a.K().AktivniKontakt.CeleJmeno = T("Nová");
    a.K().AktivniKontakt.Email = T("nova@example.cz");
    a.K().AktivniKontakt.Skupiny = {1, 3};
    const int32_t i = a.K().UlozAktivniJakoNovy();
    ASSERT_EQ(i, 1);
    EXPECT_EQ(a.K().Kontakty[1].ID, 2);
    EXPECT_EQ(a.K().Kontakty[1].Email.Utf8(), "nova@example.cz");
    EXPECT_EQ(a.K().Kontakty[1].Skupiny, (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(a.K().DalsiID, 3);
    EXPECT_TRUE(a.K().Zmeneno);
    EXPECT_TRUE(a.K().PotrebaSetridit);

    a.K().AktivniKontakt.CeleJmeno = T("Přepsaná");
    // Overwriting copies the active contact's data, but the target keeps its own ID 1.
    ASSERT_TRUE(a.K().UlozAktivniDo(0));
    EXPECT_EQ(a.K().Kontakty[0].ID, 1);
    EXPECT_EQ(a.K().Kontakty[0].CeleJmeno.Utf8(), "Přepsaná");
    // With two contacts the valid indexes are 0 and 1, so 2 is refused. A negative count is
    // refused likewise, and a larger one extends Poradi with the new positions.
    EXPECT_FALSE(a.K().UlozAktivniDo(2));
    EXPECT_FALSE(a.K().NastavPocet(-1));
    ASSERT_TRUE(a.K().NastavPocet(5));
    EXPECT_EQ(a.K().Poradi, (std::vector<int32_t>{0, 1, 2, 3, 4}));
}

// Common ground for the backup tests: backup is on, its target is a separate temporary folder, and
// the book holds one contact.
struct ZalohaKontaktu : ::testing::Test {
    Adresar a;
    DocasnaSlozka zalohy;
    // The clock is fixed because the backup's name starts with the date, hour and minute of the
    // save: 31 January 2024, 9:45 gives "20240131_0945_". The seconds are set but do not appear in
    // the name.
    PevneHodiny hodiny{[] {
        TNDatumCas t = TNDatumCas::Datum(31, 1, 2024);
        t.Hodina = 9;
        t.Minuta = 45;
        t.Sekunda = 30;
        return t;
    }()};
    int odskrtnuto = 0;

    void SetUp() override {
        a.Hodnoty.Zalohovat = true;
        a.Hodnoty.SlozkaZalohy = zalohy.Cesta();
        // Counts how often the book asks for the automatic backup option to be unticked.
        a.K().OdskrtniAutomatickeZalohovani = [this] { ++odskrtnuto; };
        a.K().PridejKontakt(T("Eva"));
    }
};

TEST_F(ZalohaKontaktu, KopieSeJmenemZCasu) {
    const fs::path cesta = a.Slozka / "kontakty.dat";
    ASSERT_TRUE(a.K().UlozSoubor(cesta, true));
    const fs::path zaloha = zalohy / "20240131_0945_kontakty.dat";
    ASSERT_TRUE(fs::exists(zaloha));
    // The backup has to match the saved file byte for byte.
    EXPECT_EQ(NactiData(zaloha), NactiData(cesta));
    EXPECT_TRUE(a.Zpravy.Zpravy().empty());
    EXPECT_TRUE(a.Hodnoty.Zalohovat);
    EXPECT_EQ(odskrtnuto, 0);

    // A one-time copy is backed up as well.
    ASSERT_TRUE(a.K().UlozSoubor(a.Slozka / "kopie.dat", false));
    EXPECT_TRUE(fs::exists(zalohy / "20240131_0945_kopie.dat"));

    // Switched off: no copy.
    a.Hodnoty.Zalohovat = false;
    ASSERT_TRUE(a.K().UlozSoubor(a.Slozka / "treti.dat", true));
    EXPECT_FALSE(fs::exists(zalohy / "20240131_0945_treti.dat"));
}

TEST_F(ZalohaKontaktu, SelhaniVypneZalohovani) {
    struct Pripad {
        const char* nazev;
        const char* zprava;
        bool slozkaExistuje;
    };
    const Pripad pripady[] = {
        {"missing folder",
         "Složka pro automatické zálohování kontaktů neexistuje!\nAutomatické zálohování bude nyní vypnuto.",
         false},
        {"copy fails",
         "Automatické zálohování kontaktů se nezdařilo!\nDisk může být plný nebo nemáte dostatečná "
         "přístupová "
         "práva do složky pro zálohování.Automatické zálohování bude nyní vypnuto.",
         true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // The cases share one book and the failure in the first switches backup off, so it has to
        // be switched on again or the second would never try to copy. The messages and the counter
        // are reset for the same reason.
        a.Hodnoty.Zalohovat = true;
        a.Zpravy.Vymaz();
        odskrtnuto = 0;
        if (p.slozkaExistuje) {
            a.Hodnoty.SlozkaZalohy = zalohy.Cesta();
            // A folder where the copy should go: the copy cannot replace it.
            fs::create_directory(zalohy / "20240131_0945_kontakty.dat");
        } else {
            a.Hodnoty.SlozkaZalohy = zalohy / "neni";
        }
        const fs::path cesta = a.Slozka / "kontakty.dat";
        // The result speaks for the contact file alone: it is saved and true is returned even
        // though the backup failed.
        EXPECT_TRUE(a.K().UlozSoubor(cesta, true));
        EXPECT_TRUE(fs::exists(cesta));
        ASSERT_EQ(a.Zpravy.Zpravy().size(), 1u);
        EXPECT_EQ(a.Zpravy.Zpravy()[0], test::OcekavanaZprava(p.zprava, "Chyba", TNIkona::Chyba));
        EXPECT_FALSE(a.Hodnoty.Zalohovat);
        EXPECT_EQ(odskrtnuto, 1);
    }
}

TEST(NarozeninyKontaktu, JenVDenAMesicNarozenin) {
    struct Pripad {
        TNDatumCas dnes;
        std::vector<std::string> texty;
    };
    // Day and month must both match and the year plays no part. Someone born on 29 February gets
    // no notice on 28 February or 1 March of 2023, a year without that day. On 15 June two
    // contacts have a birthday, but one has Upozornovat off, so a single text is expected.
    const Pripad pripady[] = {
        {TNDatumCas::Datum(29, 2, 2024), {"Přestupná má dnes narozeniny."}},
        {TNDatumCas::Datum(28, 2, 2023), {}},
        {TNDatumCas::Datum(1, 3, 2023), {}},
        {TNDatumCas::Datum(1, 3, 2024), {}},
        {TNDatumCas::Datum(15, 6, 2030), {"Červnová má dnes narozeniny."}},
    };
    Adresar a;
    const struct {
        const char* jmeno;
        TNDatumCas datum;
        bool upozornovat;
    } kontakty[] = {
        {"Přestupná", TNDatumCas::Datum(29, 2, 1996), true},
        {"Červnová", TNDatumCas::Datum(15, 6, 1980), true},
        {"Tichá", TNDatumCas::Datum(15, 6, 1980), false},
    };
    for (const auto& k : kontakty) {
        const int32_t i = a.K().PridejKontakt(T(k.jmeno));
        a.K().Kontakty[static_cast<size_t>(i)].DatumNarozeni = k.datum;
        a.K().Kontakty[static_cast<size_t>(i)].Upozornovat = k.upozornovat;
    }
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.dnes.TextDatum());
        // The clock is fixed for one round, and Narozeniny has to be called while it exists.
        const PevneHodiny hodiny(p.dnes);
        std::vector<std::string> texty;
        for (const auto& n : a.K().Narozeniny()) {
            texty.push_back(n.Text);
            EXPECT_EQ(n.DruhyText, "Kliknutím sem otevřete okno s informacemi o kontaktu...");
            // Index is a position in Kontakty, so it leads back to the contact named in the text
            // as long as the list is not reordered.
            EXPECT_EQ(a.K().Kontakty[static_cast<size_t>(n.Index)].CeleJmeno.Utf8() + " má dnes narozeniny.",
                      n.Text);
        }
        EXPECT_EQ(texty, p.texty);
    }
}

}  // namespace
}  // namespace diskotar::test
