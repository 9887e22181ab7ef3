/*
 * Runs the operations of a whole catalogue in memory and checks what they leave behind: the
 * records in array order, the ID counter, the change flags, the filters, the code lists and the
 * loans. A typical test builds a few records, calls one operation and compares the returned result
 * and the remaining IDs. Indexes and IDs are different things throughout: Pridej returns an index
 * from 0 while the record gets an ID from DalsiID, which starts at 1. Records put straight into
 * Zaznamy go past that counter, so tests that need new IDs afterwards set DalsiID themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <optional>
#include <random>

#include "catalogue/TNMediaList.h"
#include "tests/catalogue/Pomocne.h"
#include "tests/support/DocasnaSlozka.h"

namespace diskotar {
namespace {

using test::Cas;
using test::T;

// Gives the IDs in array order, so one comparison checks both which records remain and where they
// stand.
std::vector<int32_t> IDs(const TNMediaList& db) {
    std::vector<int32_t> v;
    for (const auto& z : db.Zaznamy) {
        v.push_back(z.ID);
    }
    return v;
}

TEST(Katalog, NovaDatabazeMaVychoziHlavickuSeznamyASloupce) {
    // Fixed for the whole test, because the creation time of the database and that of its working
    // record are compared to the second.
    test::PevneHodiny hodiny(Cas(3, 4, 2015, 16, 17, 18));
    TNMediaList db(test::Common());
    test::NaplnKatalog(db);
    // The state is dirtied before the reset; a field that already had its fresh value would pass
    // even if NovaDatabaze forgot it.
    db.Zmenena = db.Prekreslit = db.Chyba = db.HledaniAktivni = true;
    db.SouborDatabaze = T("/tmp/a.dtb");
    db.Zalozka = 2;
    db.Filtry[1].Polozky.push_back({1, 0});
    // Marks the filter as up to date, so that the staleness checked below must come from the
    // reset.
    db.Filtry[1].Zastaraly = false;
    db.AktivniZaznam = test::PlnyZaznam(TypAudio, 1);

    db.NovaDatabaze();

    EXPECT_EQ(db.Pocet(), 0);
    EXPECT_FALSE(db.Zmenena);
    EXPECT_FALSE(db.Prekreslit);
    EXPECT_FALSE(db.Chyba);
    EXPECT_FALSE(db.HledaniAktivni);
    EXPECT_EQ(db.Verze, 2);
    EXPECT_EQ(db.DalsiID, 1);
    EXPECT_TRUE(db.SouborDatabaze.Prazdny());
    EXPECT_EQ(db.Aplikace, T("Kavilon Diskotar"));
    EXPECT_EQ(db.Vytvorena, Cas(3, 4, 2015, 16, 17, 18));
    EXPECT_EQ(db.Ulozena, TNDatumCas());
    EXPECT_EQ(db.Otevrena, TNDatumCas());
    EXPECT_EQ(db.NazevDatabaze, T("Moje multimediální databáze"));
    EXPECT_TRUE(db.Vlastnik.Prazdny());
    EXPECT_FALSE(db.ChranenaHeslem);
    EXPECT_TRUE(db.Heslo.Prazdny());
    EXPECT_TRUE(db.PoznamkaDatabaze.Prazdny());
    EXPECT_EQ(db.AktivniZaznam.Typ, 0);
    // The working record is reset together with the database and takes its creation time from the
    // same fixed clock, but it has no kind yet.
    EXPECT_EQ(db.AktivniZaznam.Vytvoreno, Cas(3, 4, 2015, 16, 17, 18));
    EXPECT_EQ(db.NalezenyZaznam.IDZaznamu, -1);

    EXPECT_EQ(db.Kategorie.Pocet(), 77);
    EXPECT_EQ(db.KlicovaSlova.Pocet(), 0);
    EXPECT_EQ(db.Regiony.Pocet(), 8);
    EXPECT_EQ(db.Zvuky.Pocet(), 18);
    EXPECT_EQ(db.Titulky.Pocet(), 8);
    // The working copies of the code lists must be filled along with the lists themselves, not
    // left empty until first used.
    EXPECT_EQ(db.PracovniKategorie.Pocet(), 77);
    EXPECT_EQ(db.PracovniZvuky.Pocet(), 18);

    // The first four column sets have defaults that depend on the set number; the last two,
    // checked after the loop, start with no columns.
    for (int m = 0; m < 4; ++m) {
        TNSloupce vychozi;
        TNMediaList::VychoziSloupce(vychozi, m);
        EXPECT_EQ(db.Sloupce[static_cast<size_t>(m)], vychozi) << "sada " << m;
    }
    EXPECT_EQ(db.Sloupce[4].Pocet(), 0);
    EXPECT_EQ(db.Sloupce[5].Pocet(), 0);
    EXPECT_EQ(db.Zalozka, 0);
    for (const auto& f : db.Filtry) {
        EXPECT_TRUE(f.Polozky.empty());
        EXPECT_TRUE(f.Zastaraly);
    }
    EXPECT_EQ(db.Pujcky.Pocet(), 0);
    // The loans keep their own column set, with a default made by their own class.
    TNSloupce vychoziPujcek;
    TNMediaPujcky::VychoziSloupce(vychoziPujcek);
    EXPECT_EQ(db.Pujcky.Sloupce, vychoziPujcek);
}

TEST(Katalog, PridejDavaVychoziZaznamDruhuADalsiID) {
    TNMediaList db(test::Common());
    // The return value is the index of the new record, not its ID: the first record sits at 0 and
    // has the ID 1.
    EXPECT_EQ(db.Pridej(TypKniha), 0);
    EXPECT_EQ(db.Pridej(TypVideo), 1);
    const TNMediaItem& z = db.Zaznamy[0];
    EXPECT_EQ(z.ID, 1);
    EXPECT_EQ(db.Zaznamy[1].ID, 2);
    EXPECT_EQ(db.DalsiID, 3);
    EXPECT_EQ(z.Typ, TypKniha);
    ASSERT_NE(z.Kniha(), nullptr);
    EXPECT_EQ(z.Kniha()->CisloVydani, 1);
    ASSERT_NE(db.Zaznamy[1].Video(), nullptr);
    // Appended directly, a record has 1.1.1980 in every date and 12:00:00 in every time.
    for (const TNDatumCas& d : {z.Vytvoreno, z.Zmeneno, z.DatumPorizeni, z.DatumVydani}) {
        EXPECT_EQ(d, Cas(1, 1, 1980));
    }
    EXPECT_TRUE(z.PovolitOdeslani);
    EXPECT_EQ(z.IDPujcky, -1);
}

TEST(Katalog, IDSeNikdyNepouzijeZnovu) {
    TNMediaList db(test::Common());
    db.Pridej(TypAudio);
    db.Pridej(TypAudio);
    // Marking and removal are two steps: OznacVse marks the records, and Zhustit then drops those
    // that are marked.
    db.OznacVse(true);
    db.Zhustit();
    EXPECT_EQ(db.Pocet(), 0);
    // The array is empty again but the counter is not reset, so the third record ever added gets 3
    // although it stands at index 0.
    EXPECT_EQ(db.Zaznamy.at(static_cast<size_t>(db.Pridej(TypAudio))).ID, 3);

    // A counter that cannot advance refuses instead of giving an ID twice.
    db.DalsiID = INT32_MAX;
    // The refusal is reported as -1, which callers must check before they use the value as an
    // index. Neither the array nor the counter moves.
    EXPECT_EQ(db.Pridej(TypAudio), -1);
    EXPECT_EQ(db.Pocet(), 1);
    EXPECT_EQ(db.DalsiID, INT32_MAX);
}

// Reference, step by step and quadratic: for each marked record, the last
// unmarked record of the array changes place with it when it lies after it.
std::vector<int32_t> ZhustitPodleNavrhu(std::vector<std::pair<int32_t, bool>> v) {
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].second) {
            continue;
        }
        // The index is unsigned, so it is tested before it is lowered; the loop ends after index 0
        // without wrapping round. Example with five records, the first and third marked: 1 changes
        // place with 5, then 3 with 4, giving 5, 2, 4 and the marked 3 and 1 behind them.
        for (size_t j = v.size(); j-- > 0;) {
            if (!v[j].second) {
                // When the last unmarked record lies before this one, everything from here on is
                // marked and there is nothing to swap in.
                if (j > i) {
                    std::swap(v[i], v[j]);
                }
                break;
            }
        }
    }
    // The swaps have gathered the marked records at the end, so cutting the tail removes them and
    // no others.
    while (!v.empty() && v.back().second) {
        v.pop_back();
    }
    std::vector<int32_t> ids;
    for (const auto& p : v) {
        ids.push_back(p.first);
    }
    return ids;
}

// Removal fills gaps from the end instead of shifting, so the order of the survivors changes. The
// hand-written rows pin down that order, and the loops below compare it with the reference.
TEST(Katalog, ZhustitOdstraniOznaceneVNavrzenemPoradi) {
    struct Pripad {
        int Pocet;
        std::vector<int> Oznacene;
        std::vector<int32_t> Zbyde;
    };
    // Each row has the number of records, the indexes marked and the IDs left. Indexes count from
    // 0 and IDs from 1: in the first row index 0 is marked, so ID 1 goes and 4 takes its place.
    const Pripad pripady[] = {
        {4, {0}, {4, 2, 3}},       {3, {1, 2}, {1}},   {5, {0, 2}, {5, 2, 4}},
        {6, {0, 1}, {6, 5, 3, 4}}, {3, {}, {1, 2, 3}}, {3, {0, 1, 2}, {}},
        {5, {4}, {1, 2, 3, 4}},    {1, {0}, {}},       {5, {1, 3}, {1, 5, 3}},
    };
    for (const auto& p : pripady) {
        TNMediaList db(test::Common());
        for (int i = 0; i < p.Pocet; ++i) {
            db.Pridej(TypAudio);
        }
        for (int i : p.Oznacene) {
            db.Zaznamy[static_cast<size_t>(i)].KOdstraneni = true;
        }
        db.Zhustit();
        SCOPED_TRACE(::testing::PrintToString(p.Oznacene) + " z " + std::to_string(p.Pocet));
        EXPECT_EQ(IDs(db), p.Zbyde);
    }

    // Every pattern of marks up to 10 records gives the reference order.
    TNMediaList db(test::Common());
    for (int n = 0; n <= 10; ++n) {
        // Bit i of the mask says whether record i is marked, so n records give 2 to the power n
        // patterns, 1024 of them for n = 10.
        for (uint32_t maska = 0; maska < (1u << n); ++maska) {
            db.Zaznamy.clear();
            // One catalogue serves all the patterns. Without setting the counter back, the IDs
            // would run on and no longer equal i + 1, which the reference list assumes.
            db.DalsiID = 1;
            std::vector<std::pair<int32_t, bool>> vzor;
            for (int i = 0; i < n; ++i) {
                db.Pridej(TypKniha);
                const bool oznacen = (maska >> i) & 1u;
                db.Zaznamy.back().KOdstraneni = oznacen;
                vzor.push_back({i + 1, oznacen});
            }
            db.Zhustit();
            ASSERT_EQ(IDs(db), ZhustitPodleNavrhu(vzor)) << "n=" << n << " maska=" << maska;
        }
    }
}

TEST(Katalog, JeKodVolnyPorovnavaPresneSeVsemiKromeJednoho) {
    TNMediaList db(test::Common());
    for (const char* kod : {"A1", "", "B2", "b3"}) {
        db.Zaznamy.at(static_cast<size_t>(db.Pridej(TypAudio))).Kod = T(kod);
    }
    db.Zaznamy[2].Smazany = true;  // deleted and wish-list records count too
    db.Zaznamy[3].NaSeznamuPrani = true;
    struct Pripad {
        const char* Kod;
        // An index to leave out, so that a record being edited does not clash with its own code;
        // -1 leaves out none.
        int32_t Krome;
        bool Volny;
    };
    // The comparison is exact: "a1" and "A1 " are free although "A1" is used. An empty code counts
    // as free even though another record has an empty one too.
    const Pripad pripady[] = {
        {"", 0, true},     {"A1", -1, false}, {"A1", 0, true}, {"A1", 1, false},  {"a1", -1, true},
        {"B2", -1, false}, {"b3", 2, false},  {"b3", 3, true}, {"A1 ", -1, true}, {"C", -1, true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string("\"") + p.Kod + "\" kromě " + std::to_string(p.Krome));
        EXPECT_EQ(db.JeKodVolny(T(p.Kod), p.Krome), p.Volny);
    }
}

// A duplicate needs the same kind, title and performer. The same book and video stand at 0 and 3,
// so the kind alone decides which of them is found.
TEST(Katalog, NajdiDuplikatPorovnavaNazevAInterpretBezVelikostiADiakritiky) {
    TNMediaList db(test::Common());
    struct Zaznam {
        int32_t Typ;
        const char* Nazev;
        const char* Interpret;
    };
    for (const Zaznam& z :
         {Zaznam{TypKniha, "Babička", "Božena Němcová"}, Zaznam{TypAudio, "Má vlast", ""},
          Zaznam{TypKniha, "Smazaná", "Autor"}, Zaznam{TypVideo, "Babička", "Božena Němcová"}}) {
        TNMediaItem& novy = db.Zaznamy.at(static_cast<size_t>(db.Pridej(z.Typ)));
        novy.Nazev = T(z.Nazev);
        novy.Interpret = T(z.Interpret);
    }
    db.Zaznamy[2].Smazany = true;  // a record in the bin is still in the database
    struct Pripad {
        int32_t Typ;
        const char* Nazev;
        const char* Interpret;
        int32_t Index;
    };
    // The last column is the index expected, -1 for no match. Case and diacritics are ignored, but
    // a trailing space makes a different title, and an empty performer matches just an empty one.
    const Pripad pripady[] = {
        {TypKniha, "Babička", "Božena Němcová", 0},   {TypKniha, "BABIČKA", "božena němcová", 0},
        {TypKniha, "Babicka", "Bozena Nemcova", 0},   {TypVideo, "babicka", "BOZENA NEMCOVA", 3},
        {TypAudio, "Babička", "Božena Němcová", -1},  {TypKniha, "Babička", "", -1},
        {TypKniha, "Babička ", "Božena Němcová", -1}, {TypAudio, "MÁ VLAST", "", 1},
        {TypAudio, "Má vlast", "Smetana", -1},        {TypKniha, "smazana", "autor", 2},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.Nazev) + " / " + p.Interpret + " typu " + std::to_string(p.Typ));
        EXPECT_EQ(db.NajdiDuplikat(p.Typ, T(p.Nazev), T(p.Interpret)), p.Index);
        // The key of the import follows the same rule.
        const std::string klic = db.KlicDuplikatu(p.Typ, T(p.Nazev), T(p.Interpret));
        // Ties the two ways of comparing together: a record has the same key exactly when it is
        // the one that was found. With -1 no index is equal, so every key must differ.
        for (int32_t i = 0; i < db.Pocet(); ++i) {
            const TNMediaItem& z = db.Zaznamy[static_cast<size_t>(i)];
            EXPECT_EQ(db.KlicDuplikatu(z.Typ, z.Nazev, z.Interpret) == klic, i == p.Index) << i;
        }
    }
    // Without a collation table only the same bytes match.
    const TNCommon bezTabulky;
    TNMediaList holy(bezTabulky);
    holy.Zaznamy.at(static_cast<size_t>(holy.Pridej(TypAudio))).Nazev = T("Abc");
    EXPECT_EQ(holy.NajdiDuplikat(TypAudio, T("Abc"), T("")), 0);
    EXPECT_EQ(holy.NajdiDuplikat(TypAudio, T("abc"), T("")), -1);
    EXPECT_EQ(holy.NajdiDuplikat(TypAudio, T("Xyz"), T("")), -1);
}

// Brings in three prepared records that refer to categories and keywords by name and carry their
// loans with them. The import has to turn the names into IDs, give out new record IDs, drop codes
// already taken and link the loans.
TEST(Katalog, PridejImportovaneNajdeCiselnikyPodleNazvuAPropojiPujcky) {
    TNMediaList db(test::Common());
    db.NovaDatabaze();
    db.Zaznamy.push_back(test::PlnyZaznam(TypAudio, 1));
    db.Zaznamy[0].Kod = T("A1");
    // Chosen above the ID of the existing record; the batch must then get 50, 51 and 52 in its own
    // order.
    db.DalsiID = 50;
    // Taken before the import, since the test is about how many categories are added and not about
    // the total.
    const int32_t kategorii = db.Kategorie.Pocet();
    const TNString existujici = db.Kategorie.Polozky.at(0).Nazev;
    std::vector<TNPripravenyZaznam> davka(3);
    for (size_t i = 0; i < davka.size(); ++i) {
        davka[i].Zaznam.NastavTyp(TypKniha);
        davka[i].Zaznam.Nazev = T(("Kniha " + std::to_string(i)).c_str());
    }
    davka[0].Zaznam.Kod = T("A1");  // in use: dropped
    davka[1].Zaznam.Kod = T("B1");
    davka[2].Zaznam.Kod = T("B1");  // the batch's own twin: dropped
    // A name already listed (in another case) is found, a new one added once.
    TNString jinaVelikost;
    jinaVelikost.Prirad(std::string_view(existujici.Pohled()));
    davka[0].Kategorie = {jinaVelikost, T("Nová kategorie")};
    davka[1].Kategorie = {T("Nová kategorie")};
    davka[1].KlicovaSlova = {T("klíč"), T("klíč")};
    TNMediaPujcka pujcka;
    pujcka.CeleJmeno = T("Jan Novák");
    davka[1].Pujcka = pujcka;
    // The same object is turned into a returned loan for the third record; the second one has its
    // own copy by now and stays lent.
    pujcka.Vraceno = true;
    davka[2].Pujcka = pujcka;

    const TNZmenaKatalogu zmena = db.PridejImportovane(davka);
    // Several records were added, so there is no single index to report: -1 stands in that place
    // and 3 is the count.
    EXPECT_EQ(zmena, (TNZmenaKatalogu{true, true, -1, 3}));
    ASSERT_EQ(db.Pocet(), 4);
    // The record already there keeps index 0, so item i of the batch is found at i + 1.
    EXPECT_EQ(db.Zaznamy[1].ID, 50);
    // No times in the source: made now and acquired today, as a record of the editor.
    EXPECT_NE(db.Zaznamy[1].Vytvoreno, TNDatumCas());
    EXPECT_EQ(db.Zaznamy[1].Vytvoreno.Milisekunda, 0);
    // An imported record gets the same moment for its creation and its change.
    EXPECT_EQ(db.Zaznamy[1].Zmeneno, db.Zaznamy[1].Vytvoreno);
    EXPECT_EQ(db.Zaznamy[1].DatumPorizeni.Rok, TNHodiny::Dnes().Rok);
    EXPECT_EQ(db.Zaznamy[3].ID, 52);
    EXPECT_TRUE(db.Zaznamy[1].Kod.Prazdny());
    EXPECT_EQ(db.Zaznamy[2].Kod, T("B1"));
    EXPECT_TRUE(db.Zaznamy[3].Kod.Prazdny());
    // The new name occurs in two records but adds one category, so names added by one record must
    // be found when the next is handled.
    EXPECT_EQ(db.Kategorie.Pocet(), kategorii + 1);
    ASSERT_EQ(db.Zaznamy[1].Kategorie.size(), 2u);
    EXPECT_EQ(db.Zaznamy[1].Kategorie[0], db.Kategorie.IDNaPozici(0));
    EXPECT_EQ(db.Zaznamy[2].Kategorie, std::vector<int32_t>{db.Zaznamy[1].Kategorie[1]});
    // The keyword is given twice for this record, yet it is linked once.
    EXPECT_EQ(db.Zaznamy[2].KlicovaSlova.size(), 1u);
    ASSERT_EQ(db.Pujcky.Pocet(), 2);
    const TNMediaPujcka& p = db.Pujcky.Polozky[0];
    // The record points to the loan by the ID of the loan, while the loan takes its title and kind
    // from the record, as the next lines show.
    EXPECT_EQ(db.Zaznamy[2].IDPujcky, p.ID);
    EXPECT_TRUE(db.Zaznamy[2].Pujceno);
    EXPECT_EQ(p.Nazev, T("Kniha 1"));
    EXPECT_EQ(p.Typ, TypKniha);
    EXPECT_EQ(p.CeleJmeno, T("Jan Novák"));
    EXPECT_EQ(db.Zaznamy[3].IDPujcky, db.Pujcky.Polozky[1].ID);
    EXPECT_FALSE(db.Zaznamy[3].Pujceno);  // a returned loan lends nothing
    EXPECT_TRUE(db.Pujcky.Zmeneno);
}

// An import takes the whole batch or nothing. The room has to be checked before categories and
// loans are added; otherwise a refusal would leave entries that belong to no record.
TEST(Katalog, PridejImportovaneNepridaNicKdyzSeVsechnyNevejdou) {
    TNMediaList db(test::Common());
    db.NovaDatabaze();
    // Leaves room for exactly one more record. NastavPocetZaznamu adds blank records without
    // touching the counter, which is therefore set by hand next.
    ASSERT_TRUE(db.NastavPocetZaznamu(TNMediaList::MaxZaznamu - 1));
    db.DalsiID = TNMediaList::MaxZaznamu;
    const int32_t kategorii = db.Kategorie.Pocet();
    std::vector<TNPripravenyZaznam> davka(2);
    for (TNPripravenyZaznam& p : davka) {
        p.Zaznam.NastavTyp(TypVideo);
        p.Kategorie = {T("Jen z importu")};
        p.Pujcka = TNMediaPujcka();
    }
    // Two records for one free place: the call is refused as a whole, although the first would
    // fit.
    EXPECT_FALSE(db.PridejImportovane(davka).Zmeneno);
    EXPECT_EQ(db.Pocet(), TNMediaList::MaxZaznamu - 1);
    EXPECT_EQ(db.Kategorie.Pocet(), kategorii);
    EXPECT_EQ(db.Pujcky.Pocet(), 0);
    EXPECT_FALSE(db.Zmenena);
    // One fits.
    EXPECT_EQ(db.PridejImportovane(std::span(davka).first(1)).Pocet, 1);
    // The catalogue may be filled right up to the limit, and the first record of the refused batch
    // brings its category and loan with it this time.
    EXPECT_EQ(db.Pocet(), TNMediaList::MaxZaznamu);
    EXPECT_EQ(db.Kategorie.Pocet(), kategorii + 1);
    EXPECT_EQ(db.Pujcky.Pocet(), 1);
}

// A duplicate is a record of its own with the same content. It gets the next ID and no loan, as
// the borrowed item is the original.
TEST(Katalog, DuplikatMaNoveIDATentyzKod) {
    TNMediaList db(test::Common());
    db.Zaznamy.push_back(test::PlnyZaznam(TypVideo, 1));
    db.DalsiID = 200;
    const TNZmenaKatalogu zmena = db.Duplikuj(0);
    ASSERT_TRUE(zmena.Zmeneno);
    const int32_t i = zmena.Zaznam;
    ASSERT_EQ(i, 1);
    const TNMediaItem& kopie = db.Zaznamy[static_cast<size_t>(i)];
    EXPECT_EQ(kopie.ID, 200);
    EXPECT_EQ(kopie.IDPujcky, -1);
    // The code is copied as it is, so from now on two records share it and neither can count it as
    // free, not even with itself left out.
    EXPECT_EQ(kopie.Kod, db.Zaznamy[0].Kod);
    EXPECT_EQ(*kopie.Video(), *db.Zaznamy[0].Video());
    EXPECT_FALSE(db.JeKodVolny(kopie.Kod, i));
}

// Every change through the catalogue's door says what it did, and a change marks the
// catalogue changed and its tabs stale; one that cannot be made changes nothing.
TEST(Katalog, ZmenyDvermiHlasiCoZmenily) {
    using Over = std::function<void(const TNMediaList&)>;
    // One change and what it should do. The change gets the catalogue and a working record of kind
    // book, and the rest is the result expected.
    struct Pripad {
        const char* Nazev;
        std::function<TNZmenaKatalogu(TNMediaList&, const TNMediaItem&)> Zmena;
        TNZmenaKatalogu Ocekavana;
        // The IDs in array order after the change. An empty list also tells the checks below that
        // the catalogue was emptied.
        std::vector<int32_t> Ids;
        // A further check for this row; it may be an empty function when the IDs and the result
        // say enough.
        Over Dale;
    };
    const std::vector<Pripad> pripady{
        {"new record from the working one",
         [](TNMediaList& db, const TNMediaItem& z) { return db.PridejKopii(TypKniha, z); },
         {true, true, 3, 1},
         {1, 2, 3, 4},
         [](const TNMediaList& db) { EXPECT_EQ(db.Zaznamy[3].Nazev, T("Pracovní")); }},
        {"duplicate",
         [](TNMediaList& db, const TNMediaItem&) { return db.Duplikuj(1); },
         {true, true, 3, 1},
         {1, 2, 3, 4},
         [](const TNMediaList& db) { EXPECT_EQ(db.Zaznamy[3].Nazev, db.Zaznamy[1].Nazev); }},
        {"edited record stored",
         [](TNMediaList& db, const TNMediaItem& z) { return db.UlozUpraveny(2, z); },
         {true, true, 2, 1},
         {1, 2, 3},
         [](const TNMediaList& db) { EXPECT_EQ(db.Zaznamy[2].Nazev, T("Pracovní")); }},
        {"to the bin",
         [](TNMediaList& db, const TNMediaItem&) {
             // Two records change at once, so the result has -1 for the index and 2 for the count;
             // the next row, with one record, reports its index.
             return db.PresunDoKose(std::vector<int32_t>{0, 2});
         },
         {true, true, -1, 2},
         {1, 2, 3},
         [](const TNMediaList& db) {
             // The middle one was in the bin from the start and is not in the list passed, so it
             // must simply stay there.
             EXPECT_TRUE(db.Zaznamy[0].Smazany && db.Zaznamy[1].Smazany && db.Zaznamy[2].Smazany);
         }},
        {"back from the bin",
         [](TNMediaList& db, const TNMediaItem&) { return db.ObnovZKose(std::vector<int32_t>{1}); },
         {true, true, 1, 1},
         {1, 2, 3},
         [](const TNMediaList& db) { EXPECT_FALSE(db.Zaznamy[1].Smazany); }},
        {"removed for good",
         [](TNMediaList& db, const TNMediaItem&) {
             return db.OdstranTrvale(std::vector<int32_t>{0, 2});
         },
         {true, true, -1, 2},
         {2},
         {}},
        {"emptied",
         [](TNMediaList& db, const TNMediaItem&) { return db.Vyprazdni(); },
         {true, true, -1, 3},
         {},
         {}},
        {"loan saved",
         [](TNMediaList& db, const TNMediaItem&) {
             // The loan goes straight to PouzijPujcku and is not entered among the loans of the
             // catalogue; its ID 9 is all the record needs for the link.
             TNMediaPujcka p;
             p.ID = 9;
             return db.PouzijPujcku(0, p);
         },
         {true, true, 0, 1},
         {1, 2, 3},
         [](const TNMediaList& db) {
             EXPECT_TRUE(db.Zaznamy[0].Pujceno);
             EXPECT_EQ(db.Zaznamy[0].IDPujcky, 9);
         }},
        {"upload answer",
         [](TNMediaList& db, const TNMediaItem&) { return db.PouzijOdpovedOdeslani(2, 77, 5000); },
         {true, true, 1, 1},
         {1, 2, 3},
         [](const TNMediaList& db) {
             // The call names the record by its ID, 2, not by its index. That record stands at
             // index 1, which is what the result reports.
             EXPECT_EQ(db.Zaznamy[1].IDZaznamu, 77);
             EXPECT_EQ(db.Zaznamy[1].Odeslano, 5000);
         }},
        // Nothing to do.
        {"no such record to store",
         [](TNMediaList& db, const TNMediaItem& z) { return db.UlozUpraveny(3, z); },
         {},
         {1, 2, 3},
         {}},
        {"no such record to duplicate",
         [](TNMediaList& db, const TNMediaItem&) { return db.Duplikuj(-1); },
         {},
         {1, 2, 3},
         {}},
        {"upload refused",
         [](TNMediaList& db, const TNMediaItem&) { return db.PouzijOdpovedOdeslani(2, std::nullopt, 5000); },
         {},
         {1, 2, 3},
         [](const TNMediaList& db) { EXPECT_EQ(db.Zaznamy[1].IDZaznamu, -1); }},
        {"upload answer for a record gone",
         [](TNMediaList& db, const TNMediaItem&) { return db.PouzijOdpovedOdeslani(99, 77, 5000); },
         {},
         {1, 2, 3},
         {}},
        {"IDs exhausted",
         [](TNMediaList& db, const TNMediaItem& z) {
             // With the counter at its limit no ID can be given, so the copy is refused before a
             // record appears.
             db.DalsiID = INT32_MAX;
             return db.PridejKopii(TypKniha, z);
         },
         {},
         {1, 2, 3},
         {}},
    };
    // Every row gets a new catalogue of three records with the IDs 1 to 3, so a row cannot depend
    // on the one before it.
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        TNMediaList db(test::Common());
        for (const int32_t typ : {TypAudio, TypVideo, TypKniha}) {
            db.Pridej(typ);
            db.Zaznamy.back().Nazev = T("Záznam");
        }
        // One record is in the bin from the start, which gives the row that restores from the bin
        // something to do.
        db.Zaznamy[1].Smazany = true;
        TNMediaItem pracovni;
        pracovni.NastavTyp(TypKniha);
        pracovni.Nazev = T("Pracovní");

        // The single call under test; everything before it is preparation, so the flags checked
        // below must come from here.
        const TNZmenaKatalogu zmena = p.Zmena(db, pracovni);
        EXPECT_EQ(zmena.Zmeneno, p.Ocekavana.Zmeneno);
        EXPECT_EQ(zmena.PohledyZastarale, p.Ocekavana.PohledyZastarale);
        EXPECT_EQ(zmena.Zaznam, p.Ocekavana.Zaznam);
        EXPECT_EQ(zmena.Pocet, p.Ocekavana.Pocet);
        EXPECT_EQ(IDs(db), p.Ids);
        // Emptying gives a new database, which is not changed.
        EXPECT_EQ(db.Zmenena, p.Ocekavana.Zmeneno && p.Ids.size() > 0);
        // Follows the result in the same way as the flag above: redrawing is due when the views
        // went stale, except after emptying.
        EXPECT_EQ(db.Prekreslit, p.Ocekavana.PohledyZastarale && p.Ids.size() > 0);
        // Calling an empty std::function would throw, and several rows have none.
        if (p.Dale) {
            p.Dale(db);
        }
    }
}

// Zero and negative IDs count as missing and are numbered from the counter in array order; the 5
// is kept. From 10 the three gaps become 10, 11 and 12, and the counter ends at 13.
TEST(Katalog, DoplnIDCislujeVPoradiKataloguAOznaciZmenu) {
    TNMediaList db(test::Common());
    for (int32_t id : {0, 5, -3, 0}) {
        db.Zaznamy.emplace_back();
        db.Zaznamy.back().ID = id;
    }
    db.DalsiID = 10;
    db.DoplnID();
    EXPECT_EQ(IDs(db), (std::vector<int32_t>{10, 5, 11, 12}));
    EXPECT_EQ(db.DalsiID, 13);
    EXPECT_TRUE(db.Zmenena);
    EXPECT_TRUE(db.Prekreslit);
    EXPECT_TRUE(db.Filtry[3].Zastaraly);

    // Nothing to number: nothing changes.
    TNMediaList cisty(test::Common());
    // Pridej has already given this record the ID 1 and moved the counter to 2, so DoplnID finds
    // nothing missing.
    cisty.Pridej(TypAudio);
    cisty.DoplnID();
    EXPECT_FALSE(cisty.Zmenena);
    EXPECT_EQ(cisty.DalsiID, 2);

    // A damaged counter below the IDs in use moves past them.
    TNMediaList poskozeny(test::Common());
    poskozeny.Zaznamy.emplace_back();
    poskozeny.Zaznamy.back().ID = 7;
    poskozeny.Zaznamy.emplace_back();
    poskozeny.DalsiID = 2;
    // The counter stands at 2 while 7 is in use. Numbering on from 2 would sooner or later give 7
    // again, so it continues from 8, and the next record added gets 9.
    poskozeny.DoplnID();
    EXPECT_EQ(IDs(poskozeny), (std::vector<int32_t>{7, 8}));
    EXPECT_EQ(poskozeny.Zaznamy.at(static_cast<size_t>(poskozeny.Pridej(TypAudio))).ID, 9);
    EXPECT_TRUE(poskozeny.Zmenena);
}

// The first argument asks for a redraw and makes the filters stale, the second marks the catalogue
// changed. False means leave as it is, so a small change cannot wipe out the flag of an earlier
// one.
TEST(Katalog, NastavZmenyJenNastavujeNikdyNerusi) {
    TNMediaList db(test::Common());
    // Set to up to date by hand, so that staleness seen later can come from NastavZmeny alone.
    for (auto& f : db.Filtry) {
        f.Zastaraly = false;
    }
    db.NastavZmeny(false, false);
    EXPECT_FALSE(db.Prekreslit);
    EXPECT_FALSE(db.Zmenena);
    EXPECT_FALSE(db.Filtry[0].Zastaraly);
    db.NastavZmeny(false, true);
    EXPECT_TRUE(db.Zmenena);
    EXPECT_FALSE(db.Prekreslit);
    db.NastavZmeny(true, false);
    EXPECT_TRUE(db.Zmenena);
    EXPECT_TRUE(db.Prekreslit);
    for (const auto& f : db.Filtry) {
        EXPECT_TRUE(f.Zastaraly);
    }
}

// A loan saved anywhere (also from the loans overview, which names no record) leaves
// the records that link to it lent exactly while it is out; other records keep their state.
TEST(Katalog, NastavPujceniPodlePujckyMeniJenZaznamySOdkazem) {
    // Record 0 links to loan 7, record 1 to loan 8 and record 2 to none, so the test can tell a
    // linked record from the others.
    TNMediaList db(test::Common());
    for (int i = 0; i < 3; ++i) {
        db.Pridej(TypVideo);
    }
    TNMediaPujcka pujcka;
    pujcka.ID = 7;
    db.Zaznamy[0].IDPujcky = 7;
    db.Zaznamy[0].Pujceno = true;
    db.Zaznamy[1].IDPujcky = 8;
    db.Zaznamy[1].Pujceno = true;
    pujcka.Vraceno = true;
    // Returns how many records link to this loan, here one.
    EXPECT_EQ(db.NastavPujceniPodle(pujcka), 1);
    EXPECT_FALSE(db.Zaznamy[0].Pujceno);
    // Returning the item ends the lending but keeps the link, which is why the same loan can lend
    // the record again below.
    EXPECT_EQ(db.Zaznamy[0].IDPujcky, 7);
    EXPECT_TRUE(db.Zaznamy[1].Pujceno);
    EXPECT_FALSE(db.Zaznamy[2].Pujceno);
    pujcka.Vraceno = false;
    EXPECT_EQ(db.NastavPujceniPodle(pujcka), 1);
    EXPECT_TRUE(db.Zaznamy[0].Pujceno);
    // No record links to 99, so the count is 0 and nothing is changed.
    pujcka.ID = 99;
    EXPECT_EQ(db.NastavPujceniPodle(pujcka), 0);
    EXPECT_FALSE(db.Zaznamy[2].Pujceno);
}

TEST(Katalog, NastavPocetZaznamuAProhod) {
    TNMediaList db(test::Common());
    for (int i = 0; i < 3; ++i) {
        db.Pridej(TypAudio);
    }
    db.Prohod(0, 2);
    // Index 3 is just past the end, so this swap is ignored and the order from the swap before it
    // stays.
    db.Prohod(0, 3);
    EXPECT_EQ(IDs(db), (std::vector<int32_t>{3, 2, 1}));
    EXPECT_FALSE(db.NastavPocetZaznamu(-1));
    // Shrinking cuts records off the end, so the one moved to the front survives.
    EXPECT_TRUE(db.NastavPocetZaznamu(1));
    EXPECT_EQ(IDs(db), (std::vector<int32_t>{3}));
    EXPECT_TRUE(db.NastavPocetZaznamu(2));
    // Unlike Pridej, growing this way gives neither an ID nor a kind; such records still need
    // numbering, for example by DoplnID.
    EXPECT_EQ(db.Zaznamy[1].ID, 0);
    EXPECT_EQ(db.Zaznamy[1].Typ, 0);
}

// The samples come with IDs and kinds set as for other new records, yet the catalogue does not
// count as changed by them.
TEST(Katalog, UkazkaPridaTriVyplneneZaznamyBezZmeny) {
    TNMediaList db(test::Common());
    db.VytvorUkazku();
    ASSERT_EQ(db.Pocet(), 3);
    EXPECT_FALSE(db.Zmenena);
    const TNMediaItem& a = db.Zaznamy[0];
    const TNMediaItem& v = db.Zaznamy[1];
    const TNMediaItem& k = db.Zaznamy[2];
    EXPECT_EQ(IDs(db), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(a.Typ, TypAudio);
    EXPECT_EQ(v.Typ, TypVideo);
    EXPECT_EQ(k.Typ, TypKniha);
    EXPECT_NE(a.Audio(), nullptr);
    EXPECT_NE(v.Video(), nullptr);
    EXPECT_NE(k.Kniha(), nullptr);

    EXPECT_EQ(a.DatumVydani, Cas(1, 1, 2005));
    EXPECT_EQ(a.Jazyk, T("Česky"));
    EXPECT_EQ(a.ZemePuvodu, T("ČR"));
    EXPECT_EQ(a.EAN, T("602498121320"));
    EXPECT_EQ(a.Original, 1);
    EXPECT_FALSE(a.Homepage.Prazdny());
    // Counts line breaks, so the bound of 5 asks for at least six lines without fixing the
    // wording.
    EXPECT_GE(std::count(a.Popis.Pohled().begin(), a.Popis.Pohled().end(), '\n'), 5);

    EXPECT_EQ(v.DatumVydani, Cas(28, 11, 2007));
    EXPECT_EQ(v.Jazyk, T("Česky, anglicky"));
    EXPECT_EQ(v.Original, 1);
    EXPECT_GE(std::count(v.Popis.Pohled().begin(), v.Popis.Pohled().end(), '\n'), 2);

    EXPECT_EQ(k.DatumVydani, Cas(1, 1, 2004));
    EXPECT_EQ(k.Jazyk, T("Česky"));
    EXPECT_EQ(k.ZemePuvodu, T("USA"));
    EXPECT_EQ(k.EAN, T("978807254574"));
    EXPECT_EQ(k.Original, 2);
    EXPECT_EQ(std::count(k.Popis.Pohled().begin(), k.Popis.Pohled().end(), '\n'), 2);  // three lines
    EXPECT_NE(k.Interpret.Pohled().find(", "), std::string_view::npos);                // surname first

    // These four texts must be filled in every sample, whatever its kind.
    for (const auto& z : db.Zaznamy) {
        EXPECT_FALSE(z.Nazev.Prazdny());
        EXPECT_FALSE(z.PuvodniNazev.Prazdny());
        EXPECT_FALSE(z.Interpret.Prazdny());
        EXPECT_FALSE(z.Popis.Prazdny());
    }
    // The samples must be storable as they are.
    TNVystup vystup;
    // Writes the samples through the normal saving code; if that fails, the output supplies the
    // reason for the test message.
    EXPECT_TRUE(db.Uloz(vystup)) << ZpravaHodnoty(vystup.ChybaZapisu());
}

}  // namespace
}  // namespace diskotar
