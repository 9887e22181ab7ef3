/*
 * Turns the stored settings into what a request needs and sends single requests for the program.
 * The service base comes from the environment when it is set there, otherwise from the server
 * address, and both ways end in ZakladSluzby, which decides whether the base may be used. Settings
 * are returned as copies, so a worker can hold them without touching the store. The two sending
 * functions build on PosliPozadavek, the second one also reading a result code and showing it.
 */
#include "sluzby/Sluzby.h"

#include <cstdlib>

#include "core/Cp1250.h"
#include "platform/IDialogySouboru.h"
#include "platform/IZpravy.h"
#include "settings/TNSetup.h"
#include "sluzby/Pozadavek.h"

namespace diskotar {

namespace {

std::string Text(const TNSetup& setup, const KlicTextu& klic) {
    return std::string(setup.Vrat(klic).Pohled());
}

}  // namespace

std::string ZakladServeru(std::string_view adresa) {
    while (!adresa.empty() && (adresa.front() == ' ' || adresa.front() == '\t')) {
        adresa.remove_prefix(1);
    }
    while (!adresa.empty() && (adresa.back() == ' ' || adresa.back() == '\t')) {
        adresa.remove_suffix(1);
    }
    // The host comes right after the scheme: "https:///x" would make "x" the host.
    const size_t schema = adresa.find("://");
    if (schema == std::string_view::npos || adresa.size() == schema + 3 || adresa[schema + 3] == '/') {
        return {};
    }
    std::string zaklad(adresa);
    if (!zaklad.ends_with('/')) {
        zaklad += '/';
    }
    if (!zaklad.ends_with(CestaSluzeb)) {
        zaklad += CestaSluzeb;
    }
    return ZakladSluzby(zaklad.c_str());
}

std::string ZakladZNastaveni(const TNSetup& setup, const char* prepis) {
    if (prepis != nullptr && *prepis != '\0') {
        return ZakladSluzby(prepis);
    }
    return ZakladServeru(Text(setup, nastaveni::SluzbaServer));
}

// The override wins here too, so the option page's field works with the same base as the requests
// will.
std::string ZakladProServer(std::string_view adresa) {
    const char* prepis = std::getenv("DISKOTAR_SERVICE_BASE");
    return prepis != nullptr && *prepis != '\0' ? ZakladSluzby(prepis) : ZakladServeru(adresa);
}

// With the proxy or its authentication off, the stored host or password is not copied, so
// switched-off values do not travel with a request.
TNProxy ProxyZNastaveni(const TNSetup& setup) {
    TNProxy proxy;
    proxy.Pouzivat = setup.Vrat(nastaveni::Proxy_Pouzivat);
    if (!proxy.Pouzivat) {
        return proxy;
    }
    proxy.Host = Text(setup, nastaveni::Proxy_Host);
    proxy.Port = Text(setup, nastaveni::Proxy_Port);
    proxy.Overovat = setup.Vrat(nastaveni::Proxy_Overovat);
    if (proxy.Overovat) {
        proxy.User = Text(setup, nastaveni::Proxy_User);
        proxy.Pass = Text(setup, nastaveni::Proxy_Pass);
    }
    return proxy;
}

TNNastaveniSluzby NastaveniSluzby(const TNSetup& setup) {
    TNNastaveniSluzby n;
    n.Zaklad = ZakladZNastaveni(setup, std::getenv("DISKOTAR_SERVICE_BASE"));
    n.Sul = Text(setup, nastaveni::SluzbaSul);
    // A stored empty text counts as not set, and the key's default takes its place.
    if (n.Sul.empty()) {
        n.Sul = nastaveni::SluzbaSul.Vychozi;
    }
    n.Proxy = ProxyZNastaveni(setup);
    return n;
}

std::string AdresaTestuSpojeni(std::string_view zaklad) {
    const size_t schema = zaklad.find("://");
    if (schema == std::string_view::npos) {
        return {};
    }
    const size_t cesta = zaklad.find('/', schema + 3);
    return std::string(zaklad.substr(0, cesta)) + "/system/funkce/test-proxy.php";
}

std::string TfrmMain_HttpSend(const std::string& url, const TNProxy& proxy, IPresypaciHodiny* hodiny,
                              TNWebData* polozky, bool rozebrat, const std::atomic<bool>* preruseni) {
    TNOdpovedSluzby odpoved;
    {
        // The inner block ends the hourglass with the request, before a caller such as
        // TfrmMain_HttpReturn opens a message.
        TNPresypaciHodiny h(hodiny);
        odpoved = PosliPozadavek(url, proxy, preruseni);
    }
    if (rozebrat && polozky != nullptr) {
        *polozky = std::move(odpoved.Polozky);
    }
    return std::move(odpoved.Text);
}

int TfrmMain_HttpReturn(const std::string& url, const TNProxy& proxy, IPresypaciHodiny* hodiny,
                        IZpravy* zpravy, std::string& text) {
    TNWebData polozky;
    const std::string odpoved = TfrmMain_HttpSend(url, proxy, hodiny, &polozky, true);
    int kod = -2;
    if (!odpoved.empty()) {
        const int k = polozky.NajdiPolozku("ReturnCode");
        kod = k < 0 ? -1 : polozky.Polozka(k).Cislo;
        const int t = polozky.NajdiPolozku("ReturnText");
        // Without a "ReturnText" the caller's text stays as it was, and a message below shows that
        // old content. The item arrives in code page 1250 and is converted here.
        if (t >= 0) {
            text = cp1250::DoUtf8(polozky.Polozka(t).Hodnota);
        }
    }
    if (zpravy == nullptr) {
        return kod;
    }
    if (kod == -2 || kod == -1) {
        zpravy->Chyba("Spojení se serverem se nepodařilo navázat (" + std::to_string(kod) +
                      ")!\nZkontrolujte, zda jste připojeni k internetu a opakujte akci.");
    } else if (kod == 1) {
        zpravy->Zobraz(text, "Dokončeno", TNIkona::Zadna, TNTlacitka::OK);
    } else {
        zpravy->Chyba(text);
    }
    return kod;
}

}  // namespace diskotar
