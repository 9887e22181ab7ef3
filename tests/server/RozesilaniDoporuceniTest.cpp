// send-recommendations against the aiosmtpd server of tests/online/data/smtp_server.py.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sodium.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "core/TNCommon.h"
#include "online/TNWeb.h"
#include "tests/server/Postgres.h"
#include "tests/server/Proces.h"
#include "tests/support/DocasnaSlozka.h"

namespace diskotar {
namespace {

namespace fs = std::filesystem;
using test::BeziciServer;
using test::DocasnaSlozka;

std::string Precti(const fs::path& soubor) {
    std::ifstream in(soubor, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

size_t Vyskytu(std::string_view text, std::string_view co) {
    size_t pocet = 0;
    for (size_t i = text.find(co); i != std::string_view::npos; i = text.find(co, i + 1)) {
        ++pocet;
    }
    return pocet;
}

struct Relay {
    bool Tls = true;
    bool ImplicitniTls = false;
    bool OdmitnoutPrijemce = false;
    std::string Uzivatel = {};
    std::string Heslo = {};
};

// The test SMTP server in a process of its own, in its own folder, ended with the object.
class SmtpServer {
public:
    SmtpServer(const fs::path& slozka, const Relay& r) : m_slozka(slozka) {
        fs::create_directories(slozka);
        std::vector<std::string> argumenty{"/usr/bin/python3",
                                           DISKOTAR_SOURCE_DIR "/tests/online/data/smtp_server.py", "--out",
                                           slozka.string()};
        if (!r.Uzivatel.empty()) {
            argumenty.insert(argumenty.end(), {"--user", r.Uzivatel, "--password", r.Heslo});
        }
        if (r.OdmitnoutPrijemce) {
            argumenty.emplace_back("--refuse-rcpt");
        }
        if (r.Tls) {
            const std::string prikaz =
                "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
                "-addext subjectAltName=IP:127.0.0.1 -keyout '" +
                (slozka / "klic.pem").string() + "' -out '" + Certifikat().string() + "' >/dev/null 2>&1";
            if (std::system(prikaz.c_str()) != 0) {
                return;
            }
            argumenty.insert(argumenty.end(),
                             {"--cert", Certifikat().string(), "--key", (slozka / "klic.pem").string()});
            if (r.ImplicitniTls) {
                argumenty.emplace_back("--implicit-tls");
            }
        }
        int roura[2];
        if (pipe(roura) != 0) {
            return;
        }
        m_pid = fork();
        if (m_pid == 0) {
            dup2(roura[1], STDOUT_FILENO);
            close(roura[0]);
            close(roura[1]);
            std::vector<char*> argv;
            for (std::string& a : argumenty) {
                argv.push_back(a.data());
            }
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(roura[1]);
        std::string radek;
        pollfd p{roura[0], POLLIN, 0};
        while (radek.find('\n') == std::string::npos && poll(&p, 1, 10'000) > 0) {
            char buf[64];
            const ssize_t n = read(roura[0], buf, sizeof buf);
            if (n <= 0) {
                break;
            }
            radek.append(buf, static_cast<size_t>(n));
        }
        close(roura[0]);
        m_port = std::atoi(radek.c_str());
    }
    ~SmtpServer() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    SmtpServer(const SmtpServer&) = delete;
    SmtpServer& operator=(const SmtpServer&) = delete;

    [[nodiscard]] bool Bezi() const { return m_port > 0; }
    [[nodiscard]] std::string Adresa(bool implicitniTls = false) const {
        return std::string(implicitniTls ? "smtps" : "smtp") + "://127.0.0.1:" + std::to_string(m_port);
    }
    [[nodiscard]] fs::path Certifikat() const { return m_slozka / "cert.pem"; }
    [[nodiscard]] std::string Zaznam() const { return Precti(m_slozka / "log.txt"); }
    [[nodiscard]] std::string Prijato() const { return Precti(m_slozka / "zprava.eml"); }

private:
    fs::path m_slozka;
    pid_t m_pid = -1;
    int m_port = 0;
};

// The body of a received message: its Base64 lines after the empty line, decoded.
std::string Telo(const std::string& zprava) {
    const size_t zacatek = zprava.find("\r\n\r\n");
    std::string base64;
    for (const char z : zprava.substr(zacatek == std::string::npos ? zprava.size() : zacatek + 4)) {
        if (z != '\r' && z != '\n') {
            base64.push_back(z);
        }
    }
    std::string telo(base64.size(), '\0');
    size_t delka = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(telo.data()), telo.size(), base64.c_str(),
                          base64.size(), nullptr, &delka, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0) {
        return {};
    }
    telo.resize(delka);
    return telo;
}

class RozesilaniTest : public testing::Test {
protected:
    void SetUp() override {
        if (!test::TestujePostgres()) {
            m_databaze = (m_slozka / "s.db").string();
            return;
        }
        test::BeziciPostgres& postgres = test::SpolecnyPostgres();
        if (!postgres.Bezi()) {
            // CI installs PostgreSQL: there a missing one is a fault, not a reason to skip.
            if (std::getenv("CI")) {
                FAIL() << postgres.Chyba();
            }
            GTEST_SKIP() << "the PostgreSQL variant is skipped: " << postgres.Chyba();
        }
        m_databaze = postgres.NovaDatabaze();
        ASSERT_FALSE(m_databaze.empty());
    }

    // An SQLite file or a postgresql:// URI.
    const std::string& Databaze() const { return m_databaze; }

    // Recommendations that the program sends, through the running server.
    void Doporuc(const std::vector<std::string>& prijemci) {
        BeziciServer server({"--db", Databaze()});
        ASSERT_TRUE(server.Bezi());
        for (const auto& prijemce : prijemci) {
            const std::string adresa =
                AdresaSkriptu(server.Zaklad(), "odeslat-doporuceni.php", {}) +
                "?idinst=-1&email=petr%40example.org&email_prijemce=" + TNCommon::ZakodujUrl(prijemce) +
                "&zprava=" + TNCommon::ZakodujUrl("Zkus ten program, je na filmy dobry.");
            TNWeb web;
            ASSERT_EQ(web.Posli(adresa, true), 1);
            ASSERT_NE(web.Odpoved.find("[ReturnCode:1:]"), std::string::npos) << web.Odpoved;
        }
    }

    test::VysledekProcesu Rozesli(const SmtpServer& relay, std::vector<std::string> dalsi = {},
                                  bool implicitniTls = false) const {
        std::vector<std::string> argumenty{"send-recommendations",
                                           "--db",
                                           Databaze(),
                                           "--smtp",
                                           relay.Adresa(implicitniTls),
                                           "--from",
                                           "sluzby@diskotar.example",
                                           "--ca-file",
                                           relay.Certifikat().string()};
        argumenty.insert(argumenty.end(), dalsi.begin(), dalsi.end());
        return test::Spust(argumenty);
    }

    DocasnaSlozka m_slozka;
    std::string m_databaze;
};

TEST_F(RozesilaniTest, OdesleCekajiciPresStarttlsSPrihlasenimAPodruheNic) {
    Doporuc({"jana@example.net", "karel@example.com"});
    SmtpServer relay(m_slozka / "relay", {.Uzivatel = "diskotar", .Heslo = "tajne heslo"});
    ASSERT_TRUE(relay.Bezi());
    std::ofstream(m_slozka / "heslo") << "tajne heslo\n";

    const auto prvni =
        Rozesli(relay, {"--user", "diskotar", "--password-file", (m_slozka / "heslo").string()});
    EXPECT_EQ(prvni.Kod, 0);
    EXPECT_EQ(prvni.Vystup, "sent 2, failed 0\n");
    const std::string zaznam = relay.Zaznam();
    EXPECT_EQ(Vyskytu(zaznam, "AUTH PLAIN tls=1 ok=1") + Vyskytu(zaznam, "AUTH LOGIN tls=1 ok=1"), 2u)
        << zaznam;
    EXPECT_EQ(Vyskytu(zaznam, "MAIL sluzby@diskotar.example tls=1"), 2u) << zaznam;
    EXPECT_EQ(Vyskytu(zaznam, "RCPT jana@example.net\n"), 1u) << zaznam;
    EXPECT_EQ(Vyskytu(zaznam, "RCPT karel@example.com\n"), 1u) << zaznam;
    EXPECT_EQ(Vyskytu(zaznam, "DATA tls=1"), 2u);

    const std::string zprava = relay.Prijato();
    EXPECT_NE(zprava.find("From: Diskotar <sluzby@diskotar.example>\r\n"), std::string::npos) << zprava;
    EXPECT_NE(zprava.find("Reply-To: <petr@example.org>\r\n"), std::string::npos);
    EXPECT_NE(zprava.find("To: <karel@example.com>\r\n"), std::string::npos);
    EXPECT_NE(Telo(zprava).find("Zkus ten program, je na filmy dobry."), std::string::npos) << Telo(zprava);

    const auto druhy = Rozesli(relay);
    EXPECT_EQ(druhy.Kod, 0);
    EXPECT_EQ(druhy.Vystup, "sent 0, failed 0\n");
    EXPECT_EQ(Vyskytu(relay.Zaznam(), "DATA"), 2u);
}

TEST_F(RozesilaniTest, ImplicitniTls) {
    Doporuc({"jana@example.net"});
    SmtpServer relay(m_slozka / "relay", {.ImplicitniTls = true});
    ASSERT_TRUE(relay.Bezi());
    const auto v = Rozesli(relay, {}, true);
    EXPECT_EQ(v.Kod, 0);
    EXPECT_EQ(v.Vystup, "sent 1, failed 0\n");
    EXPECT_EQ(Vyskytu(relay.Zaznam(), "DATA tls=1"), 1u) << relay.Zaznam();
}

TEST_F(RozesilaniTest, NeodeslaneZustaneCekatNaDalsiBeh) {
    Doporuc({"jana@example.net", "karel@example.com"});
    {
        SmtpServer odmita(m_slozka / "odmita", {.OdmitnoutPrijemce = true});
        ASSERT_TRUE(odmita.Bezi());
        const auto v = Rozesli(odmita);
        EXPECT_EQ(v.Kod, 1);
        EXPECT_EQ(v.Vystup, "sent 0, failed 2\n");
    }
    SmtpServer relay(m_slozka / "relay", {});
    ASSERT_TRUE(relay.Bezi());
    const auto v = Rozesli(relay);
    EXPECT_EQ(v.Kod, 0);
    EXPECT_EQ(v.Vystup, "sent 2, failed 0\n");
}

// Two runs of the timer at once share the outbox: each message goes out exactly once.
TEST_F(RozesilaniTest, DvaSoubezneBehyNeposlouNicDvakrat) {
    std::vector<std::string> prijemci;
    for (int i = 0; i < 8; ++i) {
        prijemci.push_back("pritel" + std::to_string(i) + "@example.net");
    }
    Doporuc(prijemci);
    SmtpServer relay(m_slozka / "relay", {});
    ASSERT_TRUE(relay.Bezi());
    test::VysledekProcesu a;
    test::VysledekProcesu b;
    std::thread druhy([&] { b = Rozesli(relay); });
    a = Rozesli(relay);
    druhy.join();
    EXPECT_EQ(a.Kod, 0);
    EXPECT_EQ(b.Kod, 0);
    const std::string zaznam = relay.Zaznam();
    for (const auto& p : prijemci) {
        EXPECT_EQ(Vyskytu(zaznam, "RCPT " + p + "\n"), 1u) << p << "\n" << zaznam;
    }
    EXPECT_EQ(Vyskytu(zaznam, "DATA"), prijemci.size());
}

TEST_F(RozesilaniTest, HesloVAdreseSeOdmitne) {
    Doporuc({"jana@example.net"});
    SmtpServer relay(m_slozka / "relay", {});
    ASSERT_TRUE(relay.Bezi());
    for (const std::string& smtp :
         {std::string("smtp://user:heslo@127.0.0.1:25"), std::string("http://127.0.0.1/")}) {
        SCOPED_TRACE(smtp);
        EXPECT_EQ(
            test::Spust({"send-recommendations", "--db", Databaze(), "--smtp", smtp, "--from", "a@b.cz"}).Kod,
            2);
    }
    EXPECT_EQ(Rozesli(relay).Vystup, "sent 1, failed 0\n");
}

}  // namespace
}  // namespace diskotar
