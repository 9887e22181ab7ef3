// The main window driven through its real controls, offscreen: start-up on an empty
// home, closing with its questions, tabs and filters, sorting by the header, the
// search thread, the information bar and the columns page.
#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/ObrazkyObalu.h"
#include "catalogue/Zalozky.h"
#include "core/Soubor.h"
#include "dialog/TfrmUnidlg.h"
#include "gui/PrechodovyPanel.h"
#include "gui/TextQt.h"
#include "mainwindow/Pracovnici.h"
#include "mainwindow/PrikazyKontaktu.h"
#include "mainwindow/PrikazySouboru.h"
#include "mainwindow/PrikazyZalozek.h"
#include "mainwindow/RelaceUzivatele.h"
#include "mainwindow/TNProstredi.h"
#include "mainwindow/TfrmMain.h"
#include "mainwindow/ZavreniProgramu.h"
#include "mainwindow/informace/InformacniPruh.h"
#include "mainwindow/informace/StavovyRadek.h"
#include "mainwindow/seznam/ModelSeznamu.h"
#include "mainwindow/seznam/SeznamZaznamu.h"
#include "settings/KliceNastaveni.h"
#include "settings/TNSetup.h"
#include "tests/mainwindow/Domov.h"
#include "tests/support/DocasnaSlozka.h"
#include "tests/support/ZaznamZprav.h"
#include "tests/support/ZpravyQt.h"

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

// Answers the next universal dialog by closing it; the name of its page, or empty when
// none came. A step that no dialog took goes with the object, so it never closes the
// dialog of a later test.
struct ZavreniDialogu {
    std::string Stranka;
    int32_t Druh = -1;
    QObject Kontext;
    void Pripravit() {
        QTimer::singleShot(0, &Kontext, [this] {
            if (auto* d = qobject_cast<TfrmUnidlg*>(QApplication::activeModalWidget())) {
                Stranka = d->NazevStranky();
                Druh = d->Druh();
                d->btnZavritClick();
            }
        });
    }
};

// A catalogue of one record with a cover picture, saved as soubor.
void UlozSObalem(TNProstredi& p, TfrmMain& okno, const fs::path& soubor, test::Domov& domov) {
    p.Db.NovaDatabaze();
    const int32_t i = p.Db.Pridej(TypAudio);
    TNMediaItem& z = p.Db.Zaznamy[static_cast<size_t>(i)];
    z.Nazev = TNString::ZUtf8("Album s obalem");
    TNObrazekRGB obrazek;
    obrazek.Sirka = 8;
    obrazek.Vyska = 8;
    obrazek.Pixely.assign(8 * 8 * 3, 120);
    const auto jpeg = ZakodujJpeg(obrazek, 80);
    QVERIFY(jpeg);
    const fs::path zdroj = domov.slozka / "obal.jpg";
    QVERIFY(UlozSouborBezpecne(zdroj, *jpeg).Ok());
    const int32_t c = z.Obaly.Pridej();
    QVERIFY(p.Databaze.Obaly.NactiObrazek(z.Obaly[c], zdroj));
    p.Db.NastavZmeny(true, true);
    domov.dialogy.odpovedi.push_back(TNVybranySoubor{soubor, 1});
    QVERIFY(okno.Soubor().UlozitJako());
}

