#include "sluzby/Proxy.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "settings/KliceNastaveni.h"
#include "settings/TNSetup.h"
#include "tests/online/LoopbackServer.h"

namespace diskotar {
namespace {

using test::LoopbackServer;

struct PripadRozdeleni {
    const char* Hodnota;
    const char* Host;
    const char* Port;
};

class RozdelProxyTest : public ::testing::TestWithParam<PripadRozdeleni> {};

TEST_P(RozdelProxyTest, HostAPort) {
    const PripadRozdeleni& p = GetParam();
    EXPECT_EQ(RozdelProxy(p.Hodnota), (TNAdresaProxy{p.Host, p.Port})) << p.Hodnota;
}

INSTANTIATE_TEST_SUITE_P(
    Hodnoty, RozdelProxyTest,
    ::testing::Values(PripadRozdeleni{"proxy:8080", "proxy", "8080"}, PripadRozdeleni{"proxy", "proxy", ""},
                      PripadRozdeleni{"proxy:", "proxy", ""}, PripadRozdeleni{"[::1]:3128", "[::1]", "3128"},
                      PripadRozdeleni{"[::1]", "[::1]", ""}, PripadRozdeleni{"http=a:1;https=b:2", "b", "2"},
                      PripadRozdeleni{"https=b:2;http=a:1", "b", "2"},
                      PripadRozdeleni{"ftp=f:21;http=a:1", "a", "1"},
                      PripadRozdeleni{"ftp=f:21;socks=s:1080", "", ""},
                      PripadRozdeleni{" proxy.firma.cz:3128 ", "proxy.firma.cz", "3128"},
                      PripadRozdeleni{"", "", ""}));

struct PripadOdpovedi {
    const char* Telo;
    bool Uspech;
};

class OtestujSpojeniTest : public ::testing::TestWithParam<PripadOdpovedi> {};

// Only the exact answer counts: a page that merely contains it is some other server's.
TEST_P(OtestujSpojeniTest, CelaOdpoved) {
    LoopbackServer server(LoopbackServer::Chovani::Odpovez, GetParam().Telo);
    EXPECT_EQ(OtestujSpojeni(false, "", "", "", false, "", server.Adresa() + "system/funkce/test-proxy.php"),
              GetParam().Uspech)
        << GetParam().Telo;
    EXPECT_NE(server.Pozadavek().find("GET /system/funkce/test-proxy.php "), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Odpovedi, OtestujSpojeniTest,
                         ::testing::Values(PripadOdpovedi{"[ProxyTest:1:]", true},
                                           PripadOdpovedi{"[ProxyTest:1:]\n", false},
                                           PripadOdpovedi{" [ProxyTest:1:]", false},
                                           PripadOdpovedi{"[ProxyTest:0:]", false},
                                           PripadOdpovedi{"", false}));

TEST(OtestujSpojeniTest, NedostupnyServer) {
    EXPECT_FALSE(
        OtestujSpojeni(false, "", "", "", false, "", "http://127.0.0.2:1/system/funkce/test-proxy.php"));
}

// The test goes through the proxy it tests even to this computer, which other requests reach
// past the proxy: a proxy nobody runs fails it, and a running one is what answers.
TEST(OtestujSpojeniTest, PresTestovanouProxy) {
    LoopbackServer cil(LoopbackServer::Chovani::Odpovez, "[ProxyTest:1:]");
    const std::string adresa = cil.Adresa() + "system/funkce/test-proxy.php";
    EXPECT_TRUE(OtestujSpojeni(false, "", "", "", false, "", adresa));
    EXPECT_FALSE(OtestujSpojeni(true, "127.0.0.2", "", "", false, "1", adresa));

    LoopbackServer proxy(LoopbackServer::Chovani::Odpovez, "[ProxyTest:1:]");
    LoopbackServer jinyCil(LoopbackServer::Chovani::Odpovez, "[ProxyTest:0:]");
    const std::string jinaAdresa = jinyCil.Adresa() + "system/funkce/test-proxy.php";
    EXPECT_TRUE(OtestujSpojeni(true, "127.0.0.1", "", "", false, std::to_string(proxy.Port()), jinaAdresa));
    EXPECT_NE(proxy.Pozadavek().find("GET " + jinaAdresa + " "), std::string::npos) << proxy.Pozadavek();
    EXPECT_EQ(jinyCil.PocetSpojeni(), 0);
}

// The environment of the run may name a proxy of its own; each test sets what it needs.
class ZjistiProxyTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* n : {"https_proxy", "HTTPS_PROXY", "http_proxy", "HTTP_PROXY"}) {
            unsetenv(n);
        }
    }
    void TearDown() override { SetUp(); }

    std::string Text(const KlicTextu& klic) const { return setup.Vrat(klic).Utf8(); }

