// A database given to the program from outside: on its command line at start, and by a
// later start through the real single-instance socket while the window runs.
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <string>

#include "dialog/TfrmUnidlg.h"
#include "mainwindow/PrikazySouboru.h"
#include "mainwindow/RelaceUzivatele.h"
#include "mainwindow/TNProstredi.h"
#include "mainwindow/TfrmMain.h"
#include "platform/qt/CestyQt.h"
#include "platform/qt/JedinaInstance.h"
#include "settings/KliceNastaveni.h"
#include "tests/mainwindow/Domov.h"
#include "tests/support/ZaznamZprav.h"
#include "tests/support/ZpravyQt.h"

using namespace diskotar;
using test::Domov;
namespace fs = std::filesystem;

namespace {

constexpr int LhutaMs = 5000;
const char* const Zmenena = "Databáze byla změněna.\nPřejete si soubor uložit?";

int Radku(QWidget& okno) {
    return okno.findChild<QAbstractItemView*>("list2Seznam")->model()->rowCount();
}

// A database of one record of that name.
void UlozDatabazi(Domov& domov, const fs::path& soubor, const char* nazev) {
    auto p = domov.Prostredi();
    p->Db.NovaDatabaze();
    const int32_t i = p->Db.Pridej(1);
    p->Db.Zaznamy[static_cast<size_t>(i)].Nazev = TNString::ZUtf8(nazev);
    QVERIFY(p->Databaze.UlozDatabazi(soubor, true, false));
}

// A run that opened "posledni.dtb" and ended: the next start opens it as the last
// database, and a file that cannot be opened is reported from now on. Without
// automatickeho the next start waits for the login page.
void PredchoziBeh(Domov& domov, bool automaticke = true) {
    const fs::path posledni = domov.slozka / "posledni.dtb";
    UlozDatabazi(domov, posledni, "Z poslední databáze");
    auto p = domov.Prostredi();
    TfrmMain okno(*p);
    okno.show();
    okno.Soubor().OtevriDatabazi(posledni);
    p->Kontakty.Zmeneno = false;
    if (!automaticke && !p->Uzivatele.Prihlas(p->Uzivatele.AktualniUzivatel(), "", false, false)) {
        qWarning("the account did not log in");
    }
    if (!okno.close()) {
        qWarning("the first run did not close");
    }
}

QString NazevInstance(const Domov& domov) {
    return CestaNaQString(domov.slozka / "instance");
}

std::string PrvniNazev(const TNProstredi& p) {
    return p.Db.Pocet() > 0 ? p.Db.Zaznamy[0].Nazev.Utf8() : std::string();
}

}  // namespace

class PredaniSouboruTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The file given at start opens in place of the last database; one that is not there
    // gets the open's own message and leaves a new, empty database.
    void startSDanymSouborem_data() {
        QTest::addColumn<bool>("existuje");
        QTest::newRow("existing file") << true;
        QTest::newRow("missing file") << false;
    }
    void startSDanymSouborem() {
        QFETCH(bool, existuje);
        Domov domov;
        PredchoziBeh(domov);
        const fs::path dany = domov.slozka / "dána" / "Moje filmy.dtb";
        if (existuje) {
            fs::create_directories(dany.parent_path());
            UlozDatabazi(domov, dany, "Z dané databáze");
        }
        domov.zpravy.Vymaz();

        auto p = domov.Prostredi();
        p->PredanySoubor = dany;
        TfrmMain okno(*p);
        okno.show();
        QVERIFY(!p->PredanySoubor);
        if (existuje) {
            QVERIFY(domov.zpravy.Zpravy().empty());
            QCOMPARE(PrvniNazev(*p), std::string("Z dané databáze"));
            QCOMPARE(Radku(okno), 1);
            QCOMPARE(p->Db.SouborDatabaze.Utf8(), dany.string());
            // As with "Otevřít...", the next start opens it as the last database.
            QCOMPARE(p->HodnotyDatabaze_.SouborMediaList(), dany);
        } else {
            QCOMPARE(domov.zpravy.Zpravy().size(), size_t{1});
            QCOMPARE(domov.zpravy.Zpravy()[0],
                     test::OcekavanaZprava("Soubor " + dany.string() +
                                               " se nepodařilo otevřít!\nPříkazem menu Soubor - Otevřít... "
                                               "otevřete jiný soubor.\nNyní bude vytvořena nová databáze.",
                                           "Databázi nelze otevřít", TNIkona::Chyba));
            QCOMPARE(p->Db.Pocet(), 0);
            QCOMPARE(Radku(okno), 0);
            QVERIFY(p->Db.SouborDatabaze.Prazdny());
        }
        p->Db.Zmenena = false;
        p->Kontakty.Zmeneno = false;
        QVERIFY(okno.close());
    }

    // A later start hands its path over the socket: the running window asks about its
    // changed database, then opens the file, on its own loop.
    void predanySouborVBezicimOkne() {
        Domov domov;
        PredchoziBeh(domov);
        const fs::path predany = domov.slozka / "Předaná sbírka.dtb";
        UlozDatabazi(domov, predany, "Z předané databáze");
        auto p = domov.Prostredi();
        TfrmMain okno(*p);
        okno.show();
        JedinaInstance prvni(NazevInstance(domov));
        QVERIFY(prvni.ZkusBytPrvni());
        okno.PrijimejPozadavky(prvni);
        // The question may be a modal box: it must not run inside the socket's handler.
        bool vObsluze = false;
        connect(&prvni, &JedinaInstance::pozadavekNaOtevreni, this,
                [&] { vObsluze = !domov.zpravy.Zpravy().empty(); });
        p->Db.Pridej(1);
        p->Db.NastavZmeny(true, true);
        okno.showMinimized();
        domov.zpravy.Vymaz();
        domov.zpravy.Odpovez(TNOdpoved::Ne);

        JedinaInstance druha(NazevInstance(domov));
        QVERIFY(!druha.ZkusBytPrvni(CestaNaQString(predany)));
        QTRY_COMPARE_WITH_TIMEOUT(p->Db.SouborDatabaze.Utf8(), predany.string(), LhutaMs);
        QVERIFY(!vObsluze);
        QCOMPARE(domov.zpravy.Zpravy().size(), size_t{1});
        QCOMPARE(domov.zpravy.Zpravy()[0], test::OcekavanaZprava(Zmenena, "Uložení databáze"));
        QCOMPARE(PrvniNazev(*p), std::string("Z předané databáze"));
        QCOMPARE(Radku(okno), 1);
        QVERIFY(!p->Db.Zmenena);
        QVERIFY(!okno.isMinimized());

        // Cancel in the question keeps the changed database.
        p->Db.Pridej(1);
        p->Db.NastavZmeny(true, true);
        domov.zpravy.Vymaz();
        domov.zpravy.Odpovez(TNOdpoved::Zrusit);
        JedinaInstance treti(NazevInstance(domov));
        QVERIFY(!treti.ZkusBytPrvni(CestaNaQString(domov.slozka / "jiná.dtb")));
        QTRY_COMPARE_WITH_TIMEOUT(domov.zpravy.Zpravy().size(), size_t{1}, LhutaMs);
        QCOMPARE(p->Db.Pocet(), 2);
        QVERIFY(p->Db.Zmenena);
        QCOMPARE(p->Db.SouborDatabaze.Utf8(), predany.string());
        p->Db.Zmenena = false;
        p->Kontakty.Zmeneno = false;
        QVERIFY(okno.close());
    }

    // A dialog open over the window may hold the catalogue: the handed-over file waits
    // until it is closed.
    void predaniPockaNaZavreniDialogu() {
        Domov domov;
        PredchoziBeh(domov);
        const fs::path predany = domov.slozka / "predana.dtb";
        UlozDatabazi(domov, predany, "Z předané databáze");
        auto p = domov.Prostredi();
        TfrmMain okno(*p);
        okno.show();
        JedinaInstance prvni(NazevInstance(domov));
        QVERIFY(prvni.ZkusBytPrvni());
        okno.PrijimejPozadavky(prvni);

        QDialog dialog(&okno);
        bool otevrenoPodDialogem = true;
        QTimer::singleShot(0, &dialog, [&] {
            JedinaInstance druha(NazevInstance(domov));
            if (druha.ZkusBytPrvni(CestaNaQString(predany))) {
                dialog.reject();
                return;
            }
            QTimer::singleShot(600, &dialog, [&] {
                otevrenoPodDialogem = p->Db.SouborDatabaze.Utf8() == predany.string();
                dialog.accept();
            });
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(!otevrenoPodDialogem);
        QTRY_COMPARE_WITH_TIMEOUT(p->Db.SouborDatabaze.Utf8(), predany.string(), LhutaMs);
        QCOMPARE(PrvniNazev(*p), std::string("Z předané databáze"));
        p->Kontakty.Zmeneno = false;
        QVERIFY(okno.close());
    }

    // Handed over while the window waits at the login page: nothing opens under the page,
    // and the login's load opens that file in place of the last database.
    void predaniPredPrihlasenim() {
        Domov domov;
        PredchoziBeh(domov, false);
        const fs::path predany = domov.slozka / "predana.dtb";
        UlozDatabazi(domov, predany, "Z předané databáze");
        auto p = domov.Prostredi();
        JedinaInstance prvni(NazevInstance(domov));
        QVERIFY(prvni.ZkusBytPrvni());
        bool predano = false;
        TfrmUnidlg* login = nullptr;
        auto* casovac = new QTimer(&prvni);
        casovac->setInterval(10);
        connect(casovac, &QTimer::timeout, casovac, [&] {
            auto* d = qobject_cast<TfrmUnidlg*>(QApplication::activeModalWidget());
            if (d && d->NazevStranky() == "Login" && d->isVisible()) {
                casovac->stop();
                login = d;
                JedinaInstance druha(NazevInstance(domov));
                predano = !druha.ZkusBytPrvni(CestaNaQString(predany));
            }
        });
        // After the window's own turn with the request: the login is clicked only then.
        connect(&prvni, &JedinaInstance::pozadavekNaOtevreni, casovac, [&] {
            QTimer::singleShot(0, casovac, [&] {
                QVERIFY(p->Db.SouborDatabaze.Prazdny());
                login->findChild<QPushButton*>("btnUlozit")->click();
            });
        });
        casovac->start();
        TfrmMain okno(*p);
        okno.PrijimejPozadavky(prvni);
        okno.show();
        QVERIFY(!okno.Relace().JePrihlasen());
        QTRY_VERIFY_WITH_TIMEOUT(okno.Relace().JePrihlasen(), LhutaMs);
        QVERIFY(predano);
        QCOMPARE(p->Db.SouborDatabaze.Utf8(), predany.string());
        QCOMPARE(PrvniNazev(*p), std::string("Z předané databáze"));
        QVERIFY(!p->PredanySoubor);
        p->Setup.Nastav(nastaveni::NezobrazovatViteZe, true);
        p->Kontakty.Zmeneno = false;
        QVERIFY(okno.close());
    }
};

QTEST_MAIN(PredaniSouboruTest)
#include "PredaniSouboruTest.moc"
