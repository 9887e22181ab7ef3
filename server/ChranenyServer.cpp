#include "server/ChranenyServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <thread>

namespace diskotar::server {

namespace {

using Hodiny = std::chrono::steady_clock;
using namespace std::chrono_literals;

// How often a waiting connection looks whether the server is stopping.
constexpr auto kKrokCekani = 200ms;

// A thread pool that grows when every thread is busy, up to a bound, so that connections
// which wait for their clients never hold up the next one.
class PruznaFronta : public httplib::TaskQueue {
public:
    PruznaFronta(size_t naZacatku, size_t nejvic) : m_nejvic(std::max<size_t>(nejvic, 1)) {
        std::lock_guard zamek(m_zamek);
        for (size_t i = 0; i < std::min(naZacatku, m_nejvic); ++i) {
            m_vlakna.emplace_back([this] { Pracuj(); });
        }
    }
    ~PruznaFronta() override = default;
    PruznaFronta(const PruznaFronta&) = delete;
    PruznaFronta& operator=(const PruznaFronta&) = delete;

    void enqueue(std::function<void()> uloha) override {
        {
            std::lock_guard zamek(m_zamek);
            m_ulohy.push_back(std::move(uloha));
            if (m_ulohy.size() > m_volnych && m_vlakna.size() < m_nejvic) {
                m_vlakna.emplace_back([this] { Pracuj(); });
            }
        }
        m_podminka.notify_one();
    }

    void shutdown() override {
        {
            std::lock_guard zamek(m_zamek);
            m_konec = true;
        }
        m_podminka.notify_all();
        // No thread is added once m_konec is set: enqueue runs on the accepting thread,
        // which has ended before shutdown is called.
        for (auto& v : m_vlakna) {
            v.join();
        }
    }

private:
    void Pracuj() {
        while (true) {
            std::function<void()> uloha;
            {
                std::unique_lock zamek(m_zamek);
                ++m_volnych;
                m_podminka.wait(zamek, [this] { return !m_ulohy.empty() || m_konec; });
                --m_volnych;
                if (m_ulohy.empty()) {
                    return;
                }
                uloha = std::move(m_ulohy.front());
                m_ulohy.pop_front();
            }
            uloha();
        }
    }

    const size_t m_nejvic;
    std::mutex m_zamek;
    std::condition_variable m_podminka;
    std::deque<std::function<void()>> m_ulohy;
    std::vector<std::thread> m_vlakna;
    size_t m_volnych = 0;
    bool m_konec = false;
};

std::string AdresaSoketu(socket_t sock, bool protistrana, int* port) {
    sockaddr_storage adresa{};
    socklen_t delka = sizeof adresa;
    auto* sa = reinterpret_cast<sockaddr*>(&adresa);
    if ((protistrana ? getpeername(sock, sa, &delka) : getsockname(sock, sa, &delka)) != 0) {
        return {};
    }
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (adresa.ss_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(&adresa);
        inet_ntop(AF_INET, &v4->sin_addr, text.data(), text.size());
        *port = ntohs(v4->sin_port);
    } else if (adresa.ss_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&adresa);
        inet_ntop(AF_INET6, &v6->sin6_addr, text.data(), text.size());
        *port = ntohs(v6->sin6_port);
    }
    return text.data();
}

// One connection's socket, read through a buffer, with a deadline for the request that is
// being read: the library's own stream bounds only each single read.
class ProudSLhutou : public httplib::Stream {
public:
    ProudSLhutou(socket_t sock, std::chrono::milliseconds casZapisu, std::function<bool()> zastaveno)
        : m_sock(sock), m_casZapisu(casZapisu), m_zastaveno(std::move(zastaveno)) {}

    void NastavLhutu(Hodiny::time_point lhuta) { m_lhuta = lhuta; }
    [[nodiscard]] bool MaNacteno() const { return m_od < m_do; }

    // Whether a byte arrives before the time is up; false as soon as the server stops.
    bool Cekej(Hodiny::time_point do_) const {
        if (MaNacteno()) {
            return true;
        }
        while (!m_zastaveno()) {
            const auto zbyva = std::chrono::duration_cast<std::chrono::milliseconds>(do_ - Hodiny::now());
            if (zbyva <= 0ms) {
                return false;
            }
            pollfd p{m_sock, POLLIN, 0};
            const auto krok = std::min<std::chrono::milliseconds>(zbyva, kKrokCekani);
            const int n = poll(&p, 1, static_cast<int>(krok.count()));
            if (n > 0) {
                return true;
            }
            if (n < 0 && errno != EINTR) {
                return false;
            }
        }
        return false;
    }

    bool is_readable() const override { return Cekej(m_lhuta); }

