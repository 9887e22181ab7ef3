#include "online/TNWeb.h"

#include <curl/curl.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>

#include "core/TNCommon.h"
#include "core/VymazTajne.h"

namespace diskotar {

namespace {

struct ZrusUrl {
    void operator()(CURLU* u) const noexcept { curl_url_cleanup(u); }
};
struct ZrusCurl {
    void operator()(CURL* c) const noexcept { curl_easy_cleanup(c); }
};
using UrlCurl = std::unique_ptr<CURLU, ZrusUrl>;
using SpojeniCurl = std::unique_ptr<CURL, ZrusCurl>;

// One part of a parsed address, or "" when it is absent.
std::string CastAdresy(CURLU* url, CURLUPart cast) {
    // The library allocates the text, so it is copied into a string and released with curl_free.
    char* text = nullptr;
    if (curl_url_get(url, cast, &text, 0) != CURLUE_OK || text == nullptr) {
        return {};
    }
    std::string vysledek(text);
    curl_free(text);
    return vysledek;
}

bool JeLoopbackIPv4(std::string_view host) {
    int casti = 0;
    int prvni = -1;
    while (true) {
        const size_t tecka = host.find('.');
        const std::string_view cast = host.substr(0, tecka);
        int hodnota = 0;
        const auto [konec, chyba] = std::from_chars(cast.data(), cast.data() + cast.size(), hodnota);
        if (cast.empty() || cast.size() > 3 || chyba != std::errc() || konec != cast.data() + cast.size() ||
            hodnota > 255) {
            return false;
        }
        if (casti++ == 0) {
            prvni = hodnota;
        }
        if (tecka == std::string_view::npos) {
            break;
        }
        host.remove_prefix(tecka + 1);
    }
    return casti == 4 && prvni == 127;
}

// The IPv6 form carries brackets, as the URL parser returns it. The comparison is exact, so other
// spellings of the same address do not count as loopback.
bool JeLoopback(std::string_view host) {
    return host == "localhost" || host == "[::1]" || JeLoopbackIPv4(host);
}

// The address parsed by the very parser the transfer uses, so what is checked here is what
// gets connected to; null when it may not be requested.
UrlCurl PovolenaUrl(std::string_view adresa) {
    // c_str() below would end at a zero byte, and only the part before it would be checked.
    if (adresa.find('\0') != std::string_view::npos) {
        return nullptr;
    }
    UrlCurl url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, std::string(adresa).c_str(), 0) != CURLUE_OK) {
        return nullptr;
    }
    if (!CastAdresy(url.get(), CURLUPART_USER).empty() ||
        !CastAdresy(url.get(), CURLUPART_PASSWORD).empty()) {
        return nullptr;
    }
    const std::string schema = CastAdresy(url.get(), CURLUPART_SCHEME);
    const std::string host = CastAdresy(url.get(), CURLUPART_HOST);
    // "https" may go to any host, while "http" passes only when the data do not leave this
    // computer.
    if (host.empty() || !(schema == "https" || (schema == "http" && JeLoopback(host)))) {
        return nullptr;
    }
    return url;
}

bool PlatnaProxy(const TNProxy& proxy, long& port) {
    constexpr std::string_view povolene =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-_[]:";
    if (proxy.Host.empty() || proxy.Host.size() > 255 || TNCommon::ObsahujeZnakMimo(proxy.Host, povolene)) {
        return false;
    }
    const char* zacatek = proxy.Port.data();
    const char* konec = zacatek + proxy.Port.size();
    const auto [kde, chyba] = std::from_chars(zacatek, konec, port);
    // The number must use the whole text: "8080" passes, "8080x" and "0" do not. port is
    // meaningful only when the result is true.
    return !proxy.Port.empty() && chyba == std::errc() && kde == konec && port >= 1 && port <= 65535;
}

// The callback can only tell libcurl that it took too little, so the two flags carry the reason
// back to Posli.
struct Prijem {
    std::string* data = nullptr;
    size_t max = 0;
    bool prilisDlouha = false;
    bool bezPameti = false;
};

