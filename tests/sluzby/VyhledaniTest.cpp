#include "sluzby/Vyhledani.h"

#include <gtest/gtest.h>

#include "catalogue/TNMediaList.h"
#include "core/TNCommon.h"
#include "online/TNWebData.h"
#include "tests/online/LoopbackServer.h"
#include "tests/sluzby/Spojeni.h"

namespace diskotar {
namespace {

using test::LoopbackServer;

using test::Cesta;
using test::Spojeni;
using test::T;

TNDotazVyhledani Dotaz(const std::string& zaklad, int32_t druh, std::string_view nazev,
                       std::string_view puvodni, std::string_view interpret) {
    TNDotazVyhledani d;
    d.Spojeni = Spojeni(zaklad);
    d.Druh = druh;
    d.Nazev = T(nazev);
    d.PuvodniNazev = T(puvodni);
    d.Interpret = T(interpret);
    return d;
}

class Vyhledani : public ::testing::Test {
protected:
    void SetUp() override { db.NovaDatabaze(); }
    TNCommon common;
    TNMediaList db{common};
    TNNalezenyZaznam nalezeny;
    std::string& nahled = nalezeny.Nahled;
};

// ---- the lookup ----

struct PripadKratkeho {
    const char* Nazev;
    const char* Puvodni;
    const char* Interpret;
    bool Odmitnuto;
};

class KratkeHledaniTest : public Vyhledani, public ::testing::WithParamInterface<PripadKratkeho> {};

TEST_P(KratkeHledaniTest, JedenZnakNestaci) {
    const PripadKratkeho& p = GetParam();
    EXPECT_EQ(KratkeHledani(Dotaz("", TypAudio, p.Nazev, p.Puvodni, p.Interpret)), p.Odmitnuto);
}

INSTANTIATE_TEST_SUITE_P(
    Delky, KratkeHledaniTest,
    ::testing::Values(PripadKratkeho{"X", "", "", true}, PripadKratkeho{"Č", "a", "b", true},
                      PripadKratkeho{"", "", "", true}, PripadKratkeho{"Xy", "", "", false},
                      PripadKratkeho{"", "", "Če", false}, PripadKratkeho{"", "Ab", "", false}));

TEST_F(Vyhledani, CeskyNazevJdeZakodovanyVPoradiKlicu) {
    LoopbackServer server(LoopbackServer::Chovani::Odpovez, "[PocetNalezenych:0:]");
    const TNOdpovedVyhledani v = VyhledejZaznam(
        Dotaz(server.Adresa(), TypVideo, "Černý Petr", "Black Pete", "Miloš Forman"), &PosliPozadavek);
    EXPECT_EQ(v.Stav, TNStavVyhledani::NicNenalezeno);
    EXPECT_EQ(
        Cesta(server.Pozadavek()),
        "automaticky-vyplnit.php?idinst=7&OdPozice=-1&Typ=2&Nazev=%C8ern%FD+Petr&PuvodniNazev=Black+Pete"
        "&Interpret=Milo%9A+Forman&appid=4&appprefix=diskotar1&idinst=7&verze=110&sul=qhz");
}

// Without a service server the lookup sends nothing and says so, whatever the request would do.
TEST_F(Vyhledani, BezServeruNicNeposle) {
    int odeslano = 0;
    const TNPozadavek pozadavek = [&](const std::string&, const TNProxy&, const std::atomic<bool>*) {
        ++odeslano;
        return TNOdpovedSluzby{"[PocetNalezenych:1:]", {}};
    };
    EXPECT_EQ(VyhledejZaznam(Dotaz("", TypAudio, "Hledaný", "", ""), pozadavek).Stav,
              TNStavVyhledani::BezServeru);
    EXPECT_EQ(odeslano, 0);
}

// A lookup cancelled while it waits for the server is no failed connection.
TEST_F(Vyhledani, ZrusenaNeniNespojeno) {
    LoopbackServer server(LoopbackServer::Chovani::Mlci);
    const std::atomic<bool> zruseno{true};
    EXPECT_EQ(
        VyhledejZaznam(Dotaz(server.Adresa(), TypAudio, "Hledaný", "", ""), &PosliPozadavek, &zruseno).Stav,
        TNStavVyhledani::Neodpovezeno);
}

struct PripadOdpovedi {
    const char* Nazev;
    LoopbackServer::Chovani Chovani;
    const char* Telo;
    int Vysledek;
    TNStavVyhledani Stav;
    const char* Nalezen;  // the found name (UTF-8)
    const char* PrvniRadek;
};

class OdpovedHledaniTest : public Vyhledani, public ::testing::WithParamInterface<PripadOdpovedi> {};

TEST_P(OdpovedHledaniTest, VysledekZpravaABuffer) {
    const PripadOdpovedi& p = GetParam();
    LoopbackServer server(p.Chovani, p.Telo);
    const TNOdpovedVyhledani v =
        VyhledejZaznam(Dotaz(server.Adresa(), TypAudio, "Hledaný", "", ""), &PosliPozadavek);
    EXPECT_EQ(v.Stav, p.Stav);
    EXPECT_EQ(v.Nalezeny.Vysledek, p.Vysledek);
    EXPECT_EQ(v.Nalezeny.Zaznam.Nazev.Utf8(), p.Nalezen);
    const std::string& n = v.Nalezeny.Nahled;
    EXPECT_EQ(n.substr(0, n.find("\r\n")), p.PrvniRadek);
}

INSTANTIATE_TEST_SUITE_P(
    Odpovedi, OdpovedHledaniTest,
    ::testing::Values(
        PripadOdpovedi{"BezSchvaleni", LoopbackServer::Chovani::Odpovez,
                       "[PocetNalezenych:3:][Nazev:Nalezen\xFD:]", 0, TNStavVyhledani::Nalezeno, "Nalezený",
                       "Název: Nalezený"},
        PripadOdpovedi{"NicNenalezeno", LoopbackServer::Chovani::Odpovez, "[PocetNalezenych:0:]", 0,
                       TNStavVyhledani::NicNenalezeno, "", ""},
        PripadOdpovedi{"BezPoctu", LoopbackServer::Chovani::Odpovez, "<html>[Nazev:X:]</html>", 0,
                       TNStavVyhledani::Neodpovezeno, "", ""},
        PripadOdpovedi{"Spojeni", LoopbackServer::Chovani::Zavri, "", 0, TNStavVyhledani::Nespojeno, "", ""},
        PripadOdpovedi{"Schvaleny", LoopbackServer::Chovani::Odpovez,
                       "[PocetNalezenych:1:][Schvaleno:1:][Nazev:A:]", 1, TNStavVyhledani::Nalezeno, "A",
                       "TENTO ZÁZNAM JE SCHVÁLEN ADMINISTRÁTORY SERVERU."},
        PripadOdpovedi{"Neschvaleny", LoopbackServer::Chovani::Odpovez,
                       "[PocetNalezenych:2:][Schvaleno:0:][Nazev:B:]", 2, TNStavVyhledani::Nalezeno, "B",
                       "POZOR, TENTO ZÁZNAM NENÍ SCHVÁLEN! Záznam nemusí obsahovat korektní informace!"}),
    [](const auto& pripad) { return std::string(pripad.param.Nazev); });

TNWebData Polozky(std::string_view odpoved) {
    TNWebData d;
    d.Precti(odpoved);
    return d;
}

TEST_F(Vyhledani, NahledAudiaPoRadcich) {
    const int v = PrevezmiNalezenyZaznam(
        Polozky("[Schvaleno:1:][HledanoPodle:N\xE1zev:][Nazev:Kytice:][PuvodniNazev:Bouquet:][Interpret:"
                "Kab\xE1t:]"
                "[DatumVydaniDen:5:][DatumVydaniMesic:6:][DatumVydaniRok:2001:][Jazyk:\xE8"
                "esky:][Hodnoceni:80:][Homepage:www.a.cz:][Vydavatel:Monitor:][OSA:12:][Delka:99:]"
                "[Kategorie:Rock;Nov\xE1;:]"),
        TypAudio, nalezeny);
    EXPECT_EQ(v, 1);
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
    const TNMediaItem& z = nalezeny.Zaznam;
    EXPECT_EQ(z.Typ, TypAudio);
    ASSERT_TRUE(z.Audio());
    EXPECT_EQ(z.Audio()->Vydavatel.Utf8(), "Monitor");
    EXPECT_EQ(z.DatumVydani, (TNDatumCas::Datum(5, 6, 2001)));
    EXPECT_EQ(z.Hodnoceni, 80);
    EXPECT_EQ(z.Jazyk.Utf8(), "česky");
}

TEST_F(Vyhledani, SeznamKategoriiBereJenUkonceneNazvyAPridavaJeAzPouziti) {
    const int32_t pocet = db.Kategorie.Pocet();
    const int32_t rock = db.Kategorie.IDNaPozici(db.Kategorie.NajdiNazev(T("Rock"), false));
    PrevezmiNalezenyZaznam(Polozky("[Kategorie:A;ROCK;;a;C:][Keywords:klid;:]"), TypAudio, nalezeny);
    // "a" is "A" again, "C" has no ";" after it; reading alone changes no code list.
    EXPECT_EQ(nalezeny.Kategorie, (std::vector<TNString>{T("A"), T("ROCK")}));
    EXPECT_EQ(db.Kategorie.Pocet(), pocet);
    EXPECT_EQ(db.KlicovaSlova.Pocet(), 0);
    EXPECT_NE(nahled.find("\r\nKategorie: A, ROCK, \r\n\r\nKlíčová slova: klid, \r\n"), std::string::npos);

    TNMediaItem z;
    z.Obnov();
    z.NastavTyp(TypAudio);
    PouzijNalezenyZaznam(nalezeny, db.Kategorie, db.KlicovaSlova, z);
    // "A" is added, "ROCK" finds "Rock".
    ASSERT_EQ(db.Kategorie.Pocet(), pocet + 1);
    const int32_t a = db.Kategorie.IDNaPozici(db.Kategorie.NajdiNazev(T("A"), false));
    EXPECT_EQ(z.Kategorie, (std::vector<int32_t>{a, rock}));
    EXPECT_EQ(db.Kategorie.NajdiNazev(T("C"), false), -1);
    ASSERT_EQ(db.KlicovaSlova.Pocet(), 1);
    EXPECT_EQ(z.KlicovaSlova, (std::vector<int32_t>{db.KlicovaSlova.IDNaPozici(0)}));
}

// An answer full of names adds only MaxNovychNazvu to each list, and names the list already has
// still count after the cap is reached.
TEST_F(Vyhledani, JednaOdpovedPridaNejvyseOmezenyPocetNazvu) {
    std::string kategorie;
    std::string slova;
    for (int i = 0; i < 200; ++i) {
        kategorie += "k" + std::to_string(i) + ";";
        slova += "s" + std::to_string(i) + ";";
    }
    PrevezmiNalezenyZaznam(Polozky("[Kategorie:" + kategorie + "Rock;:][Keywords:" + slova + ":]"), TypAudio,
                           nalezeny);
    const int32_t pocet = db.Kategorie.Pocet();
    const int32_t rock = db.Kategorie.IDNaPozici(db.Kategorie.NajdiNazev(T("Rock"), false));
    TNMediaItem z;
    z.Obnov();
    z.NastavTyp(TypAudio);
    PouzijNalezenyZaznam(nalezeny, db.Kategorie, db.KlicovaSlova, z);
    EXPECT_EQ(db.Kategorie.Pocet(), pocet + static_cast<int32_t>(MaxNovychNazvu));
    EXPECT_EQ(db.KlicovaSlova.Pocet(), static_cast<int32_t>(MaxNovychNazvu));
    EXPECT_GE(db.Kategorie.NajdiNazev(T("k31"), false), 0);
    EXPECT_EQ(db.Kategorie.NajdiNazev(T("k32"), false), -1);
    ASSERT_EQ(z.Kategorie.size(), MaxNovychNazvu + 1);
    EXPECT_EQ(z.Kategorie.back(), rock);
    EXPECT_EQ(z.KlicovaSlova.size(), MaxNovychNazvu);
}

struct PripadKnihy {
    const char* Polozka;
    const char* Radek;  // the expected preview line, "" for none
};

class NahledKnihyTest : public Vyhledani, public ::testing::WithParamInterface<PripadKnihy> {};

TEST_P(NahledKnihyTest, KodyAPriznaky) {
    const PripadKnihy& p = GetParam();
    PrevezmiNalezenyZaznam(Polozky(p.Polozka), TypKniha, nalezeny);
    // The fixed part: two blank lines after the common part.
    const std::string pevne = "\r\n\r\n";
    if (*p.Radek == '\0') {
        EXPECT_EQ(nahled, pevne);
    } else {
        EXPECT_EQ(nahled, pevne + p.Radek + "\r\n");
    }
}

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

TEST_F(Vyhledani, KodyKnihyVBufferuJenZnameHodnoty) {
    PrevezmiNalezenyZaznam(Polozky("[TypKnihy:99:][Desky:3:][PocetStran:70000:][Interpret:Autor:]"), TypKniha,
                           nalezeny);
    ASSERT_TRUE(nalezeny.Zaznam.Kniha());
    EXPECT_EQ(nalezeny.Zaznam.Kniha()->TypKnihy, 0);
    EXPECT_EQ(nalezeny.Zaznam.Kniha()->Desky, 3);
    // The file keeps two bytes: shown, not taken.
    EXPECT_EQ(nalezeny.Zaznam.Kniha()->PocetStran, 0);
    EXPECT_NE(nahled.find("Počet stran: 70000\r\n"), std::string::npos);
    EXPECT_NE(nahled.find("Autor: Autor\r\n"), std::string::npos);
}

TEST_F(Vyhledani, BarevnyFilmJenNulaAJedna) {
    PrevezmiNalezenyZaznam(Polozky("[Delka:95:][Barevny:2:]"), TypVideo, nalezeny);
    EXPECT_EQ(nahled, "\r\n\r\nDélka: 95 minut\r\n");
    EXPECT_TRUE(nalezeny.Zaznam.Video()->Barevny);
    PrevezmiNalezenyZaznam(Polozky("[Barevny:0:]"), TypVideo, nalezeny);
    EXPECT_EQ(nahled, "\r\n\r\nBarevný: NE\r\n");
    EXPECT_FALSE(nalezeny.Zaznam.Video()->Barevny);
}

// ---- applying the found record ----

TNMediaItem PlnaKniha() {
    TNMediaItem z;
    z.Obnov();
    z.NastavTyp(TypKniha);
    z.Nazev = T("Psaný");
    z.Interpret = T("Autor");
    z.Jazyk = T("česky");
    z.DatumVydani = TNDatumCas::Datum(31, 1, 2000);
    z.Hodnoceni = 40;
    z.Kategorie = {1, 2};
    z.KlicovaSlova = {5};
    z.UpravKniha()->CisloVydani = 3;
    z.UpravKniha()->PocetSvazku = 2;
    z.UpravKniha()->TypKnihy = 4;
    z.UpravKniha()->Zalozka = true;
    z.UpravKniha()->DatumNarozeniAutora = TNDatumCas::Datum(2, 3, 1950);
    return z;
}

TEST_F(Vyhledani, PouzitiNikdyNevyprazdniPole) {
    PrevezmiNalezenyZaznam(Polozky("[Nazev::][Zalozka:0:][TypKnihy:0:][Hodnoceni:0:]"), TypKniha, nalezeny);
    TNMediaItem z = PlnaKniha();
    const TNMediaItem puvodni = z;
    PouzijNalezenyZaznam(nalezeny, db.Kategorie, db.KlicovaSlova, z);
    EXPECT_EQ(z, puvodni);
}

TEST_F(Vyhledani, PouzitiPrepiseNalezeneHodnotyPoCastech) {
    PrevezmiNalezenyZaznam(Polozky("[Jazyk:anglicky:][DatumVydaniMesic:2:][TypKnihy:2:][PocetSvazku:4:]"
                                   "[DatumNarozeniAutoraRok:1949:][Kategorie:Rock;:]"),
                           TypKniha, nalezeny);
    TNMediaItem z = PlnaKniha();
    PouzijNalezenyZaznam(nalezeny, db.Kategorie, db.KlicovaSlova, z);
    EXPECT_EQ(z.Jazyk.Utf8(), "anglicky");
    EXPECT_EQ(z.Nazev.Utf8(), "Psaný");
    // 31 February does not exist: the day becomes the month's last.
    EXPECT_EQ(z.DatumVydani, (TNDatumCas::Datum(29, 2, 2000)));
    EXPECT_EQ(z.Kniha()->TypKnihy, 2);
    EXPECT_EQ(z.Kniha()->PocetSvazku, 4);
    EXPECT_EQ(z.Kniha()->CisloVydani, 3);
    EXPECT_EQ(z.Kniha()->DatumNarozeniAutora, (TNDatumCas::Datum(2, 3, 1949)));
    EXPECT_EQ(z.Kategorie,
              (std::vector<int32_t>{db.Kategorie.IDNaPozici(db.Kategorie.NajdiNazev(T("Rock"), false))}));
    EXPECT_EQ(z.KlicovaSlova, (std::vector<int32_t>{5}));
}

}  // namespace
}  // namespace diskotar
