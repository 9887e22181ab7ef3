#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

namespace diskotar::test {

// A one-thread HTTP server on 127.0.0.1 and a free port for the client tests. It serves
// connections one after another in the given manner until it is destroyed, and gives up by
// itself after a few seconds, so a test that goes wrong cannot hang.
class LoopbackServer {
public:
    enum class Chovani {
        Odpovez,           // 200 with the given body
        ObrovskaSDelkou,   // announces and sends 10 MB
        ObrovskaBezDelky,  // sends 10 MB without announcing the length
        Nekonecna,         // keeps sending until the client gives up
        Mlci,              // reads the request and never answers
        Zavri,             // reads the request and closes without a word
    };

    explicit LoopbackServer(Chovani chovani, std::string telo = {});
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return m_port; }
    // "http://127.0.0.1:PORT/"
    std::string Adresa() const;
    int PocetSpojeni() const { return m_spojeni.load(); }
    // The head of the last request received (request line and headers).
    std::string Pozadavek() const;

private:
    void Bez();
    void Obsluz(int klient);
    bool Posli(int klient, const std::string& data);

    Chovani m_chovani;
    std::string m_telo;
    int m_naslouchani = -1;
    int m_port = 0;
    std::atomic<bool> m_konec{false};
    std::atomic<int> m_spojeni{0};
    mutable std::mutex m_zamek;
    std::string m_pozadavek;
    std::thread m_vlakno;
};

}  // namespace diskotar::test