// Stops the transfer (by taking less than it was given) as soon as the answer would pass
// the limit, so an endless answer costs no more than the limit.
size_t PrijmiData(char* data, size_t velikost, size_t pocet, void* prijemPtr) {
    auto* prijem = static_cast<Prijem*>(prijemPtr);
    const size_t n = velikost * pocet;
    // Written as a subtraction so that a sum cannot overflow; the stored size never exceeds max.
    // With a limit of 10 and 8 bytes stored, a piece of 3 is refused because 3 > 2.
    if (n > prijem->max - prijem->data->size()) {
        prijem->prilisDlouha = true;
        return 0;
    }
    // An exception must not pass through the C library, so it is turned into a flag here and
    // thrown again in Posli.
    try {
        prijem->data->append(data, n);
    } catch (const std::bad_alloc&) {
        prijem->bezPameti = true;
        return 0;
    }
    return n;
}

// No conversion happens in the variadic call, so numbers have to be given as long or curl_off_t as
// the option demands.
template <typename T>
bool Nastav(CURL* curl, CURLoption volba, T hodnota) {
    return curl_easy_setopt(curl, volba, hodnota) == CURLE_OK;
}

// Zero would switch libcurl to its default timeout, so the smallest value is 1.
long Milisekundy(std::chrono::milliseconds cas) {
    return static_cast<long>(std::clamp<int64_t>(cas.count(), 1, std::numeric_limits<long>::max()));
}

// Asked by the library about once a second and after each piece of data.
int Prubeh(void* preruseni, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A nonzero result ends the transfer with CURLE_ABORTED_BY_CALLBACK, which Posli reports as
    // Preruseno.
    return static_cast<const std::atomic<bool>*>(preruseni)->load() ? 1 : 0;
}

