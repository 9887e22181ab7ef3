#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace diskotar {

class TNSetup;

// A proxy as the settings keep it: host and port, both text.
struct TNAdresaProxy {
    std::string Host;
    std::string Port;
    bool operator==(const TNAdresaProxy&) const = default;
};

// "proxy:8080" splits at the last colon; without a colon the whole value is the host and the
// port is empty. A list of protocols ("http=a:1;https=b:2") gives its https entry, else its
// http entry, else nothing.
[[nodiscard]] TNAdresaProxy RozdelProxy(std::string_view hodnota);

// The proxy the environment names ("https_proxy", "HTTPS_PROXY", "http_proxy", "HTTP_PROXY",
// in this order) as "host:port", without its scheme, path and credentials; "" when none.
[[nodiscard]] std::string ProxyZProstredi();

// The desktop's own proxy for the test address as "host:port", or "" for none. The window
// layer asks its toolkit; the services do not depend on it.
using HledaniProxySystemu = std::function<std::string(const std::string& adresaTestu)>;

// One GET of the test address, through the proxy when pouzitProxy is set (with user and
// password when overovat is set too), even to an address of this computer, which other requests
// reach directly: a proxy nobody runs must fail the test. True exactly when the whole answer is
// "[ProxyTest:1:]".
[[nodiscard]] bool OtestujSpojeni(bool pouzitProxy, const std::string& host, const std::string& heslo,
                                  const std::string& uzivatel, bool overovat, const std::string& port,
                                  const std::string& adresaTestu);

// Proxy detection. 3: with test, the test address answers without a proxy. 2: with test, a
// proxy was found and the test answers through it. 1: a proxy was found (and, with test, did
// not help). 0: nothing found. A found proxy always goes to "Docasne_Proxy_Host" and
// "Docasne_Proxy_Port", from where the proxy page takes it; the proxy settings themselves
// are written only with zapsat.
int ZjistiProxy(bool test, bool zapsat, TNSetup& setup, const std::string& adresaTestu,
                const HledaniProxySystemu& systemova);

}  // namespace diskotar
