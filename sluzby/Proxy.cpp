/*
 * Finds a proxy and tries whether it helps. The search takes the environment first and the
 * caller's system lookup second, and the "host:port" text found is then split for the settings.
 * Each test is a real GET whose whole answer must match a fixed text. A direct connection that
 * works ends the detection before any proxy is looked for.
 */
#include "sluzby/Proxy.h"

#include <cstdlib>

#include "online/TNWeb.h"
#include "settings/KliceNastaveni.h"
#include "settings/TNSetup.h"

namespace diskotar {

namespace {

std::string_view Orizni(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// The value of "protokol=..." in a list of entries separated by ";".
bool Polozka(std::string_view seznam, std::string_view protokol, std::string_view& hodnota) {
    // Entries without "=" are passed over, and the protocol must match exactly, in lower case. An
    // empty value still counts as found, so "https=;http=a:1" gives no host.
    while (!seznam.empty()) {
        const size_t konec = seznam.find(';');
        const std::string_view polozka = seznam.substr(0, konec);
        const size_t rovnitko = polozka.find('=');
        if (rovnitko != std::string_view::npos && Orizni(polozka.substr(0, rovnitko)) == protokol) {
            hodnota = Orizni(polozka.substr(rovnitko + 1));
            return true;
        }
        if (konec == std::string_view::npos) {
            break;
        }
        seznam.remove_prefix(konec + 1);
    }
    return false;
}

}  // namespace

TNAdresaProxy RozdelProxy(std::string_view hodnota) {
    hodnota = Orizni(hodnota);
    if (hodnota.find('=') != std::string_view::npos || hodnota.find(';') != std::string_view::npos) {
        std::string_view vybrana;
        if (!Polozka(hodnota, "https", vybrana) && !Polozka(hodnota, "http", vybrana)) {
            return {};
        }
        hodnota = vybrana;
    }
    // With "[::1]:8080" the last colon stands behind the bracket, so the host is "[::1]" and the
    // port "8080".
    const size_t dvojtecka = hodnota.rfind(':');
    // "[::1]" alone is a host whose colons are its own.
    if (dvojtecka == std::string_view::npos || hodnota.find(']', dvojtecka) != std::string_view::npos) {
        return {std::string(hodnota), {}};
    }
    return {std::string(hodnota.substr(0, dvojtecka)), std::string(hodnota.substr(dvojtecka + 1))};
}

std::string ProxyZProstredi() {
    for (const char* nazev : {"https_proxy", "HTTPS_PROXY", "http_proxy", "HTTP_PROXY"}) {
        const char* hodnota = std::getenv(nazev);
        if (hodnota == nullptr || *hodnota == '\0') {
            continue;
        }
        std::string_view adresa = Orizni(hodnota);
        const size_t schema = adresa.find("://");
        if (schema != std::string_view::npos) {
            adresa.remove_prefix(schema + 3);
        }
        // The path is cut before the "@" is looked for, so an "@" in the path cannot be taken for
        // the end of the credentials. Without a delimiter the whole text stays.
        adresa = adresa.substr(0, adresa.find_first_of("/?#"));
        // Credentials stay where they were: the settings never learn a password this way.
        const size_t zavinac = adresa.rfind('@');
        if (zavinac != std::string_view::npos) {
            adresa.remove_prefix(zavinac + 1);
        }
        if (!adresa.empty()) {
            return std::string(adresa);
        }
    }
    return {};
}

bool OtestujSpojeni(bool pouzitProxy, const std::string& host, const std::string& heslo,
                    const std::string& uzivatel, bool overovat, const std::string& port,
                    const std::string& adresaTestu) {
    TNWeb web;
    web.Proxy.Pouzivat = pouzitProxy;
    web.ProxyIProTentoPocitac = true;
    if (pouzitProxy) {
        web.Proxy.Host = host;
        web.Proxy.Port = port;
        web.Proxy.Overovat = overovat;
        if (overovat) {
            web.Proxy.User = uzivatel;
            web.Proxy.Pass = heslo;
        }
    }
    return web.Posli(adresaTestu, false) == 1 && web.Odpoved == "[ProxyTest:1:]";
}

int ZjistiProxy(bool test, bool zapsat, TNSetup& setup, const std::string& adresaTestu,
                const HledaniProxySystemu& systemova) {
    // A working direct connection returns before the temporary host and port are touched, so they
    // keep their earlier values.
    if (test && OtestujSpojeni(false, {}, {}, {}, false, {}, adresaTestu)) {
        if (zapsat) {
            setup.Nastav(nastaveni::Proxy_Pouzivat, false);
            setup.Nastav(nastaveni::Proxy_Overovat, false);
        }
        return 3;
    }
    std::string nalezena = ProxyZProstredi();
    if (nalezena.empty() && systemova) {
        nalezena = systemova(adresaTestu);
    }
    const TNAdresaProxy proxy = RozdelProxy(nalezena);
    if (proxy.Host.empty()) {
        return 0;
    }
    setup.Nastav(nastaveni::Docasne_Proxy_Host, TNString::ZUtf8(proxy.Host));
    setup.Nastav(nastaveni::Docasne_Proxy_Port, TNString::ZUtf8(proxy.Port));
    int vysledek = 1;
    // Without test the result stays 1 and zapsat has no effect, since the proxy settings are
    // written only after a test that passed.
    if (test && OtestujSpojeni(true, proxy.Host, {}, {}, false, proxy.Port, adresaTestu)) {
        if (zapsat) {
            setup.Nastav(nastaveni::Proxy_Pouzivat, true);
            setup.Nastav(nastaveni::Proxy_Host, TNString::ZUtf8(proxy.Host));
            setup.Nastav(nastaveni::Proxy_Port, TNString::ZUtf8(proxy.Port));
            // The test went through without a user and password, so authentication is switched off
            // to match what was tried.
            setup.Nastav(nastaveni::Proxy_Overovat, false);
        }
        vysledek = 2;
    }
    return vysledek;
}

}  // namespace diskotar
