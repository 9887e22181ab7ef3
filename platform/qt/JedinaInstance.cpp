#include "platform/qt/JedinaInstance.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>
#include <filesystem>
#include <system_error>
#include <utility>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace diskotar {

namespace {

constexpr const char* NazevAplikace = "Kavilon Diskotar";
// One request per connection, one line each; anything else a client sends is ignored.
// "zobrazit" shows the window; "otevrit " and a percent-encoded UTF-8 absolute path
// shows it and opens that database there. Earlier versions knew only the first.
constexpr char Pozadavek[] = "zobrazit\n";
constexpr char PozadavekOtevrit[] = "otevrit ";
constexpr qint64 NejdelsiPozadavek = 64;
// A path of the longest length the platforms allow, every byte encoded.
constexpr qint64 NejdelsiOtevreni = 16 * 1024;
constexpr int CekaniMs = 1000;
// A client that connects and says nothing is dropped after this long.
constexpr int TrpelivostMs = 5000;

QString BezpecnyNazev(const QString& text) {
    QString vysledek;
    for (const QChar znak : text) {
        const char16_t c = znak.unicode();
        const bool povoleny = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                              (c >= u'0' && c <= u'9') || c == u'-' || c == u'_' || c == u'.';
        vysledek.append(povoleny ? znak : QLatin1Char('_'));
    }
    return vysledek.left(80);
}

QString PlnaCesta(const QString& nazev) {
    return QDir::isAbsolutePath(nazev) ? nazev : QDir::tempPath() + QLatin1Char('/') + nazev;
}

// Only a socket may be taken over as stale: a file of another kind (or a link) under
// that name is not ours.
bool JeSoket(const QString& cesta) {
#ifdef Q_OS_UNIX
    std::error_code chyba;
    const auto stav = std::filesystem::symlink_status(QFile::encodeName(cesta).toStdString(), chyba);
    return !chyba && stav.type() == std::filesystem::file_type::socket;
#else
    (void)cesta;
    return true;  // named pipes leave nothing behind
#endif
}

bool LeziTamCiziSoubor(const QString& cesta) {
#ifdef Q_OS_UNIX
    std::error_code chyba;
    const auto stav = std::filesystem::symlink_status(QFile::encodeName(cesta).toStdString(), chyba);
    return stav.type() != std::filesystem::file_type::not_found && !JeSoket(cesta);
#else
    (void)cesta;
    return false;
#endif
}

}  // namespace

JedinaInstance::JedinaInstance(QString nazev, QObject* parent) : QObject(parent), m_nazev(std::move(nazev)) {}

JedinaInstance::~JedinaInstance() = default;

QString JedinaInstance::VychoziNazev() {
#ifdef Q_OS_UNIX
    const QString uzivatel = QString::number(::getuid());
#else
    const QString uzivatel = qEnvironmentVariable("USERNAME");
#endif
    const QString nazev = BezpecnyNazev(QString::fromUtf8(NazevAplikace) + QLatin1Char('-') + uzivatel);
#ifdef Q_OS_UNIX
    const QString soukroma = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!soukroma.isEmpty()) {
        return soukroma + QLatin1Char('/') + nazev;
    }
#endif
    return nazev;
}

bool JedinaInstance::Nasloucha() const {
    return m_server && m_server->isListening();
}

bool JedinaInstance::ZkusBytPrvni(const QString& soubor) {
    if (Nasloucha()) {
        return true;
    }
    if (PozadejPrvni(soubor)) {
        return false;
    }
    if (!m_server) {
        m_server = new QLocalServer(this);
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_server, &QLocalServer::newConnection, this, &JedinaInstance::PrijmiSpojeni);
    }
    // Listening takes the name over even where a file already lies (the socket is made
    // elsewhere and renamed into place), so the name is checked first: a leftover socket
    // nobody answered on may go, a file of any other kind is not ours.
    const QString cesta = PlnaCesta(m_nazev);
    if (LeziTamCiziSoubor(cesta)) {
        return true;
    }
    if (m_server->listen(m_nazev)) {
        return true;
    }
    if (m_server->serverError() == QAbstractSocket::AddressInUseError) {
        // Another start may have begun listening since the first attempt to connect.
        if (PozadejPrvni(soubor)) {
            return false;
        }
        if (JeSoket(cesta) && QLocalServer::removeServer(m_nazev) && m_server->listen(m_nazev)) {
            return true;
        }
    }
    // Later starts will not find this one, but the program itself works; refusing to
    // start would be worse than a second window.
    return true;
}

bool JedinaInstance::PozadejPrvni(const QString& soubor) const {
    QLocalSocket spojeni;
    spojeni.connectToServer(m_nazev);
    if (!spojeni.waitForConnected(CekaniMs)) {
        return false;
    }
    // Someone answered: the first instance runs, whether or not the request gets through.
    if (soubor.isEmpty()) {
        spojeni.write(Pozadavek, sizeof Pozadavek - 1);
    } else {
        spojeni.write(QByteArray(PozadavekOtevrit) + soubor.toUtf8().toPercentEncoding() + '\n');
    }
    spojeni.waitForBytesWritten(CekaniMs);
    spojeni.disconnectFromServer();
    if (spojeni.state() != QLocalSocket::UnconnectedState) {
        spojeni.waitForDisconnected(CekaniMs);
    }
    return true;
}

void JedinaInstance::PrijmiSpojeni() {
    while (QLocalSocket* spojeni = m_server->nextPendingConnection()) {
        connect(spojeni, &QLocalSocket::disconnected, spojeni, &QObject::deleteLater);
        connect(spojeni, &QLocalSocket::readyRead, this, [this, spojeni] { CtiPozadavek(spojeni); });
        QTimer::singleShot(TrpelivostMs, spojeni, [spojeni] { spojeni->abort(); });
        CtiPozadavek(spojeni);
    }
}

void JedinaInstance::CtiPozadavek(QLocalSocket* spojeni) {
    const bool otevreni = spojeni->peek(sizeof PozadavekOtevrit - 1) == PozadavekOtevrit;
    const qint64 nejdelsi = otevreni ? NejdelsiOtevreni : NejdelsiPozadavek;
    if (spojeni->canReadLine()) {
        const QByteArray radek = spojeni->readLine(nejdelsi);
        spojeni->disconnectFromServer();
        if (radek == Pozadavek) {
            emit pozadavekNaZobrazeni();
        } else if (otevreni && radek.endsWith('\n')) {
            const QByteArray zakodovana = radek.sliced(sizeof PozadavekOtevrit - 1).chopped(1);
            const QString soubor = QString::fromUtf8(QByteArray::fromPercentEncoding(zakodovana));
            // A relative path would mean another file in this process's folder: the
            // window only comes forward.
            if (QDir::isAbsolutePath(soubor) && !soubor.contains(QChar(u'\0'))) {
                emit pozadavekNaOtevreni(soubor);
            } else {
                emit pozadavekNaZobrazeni();
            }
        }
    } else if (spojeni->bytesAvailable() >= nejdelsi) {
        spojeni->abort();
    }
}

}  // namespace diskotar
