/*
 * Checks which catalogue records a tab lists, in what order, and when that list is rebuilt. A
 * typical test fills a TNMediaList, sets filters or a sort column, builds a tab through Sestav and
 * compares the returned IDs with a fixed list or with an order worked out independently from the
 * same records. The independent order comes from SousedniVymeny, or from a stable sort where the
 * catalogue is too large for it, using the comparers of Klice. Records and column sets are changed
 * directly here, so NastavZmeny(true, false) has to come before the next build; without it a tab
 * that is not stale keeps its old list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "catalogue/Hledani.h"
#include "catalogue/TNMediaList.h"
#include "catalogue/Zalozky.h"
#include "tests/catalogue/Pomocne.h"
#include "tests/support/Alokace.h"
#include "tests/support/ZaznamZprav.h"

namespace diskotar {
namespace {

using test::T;

// Reads the entries as they stand and builds nothing. The tab number is used as an index without a
// check, so it must be a valid one.
std::vector<int32_t> IDsZalozky(const TNMediaList& db, int32_t zalozka) {
    std::vector<int32_t> v;
    for (const auto& p : db.Filtry[static_cast<size_t>(zalozka)].Polozky) {
        v.push_back(p.ID);
    }
    return v;
}

// Builds a tab as the window does: make it current and rebuild it.
std::vector<int32_t> Sestav(TNMediaList& db, int32_t zalozka, int32_t rezim = 0) {
    // SestavZalozku takes no tab number and works on the current tab. The tab stays current after
    // the return, which matters to later filter calls, since they act on the current tab too.
    db.Zalozka = zalozka;
    test::ZaznamZprav zpravy;
    EXPECT_TRUE(SestavZalozku(db, rezim, &zpravy));
    // A build that succeeds must not show a message.
    EXPECT_TRUE(zpravy.Zpravy().empty());
    EXPECT_FALSE(db.Filtry[static_cast<size_t>(zalozka)].Zastaraly);
    // Every entry names its record by ID and by index.
    for (const auto& p : db.Filtry[static_cast<size_t>(zalozka)].Polozky) {
        // Index is a position in Zaznamy and ID is the record's own number, and the two can
        // differ. With at() an index out of range throws and fails the test instead of reading
        // past the end.
        EXPECT_EQ(db.Zaznamy.at(static_cast<size_t>(p.Index)).ID, p.ID);
    }
    return IDsZalozky(db, zalozka);
}

// Flags of a record that decide its tabs.
struct Priznaky {
    // The tests set these by name, as in {.smazany = true, .prani = true}, and C++ wants such
    // names in the order of declaration, so reordering the fields breaks those initialisers.
    bool smazany = false;
    bool prani = false;
    bool nalezeny = false;
};

// Returns the ID of the new record, not its index, because IDs are what Sestav returns.
int32_t Pridej(TNMediaList& db, int32_t typ, Priznaky p = {}, bool pujceno = false) {
    const int32_t i = db.Pridej(typ);
    // The reference is taken only after the record has been added, since adding may move the
    // records in memory.
    TNMediaItem& z = db.Zaznamy[static_cast<size_t>(i)];
    z.Smazany = p.smazany;
    z.NaSeznamuPrani = p.prani;
    z.Nalezeny = p.nalezeny;
    if (pujceno) {
        // Lent on a loan the catalogue holds.
        z.Pujceno = true;
        // The loan must really exist: building a tab resets a record whose loan cannot be found,
        // and a record marked as lent without one would then count as not lent.
        z.IDPujcky = db.Pujcky.Polozky[static_cast<size_t>(db.Pujcky.Pridej())].ID;
    }
    return z.ID;
}

TEST(Zalozky, EachRecordBelongsToTheTabsOfItsFlags) {
    struct Pripad {
        const char* nazev;
        Priznaky priznaky;
        bool hledaniPlatne;
        std::vector<int32_t> zalozky;
    };
    // Deletion outweighs the other flags, so a deleted search hit is in tab 2 alone. The wish list
    // takes a record out of tab 0, while a hit adds tab 3 to the tab the record already has: a hit
    // on the wish list gives {1, 3}.
    const Pripad pripady[] = {
        {"plain record", {}, true, {0}},
        {"on the wish list", {.prani = true}, true, {1}},
        {"deleted", {.smazany = true}, true, {2}},
        {"deleted and on the wish list: only the deleted tab", {.smazany = true, .prani = true}, true, {2}},
        {"search hit", {.nalezeny = true}, true, {0, 3}},
        {"search hit on the wish list", {.prani = true, .nalezeny = true}, true, {1, 3}},
        {"deleted search hit", {.smazany = true, .nalezeny = true}, true, {2}},
        {"hit while no search result is valid", {.nalezeny = true}, false, {0}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TNMediaItem z;
        z.Smazany = p.priznaky.smazany;
        z.NaSeznamuPrani = p.priznaky.prani;
        z.Nalezeny = p.priznaky.nalezeny;
        std::vector<int32_t> zalozky;
        // Runs one step past the valid tabs at both ends, from -1 to 4, so a record accepted by a
        // tab that does not exist would show up in the list.
        for (int32_t zalozka = -1; zalozka <= PocetZalozek; ++zalozka) {
            if (PatriDoZalozky(z, zalozka, p.hledaniPlatne)) {
                zalozky.push_back(zalozka);
            }
        }
        EXPECT_EQ(zalozky, p.zalozky);
    }
}

TEST(Zalozky, SearchTabIsEmptyUntilASearchHasFinished) {
    TNMediaList db(test::Common());
    const int32_t hit = Pridej(db, TypAudio, {.nalezeny = true});
    // A deleted hit must stay out of the search tab even once the search is valid, so the second
    // build still expects one record.
    Pridej(db, TypAudio, {.smazany = true, .nalezeny = true});
    Pridej(db, TypVideo);
    EXPECT_EQ(Sestav(db, ZalozkaHledani), std::vector<int32_t>{});

    db.HledaniAktivni = true;
    // The build above left the tab up to date and empty; setting HledaniAktivni directly does not
    // ask for a new one.
    db.NastavZmeny(true, false);
    EXPECT_EQ(Sestav(db, ZalozkaHledani), std::vector<int32_t>{hit});
}

TEST(Zalozky, KindAndLoanFiltersOfTheCurrentTab) {
    TNMediaList db(test::Common());
    const int32_t audio = Pridej(db, TypAudio);
    const int32_t audioPujc = Pridej(db, TypAudio, {}, true);
    const int32_t video = Pridej(db, TypVideo);
    const int32_t videoPujc = Pridej(db, TypVideo, {}, true);
    const int32_t kniha = Pridej(db, TypKniha);
    const int32_t knihaPujc = Pridej(db, TypKniha, {}, true);
    // Kinds no filter item names never pass.
    Pridej(db, 0);
    Pridej(db, TypAudio);
    // The kind is overwritten after the record was added as audio, which gives a record of kind 4
    // next to the one of kind 0.
    db.Zaznamy.back().Typ = 4;
    // All names equal: the tab keeps the catalogue order.
    for (auto& z : db.Zaznamy) {
        z.Nazev = T("a");
    }

    struct Pripad {
        int32_t druh;
        int32_t pujcky;
        std::vector<int32_t> ids;
    };
    // Loan filter 1 keeps records that are not lent and 2 keeps lent ones. Both filters must let a
    // record through: kind 3 with loans 2 leaves only knihaPujc out of the six.
    const Pripad pripady[] = {
        {0, 0, {audio, audioPujc, video, videoPujc, kniha, knihaPujc}},
        {1, 0, {audio, audioPujc}},
        {2, 0, {video, videoPujc}},
        {3, 0, {kniha, knihaPujc}},
        {0, 1, {audio, video, kniha}},
        {0, 2, {audioPujc, videoPujc, knihaPujc}},
        {3, 2, {knihaPujc}},
        {2, 1, {video}},
        // Loan filter values beyond the combo box let everything through.
        {0, 3, {audio, audioPujc, video, videoPujc, kniha, knihaPujc}},
        {1, 7, {audio, audioPujc}},
        {0, -1, {audio, audioPujc, video, videoPujc, kniha, knihaPujc}},
        // An item the kind combo box does not have counts as "Žádný filtr".
        {-1, 0, {audio, audioPujc, video, videoPujc, kniha, knihaPujc}},
        {4, 0, {audio, audioPujc, video, videoPujc, kniha, knihaPujc}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(testing::Message() << "kinds " << p.druh << ", loans " << p.pujcky);
        // The filter calls take no tab number, so the tab has to be current before they are made.
        db.Zalozka = ZalozkaDatabaze;
        NastavFiltrTypu(db, p.druh);
        // Setting a filter marks the tab stale even when the outcome stays the same, as in the
        // last case, where kind 4 follows kind -1 and both let the same records through.
        EXPECT_TRUE(db.Filtry[0].Zastaraly);
        NastavFiltrPujcek(db, p.pujcky);
        // The value is kept as given, 7 and -1 included, and not forced into the range of the
        // combo box.
        EXPECT_EQ(db.Filtry[0].Pujcky, p.pujcky);
        EXPECT_EQ(Sestav(db, ZalozkaDatabaze), p.ids);
    }

    ZrusFiltr(db);
    EXPECT_TRUE(db.Filtry[0].Zastaraly);
    EXPECT_EQ(db.Filtry[0].Pujcky, 0);
    // Eight records were added, but those of kinds 0 and 4 stay out even without a filter, which
    // leaves 6.
    EXPECT_EQ(Sestav(db, ZalozkaDatabaze).size(), 6u);
}

// The loan column draws a record whose loan is gone as not lent; the loan filter must
// agree with it, and drawing must find nothing left to repair.
TEST(Zalozky, BuildingATabRepairsRecordsWhoseLoanIsGone) {
    TNMediaList db(test::Common());
    const int32_t pujceny = Pridej(db, TypAudio, {}, true);
    const int32_t bezPujcky = Pridej(db, TypAudio, {}, true);
    const int32_t nepujceny = Pridej(db, TypAudio);
    // The second loan is removed for good without its record being told.
    db.Pujcky.Polozky.pop_back();
    db.Zalozka = ZalozkaDatabaze;
    // Filter 2 asks for lent records, and the second record still says it is lent at this point.
    // It stays out of the list only if the repair comes before the filter is applied.
    NastavFiltrPujcek(db, 2);
    EXPECT_EQ(Sestav(db, ZalozkaDatabaze), std::vector<int32_t>{pujceny});
    EXPECT_FALSE(db.Zaznamy[1].Pujceno);
    // The repair clears both halves of the loan, the flag and the ID, and it reaches a record that
    // the finished tab does not list.
    EXPECT_EQ(db.Zaznamy[1].IDPujcky, -1);
    EXPECT_TRUE(db.Zaznamy[0].Pujceno);
    NastavFiltrPujcek(db, 1);
    // The repaired record now counts as not lent, just like the one that never was.
    EXPECT_EQ(Sestav(db, ZalozkaDatabaze), (std::vector<int32_t>{bezPujcky, nepujceny}));
    // The repair happens as a side effect of display, so it must not make the catalogue look
    // changed by the user.
    EXPECT_FALSE(db.Zmenena);
}

TEST(Zalozky, EachTabKeepsItsOwnFilter) {
    TNMediaList db(test::Common());
    const int32_t audio = Pridej(db, TypAudio, {.prani = true});
    const int32_t kniha = Pridej(db, TypKniha, {.prani = true});
    const int32_t knihaDb = Pridej(db, TypKniha);
    Pridej(db, TypVideo);
    // Building all the tabs first clears their stale marks; otherwise the check below that tab 1
    // is not stale would say nothing about the filter call.
    for (int32_t z = 0; z < PocetZalozek; ++z) {
        Sestav(db, z);
    }

    db.Zalozka = ZalozkaDatabaze;
    NastavFiltrTypu(db, 3);  // "Knihy"
    // Only the current tab is marked for a rebuild.
    EXPECT_TRUE(db.Filtry[0].Zastaraly);
    EXPECT_FALSE(db.Filtry[1].Zastaraly);
    EXPECT_EQ(Sestav(db, ZalozkaDatabaze), std::vector<int32_t>{knihaDb});

    // The combo box still reads "Knihy", but the wish list shows every kind.
    db.NastavZmeny(true, false);
    EXPECT_EQ(Sestav(db, ZalozkaSeznamPrani), (std::vector<int32_t>{audio, kniha}));
    EXPECT_TRUE(db.Filtry[1].Audio);

    // Filter commands with no valid current tab touch nothing.
    db.Zalozka = 7;
    // Kind 1 differs from the "Knihy" filter that tab 0 still has. If this call fell back to tab
    // 0, its Audio field would not stay false as checked below.
    NastavFiltrTypu(db, 1);
    NastavFiltrPujcek(db, 2);
    ZrusFiltr(db);
    EXPECT_FALSE(db.Filtry[0].Audio);
    EXPECT_EQ(db.Filtry[0].Pujcky, 0);
}

TEST(Zalozky, TabsAreRebuiltOnlyWhenStale) {
    TNMediaList db(test::Common());
    const int32_t a = Pridej(db, TypAudio);
    const int32_t b = Pridej(db, TypAudio);
    EXPECT_EQ(Sestav(db, ZalozkaDatabaze), (std::vector<int32_t>{a, b}));

    db.Zaznamy[0].Smazany = true;
    // The flag was written straight into the record, so the tab is not stale yet and still lists
    // the deleted record.
    EXPECT_EQ(Sestav(db, ZalozkaDatabaze), (std::vector<int32_t>{a, b}));
    db.NastavZmeny(true, false);
    EXPECT_EQ(Sestav(db, ZalozkaDatabaze), std::vector<int32_t>{b});
    EXPECT_EQ(Sestav(db, ZalozkaSmazane), std::vector<int32_t>{a});
}

TEST(Zalozky, TabNavigationWrapsRound) {
    // Each entry holds a tab, the next one and the previous one. From a number that is not a tab,
    // such as -1 or 9, the next is the first tab, 0, and the previous is the last, 3.
    const std::tuple<int32_t, int32_t, int32_t> pripady[] = {
        {0, 1, 3}, {1, 2, 0}, {2, 3, 1}, {3, 0, 2}, {-1, 0, 3}, {9, 0, 3},
    };
    for (const auto& [z, dalsi, predchozi] : pripady) {
        EXPECT_EQ(DalsiZalozka(z), dalsi) << "from " << z;
        EXPECT_EQ(PredchoziZalozka(z), predchozi) << "from " << z;
    }
}

// --- sorting ---

using Porovnani = std::function<int(const TNMediaItem&, const TNMediaItem&)>;

// Compares instead of subtracting, because INT32_MAX - INT32_MIN would overflow. The template
// parameter T hides the text helper T inside this function.
template <class T>
int Cisla(T a, T b) {
    return a < b ? -1 : a > b ? 1 : 0;
}

// The sort key of each sortable column as the record list shows it.
std::vector<std::pair<std::string, Porovnani>> Klice() {
    const TNCommon& c = test::Common();
    auto text = [&c](TNString TNMediaItemPole::*pole) -> Porovnani {
        // The comparer outlives this function, so it holds its own copy of pole; c refers to the
        // collation table that Common() loads once, not to a local object.
        return [&c, pole](const TNMediaItem& a, const TNMediaItem& b) {
            return c.PorovnejTexty(a.*pole, b.*pole);
        };
    };
    auto datum = [](TNDatumCas TNMediaItemPole::*pole) -> Porovnani {
        return [pole](const TNMediaItem& a, const TNMediaItem& b) { return (a.*pole).Porovnej(b.*pole); };
    };
    // The key may be an int32_t, a bool or a 16-bit year; Cisla takes its type from what f
    // returns.
    auto cislo = [](auto f) -> Porovnani {
        return [f](const TNMediaItem& a, const TNMediaItem& b) { return Cisla(f(a), f(b)); };
    };
    using P = TNMediaItemPole;
    // The position of slNazev matters: LargeCatalogueInPartsKeepsTheOrder reads it as klice[3]. A
    // nullptr becomes an empty function, which users must test for before calling it.
    return {
        {"slID", cislo([](const TNMediaItem& z) { return z.ID; })},
        {"slTyp", cislo([](const TNMediaItem& z) { return z.Typ; })},
        {"slKod", text(&P::Kod)},
        {"slNazev", text(&P::Nazev)},
        {"slNazev2", text(&P::Nazev)},
        {"slPuvodniNazev", text(&P::PuvodniNazev)},
        {"slInterpret", text(&P::Interpret)},
        {"slDatumPorizeni", datum(&P::DatumPorizeni)},
        {"slPorizovaciCena", cislo([](const TNMediaItem& z) { return z.PorizovaciCena; })},
        {"slDatumVydani", datum(&P::DatumVydani)},
        {"slRokVydani", cislo([](const TNMediaItem& z) { return z.DatumVydani.Rok; })},
        {"slJazyk", text(&P::Jazyk)},
        {"slZeme", text(&P::ZemePuvodu)},
        {"slOriginal", cislo([](const TNMediaItem& z) { return z.Original; })},
        {"slHodnoceni", cislo([](const TNMediaItem& z) { return z.Hodnoceni; })},
        {"slPujcovne", cislo([](const TNMediaItem& z) { return z.Pujcovne; })},
        {"slHomepage", text(&P::Homepage)},
        {"slFanClubHomepage", text(&P::FanClubHomepage)},
        {"slEAN", text(&P::EAN)},
        {"slMamShlednuto", cislo([](const TNMediaItem& z) { return z.MamShlednuto; })},
        {"slUmisteni", text(&P::Umisteni)},
        {"slVytvoreno", datum(&P::Vytvoreno)},
        {"slZmeneno", datum(&P::Zmeneno)},
        // No order: the catalogue order stays.
        {"slNahled", nullptr},
        {"slPujceno", nullptr},
        {"slPujceno2", nullptr},
        {"slPujcujici", nullptr},
        {"slNeznamy", nullptr},
    };
}

// The order users have always seen: passes of neighbour exchanges over the
// tab's records in catalogue order, a pair exchanged only when strictly out of order.
std::vector<int32_t> SousedniVymeny(const TNMediaList& db, int32_t zalozka, const Porovnani& porovnej,
                                    bool vzestupne) {
    // Only the flags choose the records here. Kind and loan filters are not applied, so the result
    // matches a built tab only while that tab has no filter set.
    std::vector<const TNMediaItem*> v;
    for (const auto& z : db.Zaznamy) {
        if (PatriDoZalozky(z, zalozka, db.HledaniAktivni)) {
            v.push_back(&z);
        }
    }
    // An empty comparer skips the loop and leaves the catalogue order. The bound is more than
    // enough, as n records are in order after at most n - 1 passes.
    for (size_t pruchod = 0; porovnej && pruchod <= v.size(); ++pruchod) {
        bool vymena = false;
        // Written as i + 1 < v.size() because v.size() - 1 would wrap round to a huge number for
        // an empty tab.
        for (size_t i = 0; i + 1 < v.size(); ++i) {
            const int r = porovnej(*v[i], *v[i + 1]);
            // Equal neighbours stay put in both directions, so descending is not ascending
            // reversed. Names a, b, a with IDs 1, 2, 3 give 1, 3, 2 ascending and 2, 1, 3
            // descending, where a plain reversal would give 2, 3, 1.
            if (vzestupne ? r > 0 : r < 0) {
                std::swap(v[i], v[i + 1]);
                vymena = true;
            }
        }
        if (!vymena) {
            break;
        }
    }
    std::vector<int32_t> ids;
    for (const TNMediaItem* z : v) {
        ids.push_back(z->ID);
    }
    return ids;
}

TNDatumCas NahodneDatum(std::mt19937& g) {
    // Few values per part, so that equal dates and dates differing in one part
    // only are both common; milliseconds never count.
    TNDatumCas d;
    d.Rok = static_cast<uint16_t>(1999 + g() % 3);
    d.Mesic = static_cast<uint16_t>(1 + g() % 2);
    d.Den = static_cast<uint16_t>(1 + g() % 2);
    // % and * bind equally and from left to right, so this is (g() % 2) * 12, that is 0 or 12.
    // Minutes are 0 or 59 and seconds 0 or 30 in the same way.
    d.Hodina = static_cast<uint16_t>(g() % 2 * 12);
    d.Minuta = static_cast<uint16_t>(g() % 2 * 59);
    d.Sekunda = static_cast<uint16_t>(g() % 2 * 30);
    d.Milisekunda = static_cast<uint16_t>(g() % 1000);
    return d;
}

// A catalogue of many records with few distinct values in every sortable field.
void NahodnyKatalog(TNMediaList& db, int32_t pocet, uint32_t seed) {
    std::mt19937 g(seed);
    // The texts differ in case, in accents, by a trailing blank or by being empty, so the order
    // depends on the collation and ties are frequent.
    const char* const texty[] = {"",    "Abba", "abba", "ABBA", "Ábel", "ábel", "Čaj", "Caj",
                                 "caj", "Ch",   "Zima", "žena", "Ab",   "A",    "a b", "Abba "};
    auto text = [&] { return T(texty[g() % std::size(texty)]); };
    std::vector<int32_t> ids(static_cast<size_t>(pocet));
    for (int32_t i = 0; i < pocet; ++i) {
        // Gives 1000, 1007, 1014 and so on. Shuffled afterwards, the IDs are unique but do not
        // follow the catalogue order, so mistaking one order for the other is noticed.
        ids[static_cast<size_t>(i)] = 1000 + i * 7;
    }
    std::shuffle(ids.begin(), ids.end(), g);
    for (int32_t i = 0; i < pocet; ++i) {
        // Kinds run from 1 to 3, the ones the kind filter knows. The ID given by Pridej is
        // replaced on the next line.
        TNMediaItem& z = db.Zaznamy[static_cast<size_t>(db.Pridej(static_cast<int32_t>(1 + g() % 3)))];
        z.ID = ids[static_cast<size_t>(i)];
        // About one record in eight is deleted and, independently, one in eight is on the wish
        // list. A record with both flags lands only in the deleted tab.
        z.Smazany = g() % 8 == 0;
        z.NaSeznamuPrani = g() % 8 == 0;
        z.Kod = text();
        z.Nazev = text();
        z.PuvodniNazev = text();
        z.Interpret = text();
        z.Jazyk = text();
        z.ZemePuvodu = text();
        z.Homepage = text();
        z.FanClubHomepage = text();
        z.EAN = text();
        z.Umisteni = text();
        z.DatumPorizeni = NahodneDatum(g);
        z.DatumVydani = NahodneDatum(g);
        z.Vytvoreno = NahodneDatum(g);
        z.Zmeneno = NahodneDatum(g);
        z.PorizovaciCena = static_cast<int32_t>(g() % 3 * 250);
        z.Pujcovne = static_cast<int32_t>(g() % 3 * 20);
        z.Hodnoceni = static_cast<int32_t>(g() % 3 * 50);
        z.Original = static_cast<int32_t>(g() % 3);
        z.MamShlednuto = g() % 2 == 0;
    }
}

void RadPodle(TNSloupce& sloupce, std::string_view klic, bool vzestupne) {
    int32_t i = sloupce.NajdiKlic(klic);
    if (i < 0) {
        // Keys that the set does not have are added as a column, so a key the program does not
        // know can be tried as well.
        i = sloupce.PridejSloupec(TNString(klic), T(""), T(""), 50, true, true, true, 0, 1, true);
    }
    // The old marks are cleared first so that exactly one column of the set is marked for sorting.
    for (auto& s : sloupce.Sloupce) {
        s.RaditPodle = false;
    }
    sloupce.Sloupce[static_cast<size_t>(i)].RaditPodle = true;
    sloupce.Sloupce[static_cast<size_t>(i)].Vzestupne = vzestupne;
}

TEST(Zalozky, SortOrderIsTheNeighbourExchangeOrderForEveryColumn) {
    TNMediaList db(test::Common());
    NahodnyKatalog(db, 600, 5);
    db.HledaniAktivni = true;
    for (const auto& [klic, porovnej] : Klice()) {
        for (const bool vzestupne : {true, false}) {
            for (const int32_t zalozka : {ZalozkaDatabaze, ZalozkaSmazane}) {
                SCOPED_TRACE(testing::Message()
                             << klic << (vzestupne ? " ascending" : " descending") << ", tab " << zalozka);
                // Set 2 goes with display mode 2 passed to Sestav below. If the two numbers
                // differed, the build would not use the column chosen here.
                RadPodle(db.Sloupce[2], klic, vzestupne);
                db.NastavZmeny(true, false);
                EXPECT_EQ(Sestav(db, zalozka, 2), SousedniVymeny(db, zalozka, porovnej, vzestupne));
            }
        }
    }
}

// A number column is ordered by counting its values when they span a range not much larger
// than the list, and by comparing them otherwise: both must give the same order, negative
// values and spans as wide as 32 bits included.
TEST(Zalozky, NumberColumnsOfEverySpanKeepTheNeighbourExchangeOrder) {
    struct Pripad {
        const char* nazev;
        std::vector<int32_t> ceny;
    };
    // The third case spans 4000000000, more than a signed 32-bit number holds. The last spans
    // 4294967295, the highest unsigned one, so even adding 1 to count its values would overflow 32
    // bits.
    const Pripad pripady[] = {
        {"negative and equal values", {-5, 3, 0, -5, 3, 3, -1, 0}},
        {"one value", {7, 7, 7}},
        {"a span wider than the list", {2000000000, -2000000000, 5, 2000000000, -2000000000, 0}},
        {"the widest span", {INT32_MAX, INT32_MIN, 0, INT32_MIN, INT32_MAX}},
    };
    const Porovnani porovnej = [](const TNMediaItem& a, const TNMediaItem& b) {
        return Cisla(a.PorizovaciCena, b.PorizovaciCena);
    };
    for (const Pripad& p : pripady) {
        for (const bool vzestupne : {true, false}) {
            SCOPED_TRACE(testing::Message() << p.nazev << (vzestupne ? " ascending" : " descending"));
            TNMediaList db(test::Common());
            for (const int32_t cena : p.ceny) {
                db.Zaznamy[static_cast<size_t>(db.Pridej(TypAudio))].PorizovaciCena = cena;
            }
            RadPodle(db.Sloupce[2], "slPorizovaciCena", vzestupne);
            db.NastavZmeny(true, false);
            EXPECT_EQ(Sestav(db, ZalozkaDatabaze, 2),
                      SousedniVymeny(db, ZalozkaDatabaze, porovnej, vzestupne));
        }
    }
}

// The ranks kept from an earlier sort must never outlive the texts they were made from,
// however a text changed: in place, to an equal-length text, or by records added and removed.
TEST(Zalozky, KeptRanksFollowEveryChangedText) {
    TNMediaList db(test::Common());
    NahodnyKatalog(db, 300, 9);
    const auto porovnej = [&db](const TNMediaItem& a, const TNMediaItem& b) {
        return db.Common().PorovnejTexty(a.Nazev.Pohled(), b.Nazev.Pohled());
    };
    // Each step starts from what the previous step left behind, so the order of the calls matters.
    // The ascending build comes right after a change; the descending one follows with the texts
    // unchanged.
    const auto over = [&](const char* krok) {
        SCOPED_TRACE(krok);
        for (const bool vzestupne : {true, false}) {
            RadPodle(db.Sloupce[2], "slNazev", vzestupne);
            db.NastavZmeny(true, false);
            EXPECT_EQ(Sestav(db, ZalozkaDatabaze, 2),
                      SousedniVymeny(db, ZalozkaDatabaze, porovnej, vzestupne));
        }
    };
    over("first sort");
    db.Zaznamy[3].Nazev = T("Zzz");
    db.Zaznamy[4].Nazev = T("");
    over("two names changed");
    // Same length as before: only the content tells.
    db.Zaznamy[3].Nazev = T("Aaa");
    over("same length");
    TNMediaItem& novy = db.Zaznamy[static_cast<size_t>(db.Pridej(1))];
    // The generated IDs end at 1000 + 299 * 7 = 3093, so 99999 cannot clash with one of them.
    novy.ID = 99999;
    novy.Nazev = T("Čaj");
    over("record added");
    // Erasing directly moves each later record down by one, so positions remembered from the last
    // build no longer fit.
    db.Zaznamy.erase(db.Zaznamy.begin() + 10);
    over("record removed");
}

// A text column is ordered by counting its ranks: the lowest and the highest rank, one
// rank for all, every rank once, and records of the catalogue that are not in the tab.
TEST(Zalozky, TextOrderAtTheEdgesOfTheRanks) {
    // texty and smazane must be equally long, since one index reads both without a check.
    struct Pripad {
        const char* nazev;
        std::vector<const char*> texty;
        std::vector<bool> smazane;
    };
    const Pripad pripady[] = {
        {"empty", {}, {}},
        {"one record", {"a"}, {false}},
        {"all equal", {"b", "b", "b"}, {false, false, false}},
        {"all different, reversed", {"c", "b", "a", ""}, {false, false, false, false}},
        {"equal under the collation",
         {"Čaj", "caj", "Caj", "ch", "Ch", "čaj"},
         {false, false, false, false, false, false}},
        {"highest and lowest ranks outside the tab",
         {"z", "m", "a", "m", "z", "a"},
         {true, false, true, false, false, false}},
    };
    const Porovnani podleNazvu = [](const TNMediaItem& a, const TNMediaItem& b) {
        return test::Common().PorovnejTexty(a.Nazev, b.Nazev);
    };
    for (const Pripad& pripad : pripady) {
        TNMediaList db(test::Common());
        for (size_t i = 0; i < pripad.texty.size(); ++i) {
            TNMediaItem& z = db.Zaznamy[static_cast<size_t>(db.Pridej(1))];
            // IDs fall from 500 while the catalogue order rises. For three equal names the
            // expected order is 500, 499, 498, so breaking ties by ID would be noticed.
            z.ID = 500 - static_cast<int32_t>(i);
            z.Nazev = T(pripad.texty[i]);
            z.Smazany = pripad.smazane[i];
        }
        for (const bool vzestupne : {true, false}) {
            for (const int32_t zalozka : {ZalozkaDatabaze, ZalozkaSmazane}) {
                SCOPED_TRACE(testing::Message() << pripad.nazev << (vzestupne ? " ascending" : " descending")
                                                << ", tab " << zalozka);
                RadPodle(db.Sloupce[0], "slNazev", vzestupne);
                db.NastavZmeny(true, false);
                // In the last case tab 0 holds m, m, z, a with IDs 499, 497, 496, 495. Ascending
                // this gives 495, 499, 497, 496, and descending 496, 499, 497, 495. In the cases
                // without a deleted record the deleted tab checks an empty list.
                EXPECT_EQ(Sestav(db, zalozka, 0), SousedniVymeny(db, zalozka, podleNazvu, vzestupne));
            }
        }
    }
}

// A large catalogue's tab is gathered and its kept ranks checked in parts on threads: the
// order is still the stable one over the whole tab, and a text changed in the last part
// (to one of the same length) is noticed.
TEST(Zalozky, LargeCatalogueInPartsKeepsTheOrder) {
    TNMediaList db(test::Common());
    NahodnyKatalog(db, 80003, 3);
    // Gives the same order as SousedniVymeny, since both leave equal records in catalogue order,
    // but its cost does not grow with the square of the 80003 records.
    const auto stabilne = [&db](const Porovnani& porovnej, bool vzestupne) {
        std::vector<const TNMediaItem*> v;
        for (const auto& z : db.Zaznamy) {
            if (PatriDoZalozky(z, ZalozkaDatabaze, db.HledaniAktivni)) {
                v.push_back(&z);
            }
        }
        std::stable_sort(v.begin(), v.end(), [&](const TNMediaItem* a, const TNMediaItem* b) {
            const int r = porovnej(*a, *b);
            // Descending turns the comparison round instead of reversing the result, which keeps
            // ties in catalogue order. Both tests are strict, as std::stable_sort requires; r <= 0
            // would break its rules.
            return vzestupne ? r < 0 : r > 0;
        });
        std::vector<int32_t> ids;
        for (const TNMediaItem* z : v) {
            ids.push_back(z->ID);
        }
        return ids;
    };
    const auto klice = Klice();
    // One text column, one number column with three distinct values and one column that has no
    // order.
    for (const char* klic : {"slNazev", "slHodnoceni", "slNahled"}) {
        const auto it =
            std::find_if(klice.begin(), klice.end(), [&](const auto& k) { return k.first == klic; });
        ASSERT_NE(it, klice.end());
        // Calling an empty std::function throws, so a column without an order gets a comparer that
        // finds all records equal, and the stable sort then changes nothing.
        const Porovnani porovnej =
            it->second ? it->second : [](const TNMediaItem&, const TNMediaItem&) { return 0; };
        for (const bool vzestupne : {true, false}) {
            SCOPED_TRACE(testing::Message() << klic << (vzestupne ? " ascending" : " descending"));
            RadPodle(db.Sloupce[0], klic, vzestupne);
            db.NastavZmeny(true, false);
            EXPECT_EQ(Sestav(db, ZalozkaDatabaze, 0), stabilne(porovnej, vzestupne));
        }
    }
    TNMediaItem& posledni = db.Zaznamy[db.Zaznamy.size() - 2];
    // "Zima" becomes "Abba" and anything else becomes "Zima", so the name changes whatever the
    // generator had drawn.
    posledni.Nazev = posledni.Nazev.Pohled() == "Zima" ? T("Abba") : T("Zima");
    // Without these flags the record is certain to be in tab 0, where its changed place can be
    // seen.
    posledni.Smazany = false;
    posledni.NaSeznamuPrani = false;
    RadPodle(db.Sloupce[0], "slNazev", true);
    db.NastavZmeny(true, false);
    // Names were last sorted in the first round of the loop above, before this record changed, and
    // klice[3] is the slNazev entry.
    EXPECT_EQ(Sestav(db, ZalozkaDatabaze, 0), stabilne(klice[3].second, true));
}

TEST(Zalozky, WithoutASortColumnTheNameColumnBecomesIt) {
    TNMediaList db(test::Common());
    NahodnyKatalog(db, 200, 9);
    const Porovnani podleNazvu = [](const TNMediaItem& a, const TNMediaItem& b) {
        return test::Common().PorovnejTexty(a.Nazev, b.Nazev);
    };
    TNSloupce& sada = db.Sloupce[1];
    for (auto& s : sada.Sloupce) {
        s.RaditPodle = false;
    }
    const auto nazev = static_cast<size_t>(sada.NajdiKlic("slNazev"));
    // Set to descending beforehand so that the checks below show the build choosing the column and
    // also turning it back to ascending.
    sada.Sloupce[nazev].Vzestupne = false;
    const TNSloupce ostatni = db.Sloupce[0];

    EXPECT_EQ(Sestav(db, ZalozkaDatabaze, 1), SousedniVymeny(db, ZalozkaDatabaze, podleNazvu, true));
    EXPECT_EQ(sada.SloupecRazeni(), static_cast<int32_t>(nazev));
    EXPECT_TRUE(sada.Sloupce[nazev].Vzestupne);
    EXPECT_EQ(db.Sloupce[0], ostatni);
    // Choosing a default sort column is not a change made by the user.
    EXPECT_FALSE(db.Zmenena);

    // A display mode without a set of its own sorts by name and marks nothing.
    RadPodle(db.Sloupce[0], "slRokVydani", false);
    const auto sady = db.Sloupce;
    db.NastavZmeny(true, false);
    EXPECT_EQ(Sestav(db, ZalozkaDatabaze, 7), SousedniVymeny(db, ZalozkaDatabaze, podleNazvu, true));
    EXPECT_EQ(db.Sloupce, sady);
}

TEST(Zalozky, OutOfMemoryLeavesTheTabStaleWithTheMessage) {
    TNMediaList db(test::Common());
    for (int i = 0; i < 2000; ++i) {
        Pridej(db, TypAudio);
    }
    // Stand for entries of an earlier build, so the check below shows that a failed build drops
    // them and does not leave an outdated list.
    db.Filtry[0].Polozky = {{1, 0}, {2, 1}};
    test::ZaznamZprav zpravy;
    {
        // The tab needs 2000 entries of at least 4 bytes each.
        test::SelhaniAlokaci selhani(4000);
        EXPECT_FALSE(SestavZalozku(db, 0, &zpravy));
        // Confirms that an allocation was really refused, so the failure above has the expected
        // cause. The refusals end with this block, and the later steps can allocate again.
        EXPECT_GT(selhani.Odmitnuto(), 0u);
    }
    // Stops the test here if there is no message, because the next check reads the first one.
    ASSERT_EQ(zpravy.Zpravy().size(), 1u);
    EXPECT_EQ(
        zpravy.Zpravy()[0],
        test::OcekavanaZprava(
            "Seznam filtru se nepodařilo nastavit!\nProgram pravděpodobně nemá dostatek operační paměti.\n"
            "Ukončete některé běžící aplikace nebo restartujte počítač a akci opakujte.",
            "Chyba", TNIkona::Chyba));
    // The stale mark has to survive the failure, as it is what makes the next display build the
    // tab again.
    EXPECT_TRUE(db.Filtry[0].Zastaraly);
    EXPECT_TRUE(db.Filtry[0].Polozky.empty());

    // The next display tries again.
    EXPECT_EQ(Sestav(db, ZalozkaDatabaze).size(), 2000u);
}

TEST(Zalozky, CurrentTabOutOfRangeIsNotBuilt) {
    TNMediaList db(test::Common());
    Pridej(db, TypAudio);
    test::ZaznamZprav zpravy;
    // The values just below and just above the valid tabs 0 to 3. Unlike running out of memory,
    // this fails without a message.
    for (const int32_t z : {-1, 4}) {
        db.Zalozka = z;
        EXPECT_FALSE(SestavZalozku(db, 0, &zpravy));
    }
    EXPECT_TRUE(zpravy.Zpravy().empty());
}

}  // namespace
}  // namespace diskotar
