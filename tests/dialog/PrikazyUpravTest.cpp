/*
 * Runs the editing commands (undo, copy, cut, paste, delete, select all, copy all and the web
 * search) on real Qt widgets. Table rows give a kind of control, its text, a selection and command
 * names; Vytvor builds the control in a window of its own and NajdiPrikaz turns the names into
 * functions, which get the widget that would hold the focus. The result is read back through
 * Prvek::Text and the clipboard. The clipboard outlives a single test, so a test that expects it
 * unchanged first puts a known word there. The last test attaches the shared context menu to a
 * window and checks which control its items act on.
 */
#include "dialog/PrikazyUprav.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "dialog/TNPopupText.h"
#include "gui/TextQt.h"
#include "tests/support/ZaznamZprav.h"
#include "tests/support/ZpravyQt.h"

namespace diskotar::test {

namespace {

using Prikaz = void (*)(QWidget*);

// Linear search by the words used in the "prikazy" column of the table. An unknown word gives
// nullptr, which the caller reports by name instead of calling through it.
Prikaz NajdiPrikaz(const QString& jmeno) {
    struct Zaznam {
        const char* Jmeno;
        Prikaz Funkce;
    };
    // A command can be named in a test row only once it has an entry here.
    static constexpr Zaznam prikazy[] = {
        {"Zpet", &PrikazyUprav::Zpet},
        {"Kopirovat", &PrikazyUprav::Kopirovat},
        {"Vyjmout", &PrikazyUprav::Vyjmout},
        {"Vlozit", &PrikazyUprav::Vlozit},
        {"Odstranit", &PrikazyUprav::Odstranit},
        {"VybratVse", &PrikazyUprav::VybratVse},
        {"KopirovatVse", &PrikazyUprav::KopirovatVse},
    };
    for (const Zaznam& z : prikazy) {
        if (jmeno == QLatin1String(z.Jmeno)) {
            return z.Funkce;
        }
    }
    return nullptr;
}

// One control of a kind, with its text and a selection, and the control that has the
// focus (the inner line edit of spin and combo boxes, as on screen).
struct Prvek {
    // Owns everything: the layout gives the control this window as its parent, so both go with it.
    // The two pointers below own nothing, and they stay valid when a Prvek is moved because the
    // widgets live on the heap.
    std::unique_ptr<QWidget> Okno = std::make_unique<QWidget>();
    QWidget* Ovladany = nullptr;
    QWidget* Fokus = nullptr;

