/*
 * Exercises five dialog pages that edit simple named lists, working their real widgets and
 * checking what ends up in the data. One table describes the pages, and most tests run once per
 * page by taking an index into it. A test builds a fresh environment, fills the stored list, and
 * only then opens the page, because opening copies that list into a working one. The widgets edit
 * the working list, and Save copies it back. Checks therefore compare four things: the rows on
 * screen, the working list, the stored list and the messages the environment recorded.
 */
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <array>
#include <climits>
#include <initializer_list>
#include <string>
#include <vector>

#include "catalogue/TNCiselnik.h"
#include "dialog/Stranky.h"
#include "gui/TextQt.h"
#include "tests/dialog/Pomocne.h"
#include "tests/support/Alokace.h"
#include "tests/support/DocasnaSlozka.h"
#include "tests/support/ZpravyQt.h"

namespace diskotar::test {

namespace {

// Appended to the texts for a failed add, a failed working copy and a failed save, but not to the
// complaints about empty names. The leading newline puts it on a line of its own below the page's
// sentence.
constexpr const char* Pamet =
    "\nPravděpodobně se jedná o nedostatek paměti, který může být vyřešen tím, že ukončíte některé programy "
    "nebo restartujete počítač.";

// What each page of the family must show and say, written out on their own so that
// a slip in the program's table shows here.
struct Stranka {
    // Key under which the page is opened and looked up as registered; it also names the page's
    // test rows.
    const char* Nazev;
    // Part of the object names of the buttons the pages have in common: 26 gives "btn26Smazat",
    // "btn26Vys", "btn26Niz" and "btn26PodleAbecedy".
    int Cislo;
    // This and the next three are object names for findChild. They are spelled out because their
    // endings differ from page to page and cannot be built from the number.
    const char* Seznam;
    const char* Pole;
    const char* NovePole;
    const char* Pridat;
    const char* Titulek;
    const char* Podnadpis;
    // Compared with a label's whole text, so the leading space some pages have here counts.
    const char* Hlavicka;
    const char* PopisekPole;
    const char* PopisekNoveho;
    const char* TextPridat;
    const char* TextSmazat;
    // Expected when the name field is left empty while an entry is selected.
    const char* PrazdnyNazev;
    // Expected when the add button is pressed with nothing in the new-name field.
    const char* PrazdnyNovy;
    const char* PridaniSelhalo;
    const char* VytvoreniSelhalo;
    const char* UlozeniSelhalo;
    // The stored list, which only a successful Save may change. It is a function rather than a
    // pointer to a list because every test has its own TNMediaList; a lambda without captures
    // converts to this type.
    TNCiselnik& (*Ciselnik)(TNMediaList&);
    // The copy the open page edits; its contents matter only from the moment the page is opened.
    TNCiselnik& (*Pracovni)(TNMediaList&);
};

// The order matters: some tests use a fixed position together with the matching list, 0 with
// Kategorie and 2 with Regiony, and the extra data rows named after Kategorie pass 0. Add new
// pages at the end and raise the array size.
const std::array<Stranka, 5> Stranky{{
    {"Kategorie",
     26,
     "list26Kategorie",
     "edit26Kategorie",
     "edit26NovaKategorie",
     "btn26NovaKategorie",
     "Kategorie",
     "Zde nastavíte seznam kategorií obsahu",
     " Seznam kategorií:",
     "Kategorie:",
     "Nová kategorie:",
     "Přidat novou kategorii",
     "Vymazat vybranou kategorii",
     "Kategorie musí být pojmenována!",
     "Nová kategorie musí být pojmenována!",
     "Novou kategorii se nepodařilo přidat!",
     "Dočasný objekt seznamu kategorií se nepodařilo vytvořit!",
     "Seznam kategorií se nepodařilo uložit!",
     [](TNMediaList& d) -> TNCiselnik& { return d.Kategorie; },
     [](TNMediaList& d) -> TNCiselnik& { return d.PracovniKategorie; }},
    {"KlicovaSlova",
     25,
     "list25KlicovaSlova",
     "edit25KeyWord",
     "edit25NoveKeyWord",
     "btn25NoveKeyWord",
     "Klíčová slova",
     "Zde nastavíte seznam klíčových slov obsahu",
     " Klíčová slova:",
     "Klíčové slovo:",
     "Nové klíčové slovo:",
     "Přidat nové klíčové slovo",
     "Vymazat vybrané klíčové slovo",
     "Klíčové slovo musí být pojmenováno!",
     "Nové klíčové slovo musí být pojmenováno!",
     "Nové klíčové slovo se nepodařilo přidat!",
     "Dočasný objekt seznamu klíčových slov se nepodařilo vytvořit!",
     "Klíčová slova se nepodařilo uložit!",
     [](TNMediaList& d) -> TNCiselnik& { return d.KlicovaSlova; },
     [](TNMediaList& d) -> TNCiselnik& { return d.PracovniKlicovaSlova; }},
    {"SeznamRegionu",
     18,
     "list18Regiony",
     "edit18Region",
     "edit18NovyRegion",
     "btn18NovyRegion",
     "Seznam regionů videa",
     "Zde nastavíte seznam regionů videa",
     " Seznam regionů:",
     "Region:",
     "Nový region:",
     "Přidat nový region",
     "Vymazat vybraný region",
     "Region musí být pojmenován!",
     "Nový region musí být pojmenován!",
     "Nový region se nepodařilo přidat!",
     "Dočasný objekt seznamu regionů se nepodařilo vytvořit!",
     "Seznam regionů se nepodařilo uložit!",
     [](TNMediaList& d) -> TNCiselnik& { return d.Regiony; },
     [](TNMediaList& d) -> TNCiselnik& { return d.PracovniRegiony; }},
    {"SeznamZvuku",
     19,
     "list19Zvuky",
     "edit19Zvuk",
     "edit19NovyZvuk",
     "btn19NovyZvuk",
     "Seznam zvukových stop videa",
     "Zde nastavíte seznam zvukových stop",
     " Seznam zvuků:",
     "Zvuk:",
     "Nový zvuk:",
     "Přidat nový zvuk",
     "Vymazat vybraný zvuk",
     "Zvuková stopa musí být pojmenována!",
     "Nová zvuková stopa musí být pojmenována!",
     "Novou zvukovou stopu se nepodařilo přidat!",
     "Dočasný objekt seznamu zvukových stop se nepodařilo vytvořit!",
     "Seznam zvukových stop se nepodařilo uložit!",
     [](TNMediaList& d) -> TNCiselnik& { return d.Zvuky; },
     [](TNMediaList& d) -> TNCiselnik& { return d.PracovniZvuky; }},
    {"SeznamTitulku",
     20,
     "list20Titulky",
     "edit20Titulky",
     "edit20NoveTitulky",
     "btn20NoveTitulky",
     "Seznam titulků videa",
     "Zde nastavíte seznam titulků videa",
     " Seznam titulků:",
     "Titulky:",
     "Nové titulky:",
     "Přidat nové titulky",
     "Vymazat vybrané titulky",
     "Titulky musí být pojmenovány!",
     "Titulky stopa musí být pojmenovány!",
     "Nové titulky stopu se nepodařilo přidat!",
     "Dočasný objekt seznamu titulků se nepodařilo vytvořit!",
     "Seznam titulků se nepodařilo uložit!",
     [](TNMediaList& d) -> TNCiselnik& { return d.Titulky; },
     [](TNMediaList& d) -> TNCiselnik& { return d.PracovniTitulky; }},
}};

// One row per page of the family, named by the page (and a suffix).
void RadkyStranek(const char* pripona = "") {
    // The row carries the index, not the record, so the column is a plain int and needs no
    // registered metatype. QTest copies the row name, which lets the temporary string go away.
    for (int i = 0; i < static_cast<int>(Stranky.size()); ++i) {
        QTest::newRow((std::string(Stranky[static_cast<size_t>(i)].Nazev) + pripona).c_str()) << i;
    }
}

// The list holds exactly these names, with IDs counting from prvniID.
void Napln(TNCiselnik& c, std::initializer_list<const char*> nazvy, int32_t prvniID = 40) {
    c.Polozky.clear();
    // Must be set before the first add, since the counter supplies the IDs: three names from 40
    // get 40, 41 and 42 and leave the counter at 43.
    c.DalsiID = prvniID;
    for (const char* n : nazvy) {
        // A failed check returns from this helper only; the test is marked as failed but its body
        // runs on.
        QVERIFY(c.Pridej(TNString::ZUtf8(n)) >= 0);
    }
}

std::vector<std::string> Nazvy(const TNCiselnik& c) {
    // The names are copied out in list order, so the result can serve as a snapshot to compare
    // with after the list has changed.
    std::vector<std::string> n;
    for (const auto& p : c.Polozky) {
        n.push_back(p.Nazev.Utf8());
    }
    return n;
}

std::vector<int32_t> Id(const TNCiselnik& c) {
    std::vector<int32_t> id;
    for (const auto& p : c.Polozky) {
        id.push_back(p.ID);
    }
    return id;
}

QStringList Radky(const QListWidget* l) {
    // Read from the widget and not from the data, so comparing it with the working list shows
    // whether the two have drifted apart.
    QStringList r;
    for (int i = 0; i < l->count(); ++i) {
        r << l->item(i)->text();
    }
    return r;
}

QStringList QNazvy(const TNCiselnik& c) {
    QStringList r;
    for (const auto& p : c.Polozky) {
        r << NaQString(p.Nazev);
    }
    return r;
}

// A page opened without a modal loop, for looking at it and working it.
struct Otevrena {
    // Keeps references to both the environment and the page record, so the environment must be
    // declared before this object and outlive it.
    Otevrena(ProstrediTestu& p, const Stranka& s) : S(s), Dialog(p.Dialogy, s.Nazev, 0, 0) {}

