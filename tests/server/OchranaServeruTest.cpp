// The server against clients that would take it from the others: slow or many connections,
// hostile paths in the log, links out of the update folder, floods of installations and uploads.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/TNCommon.h"
#include "online/TNWeb.h"
#include "tests/server/Proces.h"
#include "tests/support/DocasnaSlozka.h"

namespace diskotar {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::BeziciServer;
using test::DocasnaSlozka;
using Hodiny = std::chrono::steady_clock;
using Hodnoty = std::vector<std::pair<std::string, std::string>>;

void Zapis(const fs::path& soubor, std::string_view obsah) {
    fs::create_directories(soubor.parent_path());
    std::ofstream(soubor, std::ios::binary) << obsah;
}

std::string Precti(const fs::path& soubor) {
    std::ifstream in(soubor, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// One TCP connection of our own to the server, so that a test can send a request as slowly
// as it likes.
class Spojeni {
public:
    explicit Spojeni(int port) : m_fd(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in adresa{};
        adresa.sin_family = AF_INET;
        adresa.sin_port = htons(static_cast<uint16_t>(port));
        adresa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (m_fd >= 0 && connect(m_fd, reinterpret_cast<const sockaddr*>(&adresa), sizeof adresa) != 0) {
            close(m_fd);
            m_fd = -1;
        }
    }
    ~Spojeni() {
        if (m_fd >= 0) {
            close(m_fd);
        }
    }
    Spojeni(const Spojeni&) = delete;
    Spojeni& operator=(const Spojeni&) = delete;

    [[nodiscard]] bool Otevreno() const { return m_fd >= 0; }
    bool Posli(std::string_view data) {
        return m_fd >= 0 &&
               send(m_fd, data.data(), data.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(data.size());
    }
    // Whether the server has closed the connection by the time given: everything it sent
    // before is read and dropped.
    bool ZavrenoDo(Hodiny::time_point konec) {
        while (m_fd >= 0) {
            const auto zbyva = std::chrono::duration_cast<std::chrono::milliseconds>(konec - Hodiny::now());
            pollfd p{m_fd, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(std::max<int64_t>(zbyva.count(), 0))) <= 0) {
                return false;
            }
            char buf[4096];
            const ssize_t n = recv(m_fd, buf, sizeof buf, 0);
            if (n <= 0) {
                close(m_fd);
                m_fd = -1;
            }
        }
        return true;
    }

private:
    int m_fd;
};

int StatusNovinek(int port) {
    httplib::Client klient("127.0.0.1", port);
    klient.set_connection_timeout(3s);
    klient.set_read_timeout(3s);
    const auto odpoved = klient.Get("/produkty/software/diskotar/app/novinky.php?appid=4&id=-1");
    return odpoved ? odpoved->status : -1;
}

// The first bytes of a request that a slow client never finishes in time.
constexpr std::string_view kPomalyPozadavek =
    "GET /produkty/software/diskotar/app/novinky.php?appid=4&id=-1 HTTP/1.1\r\nHost: 127.0.0.1\r\n";

// The case tables print by their names.
template <typename Pripad>
requires requires(const Pripad& p) {
    p.Jmeno;
}
void PrintTo(const Pripad& pripad, std::ostream* os) {
    *os << pripad.Jmeno;
}

struct PripadLimitu {
    const char* Jmeno;
    const char* Volba;  // the limit of 10 connections that the eleventh meets
};

class PomaliKlientiTest : public testing::TestWithParam<PripadLimitu> {};

// Eight connections trickle a request one byte a second on a server of four threads and a
// request time of four seconds: another client is answered all the same, connections over
// the limit are closed at once, and each trickling one is closed when its request time is
// over, although each single read waits far less than the read timeout of ten seconds.
TEST_P(PomaliKlientiTest, NezdrziOstatniAJsouOmezeni) {
    constexpr size_t kVlaken = 4;
    constexpr size_t kPomalych = 2 * kVlaken;
    DocasnaSlozka slozka;
    BeziciServer server({"--db", (slozka / "s.db").string(), "--threads", std::to_string(kVlaken),
                         "--request-timeout", "4", GetParam().Volba, "10"});
    ASSERT_TRUE(server.Bezi());

    const auto zacatek = Hodiny::now();
    std::vector<std::unique_ptr<Spojeni>> pomale;
    for (size_t i = 0; i < kPomalych; ++i) {
        pomale.push_back(std::make_unique<Spojeni>(server.Port()));
        ASSERT_TRUE(pomale.back()->Posli(kPomalyPozadavek.substr(0, 1)));
    }
    size_t poslano = 1;
    const auto pridejBajt = [&] {
        for (auto& s : pomale) {
            s->Posli(kPomalyPozadavek.substr(poslano, 1));
        }
        ++poslano;
    };
    std::this_thread::sleep_for(1s);
    pridejBajt();

    EXPECT_EQ(StatusNovinek(server.Port()), 200);
    for (auto& s : pomale) {
        EXPECT_FALSE(s->ZavrenoDo(Hodiny::now())) << "a slow connection was closed before its time";
    }

    // Three more connections: two fill the limit of ten, and one (whichever the server takes
    // last) is closed without waiting for anything. The normal client's connection is given a
    // moment to be counted off.
    std::this_thread::sleep_for(200ms);
    std::vector<std::unique_ptr<Spojeni>> dalsi;
    for (int i = 0; i < 3; ++i) {
        dalsi.push_back(std::make_unique<Spojeni>(server.Port()));
        ASSERT_TRUE(dalsi.back()->Otevreno());
    }
    const auto zavrenaDalsi = [&](Hodiny::time_point konec) {
        size_t zavrena = 0;
        for (auto& s : dalsi) {
            zavrena += s->ZavrenoDo(konec) ? 1 : 0;
        }
        return zavrena;
    };
    const auto mezOdmitnuti = Hodiny::now() + 2s;
    while (zavrenaDalsi(Hodiny::now()) == 0 && Hodiny::now() < mezOdmitnuti) {
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_EQ(zavrenaDalsi(Hodiny::now() + 200ms), 1u);

    // Each trickling connection gets a byte every second until its request time is over.
    const auto mez = zacatek + 9s;
    size_t zavreno = 0;
    while (Hodiny::now() < mez && zavreno < pomale.size()) {
        std::this_thread::sleep_for(1s);
        pridejBajt();
        zavreno = 0;
        for (auto& s : pomale) {
            zavreno += s->ZavrenoDo(Hodiny::now()) ? 1 : 0;
        }
    }
    EXPECT_EQ(zavreno, pomale.size());
    EXPECT_EQ(zavrenaDalsi(Hodiny::now() + 2s), dalsi.size());
    EXPECT_EQ(StatusNovinek(server.Port()), 200);
}

INSTANTIATE_TEST_SUITE_P(Server, PomaliKlientiTest,
                         testing::Values(PripadLimitu{"NaAdresu", "--max-connections-per-address"},
                                         PripadLimitu{"Celkem", "--max-connections"}),
                         [](const auto& pripad) { return std::string(pripad.param.Jmeno); });

// One answer of the server as the program's own client reads it.
struct Odpoved {
    std::string Text;
    TNWebData Polozky;

    [[nodiscard]] bool Ma(std::string_view nazev) const { return Polozky.NajdiPolozku(nazev) >= 0; }
    [[nodiscard]] int32_t Cislo(std::string_view nazev) const {
        const int i = Polozky.NajdiPolozku(nazev);
        return i < 0 ? -1 : Polozky.Polozka(i).Cislo;
    }
    [[nodiscard]] std::string Hodnota(std::string_view nazev) const {
        const int i = Polozky.NajdiPolozku(nazev);
        return i < 0 ? std::string() : Polozky.Polozka(i).Hodnota;
    }
};

Odpoved Posli(const BeziciServer& server, std::string_view skript, const Hodnoty& hodnoty) {
    std::string adresa = AdresaSkriptu(server.Zaklad(), skript, {});
    char oddelovac = '?';
    for (const auto& [klic, hodnota] : hodnoty) {
        adresa += oddelovac + TNCommon::ZakodujUrl(klic) + '=' + TNCommon::ZakodujUrl(hodnota);
        oddelovac = '&';
    }
    TNWeb web;
    if (web.Posli(adresa, true) != 1) {
        return {};
    }
    return {web.Odpoved, web.Polozky};
}

Odpoved Prihlas(const BeziciServer& server, const std::string& idinst, const std::string& token = {}) {
    return Posli(server, "login.php",
                 {{"appid", "4"},
                  {"appprefix", "diskotar1"},
                  {"idinst", idinst},
                  {"token", token},
                  {"verze", "110"},
                  {"sul", "qhz"}});
}

TEST(OchranaServeru, NoveInstalaceZJedneAdresyMajiLimitZaHodinu) {
    DocasnaSlozka slozka;
    BeziciServer server({"--db", (slozka / "s.db").string(), "--new-installations-per-hour", "2"});
    ASSERT_TRUE(server.Bezi());
    const Odpoved prvniPrihlaseni = Prihlas(server, "-1");
    const int32_t prvni = prvniPrihlaseni.Cislo("IDInstalace");
    ASSERT_GT(prvni, 0);
    ASSERT_GT(Prihlas(server, "987654").Cislo("IDInstalace"), 0);  // an unknown ID makes one too

    const Odpoved treti = Prihlas(server, "-1");
    EXPECT_EQ(treti.Cislo("Login"), 0);
    EXPECT_FALSE(treti.Ma("IDInstalace"));
    EXPECT_TRUE(treti.Ma("ErrorCode"));
    // A known installation still logs in; its ID without the token would make a new one.
    EXPECT_EQ(Prihlas(server, std::to_string(prvni)).Cislo("Login"), 0);
    const Odpoved znama = Prihlas(server, std::to_string(prvni), prvniPrihlaseni.Hodnota("Token"));
    EXPECT_EQ(znama.Cislo("Login"), 1);
    EXPECT_EQ(znama.Cislo("IDInstalace"), prvni);
}

// Only a trusted proxy names the client's address; anyone else's X-Real-IP is ignored.
TEST(OchranaServeru, AdresuKlientaUrciJenDuveryhodnaProxy) {
    const std::string login =
        "/produkty/software/diskotar/app/login.php?appid=4&appprefix=diskotar1&idinst=-1&verze=110&sul=qhz";
    for (const bool duveryhodna : {true, false}) {
        SCOPED_TRACE(duveryhodna);
        DocasnaSlozka slozka;
        std::vector<std::string> volby{"--db", (slozka / "s.db").string(), "--new-installations-per-hour",
                                       "1"};
        if (duveryhodna) {
            volby.insert(volby.end(), {"--trusted-proxy", "192.0.2.1,127.0.0.1"});
        }
        BeziciServer server(volby);
        ASSERT_TRUE(server.Bezi());
        httplib::Client klient("127.0.0.1", server.Port());
        klient.set_read_timeout(3s);
        const auto novaInstalace = [&](const char* adresa) {
            const auto o = klient.Get(login, {{"X-Real-IP", adresa}});
            return o && o->body.find("[IDInstalace:") != std::string::npos;
        };
        EXPECT_TRUE(novaInstalace("198.51.100.1"));
        EXPECT_EQ(novaInstalace("198.51.100.2"), duveryhodna);
        EXPECT_FALSE(novaInstalace("198.51.100.1"));
    }
}

TEST(OchranaServeru, NahraniJedneInstalaceMajiLimitZaHodinu) {
    DocasnaSlozka slozka;
    BeziciServer server({"--db", (slozka / "s.db").string(), "--uploads-per-hour", "2"});
    ASSERT_TRUE(server.Bezi());
    const auto nahraj = [&](const Odpoved& instalace, const std::string& nazev) {
        return Posli(server, "uloz-mediaitem.php",
                     {{"appid", "4"},
                      {"appprefix", "diskotar1"},
                      {"idinst", std::to_string(instalace.Cislo("IDInstalace"))},
                      {"token", instalace.Hodnota("Token")},
                      {"verze", "110"},
                      {"IDZaznamu", "-1"},
                      {"Typ", "1"},
                      {"Nazev", nazev}});
    };
    const Odpoved moje = Prihlas(server, "-1");
    const Odpoved jina = Prihlas(server, "-1");
    EXPECT_GT(nahraj(moje, "Prvni").Cislo("IDZaznamu"), 0);
    EXPECT_GT(nahraj(moje, "Druhy").Cislo("IDZaznamu"), 0);
    const Odpoved treti = nahraj(moje, "Treti");
    // Without IDZaznamu the program keeps the record for a later upload.
    EXPECT_FALSE(treti.Ma("IDZaznamu")) << treti.Text;
    EXPECT_TRUE(treti.Ma("ErrorCode"));
    EXPECT_GT(nahraj(jina, "Treti").Cislo("IDZaznamu"), 0);
}

// send-recommendations mails whatever recipient a recommendation names, so one address may
// store only a few an hour; the refusal is the ReturnCode and ReturnText the program shows.
TEST(OchranaServeru, DoporuceniZJedneAdresyMajiLimitZaHodinu) {
    DocasnaSlozka slozka;
    BeziciServer server({"--db", (slozka / "s.db").string(), "--recommendations-per-hour", "2"});
    ASSERT_TRUE(server.Bezi());
    const auto doporuc = [&](const std::string& prijemce) {
        return Posli(server, "odeslat-doporuceni.php",
                     {{"idinst", "-1"},
                      {"email", "petr@example.org"},
                      {"email_prijemce", prijemce},
                      {"zprava", "Zkus ten program, je na filmy dobry."}});
    };
    EXPECT_EQ(doporuc("jana@example.net").Cislo("ReturnCode"), 1);
    // A refused one is not counted against the address.
    EXPECT_EQ(doporuc("neplatna adresa").Cislo("ReturnCode"), 2);
    EXPECT_EQ(doporuc("karel@example.com").Cislo("ReturnCode"), 1);
    const Odpoved treti = doporuc("obet@example.com");
    EXPECT_EQ(treti.Cislo("ReturnCode"), 2) << treti.Text;
    EXPECT_NE(treti.Hodnota("ReturnText").find("doporu"), std::string::npos) << treti.Text;
}

// What a raw path of the request becomes in the log.
TEST(OchranaServeru, LogZapiseCestuNaJedenRadekSEscapy) {
    DocasnaSlozka slozka;
    const fs::path log = slozka / "log.txt";
    {
        BeziciServer server({"--db", (slozka / "s.db").string()}, log);
        ASSERT_TRUE(server.Bezi());
        Spojeni s(server.Port());
        ASSERT_TRUE(
            s.Posli("GET /a%0Ab%0D%00c%FFd%E2%80%AEe%C4%8Df\\g%20h HTTP/1.1\r\nHost: x\r\n"
                    "Connection: close\r\n\r\n"));
        EXPECT_TRUE(s.ZavrenoDo(Hodiny::now() + 3s));
        EXPECT_EQ(server.Zastav(), 0);
    }
    const std::string text = Precti(log);
    EXPECT_NE(text.find("GET /a\\x0Ab\\x0D\\x00c\\xFFd\\u{202E}e\xC4\x8D"
                        "f\\\\g\\x20h 404\n"),
              std::string::npos)
        << text;
}

class OdkazyAktualizaciTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(test::Spust({"keygen", (m_slozka / "klic").string()}).Kod, 0);
        m_aktualizace = m_slozka / "updates";
        Podepis(m_aktualizace / "140", "verze 140");
        // A version folder that is a link to a signed version outside.
        Podepis(m_slozka / "jinde" / "150", "verze 150");
        fs::create_directory_symlink(m_slozka / "jinde" / "150", m_aktualizace / "150");
        // A signed version whose file was then replaced by a link to the same bytes outside.
        Podepis(m_aktualizace / "160", "verze 160");
        Zapis(m_slozka / "tajne" / "a.exe", "verze 160");
        fs::remove(m_aktualizace / "160" / "a.exe");
        fs::create_symlink(m_slozka / "tajne" / "a.exe", m_aktualizace / "160" / "a.exe");
        m_server = std::make_unique<BeziciServer>(std::vector<std::string>{
            "--db", (m_slozka / "s.db").string(), "--updates", m_aktualizace.string()});
        ASSERT_TRUE(m_server->Bezi());
    }

    void Podepis(const fs::path& verze, std::string_view obsah) {
        Zapis(verze / "a.exe", obsah);
        Zapis(verze / "soubory.txt", "a.exe\t?\n");
        ASSERT_EQ(test::Spust({"sign-update", "--key", (m_slozka / "klic").string(), verze.string()}).Kod, 0);
    }

    DocasnaSlozka m_slozka;
    fs::path m_aktualizace;
    std::unique_ptr<BeziciServer> m_server;
};

TEST_F(OdkazyAktualizaciTest, OdkazVenSeNeohlasiANestahne) {
    EXPECT_EQ(Posli(*m_server, "aktualizace.php", {{"verze", "110"}}).Cislo("NovaVerze"), 140);
    EXPECT_EQ(Prihlas(*m_server, "-1").Cislo("Verze"), 140);
    for (const char* verze : {"150", "160"}) {
        SCOPED_TRACE(verze);
        const Odpoved o =
            Posli(*m_server, "download.php", {{"soubor", "a.exe"}, {"verze", verze}, {"odkud", "0"}});
        EXPECT_FALSE(o.Ma("Data"));
        EXPECT_TRUE(o.Ma("ErrorCode"));
    }
    EXPECT_TRUE(
        Posli(*m_server, "download.php", {{"soubor", "a.exe"}, {"verze", "140"}, {"odkud", "0"}}).Ma("Data"));
    // A link within the version folder is the folder's own file.
    fs::rename(m_aktualizace / "140" / "a.exe", m_aktualizace / "140" / "a.bin");
    fs::create_symlink("a.bin", m_aktualizace / "140" / "a.exe");
    EXPECT_TRUE(
        Posli(*m_server, "download.php", {{"soubor", "a.exe"}, {"verze", "140"}, {"odkud", "0"}}).Ma("Data"));
}

}  // namespace
}  // namespace diskotar
