#include "tests/online/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace diskotar::test {

namespace {

using Hodiny = std::chrono::steady_clock;
constexpr auto Zivotnost = std::chrono::seconds(10);
constexpr size_t DesetMegabajtu = 10 * 1024 * 1024;

bool Ceka(int soket, short udalost, int ms) {
    pollfd p{soket, udalost, 0};
    return poll(&p, 1, ms) > 0 && (p.revents & udalost) != 0;
}

}  // namespace

LoopbackServer::LoopbackServer(Chovani chovani, std::string telo)
    : m_chovani(chovani), m_telo(std::move(telo)) {
    m_naslouchani = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adresa{};
    adresa.sin_family = AF_INET;
    adresa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t delka = sizeof adresa;
    if (m_naslouchani < 0 || bind(m_naslouchani, reinterpret_cast<sockaddr*>(&adresa), delka) != 0 ||
        listen(m_naslouchani, 4) != 0 ||
        getsockname(m_naslouchani, reinterpret_cast<sockaddr*>(&adresa), &delka) != 0) {
        throw std::runtime_error("loopback server: no socket");
    }
    m_port = ntohs(adresa.sin_port);
    m_vlakno = std::thread([this] { Bez(); });
}

LoopbackServer::~LoopbackServer() {
    m_konec = true;
    m_vlakno.join();
    close(m_naslouchani);
}

std::string LoopbackServer::Adresa() const {
    return "http://127.0.0.1:" + std::to_string(m_port) + "/";
}

std::string LoopbackServer::Pozadavek() const {
    std::lock_guard zamek(m_zamek);
    return m_pozadavek;
}

void LoopbackServer::Bez() {
    const auto konec = Hodiny::now() + Zivotnost;
    while (!m_konec && Hodiny::now() < konec) {
        if (!Ceka(m_naslouchani, POLLIN, 20)) {
            continue;
        }
        const int klient = accept(m_naslouchani, nullptr, nullptr);
        if (klient >= 0) {
            ++m_spojeni;
            Obsluz(klient);
            close(klient);
        }
    }
}

bool LoopbackServer::Posli(int klient, const std::string& data) {
    size_t odeslano = 0;
    while (odeslano < data.size()) {
        if (m_konec) {
            return false;
        }
        if (!Ceka(klient, POLLOUT, 20)) {
            continue;
        }
        const ssize_t n = send(klient, data.data() + odeslano, data.size() - odeslano, MSG_NOSIGNAL);
        if (n <= 0) {
            return false;  // the client has gone
        }
        odeslano += static_cast<size_t>(n);
    }
    return true;
}

void LoopbackServer::Obsluz(int klient) {
    const auto konec = Hodiny::now() + Zivotnost;
    std::string hlava;
    while (hlava.find("\r\n\r\n") == std::string::npos && hlava.size() < 65536 && !m_konec &&
           Hodiny::now() < konec) {
        if (!Ceka(klient, POLLIN, 20)) {
            continue;
        }
        char buf[4096];
        const ssize_t n = recv(klient, buf, sizeof buf, 0);
        if (n <= 0) {
            break;
        }
        hlava.append(buf, static_cast<size_t>(n));
    }
    {
        std::lock_guard zamek(m_zamek);
        m_pozadavek = hlava;
    }
    const std::string kus(64 * 1024, 'x');
    switch (m_chovani) {
        case Chovani::Odpovez:
            Posli(klient, "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(m_telo.size()) +
                              "\r\nConnection: close\r\n\r\n" + m_telo);
            break;
        case Chovani::ObrovskaSDelkou:
        case Chovani::ObrovskaBezDelky: {
            const std::string delka = m_chovani == Chovani::ObrovskaSDelkou
                                          ? "Content-Length: " + std::to_string(DesetMegabajtu) + "\r\n"
                                          : std::string();
            if (!Posli(klient, "HTTP/1.1 200 OK\r\n" + delka + "Connection: close\r\n\r\n")) {
                break;
            }
            for (size_t odeslano = 0; odeslano < DesetMegabajtu && Posli(klient, kus);
                 odeslano += kus.size()) {
            }
            break;
        }
        case Chovani::Nekonecna:
            if (Posli(klient, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n")) {
                while (Hodiny::now() < konec && Posli(klient, kus)) {
                }
            }
            break;
        case Chovani::Mlci:
            while (!m_konec && Hodiny::now() < konec) {
                Ceka(klient, POLLIN, 20);
                char buf[256];
                if (recv(klient, buf, sizeof buf, MSG_DONTWAIT) == 0) {
                    break;  // the client gave up
                }
            }
            break;
        case Chovani::Zavri:
            break;
    }
}

}  // namespace diskotar::test