    // Call it once, before anything else here: until it succeeds the widget pointers are null. The
    // children are looked up only after AktivujDialog. The result is false if activation fails, a
    // widget is missing or the window does not appear, so tests wrap the call in QVERIFY.
    bool Otevri() {
        if (!Dialog.AktivujDialog()) {
            return false;
        }
        Dialog.show();
        const QString c = QString::number(S.Cislo);
        Seznam = Dialog.findChild<QListWidget*>(S.Seznam);
        Pole = Dialog.findChild<QLineEdit*>(S.Pole);
        NovePole = Dialog.findChild<QLineEdit*>(S.NovePole);
        Pridat = Dialog.findChild<QPushButton*>(S.Pridat);
        Smazat = Dialog.findChild<QPushButton*>("btn" + c + "Smazat");
        Vys = Dialog.findChild<QPushButton*>("btn" + c + "Vys");
        Niz = Dialog.findChild<QPushButton*>("btn" + c + "Niz");
        Abeceda = Dialog.findChild<QPushButton*>("btn" + c + "PodleAbecedy");
        if (Seznam) {
            // Watches the list's model for as long as the page is open and reports a breach of the
            // model rules, such as a row change announced wrongly, as a failure of the running
            // test.
            Tester = std::make_unique<QAbstractItemModelTester>(
                Seznam->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        }
        // The wait comes last, so a missing widget gives false at once instead of waiting for the
        // window.
        return Seznam && Pole && NovePole && Pridat && Smazat && Vys && Niz && Abeceda &&
               QTest::qWaitForWindowExposed(&Dialog);
    }

    // Real focus changes need the dialog to be the active window.
    bool Aktivuj() {
        Dialog.activateWindow();
        return QTest::qWaitForWindowActive(&Dialog);
    }

    void Vyber(int radek) {
        // Selecting a row also loads its name into the name field, which later steps of the tests
        // rely on.
        Seznam->setCurrentRow(radek);
        QCOMPARE(Seznam->currentRow(), radek);
    }

    // Save belongs to the dialog, not to the page, so its object name has no page number.
    QPushButton* Ulozit() const { return Dialog.findChild<QPushButton*>("btnUlozit"); }

    const Stranka& S;
    TfrmUnidlg Dialog;
    QListWidget* Seznam = nullptr;
    QLineEdit* Pole = nullptr;
    QLineEdit* NovePole = nullptr;
    QPushButton* Pridat = nullptr;
    QPushButton* Smazat = nullptr;
    QPushButton* Vys = nullptr;
    QPushButton* Niz = nullptr;
    QPushButton* Abeceda = nullptr;
    // Declared after Dialog and therefore destroyed before it, while the model it watches still
    // exists.
    std::unique_ptr<QAbstractItemModelTester> Tester;
};

// Typing, one key per character, including those QTest::keyClicks cannot send.
void Napis(QWidget* pole, const QString& text) {
    // Going through UCS-4 keeps a character outside the basic plane whole: an emoji, two UTF-16
    // units in a QString, arrives as one key event and not as two halves.
    for (const char32_t znak : text.toUcs4()) {
        QTest::sendKeyEvent(QTest::Click, pole, Qt::Key_unknown, QString::fromUcs4(&znak, 1), Qt::NoModifier);
    }
}

bool MaPopisek(const QWidget& w, const char* text) {
    // Searches labels at any depth and wants the exact text; it does not ask whether the label is
    // visible.
    for (const QLabel* l : w.findChildren<QLabel*>()) {
        if (l->text() == Qs(text)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Qt Test finds the tests through the private slots and calls a slot ending in _data first to
// build the rows for the slot of the same name. A test without such a partner runs once. Nothing
// is kept in the class, so each row starts from its own environment and the order of tests does
// not matter.
class TestCiselniku : public QObject {
    Q_OBJECT
private slots:
    void vzhled_data();
    void vzhled();
    void upravy_data();
    void upravy();
    void prazdnyNovyNazev_data();
    void prazdnyNovyNazev();
    void pridaniSelze_data();
    void pridaniSelze();
    void napsanyNovyNazev_data();
    void napsanyNovyNazev();
    void opusteniPrazdnehoNazvu_data();
    void opusteniPrazdnehoNazvu();
    void smazaniPosledni_data();
    void smazaniPosledni();
    void tlacitkaPosunu_data();
    void tlacitkaPosunu();
    void razeni_data();
    void razeni();
    void omezeniPoli_data();
    void omezeniPoli();
    void dlouhySeznam();
    void kresleniRadku();
    void nedostatekPametiPriOtevreni_data();
    void nedostatekPametiPriOtevreni();
    void nedostatekPametiPriUlozeni_data();
    void nedostatekPametiPriUlozeni();
};

void TestCiselniku::vzhled_data() {
    QTest::addColumn<int>("stranka");
    RadkyStranek();
}

// Opens the page on three entries and checks its state before any editing: texts, size, limits,
// selection, focus and enabled buttons. A slip in one page's captions shows under that page's row.
void TestCiselniku::vzhled() {
    QFETCH(int, stranka);
    const Stranka& s = Stranky[static_cast<size_t>(stranka)];
    QVERIFY(JeStrankaRegistrovana(s.Nazev));
    ProstrediTestu p;
    Napln(s.Ciselnik(p.Db), {"Alfa", "Beta", "Gama"});
    Otevrena o(p, s);
    QVERIFY(o.Otevri());

    QCOMPARE(o.Dialog.windowTitle(), Qs(s.Titulek));
    QCOMPARE(o.Dialog.findChild<QLabel*>("labelNadpis")->text(), Qs(s.Titulek));
    QCOMPARE(o.Dialog.findChild<QLabel*>("labelSubNadpis")->text(), Qs(s.Podnadpis));
    QCOMPARE(o.Dialog.size(), QSize(401, 294 + 56 + 36));
    QCOMPARE(o.Pridat->text(), Qs(s.TextPridat));
    QCOMPARE(o.Smazat->text(), Qs(s.TextSmazat));
    QCOMPARE(o.Vys->text(), Qs("Posunout o řádek výš"));
    QCOMPARE(o.Niz->text(), Qs("Posunout o řádek níž"));
    QCOMPARE(o.Abeceda->text(), Qs("Seřadit podle abecedy"));
    for (const char* popisek : {s.Hlavicka, s.PopisekPole, s.PopisekNoveho, "Další možnosti:"}) {
        QVERIFY2(MaPopisek(o.Dialog, popisek), popisek);
    }
    QCOMPARE(o.Pole->maxLength(), 64);
    QCOMPARE(o.NovePole->maxLength(), 64);

    // The working copy is made, listed, its first entry shown and the name field focused.
    QCOMPARE(s.Pracovni(p.Db), s.Ciselnik(p.Db));
    QCOMPARE(Radky(o.Seznam), QStringList({"Alfa", "Beta", "Gama"}));
    QCOMPARE(o.Seznam->currentRow(), 0);
    QCOMPARE(o.Pole->text(), QString("Alfa"));
    QCOMPARE(o.Dialog.focusWidget(), o.Pole);
    // The first of three rows is selected, so there is nowhere to go up but there is room below.
    QVERIFY(!o.Vys->isEnabled());
    QVERIFY(o.Niz->isEnabled());
    QVERIFY(!o.Ulozit()->isHidden());
    QVERIFY(p.Zpravy.Zpravy().empty());
    // Selecting shows the entry.
    o.Vyber(2);
    QCOMPARE(o.Pole->text(), QString("Gama"));
}

void TestCiselniku::upravy_data() {
    QTest::addColumn<int>("stranka");
    // The way the dialog is ended: 0 is Save, 1 is Close and 2 is the Escape key. Only 0 may
    // change the stored list.
    QTest::addColumn<int>("cesta");
    for (int i = 0; i < static_cast<int>(Stranky.size()); ++i) {
        const std::string n = Stranky[static_cast<size_t>(i)].Nazev;
        QTest::newRow((n + " Uložit").c_str()) << i << 0;
        QTest::newRow((n + " Zavřít").c_str()) << i << 1;
    }
    QTest::newRow("Kategorie Esc") << 0 << 2;
}

// Runs one fixed series of edits in the real modal dialog and ends it in the way the row asks for.
// The edits are the same each time, so the results differ only by whether Save was pressed.
void TestCiselniku::upravy() {
    QFETCH(int, stranka);
    QFETCH(int, cesta);
    const Stranka& s = Stranky[static_cast<size_t>(stranka)];
    const bool ulozit = cesta == 0;
    ProstrediTestu p;
    TNCiselnik& skutecny = s.Ciselnik(p.Db);
    Napln(skutecny, {"Alfa", "Beta", "Gama", "Delta"}, 40);
    const std::vector<std::string> puvodniNazvy = Nazvy(skutecny);
    const std::vector<int32_t> puvodniId = Id(skutecny);
    // Cleared after filling, so that a flag found set at the end comes from the dialog and not
    // from the preparation.
    p.Db.Zmenena = false;
    p.Db.Prekreslit = false;
    // Includes the page under test as well, so that positions here match those in the table; the
    // final loop skips that one.
    std::vector<std::vector<std::string>> ostatni;
    for (const Stranka& jina : Stranky) {
        ostatni.push_back(Nazvy(jina.Ciselnik(p.Db)));
    }

    Hlidac hlidac(p.Dialogy);
    // Must be queued before UniDialog, which blocks until the dialog ends: the timer fires inside
    // its event loop. Capturing by reference is sound because this function is still waiting
    // there. A failed check leaves only the lambda, before the click that would end the dialog.
    QTimer::singleShot(0, [&] {
        TfrmUnidlg* d = p.Dialogy.Dialog(0);
        QVERIFY(d);
        auto* seznam = d->findChild<QListWidget*>(s.Seznam);
        auto* pole = d->findChild<QLineEdit*>(s.Pole);
        auto* nove = d->findChild<QLineEdit*>(s.NovePole);
        const QString c = QString::number(s.Cislo);
        // Rename "Beta" by typing; every keystroke lands at once.
        seznam->setCurrentRow(1);
        pole->clear();
        QTest::keyClicks(pole, "Bod");
        QCOMPARE(seznam->item(1)->text(), QString("Bod"));
        // Replaces the text without any key events; the row must follow that just as it follows
        // typing.
        pole->setText(Qs("Čtvrtá"));
        // Delete "Delta", the entry with the highest ID.
        seznam->setCurrentRow(3);
        // Leaves Čtvrtá 41, Gama 42 and Alfa 40 in the order Alfa, Čtvrtá, Gama. ID 43 is now
        // free, which makes the ID of the next added entry worth checking.
        d->findChild<QPushButton*>("btn" + c + "Smazat")->click();
        QCOMPARE(seznam->currentRow(), 2);  // past the end: the last
        QCOMPARE(pole->text(), QString("Gama"));
        // Add "Nová": the last row, shown, the new-name field emptied.
        nove->setText(Qs("Nová"));
        d->findChild<QPushButton*>(s.Pridat)->click();
        QCOMPARE(nove->text(), QString());
        QCOMPARE(seznam->currentRow(), 3);
        QCOMPARE(pole->text(), Qs("Nová"));
        QCOMPARE(d->focusWidget(), pole);
        // "Alfa" down, then "Gama" up; the selection follows the entry.
        seznam->setCurrentRow(0);
        // The order goes from Alfa, Čtvrtá, Gama, Nová to Čtvrtá, Alfa, Gama, Nová; moving Gama up
        // next then swaps it with Alfa.
        d->findChild<QPushButton*>("btn" + c + "Niz")->click();
        QCOMPARE(seznam->currentRow(), 1);
        QCOMPARE(pole->text(), QString("Alfa"));
        seznam->setCurrentRow(2);
        d->findChild<QPushButton*>("btn" + c + "Vys")->click();
        QCOMPARE(seznam->currentRow(), 1);
        QCOMPARE(pole->text(), QString("Gama"));
        QCOMPARE(Radky(seznam), QStringList({Qs("Čtvrtá"), "Gama", "Alfa", Qs("Nová")}));
        // Nothing reaches the real list before Save.
        QCOMPARE(Nazvy(s.Ciselnik(p.Db)), puvodniNazvy);
        if (cesta == 0) {
            d->findChild<QPushButton*>("btnUlozit")->click();
        } else if (cesta == 1) {
            d->findChild<QPushButton*>("btnZavrit")->click();
        } else {
            QTest::keyClick(d, Qt::Key_Escape);
        }
    });
    // Returns only after the dialog has ended, so all checks below see the final state. The result
    // has to tell Save from the other ways out.
    QCOMPARE(p.Dialogy.UniDialog(s.Nazev, nullptr, 0, 0), ulozit);
    QVERIFY(!hlidac.Zasahl());
    QVERIFY(p.Zpravy.Zpravy().empty());

    if (ulozit) {
        QCOMPARE(Nazvy(skutecny), std::vector<std::string>({"Čtvrtá", "Gama", "Alfa", "Nová"}));
        // Renaming and moving keep the IDs; the new entry takes the next one, never
        // the ID of the entry just deleted.
        QCOMPARE(Id(skutecny), std::vector<int32_t>({41, 42, 40, 44}));
        // Four entries from 40 left the counter at 44, and the added one took 44. The deletion did
        // not turn it back.
        QCOMPARE(skutecny.DalsiID, 45);
        QVERIFY(p.Db.Zmenena);
        QVERIFY(p.Db.Prekreslit);
    } else {
        QCOMPARE(Nazvy(skutecny), puvodniNazvy);
        QCOMPARE(Id(skutecny), puvodniId);
        // The working copy had already handed out 44 for the added entry; dropping it must leave
        // the stored counter where it was.
        QCOMPARE(skutecny.DalsiID, 44);
        QVERIFY(!p.Db.Zmenena);
    }
    // The other lists are not touched.
    for (size_t i = 0; i < Stranky.size(); ++i) {
        // Compares addresses, which works because s refers to an element of this same table.
        if (&Stranky[i] != &s) {
            QCOMPARE(Nazvy(Stranky[i].Ciselnik(p.Db)), ostatni[i]);
        }
    }
}

void TestCiselniku::prazdnyNovyNazev_data() {
    QTest::addColumn<int>("stranka");
    RadkyStranek();
}

// Presses the add button with the new-name field still empty. The page has to complain, put the
// focus where the name is missing and add nothing.
void TestCiselniku::prazdnyNovyNazev() {
    QFETCH(int, stranka);
    const Stranka& s = Stranky[static_cast<size_t>(stranka)];
    ProstrediTestu p;
    Napln(s.Ciselnik(p.Db), {"Alfa", "Beta"});
    Otevrena o(p, s);
    QVERIFY(o.Otevri());
    o.Pridat->click();
    QCOMPARE(p.Zpravy.Zpravy().size(), size_t{1});
    QCOMPARE(p.Zpravy.Zpravy()[0], test::OcekavanaZprava(std::string(s.PrazdnyNovy), "Chyba"));
    QCOMPARE(o.Dialog.focusWidget(), o.NovePole);
    QCOMPARE(s.Pracovni(p.Db).Pocet(), 2);
    // Still 40 plus the two entries: a refused add must not use up an ID.
    QCOMPARE(s.Pracovni(p.Db).DalsiID, 42);
    QCOMPARE(o.Seznam->count(), 2);
}

void TestCiselniku::pridaniSelze_data() {
    QTest::addColumn<int>("stranka");
    RadkyStranek();
}

void TestCiselniku::pridaniSelze() {
    QFETCH(int, stranka);
    const Stranka& s = Stranky[static_cast<size_t>(stranka)];
    ProstrediTestu p;
    // A counter that cannot advance gives no ID, so nothing can be added.
    Napln(s.Ciselnik(p.Db), {"Alfa"});
    // Set after filling, since filling itself needs IDs, and before opening, since the page works
    // with the counter it copies then.
    s.Ciselnik(p.Db).DalsiID = INT32_MAX;
    Otevrena o(p, s);
    QVERIFY(o.Otevri());
    o.NovePole->setText("Beta");
    o.Pridat->click();
    QCOMPARE(p.Zpravy.Zpravy().size(), size_t{1});
    QCOMPARE(p.Zpravy.Zpravy()[0], test::OcekavanaZprava(std::string(s.PridaniSelhalo) + Pamet, "Chyba"));
    QCOMPARE(Radky(o.Seznam), QStringList({"Alfa"}));
    // What the user typed stays, to try again.
    QCOMPARE(o.NovePole->text(), QString("Beta"));
}

void TestCiselniku::napsanyNovyNazev_data() {
    QTest::addColumn<int>("stranka");
    // How the name is confirmed: 0 is the main Enter key, 1 the one on the numeric keypad and 2
    // the Save button.
    QTest::addColumn<int>("cesta");
    QTest::addColumn<bool>("selze");
    for (int i = 0; i < static_cast<int>(Stranky.size()); ++i) {
        const std::string n = Stranky[static_cast<size_t>(i)].Nazev;
        QTest::newRow((n + " Enter").c_str()) << i << 0 << false;
        QTest::newRow((n + " Uložit").c_str()) << i << 2 << false;
    }
    QTest::newRow("Kategorie Enter numerické klávesnice") << 0 << 1 << false;
    QTest::newRow("Kategorie Uložit, přidání selže") << 0 << 2 << true;
}

// A name typed into the new-name field is never lost: Enter adds it and keeps the page
// open, Save adds it before the list is stored.
void TestCiselniku::napsanyNovyNazev() {
    QFETCH(int, stranka);
    QFETCH(int, cesta);
    QFETCH(bool, selze);
    const Stranka& s = Stranky[static_cast<size_t>(stranka)];
    ProstrediTestu p;
    Napln(s.Ciselnik(p.Db), {"Alfa"});
    if (selze) {
        s.Ciselnik(p.Db).DalsiID = INT32_MAX;
    }
    p.Db.Zmenena = false;
    Otevrena o(p, s);
    QVERIFY(o.Otevri());
    // The checks below ask the application which widget has the focus, and that needs an active
    // window.
    QVERIFY(o.Aktivuj());
    o.NovePole->setFocus();
    Napis(o.NovePole, Qs("Nové slovo"));
    if (cesta == 2) {
        o.Ulozit()->click();
    } else {
        // Qt has separate codes for the two keys and marks the keypad one with a modifier, so
        // handling one does not cover the other.
        QTest::keyClick(o.NovePole, cesta == 0 ? Qt::Key_Return : Qt::Key_Enter,
                        cesta == 0 ? Qt::NoModifier : Qt::KeypadModifier);
    }
    // When the typed name cannot be added, Save has to stop as well; closing the dialog would
    // throw the name away.
    if (selze) {
        QVERIFY(!o.Dialog.Ulozeno());
        QVERIFY(o.Dialog.isVisible());
        QCOMPARE(p.Zpravy.Zpravy().size(), size_t{1});
        QCOMPARE(p.Zpravy.Zpravy()[0], test::OcekavanaZprava(std::string(s.PridaniSelhalo) + Pamet, "Chyba"));
        QCOMPARE(o.NovePole->text(), Qs("Nové slovo"));
        QCOMPARE(Nazvy(s.Ciselnik(p.Db)), std::vector<std::string>({"Alfa"}));
        return;
    }
    QVERIFY(p.Zpravy.Zpravy().empty());
    QCOMPARE(o.NovePole->text(), QString());
    if (cesta == 2) {
        QVERIFY(o.Dialog.Ulozeno());
        QCOMPARE(Nazvy(s.Ciselnik(p.Db)), std::vector<std::string>({"Alfa", "Nové slovo"}));
        QVERIFY(p.Db.Zmenena);
    } else {
        // The same key would otherwise trigger Save, so the page has to use it up: the name is
        // added to the working copy only and the stored list still has one entry.
        QVERIFY(!o.Dialog.Ulozeno());
        QVERIFY(o.Dialog.isVisible());
        QCOMPARE(Radky(o.Seznam), QStringList({"Alfa", Qs("Nové slovo")}));
        QCOMPARE(o.Seznam->currentRow(), 1);
        QCOMPARE(QApplication::focusWidget(), o.Pole);
        QCOMPARE(Nazvy(s.Ciselnik(p.Db)), std::vector<std::string>({"Alfa"}));
        QVERIFY(!p.Db.Zmenena);
        // With the field empty again Enter is the dialog's Save.
        QTest::keyClick(o.NovePole, Qt::Key_Return);
        QVERIFY(o.Dialog.Ulozeno());
        QCOMPARE(Nazvy(s.Ciselnik(p.Db)), std::vector<std::string>({"Alfa", "Nové slovo"}));
        QVERIFY(p.Zpravy.Zpravy().empty());
    }
}

void TestCiselniku::opusteniPrazdnehoNazvu_data() {
    QTest::addColumn<int>("stranka");
    QTest::addColumn<QString>("nazev");
    // A Qt::FocusReason stored as int, so that the column needs no metatype of its own.
    QTest::addColumn<int>("duvod");
    QTest::addColumn<bool>("zprava");
    for (int i = 0; i < static_cast<int>(Stranky.size()); ++i) {
        QTest::newRow(Stranky[static_cast<size_t>(i)].Nazev)
            << i << QString() << int(Qt::TabFocusReason) << true;
    }
    QTest::newRow("myší") << 0 << QString() << int(Qt::MouseFocusReason) << true;
    QTest::newRow("pojmenovaná") << 0 << QString("X") << int(Qt::TabFocusReason) << false;
    // Another window or a context menu taking the focus is not leaving the field.
    QTest::newRow("jiné okno") << 0 << QString() << int(Qt::ActiveWindowFocusReason) << false;
    QTest::newRow("kontextová nabídka") << 0 << QString() << int(Qt::PopupFocusReason) << false;
}

// Empties the name of the selected entry and lets the field lose the focus for the reason given in
// the row. Leaving for another field has to bring the message and return the focus; the other
// reasons must pass in silence.
void TestCiselniku::opusteniPrazdnehoNazvu() {
    QFETCH(int, stranka);
    QFETCH(QString, nazev);
    QFETCH(int, duvod);
    QFETCH(bool, zprava);
    const Stranka& s = Stranky[static_cast<size_t>(stranka)];
    ProstrediTestu p;
    Napln(s.Ciselnik(p.Db), {"Alfa", "Beta"});
    Otevrena o(p, s);
    QVERIFY(o.Otevri());
    QVERIFY(o.Aktivuj());
    o.Vyber(1);
    o.Pole->setFocus();
    // A starting condition for the rest: a field without the focus would never lose it, and the
    // cases expecting silence would pass for the wrong reason.
    QCOMPARE(QApplication::focusWidget(), o.Pole);
    o.Pole->setText(nazev);
    const auto d = static_cast<Qt::FocusReason>(duvod);
    if (d == Qt::ActiveWindowFocusReason || d == Qt::PopupFocusReason) {
        // What the platform sends then, without really taking the window away.
        QFocusEvent odchod(QEvent::FocusOut, d);
        QApplication::sendEvent(o.Pole, &odchod);
    } else {
        o.NovePole->setFocus(d);
    }
    if (zprava) {
        QCOMPARE(p.Zpravy.Zpravy().size(), size_t{1});
        QCOMPARE(p.Zpravy.Zpravy()[0], test::OcekavanaZprava(std::string(s.PrazdnyNazev), "Chyba"));
        QCOMPARE(QApplication::focusWidget(), o.Pole);
    } else {
        QVERIFY(p.Zpravy.Zpravy().empty());
    }
    // Nothing else prevents the empty name: Save keeps it.
    o.Ulozit()->click();
    // Pressing the button from code does not move the focus, so Save is tried here with the field
    // still active.
    QVERIFY(o.Dialog.Ulozeno());
    QCOMPARE(s.Ciselnik(p.Db).Polozky[1].Nazev.Utf8(), nazev.toStdString());
}

void TestCiselniku::smazaniPosledni_data() {
    QTest::addColumn<int>("stranka");
    RadkyStranek();
}

// Removes the only entry and then works every control against an empty list. Nothing may complain
// or crash, and the empty list has to be saved like any other.
void TestCiselniku::smazaniPosledni() {
    QFETCH(int, stranka);
    const Stranka& s = Stranky[static_cast<size_t>(stranka)];
    ProstrediTestu p;
    Napln(s.Ciselnik(p.Db), {"Jediná"}, 7);
    Otevrena o(p, s);
    QVERIFY(o.Otevri());
    QVERIFY(o.Aktivuj());
    QCOMPARE(o.Pole->text(), Qs("Jediná"));
    o.Smazat->click();
    QCOMPARE(o.Seznam->count(), 0);
    QCOMPARE(o.Pole->text(), QString());
    QVERIFY(!o.Vys->isEnabled());
    QVERIFY(!o.Niz->isEnabled());
    QCOMPARE(s.Pracovni(p.Db).Pocet(), 0);
    // Typing into the name field with nothing to rename changes nothing, and leaving
    // it empty asks for no name.
    QCOMPARE(QApplication::focusWidget(), o.Pole);
    QTest::keyClicks(o.Pole, "x");
    o.Pole->clear();
    o.NovePole->setFocus(Qt::TabFocusReason);
    QVERIFY(p.Zpravy.Zpravy().empty());
    o.Smazat->click();  // nothing left to delete
    o.Ulozit()->click();
    QVERIFY(o.Dialog.Ulozeno());
    QCOMPARE(s.Ciselnik(p.Db).Pocet(), 0);
    // The single entry had ID 7. The counter stays at 8 even with the list empty, so 7 is not
    // given out again.
    QCOMPARE(s.Ciselnik(p.Db).DalsiID, 8);
}

void TestCiselniku::tlacitkaPosunu_data() {
    QTest::addColumn<int>("pocet");
    QTest::addColumn<int>("radek");
    // True when the row is above 0, and niz when it is below the last one: row 1 of 3 allows both,
    // row 0 of 1 neither.
    QTest::addColumn<bool>("vys");
    QTest::addColumn<bool>("niz");
    QTest::newRow("jediná") << 1 << 0 << false << false;
    QTest::newRow("první ze dvou") << 2 << 0 << false << true;
    QTest::newRow("druhá ze dvou") << 2 << 1 << true << false;
    QTest::newRow("prostřední") << 3 << 1 << true << true;
    QTest::newRow("poslední") << 3 << 2 << true << false;
}

// Checks the buttons at the ends and in the middle of lists of one to three entries. It uses one
// page only, the one at position 2, whose list is Regiony.
void TestCiselniku::tlacitkaPosunu() {
    QFETCH(int, pocet);
    QFETCH(int, radek);
    QFETCH(bool, vys);
    QFETCH(bool, niz);
    ProstrediTestu p;
    TNCiselnik& c = p.Db.Regiony;
    c.Polozky.clear();
    for (int i = 0; i < pocet; ++i) {
        c.Pridej(TNString::ZUtf8("R" + std::to_string(i)));
    }
    Otevrena o(p, Stranky[2]);
    QVERIFY(o.Otevri());
    o.Vyber(radek);
    QCOMPARE(o.Vys->isEnabled(), vys);
    QCOMPARE(o.Niz->isEnabled(), niz);
    // A disabled direction moves nothing even when asked directly.
    const std::vector<std::string> pred = Nazvy(p.Db.PracovniRegiony);
    if (!vys) {
        // A disabled button ignores click(), so it is enabled by force to reach the handler, which
        // must check the bounds on its own.
        o.Vys->setEnabled(true);
        o.Vys->click();
        QCOMPARE(Nazvy(p.Db.PracovniRegiony), pred);
        QCOMPARE(o.Seznam->currentRow(), radek);
    }
    if (!niz) {
        o.Niz->setEnabled(true);
        o.Niz->click();
        QCOMPARE(Nazvy(p.Db.PracovniRegiony), pred);
        QCOMPARE(o.Seznam->currentRow(), radek);
    }
}

void TestCiselniku::razeni_data() {
    QTest::addColumn<int>("stranka");
    RadkyStranek();
}

// Sorts names chosen for their accents, letter case and one duplicate, then checks three things
// together: the order, the IDs that travel with the names, and the link between the selected row
// and the name field.
void TestCiselniku::razeni() {
    QFETCH(int, stranka);
    const Stranka& s = Stranky[static_cast<size_t>(stranka)];
    ProstrediTestu p;
    QVERIFY(p.Common.NactiTabulku(TabulkaZnaku()));
    PocitaniHodin hodiny;
    p.Prostredi.PresypaciHodiny = &hodiny;
    // By bytes "Žába" would come before "ábel" and "čaj", and "Zebra" before "cesta".
    Napln(s.Ciselnik(p.Db), {"Zebra", "čaj", "cesta", "Cesta", "ábel", "Abeceda", "Žába", "cesta"}, 1);
    Otevrena o(p, s);
    QVERIFY(o.Otevri());
    // Row 1 is "čaj" with ID 2. After sorting it stands on row 5, so the row number and the entry
    // part ways and the checks below can tell which one the page follows.
    o.Vyber(1);
    o.Abeceda->click();

    const QStringList serazene{"Abeceda", Qs("ábel"), "Cesta", "cesta",
                               "cesta",   Qs("čaj"),  "Zebra", Qs("Žába")};
    QCOMPARE(QNazvy(s.Pracovni(p.Db)), serazene);
    // Equal names keep their order; IDs stay with their names.
    QCOMPARE(Id(s.Pracovni(p.Db)), std::vector<int32_t>({6, 5, 4, 3, 8, 2, 1, 7}));
    QCOMPARE(Radky(o.Seznam), serazene);
    // The hourglass must have been shown by now, and the depth back at zero means no showing is
    // left open.
    QVERIFY(hodiny.Zobrazeno > 0);
    QCOMPARE(hodiny.Hloubka, 0);
    // The row stays; the field names the entry that now stands on it, so typing
    // renames that one.
    QCOMPARE(o.Seznam->currentRow(), 1);
    QCOMPARE(o.Pole->text(), Qs("ábel"));
    QCOMPARE(o.Dialog.focusWidget(), o.Pole);
    QTest::keyClicks(o.Pole, "a");
    QCOMPARE(s.Pracovni(p.Db).Polozky[1].ID, 5);
    QCOMPARE(s.Pracovni(p.Db).Polozky[1].Nazev.Utf8(), std::string("ábela"));
    QCOMPARE(s.Pracovni(p.Db).Polozky[5].Nazev.Utf8(), std::string("čaj"));
}

void TestCiselniku::omezeniPoli_data() {
    QTest::addColumn<int>("stranka");
    RadkyStranek();
}

// Checks both limits on a name, the allowed characters and the length, first in the name field and
// then in the new-name field. The working list is examined as well as the widgets, since it is
// what Save stores.
void TestCiselniku::omezeniPoli() {
    QFETCH(int, stranka);
    const Stranka& s = Stranky[static_cast<size_t>(stranka)];
    ProstrediTestu p;
    Napln(s.Ciselnik(p.Db), {"Alfa"});
    Otevrena o(p, s);
    QVERIFY(o.Otevri());

    // A character Windows-1250 cannot hold is refused where it is typed.
    o.Pole->clear();
    Napis(o.Pole, QString::fromUtf8("Řada→漢1"));
    QCOMPARE(o.Pole->text(), Qs("Řada1"));
    QCOMPARE(s.Pracovni(p.Db).Polozky[0].Nazev.Utf8(), std::string("Řada1"));
    QCOMPARE(o.Seznam->item(0)->text(), Qs("Řada1"));
    // At most 64 characters.
    o.Pole->clear();
    QTest::keyClicks(o.Pole, QString(70, QChar('x')));
    QCOMPARE(s.Pracovni(p.Db).Polozky[0].Nazev.Utf8(), std::string(64, 'x'));

    Napis(o.NovePole, QString::fromUtf8("€ok😀") + QString(70, QChar('y')));
    o.Pridat->click();
    // The emoji is dropped and takes no room: three characters of "€ok" and 61 of the 70 y make
    // 64. The limit counts characters, not bytes, as the euro sign alone takes three bytes in
    // UTF-8.
    QCOMPARE(s.Pracovni(p.Db).Polozky.back().Nazev.Utf8(), "€ok" + std::string(61, 'y'));
}

// Guards against refreshing the whole list on every keystroke, which would be slow with thousands
// of rows and could lose the selection.
void TestCiselniku::dlouhySeznam() {
    ProstrediTestu p;
    TNCiselnik& c = p.Db.Kategorie;
    c.Polozky.clear();
    for (int i = 0; i < 5000; ++i) {
        c.Pridej(TNString::ZUtf8("Položka " + std::to_string(i)));
    }
    Otevrena o(p, Stranky[0]);
    QVERIFY(o.Otevri());
    QCOMPARE(o.Seznam->count(), 5000);
    o.Vyber(4321);

    // Renaming touches its own row only: nothing is removed, inserted or reset.
    QAbstractItemModel* model = o.Seznam->model();
    // The spies are attached only now, after the page has been filled and the row selected, so
    // they count nothing but the typing.
    QSignalSpy odebrano(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy vlozeno(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    QSignalSpy zmeneno(model, &QAbstractItemModel::dataChanged);
    QTest::keyClicks(o.Pole, "abc");
    QCOMPARE(odebrano.count(), 0);
    QCOMPARE(vlozeno.count(), 0);
    QCOMPARE(reset.count(), 0);
    // One change for each of the three letters.
    QCOMPARE(zmeneno.count(), 3);
    for (const QList<QVariant>& z : zmeneno) {
        // The arguments are the first and last changed index; both have to be the edited row, or
        // the change would cover neighbours too.
        QCOMPARE(z.at(0).toModelIndex().row(), 4321);
        QCOMPARE(z.at(1).toModelIndex().row(), 4321);
    }
    QCOMPARE(o.Seznam->item(4321)->text(), Qs("Položka 4321abc"));
    QCOMPARE(p.Db.PracovniKategorie.Polozky[4321].Nazev.Utf8(), std::string("Položka 4321abc"));
    QCOMPARE(o.Seznam->currentRow(), 4321);
}

// Checks the drawing itself, by row geometry and by pixels, because the row height and the colour
// of the selected row cannot be read from the data.
void TestCiselniku::kresleniRadku() {
    ProstrediTestu p;
    Napln(p.Db.Kategorie, {"Alfa", "Beta", "Gama"});
    Otevrena o(p, Stranky[0]);
    QVERIFY(o.Otevri());
    o.Vyber(1);
    QVERIFY(!o.Seznam->hasFocus());
    const QRect vybrany = o.Seznam->visualItemRect(o.Seznam->item(1));
    const QRect jiny = o.Seznam->visualItemRect(o.Seznam->item(2));
    QCOMPARE(vybrany.height(), 17);
    // The rows touch with no gap. QRect::bottom() is the last line inside the rectangle: a row
    // with top 17 and height 17 ends at 33, and the next one starts at 34.
    QCOMPARE(jiny.top(), vybrany.bottom() + 1);

    // The viewport is grabbed, not the whole widget, because visualItemRect gives positions within
    // the viewport; the frame would shift them.
    const QImage obraz = o.Seznam->viewport()->grab().toImage();
    // The image is in device pixels while the rectangles are in logical ones: at a ratio of 2 the
    // point 100, 8 is read from 200, 16.
    const qreal dpr = obraz.devicePixelRatio();
    const auto barva = [&](const QRect& r) {
        // The far right of the row, where no text reaches.
        return obraz
            .pixelColor(static_cast<int>((r.right() - 2) * dpr), static_cast<int>(r.center().y() * dpr))
            .rgb();
    };
    // The selected row keeps its own colour while the focus is in the fields.
    QCOMPARE(barva(vybrany), QColor(239, 235, 215).rgb());
    QCOMPARE(barva(jiny), o.Seznam->palette().color(QPalette::Base).rgb());
}

void TestCiselniku::nedostatekPametiPriOtevreni_data() {
    QTest::addColumn<int>("stranka");
    RadkyStranek();
}

// Makes the copying of the stored list fail while the page opens. The page must come up empty and
// offer no way to save, since saving an empty or stale working copy would wipe the real list.
void TestCiselniku::nedostatekPametiPriOtevreni() {
    QFETCH(int, stranka);
    const Stranka& s = Stranky[static_cast<size_t>(stranka)];
    ProstrediTestu p;
    TNCiselnik& c = s.Ciselnik(p.Db);
    // A list whose array has a size no other allocation of the test has.
    c.Polozky.clear();
    for (int i = 0; i < 1999; ++i) {
        c.Pridej(TNString::ZUtf8("X"));
    }
    // The working copy left from an earlier opening must not be what the page shows.
    Napln(s.Pracovni(p.Db), {"Stará"});
    const std::vector<int32_t> puvodni = Id(c);
    Otevrena o(p, s);
    {
        // Refuses the block of 1999 entries that a copy of the list asks for. The inner braces end
        // the refusal as soon as the page is open, and the check inside proves that it was really
        // met.
        SelhaniAlokace selhani(sizeof(TNPolozkaCiselniku) * 1999);
        QVERIFY(o.Otevri());
        QVERIFY(selhani.Odmitnuto() > 0);
    }
    QCOMPARE(p.Zpravy.Zpravy().size(), size_t{1});
    QCOMPARE(p.Zpravy.Zpravy()[0],
             test::OcekavanaZprava(std::string(s.VytvoreniSelhalo) + Pamet, "Chyba", TNIkona::Chyba));
    // The dialog stays usable, but with nothing that Save could put back.
    QCOMPARE(o.Seznam->count(), 0);
    QCOMPARE(o.Pole->text(), QString());
    QVERIFY(o.Ulozit()->isHidden());
    // The hidden button cannot be used, so the handler is called directly; it has to refuse by
    // itself.
    o.Dialog.btnUlozitClick();
    QVERIFY(!o.Dialog.Ulozeno());
    QCOMPARE(Id(c), puvodni);
    QVERIFY(!p.Db.Zmenena);
}

void TestCiselniku::nedostatekPametiPriUlozeni_data() {
    QTest::addColumn<int>("stranka");
    RadkyStranek();
}

// Makes the copying back fail on Save. The dialog must stay open with the edits intact and the
// stored list whole, so that the user can press Save again.
void TestCiselniku::nedostatekPametiPriUlozeni() {
    QFETCH(int, stranka);
    const Stranka& s = Stranky[static_cast<size_t>(stranka)];
    ProstrediTestu p;
    TNCiselnik& c = s.Ciselnik(p.Db);
    c.Polozky.clear();
    for (int i = 0; i < 1999; ++i) {
        c.Pridej(TNString::ZUtf8("X" + std::to_string(i)));
    }
    const std::vector<std::string> puvodni = Nazvy(c);
    p.Db.Zmenena = false;
    Otevrena o(p, s);
    QVERIFY(o.Otevri());
    o.Vyber(1);
    // A small edit that shows which list is which: the working copy now starts with X1 and the
    // stored one with X0. The number of entries stays 1999, so the size refused below still fits.
    o.Vys->click();
    {
        // Starts only after the page has opened, because the opening copies a list of the same
        // size and would fail first.
        SelhaniAlokace selhani(sizeof(TNPolozkaCiselniku) * 1999);
        o.Ulozit()->click();
        QVERIFY(selhani.Odmitnuto() > 0);
    }
    QCOMPARE(p.Zpravy.Zpravy().size(), size_t{1});
    QCOMPARE(p.Zpravy.Zpravy()[0], test::OcekavanaZprava(std::string(s.UlozeniSelhalo) + Pamet, "Chyba"));
    QVERIFY(o.Dialog.isVisible());
    QVERIFY(!o.Dialog.Ulozeno());
    QCOMPARE(Nazvy(c), puvodni);  // untouched, not half copied
    QVERIFY(!p.Db.Zmenena);

    // With memory back, the same Save goes through.
    o.Ulozit()->click();
    QVERIFY(o.Dialog.Ulozeno());
    // The whole lists are compared, then the first name, to show that the move made before the
    // failed attempt was kept and not lost with it.
    QCOMPARE(c, s.Pracovni(p.Db));
    QCOMPARE(Nazvy(c).front(), std::string("X1"));
    QVERIFY(p.Db.Zmenena);
}

}  // namespace diskotar::test

// Creates the QApplication the widgets need and runs the slots of the class. The generated moc
// file is included below because the class with Q_OBJECT is declared in a source file and not in a
// header.
QTEST_MAIN(diskotar::test::TestCiselniku)
#include "CiselnikyTest.moc"
