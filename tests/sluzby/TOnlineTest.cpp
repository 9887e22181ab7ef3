#include "sluzby/TOnline.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace diskotar {
namespace {

using namespace std::chrono_literals;
using Cas = std::chrono::steady_clock::time_point;

constexpr const char* Zaklad = "http://127.0.0.1:9/produkty/software/diskotar/app/";

// A server of the test: answers each script by the first answer queued for it (the last one
// stays), records every address, and never touches the network.
struct Server {
    std::map<std::string, std::vector<std::string>> Odpovedi;
    std::vector<std::string> Adresy;

    // Takes the script name from between Zaklad and the question mark: Zaklad +
    // "login.php?appid=4" gives "login.php". The address must therefore begin with Zaklad.
    std::string Odpovez(const std::string& url, TNWebData& polozky) {
        Adresy.push_back(url);
        const std::string skript =
            url.substr(std::string(Zaklad).size(), url.find('?') - std::string(Zaklad).size());
        // A script with nothing queued gets an empty queue here and answers with an empty string,
        // which stands for an unreachable server; the items then stay untouched.
        auto& fronta = Odpovedi[skript];
        if (fronta.empty()) {
            return {};
        }
        std::string odpoved = fronta.front();
        if (fronta.size() > 1) {
            fronta.erase(fronta.begin());
        }
        polozky.Precti(odpoved);
        return odpoved;
    }
    int Pocet(const std::string& skript) const {
        int n = 0;
        for (const auto& a : Adresy) {
            n += a.find("/app/" + skript + "?") != std::string::npos ? 1 : 0;
        }
        return n;
    }
};

struct Zaznam {
    std::vector<bool> Online;
    std::vector<int32_t> ID;
    std::vector<std::string> Token;
    std::vector<int32_t> Verze;
    std::vector<std::string> Homepage;
    std::vector<TNNovinky> Novinky;
    std::vector<std::string> Akce;
    int Narozeniny = 0;
    int Odesilani = 0;
};

class Relace {
public:
    explicit Relace(TNStavOnline stav = {-1, -1, -1, 110, {}}) {
        TNUdalostiOnline u;
        u.Akce = [this](const std::string& a) { z.Akce.push_back(a); };
        u.Online = [this](bool p) { z.Online.push_back(p); };
        u.IDInstalace = [this](int32_t id) { z.ID.push_back(id); };
        u.TokenInstalace = [this](const std::string& t) { z.Token.push_back(t); };
        u.NovaVerze = [this](int32_t v) { z.Verze.push_back(v); };
        u.Homepage = [this](const std::string& a) { z.Homepage.push_back(a); };
        u.Novinky = [this](const TNNovinky& n) { z.Novinky.push_back(n); };
        u.Narozeniny = [this] { ++z.Narozeniny; };
        u.Odesilani = [this](const std::atomic<bool>*) { ++z.Odesilani; };
        online = std::make_unique<TOnline>(
            stav, TNNastaveniSluzby{Zaklad, "qhz", {}}, std::move(u),
            [this](const std::string& url, const TNProxy&, const std::atomic<bool>*) {
                TNOdpovedSluzby o;
                o.Text = server.Odpovez(url, o.Polozky);
                return o;
            },
            [this] { return ted; });
    }

