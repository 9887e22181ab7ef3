// The main window driven through its real controls, offscreen: start-up on an empty
// home, closing with its questions, tabs and filters, sorting by the header, the
// search thread, the information bar and the columns page.
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <memory>

#include "catalogue/Zalozky.h"
#include "dialog/TfrmUnidlg.h"
#include "gui/PrechodovyPanel.h"
#include "gui/TextQt.h"
#include "mainwindow/PrikazySouboru.h"
#include "mainwindow/PrikazyZalozek.h"
#include "mainwindow/TNProstredi.h"
#include "mainwindow/TfrmMain.h"
#include "mainwindow/ZavreniProgramu.h"
#include "mainwindow/informace/InformacniPruh.h"
#include "mainwindow/informace/StavovyRadek.h"
#include "mainwindow/seznam/SeznamZaznamu.h"
#include "settings/KliceNastaveni.h"
#include "settings/TNSetup.h"
#include "tests/mainwindow/Domov.h"
#include "tests/support/DocasnaSlozka.h"
#include "tests/support/ZaznamZprav.h"

using namespace diskotar;
using test::Domov;
namespace fs = std::filesystem;

namespace {

QAbstractItemView* Seznam(QWidget* okno) {
    return okno->findChild<QAbstractItemView*>("list2Seznam");
}
int Radku(QWidget* okno) {
    return Seznam(okno)->model()->rowCount();
}
QString Nadpis(QWidget* okno) {
    return okno->findChild<StinovanyNadpis*>("label2Nadpis")->Text();
}

// A catalogue of known records for the tab and filter tests.
void NaplnKatalog(TNProstredi& p) {
    TNMediaList& db = p.Db;
    db.NovaDatabaze();
    struct Zaznam {
        int32_t typ;
        const char* nazev;
        bool smazany;
        bool prani;
    };
    const Zaznam zaznamy[] = {
        {1, "ABBA Gold", false, false}, {2, "Abeceda", false, false}, {3, "Cesta", false, false},
        {3, "Babička", true, true},     {1, "Zvon", true, false},     {2, "Ábel", false, false},
        {1, "Abba Live", false, false}, {3, "Cesta", false, false},   {2, "Přání", false, true},
    };
    for (const Zaznam& z : zaznamy) {
        const int32_t i = db.Pridej(z.typ);
        TNMediaItem& r = db.Zaznamy[static_cast<size_t>(i)];
        r.Nazev = TNString::ZUtf8(z.nazev);
        r.Smazany = z.smazany;
        r.NaSeznamuPrani = z.prani;
    }
    db.NastavZmeny(true, false);
}

}  // namespace

class OknoTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void prvniSpusteniUkazkaAPocetSpusteni() {
        Domov domov;
        auto p = domov.Prostredi();
        fs::path slozkaNastaveni;
        {
            TfrmMain okno(*p);
            okno.show();
            slozkaNastaveni = p->Slozky.SouborNastaveni(p->JmenoUzivatele()).parent_path();
            QCOMPARE(p->Db.Pocet(), 3);
            QCOMPARE(Radku(&okno), 3);
            // The first row is current and selected after start-up.
            QCOMPARE(Seznam(&okno)->currentIndex().row(), 0);
            QVERIFY(Seznam(&okno)->selectionModel()->isRowSelected(0, QModelIndex()));
            QVERIFY(okno.windowTitle().startsWith(QStringLiteral("Diskotar 1")));
            // Never saved: the close asks for a file, No leaves it unsaved.
            domov.zpravy.Odpovez(TNOdpoved::Ne);
            QVERIFY(okno.close());
            QCOMPARE(QString::fromStdString(domov.zpravy.Zpravy().front().Titulek),
                     QStringLiteral("Neuloženo"));
        }
        TNSetup nacteno;
        QCOMPARE(nacteno.Nacti(slozkaNastaveni), TNVysledekNastaveni::Nacteno);
        QCOMPARE(nacteno.Vrat(nastaveni::PocetSpusteni), 1);
        QCOMPARE(nacteno.DelkaTextu(nastaveni::VlozeneHesloDB), 0);
        QCOMPARE(nacteno.DelkaTextu(nastaveni::ZapamatovaneHesloDB), 0);
    }

    void zavreniSeZrusenimNechaOknoOtevrene() {
        Domov domov;
        auto p = domov.Prostredi();
        TfrmMain okno(*p);
        okno.show();
        domov.zpravy.Odpovez(TNOdpoved::Zrusit);
        QVERIFY(!okno.close());
        QVERIFY(okno.isVisible());
        QVERIFY(p->Db.Zmenena);
        QVERIFY(!fs::exists(p->Slozky.SouborNastaveni(p->JmenoUzivatele())));
        // Yes with a chosen file saves the database there.
        const fs::path cil = domov.slozka / "moje.dtb";
        domov.zpravy.Odpovez(TNOdpoved::Ano);
        domov.dialogy.odpovedi.push_back(TNVybranySoubor{cil, 1});
        QVERIFY(okno.close());
        QVERIFY(fs::exists(cil));
        QVERIFY(!p->Db.Zmenena);
    }

    void konecSOdmitnutimNeuklada() {
        Domov domov;
        auto p = domov.Prostredi();
        const fs::path cil = domov.slozka / "ulozena.dtb";
        {
            TfrmMain okno(*p);
            okno.show();
            domov.dialogy.odpovedi.push_back(TNVybranySoubor{cil, 1});
            QVERIFY(okno.Soubor().UlozitJako());
            QVERIFY(okno.close());
        }
        const auto velikost = fs::file_size(cil);
        auto p2 = domov.Prostredi();
        TfrmMain okno(*p2);
        okno.show();
        QCOMPARE(p2->Db.SouborDatabaze.Utf8(), cil.string());
        p2->Db.Pridej(1);
        p2->Db.NastavZmeny(true, true);
        // No in the exit command's question: the named database is not saved at closing.
        domov.zpravy.Vymaz();
        domov.zpravy.Odpovez(TNOdpoved::Ne);
        okno.Zavreni().Konec();
        QVERIFY(!okno.isVisible());
        QCOMPARE(fs::file_size(cil), velikost);
        QCOMPARE(domov.zpravy.Zpravy().size(), size_t{1});
    }

    void zalozkyAFiltry() {
        Domov domov;
        auto p = domov.Prostredi();
        TfrmMain okno(*p);
        okno.show();
        NaplnKatalog(*p);
        okno.PouzijSloupce();
        auto* zalozky = okno.findChild<QTabBar*>("tabset2Zalozky");
        QCOMPARE(Radku(&okno), 6);
        zalozky->setCurrentIndex(1);
        QCOMPARE(Radku(&okno), 1);
        QVERIFY(Nadpis(&okno).startsWith(QStringLiteral("[Seznam přání] ")));
        zalozky->setCurrentIndex(2);
        QCOMPARE(Radku(&okno), 2);  // the deleted wish-list record is only here
        zalozky->setCurrentIndex(3);
        QCOMPARE(Radku(&okno), 0);  // no search yet

        // The kind filter belongs to the tab it was set on.
        zalozky->setCurrentIndex(0);
        auto* filtr = okno.findChild<QComboBox*>("comboFiltr");
        filtr->setCurrentIndex(3);
        emit filtr->activated(3);
        QCOMPARE(Radku(&okno), 2);
        zalozky->setCurrentIndex(1);
        QCOMPARE(Radku(&okno), 1);
        QCOMPARE(filtr->currentIndex(), 3);
        zalozky->setCurrentIndex(0);
        okno.findChild<QPushButton*>("btnZrusitFiltr")->click();
        QCOMPARE(Radku(&okno), 6);

        // Ctrl+Tab and Ctrl+Shift+Tab go round the strip.
        zalozky->setCurrentIndex(3);
        okno.Akce("mnuDalsiZalozku")->trigger();
        QCOMPARE(zalozky->currentIndex(), 0);
        okno.Akce("mnuPredchoziZalozku")->trigger();
        QCOMPARE(zalozky->currentIndex(), 3);
        QCOMPARE(p->Setup.Vrat(nastaveni::ZalozkaMediaListu), 3);
    }

    void razeniHlavickouJeStabilni() {
        Domov domov;
        auto p = domov.Prostredi();
        TfrmMain okno(*p);
        okno.show();
        NaplnKatalog(*p);
        okno.PouzijSloupce();
        auto* hlavicka = okno.findChild<QHeaderView*>("header2Seznam");
        QVERIFY(hlavicka);
        const auto id = [&](int radek) { return p->Db.Filtry[0].Polozky[static_cast<size_t>(radek)].ID; };
        // Ascending by name: the two records named "Cesta" keep catalogue order.
        QVERIFY(hlavicka->model()->headerData(2, Qt::Horizontal).toString().endsWith(QLatin1Char('+')));
        QList<int32_t> vzestupne;
        for (int i = 0; i < Radku(&okno); ++i) {
            vzestupne << id(i);
        }
        emit hlavicka->sectionClicked(2);
        QVERIFY(hlavicka->model()->headerData(2, Qt::Horizontal).toString().endsWith(QLatin1Char('-')));
        QList<int32_t> sestupne;
        for (int i = 0; i < Radku(&okno); ++i) {
            sestupne << id(i);
        }
        QCOMPARE(sestupne.size(), vzestupne.size());
        // Equal keys stay in catalogue order in both directions.
        const int32_t prvniCesta = 3;
        const int32_t druhaCesta = 8;
        QVERIFY(vzestupne.indexOf(prvniCesta) < vzestupne.indexOf(druhaCesta));
        QVERIFY(sestupne.indexOf(prvniCesta) < sestupne.indexOf(druhaCesta));
        QVERIFY(!p->Db.Zmenena);  // the sort order alone does not change the database
        // A column without an order does nothing.
        const int32_t nahled = 1;
        emit hlavicka->sectionClicked(nahled);
        QVERIFY(hlavicka->model()->headerData(2, Qt::Horizontal).toString().endsWith(QLatin1Char('-')));
    }

    void hledaniVlaknem() {
        Domov domov;
        auto p = domov.Prostredi();
        TfrmMain okno(*p);
        okno.show();
        NaplnKatalog(*p);
        okno.PouzijSloupce();
        auto* pole = okno.findChild<QLineEdit*>("editHledat");
        auto* najit = okno.findChild<QPushButton*>("btnNajit");
        pole->setText(QStringLiteral("a"));
        QVERIFY(!najit->isEnabled());
        okno.Zalozky().Najdi();
        QCOMPARE(domov.zpravy.Zpravy().back().Text, std::string("Pro hledání zadejte nejméně dva znaky!"));

        // "ab" finds ABBA Gold, Abeceda and Abba Live, not the deleted or Ábel.
        QTRY_VERIFY_WITH_TIMEOUT(okno.Zalozky().Hledani() != nullptr, 5000);
        pole->setText(QStringLiteral("ab"));
        QVERIFY(najit->isEnabled());
        QTest::mouseClick(najit, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(p->Db.HledaniAktivni, 5000);
        QCOMPARE(okno.findChild<QTabBar*>("tabset2Zalozky")->currentIndex(), 3);
        QTRY_COMPARE_WITH_TIMEOUT(Radku(&okno), 3, 5000);
        QVERIFY(Nadpis(&okno).startsWith(QStringLiteral("[Hledání] ")));
    }

    void znakMimoKodovaniJeOdmitnut() {
        Domov domov;
        auto p = domov.Prostredi();
        TfrmMain okno(*p);
        auto* pole = okno.findChild<QLineEdit*>("editHledat");
        pole->setFocus();
        for (const QChar znak : QStringLiteral("ab\u20ACc\u4E2D")) {
            QKeyEvent stisk(QEvent::KeyPress, 0, Qt::NoModifier, QString(znak));
            QApplication::sendEvent(pole, &stisk);
        }
        QCOMPARE(pole->text(), QStringLiteral("ab\u20ACc"));  // the euro sign is in Windows-1250
    }

    void informacniPruhSJedinecnymiZpravami() {
        Domov domov;
        auto p = domov.Prostredi();
        TfrmMain okno(*p);
        okno.show();
        auto& fronta = p->Global.Informace;
        QCOMPARE(fronta.PridejInformaci(TNString::ZUtf8("Aktualizace"), TNString(), true, 0, 0), 0);
        QCOMPARE(fronta.PridejInformaci(TNString::ZUtf8("Aktualizace 2"), TNString(), true, 0, 0), 0);
        auto* pruh = okno.findChild<InformacniPruh*>();
        pruh->ZobrazInformaci(InformacniPruh::Nejnovejsi);
        for (int i = 0; i < InformacniPruh::PocetKroku; ++i) {
            pruh->KrokAnimace();
        }
        QCOMPARE(pruh->VyskaPruhu(), InformacniPruh::VyskaOtevreneho);
        QCOMPARE(pruh->findChild<QLabel*>("labelInfo")->text(), QStringLiteral("Aktualizace"));
        // A click on the update notice opens the product's page with the referrer code.
        emit pruh->InformaceKliknuta(0, 0);
        QCOMPARE(domov.otevreneAdresy.size(), size_t{1});
        QCOMPARE(domov.otevreneAdresy.front(), p->Global.AdresaProduktu + "?rf=");
    }

    void stavovyRadekASidebarZeNastaveni() {
        Domov domov;
        auto p = domov.Prostredi();
        TfrmMain okno(*p);
        okno.show();
        okno.Akce("mnuZobrazitStavovyRadek")->trigger();
        QCOMPARE(okno.findChild<QWidget*>("pBottom")->height(), 0);
        QVERIFY(!p->Setup.Vrat(nastaveni::ZobrazovatStavovyRadek));
        okno.Akce("mnuSidebarSkryt")->trigger();
        QVERIFY(okno.findChild<QWidget*>("pSidebar")->isHidden());
        QVERIFY(okno.Akce("mnuSidebarSkryt")->isChecked());
        okno.Akce("mnuSidebarVpravo")->trigger();
        QVERIFY(!okno.findChild<QWidget*>("pSidebar")->isHidden());
        QVERIFY(okno.Akce("mnuSidebarVpravo")->isChecked());
        QCOMPARE(p->Setup.Vrat(nastaveni::PoziceSidebaru2), 2);
    }

    void strankaSloupceZMenu() {
        Domov domov;
        auto p = domov.Prostredi();
        TfrmMain okno(*p);
        okno.show();
        auto* hlavicka = okno.findChild<QHeaderView*>("header2Seznam");
        const int sekciPred = hlavicka->count();
        // Hide the first visible column on the page, then save.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TfrmUnidlg*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            auto* seznam = dialog->findChild<QListWidget*>("chlist34Sloupce");
            for (int i = 0; i < seznam->count(); ++i) {
                if (seznam->item(i)->checkState() == Qt::Checked) {
                    seznam->item(i)->setCheckState(Qt::Unchecked);
                    break;
                }
            }
            dialog->findChild<QPushButton*>("btnUlozit")->click();
        });
        okno.Akce("mnuNastaveniSloupcu")->trigger();
        QCOMPARE(hlavicka->count(), sekciPred - 1);
        QVERIFY(p->Db.Zmenena);
    }

    // F2, the kind page, the editor, Save: the new record is in the list and its row is
    // the current one; Enter on it opens it again with what was typed.
    void novyZaznamAZnovuOtevreni() {
        Domov domov;
        auto p = domov.Prostredi();
        TfrmMain okno(*p);
        okno.show();
        okno.PouzijSloupce();
        const int pred = p->Db.Pocet();
        QTimer::singleShot(0, [&] {
            auto* druh = qobject_cast<TfrmUnidlg*>(QApplication::activeModalWidget());
            QVERIFY(druh);
            QCOMPARE(druh->NazevStranky(), std::string("PridatZaznam"));
            QTimer::singleShot(0, [&] {
                auto* editor = qobject_cast<TfrmUnidlg*>(QApplication::activeModalWidget());
                QVERIFY(editor);
                QCOMPARE(editor->windowTitle(), QString::fromUtf8("Přidat nový video záznam"));
                editor->findChild<QLineEdit*>("edit15Nazev")->insert(QString::fromUtf8("Nový film"));
                editor->findChild<QLineEdit*>("edit15Umisteni")->insert(QStringLiteral("Police 3"));
                editor->findChild<QPushButton*>("btnUlozit")->click();
            });
            druh->findChild<QPushButton*>("btn5Zaznam2")->click();
        });
        okno.Akce("mnuDBNovyZaznam")->trigger();
        QCOMPARE(p->Db.Pocet(), pred + 1);
        auto* seznam = okno.findChild<SeznamZaznamu*>("list2Seznam");
        QVERIFY(seznam->AktualniZaznam());
        QCOMPARE(seznam->AktualniZaznam()->Nazev, TNString::ZUtf8("Nový film"));
        QCOMPARE(seznam->AktualniZaznam()->Typ, TypVideo);

        QString umisteni;
        QTimer::singleShot(0, [&] {
            auto* editor = qobject_cast<TfrmUnidlg*>(QApplication::activeModalWidget());
            QVERIFY(editor);
            umisteni = editor->findChild<QLineEdit*>("edit15Umisteni")->text();
            editor->findChild<QPushButton*>("btnZavrit")->click();
        });
        QTest::keyClick(seznam, Qt::Key_Return);
        QCOMPARE(umisteni, QStringLiteral("Police 3"));
        p->Db.Zmenena = false;
    }

    // Lending the current record from the main window: it shows in the loan filter,
    // and a return through the loans overview takes it out again.
    void pujceniAVraceniPresPrehled() {
        Domov domov;
        auto p = domov.Prostredi();
        TfrmMain okno(*p);
        okno.show();
        okno.PouzijSloupce();
        auto* seznam = okno.findChild<SeznamZaznamu*>("list2Seznam");
        QVERIFY(seznam->AktualniZaznam());
        const TNString nazev = seznam->AktualniZaznam()->Nazev;
        QTimer::singleShot(0, [&] {
            auto* pujcka = qobject_cast<TfrmUnidlg*>(QApplication::activeModalWidget());
            QVERIFY(pujcka);
            QCOMPARE(pujcka->NazevStranky(), std::string("Pujcka"));
            QCOMPARE(pujcka->findChild<QLineEdit*>("edit21Nazev")->text(), NaQString(nazev));
            pujcka->findChild<QLineEdit*>("edit21CeleJmeno")->insert(QString::fromUtf8("Jiří Půjčka"));
            pujcka->findChild<QPushButton*>("btnUlozit")->click();
        });
        okno.Akce("mnuDBPujcitVratit")->trigger();
        QCOMPARE(p->Db.Pujcky.Pocet(), 1);
        QVERIFY(seznam->AktualniZaznam());
        QVERIFY(seznam->AktualniZaznam()->Pujceno);
        auto* pujcene = okno.findChild<QComboBox*>("comboFiltrPujcene");
        pujcene->setCurrentIndex(2);
        emit pujcene->activated(2);
        QCOMPARE(Radku(&okno), 1);

        QTimer::singleShot(0, [&] {
            auto* prehled = qobject_cast<TfrmUnidlg*>(QApplication::activeModalWidget());
            QVERIFY(prehled);
            QCOMPARE(prehled->NazevStranky(), std::string("Pujcky"));
            QTimer::singleShot(0, [&] {
                auto* pujcka = qobject_cast<TfrmUnidlg*>(QApplication::activeModalWidget());
                QVERIFY(pujcka);
                pujcka->findChild<QCheckBox*>("check21Vraceno")->click();
                pujcka->findChild<QPushButton*>("btnUlozit")->click();
                prehled->findChild<QPushButton*>("btnZavrit")->click();
            });
            prehled->findChild<QPushButton*>("btn17UpravitPujcku")->click();
        });
        okno.Akce("mnuDBPrehledPujcek")->trigger();
        QVERIFY(p->Db.Pujcky.Polozky[0].Vraceno);
        QCOMPARE(Radku(&okno), 0);
        p->Db.Zmenena = false;
    }

    // Today's birthday of a contact that asked for it is an entry of the information bar
    // after start-up; its click opens the birthday page for that contact.
    void narozeninyVInformacnimPruhu() {
        test::PevneHodiny hodiny(TNDatumCas::Datum(14, 5, 2022));
        Domov domov;
        auto p = domov.Prostredi();
        TfrmMain okno(*p);
        TNKontakty& k = p->Kontakty;
        for (const auto& [jmeno, upozornit] :
             {std::pair{"Bez upozornění", false}, std::pair{"Oslavenec", true}}) {
            k.AktivniKontakt = TNKontakt();
            k.AktivniKontakt.CeleJmeno = TNString::ZUtf8(jmeno);
            k.AktivniKontakt.DatumNarozeni = TNDatumCas::Datum(14, 5, 1990);
            k.AktivniKontakt.Upozornovat = upozornit;
            QVERIFY(k.UlozAktivniJakoNovy() >= 0);
        }
        k.Zmeneno = false;
        okno.show();
        const int32_t pred = p->Global.Informace.Pocet();
        QTRY_VERIFY_WITH_TIMEOUT(p->Global.Informace.Pocet() > pred, 5000);
        QCOMPARE(p->Global.Informace.Pocet(), pred + 1);
        const TNInformace* info = p->Global.Informace.Informace(pred);
        QCOMPARE(info->Titulek.Utf8(), std::string("Oslavenec má dnes narozeniny."));
        QCOMPARE(info->Typ, 1);
        auto* pruh = okno.findChild<InformacniPruh*>();
        QCOMPARE(pruh->findChild<QLabel*>("labelInfo")->text(),
                 QString::fromUtf8("Oslavenec má dnes narozeniny."));
        QString jmeno;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TfrmUnidlg*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            jmeno = dialog->findChild<QLabel*>("label10CeleJmeno")->text();
            dialog->findChild<QPushButton*>("btnZavrit")->click();
        });
        emit pruh->InformaceKliknuta(info->Typ, info->Hodnota);
        QCOMPARE(jmeno, QString::fromUtf8("Oslavenec"));
    }
};

QTEST_MAIN(OknoTest)
#include "OknoTest.moc"
