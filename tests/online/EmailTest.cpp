// The test e-mail against a real SMTP server on this computer.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/Cp1250.h"
#include "online/TNEmail.h"
#include "tests/support/DocasnaSlozka.h"

namespace diskotar {
namespace {

using test::DocasnaSlozka;

// Runs TNEmail's test message through a scripted SMTP server in a child process and checks both
// ends: the result code and text the client reports, and the log and message the server leaves in
// a temporary folder. A test creates the folder, then the server, asserts that it runs, fills an
// account with Ucet, sends, and reads the files back. MoznostiServeru chooses how the server
// behaves, and the script gets it as command-line arguments. The parameterised tests cover the
// choice of TLS by port and by host, and account data refused before connecting.
struct MoznostiServeru {
    std::string Uzivatel;  // empty: every login is refused
    // Passed on only together with a non-empty Uzivatel; otherwise it is ignored.
    std::string Heslo;
    bool OdmitnoutPrijemce = false;
    bool Tls = false;            // offer STARTTLS with a certificate made for 127.0.0.1
    bool ImplicitniTls = false;  // with Tls: TLS from the first byte instead of STARTTLS
};

// The script's SMTP server in a process of its own, ended with the object.
class SmtpServer {
public:
    // Starts the script and waits until it reports its port. A failure on the way (openssl, pipe,
    // fork, exec) throws nothing and leaves m_port at 0, so a test has to assert Bezi() before it
    // uses the server.
    SmtpServer(const DocasnaSlozka& slozka, const MoznostiServeru& m) : m_slozka(slozka) {
        std::vector<std::string> argumenty{"/usr/bin/python3",
                                           DISKOTAR_SOURCE_DIR "/tests/online/data/smtp_server.py", "--out",
                                           slozka.Cesta().string()};
        if (!m.Uzivatel.empty()) {
            argumenty.insert(argumenty.end(), {"--user", m.Uzivatel, "--password", m.Heslo});
        }
        if (m.OdmitnoutPrijemce) {
            argumenty.emplace_back("--refuse-rcpt");
        }
        if (m.Tls) {
            const std::string prikaz =
                "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
                "-addext subjectAltName=IP:127.0.0.1 -keyout '" +
                (slozka / "klic.pem").string() + "' -out '" + Certifikat().string() + "' >/dev/null 2>&1";
            if (std::system(prikaz.c_str()) != 0) {
                return;
            }
            argumenty.insert(argumenty.end(),
                             {"--cert", Certifikat().string(), "--key", (slozka / "klic.pem").string()});
            if (m.ImplicitniTls) {
                argumenty.emplace_back("--implicit-tls");
            }
        }
        // The child's standard output goes into this pipe, which is how the port number gets back
        // to the test.
        int roura[2];
        if (pipe(roura) != 0) {
            return;
        }
        m_pid = fork();
        if (m_pid == 0) {
            // The write end must become standard output before both original descriptors are
            // closed; the duplicate survives the exec.
            dup2(roura[1], STDOUT_FILENO);
            close(roura[0]);
            close(roura[1]);
            // execv wants a null-terminated array of mutable char pointers. These point into the
            // strings of argumenty, which therefore must not change or go away before the call.
            std::vector<char*> argv;
            for (std::string& a : argumenty) {
                argv.push_back(a.data());
            }
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            // Reached only if execv failed. _exit skips the exit handlers and the stdio buffers
            // copied from the test process, which exit would run and flush a second time.
            _exit(127);
        }
        // The parent has to drop its copy of the write end; otherwise a child that dies early
        // would cause no end of file and the loop below would sit out its whole timeout.
        close(roura[1]);
        // The port comes on the first line once the server listens; a bounded wait.
        std::string radek;
        pollfd p{roura[0], POLLIN, 0};
        while (radek.find('\n') == std::string::npos && poll(&p, 1, 10'000) > 0) {
            char buf[64];
            const ssize_t n = read(roura[0], buf, sizeof buf);
            // 0 is end of file: the child ended before it finished the line. The text read so far
            // is then all there is.
            if (n <= 0) {
                break;
            }
            radek.append(buf, static_cast<size_t>(n));
        }
        close(roura[0]);
        // atoi stops at the newline, so "40123\n" gives 40123; an empty text gives 0, which Bezi()
        // reports as not running.
        m_port = std::atoi(radek.c_str());
    }
    // Waiting after the signal reaps the child and also guarantees that its listening port is
    // closed when the destructor returns, which NedostupnyServerJePrihlaseni depends on.
    ~SmtpServer() {
        // The check matters: after a failed fork m_pid is -1, and kill(-1, ...) would signal every
        // process the user is allowed to signal.
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    // A copy would end the same child process a second time.
    SmtpServer(const SmtpServer&) = delete;
    SmtpServer& operator=(const SmtpServer&) = delete;

    std::string Port() const { return std::to_string(m_port); }
    bool Bezi() const { return m_port > 0; }
    std::filesystem::path Certifikat() const { return m_slozka / "cert.pem"; }
    // Read from disk at each call, so it shows what the server has written up to that moment.
    std::string Zaznam() const { return Obsah(m_slozka / "log.txt"); }
    std::string Prijato() const { return Obsah(m_slozka / "zprava.eml"); }

private:
    // A file that doesn't exist gives an empty string and no error; OdmitnutyPrijemce uses this to
    // see that no message was stored.
    static std::string Obsah(const std::filesystem::path& soubor) {
        std::ifstream f(soubor, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }

    // Held by reference, so the folder must outlive the server. Tests declare the folder first,
    // and the reverse order of destruction then ends the server before the folder goes.
    const DocasnaSlozka& m_slozka;
    pid_t m_pid = -1;
    int m_port = 0;
};

// Literals in this file are UTF-8, while the account's texts and the expected message are
// Windows-1250 bytes, so accented text passes through here on both sides of a comparison.
std::string Cp(std::string_view utf8) {
    return cp1250::ZUtf8(utf8).value();
}

TNTestovaciEmail Ucet(const SmtpServer& server) {
    TNTestovaciEmail u;
    u.Jmeno = Cp("Jiří Dvořák");
    u.Email = "jiri@example.cz";
    u.Server = "127.0.0.1";
    u.Port = server.Port();
    return u;
}

// The header lines of a received message, without the body.
std::vector<std::string> Hlavicky(const std::string& zprava) {
    std::vector<std::string> radky;
    std::istringstream s(zprava);
    std::string r;
    while (std::getline(s, r)) {
        // getline removes only the "\n" of the SMTP line end "\r\n". Without this step the blank
        // separator line would read as "\r" and the body would be taken for headers.
        if (!r.empty() && r.back() == '\r') {
            r.pop_back();
        }
        if (r.empty()) {
            break;
        }
        radky.push_back(r);
    }
    return radky;
}

// Pins the order as well as the content of the headers, since each one is compared by its index.
TEST(EmailTest, OdeslanaZpravaMaPresneHlavicky) {
    DocasnaSlozka slozka;
    SmtpServer server(slozka, {});
    ASSERT_TRUE(server.Bezi());
    TNEmail email;
    TNTestovaciEmail u = Ucet(server);
    u.Organizace = Cp("Půjčovna Žluťásek");
    u.EmailProOdpoved = "odpovedi@example.cz";
    ASSERT_TRUE(email.OdesliTestovaciEmail(u)) << email.VysledekText;
    EXPECT_EQ(email.Vysledek, 1);
    EXPECT_EQ(email.VysledekText, "OK");

    const std::vector<std::string> h = Hlavicky(server.Prijato());
    // Has to be an ASSERT: with fewer lines the indexing below would run past the end of the
    // vector.
    ASSERT_EQ(h.size(), 10U) << server.Prijato();
    EXPECT_EQ(h[0], "Content-Type: text/html; charset=windows-1250");
    EXPECT_EQ(h[1], "Content-Transfer-Encoding: 8bit");
    EXPECT_EQ(h[2], "From: =?windows-1250?B?" + Base64(Cp("Jiří Dvořák")) + "?= <jiri@example.cz>");
    EXPECT_EQ(h[3], "To: <jiri@example.cz>");
    EXPECT_EQ(h[4], "Subject: =?windows-1250?B?" + Base64(Cp("Diskotar 1: Test nastavení e-mailového účtu")) +
                        "?=");
    EXPECT_EQ(h[5], "X-Priority: 3");
    // The time of sending varies, so only the start is compared; rfind with position 0 can match
    // nowhere but at the beginning.
    EXPECT_EQ(h[6].rfind("Date: ", 0), 0U);
    EXPECT_EQ(h[7], "Organization: =?windows-1250?B?" + Base64(Cp("Půjčovna Žluťásek")) + "?=");
    EXPECT_EQ(h[8], "Reply-To: <odpovedi@example.cz>");
    EXPECT_EQ(h[9], "X-mailer: https://pelmora.example/");
    // The body is Windows-1250, as its header says.
    EXPECT_NE(server.Prijato().find(Cp("Vážený uživateli,")), std::string::npos);

    // No login was asked for, none was made; the size went with MAIL FROM.
    const std::string zaznam = server.Zaznam();
    EXPECT_EQ(zaznam.find("AUTH"), std::string::npos) << zaznam;
    // The message is built again here, perhaps a second later than the one sent. The comparison
    // holds because the date's length stays the same, not its value.
    EXPECT_NE(zaznam.find("SIZE=" + std::to_string(email.Zprava(u).size())), std::string::npos) << zaznam;
}

// Leaving out the organisation and reply address takes the ten headers down to eight, so X-mailer
// moves from index 9 to 7. With no name, the address itself is encoded as the display name.
TEST(EmailTest, BezJmenaAOrganizaceJenAdresa) {
    DocasnaSlozka slozka;
    SmtpServer server(slozka, {});
    ASSERT_TRUE(server.Bezi());
    TNEmail email;
    TNTestovaciEmail u = Ucet(server);
    u.Jmeno.clear();
    ASSERT_TRUE(email.OdesliTestovaciEmail(u)) << email.VysledekText;
    const std::vector<std::string> h = Hlavicky(server.Prijato());
    ASSERT_EQ(h.size(), 8U) << server.Prijato();
    EXPECT_EQ(h[2], "From: =?windows-1250?B?" + Base64("jiri@example.cz") + "?= <jiri@example.cz>");
    EXPECT_EQ(h[7], "X-mailer: https://pelmora.example/");
    for (const std::string& r : h) {
        EXPECT_NE(r.rfind("Organization:", 0), 0U);
        EXPECT_NE(r.rfind("Reply-To:", 0), 0U);
    }
}

TEST(EmailTest, PrihlaseniSeSpravnymHeslem) {
    DocasnaSlozka slozka;
    SmtpServer server(slozka, {.Uzivatel = "jiri", .Heslo = "tajne-heslo"});
    ASSERT_TRUE(server.Bezi());
    TNEmail email;
    TNTestovaciEmail u = Ucet(server);
    u.Overovat = true;
    u.UzivatelskeJmeno = "jiri";
    u.Heslo = "tajne-heslo";
    EXPECT_TRUE(email.OdesliTestovaciEmail(u)) << email.VysledekText;
    // The script's log marks an accepted login with ok=1, so this proves that the server checked
    // the password and not merely that the send went through.
    EXPECT_NE(server.Zaznam().find("ok=1"), std::string::npos) << server.Zaznam();
}

TEST(EmailTest, OdmitnutePrihlaseniDavaOdpovedServeru) {
    DocasnaSlozka slozka;
    SmtpServer server(slozka, {.Uzivatel = "jiri", .Heslo = "tajne-heslo"});
    ASSERT_TRUE(server.Bezi());
    TNEmail email;
    TNTestovaciEmail u = Ucet(server);
    u.Overovat = true;
    u.UzivatelskeJmeno = "jiri";
    u.Heslo = "spatne";
    EXPECT_FALSE(email.OdesliTestovaciEmail(u));
    EXPECT_EQ(email.Vysledek, 2);
    // The text is the client's own line followed by the server's reply, here with SMTP code 535.
    EXPECT_EQ(email.VysledekText.rfind("Chybné přihlašovací údaje.\n535", 0), 0U) << email.VysledekText;
    // The rejected password must not leak into a text meant for display.
    EXPECT_EQ(email.VysledekText.find("spatne"), std::string::npos);
    // After a refused login the client must stop: no MAIL command may reach the server.
    EXPECT_EQ(server.Zaznam().find("MAIL"), std::string::npos);
}

TEST(EmailTest, OdmitnutyPrijemce) {
    DocasnaSlozka slozka;
    SmtpServer server(slozka, {.Uzivatel = {}, .Heslo = {}, .OdmitnoutPrijemce = true});
    ASSERT_TRUE(server.Bezi());
    TNEmail email;
    EXPECT_FALSE(email.OdesliTestovaciEmail(Ucet(server)));
    EXPECT_EQ(email.Vysledek, 4);
    // Compared whole, unlike the login texts, because the reply is fixed by the script: the
    // client's line, a newline, then the server's code and text.
    EXPECT_EQ(email.VysledekText, "Chyba při nastavování MailTo.\n550 5.1.1 Mailbox unavailable here");
    EXPECT_TRUE(server.Prijato().empty());
}

TEST(EmailTest, NedostupnyServerJePrihlaseni) {
    // A port nobody listens on: the server is gone before it could be asked anything.
    int port = 0;
    {
        // The inner scope ends the server before the send below, and the port number is copied out
        // first as the object won't exist any more.
        DocasnaSlozka slozka;
        SmtpServer server(slozka, {});
        ASSERT_TRUE(server.Bezi());
        port = std::stoi(server.Port());
    }
    TNEmail email;
    TNTestovaciEmail u;
    u.Email = "jiri@example.cz";
    u.Server = "127.0.0.1";
    u.Port = std::to_string(port);
    EXPECT_FALSE(email.OdesliTestovaciEmail(u));
    // A failed connection shares result 2 and its first line with a refused login; only the text
    // after the newline tells them apart.
    EXPECT_EQ(email.Vysledek, 2);
    EXPECT_EQ(email.VysledekText.rfind("Chybné přihlašovací údaje.\n", 0), 0U);
    // Some reason must follow the fixed first line. Its wording is left open because it comes from
    // the connection failure and not from the script.
    EXPECT_GT(email.VysledekText.size(), std::string("Chybné přihlašovací údaje.\n").size());
}

TEST(EmailTest, StarttlsNabidnutyAPouzity) {
    DocasnaSlozka slozka;
    SmtpServer server(slozka,
                      {.Uzivatel = "jiri", .Heslo = "tajne-heslo", .OdmitnoutPrijemce = false, .Tls = true});
    ASSERT_TRUE(server.Bezi());
    TNEmail email;
    // The certificate is self-signed, so it serves as its own authority; without this the
    // verification fails, as CiziCertifikatNeprojde shows.
    email.CertifikatyCA = server.Certifikat();
    TNTestovaciEmail u = Ucet(server);
    u.Overovat = true;
    u.UzivatelskeJmeno = "jiri";
    u.Heslo = "tajne-heslo";
    ASSERT_TRUE(email.OdesliTestovaciEmail(u)) << email.VysledekText;
    const std::string zaznam = server.Zaznam();
    // tls=1 on the login and on DATA shows that the connection was already encrypted when the
    // password and the message were sent. Success alone wouldn't prove it, since this host may
    // also be used without TLS.
    EXPECT_NE(zaznam.find("AUTH PLAIN tls=1 ok=1"), std::string::npos) << zaznam;
    EXPECT_NE(zaznam.find("DATA tls=1"), std::string::npos) << zaznam;
}

struct PripadSmtps {
    const char* Nazev;
    bool ServerImplicitne;  // the server speaks TLS from the first byte, as on port 465
    bool PortSmtps;         // the client's port is the one of implicit TLS
};

class SmtpsTest : public testing::TestWithParam<PripadSmtps> {};

// TLS from the first byte on the implicit-TLS port, STARTTLS on every other: the send goes
// through exactly when the client's choice matches the server's.
TEST_P(SmtpsTest, TlsPodlePortu) {
    const PripadSmtps& p = GetParam();
    DocasnaSlozka slozka;
    SmtpServer server(slozka, {.Uzivatel = "jiri",
                               .Heslo = "tajne-heslo",
                               .OdmitnoutPrijemce = false,
                               .Tls = true,
                               .ImplicitniTls = p.ServerImplicitne});
    ASSERT_TRUE(server.Bezi());
    TNEmail email;
    email.CertifikatyCA = server.Certifikat();
    // A plain client at a TLS server waits for a greeting that never comes: bounded.
    email.CasCelkem = std::chrono::seconds(4);
    // The server's port is known only at run time, so the client's notion of the implicit-TLS port
    // is moved to it. Otherwise the default stays and the client treats the port as a STARTTLS
    // one.
    if (p.PortSmtps) {
        email.PortImplicitnihoTls = std::stol(server.Port());
    }
    TNTestovaciEmail u = Ucet(server);
    u.Overovat = true;
    u.UzivatelskeJmeno = "jiri";
    u.Heslo = "tajne-heslo";
    const bool odeslano = email.OdesliTestovaciEmail(u);
    const std::string zaznam = server.Zaznam();
    // Equal flags mean both sides start the same way: true/true is TLS at once, false/false is
    // STARTTLS. With true/false the client waits for a plain greeting while the server waits for a
    // TLS handshake, and false/true is the reverse.
    if (p.ServerImplicitne == p.PortSmtps) {
        ASSERT_TRUE(odeslano) << email.VysledekText;
        EXPECT_NE(zaznam.find("AUTH PLAIN tls=1 ok=1"), std::string::npos) << zaznam;
        EXPECT_NE(zaznam.find("DATA tls=1"), std::string::npos) << zaznam;
    } else {
        EXPECT_FALSE(odeslano);
        EXPECT_EQ(email.Vysledek, 2);
        // A mismatch has to end before the login, so the password is never offered.
        EXPECT_EQ(zaznam.find("AUTH"), std::string::npos) << zaznam;
    }
}

// All four combinations of the two flags. The lambda makes Nazev the last part of the test's name,
// so names must be unique and hold only characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Porty, SmtpsTest,
                         testing::Values(PripadSmtps{"Smtps", true, true},
                                         PripadSmtps{"Starttls", false, false},
                                         PripadSmtps{"SmtpsServerJinyPort", true, false},
                                         PripadSmtps{"StarttlsServerPortSmtps", false, true}),
                         [](const testing::TestParamInfo<PripadSmtps>& i) {
                             return std::string(i.param.Nazev);
                         });

TEST(EmailTest, CiziCertifikatNeprojde) {
    // Without the certificate as trusted the checks stay on, and the login never happens.
    DocasnaSlozka slozka;
    SmtpServer server(slozka,
                      {.Uzivatel = "jiri", .Heslo = "tajne-heslo", .OdmitnoutPrijemce = false, .Tls = true});
    ASSERT_TRUE(server.Bezi());
    TNEmail email;
    TNTestovaciEmail u = Ucet(server);
    u.Overovat = true;
    u.UzivatelskeJmeno = "jiri";
    u.Heslo = "tajne-heslo";
    EXPECT_FALSE(email.OdesliTestovaciEmail(u));
    EXPECT_EQ(email.Vysledek, 2);
    EXPECT_EQ(server.Zaznam().find("AUTH"), std::string::npos);
}

struct PripadTls {
    const char* Server;
    // Zkusit uses TLS when it is offered and goes on without it otherwise; Vyzadovat gives up when
    // it isn't offered.
    TNTlsSmtp Ocekavano;
};

class TlsTest : public testing::TestWithParam<PripadTls> {};

// A server elsewhere must offer STARTTLS, or nothing (the password least of all) is sent.
TEST_P(TlsTest, JenNaTomtoPocitaciBezTls) {
    EXPECT_EQ(TlsProSmtp(GetParam().Server), GetParam().Ocekavano);
}

INSTANTIATE_TEST_SUITE_P(Servery, TlsTest,
                         testing::Values(PripadTls{"127.0.0.1", TNTlsSmtp::Zkusit},
                                         PripadTls{"localhost", TNTlsSmtp::Zkusit},
                                         PripadTls{"::1", TNTlsSmtp::Zkusit},
                                         PripadTls{"smtp.example.cz", TNTlsSmtp::Vyzadovat},
                                         PripadTls{"10.0.0.1", TNTlsSmtp::Vyzadovat},
                                         PripadTls{"127.0.0.1.example.cz", TNTlsSmtp::Vyzadovat},
                                         PripadTls{"", TNTlsSmtp::Vyzadovat}));

struct PripadAdresy {
    const char* Server;
    const char* Port;
    const char* Email;
    // 2 for an unusable server or port, 3 for an unusable e-mail address.
    int Vysledek;
};

class NeplatneUdajeTest : public testing::TestWithParam<PripadAdresy> {};

// Values that could end a command line or name no server are refused before any connection.
TEST_P(NeplatneUdajeTest, OdmitnutoPredSpojenim) {
    TNEmail email;
    TNTestovaciEmail u;
    u.Server = GetParam().Server;
    u.Port = GetParam().Port;
    u.Email = GetParam().Email;
    EXPECT_FALSE(email.OdesliTestovaciEmail(u));
    EXPECT_EQ(email.Vysledek, GetParam().Vysledek) << email.VysledekText;
}

// 70000 exceeds the highest port, 65535, and 25x has a valid number with something after it. The
// address with a line break would close the angle bracket and add a RCPT TO command of its own.
// The address rows use a valid server and port, so their result 3 comes from the address check and
// not from the earlier ones.
INSTANTIATE_TEST_SUITE_P(Udaje, NeplatneUdajeTest,
                         testing::Values(PripadAdresy{"smtp.example.cz/x", "25", "a@b.cz", 2},
                                         PripadAdresy{"", "25", "a@b.cz", 2},
                                         PripadAdresy{"127.0.0.1", "70000", "a@b.cz", 2},
                                         PripadAdresy{"127.0.0.1", "25x", "a@b.cz", 2},
                                         PripadAdresy{"127.0.0.1", "1", "a@b.cz>\r\nRCPT TO:<x@y.cz", 3},
                                         PripadAdresy{"127.0.0.1", "1", "", 3}));

// Uses the clock's epoch as a fixed moment. The local zone decides the day: at +0100 it is
// Thursday 01:00, at -0500 still Wednesday 19:00.
TEST(EmailTest, DatumPodleRfc822) {
    const std::string d = DatumRfc822(std::chrono::system_clock::from_time_t(0));
    // "Thu, 01 Jan 1970 ..." or the evening before, whatever the zone.
    EXPECT_TRUE(d.rfind("Thu, 01 Jan 1970 ", 0) == 0 || d.rfind("Wed, 31 Dec 1969 ", 0) == 0) << d;
    // Both possible dates have the same 31 characters, so the length catches a day without its
    // leading zero or a missing zone offset.
    EXPECT_EQ(d.size(), std::string("Thu, 01 Jan 1970 00:00:00 +0000").size()) << d;
}

}  // namespace
}  // namespace diskotar
