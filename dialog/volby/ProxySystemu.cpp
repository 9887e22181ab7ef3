#include "dialog/volby/ProxySystemu.h"

#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QUrl>

namespace diskotar {

std::string ProxySystemuQt(const std::string& adresa) {
    const QNetworkProxyQuery dotaz(QUrl(QString::fromStdString(adresa)));
    for (const QNetworkProxy& proxy : QNetworkProxyFactory::systemProxyForQuery(dotaz)) {
        // The requests speak HTTP to a proxy, so only an HTTP proxy can serve them.
        if (proxy.type() == QNetworkProxy::HttpProxy && !proxy.hostName().isEmpty()) {
            const QString host = proxy.hostName().contains(QLatin1Char(':'))
                                     ? QLatin1Char('[') + proxy.hostName() + QLatin1Char(']')
                                     : proxy.hostName();
            return (host + QLatin1Char(':') + QString::number(proxy.port())).toStdString();
        }
    }
    return {};
}

}  // namespace diskotar
