#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "online/TNWebData.h"

namespace diskotar {

// The proxy settings, taken from the settings store by the caller at each request.
struct TNProxy {
    bool Pouzivat = false;
    std::string Host;  // a bare host name or address, no scheme and no credentials
    std::string Port;  // kept as text, as the settings hold it
    bool Overovat = false;
    std::string User;
    std::string Pass;  // handed to the transfer library only, never part of an address
};

// Bounds that keep a slow, silent or hostile server from holding a thread or the memory.
// A time of zero or less counts as one millisecond: the transfer library reads 0 as "no limit".
struct TNLimityWebu {
    std::chrono::milliseconds Pripojeni{10'000};
    std::chrono::milliseconds Celkem{30'000};
    size_t MaxOdpoved = 1024 * 1024;
};

// Why the last request failed, for callers and tests; the user only ever sees the messages
// that callers derive from the answer text.
enum class TNChybaWebu {
    Zadna,
    NepovolenaAdresa,  // neither https nor http to this computer: nothing was sent
    NeplatnaProxy,     // the proxy host or port cannot be used: nothing was sent
    CasVyprsel,
    PrilisDlouhaOdpoved,
    Preruseno,  // the caller's Preruseni flag was set
    Prenos,     // anything else the transfer reported (refused connection, bad certificate, ...)
    Vyjimka,
};

// One GET of a service script. All request values travel in the query string.
class TNWeb {
public:
    static constexpr const char* UserAgent =
        "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; SV1; .NET CLR 2.0.50727)";
    static constexpr const char* TextVyjimky = "Nastala vyjimka...";

    TNProxy Proxy;
    // Normally this computer's own addresses are reached directly, past the proxy. The proxy
    // test sets this so that its answer comes through the proxy it tests, whatever the address.
    bool ProxyIProTentoPocitac = false;
    TNLimityWebu Limity;
    // Set by another thread, it ends the transfer within a fraction of a second (result -1), so
    // that a closing program never waits for a slow server. Null: the request runs its course.
    const std::atomic<bool>* Preruseni = nullptr;

    std::string Odpoved;
    TNWebData Polozky;
    TNChybaWebu Chyba = TNChybaWebu::Zadna;

    TNWeb() = default;
    TNWeb(const TNWeb&) = default;
    TNWeb(TNWeb&&) = default;
    TNWeb& operator=(const TNWeb&) = default;
    TNWeb& operator=(TNWeb&&) = default;
    ~TNWeb();  // wipes the proxy password

    // 1: the server answered (an empty body reads as "OK"), and with rozebrat the items of the
    // answer replace Polozky. -1: no answer (refused address or proxy, time-out, an answer over
    // the size limit, a failed transfer); Odpoved is empty. -2: an unexpected error; Odpoved
    // is TextVyjimky.
    [[nodiscard]] int Posli(const std::string& adresa, bool rozebrat);
};

// True for an address the client may request: https to any host (certificates are checked),
// or plain http only to this computer (localhost, 127.0.0.0/8, ::1). No credentials in it.
[[nodiscard]] bool PovolenaAdresa(std::string_view adresa);

// True for a host name that is this computer: localhost, 127.0.0.0/8 or ::1 (bracketed).
[[nodiscard]] bool JeLoopbackHost(std::string_view host);

// The service base address given as prepis ("DISKOTAR_SERVICE_BASE" from the environment for
// the version without it). No server is built in: an empty one, one that is not allowed or one
// that does not end in "/" gives "", so that every request fails instead of going to a server
// nobody chose.
[[nodiscard]] std::string ZakladSluzby();
[[nodiscard]] std::string ZakladSluzby(const char* prepis);

// base + script + "?" + key=value pairs joined by "&", each value form-encoded, so that no
// value can add, end or change a key of the request.
[[nodiscard]] std::string AdresaSkriptu(
    std::string_view zaklad, std::string_view skript,
    std::initializer_list<std::pair<std::string_view, std::string_view>> hodnoty);

}  // namespace diskotar
