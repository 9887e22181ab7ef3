// The one argument the window program takes, and everything it refuses.
#include <QProcess>
#include <QtTest>

#include "platform/qt/PrikazovaRadka.h"

using namespace diskotar;
using Ukol = TNPrikazovaRadka::Ukol;

Q_DECLARE_METATYPE(TNPrikazovaRadka::Ukol)

class PrikazovaRadkaTest : public QObject {
    Q_OBJECT

private slots:
    void argumenty_data() {
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<Ukol>("ukol");
        QTest::addColumn<QString>("soubor");
        const QStringList zadne;
        QTest::newRow("zadny") << zadne << Ukol::Spustit << QString();
        QTest::newRow("absolutni") << QStringList{"/data/Filmy.dtb"} << Ukol::Spustit << "/data/Filmy.dtb";
        // Taken against the folder the program was started in, not the running instance's.
        QTest::newRow("relativni") << QStringList{"sbirka/Moje filmy.dtb"} << Ukol::Spustit
                                   << "/home/jana/sbirka/Moje filmy.dtb";
        QTest::newRow("s tečkou") << QStringList{"./Filmy.dtb"} << Ukol::Spustit << "/home/jana/Filmy.dtb";
        // A ".." is kept: behind a linked folder it leads elsewhere than the text says.
        QTest::newRow("nadrazena") << QStringList{"../x/Filmy.dtb"} << Ukol::Spustit
                                   << "/home/jana/../x/Filmy.dtb";
        QTest::newRow("jiny nez dtb")
            << QStringList{"zaloha.bak"} << Ukol::Spustit << "/home/jana/zaloha.bak";
        QTest::newRow("dva soubory") << QStringList{"a.dtb", "b.dtb"} << Ukol::Chyba << QString();
        QTest::newRow("neznamy prepinac") << QStringList{"--verze"} << Ukol::Chyba << QString();
        QTest::newRow("prepinac a soubor") << QStringList{"-x", "a.dtb"} << Ukol::Chyba << QString();
        QTest::newRow("samotna pomlcka") << QStringList{"-"} << Ukol::Chyba << QString();
        QTest::newRow("prazdny") << QStringList{""} << Ukol::Chyba << QString();
        QTest::newRow("napoveda") << QStringList{"--help"} << Ukol::Napoveda << QString();
        QTest::newRow("napoveda a soubor") << QStringList{"--help", "a.dtb"} << Ukol::Chyba << QString();
    }

    void argumenty() {
        QFETCH(QStringList, argumenty);
        QFETCH(Ukol, ukol);
        QFETCH(QString, soubor);
        const TNPrikazovaRadka radka = RozeberPrikazovouRadku(argumenty, QStringLiteral("/home/jana"));
        QCOMPARE(radka.Co, ukol);
        QCOMPARE(radka.Soubor, soubor);
        // A refusal always says why.
        QCOMPARE(radka.Duvod.isEmpty(), ukol != Ukol::Chyba);
    }

    // The program itself: a refusal ends it with code 2 before any window or instance,
    // the reason and the usage line on standard error; Qt's own options are Qt's.
    void programOdmitne_data() {
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("chyba");
        QTest::addColumn<QString>("vystup");
        const QString pouziti = QStringLiteral("Použití: diskotar [SOUBOR.dtb]\n");
        QTest::newRow("dva soubory") << QStringList{"a.dtb", "b.dtb"} << 2
                                     << "diskotar: zadejte nejvýše jeden soubor\n" + pouziti << QString();
        QTest::newRow("neznamy prepinac") << QStringList{"-platform", "offscreen", "--verze"} << 2
                                          << "diskotar: neznámý přepínač --verze\n" + pouziti << QString();
        QTest::newRow("napoveda") << QStringList{"--help"} << 0 << QString() << pouziti;
    }

    void programOdmitne() {
        QFETCH(QStringList, argumenty);
        QFETCH(int, kod);
        QFETCH(QString, chyba);
        QFETCH(QString, vystup);
        QProcess program;
        program.start(QStringLiteral(DISKOTAR_PROGRAM_DIR "/diskotar"), argumenty);
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), kod);
        // Qt's own start-up notes (a missing runtime folder) may come first.
        QVERIFY2(QString::fromUtf8(program.readAllStandardError()).endsWith(chyba), qPrintable(chyba));
        QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()), vystup);
    }
};

QTEST_MAIN(PrikazovaRadkaTest)
#include "PrikazovaRadkaTest.moc"
