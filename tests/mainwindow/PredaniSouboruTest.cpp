// A database given to the program from outside, on its command line at start.
#include <QAbstractItemView>
#include <QStandardPaths>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>

#include "mainwindow/PrikazySouboru.h"
#include "mainwindow/TNProstredi.h"
#include "mainwindow/TfrmMain.h"
#include "settings/KliceNastaveni.h"
#include "tests/mainwindow/Domov.h"
#include "tests/support/ZaznamZprav.h"
#include "tests/support/ZpravyQt.h"

using namespace diskotar;
using test::Domov;
namespace fs = std::filesystem;

namespace {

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
// database, and a file that cannot be opened is reported from now on.
void PredchoziBeh(Domov& domov) {
    const fs::path posledni = domov.slozka / "posledni.dtb";
    UlozDatabazi(domov, posledni, "Z poslední databáze");
    auto p = domov.Prostredi();
    TfrmMain okno(*p);
    okno.show();
    okno.Soubor().OtevriDatabazi(posledni);
    p->Kontakty.Zmeneno = false;
    if (!okno.close()) {
        qWarning("the first run did not close");
    }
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
};

QTEST_MAIN(PredaniSouboruTest)
#include "PredaniSouboruTest.moc"