    TNSetup setup;
    // Nobody listens there, so only a proxy can answer for it.
    const std::string nedostupna = "http://127.0.0.2:1/system/funkce/test-proxy.php";
};

TEST_F(ZjistiProxyTest, BezProxyStaci) {
    LoopbackServer server(LoopbackServer::Chovani::Odpovez, "[ProxyTest:1:]");
    setenv("http_proxy", "http://127.0.0.1:9/", 1);
    for (const bool zapsat : {false, true}) {
        setup.Nastav(nastaveni::Proxy_Pouzivat, true);
        setup.Nastav(nastaveni::Proxy_Overovat, true);
        EXPECT_EQ(ZjistiProxy(true, zapsat, setup, server.Adresa() + "system/funkce/test-proxy.php", {}), 3);
        EXPECT_EQ(setup.Vrat(nastaveni::Proxy_Pouzivat), !zapsat);
        EXPECT_EQ(setup.Vrat(nastaveni::Proxy_Overovat), !zapsat);
    }
}

TEST_F(ZjistiProxyTest, ProxyZProstrediPomuze) {
    LoopbackServer proxy(LoopbackServer::Chovani::Odpovez, "[ProxyTest:1:]");
    setenv("HTTPS_PROXY", ("http://jan:tajne@127.0.0.1:" + std::to_string(proxy.Port()) + "/").c_str(), 1);
    bool systemovaVolana = false;
    const HledaniProxySystemu systemova = [&](const std::string&) {
        systemovaVolana = true;
        return std::string("jina:1");
    };
    for (const bool zapsat : {false, true}) {
        EXPECT_EQ(ZjistiProxy(true, zapsat, setup, nedostupna, systemova), 2);
        EXPECT_EQ(Text(nastaveni::Docasne_Proxy_Host), "127.0.0.1");
        EXPECT_EQ(Text(nastaveni::Docasne_Proxy_Port), std::to_string(proxy.Port()));
        EXPECT_EQ(setup.Vrat(nastaveni::Proxy_Pouzivat), zapsat);
        EXPECT_EQ(Text(nastaveni::Proxy_Host), zapsat ? "127.0.0.1" : "");
        EXPECT_EQ(Text(nastaveni::Proxy_Port), zapsat ? std::to_string(proxy.Port()) : "");
        EXPECT_FALSE(setup.Vrat(nastaveni::Proxy_Overovat));
        EXPECT_EQ(Text(nastaveni::Proxy_User), "");
        EXPECT_EQ(Text(nastaveni::Proxy_Pass), "");
    }
    // The request went through the proxy, and the proxy got no credentials it was not given.
    EXPECT_NE(proxy.Pozadavek().find("GET http://127.0.0.2:1/system/funkce/test-proxy.php"),
              std::string::npos)
        << proxy.Pozadavek();
    EXPECT_EQ(proxy.Pozadavek().find("Proxy-Authorization"), std::string::npos);
    EXPECT_FALSE(systemovaVolana);
}

TEST_F(ZjistiProxyTest, NalezenaAleNepomuze) {
    LoopbackServer proxy(LoopbackServer::Chovani::Odpovez, "<html>zakázáno</html>");
    setenv("http_proxy", ("127.0.0.1:" + std::to_string(proxy.Port())).c_str(), 1);
    EXPECT_EQ(ZjistiProxy(true, true, setup, nedostupna, {}), 1);
    EXPECT_EQ(Text(nastaveni::Docasne_Proxy_Host), "127.0.0.1");
    EXPECT_FALSE(setup.Vrat(nastaveni::Proxy_Pouzivat));
    EXPECT_EQ(Text(nastaveni::Proxy_Host), "");
}

TEST_F(ZjistiProxyTest, SystemovaBezTestu) {
    std::string dotaz;
    const HledaniProxySystemu systemova = [&](const std::string& adresa) {
        dotaz = adresa;
        return std::string("proxy.firma.cz:3128");
    };
    EXPECT_EQ(ZjistiProxy(false, true, setup, nedostupna, systemova), 1);
    EXPECT_EQ(dotaz, nedostupna);
    EXPECT_EQ(Text(nastaveni::Docasne_Proxy_Host), "proxy.firma.cz");
    EXPECT_EQ(Text(nastaveni::Docasne_Proxy_Port), "3128");
    EXPECT_FALSE(setup.Vrat(nastaveni::Proxy_Pouzivat));
}

TEST_F(ZjistiProxyTest, NicNenalezeno) {
    EXPECT_EQ(ZjistiProxy(true, true, setup, nedostupna, [](const std::string&) { return std::string(); }),
              0);
    EXPECT_EQ(ZjistiProxy(false, false, setup, nedostupna, {}), 0);
    EXPECT_EQ(Text(nastaveni::Docasne_Proxy_Host), "");
}

}  // namespace
}  // namespace diskotar
