#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "platform/qt/JedinaInstance.h"
#include "tests/support/DocasnaSlozka.h"

using namespace diskotar;
namespace fs = std::filesystem;

namespace {

QString Nazev(const test::DocasnaSlozka& slozka) {
    return QString::fromStdString((slozka / "instance").string());
}

// What a crashed instance leaves behind: a socket file nobody listens on.
void ZanechMrtvySoket(const fs::path& cesta) {
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(s >= 0);
    sockaddr_un adresa{};
    adresa.sun_family = AF_UNIX;
    const std::string text = cesta.string();
    QVERIFY(text.size() < sizeof adresa.sun_path);
    std::copy(text.begin(), text.end(), adresa.sun_path);
    QCOMPARE(::bind(s, reinterpret_cast<sockaddr*>(&adresa), sizeof adresa), 0);
    ::close(s);
    QVERIFY(fs::is_socket(cesta));
}

// Sends raw bytes as a later start would, and waits until the first instance has dealt
// with them and hung up.
void Posli(const QString& nazev, const QByteArray& data) {
    QLocalSocket klient;
    klient.connectToServer(nazev);
    QVERIFY(klient.waitForConnected(2000));
    klient.write(data);
    klient.flush();
    QTRY_VERIFY_WITH_TIMEOUT(klient.state() == QLocalSocket::UnconnectedState, 7000);
}

}  // namespace

class JedinaInstanceTest : public QObject {
    Q_OBJECT

private slots:
    void druhyStartZadaPrvniOZobrazeni() {
        test::DocasnaSlozka slozka;
        JedinaInstance prvni(Nazev(slozka));
        QSignalSpy zadosti(&prvni, &JedinaInstance::pozadavekNaZobrazeni);
        QVERIFY(prvni.ZkusBytPrvni());
        QVERIFY(prvni.Nasloucha());

        JedinaInstance druha(Nazev(slozka));
        QVERIFY(!druha.ZkusBytPrvni());
        QVERIFY(!druha.Nasloucha());
        QTRY_COMPARE_WITH_TIMEOUT(zadosti.count(), 1, 5000);

        // The second start took nothing away: a third one finds the first as well.
        JedinaInstance treti(Nazev(slozka));
        QVERIFY(!treti.ZkusBytPrvni());
        QTRY_COMPARE_WITH_TIMEOUT(zadosti.count(), 2, 5000);
        QVERIFY(prvni.Nasloucha());
        QVERIFY(fs::is_socket(slozka / "instance"));
    }

    void poKonciPrvnihoJeDalsiPrvni() {
        test::DocasnaSlozka slozka;
        {
            JedinaInstance prvni(Nazev(slozka));
            QVERIFY(prvni.ZkusBytPrvni());
        }
        QVERIFY(!fs::exists(slozka / "instance"));
        JedinaInstance dalsi(Nazev(slozka));
        QVERIFY(dalsi.ZkusBytPrvni());
        QVERIFY(dalsi.Nasloucha());
    }

    void mrtvySoketPoPaduSeNahradi() {
        test::DocasnaSlozka slozka;
        ZanechMrtvySoket(slozka / "instance");
        JedinaInstance prvni(Nazev(slozka));
        QSignalSpy zadosti(&prvni, &JedinaInstance::pozadavekNaZobrazeni);
        QVERIFY(prvni.ZkusBytPrvni());
        QVERIFY(prvni.Nasloucha());

        JedinaInstance druha(Nazev(slozka));
        QVERIFY(!druha.ZkusBytPrvni());
        QTRY_COMPARE_WITH_TIMEOUT(zadosti.count(), 1, 5000);
    }

    // A file of another kind under the name is not a leftover of ours: it stays, and the
    // program still starts (without being findable by later starts).
    void cizichSouboruSeNedotkne() {
        test::DocasnaSlozka slozka;
        std::ofstream(slozka / "instance") << "data";
        JedinaInstance prvni(Nazev(slozka));
        QVERIFY(prvni.ZkusBytPrvni());
        QVERIFY(!prvni.Nasloucha());
        QVERIFY(fs::is_regular_file(slozka / "instance"));
        QCOMPARE(fs::file_size(slozka / "instance"), uintmax_t{4});
    }

