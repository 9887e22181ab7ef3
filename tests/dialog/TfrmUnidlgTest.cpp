/*
 * Drives TfrmUnidlg dialogs through a registered test page and checks how they open, close, save,
 * nest, look and offer commands. A ChovaniStranky holds what the page should do and counts what
 * was asked of it; it is read while the dialog runs, so a test can change it after registering the
 * page. Modal tests block inside UniDialog, so their actions are queued from the page's activation
 * and must close the dialog before any result can be compared. Layout and menu tests build a
 * dialog directly, call AktivujDialog and inspect it without a modal loop.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>
#include <vector>

#include "dialog/TNPopupText.h"
#include "gui/TextQt.h"
#include "tests/dialog/Pomocne.h"
#include "tests/support/ZpravyQt.h"

namespace diskotar::test {

namespace {

// The ways a dialog can be left.
enum Cesta { TlacitkoZavrit, Esc, RamecekOkna, MenuZavrit, TlacitkoUlozit, Enter };

// Takes an int because the data tables store the enum in int columns. Controls are found by object
// name, so renaming a widget or action in the dialog breaks the tests that come through here.
void Proved(TfrmUnidlg& d, int cesta) {
    switch (cesta) {
        case TlacitkoZavrit:
            d.findChild<QPushButton*>("btnZavrit")->click();
            break;
        case Esc:
            QTest::keyClick(&d, Qt::Key_Escape);
            break;
        case RamecekOkna:
            // Stands for the window frame's close button, which reaches the dialog as a close
            // event, just as close() does.
            d.close();
            break;
        case MenuZavrit:
            d.findChild<QAction*>("mnuZavritOkno")->trigger();
            break;
        case TlacitkoUlozit:
            d.findChild<QPushButton*>("btnUlozit")->click();
            break;
        case Enter:
            // Enter in a line edit goes to the default button.
            QTest::keyClick(d.findChild<QLineEdit*>("edit99Text"), Qt::Key_Return);
            break;
        default:
            // QFAIL returns from this function alone: the test is marked as failed, but the
            // calling step carries on.
            QFAIL("neznámá cesta");
    }
}

// Opens the test page modally and runs krok once its dialog is running.
bool OtevriAProved(ProstrediTestu& p, ChovaniStranky& ch, std::function<void(TfrmUnidlg&)> krok) {
    // Replaces any PriAktivaci handler already set on ch. The step is queued, because at
    // activation the caller is still inside the opening code. The dialog's address is copied,
    // since the reference parameter d is gone when the queued step runs.
    ch.PriAktivaci = [krok](TfrmUnidlg& d) { Pozdeji(&d, [dialog = &d, krok] { krok(*dialog); }); };
    // Blocks until the dialog closes, so krok has to leave it by some path. The result is true
    // after a save and false after any other way out.
    return p.Dialogy.UniDialog("Test", nullptr, 0, 0);
}

// QImage::pixel returns a QRgb, and building a QColor from it drops the alpha, so the result
// compares equal to an opaque three-part colour. The coordinates are image pixels, which match
// widget coordinates at a device pixel ratio of 1.
QColor Pixel(const QImage& obraz, int x, int y) {
    return QColor(obraz.pixel(x, y));
}

}  // namespace

// Qt Test finds the tests through the private slots. A slot ending in _data fills the table for
// the slot of the same name, which then runs once per row. Each test builds its own
// ProstrediTestu, so open dialogs, settings and messages do not carry over from one test or row to
// the next.
class TestRamce : public QObject {
    Q_OBJECT
private slots:
    void neotevritelnaStranka_data();
    void neotevritelnaStranka();
    void dvaatricatyVnorenychDialogu();
    void zavreni_data();
    void zavreni();
    void zavreniOdmitnuto_data();
    void zavreniOdmitnuto();
    void zavreniUkonciProgram_data();
    void zavreniUkonciProgram();
    void poUlozeni_data();
    void poUlozeni();
    void tlacitka_data();
    void tlacitka();
    void nadpis_data();
    void nadpis();
    void centrovani_data();
    void centrovani();
    void vzhled();
    void presypaciHodiny();
    void hlavniMenu();
    void napoveda();
    void aktivaceJednou();
    void upravyVDialogu();
};

// Two causes of failure that must look the same from outside: a name with no registered page, and
// a registered page that refuses. The first row leaves otevrit true, so the name alone causes its
// failure.
void TestRamce::neotevritelnaStranka_data() {
    QTest::addColumn<QString>("stranka");
    QTest::addColumn<bool>("otevrit");
    QTest::newRow("neznámá stránka") << "Neexistuje" << true;
    QTest::newRow("stránka odmítne otevření") << "Test" << false;
}

void TestRamce::neotevritelnaStranka() {
    QFETCH(QString, stranka);
    QFETCH(bool, otevrit);
    ProstrediTestu p;
    ChovaniStranky ch;
    ch.Otevrit = otevrit;
    PridejTestovaciStranku(p, "Test", ch);
    Hlidac hlidac(p.Dialogy);

    // No modal loop may start here: UniDialog has to return false by itself, as nothing in this
    // test would close a dialog.
    QVERIFY(!p.Dialogy.UniDialog(stranka.toStdString(), nullptr, 0, 0));
    QVERIFY(!hlidac.Zasahl());
    QCOMPARE(ch.Aktivovano, 0);  // never shown
    // The failed dialog must give its slot back, so both the count and slot 0 are empty again.
    QCOMPARE(p.Dialogy.Pocet(), 0);
    QCOMPARE(p.Dialogy.Dialog(0), nullptr);
    QCOMPARE(p.Zpravy.Zpravy().size(), size_t{1});
    QCOMPARE(p.Zpravy.Zpravy()[0],
             test::OcekavanaZprava("Chyba při inicializaci dialogového okna!", "CHYBA", TNIkona::Chyba));
}

// Each activated dialog queues a step that opens the same page again from itself, so the nesting
// grows by one until the table is full. With 32 dialogs open the next call is refused, the deepest
// dialog closes itself, and each outer call then returns and closes its own dialog in turn.
void TestRamce::dvaatricatyVnorenychDialogu() {
    ProstrediTestu p;
    ChovaniStranky ch;
    PridejTestovaciStranku(p, "Test", ch);
    Hlidac hlidac(p.Dialogy, 60000);

    std::vector<int> sloty;
    // The starting values are ones the checks below reject, so the test fails if the refusal step
    // is never reached.
    bool otevren33 = true;
    int pocetPoOdmitnuti = -1;
    int viditelnychPoOdmitnuti = -1;
    size_t zpravPoOdmitnuti = 0;
    ch.PriAktivaci = [&](TfrmUnidlg& d) {
        sloty.push_back(d.Slot());
        // The locals are captured by reference, which holds because the outermost UniDialog call
        // below does not return until the nested steps have finished. The dialog's address is
        // captured by value, since d itself ends with this handler.
        Pozdeji(&d, [&, dialog = &d] {
            // Counts this dialog too: 1 in the outermost step and 32 in the deepest. Just the
            // deepest step therefore meets the limit below and takes the measurements.
            const int predtim = p.Dialogy.Pocet();
            const bool vnoreny = dialog->UniDialog("Test", dialog, 0, 0);
            if (predtim == TNOtevreneDialogy::MaxDialogu) {
                otevren33 = vnoreny;
                pocetPoOdmitnuti = p.Dialogy.Pocet();
                viditelnychPoOdmitnuti = 0;
                for (int i = 0; i < TNOtevreneDialogy::MaxDialogu; ++i) {
                    TfrmUnidlg* otevreny = p.Dialogy.Dialog(i);
                    // The table index and the dialog's own Slot() must agree, and the refused
                    // attempt must not have hidden or replaced a dialog already open.
                    if (otevreny && otevreny->isVisible() && otevreny->Slot() == i) {
                        ++viditelnychPoOdmitnuti;
                    }
                }
                zpravPoOdmitnuti = p.Zpravy.Zpravy().size();
            }
            // Runs after the nested call has returned, so the dialogs close from the innermost
            // outwards. Without it the enclosing UniDialog would not return.
            dialog->btnZavritClick();
        });
    };

    QVERIFY(!p.Dialogy.UniDialog("Test", nullptr, 0, 0));
    QVERIFY(!hlidac.Zasahl());
    std::vector<int> ocekavaneSloty(TNOtevreneDialogy::MaxDialogu);
    for (int i = 0; i < TNOtevreneDialogy::MaxDialogu; ++i) {
        ocekavaneSloty[static_cast<size_t>(i)] = i;
    }
    // Slots are handed out in opening order, 0 to 31. The refused dialog adds no entry, because
    // its page is never activated.
    QCOMPARE(sloty, ocekavaneSloty);
    QVERIFY(!otevren33);
    QCOMPARE(pocetPoOdmitnuti, 32);
    QCOMPARE(viditelnychPoOdmitnuti, 32);
    QCOMPARE(zpravPoOdmitnuti, size_t{1});
    // Still a single message after unwinding: closing the 32 dialogs adds none.
    QCOMPARE(p.Zpravy.Zpravy().size(), size_t{1});
    QCOMPARE(p.Zpravy.Zpravy()[0],
             test::OcekavanaZprava("Dialogové okno se nepodařilo otevřít!", "CHYBA", TNIkona::Chyba));
    QCOMPARE(p.Dialogy.Pocet(), 0);
    for (int i = 0; i < TNOtevreneDialogy::MaxDialogu; ++i) {
        QCOMPARE(p.Dialogy.Dialog(i), nullptr);
    }
}

// The second column is the value UniDialog must return for that way out.
void TestRamce::zavreni_data() {
    QTest::addColumn<int>("cesta");
    QTest::addColumn<bool>("ulozeno");
    QTest::newRow("tlačítko Zavřít") << int(TlacitkoZavrit) << false;
    QTest::newRow("Esc") << int(Esc) << false;
    QTest::newRow("rámeček okna") << int(RamecekOkna) << false;
    QTest::newRow("Zavřít toto okno") << int(MenuZavrit) << false;
    QTest::newRow("tlačítko Uložit") << int(TlacitkoUlozit) << true;
    QTest::newRow("Enter") << int(Enter) << true;
}

void TestRamce::zavreni() {
    QFETCH(int, cesta);
    QFETCH(bool, ulozeno);
    ProstrediTestu p;
    ChovaniStranky ch;
    PridejTestovaciStranku(p, "Test", ch);
    Hlidac hlidac(p.Dialogy);

    // The whole modal session runs while the first argument is evaluated; the counters below are
    // final once it returns.
    QCOMPARE(OtevriAProved(p, ch, [cesta](TfrmUnidlg& d) { Proved(d, cesta); }), ulozeno);
    QVERIFY(!hlidac.Zasahl());
    // Save runs the page's save step once and never asks about closing; every other
    // way asks the page exactly once.
    QCOMPARE(ch.Ukladano, ulozeno ? 1 : 0);
    QCOMPARE(ch.DotazuNaZavreni, ulozeno ? 0 : 1);
    QCOMPARE(p.Dialogy.Pocet(), 0);
    QVERIFY(p.Zpravy.Zpravy().empty());
}

void TestRamce::zavreniOdmitnuto_data() {
    QTest::addColumn<int>("cesta");
    QTest::newRow("tlačítko Zavřít") << int(TlacitkoZavrit);
    QTest::newRow("Esc") << int(Esc);
    QTest::newRow("rámeček okna") << int(RamecekOkna);
    QTest::newRow("Zavřít toto okno") << int(MenuZavrit);
    QTest::newRow("Uložit odmítnuto") << int(TlacitkoUlozit);
}

// The page first refuses both closing and saving, and the step tries the same way out twice,
// allowing closing in between. For Esc the page is asked twice, once refused and once allowed. For
// Save it is asked to save once, and then once about closing, because the second attempt goes
// through the Close button.
void TestRamce::zavreniOdmitnuto() {
    QFETCH(int, cesta);
    ProstrediTestu p;
    ChovaniStranky ch;
    ch.PovolitZavreni = false;
    ch.Ulozit = false;
    PridejTestovaciStranku(p, "Test", ch);
    Hlidac hlidac(p.Dialogy);

    bool zustalOtevreny = false;
    const bool ulozeno = OtevriAProved(p, ch, [&](TfrmUnidlg& d) {
        Proved(d, cesta);
        // Recorded here and checked after the dialog has closed: a QVERIFY in this lambda would
        // return from the lambda alone, before the second attempt that ends the modal loop.
        zustalOtevreny = d.isVisible() && !d.Zavira() && !d.Ulozeno();
        ch.PovolitZavreni = true;
        // Saving stays refused, so repeating Save would leave the dialog open for good; that row
        // leaves through Close instead.
        Proved(d, cesta == TlacitkoUlozit ? TlacitkoZavrit : cesta);
    });
    QVERIFY(!hlidac.Zasahl());
    QVERIFY(zustalOtevreny);
    QVERIFY(!ulozeno);
    QCOMPARE(ch.Ukladano, cesta == TlacitkoUlozit ? 1 : 0);
    QCOMPARE(ch.DotazuNaZavreni, cesta == TlacitkoUlozit ? 1 : 2);
    QCOMPARE(p.Dialogy.Pocet(), 0);
}

void TestRamce::zavreniUkonciProgram_data() {
    QTest::addColumn<int>("cesta");
    QTest::newRow("tlačítko Zavřít") << int(TlacitkoZavrit);
    QTest::newRow("Esc") << int(Esc);
    QTest::newRow("rámeček okna") << int(RamecekOkna);
}

// The page asks for the program to end when it closes. The callback must run exactly once, and
// after the dialog has been hidden, while UniDialog still reports that nothing was saved.
void TestRamce::zavreniUkonciProgram() {
    QFETCH(int, cesta);
    ProstrediTestu p;
    ChovaniStranky ch;
    ch.UkoncitProgram = true;
    PridejTestovaciStranku(p, "Test", ch);
    int ukonceni = 0;
    bool dialogZavrenPredUkoncenim = false;
    TfrmUnidlg* dialog = nullptr;
    // Counts instead of quitting, so the test process survives. The dialog pointer is filled in by
    // the step below before it starts closing.
    p.Prostredi.UkonciProgram = [&] {
        ++ukonceni;
        dialogZavrenPredUkoncenim = dialog && !dialog->isVisible();
    };
    Hlidac hlidac(p.Dialogy);

    QVERIFY(!OtevriAProved(p, ch, [&](TfrmUnidlg& d) {
        dialog = &d;
        Proved(d, cesta);
    }));
    QVERIFY(!hlidac.Zasahl());
    QCOMPARE(ukonceni, 1);
    QVERIFY(dialogZavrenPredUkoncenim);
    QCOMPARE(p.Dialogy.Pocet(), 0);
}

// The last two columns are the expected numbers of calls: settings or contacts are written only
// when the page names that follow-up and the dialog is left by saving.
void TestRamce::poUlozeni_data() {
    QTest::addColumn<int>("poUlozeni");
    QTest::addColumn<int>("cesta");
    QTest::addColumn<int>("nastaveni");
    QTest::addColumn<int>("kontakty");
    QTest::newRow("Proxy: Uložit") << int(TNPoUlozeni::UlozitNastaveni) << int(TlacitkoUlozit) << 1 << 0;
    QTest::newRow("Proxy: Zavřít") << int(TNPoUlozeni::UlozitNastaveni) << int(TlacitkoZavrit) << 0 << 0;
    QTest::newRow("kontakty: Uložit") << int(TNPoUlozeni::UlozitKontakty) << int(TlacitkoUlozit) << 0 << 1;
    QTest::newRow("kontakty: Esc") << int(TNPoUlozeni::UlozitKontakty) << int(Esc) << 0 << 0;
    QTest::newRow("jiná stránka: Uložit") << int(TNPoUlozeni::Nic) << int(TlacitkoUlozit) << 0 << 0;
}

void TestRamce::poUlozeni() {
    QFETCH(int, poUlozeni);
    QFETCH(int, cesta);
    QFETCH(int, nastaveni);
    QFETCH(int, kontakty);
    ProstrediTestu p;
    ChovaniStranky ch;
    ch.PoUlozeni = static_cast<TNPoUlozeni>(poUlozeni);
    PridejTestovaciStranku(p, "Test", ch);
    int ulozenoNastaveni = 0;
    int ulozenoKontaktu = 0;
    // The two callbacks have separate counters, so calling the wrong one fails a row just as a
    // missing call does.
    p.Prostredi.UlozNastaveni = [&] { ++ulozenoNastaveni; };
    p.Prostredi.UlozKontaktyPokudZmeneny = [&] { ++ulozenoKontaktu; };
    Hlidac hlidac(p.Dialogy);

    OtevriAProved(p, ch, [cesta](TfrmUnidlg& d) { Proved(d, cesta); });
    QVERIFY(!hlidac.Zasahl());
    QCOMPARE(ulozenoNastaveni, nastaveni);
    QCOMPARE(ulozenoKontaktu, kontakty);
}

// Value 0 of uprava leaves the default buttons, 1 renames them as for a login, and 2 hides Save.
// The default tooltips contain the page title, which the test sets to "Proxy server".
void TestRamce::tlacitka_data() {
    QTest::addColumn<int>("uprava");
    QTest::addColumn<QString>("zavrit");
    QTest::addColumn<QString>("zavritNapoveda");
    QTest::addColumn<int>("zavritSirka");
    QTest::addColumn<QString>("ulozit");
    QTest::addColumn<QString>("ulozitNapoveda");
    QTest::addColumn<int>("ulozitSirka");
    QTest::addColumn<bool>("ulozitZobrazeno");
    QTest::newRow("výchozí") << 0 << Qs("Zavřít") << Qs("Zavře okno Proxy server bez uložení změn") << 93
                             << Qs("Uložit") << Qs("Uloží provedené změny a zavře okno Proxy server") << 93
                             << true;
    QTest::newRow("přihlášení") << 1 << Qs("Ukončit program")
                                << Qs("Zavře okno Proxy server bez uložení změn") << 140 << Qs("Přihlásit")
                                << Qs("Provede přihlášení do aplikace") << 93 << true;
    QTest::newRow("bez uložení") << 2 << Qs("Zavřít") << Qs("Zavře okno Proxy server bez uložení změn") << 93
                                 << Qs("Uložit") << Qs("Uloží provedené změny a zavře okno Proxy server")
                                 << 93 << false;
}

void TestRamce::tlacitka() {
    QFETCH(int, uprava);
    QFETCH(QString, zavrit);
    QFETCH(QString, zavritNapoveda);
    QFETCH(int, zavritSirka);
    QFETCH(QString, ulozit);
    QFETCH(QString, ulozitNapoveda);
    QFETCH(int, ulozitSirka);
    QFETCH(bool, ulozitZobrazeno);
    ProstrediTestu p;
    ChovaniStranky ch;
    ch.Titulek = Qs("Proxy server");
    // Changes just some of the fields, so the rest must keep their defaults: in the login row the
    // Close tooltip is still the standard one, and Save stays 93 wide.
    ch.Tlacitka = [uprava](TNTlacitkaDialogu& t, const QString&) {
        if (uprava == 1) {
            t.ZavritTitulek = Qs("Ukončit program");
            t.ZavritSirka = 140;
            t.UlozitTitulek = Qs("Přihlásit");
            t.UlozitNapoveda = Qs("Provede přihlášení do aplikace");
        } else if (uprava == 2) {
            t.UlozitZobrazeno = false;
        }
    };
    PridejTestovaciStranku(p, "Test", ch);
    // Declared after p and ch, and so destroyed before them; the dialog uses both while it lives.
    // It is shown without a modal loop, so the checks can follow in plain order.
    TfrmUnidlg d(p.Dialogy, "Test", 0, 0);
    QVERIFY(d.AktivujDialog());
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));

    auto* btnZavrit = d.findChild<QPushButton*>("btnZavrit");
    auto* btnUlozit = d.findChild<QPushButton*>("btnUlozit");
    auto* pBottom = d.findChild<QWidget*>("pBottom");
    auto* pBottom0 = d.findChild<QWidget*>("pBottom0");
    auto* labelNapoveda = d.findChild<QLabel*>("labelNapoveda");
    QVERIFY(btnZavrit && btnUlozit && pBottom && pBottom0 && labelNapoveda);
    QCOMPARE(btnZavrit->text(), zavrit);
    QCOMPARE(btnZavrit->toolTip(), zavritNapoveda);
    QCOMPARE(btnZavrit->width(), zavritSirka);
    QVERIFY(btnZavrit->isVisible() && btnZavrit->isEnabled());
    QVERIFY(btnZavrit->font().bold());
    QCOMPARE(btnUlozit->text(), ulozit);
    QCOMPARE(btnUlozit->toolTip(), ulozitNapoveda);
    QCOMPARE(btnUlozit->width(), ulozitSirka);
    QCOMPARE(btnUlozit->isVisible(), ulozitZobrazeno);
    QCOMPARE(btnUlozit->isEnabled(), ulozitZobrazeno);
    QVERIFY(btnUlozit->isDefault());
    QVERIFY(btnUlozit->font().bold());

    QCOMPARE(pBottom->height(), 36);
    QCOMPARE(pBottom0->height(), 36);
    // The buttons are laid out from the right edge, with a margin of 5 and a gap of 3. For a panel
    // of width w the default Close starts at w - 98 and Save at w - 194; with the 140 wide Close
    // they start at w - 145 and w - 241.
    QCOMPARE(btnZavrit->x(), pBottom0->width() - zavritSirka - 5);
    QCOMPARE(btnUlozit->x(), btnZavrit->x() - ulozitSirka - 3);
    QCOMPARE(labelNapoveda->text(), QString());
    QCOMPARE(labelNapoveda->toolTip(), Qs("Zobrazí nápovědu k tomuto tématu [F1]"));

    // Enter reaches Save only when Save is shown.
    QTest::keyClick(d.findChild<QLineEdit*>("edit99Text"), Qt::Key_Return);
    // In the row with Save hidden, Enter must neither save nor close the dialog. In the other rows
    // the save succeeds and hides it, even though no modal loop is running.
    QCOMPARE(ch.Ukladano, ulozitZobrazeno ? 1 : 0);
    QCOMPARE(d.isVisible(), !ulozitZobrazeno);
}

// The title strip needs both the user's setting and the page's wish. The height is 200 for the
// page, 36 for the buttons and 56 more for the strip if shown: 292 or 236.
void TestRamce::nadpis_data() {
    QTest::addColumn<bool>("nastaveni");
    QTest::addColumn<bool>("strankaChce");
    QTest::addColumn<bool>("zobrazen");
    QTest::addColumn<int>("vyska");
    QTest::newRow("rozšířený titulek zapnut") << true << true << true << 200 + 56 + 36;
    QTest::newRow("rozšířený titulek vypnut") << false << true << false << 200 + 36;
    QTest::newRow("stránka bez titulku") << true << false << false << 200 + 36;
}

void TestRamce::nadpis() {
    QFETCH(bool, nastaveni);
    QFETCH(bool, strankaChce);
    QFETCH(bool, zobrazen);
    QFETCH(int, vyska);
    ProstrediTestu p;
    // The local bool nastaveni does not hide the namespace of the same name, because a name before
    // :: is looked up among namespaces, types and templates only. A negative result would mean the
    // setting was not stored.
    QVERIFY(p.Setup.Nastav(nastaveni::ZobrazovatRozsirenyTitulek, nastaveni) >= 0);
    ChovaniStranky ch;
    ch.ZobrazitNadpis = strankaChce;
    PridejTestovaciStranku(p, "Test", ch);
    TfrmUnidlg d(p.Dialogy, "Test", 0, 0);
    QVERIFY(d.AktivujDialog());

    auto* pNadpis = d.findChild<QWidget*>("pNadpis");
    QVERIFY(pNadpis);
    // Uses isHidden because isVisible is false for every child until the dialog itself is shown,
    // which happens further down.
    QCOMPARE(!pNadpis->isHidden(), zobrazen);
    QCOMPARE(pNadpis->isEnabled(), zobrazen);
    QCOMPARE(d.windowTitle(), ch.Titulek);
    // The texts are filled in even when the strip is hidden.
    for (const char* jmeno : {"labelNadpis", "labelNadpisStin"}) {
        QCOMPARE(d.findChild<QLabel*>(jmeno)->text(), ch.Nadpis);
    }
    for (const char* jmeno : {"labelSubNadpis", "labelSubNadpisStin"}) {
        QCOMPARE(d.findChild<QLabel*>(jmeno)->text(), ch.Podnadpis);
    }
    QCOMPARE(d.size(), QSize(300, vyska));
    // Equal minimum and maximum sizes mean the user cannot resize the dialog.
    QCOMPARE(d.minimumSize(), d.maximumSize());
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // Showing the window must not let the layout change the size worked out during activation.
    QCOMPARE(d.size(), QSize(300, vyska));
    QCOMPARE(d.findChild<QStackedWidget*>("gUni")->size(), QSize(300, 200));
}

void TestRamce::centrovani_data() {
    QTest::addColumn<bool>("nadpis");
    QTest::addColumn<QPoint>("pozice");
    // Main window 801 x 601 at 101, 53; dialog 300 wide, 292 or 236 high; halves are
    // integer halves.
    QTest::newRow("s titulkem") << true << QPoint(101 + 400 - 150, 53 + 300 - 146);
    // With the strip the dialog is 292 high and lands at 351, 207; without it, 236 high, at 351,
    // 235.
    QTest::newRow("bez titulku") << false << QPoint(101 + 400 - 150, 53 + 300 - 118);
}

void TestRamce::centrovani() {
    QFETCH(bool, nadpis);
    QFETCH(QPoint, pozice);
    ProstrediTestu p;
    p.Setup.Nastav(nastaveni::ZobrazovatRozsirenyTitulek, nadpis);
    QWidget hlavni;
    // The odd sizes make the rounding visible: 801 / 2 gives 400 and 601 / 2 gives 300. The window
    // is never shown, but setGeometry stores its position and size all the same.
    hlavni.setGeometry(101, 53, 801, 601);
    p.Prostredi.HlavniOkno = &hlavni;
    ChovaniStranky ch;
    PridejTestovaciStranku(p, "Test", ch);
    TfrmUnidlg d(p.Dialogy, "Test", 0, 0);
    QVERIFY(d.AktivujDialog());
    // Read before show(), while no window manager has yet moved the dialog or added a frame to it.
    QCOMPARE(d.pos(), pozice);
}

void TestRamce::vzhled() {
    ProstrediTestu p;
    ChovaniStranky ch;
    PridejTestovaciStranku(p, "Test", ch);
    TfrmUnidlg d(p.Dialogy, "Test", 0, 0);
    QVERIFY(d.AktivujDialog());
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));

    QCOMPARE(d.objectName(), QStringLiteral("frmUnidlg"));
    QCOMPARE(d.font().family(), QStringLiteral("Arial"));
    QCOMPARE(d.font().pixelSize(), 11);
    QVERIFY(!(d.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(d.windowFlags() & Qt::WindowMaximizeButtonHint));

    const QImage obraz = d.grab().toImage();
    const int w = d.width();
    // The title band: the first of 50 bands at the top, the background colour at the bottom.
    QCOMPARE(Pixel(obraz, w - 2, 0), QColor(127, 157, 185));
    // Row 55 is the last of the 56 rows of the title strip. The page follows in rows 56 to 255, so
    // the next sample, at row 246, lies inside it.
    QCOMPARE(Pixel(obraz, w - 2, 55), QColor(239, 235, 215));
    // The page area shows the window's background.
    QCOMPARE(Pixel(obraz, w - 10, 56 + 190), QColor(239, 235, 215));

    auto* nadpis = d.findChild<QLabel*>("labelNadpis");
    auto* stin = d.findChild<QLabel*>("labelNadpisStin");
    auto* sub = d.findChild<QLabel*>("labelSubNadpis");
    auto* subStin = d.findChild<QLabel*>("labelSubNadpisStin");
    QVERIFY(nadpis && stin && sub && subStin);
    QCOMPARE(nadpis->font().pixelSize(), 19);
    QVERIFY(nadpis->font().bold());
    QCOMPARE(sub->font().pixelSize(), 12);
    QVERIFY(sub->font().bold());
    QCOMPARE(nadpis->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(stin->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(sub->palette().color(QPalette::WindowText), QColor(Qt::white));
    // The shadow is a second label with the same text, moved one pixel right and down.
    QCOMPARE(stin->pos(), nadpis->pos() + QPoint(1, 1));
    QCOMPARE(subStin->pos(), sub->pos() + QPoint(1, 1));
    // The shadow lies under the text.
    const QObjectList deti = nadpis->parent()->children();
    // Qt paints sibling widgets in the order of the parent's child list, so the earlier one lies
    // underneath.
    QVERIFY(deti.indexOf(stin) < deti.indexOf(nadpis));
}

void TestRamce::presypaciHodiny() {
    ProstrediTestu p;
    PocitaniHodin hodiny;
    p.Prostredi.PresypaciHodiny = &hodiny;
    ChovaniStranky ch;
    PridejTestovaciStranku(p, "Test", ch);
    // Starting from -1 lets a callback that never ran be told apart from a depth of 0.
    int priOtevreni = -1;
    int priAktivaci = -1;
    ch.PriOtevreni = [&] { priOtevreni = hodiny.Hloubka; };
    Hlidac hlidac(p.Dialogy);

    OtevriAProved(p, ch, [&](TfrmUnidlg& d) {
        priAktivaci = hodiny.Hloubka;
        d.btnZavritClick();
    });
    QVERIFY(!hlidac.Zasahl());
    QCOMPARE(priOtevreni, 1);  // set-up runs under the hourglass
    QCOMPARE(priAktivaci, 0);  // the shown dialog does not
    QCOMPARE(hodiny.Zobrazeno, 1);

    // A failed opening must also show the hourglass once and take it away again, which brings the
    // total to 2 and the depth back to 0.
    p.Dialogy.UniDialog("Neexistuje", nullptr, 0, 0);
    QCOMPARE(hodiny.Zobrazeno, 2);
    QCOMPARE(hodiny.Hloubka, 0);
}

// Builds the dialog once without and once with the main menu. The dialog is not shown here, so the
// bar is checked with isHidden, while the actions have a visibility of their own that does not
// depend on the window.
void TestRamce::hlavniMenu() {
    for (const bool menu : {false, true}) {
        ProstrediTestu p;
        ChovaniStranky ch;
        ch.HlavniMenu = menu;
        PridejTestovaciStranku(p, "Test", ch);
        TfrmUnidlg d(p.Dialogy, "Test", 0, 0);
        QVERIFY(d.AktivujDialog());
        auto* lista = d.findChild<QMenuBar*>("JvMainMenu1");
        QVERIFY(lista);
        QCOMPARE(!lista->isHidden(), menu);
        for (const char* jmeno :
             {"mnuSouborPolozka", "mnuUpravyPolozka", "mnuKontaktyPolozka", "mnuNapovedaPolozka"}) {
            QAction* a = d.findChild<QAction*>(jmeno);
            QVERIFY2(a, jmeno);
            QCOMPARE(a->isVisible(), menu);
            QCOMPARE(a->isEnabled(), menu);
        }
        // Present but never offered.
        for (const char* jmeno : {"mnuOpakovat", "mnuUzivatelskaPrirucka"}) {
            QAction* a = d.findChild<QAction*>(jmeno);
            QVERIFY2(a && !a->isVisible() && !a->isEnabled(), jmeno);
        }
        // The height of a menu bar depends on style and font, so it is asked from the bar itself.
        // The dialog grows by that much, which keeps the page at its full 200 pixels.
        const int menuVyska = menu ? lista->sizeHint().height() : 0;
        QCOMPARE(d.height(), 200 + 56 + 36 + menuVyska);
    }

    QAction a;
    // Switched off first, because a new QAction is visible and enabled; the call with true would
    // otherwise prove nothing.
    TfrmUnidlg::NastavJednuPolozkuMenu(&a, false);
    QVERIFY(!a.isVisible() && !a.isEnabled());
    TfrmUnidlg::NastavJednuPolozkuMenu(&a, true);
    QVERIFY(a.isVisible() && a.isEnabled());
}

void TestRamce::napoveda() {
    ProstrediTestu p;
    // A program without the about page, whose command is then offered disabled.
    p.Stranky = TNRegistrStranek();
    ChovaniStranky ch;
    ch.HlavniMenu = true;
    PridejTestovaciStranku(p, "Test", ch);
    std::vector<std::pair<std::string, bool>> adresy;
    // Records each address with its flag instead of opening a browser.
    p.Prostredi.OtevriAdresu = [&](std::string url, bool referent) {
        adresy.emplace_back(std::move(url), referent);
    };
    p.Prostredi.AdresaFora = "http://forum.example/diskotar";
    p.Setup.Nastav(nastaveni::Homepage, TNString::ZUtf8("http://www.example.cz/diskotar"));

    {
        // The inner scope destroys this dialog before the about page is registered and the modal
        // part starts.
        TfrmUnidlg d(p.Dialogy, "Test", 0, 0);
        QVERIFY(d.AktivujDialog());
        // No page "O programu": its command is offered disabled.
        QVERIFY(!d.findChild<QAction*>("mnuOProgramu")->isEnabled());
        d.findChild<QAction*>("mnuHomepage")->trigger();
        d.findChild<QAction*>("mnuDiskusniForum")->trigger();
    }
    QCOMPARE(adresy.size(), size_t{2});
    QCOMPARE(adresy[0].first, std::string("http://www.example.cz/diskotar"));
    QVERIFY(adresy[0].second);
    QCOMPARE(adresy[1].first, std::string("http://forum.example/diskotar"));
    QVERIFY(adresy[1].second);

    // With the page present, "O programu..." opens it nested, except from itself.
    ChovaniStranky oProgramu;
    oProgramu.HlavniMenu = true;
    PridejTestovaciStranku(p, "OProgramu", oProgramu);
    int vnorenych = 0;
    oProgramu.PriAktivaci = [&](TfrmUnidlg& d) {
        vnorenych = p.Dialogy.Pocet();
        Pozdeji(&d, [dialog = &d] {
            QAction* o = dialog->findChild<QAction*>("mnuOProgramu");
            // Either behaviour is accepted, a disabled command or an enabled one that does
            // nothing. A nested opening would raise Aktivovano above 1.
            if (o->isEnabled()) {
                o->trigger();  // from the page itself: nothing opens
            }
            dialog->btnZavritClick();
        });
    };
    Hlidac hlidac(p.Dialogy);
    OtevriAProved(p, ch, [](TfrmUnidlg& d) {
        // Does not return until the nested about dialog has closed itself; only then is the outer
        // dialog closed.
        d.findChild<QAction*>("mnuOProgramu")->trigger();
        d.btnZavritClick();
    });
    QVERIFY(!hlidac.Zasahl());
    QCOMPARE(oProgramu.Aktivovano, 1);
    // The outer dialog and the about dialog were open together.
    QCOMPARE(vnorenych, 2);
}

// Two pages with separate counters show that returning from a nested dialog does not activate the
// outer page a second time.
void TestRamce::aktivaceJednou() {
    ProstrediTestu p;
    ChovaniStranky vnejsi;
    ChovaniStranky vnitrni;
    PridejTestovaciStranku(p, "Test", vnejsi);
    PridejTestovaciStranku(p, "Vnoreny", vnitrni);
    int slotVnitrniho = -1;
    bool vnitrniModalni = false;
    vnitrni.PriAktivaci = [&](TfrmUnidlg& d) {
        slotVnitrniho = d.Slot();
        Pozdeji(&d, [&vnitrniModalni, dialog = &d] {
            // The outer dialog waits behind the inner one's modal loop.
            vnitrniModalni = QApplication::activeModalWidget() == dialog;
            dialog->btnZavritClick();
        });
    };
    Hlidac hlidac(p.Dialogy);

    OtevriAProved(p, vnejsi, [&](TfrmUnidlg& d) {
        // Runs the inner modal loop to its end, so the checks after it see the state with the
        // inner dialog already gone.
        d.UniDialog("Vnoreny", &d, 0, 0);
        // Back in the outer dialog: its page was not activated again.
        QCOMPARE(vnejsi.Aktivovano, 1);
        QCOMPARE(p.Dialogy.Pocet(), 1);
        d.btnZavritClick();
    });
    QVERIFY(!hlidac.Zasahl());
    QCOMPARE(vnejsi.Aktivovano, 1);
    QCOMPARE(vnitrni.Aktivovano, 1);
    // The outer dialog holds slot 0, so the nested one gets the next.
    QCOMPARE(slotVnitrniho, 1);
    QVERIFY(vnitrniModalni);
}

void TestRamce::upravyVDialogu() {
    ProstrediTestu p;
    ChovaniStranky ch;
    ch.HlavniMenu = true;
    PridejTestovaciStranku(p, "Test", ch);
    QStringList hledano;
    // Collects the search texts, so no browser is opened.
    p.Prostredi.VyhledatNaWebu = [&](const QString& text) { hledano << text; };
    TfrmUnidlg d(p.Dialogy, "Test", 0, 0);
    QVERIFY(d.AktivujDialog());
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    auto* edit = d.findChild<QLineEdit*>("edit99Text");
    QCOMPARE(d.focusWidget(), edit);  // the page's activation step ran

    // The edit menu acts on the focused control.
    edit->setText(Qs("Ahoj světe"));
    // Selects five characters from index 5, which is "světe" in "Ahoj světe".
    edit->setSelection(5, 5);
    d.findChild<QAction*>("mnuKopirovat")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), Qs("světe"));
    d.findChild<QAction*>("mnuVybratVse")->trigger();
    d.findChild<QAction*>("mnuVyjmout")->trigger();
    QCOMPARE(edit->text(), QString());
    QCOMPARE(QApplication::clipboard()->text(), Qs("Ahoj světe"));
    // Undo must bring back the text that the cut removed, while the clipboard keeps its copy.
    d.findChild<QAction*>("mnuZpet")->trigger();
    QCOMPARE(edit->text(), Qs("Ahoj světe"));

    // The page's text controls have the text pop-up menu.
    QCOMPARE(edit->contextMenuPolicy(), Qt::CustomContextMenu);
    auto* popup = d.findChild<TNPopupText*>("popupText");
    QVERIFY(popup);
    // An empty field gives the search nothing to look for: it must report one error and start no
    // search.
    edit->clear();
    emit edit->customContextMenuRequested(QPoint(2, 2));
    QCOMPARE(popup->Cil(), edit);
    popup->findChild<QAction*>("pmnuVyhledatGooglem")->trigger();
    popup->close();
    QCOMPARE(p.Zpravy.Zpravy().size(), size_t{1});
    QCOMPARE(p.Zpravy.Zpravy()[0].Titulek, std::string("Chyba"));
    QVERIFY(hledano.isEmpty());
    edit->setText(Qs("Kavilon Diskotar"));
    // The pop-up menu keeps the line edit as its target after closing, so the command works on the
    // new text without opening the menu again.
    popup->findChild<QAction*>("pmnuVyhledatGooglem")->trigger();
    QCOMPARE(hledano, QStringList{Qs("Kavilon Diskotar")});
}

}  // namespace diskotar::test

// Generates main() with a QApplication, which widgets need. The .moc file is included at the end
// because the Q_OBJECT class is defined in a source file, not in a header, so its meta-object code
// has to be compiled into this unit.
QTEST_MAIN(diskotar::test::TestRamce)
#include "TfrmUnidlgTest.moc"
