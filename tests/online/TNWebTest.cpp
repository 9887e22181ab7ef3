#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "online/TNWeb.h"
#include "tests/online/LoopbackServer.h"

namespace diskotar {
namespace {

using test::LoopbackServer;
using Chovani = LoopbackServer::Chovani;
using namespace std::chrono_literals;

// Short bounds, so a client that waits too long fails the test quickly instead of hanging it.
TNWeb KratkyWeb() {
    TNWeb web;
    web.Limity.Pripojeni = 2s;
    web.Limity.Celkem = 5s;
    return web;
}

std::string RadekPozadavku(const std::string& hlava) {
    return hlava.substr(0, hlava.find("\r\n"));
}

TEST(TNWeb, OdpovedSPolozkami) {
    LoopbackServer server(Chovani::Odpovez, "<html>[Login:1:][Verze:110:]</html>");
    TNWeb web = KratkyWeb();
    const std::string adresa =
        AdresaSkriptu(server.Adresa() + "app/", "login.php", {{"appid", "4"}, {"appprefix", "diskotar1"}});
    ASSERT_EQ(web.Posli(adresa, true), 1);
    EXPECT_EQ(web.Odpoved, "<html>[Login:1:][Verze:110:]</html>");
    EXPECT_EQ(web.Chyba, TNChybaWebu::Zadna);
    ASSERT_EQ(web.Polozky.Pocet(), 2);
    EXPECT_EQ(web.Polozky.Polozka(web.Polozky.NajdiPolozku("Verze")).Cislo, 110);
    const std::string hlava = server.Pozadavek();
    EXPECT_EQ(RadekPozadavku(hlava), "GET /app/login.php?appid=4&appprefix=diskotar1 HTTP/1.1");
    EXPECT_NE(hlava.find(std::string("\r\nUser-Agent: ") + TNWeb::UserAgent + "\r\n"), std::string::npos);
}

TEST(TNWeb, PrazdnaOdpovedJeOK) {
    LoopbackServer server(Chovani::Odpovez);
    TNWeb web = KratkyWeb();
    ASSERT_EQ(web.Posli(server.Adresa() + "a.php", true), 1);
    EXPECT_EQ(web.Odpoved, "OK");
    EXPECT_EQ(web.Polozky.Pocet(), 0);
}

TEST(TNWeb, HodnotyNemeniKliceDotazu) {
    LoopbackServer server(Chovani::Odpovez, "[ReturnCode:1:]");
    TNWeb web = KratkyWeb();
    // "Čáp & syn" in Windows-1250, and values that would add, end or cut keys when sent raw.
    const std::string adresa = AdresaSkriptu(
        server.Adresa(), "hledej.php",
        {{"nazev", "\xc8\xe1p & syn"}, {"autor", "a=b&idinst=7"}, {"ean", "12#34"}, {"pozn", "100% + ?/"}});
    ASSERT_EQ(web.Posli(adresa, false), 1);
    const std::string radek = RadekPozadavku(server.Pozadavek());
    EXPECT_EQ(
        radek,
        "GET /hledej.php?nazev=%C8%E1p+%26+syn&autor=a%3Db%26idinst%3D7&ean=12%2334&pozn=100%25+%2B+%3F%2F "
        "HTTP/1.1");
    std::vector<std::string> klice;
    const std::string dotaz = radek.substr(radek.find('?') + 1, radek.rfind(' ') - radek.find('?') - 1);
    for (size_t od = 0; od <= dotaz.size();) {
        const size_t konec = std::min(dotaz.find('&', od), dotaz.size());
        const std::string dvojice = dotaz.substr(od, konec - od);
        klice.push_back(dvojice.substr(0, dvojice.find('=')));
        od = konec + 1;
    }
    EXPECT_EQ(klice, (std::vector<std::string>{"nazev", "autor", "ean", "pozn"}));
}

struct PripadPretizeni {
    const char* Jmeno;
    Chovani Server;
    TNChybaWebu Chyba;
    std::chrono::milliseconds Celkem = 5s;
};

class Pretizeni : public ::testing::TestWithParam<PripadPretizeni> {};

TEST_P(Pretizeni, PozadavekSkonciBezOdpovedi) {
    LoopbackServer server(GetParam().Server);
    TNWeb web = KratkyWeb();
    web.Limity.Celkem = GetParam().Celkem;
    EXPECT_EQ(web.Posli(server.Adresa() + "login.php", true), -1);
    EXPECT_EQ(web.Chyba, GetParam().Chyba);
    EXPECT_EQ(web.Odpoved, "");
    EXPECT_EQ(web.Polozky.Pocet(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Server, Pretizeni,
    ::testing::Values(PripadPretizeni{"DesetMegabajtuOhlasenych", Chovani::ObrovskaSDelkou,
                                      TNChybaWebu::PrilisDlouhaOdpoved},
                      PripadPretizeni{"DesetMegabajtuBezDelky", Chovani::ObrovskaBezDelky,
                                      TNChybaWebu::PrilisDlouhaOdpoved},
                      PripadPretizeni{"NekonecnaOdpoved", Chovani::Nekonecna,
                                      TNChybaWebu::PrilisDlouhaOdpoved},
                      PripadPretizeni{"ServerMlci", Chovani::Mlci, TNChybaWebu::CasVyprsel, 300ms},
                      // Zero would mean no limit at all to the transfer library.
                      PripadPretizeni{"ServerMlciNulovyCas", Chovani::Mlci, TNChybaWebu::CasVyprsel, 0ms},
                      PripadPretizeni{"ServerZavreSpojeni", Chovani::Zavri, TNChybaWebu::Prenos}),
    [](const auto& pripad) { return std::string(pripad.param.Jmeno); });

TEST(TNWeb, PreruseniUkonciCekaniNaMlcicihoServer) {
    LoopbackServer server(Chovani::Mlci);
    TNWeb web = KratkyWeb();
    web.Limity.Celkem = std::chrono::seconds(60);
    std::atomic<bool> preruseni{false};
    web.Preruseni = &preruseni;
    std::thread zavreni([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        preruseni = true;
    });
    // Without the flag the silent server would be waited for until it gives up by itself.
    EXPECT_EQ(web.Posli(server.Adresa() + "login.php", true), -1);
    zavreni.join();
    EXPECT_EQ(web.Chyba, TNChybaWebu::Preruseno);
    EXPECT_EQ(web.Odpoved, "");
}

TEST(TNWeb, OdmitnutaAdresaNikamNepripoji) {
    // The proxy is a server of the test: had the client tried to reach anything, it would
    // have had to go there.
    LoopbackServer proxy(Chovani::Zavri);
    TNWeb web = KratkyWeb();
    web.Proxy = {true, "127.0.0.1", std::to_string(proxy.Port()), false, "", ""};
    for (const char* adresa : {"http://diskotar.pelmora.example/app/login.php", "http://10.0.0.1/login.php",
                               "ftp://127.0.0.1/login.php"}) {
        EXPECT_EQ(web.Posli(adresa, true), -1) << adresa;
        EXPECT_EQ(web.Chyba, TNChybaWebu::NepovolenaAdresa) << adresa;
        EXPECT_EQ(web.Odpoved, "") << adresa;
    }
    EXPECT_EQ(proxy.PocetSpojeni(), 0);
}

TEST(TNWeb, ProxyDostaneHesloJenVHlavicce) {
    LoopbackServer proxy(Chovani::Zavri);
    TNWeb web = KratkyWeb();
    web.Proxy = {true, "127.0.0.1", std::to_string(proxy.Port()), true, "uzivatel", "tajne heslo"};
    EXPECT_EQ(
        web.Posli("https://diskotar.pelmora.example/produkty/software/diskotar/app/login.php?appid=4", true),
        -1);
    EXPECT_EQ(web.Chyba, TNChybaWebu::Prenos);
    const std::string hlava = proxy.Pozadavek();
    EXPECT_EQ(RadekPozadavku(hlava), "CONNECT diskotar.pelmora.example:443 HTTP/1.1");
    EXPECT_NE(hlava.find("\r\nProxy-Authorization: Basic dXppdmF0ZWw6dGFqbmUgaGVzbG8=\r\n"),
              std::string::npos);
    EXPECT_EQ(hlava.find("tajne"), std::string::npos);
}

TEST(TNWeb, NeplatnaProxyNikamNepripoji) {
    LoopbackServer server(Chovani::Odpovez, "[A:1:]");
    TNWeb web = KratkyWeb();
    for (const TNProxy& proxy :
         {TNProxy{true, "127.0.0.1", "", false, "", ""}, TNProxy{true, "127.0.0.1", "80x", false, "", ""},
          TNProxy{true, "127.0.0.1", "70000", false, "", ""},
          TNProxy{true, "socks5://127.0.0.1", "1080", false, "", ""},
          TNProxy{true, "jan:heslo@127.0.0.1", "8080", false, "", ""}}) {
        web.Proxy = proxy;
        EXPECT_EQ(web.Posli(server.Adresa() + "a.php", true), -1) << proxy.Host << " " << proxy.Port;
        EXPECT_EQ(web.Chyba, TNChybaWebu::NeplatnaProxy);
    }
    EXPECT_EQ(server.PocetSpojeni(), 0);
}

TEST(TNWeb, BezProxyNeberePromenneProstredi) {
    LoopbackServer server(Chovani::Odpovez, "[A:1:]");
    LoopbackServer proxy(Chovani::Zavri);
    const std::string adresaProxy = "http://127.0.0.1:" + std::to_string(proxy.Port());
    setenv("http_proxy", adresaProxy.c_str(), 1);
    setenv("HTTPS_PROXY", adresaProxy.c_str(), 1);
    TNWeb web = KratkyWeb();
    web.Proxy = {false, "127.0.0.1", std::to_string(proxy.Port()), true, "jan", "heslo"};
    const int vysledek = web.Posli(server.Adresa() + "a.php", true);
    unsetenv("http_proxy");
    unsetenv("HTTPS_PROXY");
    EXPECT_EQ(vysledek, 1);
    EXPECT_EQ(proxy.PocetSpojeni(), 0);
    EXPECT_EQ(server.Pozadavek().find("Proxy-Authorization"), std::string::npos);
}

struct PripadAdresy {
    const char* Jmeno;
    const char* Adresa;
    bool Povolena;
};

class Adresy : public ::testing::TestWithParam<PripadAdresy> {};

TEST_P(Adresy, JenHttpsNeboTentoPocitac) {
    EXPECT_EQ(PovolenaAdresa(GetParam().Adresa), GetParam().Povolena);
}

INSTANTIATE_TEST_SUITE_P(
    Pravidla, Adresy,
    ::testing::Values(PripadAdresy{"Https", "https://diskotar.pelmora.example/app/login.php", true},
                      PripadAdresy{"HttpsSPortem", "https://10.0.0.1:8443/a.php", true},
                      PripadAdresy{"HttpLoopback", "http://127.0.0.1:8080/a.php", true},
                      PripadAdresy{"HttpLoopbackSit", "http://127.1.2.3/a.php", true},
                      PripadAdresy{"HttpLocalhost", "http://localhost:8080/a.php", true},
                      PripadAdresy{"HttpIPv6Loopback", "http://[::1]:8080/a.php", true},
                      PripadAdresy{"HttpCiziHost", "http://diskotar.pelmora.example/a.php", false},
                      PripadAdresy{"HttpSoukromaSit", "http://10.0.0.1/a.php", false},
                      PripadAdresy{"HttpJenZacina127", "http://127.0.0.1.pelmora.example/a.php", false},
                      PripadAdresy{"HttpLocalhostDomena", "http://localhost.pelmora.example/a.php", false},
                      PripadAdresy{"HttpIPv6Cizi", "http://[2001:db8::1]/a.php", false},
                      PripadAdresy{"Ftp", "ftp://127.0.0.1/a.php", false},
                      PripadAdresy{"Soubor", "file:///etc/passwd", false},
                      PripadAdresy{"HesloVAdrese", "https://jan:heslo@diskotar.pelmora.example/", false},
                      PripadAdresy{"BezSchematu", "diskotar.pelmora.example/a.php", false},
                      PripadAdresy{"Prazdna", "", false}),
    [](const auto& pripad) { return std::string(pripad.param.Jmeno); });

struct PripadZakladu {
    const char* Jmeno;
    const char* Prepis;
    std::string Zaklad;
};

class Zaklad : public ::testing::TestWithParam<PripadZakladu> {};

TEST_P(Zaklad, PrepisZProstredi) {
    EXPECT_EQ(ZakladSluzby(GetParam().Prepis), GetParam().Zaklad);
}

INSTANTIATE_TEST_SUITE_P(
    Prostredi, Zaklad,
    ::testing::Values(PripadZakladu{"Nenastaveno", nullptr, ""}, PripadZakladu{"Prazdne", "", ""},
                      PripadZakladu{"Loopback", "http://127.0.0.1:8080/app/", "http://127.0.0.1:8080/app/"},
                      PripadZakladu{"JinyServerHttps", "https://klub.pelmora.example/",
                                    "https://klub.pelmora.example/"},
                      PripadZakladu{"HttpCiziHost", "http://klub.pelmora.example/app/", ""},
                      PripadZakladu{"BezLomitka", "http://127.0.0.1:8080/app", ""},
                      PripadZakladu{"SDotazem", "http://127.0.0.1:8080/?a=/", ""},
                      PripadZakladu{"SHeslem", "https://jan:heslo@klub.pelmora.example/", ""}),
    [](const auto& pripad) { return std::string(pripad.param.Jmeno); });

TEST(TNWeb, ZakladZPromenneProstredi) {
    setenv("DISKOTAR_SERVICE_BASE", "http://localhost:9/sluzba/", 1);
    EXPECT_EQ(ZakladSluzby(), "http://localhost:9/sluzba/");
    unsetenv("DISKOTAR_SERVICE_BASE");
    // No server is built in.
    EXPECT_EQ(ZakladSluzby(), "");
}

}  // namespace
}  // namespace diskotar