std::string Obsah(const fs::path& soubor) {
    std::ifstream f(soubor, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// Works the page once the dialog opened on it runs its modal loop; the window's own
// timers open some pages, so the test cannot know the moment.
void NaStrance(const char* stranka, std::function<void(TfrmUnidlg&)> akce) {
    auto* casovac = new QTimer(qApp);
    casovac->setInterval(10);
    QObject::connect(casovac, &QTimer::timeout, casovac, [casovac, stranka, akce = std::move(akce)] {
        auto* d = qobject_cast<TfrmUnidlg*>(QApplication::activeModalWidget());
        if (d && d->NazevStranky() == stranka && d->isVisible()) {
            casovac->stop();
            casovac->deleteLater();
            akce(*d);
        }
    });
    casovac->start();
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

    // Restoring the default columns fills the list's width at once and keeps the record
    // the user is on, though the default order puts it on another row.
    void obnovitSloupceHned() {
        Domov domov;
        auto p = domov.Prostredi();
        TfrmMain okno(*p);
        okno.resize(900, 600);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        NaplnKatalog(*p);
        okno.PouzijSloupce();
        auto* hlavicka = okno.findChild<QHeaderView*>("header2Seznam");
        auto* seznam = okno.findChild<SeznamZaznamu*>("list2Seznam");
        const auto soucet = [hlavicka] {
            int sirka = 0;
            for (int i = 0; i < hlavicka->count(); ++i) {
                sirka += hlavicka->sectionSize(i);
            }
            return sirka;
        };
        // Sorted by the performer, descending, with a narrow name column.
        emit hlavicka->sectionClicked(3);
        emit hlavicka->sectionClicked(3);
        hlavicka->resizeSection(2, 60);
        QVERIFY(soucet() < hlavicka->width() - 17);
        // The records have no performers: this order is the catalogue's, and its second
        // record, "Abeceda", is the third by name.
        const int radek = 1;
        seznam->setCurrentIndex(seznam->Model().index(radek, 0));
        const int32_t id = seznam->AktualniZaznam()->ID;
        okno.Akce("pmnuObnovitSloupce")->trigger();
        QCOMPARE(soucet(), hlavicka->width() - 17);
        QVERIFY(seznam->AktualniZaznam());
        QCOMPARE(seznam->AktualniZaznam()->ID, id);
        QVERIFY(seznam->AktualniRadek() != radek);
        QVERIFY(seznam->selectionModel()->isRowSelected(seznam->AktualniRadek(), {}));
        p->Db.Zmenena = false;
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
        QTRY_VERIFY_WITH_TIMEOUT(okno.Pracovnici().Hledani() != nullptr, 5000);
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

    // "Databáze → Statistika..." opens the statistics page of the database as it is at that
    // moment: a record added since shows at the next opening.
    void statistikaZMenu() {
        Domov domov;
        auto p = domov.Prostredi();
        TfrmMain okno(*p);
        okno.show();
        QAction* statistika = okno.Akce("mnuDBStatistika");
        QVERIFY(statistika);
        QCOMPARE(statistika->text(), Qs("Stat&istika..."));
        auto otevri = [&] {
            QString celkem;
            QTimer::singleShot(0, &okno, [&] {
                auto* d = qobject_cast<TfrmUnidlg*>(QApplication::activeModalWidget());
                QVERIFY(d);
                QCOMPARE(d->NazevStranky(), std::string("Statistika"));
                celkem = d->findChild<QLabel*>("label36Celkem")->text();
                d->findChild<QPushButton*>("btnZavrit")->click();
            });
            statistika->trigger();
            return celkem.toInt();
        };
        const int pred = otevri();
        p->Db.Pridej(TypKniha);
        QCOMPARE(otevri(), pred + 1);
        p->Db.Zmenena = false;
    }

    // "Soubor" offers the import and the export beside each other, and the export of the tab
    // opens its page.
    void importAExportZMenu() {
        Domov domov;
        auto p = domov.Prostredi();
        p->Db.VytvorUkazku();
        TfrmMain okno(*p);
        okno.show();
        auto* menu = okno.findChild<QMenu*>("mnuSoubor");
        QVERIFY(menu);
        const QList<QAction*> polozky = menu->actions();
        const auto import = std::find(polozky.begin(), polozky.end(), okno.Akce("mnuImportovat"));
        QVERIFY(import != polozky.end() && std::next(import) != polozky.end());
        QCOMPARE(*std::next(import), okno.Akce("mnuExportovat"));
        QCOMPARE(okno.Akce("mnuExportovat")->text(), Qs("E&xportovat..."));
        std::string otevrena;
        QTimer::singleShot(0, &okno, [&] {
            auto* d = qobject_cast<TfrmUnidlg*>(QApplication::activeModalWidget());
            QVERIFY(d);
            otevrena = d->NazevStranky();
            d->findChild<QPushButton*>("btnZavrit")->click();
        });
        okno.Akce("mnuExportovat")->trigger();
        QCOMPARE(otevrena, std::string("Export"));
        p->Db.Zmenena = false;
    }

    // The e-mail account is reached from "Nastavení" beside the proxy, and its SMTP
    // authentication from the account page.
    void emailovyUcetZMenu() {
        Domov domov;
        auto p = domov.Prostredi();
        TfrmMain okno(*p);
        okno.show();
        auto* menu = okno.findChild<QMenu*>("mnuNastaveni");
        QVERIFY(menu);
        const QList<QAction*> polozky = menu->actions();
        const auto proxy = std::find(polozky.begin(), polozky.end(), okno.Akce("mnuProxyServer"));
        QVERIFY(proxy != polozky.end() && std::next(proxy) != polozky.end());
        QAction* ucet = *std::next(proxy);
        QCOMPARE(ucet, okno.Akce("mnuEmailovyUcet"));
        QCOMPARE(ucet->text().remove('&'), Qs("E-mailový účet..."));
        QVERIFY(ucet->isEnabled());
        std::string ucetOtevren;
        std::string overeniOtevreno;
        QTimer::singleShot(0, &okno, [&] {
            auto* d = qobject_cast<TfrmUnidlg*>(QApplication::activeModalWidget());
            QVERIFY(d);
            ucetOtevren = d->NazevStranky();
            QTimer::singleShot(0, &okno, [&, d] {
                auto* vnoreny = qobject_cast<TfrmUnidlg*>(QApplication::activeModalWidget());
                QVERIFY(vnoreny && vnoreny != d);
                overeniOtevreno = vnoreny->NazevStranky();
                vnoreny->findChild<QPushButton*>("btnZavrit")->click();
            });
            d->findChild<QPushButton*>("btn31SMTPAuth")->click();
            d->findChild<QPushButton*>("btnZavrit")->click();
        });
        ucet->trigger();
        QCOMPARE(ucetOtevren, std::string("EmailovyUcet"));
        QCOMPARE(overeniOtevreno, std::string("SMTPAuth"));
    }

    // Ctrl+Shift+Tab, whether the platform reports the press as Tab or as Backtab, and
    // Alt+Enter by either Enter key; the menu shows the keys as the user presses them.
    void klavesoveZkratky_data() {
        QTest::addColumn<int>("klavesa");
        QTest::addColumn<int>("modifikatory");
        QTest::addColumn<bool>("zalozka");
        QTest::newRow("Ctrl+Shift+Tab")
            << int(Qt::Key_Tab) << int(Qt::ControlModifier | Qt::ShiftModifier) << true;
        QTest::newRow("Ctrl+Shift+Backtab")
            << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier) << true;
        QTest::newRow("Alt+Return") << int(Qt::Key_Return) << int(Qt::AltModifier) << false;
        QTest::newRow("Alt+keypad Enter")
            << int(Qt::Key_Enter) << int(Qt::AltModifier | Qt::KeypadModifier) << false;
    }
    void klavesoveZkratky() {
        QFETCH(int, klavesa);
        QFETCH(int, modifikatory);
        QFETCH(bool, zalozka);
        Domov domov;
        auto p = domov.Prostredi();
        TfrmMain okno(*p);
        okno.show();
        okno.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        QCOMPARE(okno.Akce("mnuPredchoziZalozku")->shortcut().toString(QKeySequence::PortableText),
                 QStringLiteral("Ctrl+Shift+Tab"));
        QCOMPARE(okno.Akce("mnuDBVlastnosti")->shortcut().toString(QKeySequence::PortableText),
                 QStringLiteral("Alt+Enter"));
        auto* zalozky = okno.findChild<QTabBar*>("tabset2Zalozky");
        ZavreniDialogu zavreni;
        if (!zalozka) {
            zavreni.Pripravit();
        }
        QTest::keyClick(Seznam(&okno), static_cast<Qt::Key>(klavesa), Qt::KeyboardModifiers(modifikatory));
        if (zalozka) {
            QCOMPARE(zalozky->currentIndex(), 3);
        } else {
            QCOMPARE(zavreni.Stranka, std::string("VlastnostiDatabaze"));
            QCOMPARE(zalozky->currentIndex(), 0);
        }
        p->Db.Zmenena = false;
    }

    // Every item of every menu of the window, the pop-up menus and the text fields' one
    // too, has an Alt letter of its own within its menu, taken from its caption.
    void mnemonikyPolozekMenu() {
        Domov domov;
        auto p = domov.Prostredi();
        TfrmMain okno(*p);
        okno.show();
        okno.PouzijSloupce();
        QList<QMenu*> menu = okno.findChildren<QMenu*>();
        QVERIFY(menu.size() >= 12);
        for (QMenu* m : menu) {
            QSet<QChar> pismena;
            for (QAction* a : m->actions()) {
                if (a->isSeparator()) {
                    continue;
                }
                const QString text = a->text();
                const QString popis = m->objectName() + QLatin1Char('/') + text;
                QVERIFY2(text.count(QLatin1Char('&')) == 1, qPrintable(popis));
                const qsizetype i = text.indexOf(QLatin1Char('&'));
                QVERIFY2(i + 1 < text.size() && text[i + 1].isLetterOrNumber(), qPrintable(popis));
                const QChar pismeno = text[i + 1].toLower();
                QVERIFY2(!pismena.contains(pismeno), qPrintable(popis));
                pismena.insert(pismeno);
            }
        }
        QCOMPARE(okno.Akce("mnuDBPrehledPujcek")->text().remove(QLatin1Char('&')),
                 QString::fromUtf8("Přehled půjček..."));
        p->Db.Zmenena = false;
    }

    // Ctrl with the keypad's 1, 2 and 3 adds a record of that kind at once, with NumLock
    // on (the digits) and off (the same keys report End, Down and PageDown).
    void ctrlNumerickaKlavesa_data() {
        QTest::addColumn<int>("klavesa");
        QTest::addColumn<int>("druh");
        QTest::newRow("Num 1") << int(Qt::Key_1) << int(TypAudio);
        QTest::newRow("Num 2") << int(Qt::Key_2) << int(TypVideo);
        QTest::newRow("Num 3") << int(Qt::Key_3) << int(TypKniha);
        QTest::newRow("Num End") << int(Qt::Key_End) << int(TypAudio);
        QTest::newRow("Num Down") << int(Qt::Key_Down) << int(TypVideo);
        QTest::newRow("Num PageDown") << int(Qt::Key_PageDown) << int(TypKniha);
    }
    void ctrlNumerickaKlavesa() {
        QFETCH(int, klavesa);
        QFETCH(int, druh);
        Domov domov;
        auto p = domov.Prostredi();
        TfrmMain okno(*p);
        okno.show();
        okno.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        ZavreniDialogu zavreni;
        zavreni.Pripravit();
        QTest::keyClick(Seznam(&okno), static_cast<Qt::Key>(klavesa),
                        Qt::ControlModifier | Qt::KeypadModifier);
        QCOMPARE(zavreni.Stranka, std::string("ZaznamAudioVideoKniha"));
        QCOMPARE(zavreni.Druh, druh);
        p->Db.Zmenena = false;
    }

    // The four display modes carry check marks, not radio bullets, and picking the mode
    // already shown keeps its mark; the sidebar's places stay radio items.
    void rezimyZobrazeniSeZaskrtnutim() {
        Domov domov;
        auto p = domov.Prostredi();
        TfrmMain okno(*p);
        okno.show();
        const char* rezimy[] = {"mnuZobrZakladni", "mnuZobrBezNahledu", "mnuZobrPujcovna", "mnuZobrVlastni"};
        for (const char* jmeno : rezimy) {
            QAction* a = okno.Akce(jmeno);
            QVERIFY(a->isCheckable());
            QVERIFY2(!a->actionGroup() || !a->actionGroup()->isExclusive(), jmeno);
        }
        for (const char* jmeno : {"mnuSidebarSkryt", "mnuSidebarVlevo", "mnuSidebarVpravo"}) {
            QVERIFY2(okno.Akce(jmeno)->actionGroup() && okno.Akce(jmeno)->actionGroup()->isExclusive(),
                     jmeno);
        }
        for (int opakovani = 0; opakovani < 2; ++opakovani) {
            okno.Akce("mnuZobrPujcovna")->trigger();
            for (const char* jmeno : rezimy) {
                QCOMPARE(okno.Akce(jmeno)->isChecked(), std::string_view(jmeno) == "mnuZobrPujcovna");
            }
        }
        QCOMPARE(p->Setup.Vrat(nastaveni::TypZobrazeniSloupcu), 2);
        p->Db.Zmenena = false;
    }

    // The lending items copy the sidebar button's caption as it is, with their Alt letter.
    void pujcitVratitJakoTlacitko() {
        Domov domov;
        auto p = domov.Prostredi();
        TfrmMain okno(*p);
        okno.show();
        okno.PouzijSloupce();
        auto* tlacitko = okno.findChild<QPushButton*>("btnPujcitVratit");
        QVERIFY(tlacitko->text().startsWith(QString::fromUtf8("Půjčit ")));
        QCOMPARE(okno.Akce("mnuDBPujcitVratit")->text().remove(QLatin1Char('&')), tlacitko->text());
        QCOMPARE(okno.Akce("pmnuDBPujcitVratit")->text().remove(QLatin1Char('&')), tlacitko->text());
        QCOMPARE(okno.Akce("mnuDBPujcitVratit")->text().count(QLatin1Char('&')), 1);
        p->Db.Zmenena = false;
    }

    // Normal and maximised windows store the same normal bounds, and the next start
    // puts the window exactly there.
    void geometrieBezPosunu_data() {
        QTest::addColumn<bool>("maximalizovano");
        QTest::newRow("normal") << false;
        QTest::newRow("maximised") << true;
    }
    void geometrieBezPosunu() {
        QFETCH(bool, maximalizovano);
        Domov domov;
        const QRect mista(110, 120, 900, 640);
        {
            auto p = domov.Prostredi();
            TfrmMain okno(*p);
            okno.show();
            okno.setGeometry(mista);
            QVERIFY(QTest::qWaitForWindowExposed(&okno));
            if (maximalizovano) {
                okno.showMaximized();
                QTRY_VERIFY(okno.isMaximized());
            }
            domov.zpravy.Odpovez(TNOdpoved::Ne);
            QVERIFY(okno.close());
            QCOMPARE(p->Setup.Vrat(nastaveni::Maximalizovano), maximalizovano);
            QCOMPARE(QRect(p->Setup.Vrat(nastaveni::OknoX), p->Setup.Vrat(nastaveni::OknoY),
                           p->Setup.Vrat(nastaveni::SirkaOkna), p->Setup.Vrat(nastaveni::VyskaOkna)),
                     mista);
        }
        auto p = domov.Prostredi();
        TfrmMain okno(*p);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        if (maximalizovano) {
            QTRY_VERIFY(okno.isMaximized());
        }
        QCOMPARE(maximalizovano ? okno.normalGeometry() : okno.geometry(), mista);
        p->Db.Zmenena = false;
        p->Setup.Nastav(nastaveni::Maximalizovano, false);
    }

    // A close that the user refuses keeps the exit command's answers: the database he
    // declined to save stays unsaved at the next close, with no second question.
    void odmitnuteZavreniDrziOdpovedi() {
        Domov domov;
        auto p = domov.Prostredi();
        const fs::path cil = domov.slozka / "moje.dtb";
        TfrmMain okno(*p);
        okno.show();
        domov.dialogy.odpovedi.push_back(TNVybranySoubor{cil, 1});
        QVERIFY(okno.Soubor().UlozitJako());
        const auto velikost = fs::file_size(cil);
        p->Db.Pridej(1);
        p->Db.NastavZmeny(true, true);
        p->Kontakty.Zmeneno = true;
        p->Setup.Nastav(nastaveni::SouborKontakty, TNString());
        domov.zpravy.Vymaz();
        // Konec: No for the database, Yes for the contacts, whose save dialog is
        // cancelled; the close then asks about the unnamed contacts and Cancel refuses it.
        domov.zpravy.Odpovez(TNOdpoved::Ne);
        domov.zpravy.Odpovez(TNOdpoved::Ano);
        domov.zpravy.Odpovez(TNOdpoved::Zrusit);
        okno.Zavreni().Konec();
        QVERIFY(okno.isVisible());
        QCOMPARE(domov.zpravy.Zpravy().size(), size_t{3});
        QCOMPARE(domov.zpravy.Zpravy()[2].Text,
                 std::string("Kontakty nejsou uloženy.\nPřejete si soubor uložit?"));
        // The window's own close: nothing about the database, which stays as it was.
        domov.zpravy.Vymaz();
        domov.zpravy.Odpovez(TNOdpoved::Ne);
        QVERIFY(okno.close());
        QCOMPARE(domov.zpravy.Zpravy().size(), size_t{1});
        QCOMPARE(domov.zpravy.Zpravy()[0].Text,
                 std::string("Kontakty nejsou uloženy.\nPřejete si soubor uložit?"));
        QCOMPARE(fs::file_size(cil), velikost);
    }

    // The tips page comes at exit unless the user turned it off.
    void viteZePriKonci_data() {
        QTest::addColumn<bool>("nezobrazovat");
        QTest::newRow("shown") << false;
        QTest::newRow("turned off") << true;
    }
    void viteZePriKonci() {
        QFETCH(bool, nezobrazovat);
        Domov domov;
        auto p = domov.Prostredi();
        TfrmMain okno(*p);
        okno.show();
        p->Db.Zmenena = false;
        p->Kontakty.Zmeneno = false;
        p->Setup.Nastav(nastaveni::NezobrazovatViteZe, nezobrazovat);
        ZavreniDialogu zavreni;
        zavreni.Pripravit();
        QVERIFY(okno.close());
        QCOMPARE(zavreni.Stranka, nezobrazovat ? std::string() : std::string("ViteZe"));
    }

    // One-time backup with the covers, then the restore: an unnamed, changed database
    // with the same records, and the backup file untouched.
    void jednorazovaZalohaAObnoveni() {
        test::PevneHodiny hodiny(TNDatumCas::Datum(14, 5, 2022));
        Domov domov;
        auto p = domov.Prostredi();
        TfrmMain okno(*p);
        okno.show();
        const fs::path db = domov.slozka / "sbirka.dtb";
        UlozSObalem(*p, okno, db, domov);
        const std::string obrazek = p->Db.Zaznamy[0].Obaly[0].Soubor.Utf8();
        const QString titulek = okno.windowTitle();
        p->Db.NazevDatabaze = TNString::ZUtf8("Změněná");
        p->Db.NastavZmeny(false, true);

        const fs::path zalohy = domov.slozka / "zálohy";
        fs::create_directories(zalohy);
        const fs::path zaloha = zalohy / "kopie.dtb";
        domov.zpravy.Vymaz();
        domov.dialogy.dotazy.clear();
        domov.dialogy.odpovedi.push_back(TNVybranySoubor{zaloha, 1});
        okno.Akce("mnuZalohovatDB")->trigger();
        QCOMPARE(domov.dialogy.dotazy.back().Titulek, std::string("Zálohovat databázi Kavilon Diskotar..."));
        // The first backup starts in the data folder, never the process's working folder.
        QCOMPARE(domov.dialogy.dotazy.back().PocatecniSlozka, p->HodnotyDatabaze_.SlozkaDat());
        QCOMPARE(domov.dialogy.dotazy.back().NazevSouboru, std::string("Záloha 2022-05-14 sbirka.dtb"));
        QVERIFY(fs::exists(zaloha));
        QVERIFY(fs::exists(zalohy / "obaly_sbirka.dtb" / obrazek));
        QCOMPARE(domov.zpravy.Zpravy().size(), size_t{1});
        QCOMPARE(domov.zpravy.Zpravy()[0],
                 test::OcekavanaZprava(
                     "Databáze aplikace Kavilon Diskotar byla úspěšně zálohována do souboru kopie.dtb",
                     "Zálohováno"));
        // The window still holds its own file, changed.
        QCOMPARE(p->Db.SouborDatabaze.Utf8(), db.string());
        QVERIFY(p->Db.Zmenena);
        QCOMPARE(okno.windowTitle(), titulek);

        // Cancel in the question before the restore leaves everything.
        domov.zpravy.Vymaz();
        domov.zpravy.Odpovez(TNOdpoved::Zrusit);
        okno.Akce("mnuObnovitDB")->trigger();
        QCOMPARE(domov.zpravy.Zpravy().back(),
                 test::OcekavanaZprava("Právě otevřená databáze byla změněna.\nPřejete si soubor uložit?",
                                       "Uložení databáze"));
        QCOMPARE(p->Db.SouborDatabaze.Utf8(), db.string());
        QCOMPARE(p->Db.NazevDatabaze.Utf8(), std::string("Změněná"));

        // No, then the backup: unnamed and changed, its records and name.
        const std::string obsahZalohy = Obsah(zaloha);
        p->Db.NovaDatabaze();
        p->Db.NastavZmeny(true, true);
        domov.zpravy.Vymaz();
        domov.zpravy.Odpovez(TNOdpoved::Ne);
        domov.dialogy.odpovedi.push_back(TNVybranySoubor{zaloha, 1});
        okno.Akce("mnuObnovitDB")->trigger();
        QCOMPARE(domov.dialogy.dotazy.back().Titulek, std::string("Obnovit databázi Kavilon Diskotar..."));
        QVERIFY(domov.dialogy.dotazy.back().NazevSouboru.empty());
        // The restore starts where the backup went.
        QCOMPARE(domov.dialogy.dotazy.back().PocatecniSlozka, zalohy);
        QCOMPARE(p->Db.Pocet(), 1);
        QCOMPARE(p->Db.Zaznamy[0].Nazev.Utf8(), std::string("Album s obalem"));
        QVERIFY(p->Db.SouborDatabaze.Prazdny());
        QVERIFY(p->Db.Zmenena);
        // "Uložit jako" proposes the restored file's name (cancelled here).
        okno.Akce("mnuUlozitJako")->trigger();
        QCOMPARE(domov.dialogy.dotazy.back().Titulek, std::string("Uložit databázi jako..."));
        QCOMPARE(domov.dialogy.dotazy.back().NazevSouboru, std::string("kopie.dtb"));
        // Closing asks for a file; No leaves the backup as it was.
        domov.zpravy.Vymaz();
        domov.zpravy.Odpovez(TNOdpoved::Ne);
        QVERIFY(okno.close());
        QCOMPARE(domov.zpravy.Zpravy()[0].Text,
                 std::string("Databáze není uložena.\nPřejete si ji uložit do souboru?"));
        QCOMPARE(Obsah(zaloha), obsahZalohy);
    }

    // An automatic backup into a folder that is gone says so once and switches itself
    // off, and the menu's check mark follows; the save itself is done.
    void automatickaZalohaDoChybejiciSlozky_data() {
        QTest::addColumn<bool>("kontakty");
        QTest::newRow("database") << false;
        QTest::newRow("contacts") << true;
    }
    void automatickaZalohaDoChybejiciSlozky() {
        QFETCH(bool, kontakty);
        Domov domov;
        auto p = domov.Prostredi();
        TfrmMain okno(*p);
        okno.show();
        const KlicPrepinace& povolit =
            kontakty ? nastaveni::PovolitZalohovaniKontaktu : nastaveni::PovolitZalohovaniMediaListu;
        const KlicTextu& slozka =
            kontakty ? nastaveni::SlozkaZalohovaniKontaktu : nastaveni::SlozkaZalohovaniMediaListu;
        const char* polozka =
            kontakty ? "mnuPovolitAutomatickeZalohovaniKontaktu" : "mnuPovolitAutomatickeZalohovaniDB";
        const fs::path chybi = domov.slozka / "smazaná";
        fs::create_directories(chybi);
        // The switch by its menu item, which opens the page; the page takes the folder.
        QTimer::singleShot(0, &okno, [&] {
            auto* d = qobject_cast<TfrmUnidlg*>(QApplication::activeModalWidget());
            QVERIFY(d);
            QCOMPARE(d->NazevStranky(), std::string("AutomatickeZalohovani"));
            QCOMPARE(d->Index(), kontakty ? 1 : 0);
            auto* pole = d->findChild<QLineEdit*>("diredit16Slozka");
            pole->clear();
            pole->insert(QString::fromStdString(chybi.string()));
            d->findChild<QPushButton*>("btnUlozit")->click();
        });
        okno.Akce(polozka)->trigger();
        QVERIFY(p->Setup.Vrat(povolit));
        QVERIFY(okno.Akce(polozka)->isChecked());
        QCOMPARE(p->Setup.Vrat(slozka).Utf8(), chybi.string());
        fs::remove(chybi);

        domov.zpravy.Vymaz();
        const fs::path soubor = domov.slozka / (kontakty ? "kontakty.dat" : "db.dtb");
        domov.dialogy.odpovedi.push_back(TNVybranySoubor{soubor, 1});
        QVERIFY(kontakty ? okno.Kontakty().UlozitJako() : okno.Soubor().UlozitJako());
        QVERIFY(fs::exists(soubor));
        QCOMPARE(domov.zpravy.Zpravy().size(), size_t{1});
        QCOMPARE(
            domov.zpravy.Zpravy()[0],
            test::OcekavanaZprava(
                std::string(kontakty ? "Složka pro automatické zálohování kontaktů neexistuje!\nAutomatické "
                                       "zálohování bude nyní vypnuto."
                                     : "Složka pro automatické zálohování databáze Kavilon Diskotar "
                                       "neexistuje!\nAutomatické zálohování bude nyní vypnuto."),
                "Chyba"));
        QVERIFY(!p->Setup.Vrat(povolit));
        QVERIFY(!okno.Akce(polozka)->isChecked());
        // Off now: the next save is silent.
        domov.zpravy.Vymaz();
        QVERIFY(kontakty ? okno.Kontakty().Ulozit() : okno.Soubor().Ulozit());
        QVERIFY(domov.zpravy.Zpravy().empty());
        p->Db.Zmenena = false;
        p->Kontakty.Zmeneno = false;
    }

    // The contacts' one-time backup proposes the dated name and confirms the copy.
    void jednorazovaZalohaKontaktu() {
        test::PevneHodiny hodiny(TNDatumCas::Datum(14, 5, 2022));
        Domov domov;
        auto p = domov.Prostredi();
        TfrmMain okno(*p);
        okno.show();
        const fs::path zaloha = domov.slozka / "kontakty-zaloha.dat";
        domov.zpravy.Vymaz();
        domov.dialogy.dotazy.clear();
        domov.dialogy.odpovedi.push_back(TNVybranySoubor{zaloha, 1});
        okno.Akce("mnuZalohovatKontakty")->trigger();
        QCOMPARE(domov.dialogy.dotazy.back().Titulek, std::string("Zálohovat kontakty..."));
        QCOMPARE(domov.dialogy.dotazy.back().NazevSouboru,
                 "Záloha 2022-05-14 " + p->HodnotyKontaktu_.SouborKontakty().filename().string());
        QVERIFY(fs::exists(zaloha));
        QCOMPARE(domov.zpravy.Zpravy().back().Text,
                 std::string("Databáze kontaktů byla úspěšně zálohována do souboru kontakty-zaloha.dat"));
        // A folder that cannot be written to is reported, not passed over.
        domov.zpravy.Vymaz();
        domov.dialogy.odpovedi.push_back(TNVybranySoubor{domov.slozka / "neni" / "k.dat", 1});
        okno.Akce("mnuZalohovatKontakty")->trigger();
        QCOMPARE(domov.zpravy.Zpravy().size(), size_t{1});
        QCOMPARE(domov.zpravy.Zpravy()[0].Titulek, std::string("Soubor nelze uložit"));
        p->Db.Zmenena = false;
        p->Kontakty.Zmeneno = false;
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

    // A protected database: the next start asks for its password and opens it with the
    // right one; a prompt left without it keeps the file and its path and replaces
    // nothing, also when the program then ends.
    void chranenaDatabazePoZadaniHesla() {
        Domov domov;
        const fs::path cil = domov.slozka / "chranena.dtb";
        {
            auto p = domov.Prostredi();
            TfrmMain okno(*p);
            p->Db.ChranenaHeslem = true;
            QVERIFY(p->Db.NastavHeslo("Tajne1"));
            QVERIFY(p->Databaze.UlozDatabazi(cil, true, true));
            QVERIFY(okno.close());
        }
        const std::string puvodni = Obsah(cil);
        {
            auto p = domov.Prostredi();
            bool zeptano = false;
            NaStrance("ZadatHesloDatabaze", [&](TfrmUnidlg& d) {
                zeptano = true;
                d.findChild<QLineEdit*>("edit12Heslo")->insert(QStringLiteral("Tajne1"));
                d.findChild<QPushButton*>("btnUlozit")->click();
            });
            TfrmMain okno(*p);
            okno.show();
            QTRY_VERIFY_WITH_TIMEOUT(zeptano, 10000);
            QTRY_COMPARE_WITH_TIMEOUT(p->Db.Pocet(), 3, 10000);
            QCOMPARE(fs::path(p->Db.SouborDatabaze.Utf8()), cil);
            QCOMPARE(Radku(&okno), 3);
            QVERIFY(okno.close());
        }
        QCOMPARE(Obsah(cil), puvodni);
        {
            auto p = domov.Prostredi();
            bool zeptano = false;
            NaStrance("ZadatHesloDatabaze", [&](TfrmUnidlg& d) {
                zeptano = true;
                domov.zpravy.Odpovez(TNOdpoved::Ano);
                d.findChild<QPushButton*>("btnZavrit")->click();
            });
            TfrmMain okno(*p);
            okno.show();
            QTRY_VERIFY_WITH_TIMEOUT(zeptano, 10000);
            QTRY_VERIFY_WITH_TIMEOUT(!p->Databaze.CekaNaHeslo(), 10000);
            QCOMPARE(QString::fromStdString(domov.zpravy.Zpravy().back().Titulek),
                     QString::fromUtf8("Heslo nezadáno"));
            QCOMPARE(p->Db.Pocet(), 0);
            QVERIFY(p->Db.SouborDatabaze.Prazdny());
            QCOMPARE(p->HodnotyDatabaze_.SouborMediaList(), cil);
            // Saving now asks for a new file; nothing goes over the protected one.
            QCOMPARE(okno.Soubor().Ulozit(), false);
            QVERIFY(okno.close());
        }
        QCOMPARE(Obsah(cil), puvodni);
        // The path stays for the next start.
        auto p = domov.Prostredi();
        NaStrance("ZadatHesloDatabaze", [&](TfrmUnidlg& d) {
            domov.zpravy.Odpovez(TNOdpoved::Ano);
            d.findChild<QPushButton*>("btnZavrit")->click();
        });
        TfrmMain okno(*p);
        QVERIFY(p->Databaze.CekaNaHeslo());
        QTRY_VERIFY_WITH_TIMEOUT(!p->Databaze.CekaNaHeslo(), 10000);
        QVERIFY(okno.close());
    }

    // F9 with a changed database asks, saves, and the login page lets another user in:
    // the window then shows that user's files. An account that does not log in by itself
    // is asked for at the next start, before any of its files is read.
    void odhlaseniAPrihlaseniDruhehoUzivatele() {
        Domov domov;
        const fs::path adminova = domov.slozka / "adminova.dtb";
        auto p = domov.Prostredi();
        p->Uzivatele.NastavNarocnostHashe(TNNarocnostHashe::Nejnizsi());
        // Eva's own database, where her data folder keeps it by default.
        const fs::path evina = p->Slozky.ZajistiSlozku(p->Slozky.DatovaSlozka("eva")) /
                               p->Slozky.VychoziDatabaze("eva").filename();
        p->Db.NovaDatabaze();
        p->Db.Zaznamy[static_cast<size_t>(p->Db.Pridej(2))].Nazev = TNString::ZUtf8("Evin film");
        QVERIFY(p->Databaze.UlozDatabazi(evina, false, false));
        {
            TfrmMain okno(*p);
            okno.show();
            QVERIFY(okno.Relace().JePrihlasen());
            QVERIFY(p->Databaze.UlozDatabazi(adminova, true, true));
            p->Db.Pridej(1);
            p->Db.NastavZmeny(true, true);
            QCOMPARE(p->Uzivatele.VytvorUcet("eva", "Eva", "Heslo1", "Heslo1"), 1);
            domov.zpravy.Vymaz();

            domov.zpravy.Odpovez(TNOdpoved::Ano);
            NaStrance("Login", [&](TfrmUnidlg& d) {
                // Logged out: nothing of the previous user stays in the window.
                QCOMPARE(Radku(&okno), 0);
                d.findChild<QComboBox*>("combo27Uzivatel")->setCurrentIndex(1);
                d.findChild<QLineEdit*>("edit27Heslo")->insert(QStringLiteral("Heslo1"));
                d.findChild<QCheckBox*>("check27Autologin")->setChecked(false);
                d.findChild<QPushButton*>("btnUlozit")->click();
            });
            QVERIFY(okno.Akce("mnuLogin")->isEnabled());
            QCOMPARE(okno.Akce("mnuLogin")->shortcut(), QKeySequence(Qt::Key_F9));
            okno.Akce("mnuLogin")->trigger();
            QCOMPARE(QString::fromStdString(domov.zpravy.Zpravy().front().Titulek),
                     QString::fromUtf8("Uložení databáze"));
            QCOMPARE(p->JmenoUzivatele(), std::string("eva"));
            QVERIFY(okno.Relace().JePrihlasen());
            QCOMPARE(p->Db.Pocet(), 1);
            QCOMPARE(p->Db.Zaznamy[0].Nazev, TNString::ZUtf8("Evin film"));
            QCOMPARE(Radku(&okno), 1);
            QVERIFY(okno.windowTitle().contains(QStringLiteral("[eva]")));
            // Eva's own settings came with the login; the tips would wait at the exit.
            p->Setup.Nastav(nastaveni::NezobrazovatViteZe, true);
            QVERIFY(okno.close());
        }
        // The admin's changed database was saved before the logout.
        {
            TNMediaList db(p->Common);
            std::vector<uint8_t> data;
            QVERIFY(NactiCelySoubor(adminova, data));
            QCOMPARE(db.Nacti(data, TNString()), TNVysledekNacteni::Uspech);
            QCOMPARE(db.Pocet(), 4);
        }

        // Eva does not log in by itself: the next start waits for the login page.
        const fs::path evinoNastaveni = p->Slozky.SouborNastaveni("eva");
        const std::string nastaveni = Obsah(evinoNastaveni);
        {
            auto dalsi = domov.Prostredi();
            bool zeptano = false;
            NaStrance("Login", [&](TfrmUnidlg& d) {
                zeptano = true;
                d.findChild<QPushButton*>("btnZavrit")->click();
            });
            TfrmMain okno(*dalsi);
            okno.show();
            QVERIFY(!okno.Relace().JePrihlasen());
            QCOMPARE(dalsi->Db.Pocet(), 0);
            QTRY_VERIFY_WITH_TIMEOUT(zeptano, 10000);
            // "Ukončit program": the window closes and nobody's files are written.
            QTRY_VERIFY_WITH_TIMEOUT(!okno.isVisible(), 10000);
        }
        QCOMPARE(Obsah(evinoNastaveni), nastaveni);
        auto dalsi = domov.Prostredi();
        dalsi->Uzivatele.NastavNarocnostHashe(TNNarocnostHashe::Nejnizsi());
        NaStrance("Login", [&](TfrmUnidlg& d) {
            QCOMPARE(d.findChild<QComboBox*>("combo27Uzivatel")->currentIndex(), 1);
            d.findChild<QLineEdit*>("edit27Heslo")->insert(QStringLiteral("Heslo1"));
            d.findChild<QPushButton*>("btnUlozit")->click();
        });
        TfrmMain okno(*dalsi);
        okno.show();
        QTRY_VERIFY_WITH_TIMEOUT(okno.Relace().JePrihlasen(), 10000);
        QCOMPARE(dalsi->Db.Pocet(), 1);
        dalsi->Setup.Nastav(nastaveni::NezobrazovatViteZe, true);
        QVERIFY(okno.close());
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
    // A start on a saved database changes nothing by itself: the window idles, the birthday
    // page opens and closes, and the exit asks no question about the database.
    void restartNeoznaciDatabaziZmenenou() {
        test::PevneHodiny hodiny(TNDatumCas::Datum(14, 5, 2022));
        Domov domov;
        const fs::path db = domov.slozka / "sbirka.dtb";
        {
            auto p = domov.Prostredi();
            TfrmMain okno(*p);
            okno.show();
            QVERIFY(QTest::qWaitForWindowExposed(&okno));
            domov.dialogy.odpovedi.push_back(TNVybranySoubor{db, 1});
            QVERIFY(okno.Soubor().UlozitJako());
            // The window ends wider than it was when the file was saved, so the file's
            // columns were laid out for another width than the next start has.
            okno.resize(okno.width() + 120, okno.height());
            QApplication::processEvents();
            p->Db.Zmenena = false;
            QVERIFY(okno.close());
        }
        auto p = domov.Prostredi();
        TfrmMain okno(*p);
        TNKontakty& k = p->Kontakty;
        k.AktivniKontakt = TNKontakt();
        k.AktivniKontakt.CeleJmeno = TNString::ZUtf8("Oslavenec");
        k.AktivniKontakt.DatumNarozeni = TNDatumCas::Datum(14, 5, 1990);
        k.AktivniKontakt.Upozornovat = true;
        QVERIFY(k.UlozAktivniJakoNovy() >= 0);
        k.Zmeneno = false;
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QCOMPARE(p->Db.SouborDatabaze.Utf8(), db.string());
        auto* pruh = okno.findChild<InformacniPruh*>();
        QTRY_VERIFY_WITH_TIMEOUT(p->Global.Informace.Pocet() > 0, 5000);
        QTest::qWait(300);
        QVERIFY(!p->Db.Zmenena);
        const TNInformace* info = p->Global.Informace.Informace(p->Global.Informace.Pocet() - 1);
        QCOMPARE(info->Typ, 1);
        bool otevrena = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TfrmUnidlg*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            otevrena = dialog->NazevStranky() == "Narozeniny";
            dialog->findChild<QPushButton*>("btnZavrit")->click();
        });
        emit pruh->InformaceKliknuta(info->Typ, info->Hodnota);
        QVERIFY(otevrena);
        QTest::qWait(100);
        QVERIFY(!p->Db.Zmenena);
        domov.zpravy.Vymaz();
        okno.Zavreni().Konec();
        for (const auto& z : domov.zpravy.Zpravy()) {
            QVERIFY2(z.Text.find("Databáze") == std::string::npos, z.Text.c_str());
        }
    }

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
