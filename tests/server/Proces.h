#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace diskotar::test {

// The diskotar-server program of this build.
std::filesystem::path ProgramServeru();

struct VysledekProcesu {
    int Kod = -1;  // the exit code, -1 when it did not end normally within the bound
    std::string Vystup;
};

// Runs the server program with the arguments and waits (a few seconds at most) for its end.
VysledekProcesu Spust(const std::vector<std::string>& argumenty);

// "diskotar-server serve ..." on a free port of 127.0.0.1, stopped with SIGTERM when the
// object goes. Every wait is bounded, so a server that hangs fails the test instead. Its
// messages and request log go to the file chyby when one is given.
class BeziciServer {
public:
    explicit BeziciServer(const std::vector<std::string>& volby, const std::filesystem::path& chyby = {});
    ~BeziciServer();
    BeziciServer(const BeziciServer&) = delete;
    BeziciServer& operator=(const BeziciServer&) = delete;

    [[nodiscard]] bool Bezi() const { return m_port > 0; }
    [[nodiscard]] int Port() const { return m_port; }
    [[nodiscard]] std::string Koren() const;   // "http://127.0.0.1:PORT"
    [[nodiscard]] std::string Zaklad() const;  // the service base
    // SIGTERM and the exit code (-1 when it did not end within a few seconds).
    int Zastav();

private:
    pid_t m_pid = -1;
    int m_port = 0;
};

}  // namespace diskotar::test