    // Picks the reader by the real class of the control. Date and time edits fall under
    // QAbstractSpinBox, so they give the text as displayed. For a password field text() returns
    // the real letters, not the mask, so those rows can compare the original word.
    QString Text() const {
        if (auto* e = qobject_cast<QLineEdit*>(Ovladany)) {
            return e->text();
        }
        if (auto* m = qobject_cast<QPlainTextEdit*>(Ovladany)) {
            return m->toPlainText();
        }
        if (auto* m = qobject_cast<QTextEdit*>(Ovladany)) {
            return m->toPlainText();
        }
        if (auto* s = qobject_cast<QAbstractSpinBox*>(Ovladany)) {
            return s->text();
        }
        if (auto* c = qobject_cast<QComboBox*>(Ovladany)) {
            return c->currentText();
        }
        if (auto* b = qobject_cast<QPushButton*>(Ovladany)) {
            return b->text();
        }
        return {};
    }
};

// A template because the two memo classes share these cursor methods but no base class that
// declares them. The first setPosition drops the anchor, the second keeps it and so stretches the
// selection; a length of 0 leaves a bare cursor. A line break counts as one position: 6 and 3 in
// "řádek 1\nřádek 2" select "1\nř".
template <class Memo>
void VyberVMemu(Memo* m, int zacatek, int delka) {
    QTextCursor k = m->textCursor();
    k.setPosition(zacatek);
    k.setPosition(zacatek + delka, QTextCursor::KeepAnchor);
    // textCursor() returned a copy, so without this line the memo's own selection would not
    // change.
    m->setTextCursor(k);
}

// Builds one control from the word for its kind. Edits and memos are matched by prefix, so their
// read-only and password variants share a branch; a word that no branch knows ends as a push
// button. Controls with an inner line edit record it in vnitrni, and the selection and the focus
// then go there.
Prvek Vytvor(const QString& druh, const QString& text, int zacatek, int delka) {
    Prvek p;
    auto* vrstva = new QVBoxLayout(p.Okno.get());
    QLineEdit* vnitrni = nullptr;
    if (druh.startsWith("edit")) {
        auto* e = new QLineEdit(text);
        e->setReadOnly(druh == "edit jen ke čtení");
        if (druh == "edit heslo") {
            e->setEchoMode(QLineEdit::Password);
        }
        p.Ovladany = e;
        vnitrni = e;
    } else if (druh.startsWith("memo")) {
        auto* m = new QPlainTextEdit(text);
        m->setReadOnly(druh == "memo jen ke čtení");
        VyberVMemu(m, zacatek, delka);
        p.Ovladany = m;
    } else if (druh == "textedit") {
        auto* m = new QTextEdit;
        m->setPlainText(text);
        VyberVMemu(m, zacatek, delka);
        p.Ovladany = m;
    } else if (druh == "spin") {
        auto* s = new QSpinBox;
        // The range has to come before the value: a spin box starts with 0 to 99 and would clamp
        // 12345 to 99.
        s->setRange(0, 999999);
        s->setValue(text.toInt());
        p.Ovladany = s;
        vnitrni = s->findChild<QLineEdit*>();
    } else if (druh == "combo editovatelné") {
        auto* c = new QComboBox;
        c->setEditable(true);
        c->setEditText(text);
        p.Ovladany = c;
        vnitrni = c->lineEdit();
    } else if (druh == "combo") {
        auto* c = new QComboBox;
        // The tested text is the second item, so a row passes only if the command takes the
        // current item and not simply the first.
        c->addItems({Qs("Alfa"), text});
        c->setCurrentIndex(1);
        p.Ovladany = c;
    } else if (druh == "datum") {
        // No inner line edit is recorded for dates and times, so the commands get the whole
        // control and the start and length of the row are not used.
        p.Ovladany = new QDateEdit(QDate::fromString(text, "yyyy-MM-dd"));
    } else if (druh == "čas") {
        p.Ovladany = new QTimeEdit(QTime::fromString(text, "HH:mm:ss"));
    } else {
        p.Ovladany = new QPushButton(text);
    }
    vrstva->addWidget(p.Ovladany);
    // Done once for edits, spin boxes and editable combo boxes; the memos have set their selection
    // above. A length of 0 selects nothing.
    if (vnitrni) {
        vnitrni->setSelection(zacatek, delka);
    }
    p.Fokus = vnitrni ? vnitrni : p.Ovladany;
    return p;
}

}  // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for its
// namesake, which then runs once for each row.
class TestPrikazuUprav : public QObject {
    Q_OBJECT
private slots:
    void prikazy_data();
    void prikazy();
    void zadnyPrvek();
    void seznamVybratVse();
    void textKVyhledani_data();
    void textKVyhledani();
    void vyhledatGooglem();
    void popupMenu();
};

// The columns "textPo" and "schrankaPo" hold the state after the last command of the row. A row
// that expects the word from before in the clipboard says that the command must not write there.
void TestPrikazuUprav::prikazy_data() {
    QTest::addColumn<QString>("druh");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("zacatek");
    QTest::addColumn<int>("delka");
    QTest::addColumn<QString>("prikazy");  // separated by '+'
    QTest::addColumn<QString>("textPo");
    QTest::addColumn<QString>("schrankaPo");
    const QString t = Qs("Ahoj světe");
    const QString pred = Qs("schránka");  // the clipboard before every row

    // Positions count from 0: 5 and 5 in "Ahoj světe" select "světe", while 0 and 5 take "Ahoj "
    // with its space.
    QTest::newRow("edit kopírovat") << "edit" << t << 5 << 5 << "Kopirovat" << t << Qs("světe");
    // With nothing selected, copying must leave the old clipboard alone and not empty it.
    QTest::newRow("edit kopírovat bez výběru") << "edit" << t << 0 << 0 << "Kopirovat" << t << pred;
    QTest::newRow("edit vyjmout") << "edit" << t << 5 << 5 << "Vyjmout" << Qs("Ahoj ") << Qs("světe");
    QTest::newRow("edit vložit za výběr")
        << "edit" << t << 0 << 4 << "Vlozit" << Qs("schránka světe") << pred;
    QTest::newRow("edit odstranit") << "edit" << t << 0 << 5 << "Odstranit" << Qs("světe") << pred;
    // Unlike the Delete key, the command removes no letter when nothing is selected.
    QTest::newRow("edit odstranit bez výběru") << "edit" << t << 0 << 0 << "Odstranit" << t << pred;
    QTest::newRow("edit zpět") << "edit" << t << 0 << 5 << "Odstranit+Zpet" << t << pred;
    QTest::newRow("edit kopírovat vše") << "edit" << t << 0 << 0 << "KopirovatVse" << t << t;
    // In a read-only field cutting falls back to copying: the text stays, the clipboard still gets
    // the selection. Pasting and deleting do nothing there.
    QTest::newRow("edit jen ke čtení: vyjmout kopíruje")
        << "edit jen ke čtení" << t << 5 << 5 << "Vyjmout" << t << Qs("světe");
    QTest::newRow("edit jen ke čtení: vložit") << "edit jen ke čtení" << t << 0 << 4 << "Vlozit" << t << pred;
    QTest::newRow("edit jen ke čtení: odstranit")
        << "edit jen ke čtení" << t << 0 << 4 << "Odstranit" << t << pred;
    // A password must not reach the clipboard, by copying all or by cutting, and a refused cut
    // must not remove the letters either.
    QTest::newRow("heslo: kopírovat vše") << "edit heslo" << t << 0 << 0 << "KopirovatVse" << t << pred;
    QTest::newRow("heslo: vyjmout") << "edit heslo" << t << 0 << 4 << "Vyjmout" << t << pred;

    const QString radky = Qs("řádek 1\nřádek 2");
    // The clipboard has to hold an ordinary newline; QTextCursor::selectedText() would give the
    // paragraph separator U+2029 in its place.
    QTest::newRow("memo kopírovat přes řádky")
        << "memo" << radky << 6 << 3 << "Kopirovat" << radky << Qs("1\nř");
    // Eight positions are the seven letters of "řádek 1" and its line break, so the second line
    // moves up. The next row takes only seven and keeps the break.
    QTest::newRow("memo vyjmout") << "memo" << radky << 0 << 8 << "Vyjmout" << Qs("řádek 2")
                                  << Qs("řádek 1\n");
    QTest::newRow("memo vložit") << "memo" << radky << 0 << 7 << "Vlozit" << Qs("schránka\nřádek 2") << pred;
    QTest::newRow("memo odstranit") << "memo" << radky << 5 << 2 << "Odstranit" << Qs("řádek\nřádek 2")
                                    << pred;
    QTest::newRow("memo zpět") << "memo" << radky << 5 << 2 << "Odstranit+Zpet" << radky << pred;
    QTest::newRow("memo kopírovat vše") << "memo" << radky << 0 << 0 << "KopirovatVse" << radky << radky;
    QTest::newRow("memo jen ke čtení: vyjmout kopíruje")
        << "memo jen ke čtení" << radky << 0 << 5 << "Vyjmout" << radky << Qs("řádek");
    QTest::newRow("memo jen ke čtení: odstranit")
        << "memo jen ke čtení" << radky << 0 << 5 << "Odstranit" << radky << pred;
    QTest::newRow("textedit vyjmout") << "textedit" << t << 4 << 6 << "Vyjmout" << Qs("Ahoj") << Qs(" světe");

    QTest::newRow("spin kopírovat") << "spin"
                                    << "12345" << 1 << 3 << "Kopirovat"
                                    << "12345"
                                    << "234";
    // Positions 1 to 3 of "12345" are "234", so deleting them leaves "15".
    QTest::newRow("spin odstranit") << "spin"
                                    << "12345" << 1 << 3 << "Odstranit"
                                    << "15" << pred;
    QTest::newRow("spin odstranit bez výběru") << "spin"
                                               << "12345" << 0 << 0 << "Odstranit"
                                               << "12345" << pred;

    QTest::newRow("combo kopírovat výběr")
        << "combo editovatelné" << t << 5 << 5 << "Kopirovat" << t << Qs("světe");
    QTest::newRow("combo vyjmout") << "combo editovatelné" << t << 4 << 6 << "Vyjmout" << Qs("Ahoj")
                                   << Qs(" světe");
    QTest::newRow("combo vložit") << "combo editovatelné" << t << 0 << 4 << "Vlozit" << Qs("schránka světe")
                                  << pred;
    QTest::newRow("combo odstranit") << "combo editovatelné" << t << 0 << 5 << "Odstranit" << Qs("světe")
                                     << pred;
    QTest::newRow("combo kopírovat vše") << "combo editovatelné" << t << 0 << 0 << "KopirovatVse" << t << t;
    // A combo box without editing has no selection to work on: copying and cutting both take the
    // current item, and neither cutting nor pasting changes the choice.
    QTest::newRow("combo bez úprav: kopírovat")
        << "combo" << Qs("Beta") << 0 << 0 << "Kopirovat" << Qs("Beta") << Qs("Beta");
    QTest::newRow("combo bez úprav: vyjmout")
        << "combo" << Qs("Beta") << 0 << 0 << "Vyjmout" << Qs("Beta") << Qs("Beta");
    QTest::newRow("combo bez úprav: vložit")
        << "combo" << Qs("Beta") << 0 << 0 << "Vlozit" << Qs("Beta") << pred;

    // The text is given as year-month-day to build the date; the expected form comes from the
    // display format that the test sets. The whole date is copied although nothing is selected.
    QTest::newRow("datum kopírovat") << "datum"
                                     << "2024-03-07" << 0 << 0 << "Kopirovat"
                                     << "07.03.2024"
                                     << "07.03.2024";
    QTest::newRow("datum vyjmout jen kopíruje") << "datum"
                                                << "2024-03-07" << 0 << 0 << "Vyjmout"
                                                << "07.03.2024"
                                                << "07.03.2024";
    QTest::newRow("datum vložit") << "datum"
                                  << "2024-03-07" << 0 << 0 << "Vlozit"
                                  << "07.03.2024" << pred;
    // Shown with a leading zero but copied without one, so the clipboard text is not simply what
    // the control displays.
    QTest::newRow("čas kopírovat") << "čas"
                                   << "09:05:30" << 0 << 0 << "Kopirovat"
                                   << "09:05:30"
                                   << "9:05:30";

    // Four commands in a row on a control without editable text: none may touch its caption or the
    // clipboard.
    QTest::newRow("tlačítko") << "tlačítko"
                              << "OK" << 0 << 0 << "KopirovatVse+Vyjmout+Vlozit+Odstranit"
                              << "OK" << pred;
}

// Builds the control of the row, runs its commands in order on the same widget and compares the
// final text and clipboard. Nothing is compared between the commands, so "Odstranit+Zpet" shows
// only what the undo left.
void TestPrikazuUprav::prikazy() {
    QFETCH(QString, druh);
    QFETCH(QString, text);
    QFETCH(int, zacatek);
    QFETCH(int, delka);
    QFETCH(QString, prikazy);
    QFETCH(QString, textPo);
    QFETCH(QString, schrankaPo);
    Prvek p = Vytvor(druh, text, zacatek, delka);
    if (auto* d = qobject_cast<QDateTimeEdit*>(p.Ovladany)) {
        // A fixed format keeps the expected text independent of the locale of the machine.
        d->setDisplayFormat(druh == "datum" ? "dd.MM.yyyy" : "HH:mm:ss");
    }
    p.Okno->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.Okno.get()));
    // Set again for each row, otherwise the text copied by the previous row would still be there.
    QApplication::clipboard()->setText(Qs("schránka"));

    for (const QString& jmeno : prikazy.split('+')) {
        const Prikaz prikaz = NajdiPrikaz(jmeno);
        QVERIFY2(prikaz, qPrintable(jmeno));
        prikaz(p.Fokus);
    }
    QCOMPARE(p.Text(), textPo);
    QCOMPARE(QApplication::clipboard()->text(), schrankaPo);
}

