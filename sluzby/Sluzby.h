#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "online/TNWeb.h"

namespace diskotar {

class IPresypaciHodiny;
class IZpravy;
class TNSetup;

// What every request of the services takes from the settings. It is read on the main thread
// and handed to a worker as a copy, because the settings store is not shared between threads.
struct TNNastaveniSluzby {
    std::string Zaklad;  // the service base; empty when the configured one is not allowed
    std::string Sul;     // the request value "sul" of the login and the lookup
    TNProxy Proxy;
};

// A service asked for with no service server set: nothing is sent, and the user learns where to set it.
inline constexpr const char* TextBezServeru =
    "Není nastaven server online služeb, a proto nelze nic odeslat.\nJeho adresu zadáte v nabídce "
    "Nastavení, položka Proxy server..., v poli Server online služeb.";
inline constexpr const char* TitulekBezServeru = "Server není nastaven";

// Where the service scripts lie on the service server.
inline constexpr std::string_view CestaSluzeb = "produkty/software/diskotar/app/";

// The service base of a server's address as the user types it: "https://klub.example" and
// "https://klub.example/" give "https://klub.example/" + CestaSluzeb, an address that already ends
// in that path is the base itself. "" for an empty address and for one that may not be requested
// (neither https nor plain http to this computer, credentials, a query).
[[nodiscard]] std::string ZakladServeru(std::string_view adresa);

// DISKOTAR_SERVICE_BASE from the environment (a whole base, ending in "/") overrides the
// setting SluzbaServer for the whole run. No server set, or one that is not allowed, gives an
// empty base: nothing is sent.
[[nodiscard]] TNNastaveniSluzby NastaveniSluzby(const TNSetup& setup);
[[nodiscard]] std::string ZakladZNastaveni(const TNSetup& setup, const char* prepis);
// The same for a server address not stored yet (the option page's field).
[[nodiscard]] std::string ZakladProServer(std::string_view adresa);
[[nodiscard]] TNProxy ProxyZNastaveni(const TNSetup& setup);

// The connection test's address on the service's own host: "scheme://host[:port]" and
// "/system/funkce/test-proxy.php". Empty for an empty base.
[[nodiscard]] std::string AdresaTestuSpojeni(std::string_view zaklad);

// One request of the program: the answer text in every case ("" when the transfer failed,
// TNWeb::TextVyjimky after an error), the parsed items into polozky when rozebrat is set and
// polozky is given. The hourglass, when given, is shown for the duration of the request; only
// callers on the main thread pass one. A worker passes its closing flag as preruseni.
std::string TfrmMain_HttpSend(const std::string& url, const TNProxy& proxy, IPresypaciHodiny* hodiny,
                              TNWebData* polozky, bool rozebrat,
                              const std::atomic<bool>* preruseni = nullptr);

// A request answered by "ReturnCode" and "ReturnText": -2 for an empty answer, -1 when the
// answer has no "ReturnCode", otherwise its number. The "ReturnText" (UTF-8) goes to text.
// With zpravy set the result is shown as a message.
int TfrmMain_HttpReturn(const std::string& url, const TNProxy& proxy, IPresypaciHodiny* hodiny,
                        IZpravy* zpravy, std::string& text);

}  // namespace diskotar
