#include "tests/server/Postgres.h"

#include <fcntl.h>
#include <grp.h>
#include <libpq-fe.h>
#include <linux/capability.h>
#include <linux/securebits.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

namespace diskotar::test {

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

struct Uzivatel {
    uid_t Uid = 0;
    gid_t Gid = 0;
};

// Root runs the server as nobody; anybody else as themselves.
std::unique_ptr<Uzivatel> NeprivilegovanyUzivatel() {
    if (geteuid() != 0) {
        return nullptr;
    }
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) {
        return nullptr;
    }
    return std::make_unique<Uzivatel>(Uzivatel{nobody->pw_uid, nobody->pw_gid});
}

// Becomes the unprivileged user, keeping one capability of root for the programs it starts:
// CAP_DAC_READ_SEARCH, to pass folders that only root may enter. A fresh system made by
// debootstrap into a temporary folder has such a root folder (mode 0700), and nobody could
// not even reach the PostgreSQL programs in it. The capability only reads and lists; the
// programs still write only where nobody may. Raw system calls, since this runs between fork
// and exec.
bool ZmenUzivatele(const Uzivatel& uzivatel) {
    // No set-UID fix-up: access(), by which initdb and postgres find their own programs, keeps
    // the capability too (it drops every capability of a user that is not root otherwise).
    // The user change keeps root's capabilities with it, so capset drops all but the one.
    if (prctl(PR_SET_SECUREBITS, SECBIT_NO_SETUID_FIXUP, 0, 0, 0) != 0 || setgroups(0, nullptr) != 0 ||
        setgid(uzivatel.Gid) != 0 || setuid(uzivatel.Uid) != 0) {
        return false;
    }
    __user_cap_header_struct hlavicka{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, 2> schopnosti{};
    const auto cteni = static_cast<uint32_t>(1U << CAP_DAC_READ_SEARCH);
    schopnosti[0] = {cteni, cteni, cteni};  // effective, permitted, inheritable
    // The ambient set carries it through exec into a program without file capabilities.
    return syscall(SYS_capset, &hlavicka, schopnosti.data()) == 0 &&
           prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_RAISE, CAP_DAC_READ_SEARCH, 0, 0) == 0;
}

// Starts the program as the unprivileged user with its output appended to the log. The
// child gets SIGKILL when this process ends, whatever the way.
pid_t Spust(const std::vector<std::string>& argumenty, const Uzivatel* uzivatel, const fs::path& log) {
    std::vector<char*> argv;
    for (const auto& a : argumenty) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    const std::string cestaLogu = log.string();
    const pid_t rodic = getpid();
    const pid_t pid = fork();
    if (pid != 0) {
        return pid;
    }
    // Only async-signal-safe calls from here to exec.
    if (uzivatel && !ZmenUzivatele(*uzivatel)) {
        _exit(126);
    }
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != rodic) {
        _exit(126);
    }
    const int fd = open(cestaLogu.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd >= 0) {
        dup2(fd, STDOUT_FILENO);
        dup2(fd, STDERR_FILENO);
        close(fd);
    }
    const int nic = open("/dev/null", O_RDONLY);
    if (nic >= 0) {
        dup2(nic, STDIN_FILENO);
        close(nic);
    }
    execv(argv[0], argv.data());
    _exit(127);
}

// The exit code, or -1 when it did not end within the bound (it is then killed).
int Pockej(pid_t pid, std::chrono::seconds mez) {
    const auto konec = std::chrono::steady_clock::now() + mez;
    int stav = 0;
    while (waitpid(pid, &stav, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > konec) {
            kill(pid, SIGKILL);
            waitpid(pid, &stav, 0);
            return -1;
        }
        std::this_thread::sleep_for(10ms);
    }
    return WIFEXITED(stav) ? WEXITSTATUS(stav) : -1;
}

int VolnyPort() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adresa{};
    adresa.sin_family = AF_INET;
    adresa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t delka = sizeof adresa;
    int port = 0;
    if (bind(s, reinterpret_cast<sockaddr*>(&adresa), sizeof adresa) == 0 &&
        getsockname(s, reinterpret_cast<sockaddr*>(&adresa), &delka) == 0) {
        port = ntohs(adresa.sin_port);
    }
    close(s);
    return port;
}

