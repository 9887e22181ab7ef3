// The reverse proxy set-up of the README: Debian's nginx with the repository's own site file,
// run unprivileged on the loopback interface as the TLS terminator in front of diskotar-server.
// nginx comes with scripts/install-deps.sh --ci; without it the test is skipped, and fails
// where CI is set (CI installs it), as the PostgreSQL variants do.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/server/Proces.h"
#include "tests/support/DocasnaSlozka.h"

extern char** environ;

namespace diskotar {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::BeziciServer;
using test::DocasnaSlozka;

constexpr const char* kNginx = "/usr/sbin/nginx";
constexpr uid_t kNikdo = 65534;  // nobody, for a test that runs as root

std::string Precti(const fs::path& soubor) {
    std::ifstream in(soubor, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

pid_t Spust(const std::vector<std::string>& argumenty) {
    std::vector<char*> argv;
    for (const auto& a : argumenty) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    return posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 ? pid : -1;
}

// The exit code, or -1 when the process is still there after the bound (it is killed then).
int Pockej(pid_t pid, std::chrono::seconds mez) {
    const auto konec = std::chrono::steady_clock::now() + mez;
    int stav = 0;
    while (waitpid(pid, &stav, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > konec) {
            kill(pid, SIGKILL);
            waitpid(pid, &stav, 0);
            return -1;
        }
        std::this_thread::sleep_for(20ms);
    }
    return WIFEXITED(stav) ? WEXITSTATUS(stav) : -1;
}

int VolnyPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adresa{};
    adresa.sin_family = AF_INET;
    adresa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t delka = sizeof adresa;
    int port = -1;
    if (bind(fd, reinterpret_cast<sockaddr*>(&adresa), sizeof adresa) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&adresa), &delka) == 0) {
        port = ntohs(adresa.sin_port);
    }
    close(fd);
    return port;
}

bool Posloucha(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adresa{};
    adresa.sin_family = AF_INET;
    adresa.sin_port = htons(static_cast<uint16_t>(port));
    adresa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = connect(fd, reinterpret_cast<const sockaddr*>(&adresa), sizeof adresa) == 0;
    close(fd);
    return ok;
}

// Replaces the one line of the site file that the test must change; false when it is not there.
bool Nahrad(std::string& text, const std::string& co, const std::string& cim) {
    const size_t kde = text.find(co);
    if (kde == std::string::npos || text.find(co, kde + 1) != std::string::npos) {
        return false;
    }
    text.replace(kde, co.size(), cim);
    return true;
}

// nginx in the foreground with everything in its own folder, stopped with SIGTERM.
class BeziciNginx {
public:
    BeziciNginx(const fs::path& slozka, int port) {
        std::vector<std::string> prikaz{kNginx,
                                        "-p",
                                        slozka.string(),
                                        "-c",
                                        (slozka / "nginx.conf").string(),
                                        "-e",
                                        (slozka / "error.log").string()};
        if (geteuid() == 0) {
            // As root nginx would stay root with master_process off; run it as nobody, with
            // the one capability to pass folders that only root may enter (a fresh system
            // made in a temporary folder has a root folder of mode 0700).
            prikaz.insert(prikaz.begin(),
                          {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups",
                           "--inh-caps=+dac_read_search", "--ambient-caps=+dac_read_search", "--"});
        }
        m_pid = Spust(prikaz);
        const auto konec = std::chrono::steady_clock::now() + 5s;
        while (m_pid > 0 && !Posloucha(port) && std::chrono::steady_clock::now() < konec) {
            int stav = 0;
            if (waitpid(m_pid, &stav, WNOHANG) == m_pid) {
                m_pid = -1;
                break;
            }
            std::this_thread::sleep_for(20ms);
        }
        m_bezi = m_pid > 0 && Posloucha(port);
    }
    ~BeziciNginx() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            Pockej(m_pid, 5s);
        }
    }
    BeziciNginx(const BeziciNginx&) = delete;
    BeziciNginx& operator=(const BeziciNginx&) = delete;

    [[nodiscard]] bool Bezi() const { return m_bezi; }

private:
    pid_t m_pid = -1;
    bool m_bezi = false;
};

