#include "sluzby/Sluzby.h"

#include <gtest/gtest.h>

#include "platform/IDialogySouboru.h"
#include "settings/TNSetup.h"
#include "tests/online/LoopbackServer.h"
#include "tests/support/ZaznamZprav.h"

namespace diskotar {
namespace {

using test::LoopbackServer;
using test::ZaznamZprav;

// Counts both calls so a test can show that the hourglass was hidden as often as it was shown,
// also when the connection fails.
class PocitaneHodiny final : public IPresypaciHodiny {
public:
    void Zobraz() override { ++Zobrazeno; }
    void Skryj() override { ++Skryto; }
    int Zobrazeno = 0;
    int Skryto = 0;
};

struct PripadNavratu {
    const char* Nazev;
    LoopbackServer::Chovani Chovani;
    const char* Telo;
    int Kod;
    const char* Text;     // expected ReturnText (UTF-8)
    const char* Zprava;   // expected message text
    const char* Titulek;  // expected caption
    TNIkona Ikona;
};

class HttpReturnTest : public ::testing::TestWithParam<PripadNavratu> {};

TEST_P(HttpReturnTest, KodTextAZprava) {
    const PripadNavratu& p = GetParam();
    LoopbackServer server(p.Chovani, p.Telo);
    ZaznamZprav zpravy;
    PocitaneHodiny hodiny;
    std::string text;
    const int kod =
        TfrmMain_HttpReturn(server.Adresa() + "odeslat.php?x=1", TNProxy{}, &hodiny, &zpravy, text);
    EXPECT_EQ(kod, p.Kod);
    EXPECT_EQ(text, p.Text);
    ASSERT_EQ(zpravy.Zpravy().size(), 1u);
    EXPECT_EQ(zpravy.Zpravy()[0], test::OcekavanaZprava(p.Zprava, p.Titulek, p.Ikona));
    EXPECT_EQ(hodiny.Zobrazeno, 1);
    EXPECT_EQ(hodiny.Skryto, 1);
}

// "Odesláno" and "Chybná adresa" in Windows-1250, as the server writes them.
INSTANTIATE_TEST_SUITE_P(
    Kody, HttpReturnTest,
    ::testing::Values(
        PripadNavratu{"Uspech", LoopbackServer::Chovani::Odpovez,
                      "<p>[ReturnCode:1:][ReturnText:Odesl\xE1no:]</p>", 1, "Odesláno", "Odesláno",
                      "Dokončeno", TNIkona::Zadna},
        PripadNavratu{"ChybaServeru", LoopbackServer::Chovani::Odpovez,
                      "[ReturnCode:3:][ReturnText:Chybn\xE1 adresa:]", 3, "Chybná adresa", "Chybná adresa",
                      "Chyba", TNIkona::Chyba},
        PripadNavratu{"BezKodu", LoopbackServer::Chovani::Odpovez, "<html>nic</html>", -1, "",
                      "Spojení se serverem se nepodařilo navázat (-1)!\nZkontrolujte, zda jste připojeni k "
                      "internetu a opakujte akci.",
                      "Chyba", TNIkona::Chyba},
        PripadNavratu{"Nedostupny", LoopbackServer::Chovani::Zavri, "", -2, "",
                      "Spojení se serverem se nepodařilo navázat (-2)!\nZkontrolujte, zda jste připojeni k "
                      "internetu a opakujte akci.",
                      "Chyba", TNIkona::Chyba}),
    [](const auto& i) { return std::string(i.param.Nazev); });

// Hourglass and messages may both be null. The answer has a code but no ReturnText, so the
// caller's text must keep its old value.
TEST(HttpReturnTest, BezZpravNicNeukazuje) {
    LoopbackServer server(LoopbackServer::Chovani::Odpovez, "[ReturnCode:2:]");
    std::string text = "puvodni";
    EXPECT_EQ(TfrmMain_HttpReturn(server.Adresa() + "a.php", TNProxy{}, nullptr, nullptr, text), 2);
    EXPECT_EQ(text, "puvodni");
}

// The last argument decides whether the body is also parsed into items. Both calls return the same
// raw body, but the first must leave the items at zero.
TEST(HttpSendTest, PolozkyJenSRozebranim) {
    LoopbackServer server(LoopbackServer::Chovani::Odpovez, "x[Login:1:]y");
    TNWebData polozky;
    EXPECT_EQ(TfrmMain_HttpSend(server.Adresa() + "login.php", TNProxy{}, nullptr, &polozky, false),
              "x[Login:1:]y");
    EXPECT_EQ(polozky.Pocet(), 0);
    EXPECT_EQ(TfrmMain_HttpSend(server.Adresa() + "login.php", TNProxy{}, nullptr, &polozky, true),
              "x[Login:1:]y");
    ASSERT_EQ(polozky.NajdiPolozku("Login"), 0);
    EXPECT_EQ(polozky.Polozka(0).Cislo, 1);
}

struct PripadTestu {
    const char* Zaklad;
    const char* Adresa;
};

class AdresaTestuSpojeniTest : public ::testing::TestWithParam<PripadTestu> {};

// Scheme, host and port are kept and the whole path is replaced, so port 8123 survives in the
// second case. An empty base gives an empty address.
TEST_P(AdresaTestuSpojeniTest, NaHostiteliSluzby) {
    EXPECT_EQ(AdresaTestuSpojeni(GetParam().Zaklad), GetParam().Adresa);
}

INSTANTIATE_TEST_SUITE_P(
    Zaklady, AdresaTestuSpojeniTest,
    ::testing::Values(PripadTestu{"https://diskotar.pelmora.example/produkty/software/diskotar/app/",
                                  "https://diskotar.pelmora.example/system/funkce/test-proxy.php"},
                      PripadTestu{"http://127.0.0.1:8123/produkty/software/diskotar/app/",
                                  "http://127.0.0.1:8123/system/funkce/test-proxy.php"},
                      PripadTestu{"", ""}));

TEST(NastaveniSluzbyTest, PrepisNastaveniABezServeru) {
    TNSetup setup;
    // No server is built in: until one is set, nothing is sent anywhere.
    EXPECT_EQ(ZakladZNastaveni(setup, nullptr), "");
    EXPECT_EQ(ZakladZNastaveni(setup, ""), "");
    setup.Nastav(nastaveni::SluzbaServer, TNString("https://klub.example"));
    EXPECT_EQ(ZakladZNastaveni(setup, nullptr), "https://klub.example/produkty/software/diskotar/app/");
    EXPECT_EQ(ZakladZNastaveni(setup, "http://127.0.0.1:9/app/"), "http://127.0.0.1:9/app/");
    // Plain http to another computer would send the installation's data in the clear.
    setup.Nastav(nastaveni::SluzbaServer, TNString("http://klub.example/"));
    EXPECT_EQ(ZakladZNastaveni(setup, nullptr), "");
    EXPECT_EQ(ZakladZNastaveni(setup, "http://klub.example/app/"), "");
}

struct PripadServeru {
    const char* Adresa;
    const char* Zaklad;  // "" : not allowed
};

class ZakladServeruTest : public ::testing::TestWithParam<PripadServeru> {};

TEST_P(ZakladServeruTest, AdresaNaZaklad) {
    EXPECT_EQ(ZakladServeru(GetParam().Adresa), GetParam().Zaklad) << GetParam().Adresa;
}

INSTANTIATE_TEST_SUITE_P(
    Adresy, ZakladServeruTest,
    ::testing::Values(
        PripadServeru{"https://klub.example", "https://klub.example/produkty/software/diskotar/app/"},
        PripadServeru{" https://klub.example:8443/ ",
                      "https://klub.example:8443/produkty/software/diskotar/app/"},
        PripadServeru{"https://klub.example/diskotar/",
                      "https://klub.example/diskotar/produkty/software/diskotar/app/"},
        PripadServeru{"https://klub.example/produkty/software/diskotar/app",
                      "https://klub.example/produkty/software/diskotar/app/"},
        PripadServeru{"http://127.0.0.1:8080", "http://127.0.0.1:8080/produkty/software/diskotar/app/"},
        PripadServeru{"http://localhost:8080/", "http://localhost:8080/produkty/software/diskotar/app/"},
        PripadServeru{"http://[::1]:8080", "http://[::1]:8080/produkty/software/diskotar/app/"},
        PripadServeru{"http://klub.example", ""}, PripadServeru{"klub.example", ""},
        PripadServeru{"ftp://klub.example", ""}, PripadServeru{"https://jan:heslo@klub.example", ""},
        PripadServeru{"https://klub.example/?a=1", ""}, PripadServeru{"https://", ""}, PripadServeru{"", ""},
        PripadServeru{"   ", ""}));

// Proxy_Pouzivat gates everything: while it is unset, the stored host stays out of the result.
// Proxy_Overovat gates the user name in the same way, so switching it off empties User although
// "jana" is still stored.
TEST(NastaveniSluzbyTest, ProxyJenKdyzSePouziva) {
    TNSetup setup;
    setup.Nastav(nastaveni::Proxy_Host, TNString("proxy"));
    setup.Nastav(nastaveni::Proxy_Port, TNString("8080"));
    setup.Nastav(nastaveni::Proxy_User, TNString("jana"));
    setup.Nastav(nastaveni::Proxy_Overovat, true);
    EXPECT_FALSE(ProxyZNastaveni(setup).Pouzivat);
    EXPECT_TRUE(ProxyZNastaveni(setup).Host.empty());
    setup.Nastav(nastaveni::Proxy_Pouzivat, true);
    const TNProxy p = ProxyZNastaveni(setup);
    EXPECT_EQ(p.Host, "proxy");
    EXPECT_EQ(p.Port, "8080");
    EXPECT_EQ(p.User, "jana");
    setup.Nastav(nastaveni::Proxy_Overovat, false);
    EXPECT_TRUE(ProxyZNastaveni(setup).User.empty());
    EXPECT_EQ(NastaveniSluzby(setup).Sul, "qhz");
}

}  // namespace
}  // namespace diskotar
