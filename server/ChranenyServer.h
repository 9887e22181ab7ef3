#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace diskotar::server {

struct LimitySpojeni {
    size_t MaxSpojeni = 512;         // open connections in all
    size_t MaxSpojeniNaAdresu = 32;  // open connections of one client address
    // From the first byte of a request to the end of its body; a client that trickles its
    // request slower loses the connection, however often it sends a byte.
    std::chrono::seconds CasPozadavku{10};
    std::chrono::seconds CasNecinnosti{5};  // between two requests of one connection
    size_t VlaknaNaZacatku = 8;             // threads that wait before the first connection
    // Peers that speak for many clients (a reverse proxy): only the total limit counts their
    // connections, and the address that the proxy names is the client's.
    std::vector<std::string> DuveryhodneProxy;
};

// The HTTP server with the bounds that keep slow or many connections from one client from
// taking the service away from the others. Each connection gets a thread of its own while it
// is open (the pool grows up to the total limit), so a connection that waits for its client
// never makes another client wait; the limits per address and in total bound how many there
// can be, and the time of one request bounds how long each lasts.
class ChranenyServer : public httplib::Server {
public:
    explicit ChranenyServer(LimitySpojeni limity);

    [[nodiscard]] bool JeDuveryhodnaProxy(const std::string& adresa) const;

private:
    bool process_and_close_socket(socket_t sock) override;
    [[nodiscard]] bool Prijmi(const std::string& adresa);
    void Uvolni(const std::string& adresa);

    LimitySpojeni m_limity;
    std::mutex m_zamek;
    size_t m_spojeni = 0;
    std::map<std::string, size_t, std::less<>> m_naAdresu;
};

}  // namespace diskotar::server