// The commands may be called when no control has the focus: a null widget must be accepted and
// must leave the clipboard as it was.
void TestPrikazuUprav::zadnyPrvek() {
    QApplication::clipboard()->setText(Qs("schránka"));
    for (const auto prikaz :
         {&PrikazyUprav::Zpet, &PrikazyUprav::Kopirovat, &PrikazyUprav::Vyjmout, &PrikazyUprav::Vlozit,
          &PrikazyUprav::Odstranit, &PrikazyUprav::VybratVse, &PrikazyUprav::KopirovatVse}) {
        prikaz(nullptr);
    }
    QCOMPARE(PrikazyUprav::TextKVyhledani(nullptr), QString());
    QCOMPARE(QApplication::clipboard()->text(), Qs("schránka"));
}

// Selecting all in a list must move neither the current row nor the scroll position. A hundred
// rows in a list 120 pixels high make sure that most of them lie outside the view.
void TestPrikazuUprav::seznamVybratVse() {
    QWidget okno;
    auto* seznam = new QListWidget(&okno);
    seznam->setGeometry(0, 0, 200, 120);
    seznam->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (int i = 0; i < 100; ++i) {
        seznam->addItem(QString::number(i));
    }
    okno.resize(200, 120);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    seznam->scrollToItem(seznam->item(40), QAbstractItemView::PositionAtTop);
    seznam->setCurrentRow(45);
    // Measured and not taken as 40, since setting the current row may have scrolled the list. It
    // must be above 0, or a jump to the top would go unnoticed below.
    const int horni = seznam->indexAt(QPoint(1, 1)).row();
    QVERIFY(horni > 0 && horni <= 45);

    PrikazyUprav::VybratVse(seznam);
    QCOMPARE(seznam->selectedItems().size(), 100);
    QCOMPARE(seznam->currentRow(), 45);
    QCOMPARE(seznam->indexAt(QPoint(1, 1)).row(), horni);

    // A list of single choice keeps its one line.
    seznam->setSelectionMode(QAbstractItemView::SingleSelection);
    // In single selection mode setting the current row also selects it, so one line is already
    // selected when the command runs.
    seznam->setCurrentRow(3);
    PrikazyUprav::KopirovatVse(seznam);
    QCOMPARE(seznam->selectedItems().size(), 1);
    QCOMPARE(seznam->currentRow(), 3);
}

