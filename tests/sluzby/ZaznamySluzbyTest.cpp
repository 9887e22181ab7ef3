/*
 * Exercises the online record service: looking a record up, turning the answer into a preview and
 * a buffered record, applying that buffer to an edited record, and sending the user's own records
 * to the server. Lookups and uploads talk to a loopback server with a scripted answer, so the
 * tests can compare request lines and count connections, while the preview tests parse an answer
 * text directly. The fixture gives each test a new database, a message recorder and a preview
 * string. A found record first lands in db.NalezenyZaznam, and a separate call,
 * PouzijNalezenyZaznam, carries it into the edited record.
 */
#include "sluzby/ZaznamySluzby.h"

#include <gtest/gtest.h>

#include "catalogue/TNMediaList.h"
#include "core/TNCommon.h"
#include "online/TNWebData.h"
#include "tests/online/LoopbackServer.h"
#include "tests/support/ZaznamZprav.h"

namespace diskotar {
namespace {

using test::LoopbackServer;
using test::ZaznamZprav;

TNString T(std::string_view utf8) {
    return TNString::ZUtf8(utf8);
}

// The installation ID 7 and the salt "qhz" come back as idinst=7 and sul=qhz in the expected
// request lines, so changing them here means changing those texts too. The base address must end
// in a slash, because the script name is appended to it directly.
TNSpojeniSluzby Spojeni(const std::string& zaklad) {
    TNSpojeniSluzby s;
    s.Nastaveni.Zaklad = zaklad;
    s.Nastaveni.Sul = "qhz";
    s.IDInstalace = 7;
    return s;
}

// The request line the server received, without "GET /" and " HTTP/1.1".
std::string Cesta(const LoopbackServer& server) {
    const std::string hlava = server.Pozadavek();
    // In "GET /abc HTTP/1.1" the first space is at 3, so the path starts at 5; the next space, at
    // 8, ends it and leaves "abc". A request must have arrived before this is called.
    const size_t zacatek = hlava.find(' ') + 2;
    return hlava.substr(zacatek, hlava.find(' ', zacatek) - zacatek);
}

constexpr const char* NicNenalezeno =
    "Informace o tomto záznamu nebyly v internetové databázi nalezeny!\nProtože je databáze aktualizována a "
    "doplňována denně, zkuste automatické vyplnění opakovat později.\nVáš požadavek byl zároveň odeslán "
    "správci databáze pro cílené rychlé doplnění Vámi požadovaného záznamu.\n\nMáte-li zájem přispět k "
    "vývoji "
    "databáze, stačí, když záznam vyplníte sami. Kavilon Diskotar informace odešle na server databáze (pokud "
    "toto povolíte), kde může být po kontrole zpřístupněn ostatním uživatelům.";

class ZaznamyTest : public ::testing::Test {
protected:
    void SetUp() override { db.NovaDatabaze(); }
    // Has to be declared before db, which is constructed from it; members are initialised in the
    // order of declaration.
    TNCommon common;
    TNMediaList db{common};
    ZaznamZprav zpravy;
    std::string nahled;
};

// ---- the lookup ----

struct PripadKratkeho {
    // One set of search fields; Odmitnuto marks the sets that must be turned down before the
    // server is contacted.
    const char* Nazev;
    const char* Puvodni;
    const char* Interpret;
    bool Odmitnuto;
};

class KratkeHledaniTest : public ZaznamyTest, public ::testing::WithParamInterface<PripadKratkeho> {};

// The server is ready to report one approved record, so a result of 0 can't come from its answer.
// Together with the zero connection count it shows that the length check stops the lookup before
// any request leaves.
TEST_P(KratkeHledaniTest, JedenZnakNestaci) {
    const PripadKratkeho& p = GetParam();
    LoopbackServer server(LoopbackServer::Chovani::Odpovez, "[PocetNalezenych:1:][Schvaleno:1:]");
    const int v = VyhledejZaznam(db, Spojeni(server.Adresa()), zpravy, nullptr, TypAudio, -1, T(p.Nazev),
                                 T(p.Puvodni), T(p.Interpret), nahled);
    if (p.Odmitnuto) {
        EXPECT_EQ(v, 0);
        EXPECT_EQ(server.PocetSpojeni(), 0);
        ASSERT_EQ(zpravy.Zpravy().size(), 1u);
        EXPECT_EQ(
            zpravy.Zpravy()[0],
            test::OcekavanaZprava(
                "Pro Automatické vyplnění je nutné vyplnit minimálně jedno z následujících polí: Název, "
                "Původní název či Interpret (Režie, Autor).\nMinimální délka textu je dva znaky!",
                "Chyba", TNIkona::Chyba));
    } else {
        EXPECT_EQ(v, 1);
        EXPECT_EQ(server.PocetSpojeni(), 1);
        EXPECT_TRUE(zpravy.Zpravy().empty());
    }
}

// "Č" takes two bytes in UTF-8 and is still refused, so the limit counts characters and not bytes.
// The same case has one character in each of the three fields, which shows that lengths aren't
// added up: one field alone must reach two.
INSTANTIATE_TEST_SUITE_P(
    Delky, KratkeHledaniTest,
    ::testing::Values(PripadKratkeho{"X", "", "", true}, PripadKratkeho{"Č", "a", "b", true},
                      PripadKratkeho{"", "", "", true}, PripadKratkeho{"Xy", "", "", false},
                      PripadKratkeho{"", "", "Če", false}, PripadKratkeho{"", "Ab", "", false}));

TEST_F(ZaznamyTest, CeskyNazevJdeZakodovanyVPoradiKlicu) {
    LoopbackServer server(LoopbackServer::Chovani::Odpovez, "[PocetNalezenych:0:]");
    const int v = VyhledejZaznam(db, Spojeni(server.Adresa()), zpravy, nullptr, TypVideo, -1, T("Černý Petr"),
                                 T("Black Pete"), T("Miloš Forman"), nahled);
    EXPECT_EQ(v, 0);
    // The text is encoded as Windows-1250 before escaping: Č becomes %C8, ý %FD and š %9A, while a
    // space becomes a plus sign. The whole line is compared, so the order of the keys counts as
    // well, including idinst, which appears both at the start and in the common part at the end.
    EXPECT_EQ(
        Cesta(server),
        "automaticky-vyplnit.php?idinst=7&OdPozice=-1&Typ=2&Nazev=%C8ern%FD+Petr&PuvodniNazev=Black+Pete"
        "&Interpret=Milo%9A+Forman&appid=4&appprefix=diskotar1&idinst=7&verze=110&sul=qhz");
}

// One scripted answer, or a dropped connection, with the result, the message, the buffered name
// and the first preview line it must lead to.
struct PripadOdpovedi {
    const char* Nazev;
    LoopbackServer::Chovani Chovani;
    const char* Telo;
    int Vysledek;
    bool Zprava;          // the nothing-found message
    const char* Nalezen;  // the found name in the buffer (UTF-8)
    const char* PrvniRadek;
};

class OdpovedHledaniTest : public ZaznamyTest, public ::testing::WithParamInterface<PripadOdpovedi> {};

TEST_P(OdpovedHledaniTest, VysledekZpravaABuffer) {
    const PripadOdpovedi& p = GetParam();
    LoopbackServer server(p.Chovani, p.Telo);
    // A marker from an earlier lookup. Cases that expect "předchozí" afterwards prove that an
    // answer without a usable record leaves the buffer alone.
    db.NalezenyZaznam.Nazev = T("předchozí");
    const int v = VyhledejZaznam(db, Spojeni(server.Adresa()), zpravy, nullptr, TypAudio, -1, T("Hledaný"),
                                 T(""), T(""), nahled);
    EXPECT_EQ(v, p.Vysledek);
    if (p.Zprava) {
        ASSERT_EQ(zpravy.Zpravy().size(), 1u);
        EXPECT_EQ(zpravy.Zpravy()[0], test::OcekavanaZprava(NicNenalezeno, "Informace nebyla nalezena"));
    } else {
        EXPECT_TRUE(zpravy.Zpravy().empty());
    }
    EXPECT_EQ(db.NalezenyZaznam.Nazev.Utf8(), p.Nalezen);
    // For an empty preview find gives npos and substr returns the whole empty string, so "" in the
    // table means that no preview was written.
    EXPECT_EQ(nahled.substr(0, nahled.find("\r\n")), p.PrvniRadek);
}

// Only an explicit count of 0 brings up the nothing-found message; an answer without a count and a
// closed connection stay silent. The return value follows the approval item: 1 for Schvaleno 1, 2
// for Schvaleno 0, and 0 when it is missing. In that last case the record is still buffered and
// previewed, so 0 alone doesn't mean that nothing was taken over.
INSTANTIATE_TEST_SUITE_P(
    Odpovedi, OdpovedHledaniTest,
    ::testing::Values(
        PripadOdpovedi{"BezSchvaleni", LoopbackServer::Chovani::Odpovez,
                       "[PocetNalezenych:3:][Nazev:Nalezen\xFD:]", 0, false, "Nalezený", "Název: Nalezený"},
        PripadOdpovedi{"NicNenalezeno", LoopbackServer::Chovani::Odpovez, "[PocetNalezenych:0:]", 0, true,
                       "předchozí", ""},
        PripadOdpovedi{"BezPoctu", LoopbackServer::Chovani::Odpovez, "<html>[Nazev:X:]</html>", 0, false,
                       "předchozí", ""},
        PripadOdpovedi{"Spojeni", LoopbackServer::Chovani::Zavri, "", 0, false, "předchozí", ""},
        PripadOdpovedi{"Schvaleny", LoopbackServer::Chovani::Odpovez,
                       "[PocetNalezenych:1:][Schvaleno:1:][Nazev:A:]", 1, false, "A",
                       "TENTO ZÁZNAM JE SCHVÁLEN ADMINISTRÁTORY SERVERU."},
        PripadOdpovedi{"Neschvaleny", LoopbackServer::Chovani::Odpovez,
                       "[PocetNalezenych:2:][Schvaleno:0:][Nazev:B:]", 2, false, "B",
                       "POZOR, TENTO ZÁZNAM NENÍ SCHVÁLEN! Záznam nemusí obsahovat korektní informace!"}),
    [](const auto& pripad) { return std::string(pripad.param.Nazev); });

// Parses an answer without a server, so the preview tests can call PrevezmiNalezenyZaznam
// directly. The bytes must be Windows-1250, as the service sends them.
TNWebData Polozky(std::string_view odpoved) {
    TNWebData d;
    d.Precti(odpoved);
    return d;
}

TEST_F(ZaznamyTest, NahledAudiaPoRadcich) {
    // The literals hold Windows-1250 bytes, such as \xE1 for á. The string is broken after \xE8
    // because the following "e" is a hexadecimal digit and would otherwise be read as part of the
    // escape.
    const int v = PrevezmiNalezenyZaznam(
        Polozky("[Schvaleno:1:][HledanoPodle:N\xE1zev:][Nazev:Kytice:][PuvodniNazev:Bouquet:][Interpret:"
                "Kab\xE1t:]"
                "[DatumVydaniDen:5:][DatumVydaniMesic:6:][DatumVydaniRok:2001:][Jazyk:\xE8"
                "esky:][Hodnoceni:80:][Homepage:www.a.cz:][Vydavatel:Monitor:][OSA:12:][Delka:99:]"
                "[Kategorie:Rock;Nov\xE1;:]"),
        TypAudio, db, nahled);
    EXPECT_EQ(v, 1);
    // Captions and order are fixed, and blank lines separate the groups. The answer's Delka of 99
    // has no line here, since a length is shown for a video and not for an audio record. Each
    // category name is followed by a comma and a space, the last one too.
    EXPECT_EQ(nahled,
              "TENTO ZÁZNAM JE SCHVÁLEN ADMINISTRÁTORY SERVERU.\r\n"
              "Nalezeno podle položky: Název\r\n"
              "Název: Kytice\r\n"
              "Původní název: Bouquet\r\n"
              "Interpret: Kabát\r\n"
              "\r\n"
              "Den vydání: 5.\r\n"
              "Měsíc vydání: 6.\r\n"
              "Rok vydání: 2001\r\n"
              "Jazyk: česky\r\n"
              "Hodnocení: 80%\r\n"
              "Www stránka: www.a.cz\r\n"
              "\r\n"
              "Vydavatel: Monitor\r\n"
              "OSA: 12\r\n"
              "\r\n"
              "Kategorie: Rock, Nová, \r\n");
    const TNMediaItem& z = db.NalezenyZaznam;
    EXPECT_EQ(z.Typ, TypAudio);
    ASSERT_TRUE(z.Audio);
    EXPECT_EQ(z.Audio->Vydavatel.Utf8(), "Monitor");
    EXPECT_EQ(z.DatumVydani, (TNDatumCas::Datum(5, 6, 2001)));
    EXPECT_EQ(z.Hodnoceni, 80);
    EXPECT_EQ(z.Jazyk.Utf8(), "česky");
}

TEST_F(ZaznamyTest, SeznamKategoriiBereJenUkonceneNazvyAPridavaChybejici) {
    // Taken before the answer is processed, so that the growth of the list can be measured. The
    // test relies on a new database already holding a "Rock" category.
    const int32_t pocet = db.Kategorie.Pocet();
    const int32_t rock = db.Kategorie.IDNaPozici(db.Kategorie.NajdiNazev(T("Rock"), false));
    PrevezmiNalezenyZaznam(Polozky("[Kategorie:A;ROCK;;A;C:][Keywords:klid;:]"), TypAudio, db, nahled);
    // "A" is added once, "ROCK" finds "Rock", "C" has no ";" after it.
    ASSERT_EQ(db.Kategorie.Pocet(), pocet + 1);
    // NajdiNazev gives a position, or -1 when the name is absent, and IDNaPozici turns the
    // position into an ID. Records store IDs, so a position must not be compared with them
    // directly.
    const int32_t a = db.Kategorie.IDNaPozici(db.Kategorie.NajdiNazev(T("A"), false));
    // "A;ROCK;;A;C" gives A, ROCK, an empty name and A again; the empty one and the repeat add
    // nothing. The IDs stay in the order of the answer.
    EXPECT_EQ(db.NalezenyZaznam.Kategorie, (std::vector<int32_t>{a, rock}));
    EXPECT_EQ(db.Kategorie.NajdiNazev(T("C"), false), -1);
    ASSERT_EQ(db.KlicovaSlova.Pocet(), 1);
    EXPECT_EQ(db.NalezenyZaznam.KlicovaSlova, (std::vector<int32_t>{db.KlicovaSlova.IDNaPozici(0)}));
    // The preview shows the names as the server spelled them, hence "ROCK", although the record
    // refers to the existing "Rock".
    EXPECT_NE(nahled.find("\r\nKategorie: A, ROCK, \r\n\r\nKlíčová slova: klid, \r\n"), std::string::npos);
}

struct PripadKnihy {
    const char* Polozka;
    const char* Radek;  // the expected preview line, "" for none
};

class NahledKnihyTest : public ZaznamyTest, public ::testing::WithParamInterface<PripadKnihy> {};

TEST_P(NahledKnihyTest, KodyAPriznaky) {
    const PripadKnihy& p = GetParam();
    PrevezmiNalezenyZaznam(Polozky(p.Polozka), TypKniha, db, nahled);
    // The fixed part: two blank lines after the common part.
    const std::string pevne = "\r\n\r\n";
    if (*p.Radek == '\0') {
        EXPECT_EQ(nahled, pevne);
    } else {
        EXPECT_EQ(nahled, pevne + p.Radek + "\r\n");
    }
}

// Codes are tried at the edges of their lists: book type 16 still has a name, while 17 and paper 0
// give the caption with nothing after it. A flag is stricter, since a value other than 0 or 1,
// such as 2, produces no line at all.
INSTANTIATE_TEST_SUITE_P(
    Kniha, NahledKnihyTest,
    ::testing::Values(
        PripadKnihy{"[TypKnihy:2:]", "Typ knihy: Román"}, PripadKnihy{"[TypKnihy:16:]", "Typ knihy: Ostatní"},
        PripadKnihy{"[TypKnihy:17:]", "Typ knihy: "}, PripadKnihy{"[Desky:2:]", "Desky: Měkké"},
        PripadKnihy{"[Vazba:3:]", "Vazba: Brožovaná"}, PripadKnihy{"[Papir:6:]", "Papír: Jiný"},
        PripadKnihy{"[Papir:0:]", "Papír: "}, PripadKnihy{"[PapirovaObalka:1:]", "Papírová obálka: ANO"},
        PripadKnihy{"[Zalozka:0:]", "Záložka: NE"},
        PripadKnihy{"[ViceSvazkovaKniha:1:]", "Vícesvazková kniha: ANO"},
        PripadKnihy{"[ObsahujeObrazky:1:]", "Obsahuje obrázky: ANO"},
        PripadKnihy{"[ObsahujeObrazky:0:]", "Obsahuje obrázky: NE"}, PripadKnihy{"[ObsahujeObrazky:2:]", ""},
        PripadKnihy{"[KnihaJeBarevna:1:]", "Kniha je barevná: ANO"},
        PripadKnihy{"[CisloVydani:3:]", "Číslo vydání: 3"},
        PripadKnihy{"[DatumNarozeniAutoraRok:1920:]", "Rok narození autora: 1920"},
        PripadKnihy{"[Nakladatelstvi:Odeon:]", "Nakladatelstí: Odeon"},
        // a video item in a book's answer is not read
        PripadKnihy{"[Distributor:X:]", ""}));

// What the preview shows and what the record keeps can differ. The unknown book type 99 is stored
// as 0, whereas cover code 3 is kept. 70000 pages exceed 65535, the most two unsigned bytes can
// hold.
TEST_F(ZaznamyTest, KodyKnihyVBufferuJenZnameHodnoty) {
    PrevezmiNalezenyZaznam(Polozky("[TypKnihy:99:][Desky:3:][PocetStran:70000:][Interpret:Autor:]"), TypKniha,
                           db, nahled);
    ASSERT_TRUE(db.NalezenyZaznam.Kniha);
    EXPECT_EQ(db.NalezenyZaznam.Kniha->TypKnihy, 0);
    EXPECT_EQ(db.NalezenyZaznam.Kniha->Desky, 3);
    // The file keeps two bytes: shown, not taken.
    EXPECT_EQ(db.NalezenyZaznam.Kniha->PocetStran, 0);
    EXPECT_NE(nahled.find("Počet stran: 70000\r\n"), std::string::npos);
    // For a book the Interpret item is captioned "Autor", and here its value happens to be the
    // same word.
    EXPECT_NE(nahled.find("Autor: Autor\r\n"), std::string::npos);
}

TEST_F(ZaznamyTest, BarevnyFilmJenNulaAJedna) {
    PrevezmiNalezenyZaznam(Polozky("[Delka:95:][Barevny:2:]"), TypVideo, db, nahled);
    EXPECT_EQ(nahled, "\r\n\r\nDélka: 95 minut\r\n");
    // The 2 neither prints a line nor clears the flag.
    EXPECT_TRUE(db.NalezenyZaznam.Video->Barevny);
    // The second call replaces the preview instead of appending to it, so the length line from the
    // first answer is gone.
    PrevezmiNalezenyZaznam(Polozky("[Barevny:0:]"), TypVideo, db, nahled);
    EXPECT_EQ(nahled, "\r\n\r\nBarevný: NE\r\n");
    EXPECT_FALSE(db.NalezenyZaznam.Video->Barevny);
}

// ---- applying the found record ----

TNMediaItem PlnaKniha() {
    TNMediaItem z;
    z.Obnov();
    // Sets the type before the writes through Kniha below, which need the book's own part of the
    // record.
    z.NastavTyp(TypKniha);
    z.Nazev = T("Psaný");
    z.Interpret = T("Autor");
    z.Jazyk = T("česky");
    // Day 31 is deliberate: the partial update to February relies on it to reach a date that
    // doesn't exist.
    z.DatumVydani = TNDatumCas::Datum(31, 1, 2000);
    z.Hodnoceni = 40;
    z.Kategorie = {1, 2};
    z.KlicovaSlova = {5};
    z.Kniha->CisloVydani = 3;
    z.Kniha->PocetSvazku = 2;
    z.Kniha->TypKnihy = 4;
    z.Kniha->Zalozka = true;
    z.Kniha->DatumNarozeniAutora = TNDatumCas::Datum(2, 3, 1950);
    return z;
}

// The answer holds only empty and zero values, and comparing whole records shows that none of them
// overwrites anything. A found 0 for Zalozka therefore can't untick a box that the user has
// ticked.
TEST_F(ZaznamyTest, PouzitiNikdyNevyprazdniPole) {
    PrevezmiNalezenyZaznam(Polozky("[Nazev::][Zalozka:0:][TypKnihy:0:][Hodnoceni:0:]"), TypKniha, db, nahled);
    TNMediaItem z = PlnaKniha();
    const TNMediaItem puvodni = z;
    PouzijNalezenyZaznam(db.NalezenyZaznam, z);
    EXPECT_EQ(z, puvodni);
}

// Dates are merged by component. Only the month 2 is found, so day 31 and year 2000 come from the
// edited record, and 31.2.2000 is cut back to 29 because 2000 is a leap year. The author's birth
// date takes the year 1949 and keeps 2 March. Lists are replaced as a whole: the found categories
// take the place of {1, 2}, while the keywords, absent from the answer, stay.
TEST_F(ZaznamyTest, PouzitiPrepiseNalezeneHodnotyPoCastech) {
    PrevezmiNalezenyZaznam(Polozky("[Jazyk:anglicky:][DatumVydaniMesic:2:][TypKnihy:2:][PocetSvazku:4:]"
                                   "[DatumNarozeniAutoraRok:1949:][Kategorie:Rock;:]"),
                           TypKniha, db, nahled);
    TNMediaItem z = PlnaKniha();
    PouzijNalezenyZaznam(db.NalezenyZaznam, z);
    EXPECT_EQ(z.Jazyk.Utf8(), "anglicky");
    EXPECT_EQ(z.Nazev.Utf8(), "Psaný");
    // 31 February does not exist: the day becomes the month's last.
    EXPECT_EQ(z.DatumVydani, (TNDatumCas::Datum(29, 2, 2000)));
    EXPECT_EQ(z.Kniha->TypKnihy, 2);
    EXPECT_EQ(z.Kniha->PocetSvazku, 4);
    EXPECT_EQ(z.Kniha->CisloVydani, 3);
    EXPECT_EQ(z.Kniha->DatumNarozeniAutora, (TNDatumCas::Datum(2, 3, 1949)));
    EXPECT_EQ(z.Kategorie, db.NalezenyZaznam.Kategorie);
    EXPECT_EQ(z.KlicovaSlova, (std::vector<int32_t>{5}));
}

// ---- the upload ----

int32_t Pridej(TNMediaList& db, int32_t typ, std::string_view nazev) {
    // The returned number is a position in Zaznamy, not the record's ID, and it stops being valid
    // for this record once an earlier one is erased.
    const int32_t i = db.Pridej(typ);
    db.Zaznamy[static_cast<size_t>(i)].Nazev = T(nazev);
    return i;
}

// A record type and the tail of the address that only this type sends.
struct PripadOdeslani {
    int32_t Typ;
    const char* Konec;  // everything after the common part
};

class AdresaOdeslaniTest : public ZaznamyTest, public ::testing::WithParamInterface<PripadOdeslani> {};

TEST_P(AdresaOdeslaniTest, KliceVPoradi) {
    const PripadOdeslani& p = GetParam();
    const int32_t i = Pridej(db, p.Typ, "Černý Petr");
    TNMediaItem& z = db.Zaznamy[static_cast<size_t>(i)];
    z.Interpret = T("A&B=C");
    z.DatumVydani = TNDatumCas::Datum(5, 6, 2001);
    z.Hodnoceni = 90;
    z.Popis = T("řádek\r\ndalší");
    const int32_t rock = db.Kategorie.NajdiNazev(T("Rock"), false);
    // No category has the ID 99999. The expected address lists just "Rock", so an unknown ID is
    // skipped without leaving a stray separator.
    z.Kategorie = {db.Kategorie.IDNaPozici(rock), 99999};
    db.KlicovaSlova.Pridej(T("klid"));
    z.KlicovaSlova = {db.KlicovaSlova.IDNaPozici(0)};
    // A record carries only the part that belongs to its type, so one of these three blocks
    // applies in each case.
    if (z.Audio) {
        z.Audio->Vydavatel = T("Supraphon a.s.");
    }
    if (z.Video) {
        z.Video->Delka = 95;
        z.Video->Barevny = false;
        z.Video->WwwStrankyIMDB = T("http://imdb.com/t?1");
    }
    if (z.Kniha) {
        z.Kniha->TypKnihy = 2;
        z.Kniha->DatumNarozeniAutora = TNDatumCas::Datum(2, 3, 1950);
        z.Kniha->ISBN = T("80-1");
        z.Kniha->Zalozka = true;
    }
    // A record that the server doesn't know yet goes out with the shared ID -1, written as %2D1.
    // Empty fields keep their key with nothing after the equals sign. Full stops and hyphens are
    // escaped as well, and the line break in Popis travels as %0D%0A.
    EXPECT_EQ(
        SestavOdeslani(db, Spojeni("https://s.example/app/"), i),
        std::string("https://s.example/app/uloz-mediaitem.php?appid=4&appprefix=diskotar1&idinst=7&verze=110"
                    "&IDZaznamu=%2D1&Typ=") +
            std::to_string(p.Typ) +
            "&Nazev=%C8ern%FD+Petr&PuvodniNazev=&Interpret=A%26B%3DC&DatumVydaniDen=5"
            "&DatumVydaniMesic=6&DatumVydaniRok=2001&Jazyk=&ZemePuvodu=&Poznamka=&Popis=%F8%E1dek%0D%0Adal%"
            "9A%ED"
            "&Homepage=&FanClubHomepage=&Kategorie=Rock%3B&Keywords=klid%3B" +
            p.Konec);
}

// Values that the test doesn't set come from a fresh record: edition 1, one volume and an original
// publication date of 1.1.1980. A change of those defaults shows up here as a different address.
// Flags are sent as 0 or 1.
INSTANTIATE_TEST_SUITE_P(
    Druhy, AdresaOdeslaniTest,
    ::testing::Values(
        PripadOdeslani{TypAudio, "&Vydavatel=Supraphon+a%2Es%2E&WwwStrankyVydavatele=&OSA="},
        PripadOdeslani{
            TypVideo,
            "&Distributor=&WwwStrankyDistributora=&Producent=&Namet=&Scenar=&Kamera=&Hudba=&Zvuk=&OSA="
            "&WwwStrankyIMDB=http%3A%2F%2Fimdb%2Ecom%2Ft%3F1&Delka=95&Barevny=0"},
        PripadOdeslani{
            TypKniha,
            "&TypKnihy=2&WwwStrankyAutora=&NarodnostAutora=&DatumNarozeniAutoraDen=2"
            "&DatumNarozeniAutoraMesic=3&DatumNarozeniAutoraRok=1950&UdajeOAutorovi=&JmenoPrekladatele="
            "&JmenoIlustratora=&Nakladatelstvi=&WwwStrankyNakladatelstvi=&ISBN=80%2D1&CisloVydani=1"
            "&DatumVydaniOriginaluDen=1&DatumVydaniOriginaluMesic=1&DatumVydaniOriginaluRok=1980"
            "&FormatKnihy=&PocetStran=0&Desky=0&Vazba=0&Papir=0&PapirovaObalka=0&Zalozka=1"
            "&ViceSvazkovaKniha=0&PocetSvazku=1&ObsahujeObrazky=0&KnihaJeBarevna=0"}));

// Names follow the order of the record's IDs, not of the catalogue, and the unknown 777 drops out.
// Each name ends with a semicolon, the last too, which matters because the reading side ignores an
// unfinished name. With one record in the database, index 1 is just past the end and gives empty
// text, as -1 does.
TEST_F(ZaznamyTest, SeznamyJmenAIndexMimoKatalog) {
    const int32_t i = Pridej(db, TypAudio, "X");
    db.KlicovaSlova.Pridej(T("a"));
    db.KlicovaSlova.Pridej(T("b"));
    db.Zaznamy[0].KlicovaSlova = {db.KlicovaSlova.IDNaPozici(1), 777, db.KlicovaSlova.IDNaPozici(0)};
    EXPECT_EQ(SeznamKlicovychSlov(db, i), "b;a;");
    EXPECT_EQ(SeznamKategorii(db, i), "");
    EXPECT_EQ(SeznamKlicovychSlov(db, 1), "");
    EXPECT_EQ(SestavOdeslani(db, Spojeni("https://s.example/"), -1), "");
    EXPECT_EQ(SestavOdeslani(db, Spojeni("https://s.example/"), 1), "");
}

// The first four records each have one reason not to be sent: shared ID -2, deleted, sending not
// allowed, and a time of sending already stored. The two after them wait, one with the Odeslano of
// a new record and one with 0, and they go out in catalogue order.
TEST_F(ZaznamyTest, OdesilaJenCekajiciPoJednomKazdychPatnactTiku) {
    LoopbackServer server(LoopbackServer::Chovani::Odpovez, "[IDZaznamu:77:]");
    const TNSpojeniSluzby spojeni = Spojeni(server.Adresa());
    Pridej(db, TypAudio, "Nikdy");
    db.Zaznamy.back().IDZaznamu = -2;
    Pridej(db, TypAudio, "Smazany");
    db.Zaznamy.back().Smazany = true;
    Pridej(db, TypAudio, "Zakazany");
    db.Zaznamy.back().PovolitOdeslani = false;
    Pridej(db, TypAudio, "Odeslany");
    db.Zaznamy.back().Odeslano = 1234;
    Pridej(db, TypVideo, "Prvni");
    Pridej(db, TypKniha, "Druhy");
    db.Zaznamy.back().Odeslano = 0;

    TNOdesilani odesilani;
    // A new TNOdesilani lets the first call through without any tick, and the run puts the counter
    // at 1.
    ASSERT_TRUE(OdesliZaznam(odesilani, db, spojeni, 5000));
    EXPECT_NE(Cesta(server).find("&Nazev=Prvni&"), std::string::npos);
    EXPECT_EQ(db.Zaznamy[4].IDZaznamu, 77);
    EXPECT_EQ(db.Zaznamy[4].Odeslano, 5000);
    EXPECT_TRUE(db.Zmenena);
    EXPECT_EQ(odesilani.Pocitadlo(), 1);

    // Thirteen ticks take the counter from 1 to 14, and the call is refused after each one. The
    // next tick brings it to 15 and the second record goes out.
    for (int tik = 0; tik < 13; ++tik) {
        odesilani.Tik();
        EXPECT_FALSE(OdesliZaznam(odesilani, db, spojeni, 6000));
    }
    EXPECT_EQ(server.PocetSpojeni(), 1);
    odesilani.Tik();
    ASSERT_TRUE(OdesliZaznam(odesilani, db, spojeni, 6000));
    EXPECT_NE(Cesta(server).find("&Nazev=Druhy&"), std::string::npos);
    EXPECT_EQ(db.Zaznamy[5].Odeslano, 6000);

    // Nothing waits any more: the step runs, sends nothing and still waits its turn again.
    for (int tik = 0; tik < 20; ++tik) {
        // Twenty ticks from 1 would give 21, but the counter stops at Krok, so a long pause
        // doesn't save up several runs.
        odesilani.Tik();
    }
    EXPECT_EQ(odesilani.Pocitadlo(), TNOdesilani::Krok);
    // False here means that nothing was sent, not that the step was skipped: the counter is back
    // at 1 and the connection count is still 2.
    EXPECT_FALSE(OdesliZaznam(odesilani, db, spojeni, 7000));
    EXPECT_EQ(odesilani.Pocitadlo(), 1);
    EXPECT_EQ(server.PocetSpojeni(), 2);
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(db.Zaznamy[static_cast<size_t>(i)].IDZaznamu, i == 0 ? -2 : -1);
    }
    EXPECT_EQ(db.Zaznamy[3].Odeslano, 1234);
}

struct PripadOdpovediOdeslani {
    const char* Nazev;
    LoopbackServer::Chovani Chovani;
    const char* Telo;
    // Starts at 12 in the test, so 12 here means that the answer didn't change it.
    int32_t IDZaznamu;  // the record's shared ID afterwards
    // 9000 is the time handed to the upload; 1 is the value a new record starts with and means
    // that it still waits.
    int32_t Odeslano;
};

class OdpovedOdeslaniTest : public ZaznamyTest,
                            public ::testing::WithParamInterface<PripadOdpovediOdeslani> {};

TEST_P(OdpovedOdeslaniTest, ZmenyZaznamu) {
    const PripadOdpovediOdeslani& p = GetParam();
    LoopbackServer server(p.Chovani, p.Telo);
    Pridej(db, TypAudio, "A");
    db.Zaznamy[0].IDZaznamu = 12;
    // Cleared after the setup, so the flag checked below reflects the upload alone.
    db.Zmenena = false;
    TNOdesilani odesilani;
    // True even when the connection fails, because it tells that a record was tried, not that the
    // server accepted it.
    EXPECT_TRUE(OdesliZaznam(odesilani, db, Spojeni(server.Adresa()), 9000));
    EXPECT_NE(Cesta(server).find("&IDZaznamu=12&"), std::string::npos);
    EXPECT_EQ(db.Zaznamy[0].IDZaznamu, p.IDZaznamu);
    EXPECT_EQ(db.Zaznamy[0].Odeslano, p.Odeslano);
    EXPECT_EQ(db.Zmenena, p.Odeslano != 1);
    EXPECT_EQ(CekaNaOdeslani(db.Zaznamy[0]), p.Odeslano == 1);
}

// An ID above zero replaces the old one. With 0 or -3 the record keeps 12 but counts as sent,
// while an answer without the item, or no answer, changes nothing and leaves the record waiting
// for another try.
INSTANTIATE_TEST_SUITE_P(
    Odpovedi, OdpovedOdeslaniTest,
    ::testing::Values(
        PripadOdpovediOdeslani{"NoveID", LoopbackServer::Chovani::Odpovez, "[IDZaznamu:40:]", 40, 9000},
        PripadOdpovediOdeslani{"Nula", LoopbackServer::Chovani::Odpovez, "[IDZaznamu:0:]", 12, 9000},
        PripadOdpovediOdeslani{"Zaporne", LoopbackServer::Chovani::Odpovez, "[IDZaznamu:-3:]", 12, 9000},
        PripadOdpovediOdeslani{"BezPolozky", LoopbackServer::Chovani::Odpovez, "[Chyba:1:]", 12, 1},
        PripadOdpovediOdeslani{"Spojeni", LoopbackServer::Chovani::Zavri, "", 12, 1}),
    [](const auto& pripad) { return std::string(pripad.param.Nazev); });

// Runs the three steps of an upload separately, so that the catalogue can change between choosing
// a record and applying the answer.
TEST_F(ZaznamyTest, SmazanyMeziVyberemAOdpovediNicNezmeni) {
    LoopbackServer server(LoopbackServer::Chovani::Odpovez, "[IDZaznamu:40:]");
    Pridej(db, TypAudio, "Odejde");
    Pridej(db, TypAudio, "Zustane");
    // Keeps the second record out of the choice and also serves as a marker that must survive.
    db.Zaznamy[1].Odeslano = 100;
    const std::optional<TNOdesilanyZaznam> k = VyberKOdeslani(db, Spojeni(server.Adresa()));
    ASSERT_TRUE(k);
    EXPECT_EQ(k->ID, db.Zaznamy[0].ID);
    // "Zustane" moves to position 0, where "Odejde" was. An answer applied by position would give
    // it the shared ID 40; looking the record up by ID finds nothing, so the call returns false
    // and the database isn't marked as changed.
    db.Zaznamy.erase(db.Zaznamy.begin());
    db.Zmenena = false;
    const std::optional<int32_t> odpoved = PosliZaznam(*k);
    ASSERT_EQ(odpoved, 40);
    EXPECT_FALSE(PouzijOdpovedOdeslani(db, k->ID, odpoved, 9000));
    EXPECT_EQ(db.Zaznamy[0].IDZaznamu, -1);
    EXPECT_EQ(db.Zaznamy[0].Odeslano, 100);
    EXPECT_FALSE(db.Zmenena);
}

}  // namespace
}  // namespace diskotar
