/*
 * Exercises the catalogue's code lists (categories, keywords, video regions, sounds and subtitles)
 * and the fixed option texts that are looked up by index. A typical test fills a list with Vychozi
 * or Pridej, changes or searches it, and compares names and IDs read back in list order. Positions
 * and IDs are kept apart throughout: a position changes with sorting and removal, while an ID
 * stays with its entry and comes from the counter DalsiID. Loading is fed with bytes assembled by
 * Blok, and a successful load must save back to the same bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "catalogue/TNCiselnik.h"
#include "core/TNVstup.h"
#include "core/TNVystup.h"
#include "tests/catalogue/Pomocne.h"

namespace diskotar {
namespace {

using test::T;

std::vector<std::string> Nazvy(const TNCiselnik& c) {
    std::vector<std::string> v;
    for (const auto& p : c.Polozky) {
        v.push_back(p.Nazev.Utf8());
    }
    return v;
}

std::vector<int32_t> IDs(const TNCiselnik& c) {
    std::vector<int32_t> v;
    for (const auto& p : c.Polozky) {
        v.push_back(p.ID);
    }
    return v;
}

// Compares each neighbouring pair with the collation of test::Common(). Equal neighbours pass,
// which the repeated "Sport" needs, and a list of no or one entry passes without a comparison.
void OcekavejSerazeno(const TNCiselnik& c) {
    for (int32_t i = 1; i < c.Pocet(); ++i) {
        EXPECT_LE(test::Common().PorovnejTexty(c.Polozky[static_cast<size_t>(i - 1)].Nazev,
                                               c.Polozky[static_cast<size_t>(i)].Nazev),
                  0)
            << c.Polozky[static_cast<size_t>(i - 1)].Nazev.Utf8() << " / "
            << c.Polozky[static_cast<size_t>(i)].Nazev.Utf8();
    }
}

TEST(Ciselniky, VychoziKategorieJsou77SerazenychSTremiSporty) {
    TNMediaKategorie k;
    k.Vychozi(test::Common());
    // An assertion that stops the test, because the loop below reads 77 IDs by index.
    ASSERT_EQ(k.Pocet(), 77);
    // The counter stands one above the last ID given: 77 entries, so 78 comes next.
    EXPECT_EQ(k.DalsiID, 78);
    OcekavejSerazeno(k);
    // The IDs were given in the order of adding, before the sort.
    auto ids = IDs(k);
    // The name sort has scattered the IDs. Sorting this copy turns "each of 1 to 77 exactly once"
    // into a plain comparison with i + 1.
    std::sort(ids.begin(), ids.end());
    for (int32_t i = 0; i < 77; ++i) {
        EXPECT_EQ(ids[static_cast<size_t>(i)], i + 1);
    }
    const auto nazvy = Nazvy(k);
    EXPECT_EQ(nazvy.front(), "Akční");
    EXPECT_EQ(nazvy.back(), "Životopisný");
    // NajdiID turns an ID into a position, which then indexes Polozky. ID 1 is the first category
    // added and ID 77 the last, wherever the sort has put them.
    EXPECT_EQ(k.Polozky[static_cast<size_t>(k.NajdiID(1))].Nazev, T("Blues"));
    EXPECT_EQ(k.Polozky[static_cast<size_t>(k.NajdiID(77))].Nazev, T("Počítače"));
    // Three "Sport" entries with their own IDs, kept in the order they were added.
    std::vector<int32_t> sporty;
    for (const auto& p : k.Polozky) {
        if (p.Nazev == T("Sport")) {
            sporty.push_back(p.ID);
        }
    }
    EXPECT_EQ(sporty, (std::vector<int32_t>{47, 69, 74}));
    // Č is a letter of its own after C, Ž after Z.
    EXPECT_LT(std::find(nazvy.begin(), nazvy.end(), "Country"),
              std::find(nazvy.begin(), nazvy.end(), "Český"));
    EXPECT_LT(std::find(nazvy.begin(), nazvy.end(), "Český"), std::find(nazvy.begin(), nazvy.end(), "Dance"));
}

TEST(Ciselniky, VychoziSeznamyFilmuAKlicovaSlova) {
    TNMediaKeyWords slova;
    // Keywords have no default entries, so the list stays empty and the counter stays at its
    // start.
    slova.Vychozi(test::Common());
    EXPECT_EQ(slova.Pocet(), 0);
    EXPECT_EQ(slova.DalsiID, 1);

    TNMediaVideoRegiony regiony;
    regiony.Vychozi(test::Common());
    EXPECT_EQ(Nazvy(regiony), (std::vector<std::string>{
                                  "0. Všechny", "1. USA, Kanada", "2. Západní Evropa, Japonsko, jižní Afrika",
                                  "3. Jihovýchodní Asie", "4. Austrálie, Jižní Amerika",
                                  "5. Východní Evropa, Rusko, Afrika", "6. Čína", "Bez regionů"}));
    // Here IDs and positions run in step, with the ID always one higher than the position.
    EXPECT_EQ(IDs(regiony), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));

    TNMediaVideoZvuky zvuky;
    zvuky.Vychozi(test::Common());
    ASSERT_EQ(zvuky.Pocet(), 18);
    EXPECT_EQ(Nazvy(zvuky)[0], "DTS česky");
    EXPECT_EQ(Nazvy(zvuky)[4], "5.1 anglicky");
    EXPECT_EQ(Nazvy(zvuky)[17], "2ch polsky");
    EXPECT_EQ(IDs(zvuky)[17], 18);

    TNMediaVideoTitulky titulky;
    titulky.Vychozi(test::Common());
    EXPECT_EQ(Nazvy(titulky), (std::vector<std::string>{"anglické", "bulharské", "české", "francouzské",
                                                        "italské", "německé", "polské", "slovenské"}));
    // The names are in alphabetical order but the IDs are not, so numbering came before sorting:
    // "české" was added first, "anglické" second and "slovenské" third.
    EXPECT_EQ(IDs(titulky), (std::vector<int32_t>{2, 4, 1, 5, 8, 6, 7, 3}));

    // Resetting again keeps counting: IDs are never given twice.
    regiony.Vychozi(test::Common());
    // The first reset gave 1 to 8, so the second gives 9 to 16 and leaves the counter at 17.
    EXPECT_EQ(IDs(regiony).front(), 9);
    EXPECT_EQ(regiony.DalsiID, 17);
}

TEST(Ciselniky, NajdiNazevBezOhleduNaVelikostAzZ) {
    TNMediaKategorie k;
    k.Vychozi(test::Common());
    const int32_t rock = k.NajdiNazev(T("Rock"), false);
    ASSERT_GE(rock, 0);
    EXPECT_EQ(k.NajdiNazev(T("ROCK"), false), rock);
    // The second argument asks for a missing name to be added. A name that matches after folding
    // must still return the old entry, and the count of 77 below confirms that nothing was added.
    EXPECT_EQ(k.NajdiNazev(T("rOcK"), true), rock);
    EXPECT_EQ(k.NajdiNazev(T("Rock "), false), -1);  // another length
    EXPECT_EQ(k.NajdiNazev(T("ČESKÝ"), false), -1);  // only A-Z fold
    EXPECT_EQ(k.Pocet(), 77);
    // Missing and asked to add: appended with the next ID.
    const int32_t novy = k.NajdiNazev(T("Rock "), true);
    // The new entry goes to the end, position 77 after 0 to 76, and is not sorted in.
    EXPECT_EQ(novy, 77);
    EXPECT_EQ(k.IDNaPozici(novy), 78);
    EXPECT_EQ(k.NajdiNazev(T("rock "), false), novy);
    // The first of equal names wins.
    EXPECT_EQ(k.IDNaPozici(k.NajdiNazev(T("sport"), false)), 47);
}

TEST(Ciselniky, PoziceAIDMimoSeznam) {
    TNMediaVideoRegiony r;
    r.Vychozi(test::Common());
    EXPECT_EQ(r.IDNaPozici(-1), -1);
    // With eight regions the valid positions are 0 to 7, so 8 is the first one outside, although 8
    // is a valid ID.
    EXPECT_EQ(r.IDNaPozici(8), -1);
    EXPECT_EQ(r.IDNaPozici(0), 1);
    EXPECT_EQ(r.NajdiID(8), 7);
    EXPECT_EQ(r.NajdiID(9), -1);
    EXPECT_EQ(r.NajdiID(0), -1);
}

TEST(Ciselniky, OdebranaPolozkaUvolniMistoAleNeID) {
    TNMediaVideoZvuky z;
    z.Vychozi(test::Common());
    z.Odeber(0);
    // A position outside the list is ignored, so only the first call removes an entry and 18
    // becomes 17.
    z.Odeber(100);
    EXPECT_EQ(z.Pocet(), 17);
    EXPECT_EQ(z.Polozky[0].Nazev, T("5.1 česky"));
    EXPECT_EQ(z.NajdiID(1), -1);
    // The defaults used IDs 1 to 18. The freed ID 1 is not given again, so the new entry gets 19.
    EXPECT_EQ(z.IDNaPozici(z.Pridej(T("nový"))), 19);
    // The addition brought the count back to 18, which makes 17 the last valid position.
    z.Prohod(0, 17);
    EXPECT_EQ(z.Polozky[0].Nazev, T("nový"));
    EXPECT_FALSE(z.NastavPocet(-1));
    EXPECT_TRUE(z.NastavPocet(2));
    EXPECT_EQ(z.Pocet(), 2);
}

TEST(Ciselniky, TrideniJeStabilniAIDZustavajiUPolozek) {
    TNMediaKeyWords s;
    for (const char* n : {"beta", "Alfa", "beta", "alfa", "Beta", "ALFA"}) {
        s.Pridej(T(n));
    }
    s.Setrid(test::Common());
    // Names differing only in case are ordered with capitals first. The two identical "beta"
    // entries keep their order of adding, seen below as ID 1 before ID 3.
    EXPECT_EQ(Nazvy(s), (std::vector<std::string>{"ALFA", "Alfa", "alfa", "Beta", "beta", "beta"}));
    EXPECT_EQ(IDs(s), (std::vector<int32_t>{6, 2, 4, 5, 1, 3}));
}

TEST(Ciselniky, KopieNeseIPocitadlo) {
    TNMediaKategorie k;
    k.Vychozi(test::Common());
    k.Pridej(T("navíc"));
    TNMediaKategorie pracovni;
    // The defaults leave the counter at 78 and "navíc" takes that ID, so the copy has to carry on
    // from 79.
    ASSERT_TRUE(pracovni.Kopiruj(k));
    EXPECT_EQ(pracovni, k);
    // A new entry of the working copy must not take an ID the list has given.
    EXPECT_EQ(pracovni.IDNaPozici(pracovni.Pridej(T("další"))), 79);
}

// Assembles a stored list: version, count, next ID, then an ID and a text for each entry. The
// count is written as given and not taken from p, so a case can declare more entries than it
// holds.
std::vector<uint8_t> Blok(int32_t verze, int32_t pocet, int32_t dalsi,
                          std::vector<std::pair<int32_t, const char*>> p) {
    TNVystup v;
    v.UlozCislo(verze, 2);
    v.UlozCislo(pocet, 4);
    v.UlozCislo(dalsi, 4);
    for (const auto& [id, nazev] : p) {
        v.UlozCislo(id, 4);
        EXPECT_TRUE(T(nazev).Uloz(v, true, 8, true));
    }
    return v.Data();
}

TEST(Ciselniky, NactiDavaPresnePolozkySouboru) {
    struct Pripad {
        const char* Nazev;
        std::vector<uint8_t> Data;
        bool Ok;
    };
    // Only version 1 is accepted, and the count must be non-negative and backed by data. The last
    // case declares 3 entries but holds 2.
    const Pripad pripady[] = {
        {"dvě položky", Blok(1, 2, 40, {{7, "Jazz"}, {3, "Ábel"}}), true},
        {"prázdný", Blok(1, 0, 1, {}), true},
        {"verze 2", Blok(2, 0, 1, {}), false},
        {"verze 0", Blok(0, 0, 1, {}), false},
        {"záporný počet", Blok(1, -1, 1, {}), false},
        {"obrovský počet", Blok(1, 0x7FFFFFFF, 1, {{1, "a"}}), false},
        {"chybí položka", Blok(1, 3, 9, {{1, "a"}, {2, "b"}}), false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        TNMediaKategorie k;
        // Starting from the 77 defaults shows that a load replaces the old entries: any left over
        // would appear in the bytes saved below.
        k.Vychozi(test::Common());
        TNVstup vstup(p.Data);
        EXPECT_EQ(k.Nacti(vstup, test::Common()), p.Ok);
        if (p.Ok) {
            // A successful load uses up its input exactly, even when the list is empty.
            EXPECT_EQ(vstup.Zbyva(), 0u);
            TNVystup znovu;
            EXPECT_TRUE(k.Uloz(znovu, "Kategorie"));
            EXPECT_EQ(znovu.Data(), p.Data);
        }
    }
    TNMediaKategorie k;
    const auto data = Blok(1, 2, 40, {{7, "Jazz"}, {3, "Ábel"}});
    TNVstup vstup(data);
    ASSERT_TRUE(k.Nacti(vstup, test::Common()));
    EXPECT_EQ(Nazvy(k), (std::vector<std::string>{"Jazz", "Ábel"}));  // the file's order, not sorted
    EXPECT_EQ(IDs(k), (std::vector<int32_t>{7, 3}));
    // The counter is taken from the data, not worked out from the entries, where the highest ID is
    // 7.
    EXPECT_EQ(k.DalsiID, 40);
}

TEST(Moznosti, TextyIndexuMimoEditor) {
    struct Pripad {
        std::string_view (*Seznam)(int32_t);
        int32_t Index;
        std::string_view Text;
    };
    // Indexes start at 1, and an index outside a list gives an empty text. An empty text does not
    // mark the end, though: TypPostavy has one at 7 and goes on to 14.
    const Pripad pripady[] = {
        {moznosti::TypPostavy, 1, "Kladný hrdina"},
        {moznosti::TypPostavy, 7, ""},  // the separator line
        {moznosti::TypPostavy, 14, "Jiný typ postavy"},
        {moznosti::TypPostavy, 15, ""},
        {moznosti::TypPostavy, 0, ""},
        {moznosti::TypPostavy, -1, ""},
        {moznosti::TypMedia, 6, "Blue-Ray disk"},
        {moznosti::TypMedia, 12, "Gramofonová deska"},
        {moznosti::TypMedia, 13, ""},
        {moznosti::TypKnihy, 1, "Povídkova kniha"},
        {moznosti::TypKnihy, 16, "Ostatní"},
        {moznosti::Vazba, 5, "Jiná"},
        {moznosti::Desky, 2, "Měkké"},
        {moznosti::Papir, 1, "Obyčejný bílý"},
        {moznosti::Original, 2, "Kopie"},
        {moznosti::NormaObrazu, 2, "SECAM"},
        {moznosti::FormatObrazu, 3, "16:10"},
        {moznosti::KvalitaObrazu, 10, "10%"},
        {moznosti::KvalitaObrazu, 11, ""},
        {moznosti::TypStopy, 1, "Stopa Video CD"},
        {moznosti::TypStopy, 13, "Jiný typ"},
        {moznosti::ObsahujeObrazky, 8, "Jinde, černobílé"},
        {moznosti::StavKnihy, 7, "Salátové vydání"},
        {moznosti::StavKnihy, 10, "Jiný stav"},
    };
    for (const auto& p : pripady) {
        // The index belongs in the trace because several cases share the empty text.
        SCOPED_TRACE(std::string(p.Text) + " / " + std::to_string(p.Index));
        EXPECT_EQ(p.Seznam(p.Index), p.Text);
    }
}

}  // namespace
}  // namespace diskotar