std::string KonecLogu(const fs::path& log) {
    std::ifstream in(log, std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    return text.size() > 2000 ? text.substr(text.size() - 2000) : text;
}

std::string Uri(int port, const std::string& databaze) {
    return "postgresql://diskotar@127.0.0.1:" + std::to_string(port) + "/" + databaze;
}

}  // namespace

fs::path BeziciPostgres::SlozkaProgramu() {
    const char* slozka = std::getenv("DISKOTAR_PG_BIN");
    return slozka && *slozka ? fs::path(slozka) : fs::path("/usr/lib/postgresql/15/bin");
}

BeziciPostgres::BeziciPostgres() {
    const fs::path programy = SlozkaProgramu();
    if (!fs::exists(programy / "initdb") || !fs::exists(programy / "postgres")) {
        m_chyba = "PostgreSQL is not installed (no initdb and postgres in " + programy.string() + ")";
        return;
    }
    const auto uzivatel = NeprivilegovanyUzivatel();
    if (uzivatel && chown(m_slozka.Cesta().c_str(), uzivatel->Uid, uzivatel->Gid) != 0) {
        m_chyba = "cannot hand the temporary folder to nobody";
        return;
    }
    const fs::path data = m_slozka / "data";
    const fs::path log = m_slozka / "postgres.log";
    // -N: nothing is synced; the cluster lives only as long as the test.
    const pid_t initdb = Spust({(programy / "initdb").string(), "-D", data.string(), "-U", "diskotar", "-A",
                                "trust", "-E", "UTF8", "--locale=C", "-N"},
                               uzivatel.get(), log);
    if (const int kod = initdb > 0 ? Pockej(initdb, 60s) : -1; kod != 0) {
        const std::string vypis = KonecLogu(log);
        m_chyba = "initdb failed (exit code " + std::to_string(kod) + "): " +
                  (!vypis.empty() ? vypis
                   : uzivatel     ? "nothing written; can the user nobody reach " + programy.string() + "?"
                                  : "nothing written");
        return;
    }
    m_port = VolnyPort();
    m_pid = Spust({(programy / "postgres").string(), "-D", data.string(), "-h", "127.0.0.1", "-p",
                   std::to_string(m_port), "-k", m_slozka.Cesta().string(), "-c", "fsync=off", "-c",
                   "synchronous_commit=off", "-c", "full_page_writes=off", "-c", "max_connections=200"},
                  uzivatel.get(), log);
    const std::string uri = Uri(m_port, "postgres");
    const auto konec = std::chrono::steady_clock::now() + 30s;
    while (PQping(uri.c_str()) != PQPING_OK) {
        if (std::chrono::steady_clock::now() > konec || waitpid(m_pid, nullptr, WNOHANG) != 0) {
            m_chyba = "postgres did not start: " + KonecLogu(log);
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
            m_pid = -1;
            return;
        }
        std::this_thread::sleep_for(20ms);
    }
}

BeziciPostgres::~BeziciPostgres() {
    if (m_pid > 0) {
        // SIGINT is the fast shutdown: open sessions are ended, nothing is waited for.
        kill(m_pid, SIGINT);
        if (Pockej(m_pid, 10s) < 0) {
            m_chyba = "postgres had to be killed";
        }
    }
}

std::string BeziciPostgres::NovaDatabaze() {
    const std::string jmeno = "diskotar" + std::to_string(++m_databazi);
    PGconn* spojeni = PQconnectdb(Uri(m_port, "postgres").c_str());
    PGresult* r = PQexec(spojeni, ("CREATE DATABASE " + jmeno).c_str());
    const bool hotovo = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
    PQfinish(spojeni);
    return hotovo ? Uri(m_port, jmeno) : std::string();
}

bool TestujePostgres() {
    const char* uloziste = std::getenv("DISKOTAR_TEST_ULOZISTE");
    return uloziste && std::string_view(uloziste) == "postgres";
}

BeziciPostgres& SpolecnyPostgres() {
    static BeziciPostgres postgres;
    return postgres;
}

}  // namespace diskotar::test