// A selection is what gets searched, and it also lands in the clipboard; without one the whole
// text is used and the clipboard stays. A password field gives an empty text even with a
// selection, and so does a button.
void TestPrikazuUprav::textKVyhledani_data() {
    QTest::addColumn<QString>("druh");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("zacatek");
    QTest::addColumn<int>("delka");
    QTest::addColumn<QString>("hledat");
    QTest::addColumn<QString>("schrankaPo");
    const QString t = Qs("Modrý horizont");
    const QString pred = Qs("schránka");
    QTest::newRow("edit s výběrem") << "edit" << t << 6 << 8 << Qs("horizont") << Qs("horizont");
    QTest::newRow("edit bez výběru") << "edit" << t << 0 << 0 << t << pred;
    QTest::newRow("heslo") << "edit heslo" << t << 0 << 5 << QString() << pred;
    QTest::newRow("memo s výběrem přes řádky")
        << "memo" << Qs("a b\nc d") << 2 << 3 << Qs("b\nc") << Qs("b\nc");
    QTest::newRow("memo bez výběru") << "memo" << Qs("a b\nc d") << 0 << 0 << Qs("a b\nc d") << pred;
    QTest::newRow("combo editovatelné") << "combo editovatelné" << t << 0 << 5 << Qs("Modrý") << Qs("Modrý");
    QTest::newRow("combo") << "combo" << t << 0 << 0 << t << pred;
    QTest::newRow("spin") << "spin"
                          << "2005" << 0 << 0 << "2005" << pred;
    QTest::newRow("prázdný edit") << "edit" << QString() << 0 << 0 << QString() << pred;
    QTest::newRow("tlačítko") << "tlačítko" << t << 0 << 0 << QString() << pred;
}

