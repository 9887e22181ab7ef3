#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace diskotar {

// One running program per OS user. The first start listens on a local socket; a later
// start finds it, asks it to show its window (and to open the database it was given)
// and ends (exit code 0), so it never shows a window of its own.
class JedinaInstance final : public QObject {
    Q_OBJECT

public:
    // nazev: the local server's name; a full path on Unix puts the socket there.
    explicit JedinaInstance(QString nazev = VychoziNazev(), QObject* parent = nullptr);
    ~JedinaInstance() override;
    JedinaInstance(const JedinaInstance&) = delete;
    JedinaInstance& operator=(const JedinaInstance&) = delete;

    // The name for the current OS user: "Kavilon Diskotar" and the user's id, reduced to
    // characters every platform accepts in a socket or pipe name. On Unix the socket lies
    // in the user's private runtime folder when there is one, where no other user can
    // create a socket of that name in its place.
    static QString VychoziNazev();

    // Needs the application object (the server answers from its event loop).
    // True when this is the first instance (it now listens for later ones); false when
    // another instance answered and was asked to show its window, or to open soubor (an
    // absolute path) when one is given. A socket file left by a crashed instance is taken
    // over, but only after a connection to it has failed; a file of any other kind under
    // the name is left alone and this run goes on without listening.
    bool ZkusBytPrvni(const QString& soubor = {});
    bool Nasloucha() const;
    const QString& Nazev() const noexcept { return m_nazev; }

signals:
    // A later start asked this instance to restore, raise and activate its window.
    void pozadavekNaZobrazeni();
    // A later start was given this database (an absolute path): the window is to come
    // forward and open it.
    void pozadavekNaOtevreni(const QString& soubor);

private:
    bool PozadejPrvni(const QString& soubor) const;
    void PrijmiSpojeni();
    void CtiPozadavek(QLocalSocket* spojeni);

    QString m_nazev;
    QLocalServer* m_server = nullptr;  // child of this object
};

}  // namespace diskotar
