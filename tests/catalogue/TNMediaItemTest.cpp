/*
 * Checks a single catalogue record and the collections inside it, without a catalogue around them.
 * The records start blank or come filled from test::PlnyZaznam, go through one operation, and are
 * then compared whole or field by field. Audio, Video and Kniha give the kind part for reading and
 * null when the record is of another kind, so null checks show which part exists; UpravAudio and
 * UpravVideo give the part for writing. The collection tests rely on indexes counted from 0 and on
 * calls with an index out of range doing nothing.
 */
#include <gtest/gtest.h>

#include "catalogue/TNMediaItem.h"
#include "tests/catalogue/Pomocne.h"
#include "tests/support/DocasnaSlozka.h"

namespace diskotar {
namespace {

using test::Cas;
using test::T;

// --- a new record -------------------------------------------------------------

struct DruhZaznamu {
    // Becomes the last part of the generated test name, so it must be unique among the parameters
    // and free of spaces and punctuation, which gtest does not accept there.
    const char* Nazev;
    int32_t Typ;
};

// Has no state of its own; the parameter carries the kind to set and the name to report.
class NovyZaznam : public ::testing::TestWithParam<DruhZaznamu> {};

TEST_P(NovyZaznam, MaVychoziHodnotyEditoruAPraveJednuCastSvehoDruhu) {
    // The clock has to be fixed before Obnov runs, because Vytvoreno is compared to the second
    // (9:30:45), while DatumPorizeni takes just the date of the same moment.
    test::PevneHodiny hodiny(Cas(15, 6, 2012, 9, 30, 45));
    TNMediaItem z = test::PlnyZaznam(TypKniha, 1);  // a used record: Obnov must forget all of it
    z.Obnov();
    // Obnov comes first and NastavTyp second: the reset clears the old book, then the kind part is
    // built anew with its defaults.
    z.NastavTyp(GetParam().Typ);

    EXPECT_EQ(z.Typ, GetParam().Typ);
    EXPECT_EQ(z.ID, 0);
    EXPECT_TRUE(z.PovolitOdeslani);
    // Links to something outside the record use -1 for none, unlike the record's own ID, where 0
    // stands for not yet numbered.
    EXPECT_EQ(z.IDZaznamu, -1);
    EXPECT_EQ(z.IDPujcky, -1);
    EXPECT_FALSE(z.Pujceno);
    EXPECT_EQ(z.Odeslano, 1);
    EXPECT_EQ(z.Barva, (TNBarva{255, 255, 255}));
    EXPECT_EQ(z.Vytvoreno, Cas(15, 6, 2012, 9, 30, 45));
    EXPECT_EQ(z.Zmeneno, TNDatumCas());
    EXPECT_EQ(z.DatumPorizeni, Cas(15, 6, 2012));
    EXPECT_EQ(z.DatumVydani, Cas(1, 1, 0));  // release year 0: not set
    EXPECT_TRUE(z.Nazev.Prazdny());
    EXPECT_TRUE(z.Kategorie.empty());
    EXPECT_EQ(z.Obaly.Pocet(), 0);

    // Each line compares two truths, so it also demands null for the other kinds. For the unknown
    // kind 7 the right sides are all false and no part may exist, though Typ still keeps the 7.
    EXPECT_EQ(z.Audio() != nullptr, GetParam().Typ == TypAudio);
    EXPECT_EQ(z.Video() != nullptr, GetParam().Typ == TypVideo);
    EXPECT_EQ(z.Kniha() != nullptr, GetParam().Typ == TypKniha);
    if (z.Audio()) {
        EXPECT_EQ(*z.Audio(), TNMediaAudio());
        EXPECT_FALSE(z.Audio()->OchranaProtiKopirovani);
    }
    if (z.Video()) {
        EXPECT_TRUE(z.Video()->Barevny);
        EXPECT_TRUE(z.Video()->ObsahujeMenu);
        EXPECT_EQ(z.Video()->Delka, 0);
        EXPECT_EQ(z.Video()->Media.Pocet(), 0);
    }
    if (z.Kniha()) {
        // Counting fields of a book start at 1, not 0, so a value-initialised part without these
        // defaults would fail here.
        EXPECT_EQ(z.Kniha()->CisloVydani, 1);
        EXPECT_EQ(z.Kniha()->PocetSvazku, 1);
        EXPECT_EQ(z.Kniha()->DatumNarozeniAutora, TNDatumCas());
        EXPECT_EQ(z.Kniha()->DatumVydaniOriginalu, TNDatumCas());
    }
}

INSTANTIATE_TEST_SUITE_P(Druhy, NovyZaznam,
                         ::testing::Values(DruhZaznamu{"Audio", TypAudio}, DruhZaznamu{"Video", TypVideo},
                                           DruhZaznamu{"Kniha", TypKniha}, DruhZaznamu{"NeznamyDruh", 7}),
                         [](const auto& radek) { return std::string(radek.param.Nazev); });

TEST(Zaznam, ZmenaDruhuZahodiStarouCastSMediiAStopami) {
    TNMediaItem z = test::PlnyZaznam(TypAudio, 1);
    // Makes sure there are tracks to lose; with an empty source the checks after the change of
    // kind would prove nothing.
    ASSERT_GT(z.Audio()->Media[0].Stopy.Pocet(), 0);

    z.NastavTyp(TypVideo);
    EXPECT_EQ(z.Typ, TypVideo);
    EXPECT_EQ(z.Audio(), nullptr);
    ASSERT_NE(z.Video(), nullptr);
    EXPECT_EQ(*z.Video(), TNMediaVideo());

    // Back to audio: a default part, the old media do not come back.
    z.NastavTyp(TypAudio);
    ASSERT_NE(z.Audio(), nullptr);
    EXPECT_EQ(z.Audio()->Media.Pocet(), 0);
    EXPECT_EQ(z.Video(), nullptr);

    // Kind 0 has no part, so this also releases the audio part that was made just before.
    z.NastavTyp(0);
    EXPECT_EQ(z.Typ, 0);
    EXPECT_EQ(z.Audio(), nullptr);
    EXPECT_EQ(z.Video(), nullptr);
    EXPECT_EQ(z.Kniha(), nullptr);
}

// --- copying -------------------------------------------------------------------

class KopieZaznamu : public ::testing::TestWithParam<bool> {};

// The target differs from the source in kind and content, so anything left over from it would
// show. With the parameter false it must keep its own 50 and 60; with true it takes both values
// from the source.
TEST_P(KopieZaznamu, KopirujeVseAIdentituJenNaPozadani) {
    const bool sIdentitou = GetParam();
    TNMediaItem zdroj = test::PlnyZaznam(TypAudio, 1);
    // Zhustit removes records by this mark, so a copy of a marked record is itself up for removal
    // until the mark is cleared.
    zdroj.KOdstraneni = true;
    zdroj.Nalezeny = true;

    TNMediaItem cil = test::PlnyZaznam(TypKniha, 2);
    cil.ID = 50;
    cil.IDPujcky = 60;
    ASSERT_TRUE(cil.Kopiruj(zdroj, sIdentitou));

    EXPECT_EQ(cil.ID, sIdentitou ? zdroj.ID : 50);
    EXPECT_EQ(cil.IDPujcky, sIdentitou ? zdroj.IDPujcky : 60);
    // Everything else is the source's, the marks and the kind part included.
    TNMediaItem ocekavany = zdroj;
    // Takes the two identity fields from the target, which were checked above, so that one
    // comparison of whole records can cover the rest in both runs.
    ocekavany.ID = cil.ID;
    ocekavany.IDPujcky = cil.IDPujcky;
    EXPECT_EQ(cil, ocekavany);
    EXPECT_TRUE(cil.KOdstraneni);
    EXPECT_TRUE(cil.Nalezeny);
    EXPECT_EQ(cil.Kniha(), nullptr);

    // A deep copy: changing the source's tracks leaves the copy alone.
    zdroj.UpravAudio()->Media[0].Stopy[0].Nazev = T("změna");
    // The covers hang directly on the record while the tracks lie inside a medium of the audio
    // part, so both depths of the copy are tried.
    zdroj.Obaly[0].Nazev = T("změna");
    EXPECT_EQ(cil.Audio()->Media[0].Stopy[0].Nazev, T("Stopa č.1"));
    EXPECT_EQ(cil.Obaly[0].Nazev, T("Přední strana"));
}

INSTANTIATE_TEST_SUITE_P(Identita, KopieZaznamu, ::testing::Bool(),
                         [](const auto& radek) { return radek.param ? "SIdentitou" : "BezIdentity"; });

// Covers the copy constructor and the assignment, the latter onto a record of another kind: its
// audio part must go, not stay beside the new video part.
TEST(Zaznam, KopieAPrirazeniJsouHluboke) {
    const TNMediaItem zdroj = test::PlnyZaznam(TypVideo, 3);
    TNMediaItem kopie(zdroj);
    TNMediaItem prirazeny = test::PlnyZaznam(TypAudio, 4);
    prirazeny = zdroj;
    EXPECT_EQ(kopie, zdroj);
    EXPECT_EQ(prirazeny, zdroj);
    EXPECT_EQ(prirazeny.Audio(), nullptr);
    // Both copies come from one source, so a part shared between them would let this edit show
    // through in the other one.
    kopie.UpravVideo()->Postavy[0].Herec = T("jiný");
    EXPECT_EQ(prirazeny.Video()->Postavy[0].Herec, T("Herec Jedna"));
    EXPECT_FALSE(kopie == zdroj);
}

TEST(Zaznam, SeznamyIDMenitelneJenNaNezapornyPocet) {
    TNMediaItem z;
    // Needed before UpravVideo is dereferenced below, as a record of another kind has no video
    // part.
    z.NastavTyp(TypVideo);
    z.Kategorie = {4, 5};
    EXPECT_FALSE(z.NastavPocetKategorii(-1));
    EXPECT_EQ(z.Kategorie, (std::vector<int32_t>{4, 5}));
    EXPECT_TRUE(z.NastavPocetKategorii(2));
    EXPECT_EQ(z.Kategorie, (std::vector<int32_t>{4, 5}));
    // Growing keeps the IDs in front and fills the new places with zeros, so 4, 5 becomes 4, 5, 0,
    // 0. A negative count is refused with false and leaves the list as it was.
    EXPECT_TRUE(z.NastavPocetKategorii(4));
    EXPECT_EQ(z.Kategorie, (std::vector<int32_t>{4, 5, 0, 0}));
    EXPECT_TRUE(z.NastavPocetKlicovychSlov(1));
    EXPECT_EQ(z.KlicovaSlova, (std::vector<int32_t>{0}));
    EXPECT_FALSE(z.UpravVideo()->NastavPocetRegionu(-2));
    EXPECT_TRUE(z.UpravVideo()->NastavPocetRegionu(2));
    EXPECT_TRUE(z.UpravVideo()->NastavPocetZvuku(3));
    EXPECT_TRUE(z.UpravVideo()->NastavPocetTitulku(0));
    EXPECT_EQ(z.Video()->Regiony.size(), 2u);
    EXPECT_EQ(z.Video()->Zvuky.size(), 3u);
    EXPECT_TRUE(z.Video()->Titulky.empty());
}

TEST(Zaznam, ObsahujeTextVPoliBezOhleduNaVelikostPismen) {
    TNMediaItem z;
    z.Nazev = T("Velká cesta");
    z.PuvodniNazev = T("The Long Way");
    z.Interpret = T("Jan Novák");
    z.Popis = T("příběh o moři");
    z.Poznamka = T("dárek");
    z.Jazyk = T("Česky");
    z.ZemePuvodu = T("USA");
    struct Pripad {
        const char* Text;
        // 1 to 7 pick one field, in the order in which they are filled above; 0 is not tied to one
        // field, and 8 names none, so nothing is found there.
        int Pole;
        bool Ocekavano;
    };
    // Case is ignored for the plain letters a to z, not for accented ones: "NOVáK" finds "Novák"
    // but "NOVÁK" does not. A part of the field is enough for a match, and an empty text matches
    // nothing.
    const Pripad pripady[] = {
        {"CESTA", 1, true},  {"long", 1, false},  {"long", 2, true},   {"NOVáK", 3, true},
        {"novák", 3, true},  {"NOVÁK", 3, false}, {"NOVAK", 3, false},  // diacritics match exactly
        {"MOŘI", 4, false},  {"moři", 4, true},   {"DÁREK", 5, false}, {"dár", 5, true},
        {"česky", 6, false}, {"sky", 6, true},    {"usa", 7, true},    {"usa", 0, true},
        {"dárek", 0, true},  {"Nic", 0, false},   {"cesta", 8, false}, {"", 1, false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.Text) + " v poli " + std::to_string(p.Pole));
        EXPECT_EQ(z.ObsahujeText(T(p.Text), p.Pole), p.Ocekavano);
    }
}

// --- collections of a record ---------------------------------------------------

TEST(Kolekce, OdeberAProhodZachovajiPoradiOstatnich) {
    TNMediaAudioStopy stopy;
    for (const char* n : {"A", "B", "C", "D"}) {
        stopy.Pridej(T(n));
    }
    // Captures the collection by reference, so each call spells out the order at that moment.
    auto nazvy = [&stopy] {
        std::string s;
        for (const auto& p : stopy.Polozky) {
            s += p.Nazev.Pohled();
        }
        return s;
    };
    stopy.Odeber(1);
    EXPECT_EQ(nazvy(), "ACD");
    // Three tracks are left, so the valid indexes are 0 to 2, and both -1 and 3 must be ignored.
    stopy.Odeber(-1);
    stopy.Odeber(3);
    EXPECT_EQ(nazvy(), "ACD");
    stopy.Prohod(0, 2);
    EXPECT_EQ(nazvy(), "DCA");
    stopy.Prohod(0, 3);  // out of range: nothing
    EXPECT_EQ(nazvy(), "DCA");
    // From D, C, A this takes the last one and then the first, leaving C; removing from the back
    // keeps the earlier index valid.
    stopy.Odeber(2);
    stopy.Odeber(0);
    EXPECT_EQ(nazvy(), "C");
}

TEST(Kolekce, PridejDavaNazevMediimStopamAKapitolamNeObalumAPostavam) {
    TNMediaAudioMedia audio;
    TNMediaVideoMedia video;
    TNMediaVideoStopy videoStopy;
    TNMediaKnihaKapitoly kapitoly;
    TNMediaVideoPostavy postavy;
    TNMediaObaly obaly;
    // Pridej returns the index of the new item, hence 0 for the first and 1 for the second.
    EXPECT_EQ(audio.Pridej(T("Zadejte název")), 0);
    EXPECT_EQ(audio.Pridej(T("Druhé")), 1);
    EXPECT_EQ(video.Pridej(T("Zadejte název")), 0);
    EXPECT_EQ(videoStopy.Pridej(T("Zadejte název")), 0);
    EXPECT_EQ(kapitoly.Pridej(T("Název kapitoly")), 0);
    EXPECT_EQ(postavy.Pridej(), 0);
    EXPECT_EQ(obaly.Pridej(), 0);
    EXPECT_EQ(audio[1].Nazev, T("Druhé"));
    EXPECT_EQ(video[0].Nazev, T("Zadejte název"));
    EXPECT_EQ(kapitoly[0].Nazev, T("Název kapitoly"));
    // Comparing the whole chapter shows that Pridej sets the name and leaves the other compared
    // fields at their defaults.
    EXPECT_EQ(kapitoly[0], ([] {
                  TNMediaKnihaKapitola k;
                  k.Nazev = T("Název kapitoly");
                  return k;
              }()));
    EXPECT_EQ(postavy[0], TNMediaVideoPostava());
    EXPECT_EQ(obaly[0], TNMediaObal());
}

TEST(Kolekce, NastavPocetVymazAKopiruj) {
    TNMediaKnihaKapitoly k;
    EXPECT_FALSE(k.NastavPocet(-1));
    EXPECT_TRUE(k.NastavPocet(3));
    k[2].Nazev = T("třetí");
    // A value other than 1, so that the return to 1 made by Vymaz can be seen.
    k.Verze = 5;
    TNMediaKnihaKapitoly kopie;
    ASSERT_TRUE(kopie.Kopiruj(k));
    EXPECT_EQ(kopie, k);
    k.Vymaz();
    EXPECT_EQ(k.Pocet(), 0);
    EXPECT_EQ(k.Verze, 1);
    // Kopiruj made items of its own, so emptying the source does not reach them.
    EXPECT_EQ(kopie[2].Nazev, T("třetí"));
    EXPECT_TRUE(kopie.NastavPocet(1));
    EXPECT_EQ(kopie.Pocet(), 1);
}

TEST(Kolekce, TrideniPostavJeStabilniPodleHerceIPostavy) {
    TNMediaVideoPostavy p;
    // Three rows share one actor with the parts 3, 1, 2. That order is not sorted by part, so a
    // sort that is not stable, or one that also looks at the part, would be noticed.
    const char* data[][2] = {{"Novák", "3"}, {"Čapek", "1"}, {"Cyril", "2"}, {"Novák", "1"},
                             {"adam", "2"},  {"Novák", "2"}, {"Adam", "9"}};
    for (const auto& d : data) {
        const int32_t i = p.Pridej();
        p[i].Herec = T(d[0]);
        p[i].Postava = T(d[1]);
    }
    auto poradi = [&p] {
        std::vector<std::string> v;
        for (const auto& x : p.Polozky) {
            v.push_back(x.Herec.Utf8() + "/" + x.Postava.Utf8());
        }
        return v;
    };
    p.Setrid(1, test::Common());
    // Upper case just before lower case; Č after every C; the three equal actors in their order.
    EXPECT_EQ(poradi(), (std::vector<std::string>{"Adam/9", "adam/2", "Cyril/2", "Čapek/1", "Novák/3",
                                                  "Novák/1", "Novák/2"}));
    // Sorts by part, starting from the order the first sort left. Among the equal parts 2 the
    // actors therefore stay as adam, Cyril, Novák.
    p.Setrid(2, test::Common());
    EXPECT_EQ(poradi(), (std::vector<std::string>{"Čapek/1", "Novák/1", "adam/2", "Cyril/2", "Novák/2",
                                                  "Novák/3", "Adam/9"}));
    const auto pred = poradi();
    // Just columns 1 and 2 are sorted by here; 3 must leave the order alone.
    p.Setrid(3, test::Common());
    EXPECT_EQ(poradi(), pred);
}

}  // namespace
}  // namespace diskotar
