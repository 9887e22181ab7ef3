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

// DISKOTAR_SERVICE_BASE from the environment overrides the setting for the whole run. An
// empty setting means the built-in base; a base that is not allowed (plain http to another
// computer, no trailing "/") gives an empty base, so that nothing is sent to it.
[[nodiscard]] TNNastaveniSluzby NastaveniSluzby(const TNSetup& setup);
[[nodiscard]] std::string ZakladZNastaveni(const TNSetup& setup, const char* prepis);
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