void InicializujCurl() {
    static std::once_flag jednou;
    std::call_once(jednou, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

bool JeLoopbackHost(std::string_view host) {
    return JeLoopback(host);
}

bool PovolenaAdresa(std::string_view adresa) {
    return PovolenaUrl(adresa) != nullptr;
}

std::string ZakladSluzby(const char* prepis) {
    if (prepis == nullptr) {
        return {};
    }
    const std::string_view zaklad(prepis);
    if (zaklad.empty() || !zaklad.ends_with('/') || zaklad.find_first_of("?#") != std::string_view::npos ||
        !PovolenaAdresa(zaklad)) {
        return {};
    }
    return std::string(zaklad);
}

std::string ZakladSluzby() {
    return ZakladSluzby(std::getenv("DISKOTAR_SERVICE_BASE"));
}

// Keys and values are encoded, zaklad and skript are taken as they are. The pairs a=1 and b=2 give
// "?a=1&b=2"; an empty list adds no question mark.
std::string AdresaSkriptu(std::string_view zaklad, std::string_view skript,
                          std::initializer_list<std::pair<std::string_view, std::string_view>> hodnoty) {
    std::string adresa(zaklad);
    adresa += skript;
    char oddelovac = '?';
    for (const auto& [klic, hodnota] : hodnoty) {
        adresa += oddelovac;
        adresa += TNCommon::ZakodujUrl(klic);
        adresa += '=';
        adresa += TNCommon::ZakodujUrl(hodnota);
        oddelovac = '&';
    }
    return adresa;
}

TNWeb::~TNWeb() {
    VymazTajne(Proxy.Pass);
}

int TNWeb::Posli(const std::string& adresa, bool rozebrat) {
    Odpoved.clear();
    Chyba = TNChybaWebu::Zadna;
    try {
        UrlCurl url = PovolenaUrl(adresa);
        if (!url) {
            Chyba = TNChybaWebu::NepovolenaAdresa;
            return -1;
        }
        long portProxy = 0;
        if (Proxy.Pouzivat && !PlatnaProxy(Proxy, portProxy)) {
            Chyba = TNChybaWebu::NeplatnaProxy;
            return -1;
        }
        InicializujCurl();
        SpojeniCurl spojeni(curl_easy_init());
        if (!spojeni) {
            throw std::runtime_error("curl_easy_init");
        }
        CURL* curl = spojeni.get();
        std::string prijato;
        Prijem prijem{&prijato, Limity.MaxOdpoved};
        bool nastaveno =
            Nastav(curl, CURLOPT_CURLU, url.get()) && Nastav(curl, CURLOPT_PROTOCOLS_STR, "http,https") &&
            Nastav(curl, CURLOPT_FOLLOWLOCATION, 0L) && Nastav(curl, CURLOPT_HTTPGET, 1L) &&
            Nastav(curl, CURLOPT_USERAGENT, UserAgent) && Nastav(curl, CURLOPT_NOSIGNAL, 1L) &&
            Nastav(curl, CURLOPT_SSL_VERIFYPEER, 1L) && Nastav(curl, CURLOPT_SSL_VERIFYHOST, 2L) &&
            Nastav(curl, CURLOPT_CONNECTTIMEOUT_MS, Milisekundy(Limity.Pripojeni)) &&
            Nastav(curl, CURLOPT_TIMEOUT_MS, Milisekundy(Limity.Celkem)) &&
            Nastav(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(Limity.MaxOdpoved)) &&
            Nastav(curl, CURLOPT_WRITEFUNCTION, &PrijmiData) && Nastav(curl, CURLOPT_WRITEDATA, &prijem);
        if (Preruseni != nullptr) {
            nastaveno = nastaveno && Nastav(curl, CURLOPT_NOPROGRESS, 0L) &&
                        Nastav(curl, CURLOPT_XFERINFOFUNCTION, &Prubeh) &&
                        Nastav(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(Preruseni));
        }
        if (Proxy.Pouzivat) {
            nastaveno = nastaveno && Nastav(curl, CURLOPT_PROXY, Proxy.Host.c_str()) &&
                        Nastav(curl, CURLOPT_PROXYPORT, portProxy) &&
                        Nastav(curl, CURLOPT_PROXYTYPE, static_cast<long>(CURLPROXY_HTTP)) &&
                        Nastav(curl, CURLOPT_NOPROXY, ProxyIProTentoPocitac ? "" : "localhost,127.0.0.1,::1");
            if (Proxy.Overovat) {
                nastaveno = nastaveno && Nastav(curl, CURLOPT_PROXYUSERNAME, Proxy.User.c_str()) &&
                            Nastav(curl, CURLOPT_PROXYPASSWORD, Proxy.Pass.c_str());
            }
        } else {
            // An empty proxy also keeps the library from taking one from the environment:
            // without the proxy setting no proxy is used, whatever else is configured.
            nastaveno = nastaveno && Nastav(curl, CURLOPT_PROXY, "");
        }
        if (!nastaveno) {
            throw std::runtime_error("curl_easy_setopt");
        }
        const CURLcode vysledek = curl_easy_perform(curl);
        if (prijem.bezPameti) {
            throw std::bad_alloc();
        }
        if (vysledek != CURLE_OK) {
            if (prijem.prilisDlouha || vysledek == CURLE_FILESIZE_EXCEEDED) {
                Chyba = TNChybaWebu::PrilisDlouhaOdpoved;
            } else if (vysledek == CURLE_ABORTED_BY_CALLBACK) {
                Chyba = TNChybaWebu::Preruseno;
            } else if (vysledek == CURLE_OPERATION_TIMEDOUT) {
                Chyba = TNChybaWebu::CasVyprsel;
            } else {
                Chyba = TNChybaWebu::Prenos;
            }
            return -1;
        }
        Odpoved = prijato.empty() ? std::string("OK") : std::move(prijato);
        if (rozebrat) {
            Polozky.Precti(Odpoved);
        }
        return 1;
    } catch (const std::exception&) {
        Odpoved = TextVyjimky;
        Chyba = TNChybaWebu::Vyjimka;
        return -2;
    }
}

}  // namespace diskotar
