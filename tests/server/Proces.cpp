#include "tests/server/Proces.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

extern char** environ;

namespace diskotar::test {

namespace {

using namespace std::chrono_literals;
// Reading and waiting each get this bound anew, so one run can take about twice as long.
constexpr auto kMez = 5s;

// Starts the program with its stdout on a pipe; the read end comes back in vystup.
pid_t Spust(const std::vector<std::string>& argumenty, int& vystup, const std::filesystem::path& chyby = {}) {
    int roura[2];
    if (pipe(roura) != 0) {
        return -1;
    }
    posix_spawn_file_actions_t akce;
    posix_spawn_file_actions_init(&akce);
    posix_spawn_file_actions_adddup2(&akce, roura[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&akce, roura[0]);
    posix_spawn_file_actions_addclose(&akce, roura[1]);
    const std::string kamChyby = chyby.empty() ? std::string("/dev/null") : chyby.string();
    posix_spawn_file_actions_addopen(&akce, STDERR_FILENO, kamChyby.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0600);
    const std::string program = ProgramServeru().string();
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : argumenty) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), &akce, nullptr, argv.data(), environ) != 0) {
        pid = -1;
    }
    posix_spawn_file_actions_destroy(&akce);
    close(roura[1]);
    vystup = roura[0];
    return pid;
}

// Reads until the end of the stream or, with jedenRadek, the first line; bounded in time.
std::string Cti(int fd, bool jedenRadek) {
    std::string text;
    const auto konec = std::chrono::steady_clock::now() + kMez;
    while (std::chrono::steady_clock::now() < konec &&
           !(jedenRadek && text.find('\n') != std::string::npos)) {
        pollfd p{fd, POLLIN, 0};
        // The short poll brings control back to the deadline check even when the child stays
        // silent.
        if (poll(&p, 1, 100) <= 0) {
            continue;
        }
        char buf[4096];
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0) {
            break;
        }
        text.append(buf, static_cast<size_t>(n));
    }
    return text;
}

int Pockej(pid_t pid) {
    const auto konec = std::chrono::steady_clock::now() + kMez;
    int stav = 0;
    while (waitpid(pid, &stav, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > konec) {
            kill(pid, SIGKILL);
            // SIGKILL cannot be caught, so this blocking wait ends and leaves no zombie.
            waitpid(pid, &stav, 0);
            return -1;
        }
        std::this_thread::sleep_for(10ms);
    }
    return WIFEXITED(stav) ? WEXITSTATUS(stav) : -1;
}

}  // namespace

std::filesystem::path ProgramServeru() {
    return std::filesystem::path(DISKOTAR_PROGRAM_DIR) / "diskotar-server";
}

VysledekProcesu Spust(const std::vector<std::string>& argumenty) {
    int vystup = -1;
    const pid_t pid = Spust(argumenty, vystup);
    VysledekProcesu v;
    if (pid > 0) {
        v.Vystup = Cti(vystup, false);
        v.Kod = Pockej(pid);
    }
    close(vystup);
    return v;
}

BeziciServer::BeziciServer(const std::vector<std::string>& volby, const std::filesystem::path& chyby) {
    std::vector<std::string> argumenty{"serve", "--port", "0"};
    argumenty.insert(argumenty.end(), volby.begin(), volby.end());
    int vystup = -1;
    m_pid = Spust(argumenty, vystup, chyby);
    if (m_pid > 0) {
        const std::string radek = Cti(vystup, true);
        const std::string zacatek = "listening on 127.0.0.1:";
        if (radek.starts_with(zacatek) && radek.ends_with("\n")) {
            m_port = std::stoi(radek.substr(zacatek.size()));
        }
    }
    close(vystup);
}

BeziciServer::~BeziciServer() {
    Zastav();
}

int BeziciServer::Zastav() {
    if (m_pid <= 0) {
        return -1;
    }
    kill(m_pid, SIGTERM);
    const int kod = Pockej(m_pid);
    // Forgetting the pid makes a second stop, such as the destructor's, return -1 without
    // signalling a pid that may be in use again.
    m_pid = -1;
    return kod;
}

std::string BeziciServer::Koren() const {
    return "http://127.0.0.1:" + std::to_string(m_port);
}

std::string BeziciServer::Zaklad() const {
    return Koren() + "/produkty/software/diskotar/app/";
}

}  // namespace diskotar::test