// The window is never shown here. The clipboard is compared second because the call inside the
// first comparison is what may change it.
void TestPrikazuUprav::textKVyhledani() {
    QFETCH(QString, druh);
    QFETCH(QString, text);
    QFETCH(int, zacatek);
    QFETCH(int, delka);
    QFETCH(QString, hledat);
    QFETCH(QString, schrankaPo);
    Prvek p = Vytvor(druh, text, zacatek, delka);
    QApplication::clipboard()->setText(Qs("schránka"));
    QCOMPARE(PrikazyUprav::TextKVyhledani(p.Fokus), hledat);
    QCOMPARE(QApplication::clipboard()->text(), schrankaPo);
}

// The search itself is passed in as a function, so the test collects the texts and opens no
// browser. An empty field must give false, one error message and no search.
void TestPrikazuUprav::vyhledatGooglem() {
    ZaznamZprav zpravy;
    QStringList hledano;
    const auto vyhledat = [&](const QString& t) { hledano << t; };
    QLineEdit prazdny;
    QVERIFY(!PrikazyUprav::VyhledatGooglem(&prazdny, zpravy, vyhledat));
    QVERIFY(hledano.isEmpty());
    QCOMPARE(zpravy.Zpravy().size(), size_t{1});
    QCOMPARE(zpravy.Zpravy()[0],
             test::OcekavanaZprava(
                 "Není zadán text k vyhledání!\nNejprve vepište do pole libovolný text, který může být "
                 "použit celý (nebo jeho označená část) pro hledání.",
                 "Chyba", TNIkona::Chyba));

    QLineEdit plny(Qs("Kavilon"));
    QVERIFY(PrikazyUprav::VyhledatGooglem(&plny, zpravy, vyhledat));
    QCOMPARE(hledano, QStringList{Qs("Kavilon")});
    // Still the one message from the empty field: a successful search reports nothing.
    QCOMPARE(zpravy.Zpravy().size(), size_t{1});
}

