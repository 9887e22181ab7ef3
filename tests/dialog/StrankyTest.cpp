/*
 * Drives the dialog pages as a user would and checks what they leave behind in the database, the
 * settings and the message log. Pages opened through UniDialog are modal, so their input is queued
 * on a timer that fires inside the dialog's own event loop. The columns page is also opened
 * without that loop, which lets a test look at it step by step. Its edits go to a working set, and
 * the set of the current mode changes only on Save; most column tests compare these two sets. The
 * last two tests refuse memory for one array of known size, once on opening and once on saving.
 */
#include <QAbstractItemModelTester>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <vector>

#include "core/TNSloupce.h"
#include "dialog/StrankaSloupce.h"
#include "gui/TextQt.h"
#include "tests/dialog/Pomocne.h"
#include "tests/support/Alokace.h"
#include "tests/support/ZpravyQt.h"

namespace diskotar::test {

namespace {

// Common ending of both out-of-memory messages; the newline sets it apart from the sentence that
// names what failed.
constexpr const char* Pamet =
    "\nPravděpodobně se jedná o nedostatek paměti, který může být vyřešen tím, že ukončíte některé programy "
    "nebo restartujete počítač.";

// Keys of a column set in order.
std::vector<std::string> Klice(const TNSloupce& s) {
    // The keys are copied into strings of their own, so a list taken earlier can be compared after
    // the set has changed.
    std::vector<std::string> k;
    for (const TNSloupec& c : s.Sloupce) {
        k.emplace_back(c.Klic.Pohled());
    }
    return k;
}

QStringList Radky(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) {
        r << l->item(i)->text();
    }
    return r;
}

// The columns page opened without a modal loop, for looking at it.
struct OtevreneSloupce {
    // Only builds the dialog; the page and the pointers below are there after Otevri. The mode and
    // the column sets therefore have to be prepared before that call.
    explicit OtevreneSloupce(ProstrediTestu& p) : Dialog(p.Dialogy, "Sloupce", 0, 0) {}
    // Returns false when the page cannot be activated, when one of the four widgets is missing or
    // when the window does not appear in time. The pointers may be used only after true.
    bool Otevri() {
        if (!Dialog.AktivujDialog()) {
            return false;
        }
        Dialog.show();
        Seznam = Dialog.findChild<QListWidget*>("chlist34Sloupce");
        Popis = Dialog.findChild<QPlainTextEdit*>("memo34Popis");
        Vys = Dialog.findChild<QPushButton*>("btn34Vys");
        Niz = Dialog.findChild<QPushButton*>("btn34Niz");
        if (Seznam) {
            // From here on the tester follows each change of the list's model and reports an
            // inconsistency as a failure of the running test.
            Tester = std::make_unique<QAbstractItemModelTester>(
                Seznam->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        }
        return Seznam && Popis && Vys && Niz && QTest::qWaitForWindowExposed(&Dialog);
    }
    TfrmUnidlg Dialog;
    QListWidget* Seznam = nullptr;
    QPlainTextEdit* Popis = nullptr;
    QPushButton* Vys = nullptr;
    QPushButton* Niz = nullptr;
    // Declared last and so destroyed first, while the dialog's list and its model still exist.
    std::unique_ptr<QAbstractItemModelTester> Tester;
};

// Call it before the page opens, as the mode decides which set is copied into the working set. A
// failed QVERIFY leaves only this helper, not the calling test, though the test is still marked as
// failed.
void NastavRezim(ProstrediTestu& p, int rezim) {
    QVERIFY(p.Setup.Nastav(nastaveni::TypZobrazeniSloupcu, rezim) >= 0);
}

}  // namespace

// A slot ending in _data is not a test: QtTest calls it first and then runs the slot without that
// ending once for each row it has added.
class TestStranek : public QObject {
    Q_OBJECT
private slots:
    void registr();
    void pridatZaznam_data();
    void pridatZaznam();
    void pridatZaznamBezVolby_data();
    void pridatZaznamBezVolby();
    void pridatZaznamKlavesnici_data();
    void pridatZaznamKlavesnici();
    void sloupceOtevreni_data();
    void sloupceOtevreni();
    void sloupcePosun_data();
    void sloupcePosun();
    void sloupceViditelnost();
    void sloupceUlozeni_data();
    void sloupceUlozeni();
    void sloupceNedostatekPametiPriOtevreni();
    void sloupceNedostatekPametiPriUlozeni();
};

void TestStranek::registr() {
    QVERIFY(JeStrankaRegistrovana("PridatZaznam"));
    QVERIFY(JeStrankaRegistrovana("Sloupce"));
    QVERIFY(JeStrankaRegistrovana("ZaznamAudioVideoKniha"));
    QVERIFY(JeStrankaRegistrovana("Pujcka"));
    QVERIFY(JeStrankaRegistrovana("Pujcky"));
    QVERIFY(!JeStrankaRegistrovana("NeznamaStranka"));
    // Names are case-sensitive: this one differs from a registered page only in its first letter.
    QVERIFY(!JeStrankaRegistrovana("sloupce"));
    // A test's own pages do not leak into the program's registry.
    ProstrediTestu p;
    ChovaniStranky ch;
    PridejTestovaciStranku(p, "Test", ch);
    QVERIFY(p.Stranky.Obsahuje("Test"));
    QVERIFY(!JeStrankaRegistrovana("Test"));
}

void TestStranek::pridatZaznam_data() {
    QTest::addColumn<QString>("tlacitko");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("druh");
    QTest::newRow("audio") << "btn5Zaznam1" << Qs("HUDBA - Audio CD a DVD, MP3, audiokazety a gramodesky")
                           << 1;
    QTest::newRow("video") << "btn5Zaznam2" << Qs("VIDEO - Filmy na DVD či CD, seriály, domácí video...")
                           << 2;
    QTest::newRow("kniha") << "btn5Zaznam3" << Qs("KNIHA - Knihy, časopisy, noviny...") << 3;
}

void TestStranek::pridatZaznam() {
    QFETCH(QString, tlacitko);
    QFETCH(QString, text);
    QFETCH(int, druh);
    ProstrediTestu p;
    Hlidac hlidac(p.Dialogy);
    QString titulek;
    QSize velikost;
    bool ulozitSkryto = false;
    QString nalezenyText;
    // UniDialog does not return until the dialog closes, so the click must be queued beforehand.
    // The lambda copies what it sees into locals, since the dialog is no longer open when they are
    // checked.
    QTimer::singleShot(0, [&] {
        TfrmUnidlg* d = p.Dialogy.Dialog(0);
        QVERIFY(d);
        titulek = d->windowTitle();
        velikost = d->size();
        // Asks whether the button itself was hidden, which does not depend on the dialog being on
        // screen yet.
        ulozitSkryto = d->findChild<QPushButton*>("btnUlozit")->isHidden();
        auto* b = d->findChild<QPushButton*>(tlacitko);
        QVERIFY(b);
        nalezenyText = b->text();
        b->click();
    });
    // False even though a kind was picked: the choice travels in VysledekDialogu, while true is
    // what the columns page gives after Save.
    QVERIFY(!p.Dialogy.UniDialog("PridatZaznam", nullptr, 0, 0));
    QVERIFY(!hlidac.Zasahl());
    QCOMPARE(p.Prostredi.VysledekDialogu.DruhZaznamu, druh);
    QCOMPARE(nalezenyText, text);
    QCOMPARE(titulek, Qs("Přidat nový záznam"));
    QCOMPARE(velikost, QSize(483, 149 + 56 + 36));
    QVERIFY(ulozitSkryto);
    QCOMPARE(p.Dialogy.Pocet(), 0);
}

void TestStranek::pridatZaznamBezVolby_data() {
    QTest::addColumn<int>("cesta");
    QTest::newRow("Zavřít") << 0;
    QTest::newRow("Esc") << 1;
}

void TestStranek::pridatZaznamBezVolby() {
    QFETCH(int, cesta);
    ProstrediTestu p;
    // Starting from a value other than 0 makes the last check prove that closing without a choice
    // resets the result.
    p.Prostredi.VysledekDialogu.DruhZaznamu = 2;  // left from an earlier call
    Hlidac hlidac(p.Dialogy);
    QTimer::singleShot(0, [&] {
        TfrmUnidlg* d = p.Dialogy.Dialog(0);
        QVERIFY(d);
        if (cesta == 0) {
            d->findChild<QPushButton*>("btnZavrit")->click();
        } else {
            QTest::keyClick(d, Qt::Key_Escape);
        }
    });
    QVERIFY(!p.Dialogy.UniDialog("PridatZaznam", nullptr, 0, 0));
    QVERIFY(!hlidac.Zasahl());
    QCOMPARE(p.Prostredi.VysledekDialogu.DruhZaznamu, 0);
}

void TestStranek::pridatZaznamKlavesnici_data() {
    QTest::addColumn<int>("tabulatoru");
    QTest::addColumn<int>("klavesa");
    QTest::addColumn<int>("druh");
    // The buttons follow each other in tab order, so the number of Tabs plus one is the expected
    // kind.
    QTest::newRow("Enter") << 0 << int(Qt::Key_Return) << 1;
    QTest::newRow("Tab, keypad Enter") << 1 << int(Qt::Key_Enter) << 2;
    QTest::newRow("Tab, Tab, Enter") << 2 << int(Qt::Key_Return) << 3;
}

void TestStranek::pridatZaznamKlavesnici() {
    // Enter picks the focused kind, and the focused kind is marked as such from the
    // moment the page opens.
    QFETCH(int, tabulatoru);
    QFETCH(int, klavesa);
    QFETCH(int, druh);
    ProstrediTestu p;
    Hlidac hlidac(p.Dialogy);
    bool oznacen = false;
    bool naPrvnim = false;
    QTimer::singleShot(0, [&] {
        TfrmUnidlg* d = p.Dialogy.Dialog(0);
        QVERIFY(d);
        auto* prvni = d->findChild<QPushButton*>("btn5Zaznam1");
        auto* druhy = d->findChild<QPushButton*>("btn5Zaznam2");
        // A widget has keyboard focus only in an active window. If the window does not become
        // active, naPrvnim stays false and the test fails below.
        if (QTest::qWaitForWindowActive(d)) {
            naPrvnim = prvni->hasFocus();
        }
        // The same button is drawn with and without focus; if the two pictures were equal, the
        // user could not see which kind Enter will pick.
        const QImage sFokusem = prvni->grab().toImage();
        druhy->setFocus();
        const QImage bezFokusu = prvni->grab().toImage();
        oznacen = sFokusem != bezFokusu;
        // Taking the second picture moved the focus, and the Tabs must be counted from the first
        // button.
        prvni->setFocus();
        for (int i = 0; i < tabulatoru; ++i) {
            // The focused widget is looked up again for each press, because every Tab moves it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(klavesa),
                        klavesa == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        // If the key did not close the dialog, it is closed here, so that UniDialog returns and
        // the wrong kind is reported instead of the test waiting on.
        if (p.Dialogy.Pocet() > 0) {
            d->btnZavritClick();
        }
    });
    QVERIFY(!p.Dialogy.UniDialog("PridatZaznam", nullptr, 0, 0));
    QVERIFY(!hlidac.Zasahl());
    QVERIFY(naPrvnim);
    QVERIFY(oznacen);
    QCOMPARE(p.Prostredi.VysledekDialogu.DruhZaznamu, druh);
}

void TestStranek::sloupceOtevreni_data() {
    QTest::addColumn<int>("nastaveni");
    QTest::addColumn<int>("rezim");
    QTest::newRow("Základní s náhledy") << 0 << 0;
    QTest::newRow("Bez náhledů") << 1 << 1;
    QTest::newRow("Půjčovna") << 2 << 2;
    QTest::newRow("Vlastní") << 3 << 3;
    // A stored mode outside 0 to 3 ends up at mode 3.
    QTest::newRow("poškozené nastavení") << 200 << 3;
}

void TestStranek::sloupceOtevreni() {
    QFETCH(int, nastaveni);
    QFETCH(int, rezim);
    ProstrediTestu p;
    NastavRezim(p, nastaveni);
    // Mark each mode's set so that the page shows the right one.
    for (int r = 0; r < 4; ++r) {
        p.Db.Sloupce[static_cast<size_t>(r)].Sloupce[0].Titulek =
            TNString::ZUtf8("Sada " + std::to_string(r));
    }
    // The titles were marked above, before the page opens, so a page showing another mode's set
    // would differ in its first line.
    const TNSloupce& sada = p.Db.Sloupce[static_cast<size_t>(rezim)];
    OtevreneSloupce s(p);
    QVERIFY(s.Otevri());

    QCOMPARE(s.Dialog.windowTitle(), Qs("Sloupce zobrazení"));
    // The height comes to 386. The page for a new record adds the same 56 and 36 to its own first
    // number.
    QCOMPARE(s.Dialog.size(), QSize(398, 294 + 56 + 36));
    // Opening has already filled the working set with an equal copy of the mode's set.
    QCOMPARE(p.Db.Sloupce[StrankaSloupce::PracovniSada], sada);
    QCOMPARE(s.Seznam->count(), sada.Pocet());
    for (int i = 0; i < sada.Pocet(); ++i) {
        const TNSloupec& c = sada.Sloupce[static_cast<size_t>(i)];
        QCOMPARE(s.Seznam->item(i)->text(), NaQString(c.Titulek));
        QCOMPARE(s.Seznam->item(i)->checkState(), c.Viditelny ? Qt::Checked : Qt::Unchecked);
    }
    // Without any input the first line is selected, the list has the focus and the description
    // belongs to that line.
    QCOMPARE(s.Seznam->currentRow(), 0);
    QCOMPARE(s.Dialog.focusWidget(), s.Seznam);
    QCOMPARE(s.Popis->toPlainText(), NaQString(sada.Sloupce[0].Popis));
    QVERIFY(s.Popis->isReadOnly());
    QVERIFY(p.Zpravy.Zpravy().empty());

    // Choosing a line shows its description.
    s.Seznam->setCurrentRow(2);
    QCOMPARE(s.Popis->toPlainText(), NaQString(sada.Sloupce[2].Popis));
}

void TestStranek::sloupcePosun_data() {
    QTest::addColumn<int>("radek");
    QTest::addColumn<bool>("nahoru");
    QTest::addColumn<int>("cil");  // -1: nothing moves
    QTest::newRow("první nahoru") << 0 << true << -1;
    // Row 26 is the last one, as the set has 27 columns; the test checks that count before it uses
    // the rows.
    QTest::newRow("poslední dolů") << 26 << false << -1;
    QTest::newRow("druhý nahoru") << 1 << true << 0;
    QTest::newRow("první dolů") << 0 << false << 1;
    QTest::newRow("předposlední dolů") << 25 << false << 26;
    QTest::newRow("poslední nahoru") << 26 << true << 25;
}

void TestStranek::sloupcePosun() {
    QFETCH(int, radek);
    QFETCH(bool, nahoru);
    QFETCH(int, cil);
    ProstrediTestu p;
    // A copy, not a reference, as it has to keep the order from before the move.
    const TNSloupce puvodni = p.Db.Sloupce[0];
    QCOMPARE(puvodni.Pocet(), 27);
    OtevreneSloupce s(p);
    QVERIFY(s.Otevri());
    s.Seznam->setCurrentRow(radek);
    // A click made from code does not move the focus, so the list can have it again at the end
    // only if the page gave it back.
    s.Seznam->clearFocus();
    (nahoru ? s.Vys : s.Niz)->click();

    std::vector<std::string> ocekavane = Klice(puvodni);
    if (cil >= 0) {
        // A move swaps two neighbours: row 1 going up changes places with row 0, and the other
        // keys stay where they were.
        std::swap(ocekavane[static_cast<size_t>(radek)], ocekavane[static_cast<size_t>(cil)]);
    }
    const TNSloupce& pracovni = p.Db.Sloupce[StrankaSloupce::PracovniSada];
    QCOMPARE(Klice(pracovni), ocekavane);
    // The selection travels with the moved column; at either end of the list, where nothing moves,
    // it stays on its row.
    const int vybrany = cil >= 0 ? cil : radek;
    QCOMPARE(s.Seznam->currentRow(), vybrany);
    QCOMPARE(Radky(s.Seznam).at(vybrany), NaQString(pracovni.Sloupce[static_cast<size_t>(vybrany)].Titulek));
    QCOMPARE(s.Popis->toPlainText(), NaQString(pracovni.Sloupce[static_cast<size_t>(vybrany)].Popis));
    if (cil >= 0) {
        QCOMPARE(s.Dialog.focusWidget(), s.Seznam);
    }
    // The mode's own set waits for Save.
    QCOMPARE(p.Db.Sloupce[0], puvodni);
}

void TestStranek::sloupceViditelnost() {
    ProstrediTestu p;
    NastavRezim(p, 2);
    const TNSloupce puvodni = p.Db.Sloupce[2];
    OtevreneSloupce s(p);
    QVERIFY(s.Otevri());
    const TNSloupce& pracovni = p.Db.Sloupce[StrankaSloupce::PracovniSada];
    for (int i : {0, 2, 4}) {
        const bool bylo = pracovni.Sloupce[static_cast<size_t>(i)].Viditelny;
        // The check mark is written to the working set at once, without waiting for Save, so the
        // next line can already read it there.
        s.Seznam->item(i)->setCheckState(bylo ? Qt::Unchecked : Qt::Checked);
        QCOMPARE(pracovni.Sloupce[static_cast<size_t>(i)].Viditelny, !bylo);
    }
    // A moved line keeps its check mark with its column.
    const bool viditelny = pracovni.Sloupce[0].Viditelny;
    s.Seznam->setCurrentRow(0);
    // Column 0 goes down to row 1, and both the working set and the list must show its mark there.
    s.Niz->click();
    QCOMPARE(pracovni.Sloupce[1].Viditelny, viditelny);
    QCOMPARE(s.Seznam->item(1)->checkState(), viditelny ? Qt::Checked : Qt::Unchecked);
    QCOMPARE(p.Db.Sloupce[2], puvodni);
}

// The second column says whether this way of closing saves. It is also the expected result of
// UniDialog and of every change flag.
void TestStranek::sloupceUlozeni_data() {
    QTest::addColumn<int>("cesta");
    QTest::addColumn<bool>("ulozit");
    QTest::newRow("Uložit") << 0 << true;
    QTest::newRow("Zavřít") << 1 << false;
    QTest::newRow("Esc") << 2 << false;
}

void TestStranek::sloupceUlozeni() {
    QFETCH(int, cesta);
    QFETCH(bool, ulozit);
    ProstrediTestu p;
    NastavRezim(p, 1);
    for (auto& f : p.Db.Filtry) {
        // Cleared first, so that a filter found outdated at the end can only have been marked by
        // Save.
        f.Zastaraly = false;
    }
    // Copies of the first five sets let the test show that saving in mode 1 changes set 1 and
    // leaves the other four alone.
    std::array<TNSloupce, 5> puvodni;
    for (size_t i = 0; i < puvodni.size(); ++i) {
        puvodni[i] = p.Db.Sloupce[i];
    }
    Hlidac hlidac(p.Dialogy);
    QTimer::singleShot(0, [&] {
        TfrmUnidlg* d = p.Dialogy.Dialog(0);
        QVERIFY(d);
        auto* seznam = d->findChild<QListWidget*>("chlist34Sloupce");
        // Row 3 moves up to row 2. Row 0 is not touched by that, so the check mark set afterwards
        // still belongs to the first column.
        seznam->setCurrentRow(3);
        d->findChild<QPushButton*>("btn34Vys")->click();
        seznam->item(0)->setCheckState(Qt::Checked);  // slID is hidden by default
        if (cesta == 0) {
            d->findChild<QPushButton*>("btnUlozit")->click();
        } else if (cesta == 1) {
            d->findChild<QPushButton*>("btnZavrit")->click();
        } else {
            QTest::keyClick(d, Qt::Key_Escape);
        }
    });
    QCOMPARE(p.Dialogy.UniDialog("Sloupce", nullptr, 0, 0), ulozit);
    QVERIFY(!hlidac.Zasahl());

    TNSloupce upravene = puvodni[1];
    // The same two edits are repeated on a copy of the old set; after Save the stored set must
    // equal it exactly.
    upravene.Prohod(3, 2);
    upravene.Sloupce[0].Viditelny = true;
    QCOMPARE(p.Db.Sloupce[1], ulozit ? upravene : puvodni[1]);
    for (size_t i : {0u, 2u, 3u, 4u}) {
        QCOMPARE(p.Db.Sloupce[i], puvodni[i]);
    }
    QCOMPARE(p.Db.Zmenena, ulozit);
    QCOMPARE(p.Db.Prekreslit, ulozit);
    for (const auto& f : p.Db.Filtry) {
        QCOMPARE(f.Zastaraly, ulozit);
    }
    QVERIFY(p.Zpravy.Zpravy().empty());
}

void TestStranek::sloupceNedostatekPametiPriOtevreni() {
    ProstrediTestu p;
    TNSloupce& sada = p.Db.Sloupce[0];
    // A set whose array has a size no other allocation of the test has.
    while (sada.Pocet() < 1999) {
        sada.PridejSloupec("slX", "X", "", 50, true, true, true, 0, 1, true);
    }
    // Copied before the refusals begin, because the array of this copy has the very size that will
    // be refused.
    const TNSloupce puvodni = sada;
    OtevreneSloupce s(p);
    {
        // Only while this object lives is that size refused. The block ends before the checks
        // below, which are then free to allocate again.
        SelhaniAlokace selhani(sizeof(TNSloupec) * 1999);
        // The page opens even though its working copy could not be made.
        QVERIFY(s.Otevri());
        // Proves that a copy really was attempted and refused; otherwise the test could pass
        // without testing anything.
        QVERIFY(selhani.Odmitnuto() > 0);
    }
    QCOMPARE(p.Zpravy.Zpravy().size(), size_t{1});
    QCOMPARE(
        p.Zpravy.Zpravy()[0],
        test::OcekavanaZprava(std::string("Dočasný objekt seznamu sloupců se nepodařilo vytvořit!") + Pamet,
                              "Chyba", TNIkona::Chyba));
    // The dialog stays usable, but without a working copy Save is not offered.
    QCOMPARE(s.Seznam->count(), 0);
    QCOMPARE(s.Popis->toPlainText(), QString());
    QVERIFY(s.Dialog.findChild<QPushButton*>("btnUlozit")->isHidden());
    // The handler is called directly, as the button is hidden; even then nothing may be saved.
    s.Dialog.btnUlozitClick();
    QVERIFY(!s.Dialog.Ulozeno());
    QCOMPARE(p.Db.Sloupce[0], puvodni);
    QVERIFY(!p.Db.Zmenena);
}

void TestStranek::sloupceNedostatekPametiPriUlozeni() {
    ProstrediTestu p;
    TNSloupce& sada = p.Db.Sloupce[0];
    while (sada.Pocet() < 1999) {
        sada.PridejSloupec("slX", "X", "", 50, true, true, true, 0, 1, true);
    }
    const TNSloupce puvodni = sada;
    OtevreneSloupce s(p);
    // Opened while memory is still available, so the working copy exists and only saving will
    // fail.
    QVERIFY(s.Otevri());
    s.Seznam->setCurrentRow(1);
    // The move makes the working set differ from the stored one, so a partial save would show in
    // the comparison below.
    s.Vys->click();
    {
        SelhaniAlokace selhani(sizeof(TNSloupec) * 1999);
        s.Dialog.findChild<QPushButton*>("btnUlozit")->click();
        QVERIFY(selhani.Odmitnuto() > 0);
    }
    QCOMPARE(p.Zpravy.Zpravy().size(), size_t{1});
    QCOMPARE(p.Zpravy.Zpravy()[0],
             test::OcekavanaZprava(std::string("Seznam sloupců se nepodařilo uložit!") + Pamet, "Chyba"));
    // The dialog stays open with the edits still in the working set, which is what makes a second
    // attempt possible.
    QVERIFY(s.Dialog.isVisible());
    QVERIFY(!s.Dialog.Ulozeno());
    QCOMPARE(p.Db.Sloupce[0], puvodni);  // untouched, not half copied
    QVERIFY(!p.Db.Zmenena);

    // With memory back, the same Save goes through.
    s.Dialog.findChild<QPushButton*>("btnUlozit")->click();
    QVERIFY(s.Dialog.Ulozeno());
    QCOMPARE(p.Db.Sloupce[0], p.Db.Sloupce[StrankaSloupce::PracovniSada]);
    QVERIFY(p.Db.Zmenena);
}

}  // namespace diskotar::test

// Defines a main function of its own, so these tests are built as a separate program from the
// statistics tests.
QTEST_MAIN(diskotar::test::TestStranek)
#include "StrankyTest.moc"