    bool is_writable() const override {
        pollfd p{m_sock, POLLOUT, 0};
        int n = 0;
        do {
            n = poll(&p, 1, static_cast<int>(m_casZapisu.count()));
        } while (n < 0 && errno == EINTR);
        return n > 0 && (p.revents & (POLLERR | POLLHUP)) == 0;
    }

    ssize_t read(char* ptr, size_t size) override {
        if (!MaNacteno()) {
            if (!is_readable()) {
                return -1;
            }
            ssize_t n = 0;
            do {
                n = recv(m_sock, m_buffer.data(), m_buffer.size(), 0);
            } while (n < 0 && errno == EINTR);
            if (n <= 0) {
                return n;
            }
            m_od = 0;
            m_do = static_cast<size_t>(n);
        }
        const size_t kolik = std::min(size, m_do - m_od);
        std::memcpy(ptr, m_buffer.data() + m_od, kolik);
        m_od += kolik;
        return static_cast<ssize_t>(kolik);
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (!is_writable()) {
            return -1;
        }
        ssize_t n = 0;
        do {
            n = send(m_sock, ptr, size, MSG_NOSIGNAL);
        } while (n < 0 && errno == EINTR);
        return n;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = AdresaSoketu(m_sock, true, &port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip = AdresaSoketu(m_sock, false, &port);
    }
    socket_t socket() const override { return m_sock; }

private:
    socket_t m_sock;
    std::chrono::milliseconds m_casZapisu;
    std::function<bool()> m_zastaveno;
    Hodiny::time_point m_lhuta = Hodiny::now();
    std::array<char, 4096> m_buffer{};
    size_t m_od = 0;
    size_t m_do = 0;
};

}  // namespace

ChranenyServer::ChranenyServer(LimitySpojeni limity) : m_limity(std::move(limity)) {
    new_task_queue = [this] {
        // A few threads beyond the limit take the connections over it and close them.
        return new PruznaFronta(m_limity.VlaknaNaZacatku, m_limity.MaxSpojeni + 8);
    };
}

bool ChranenyServer::JeDuveryhodnaProxy(const std::string& adresa) const {
    return std::find(m_limity.DuveryhodneProxy.begin(), m_limity.DuveryhodneProxy.end(), adresa) !=
           m_limity.DuveryhodneProxy.end();
}

bool ChranenyServer::Prijmi(const std::string& adresa) {
    std::lock_guard zamek(m_zamek);
    if (m_spojeni >= m_limity.MaxSpojeni) {
        return false;
    }
    if (!JeDuveryhodnaProxy(adresa)) {
        size_t& naAdrese = m_naAdresu[adresa];
        if (naAdrese >= m_limity.MaxSpojeniNaAdresu) {
            if (naAdrese == 0) {
                m_naAdresu.erase(adresa);
            }
            return false;
        }
        ++naAdrese;
    }
    ++m_spojeni;
    return true;
}

void ChranenyServer::Uvolni(const std::string& adresa) {
    std::lock_guard zamek(m_zamek);
    --m_spojeni;
    const auto it = m_naAdresu.find(adresa);
    if (it != m_naAdresu.end() && --it->second == 0) {
        m_naAdresu.erase(it);
    }
}

bool ChranenyServer::process_and_close_socket(socket_t sock) {
    int port = 0;
    const std::string adresa = AdresaSoketu(sock, true, &port);
    bool hotovo = false;
    if (Prijmi(adresa)) {
        const auto casZapisu =
            std::chrono::seconds(write_timeout_sec_) + std::chrono::duration_cast<std::chrono::milliseconds>(
                                                           std::chrono::microseconds(write_timeout_usec_));
        const auto zastaveno = [this] { return svr_sock_ == INVALID_SOCKET; };
        ProudSLhutou proud(sock, std::max<std::chrono::milliseconds>(casZapisu, 1ms), zastaveno);
        // The first request must be complete within its time from the connection on; each
        // later one within its time from its first byte.
        auto lhuta = Hodiny::now() + m_limity.CasPozadavku;
        for (size_t i = 0; i < keep_alive_max_count_; ++i) {
            if (i > 0) {
                if (!proud.Cekej(Hodiny::now() + m_limity.CasNecinnosti)) {
                    break;
                }
                lhuta = Hodiny::now() + m_limity.CasPozadavku;
            }
            proud.NastavLhutu(lhuta);
            bool zavreno = false;
            hotovo = process_request(proud, i + 1 == keep_alive_max_count_ || zastaveno(), zavreno,
                                     [](httplib::Request&) {});
            if (!hotovo || zavreno) {
                break;
            }
        }
        Uvolni(adresa);
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return hotovo;
}

}  // namespace diskotar::server