// Attaches one menu to a window full of controls, then sends the menu requests by signal, with no
// mouse involved.
void TestPrikazuUprav::popupMenu() {
    ZaznamZprav zpravy;
    QWidget okno;
    auto* vrstva = new QVBoxLayout(&okno);
    auto* edit = new QLineEdit(Qs("text"));
    auto* memo = new QPlainTextEdit;
    auto* spin = new QSpinBox;
    auto* datum = new QDateEdit;
    auto* combo = new QComboBox;
    combo->setEditable(true);
    auto* comboPevne = new QComboBox;
    auto* tlacitko = new QPushButton(Qs("OK"));
    auto* seznam = new QListWidget;
    for (QWidget* w :
         std::initializer_list<QWidget*>{edit, memo, spin, datum, combo, comboPevne, tlacitko, seznam}) {
        vrstva->addWidget(w);
    }
    auto* popup = new TNPopupText(&okno, zpravy, {});
    PrikazyUprav::NastavTextovePopupMenu(&okno, popup);
    PrikazyUprav::NastavTextovePopupMenu(&okno, popup);  // twice: still one menu per request

    // The inner line edits of the spin box and the editable combo box need the policy as well,
    // because a right click lands on them and not on the outer control.
    for (QWidget* w : std::initializer_list<QWidget*>{edit, memo, spin, spin->findChild<QLineEdit*>(), datum,
                                                      combo, combo->lineEdit(), comboPevne}) {
        QCOMPARE(w->contextMenuPolicy(), Qt::CustomContextMenu);
    }
    QCOMPARE(tlacitko->contextMenuPolicy(), Qt::DefaultContextMenu);
    QCOMPARE(seznam->contextMenuPolicy(), Qt::DefaultContextMenu);

    // The menu's items, their captions without the Alt letters' marks.
    QStringList polozky;
    for (QAction* a : popup->actions()) {
        if (!a->isSeparator() && a->isVisible()) {
            polozky << a->text().remove(QLatin1Char('&'));
        }
    }
    QCOMPARE(polozky, (QStringList{Qs("Zpět"), Qs("Kopírovat"), Qs("Vyjmout"), Qs("Vložit"), Qs("Odstranit"),
                                   Qs("Vybrat vše"), Qs("Kopírovat vše"), Qs("Vyhledat Googlem...")}));
    // The action exists but is hidden and disabled, which is why the list of visible items above
    // does not contain it.
    QAction* opakovat = popup->findChild<QAction*>("pmnuOpakovat");
    QVERIFY(opakovat && !opakovat->isVisible() && !opakovat->isEnabled());

    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    edit->setFocus();
    int otevreni = 0;
    // Counts openings: if the second attachment had connected the signals again, one request would
    // count as two.
    connect(popup, &QMenu::aboutToShow, this, [&otevreni] { ++otevreni; });

    // Over the inner line edit of a spin box: the spin box gets the focus and the commands.
    emit spin->findChild<QLineEdit*>()->customContextMenuRequested(QPoint(2, 2));
    QCOMPARE(otevreni, 1);
    QCOMPARE(popup->Cil(), spin);
    QCOMPARE(PrikazyUprav::Prvek(okno.focusWidget()), spin);
    popup->close();

    emit memo->customContextMenuRequested(QPoint(2, 2));
    QCOMPARE(otevreni, 2);
    QCOMPARE(popup->Cil(), memo);
    QCOMPARE(okno.focusWidget(), memo);
    popup->close();

    // The items act on the control the menu opened for.
    memo->setPlainText(Qs("poznámka"));
    // The focus goes to a field holding "text", so a command that followed the focus would put
    // that word in the clipboard instead of the memo's.
    edit->setFocus();
    popup->findChild<QAction*>("pmnuKopirovatVse")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), Qs("poznámka"));
}

}  // namespace diskotar::test

// Generates main() with a QApplication. The moc file is included below because the Q_OBJECT class
// is defined in this source file.
QTEST_MAIN(diskotar::test::TestPrikazuUprav)
#include "PrikazyUpravTest.moc"