    void jenPozadavekZobraziOkno() {
        test::DocasnaSlozka slozka;
        JedinaInstance prvni(Nazev(slozka));
        QSignalSpy zadosti(&prvni, &JedinaInstance::pozadavekNaZobrazeni);
        QVERIFY(prvni.ZkusBytPrvni());

        Posli(Nazev(slozka), "smazat\n");
        Posli(Nazev(slozka), "zobrazit a smazat\n");
        Posli(Nazev(slozka), QByteArray(200, 'x'));
        QCOMPARE(zadosti.count(), 0);
        Posli(Nazev(slozka), "zobrazit\n");
        QCOMPARE(zadosti.count(), 1);
    }

    // A later start given a database hands its path over exactly, whatever characters
    // it holds, and the window is asked to come forward with it.
    void druhyStartPredaCestu() {
        test::DocasnaSlozka slozka;
        JedinaInstance prvni(Nazev(slozka));
        QSignalSpy zobrazeni(&prvni, &JedinaInstance::pozadavekNaZobrazeni);
        QSignalSpy otevreni(&prvni, &JedinaInstance::pozadavekNaOtevreni);
        QVERIFY(prvni.ZkusBytPrvni());

        const QString cesta = QStringLiteral("/home/jana/Filmy a hudba/100% žluťoučký\nkůň.dtb");
        JedinaInstance druha(Nazev(slozka));
        QVERIFY(!druha.ZkusBytPrvni(cesta));
        QTRY_COMPARE_WITH_TIMEOUT(otevreni.count(), 1, 5000);
        QCOMPARE(otevreni.front().front().toString(), cesta);
        QCOMPARE(zobrazeni.count(), 0);

        // A path of the longest length Linux allows (4096 bytes) fits.
        const QString dlouha = QLatin1Char('/') + QString(2000, QChar(u'ř'));
        JedinaInstance treti(Nazev(slozka));
        QVERIFY(!treti.ZkusBytPrvni(dlouha));
        QTRY_COMPARE_WITH_TIMEOUT(otevreni.count(), 2, 5000);
        QCOMPARE(otevreni.back().front().toString(), dlouha);
    }

    // Only an absolute path opens anything (a relative one would mean a file in the first
    // instance's folder, so it only brings the window forward); an endless line is dropped.
    void spatnaCestaSeNeotevre() {
        test::DocasnaSlozka slozka;
        JedinaInstance prvni(Nazev(slozka));
        QSignalSpy zobrazeni(&prvni, &JedinaInstance::pozadavekNaZobrazeni);
        QSignalSpy otevreni(&prvni, &JedinaInstance::pozadavekNaOtevreni);
        QVERIFY(prvni.ZkusBytPrvni());

        Posli(Nazev(slozka), "otevrit Filmy.dtb\n");
        Posli(Nazev(slozka), "otevrit \n");
        Posli(Nazev(slozka), "otevrit /a%00b.dtb\n");
        QCOMPARE(zobrazeni.count(), 3);
        Posli(Nazev(slozka), "otevrit /" + QByteArray(20000, 'x'));
        Posli(Nazev(slozka), "otevrit /" + QByteArray(20000, 'x') + '\n');
        QCOMPARE(zobrazeni.count(), 3);
        QCOMPARE(otevreni.count(), 0);
        Posli(Nazev(slozka), "otevrit %2Fa.dtb\n");
        QCOMPARE(otevreni.count(), 1);
        QCOMPARE(otevreni.front().front().toString(), QStringLiteral("/a.dtb"));
    }

    void vychoziNazevPatriUzivateli() {
        const QString nazev = JedinaInstance::VychoziNazev();
        const QString soubor = QFileInfo(nazev).fileName();
        QCOMPARE(soubor, QStringLiteral("Kavilon_Diskotar-") + QString::number(::getuid()));
        // The folder, when there is one, is the user's own private runtime folder.
        if (QDir::isAbsolutePath(nazev)) {
            QCOMPARE(QFileInfo(nazev).absolutePath(),
                     QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
        }
    }
};

QTEST_MAIN(JedinaInstanceTest)
#include "JedinaInstanceTest.moc"