    Server server;
    Zaznam z;
    // Starts at the clock's zero point, so Cas{} + 15s in a test is 15 seconds after the first
    // step.
    Cas ted{};
    std::unique_ptr<TOnline> online;
};

// Attempts are due 15 s apart, counted from the previous one: steps at 0, 15 and 30 s ask the
// server, steps at 1, 14 and 29 s do not. Without an answer there is no news request, upload or
// birthday call.
TEST(TOnline, NedostupnyServerZkousiKazdychPatnactSekund) {
    Relace r;
    EXPECT_TRUE(r.online->Krok());
    EXPECT_EQ(r.server.Pocet("login.php"), 1);
    EXPECT_EQ(r.z.Online, std::vector<bool>{false});
    EXPECT_EQ(r.z.Akce, (std::vector<std::string>{"Přihlašuji se k serveru...", ""}));
    for (auto krok : {1s, 14s}) {
        r.ted = Cas{} + krok;
        r.online->Krok();
        EXPECT_EQ(r.server.Pocet("login.php"), 1) << krok.count();
    }
    r.ted = Cas{} + 15s;
    r.online->Krok();
    EXPECT_EQ(r.server.Pocet("login.php"), 2);
    r.ted = Cas{} + 29s;
    r.online->Krok();
    EXPECT_EQ(r.server.Pocet("login.php"), 2);
    r.ted = Cas{} + 30s;
    r.online->Krok();
    EXPECT_EQ(r.server.Pocet("login.php"), 3);
    EXPECT_EQ(r.z.Odesilani, 0);
    EXPECT_EQ(r.z.Narozeniny, 0);
    EXPECT_EQ(r.server.Pocet("novinky.php"), 0);
}

// No server set: nothing is sent and the session stays disconnected; a server set later is
// tried at the next attempt.
TEST(TOnline, BezServeruNicNeposila) {
    Relace r;
    r.online->NastavNastaveni(TNNastaveniSluzby{"", "qhz", {}});
    r.server.Odpovedi["login.php"] = {"[Login:1:]"};
    r.online->Krok();
    EXPECT_TRUE(r.server.Adresy.empty());
    EXPECT_EQ(r.z.Online, std::vector<bool>{false});
    EXPECT_FALSE(r.online->OdesilaniPovoleno.load());
    r.online->NastavNastaveni(TNNastaveniSluzby{Zaklad, "qhz", {}});
    r.ted = Cas{} + 15s;
    r.online->Krok();
    EXPECT_EQ(r.server.Pocet("login.php"), 1);
    EXPECT_EQ(r.z.Online, (std::vector<bool>{false, true}));
}

constexpr const char* kToken = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

// The secret is kept with the ID it came with and proves that ID at the next login; a
// secret of another ID is never sent.
TEST(TOnline, TokenZPrihlaseniSiPamatujeSIdAPosilaHoJenSNim) {
    struct Pripad {
        const char* Jmeno;
        TNStavOnline Stav;
        const char* Adresa;  // after login.php?
    };
    for (const Pripad& p : {
             Pripad{
                 "Zadny", {12, -1, -1, 110, ""}, "appid=4&appprefix=diskotar1&idinst=12&verze=110&sul=qhz"},
             Pripad{"Ulozeny",
                    {12, -1, -1, 110, std::string("31:") + kToken},
                    "appid=4&appprefix=diskotar1&idinst=31&verze=110&sul=qhz&token="
                    "0123456789abcdef0123456789abcdef"
                    "0123456789abcdef0123456789abcdef"},
             Pripad{"Poskozeny",
                    {12, -1, -1, 110, "x:abc"},
                    "appid=4&appprefix=diskotar1&idinst=12&verze=110&sul=qhz"},
         }) {
        SCOPED_TRACE(p.Jmeno);
        Relace r(p.Stav);
        r.server.Odpovedi["login.php"] = {std::string("[Login:1:][IDInstalace:40:][Token:") + kToken + ":]"};
        r.online->Krok();
        ASSERT_FALSE(r.server.Adresy.empty());
        EXPECT_EQ(r.server.Adresy[0], std::string(Zaklad) + "login.php?" + p.Adresa);
        EXPECT_EQ(r.z.ID, std::vector<int32_t>{40});
        EXPECT_EQ(r.z.Token, std::vector<std::string>{std::string("40:") + kToken});
    }
    // A known installation's answer has no token: the stored one stays.
    Relace r({31, -1, -1, 110, std::string("31:") + kToken});
    r.server.Odpovedi["login.php"] = {"[Login:1:][IDInstalace:31:]"};
    r.online->Krok();
    EXPECT_EQ(r.z.ID, std::vector<int32_t>{31});
    EXPECT_TRUE(r.z.Token.empty());
}

TEST(TOnline, PrihlaseniPosilaIdentituAZapamatujeSiID) {
    Relace r;
    r.server.Odpovedi["login.php"] = {"[Login:1:][IDInstalace:77:]"};
    r.online->Krok();
    ASSERT_FALSE(r.server.Adresy.empty());
    EXPECT_EQ(r.server.Adresy[0],
              std::string(Zaklad) + "login.php?appid=4&appprefix=diskotar1&idinst=%2D1&verze=110&sul=qhz");
    EXPECT_EQ(r.z.ID, std::vector<int32_t>{77});
    // The news of the same login already carries the new ID and asks for everything.
    ASSERT_EQ(r.server.Pocet("novinky.php"), 1);
    EXPECT_EQ(r.server.Adresy[1],
              std::string(Zaklad) + "novinky.php?appid=4&idinst=77&verze=110&cas=%2D1&id=%2D1");
    EXPECT_EQ(r.z.Online, std::vector<bool>{true});
    // Connected: the uploads run on every pass and the birthdays are announced once.
    EXPECT_EQ(r.z.Odesilani, 1);
    EXPECT_EQ(r.z.Narozeniny, 1);
    r.ted = Cas{} + 60s;
    r.online->Krok();
    EXPECT_EQ(r.server.Pocet("login.php"), 1);
    EXPECT_EQ(r.z.Odesilani, 2);
    EXPECT_EQ(r.z.Narozeniny, 1);
}

struct PripadLoginu {
    const char* Nazev;
    const char* Odpoved;
    std::vector<bool> Online;
    std::vector<int32_t> Verze;
    bool Pripojeno;
};

class LoginTest : public ::testing::TestWithParam<PripadLoginu> {};

// Each item acts alone. The version is announced when it is above the session's 110, even if the
// login failed or is missing: 111 is reported, 110 and 109 are not. Without a Login item nothing
// is said about the connection, yet the session still counts as not connected.
TEST_P(LoginTest, PolozkyPlatiKazdaZvlast) {
    Relace r;
    r.server.Odpovedi["login.php"] = {GetParam().Odpoved};
    r.online->Krok();
    EXPECT_EQ(r.z.Online, GetParam().Online);
    EXPECT_EQ(r.z.Verze, GetParam().Verze);
    EXPECT_EQ(r.z.Odesilani, GetParam().Pripojeno ? 1 : 0);
    EXPECT_EQ(r.z.Narozeniny, GetParam().Pripojeno ? 1 : 0);
    // Any answer at all runs the news step; a failed login is tried again 15 s later.
    EXPECT_EQ(r.server.Pocet("novinky.php"), 1);
    r.ted = Cas{} + 15s;
    r.online->Krok();
    EXPECT_EQ(r.server.Pocet("login.php"), GetParam().Pripojeno ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(
    Odpovedi, LoginTest,
    ::testing::Values(PripadLoginu{"LoginNula", "[Login:0:][Verze:120:]", {false}, {120}, false},
                      PripadLoginu{"StejnaVerze", "[Login:1:][Verze:110:]", {true}, {}, true},
                      PripadLoginu{"NizsiVerze", "[Login:1:][Verze:109:]", {true}, {}, true},
                      PripadLoginu{"VyssiVerze", "[Login:1:][Verze:111:]", {true}, {111}, true},
                      PripadLoginu{"BezLoginu", "<html>[Verze:200:]</html>", {}, {200}, false},
                      PripadLoginu{"ZapornyLogin", "[Login:-1:]", {false}, {}, false}),
    [](const auto& i) { return std::string(i.param.Nazev); });

// A negative ID is not passed on. The homepage keeps its own colon, since a value ends at the
// colon followed by the bracket.
TEST(TOnline, HomepageAZaporneIDInstalace) {
    Relace r;
    r.server.Odpovedi["login.php"] = {"[Login:1:][IDInstalace:-5:][Homepage:https://klub.example/:]"};
    r.online->Krok();
    EXPECT_TRUE(r.z.ID.empty());
    EXPECT_EQ(r.z.Homepage, std::vector<std::string>{"https://klub.example/"});
}

TEST(TOnline, NovinkyBezPolozkySeUloziAleNeoznami) {
    Relace r({12, 3, 1000, 110, {}});
    r.server.Odpovedi["login.php"] = {"[Login:0:]"};
    r.server.Odpovedi["novinky.php"] = {
        "[Novinky_ID:4:][Novinky_Cas:2000:][Novinky_Nadpis:N:][Novinky_Text:T:]",
        "[Novinky_ID:5:][Novinky_Cas:3000:][Novinky_Nadpis:N:][Novinky_Text:T:]"
        "[Novinky_Odkaz:https://a.example/:]"};
    r.online->Krok();
    EXPECT_EQ(r.server.Adresy.back(),
              std::string(Zaklad) + "novinky.php?appid=4&idinst=12&verze=110&cas=1000&id=3");
    ASSERT_EQ(r.z.Novinky.size(), 1u);
    EXPECT_FALSE(r.z.Novinky[0].Uplne());
    EXPECT_EQ(r.z.Novinky[0].ID, 4);
    // The next request carries what the last answer gave.
    r.ted = Cas{} + 15s;
    r.online->Krok();
    EXPECT_EQ(r.server.Adresy.back(),
              std::string(Zaklad) + "novinky.php?appid=4&idinst=12&verze=110&cas=2000&id=4");
    ASSERT_EQ(r.z.Novinky.size(), 2u);
    EXPECT_TRUE(r.z.Novinky[1].Uplne());
    EXPECT_EQ(r.z.Novinky[1].Odkaz, "https://a.example/");
}

TEST(TOnline, SelhaniVlaknaSeHlasiASpustiZnovu) {
    std::atomic<int> volani{0};
    TOnline online({-1, -1, -1, 110, {}}, TNNastaveniSluzby{Zaklad, "qhz", {}}, {},
                   [&](const std::string&, const TNProxy&, const std::atomic<bool>*) -> TNOdpovedSluzby {
                       if (volani++ == 0) {
                           throw std::runtime_error("porucha");
                       }
                       return {};
                   });
    online.Spust();
    for (int i = 0; i < 500 && !online.Selhal(); ++i) {
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_TRUE(online.Selhal());
    online.Spust();
    for (int i = 0; i < 500 && volani.load() < 2; ++i) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_GE(volani.load(), 2);
    EXPECT_FALSE(online.Selhal());
    online.Ukonci();
    EXPECT_FALSE(online.Krok());
}

}  // namespace
}  // namespace diskotar
