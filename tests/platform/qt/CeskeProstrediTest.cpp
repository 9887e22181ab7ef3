// Runs under LANG=C and LC_ALL=C (see CMakeLists.txt): a machine with no Czech locale.
#include <QApplication>
#include <QFileDialog>
#include <QKeySequence>
#include <QLocale>
#include <QTimer>
#include <QTreeView>
#include <QtTest>
#include <fstream>

#include "platform/qt/DialogySouboruQt.h"
#include "platform/qt/PrekladQt.h"
#include "tests/support/DocasnaSlozka.h"

using namespace diskotar;

// Qt Test runs initTestCase first and skips the other slots if it fails, so they can rely on the
// Czech translation being loaded.
class CeskeProstrediTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The test means something only when the system itself is not Czech.
        QCOMPARE(QLocale::system().name(), QStringLiteral("C"));
        QVERIFY2(NactiCeskyPrekladQt(*qApp), "qtbase_cs.qm of qt6-translations-l10n is not installed");
    }

    void datumyAKlavesyCesky() {
        // A plain QLocale() is the application default, which must be Czech by now although the
        // system locale is C. The month is expected in the genitive, "ledna", as used in a date.
        QCOMPARE(QLocale().toString(QDate(2027, 1, 2), QStringLiteral("d. MMMM yyyy")),
                 QString::fromUtf8("2. ledna 2027"));
        QCOMPARE(QKeySequence(Qt::CTRL | Qt::Key_Space).toString(QKeySequence::NativeText),
                 QString::fromUtf8("Ctrl+Mezerník"));
    }

    // The file dialog's own list: the date, the size and a folder's type in Czech.
    void seznamSouboruCesky() {
        const test::DocasnaSlozka slozka;
        std::filesystem::create_directory(slozka / "obaly");
        // The temporary stream closes at the end of this statement, so the 5 bytes and the
        // modification time are settled before they are read below.
        std::ofstream(slozka / "katalog.dtb") << "12345";
        const QDateTime zmeneno =
            QFileInfo(QString::fromStdString((slozka / "katalog.dtb").string())).lastModified();
        // Names the Czech locale outright, so the expected text does not depend on the default
        // that is being tested.
        const QString ocekavaneDatum =
            QLocale(QLocale::Czech, QLocale::Czechia).toString(zmeneno, QLocale::ShortFormat);

        QStringList radky;
        auto* casovac = new QTimer(this);
        // At 10 ms a tick this gives the dialog about 5 seconds to fill its list.
        int zbyva = 500;
        // Otevrit blocks in the dialog's own event loop, so the list can only be read from a timer
        // firing inside it. The lambda holds references to locals and must be stopped before this
        // function returns.
        connect(casovac, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            auto* strom = dialog ? dialog->findChild<QTreeView*>(QStringLiteral("treeView")) : nullptr;
            QStringList nalezene;
            if (strom != nullptr) {
                const QAbstractItemModel* model = strom->model();
                const QModelIndex koren = strom->rootIndex();
                for (int r = 0; r < model->rowCount(koren); ++r) {
                    QStringList bunky;
                    for (int c = 0; c < 4; ++c) {
                        bunky << model->index(r, c, koren).data().toString();
                    }
                    nalezene << bunky.join(QLatin1Char('|'));
                }
            }
            // The folder is listed in the background, so early ticks may see fewer than two rows.
            // Giving up also closes the dialog, otherwise Otevrit would keep waiting.
            if (nalezene.size() == 2 || --zbyva == 0) {
                radky = nalezene;
                casovac->stop();
                if (QWidget* okno = QApplication::activeModalWidget()) {
                    okno->close();
                }
            }
        });
        casovac->start(10);
        QVERIFY(!DialogySouboruQt().Otevrit(
            {"Otevřít databázi", "Kavilon Diskotar|*.dtb", slozka.Cesta(), "", "dtb"}));
        // Sorting puts "katalog" before "obaly" whatever order the dialog shows.
        radky.sort();
        QCOMPARE(radky.size(), 2);
        QVERIFY2(radky[0].startsWith(QStringLiteral("katalog.dtb|5 bajt")), qPrintable(radky[0]));
        QVERIFY2(radky[0].endsWith(QLatin1Char('|') + ocekavaneDatum), qPrintable(radky[0]));
        QVERIFY2(radky[1].startsWith(QString::fromUtf8("obaly||Složka|")), qPrintable(radky[1]));
    }
};

QTEST_MAIN(CeskeProstrediTest)
#include "CeskeProstrediTest.moc"
