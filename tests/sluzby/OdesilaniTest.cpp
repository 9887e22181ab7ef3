#include "sluzby/Odesilani.h"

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

class Odesilani : public ::testing::Test {
protected:
    void SetUp() override { db.NovaDatabaze(); }
    TNCommon common;
    TNMediaList db{common};
};

// ---- the upload ----

int32_t Pridej(TNMediaList& db, int32_t typ, std::string_view nazev) {
    const int32_t i = db.Pridej(typ);
    db.Zaznamy[static_cast<size_t>(i)].Nazev = T(nazev);
    return i;
}

struct PripadOdeslani {
    int32_t Typ;
    const char* Konec;  // everything after the common part
};

class AdresaOdeslaniTest : public Odesilani, public ::testing::WithParamInterface<PripadOdeslani> {};

TEST_P(AdresaOdeslaniTest, KliceVPoradi) {
    const PripadOdeslani& p = GetParam();
    const int32_t i = Pridej(db, p.Typ, "Černý Petr");
    TNMediaItem& z = db.Zaznamy[static_cast<size_t>(i)];
    z.Interpret = T("A&B=C");
    z.DatumVydani = TNDatumCas::Datum(5, 6, 2001);
    z.Hodnoceni = 90;
    z.Popis = T("řádek\r\ndalší");
    const int32_t rock = db.Kategorie.NajdiNazev(T("Rock"), false);
    z.Kategorie = {db.Kategorie.IDNaPozici(rock), 99999};
    db.KlicovaSlova.Pridej(T("klid"));
    z.KlicovaSlova = {db.KlicovaSlova.IDNaPozici(0)};
    if (z.Audio()) {
        z.UpravAudio()->Vydavatel = T("Supraphon a.s.");
    }
    if (z.Video()) {
        z.UpravVideo()->Delka = 95;
        z.UpravVideo()->Barevny = false;
        z.UpravVideo()->WwwStrankyIMDB = T("http://imdb.com/t?1");
    }
    if (z.Kniha()) {
        z.UpravKniha()->TypKnihy = 2;
        z.UpravKniha()->DatumNarozeniAutora = TNDatumCas::Datum(2, 3, 1950);
        z.UpravKniha()->ISBN = T("80-1");
        z.UpravKniha()->Zalozka = true;
    }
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

TEST_F(Odesilani, TokenInstalaceJdeHnedZaVerzi) {
    const int32_t i = Pridej(db, TypAudio, "X");
    TNSpojeniSluzby spojeni = Spojeni("https://s.example/app/");
    spojeni.Token = "0a1b";
    EXPECT_TRUE(
        SestavOdeslani(db, spojeni, i)
            .starts_with("https://s.example/app/uloz-mediaitem.php?appid=4&appprefix=diskotar1&idinst=7"
                         "&verze=110&token=0a1b&IDZaznamu=%2D1&"));
}

TEST_F(Odesilani, SeznamyJmenAIndexMimoKatalog) {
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

TEST_F(Odesilani, OdesilaJenCekajiciPoJednomKazdychPatnactTiku) {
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
    ASSERT_TRUE(OdesliZaznam(odesilani, db, spojeni, 5000));
    EXPECT_NE(Cesta(server.Pozadavek()).find("&Nazev=Prvni&"), std::string::npos);
    EXPECT_EQ(db.Zaznamy[4].IDZaznamu, 77);
    EXPECT_EQ(db.Zaznamy[4].Odeslano, 5000);
    EXPECT_TRUE(db.Zmenena);
    EXPECT_EQ(odesilani.Pocitadlo(), 1);

    for (int tik = 0; tik < 13; ++tik) {
        odesilani.Tik();
        EXPECT_FALSE(OdesliZaznam(odesilani, db, spojeni, 6000));
    }
    EXPECT_EQ(server.PocetSpojeni(), 1);
    odesilani.Tik();
    ASSERT_TRUE(OdesliZaznam(odesilani, db, spojeni, 6000));
    EXPECT_NE(Cesta(server.Pozadavek()).find("&Nazev=Druhy&"), std::string::npos);
    EXPECT_EQ(db.Zaznamy[5].Odeslano, 6000);

    // Nothing waits any more: the step runs, sends nothing and still waits its turn again.
    for (int tik = 0; tik < 20; ++tik) {
        odesilani.Tik();
    }
    EXPECT_EQ(odesilani.Pocitadlo(), TNOdesilani::Krok);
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
    int32_t IDZaznamu;  // the record's shared ID afterwards
    int32_t Odeslano;
};

class OdpovedOdeslaniTest : public Odesilani, public ::testing::WithParamInterface<PripadOdpovediOdeslani> {};

TEST_P(OdpovedOdeslaniTest, ZmenyZaznamu) {
    const PripadOdpovediOdeslani& p = GetParam();
    LoopbackServer server(p.Chovani, p.Telo);
    Pridej(db, TypAudio, "A");
    db.Zaznamy[0].IDZaznamu = 12;
    db.Zmenena = false;
    TNOdesilani odesilani;
    EXPECT_TRUE(OdesliZaznam(odesilani, db, Spojeni(server.Adresa()), 9000));
    EXPECT_NE(Cesta(server.Pozadavek()).find("&IDZaznamu=12&"), std::string::npos);
    EXPECT_EQ(db.Zaznamy[0].IDZaznamu, p.IDZaznamu);
    EXPECT_EQ(db.Zaznamy[0].Odeslano, p.Odeslano);
    EXPECT_EQ(db.Zmenena, p.Odeslano != 1);
    EXPECT_EQ(CekaNaOdeslani(db.Zaznamy[0]), p.Odeslano == 1);
}

INSTANTIATE_TEST_SUITE_P(
    Odpovedi, OdpovedOdeslaniTest,
    ::testing::Values(
        PripadOdpovediOdeslani{"NoveID", LoopbackServer::Chovani::Odpovez, "[IDZaznamu:40:]", 40, 9000},
        PripadOdpovediOdeslani{"Nula", LoopbackServer::Chovani::Odpovez, "[IDZaznamu:0:]", 12, 9000},
        PripadOdpovediOdeslani{"Zaporne", LoopbackServer::Chovani::Odpovez, "[IDZaznamu:-3:]", 12, 9000},
        PripadOdpovediOdeslani{"BezPolozky", LoopbackServer::Chovani::Odpovez, "[Chyba:1:]", 12, 1},
        PripadOdpovediOdeslani{"Spojeni", LoopbackServer::Chovani::Zavri, "", 12, 1}),
    [](const auto& pripad) { return std::string(pripad.param.Nazev); });

TEST_F(Odesilani, SmazanyMeziVyberemAOdpovediNicNezmeni) {
    LoopbackServer server(LoopbackServer::Chovani::Odpovez, "[IDZaznamu:40:]");
    Pridej(db, TypAudio, "Odejde");
    Pridej(db, TypAudio, "Zustane");
    db.Zaznamy[1].Odeslano = 100;
    const std::optional<TNOdesilanyZaznam> k = VyberKOdeslani(db, Spojeni(server.Adresa()));
    ASSERT_TRUE(k);
    EXPECT_EQ(k->ID, db.Zaznamy[0].ID);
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