TEST(Nginx, PredServeremUkoncujeTlsAPredaAdresuKlienta) {
    if (!fs::exists(kNginx)) {
        if (std::getenv("CI")) {
            FAIL() << "nginx is not installed: scripts/install-deps.sh --ci installs it";
        }
        GTEST_SKIP() << "nginx is not installed: scripts/install-deps.sh --ci installs it";
    }
    DocasnaSlozka docasna;
    // nobody must reach its folder through ours when the test runs as root.
    const fs::path slozka = docasna / "nginx";
    fs::create_directories(slozka);
    fs::permissions(docasna.Cesta(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    if (geteuid() == 0) {
        ASSERT_EQ(chown(slozka.c_str(), kNikdo, kNikdo), 0);
    }

    const fs::path certifikat = slozka / "cert.pem";
    const fs::path klic = slozka / "key.pem";
    ASSERT_EQ(Pockej(Spust({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout",
                            klic.string(), "-out", certifikat.string(), "-days", "1", "-subj",
                            "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"}),
                     30s),
              0);
    if (geteuid() == 0) {
        ASSERT_EQ(chown(klic.c_str(), kNikdo, kNikdo), 0);
    }

    // Each client address may make one installation: through the proxy both logins count
    // against the address that nginx names, the loopback address of this test, whatever
    // address the client claims for itself.
    BeziciServer server({"--db", (docasna / "s.db").string(), "--trusted-proxy", "127.0.0.1",
                         "--new-installations-per-hour", "1"});
    ASSERT_TRUE(server.Bezi());

    const int port = VolnyPort();
    ASSERT_GT(port, 0);
    std::string site = Precti(fs::path(DISKOTAR_SOURCE_DIR) / "packaging" / "nginx" / "diskotar-server.conf");
    ASSERT_TRUE(Nahrad(site, "listen 443 ssl;", "listen 127.0.0.1:" + std::to_string(port) + " ssl;"));
    ASSERT_TRUE(Nahrad(site, "listen [::]:443 ssl;", ""));
    ASSERT_TRUE(Nahrad(site, "/etc/ssl/certs/diskotar-server.pem", certifikat.string()));
    ASSERT_TRUE(Nahrad(site, "/etc/ssl/private/diskotar-server.key", klic.string()));
    ASSERT_TRUE(Nahrad(site, "/var/log/nginx/diskotar-server.access.log", (slozka / "access.log").string()));
    ASSERT_TRUE(
        Nahrad(site, "server 127.0.0.1:8080;", "server 127.0.0.1:" + std::to_string(server.Port()) + ";"));
    std::ofstream(slozka / "site.conf") << site;
    const std::string s = slozka.string();
    std::ofstream(slozka / "nginx.conf") << "daemon off;\nmaster_process off;\nworker_processes 1;\n"
                                         << "pid " << s << "/nginx.pid;\nerror_log " << s << "/error.log;\n"
                                         << "events { worker_connections 64; }\nhttp {\n  access_log off;\n"
                                         << "  client_body_temp_path " << s << "/body;\n"
                                         << "  proxy_temp_path " << s << "/proxy;\n"
                                         << "  fastcgi_temp_path " << s << "/fastcgi;\n"
                                         << "  uwsgi_temp_path " << s << "/uwsgi;\n"
                                         << "  scgi_temp_path " << s << "/scgi;\n"
                                         << "  include " << s << "/site.conf;\n}\n";

    BeziciNginx nginx(slozka, port);
    ASSERT_TRUE(nginx.Bezi()) << Precti(slozka / "error.log");

    httplib::SSLClient klient("127.0.0.1", port);
    klient.set_ca_cert_path(certifikat.string());
    klient.enable_server_certificate_verification(true);
    klient.set_connection_timeout(5s);
    klient.set_read_timeout(5s);
    const auto test = klient.Get("/system/funkce/test-proxy.php");
    ASSERT_TRUE(test) << httplib::to_string(test.error()) << "\n" << Precti(slozka / "error.log");
    EXPECT_EQ(test->status, 200);
    EXPECT_EQ(test->body, "[ProxyTest:1:]");

    const std::string login =
        "/produkty/software/diskotar/app/login.php?appid=4&appprefix=diskotar1&idinst=7&"
        "token=a1b2c3d4e5f6&verze=110&sul=qhz";
    const auto prvni = klient.Get(login, {{"X-Real-IP", "10.0.0.1"}});
    ASSERT_TRUE(prvni);
    EXPECT_NE(prvni->body.find("[IDInstalace:"), std::string::npos) << prvni->body;
    const auto druhe = klient.Get(login, {{"X-Real-IP", "10.0.0.2"}});
    ASSERT_TRUE(druhe);
    EXPECT_EQ(druhe->body.find("[IDInstalace:"), std::string::npos) << druhe->body;
    // The access log keeps the path, never the query with the installation's token.
    const std::string pristupy = Precti(slozka / "access.log");
    EXPECT_NE(pristupy.find("\"GET /produkty/software/diskotar/app/login.php HTTP/1.1\""), std::string::npos)
        << pristupy;
    EXPECT_EQ(pristupy.find("a1b2c3d4e5f6"), std::string::npos) << pristupy;
    EXPECT_EQ(pristupy.find("sul="), std::string::npos) << pristupy;

    // Without TLS nginx answers nothing the program could take for the service.
    httplib::Client bezTls("127.0.0.1", port);
    bezTls.set_connection_timeout(5s);
    bezTls.set_read_timeout(5s);
    const auto prosty = bezTls.Get("/system/funkce/test-proxy.php");
    EXPECT_TRUE(!prosty || prosty->body != "[ProxyTest:1:]");
}

}  // namespace
}  // namespace diskotar
