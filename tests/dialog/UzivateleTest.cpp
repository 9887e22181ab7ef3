/*
 * Works the account and database password pages of TfrmUnidlg without a modal loop, and checks
 * both what the user would notice and what is left in the accounts, settings and database. A test
 * builds Ucty first, in many cases fills it with two accounts, then opens a page by name through
 * Otevrena, types, clicks and compares the last message, the focus and the stored state. The page
 * reaches the accounts through a pointer placed in the shared environment, so Ucty has to be
 * created before the page and outlive it. Tests with a _data slot run once per row.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <string>

#include "dialog/TfrmUnidlg.h"
#include "gui/TextQt.h"
#include "platform/OchranaDatSodium.h"
#include "settings/KliceNastaveni.h"
#include "settings/TNUzivatele.h"
#include "tests/dialog/Pomocne.h"
#include "tests/support/DocasnaSlozka.h"

namespace diskotar::test {

namespace {

// The pages' objects: the dialog environment of the tests with the accounts in a
// temporary users folder.
struct Ucty {
    // The order of the members matters: uzivatele is given the addresses of p.Zpravy and ochrana,
    // and ochrana a path inside slozka. Each has to be constructed before the member that uses it
    // and destroyed after it.
    ProstrediTestu p;
    DocasnaSlozka slozka;
    OchranaDatSodium ochrana{slozka / "config"};
    TNUzivatele uzivatele{&p.Zpravy, &ochrana};

    // Hooks the accounts into the dialog environment. The environment then holds a raw pointer to
    // uzivatele and a lambda capturing this, so both are valid only while this very object lives
    // at its address.
    Ucty() {
        // Set here, so that it already applies when DvaUcty creates the accounts.
        uzivatele.NastavNarocnostHashe(TNNarocnostHashe::Nejnizsi());
        p.Prostredi.Uzivatele = &uzivatele;
        p.Prostredi.SlozkaUzivatelu = [this] { return slozka.Cesta(); };
    }
    // "bez" without a password, "eva" with "Heslo1" that she does not let remember.
    void DvaUcty() {
        // The returned values are the account indexes the tests rely on: 0 is "bez", 1 is "eva". A
        // failed QCOMPARE in here returns from DvaUcty alone; the calling test is marked as failed
        // but runs on.
        QCOMPARE(uzivatele.VytvorUcet("bez", "Bez hesla", "", ""), 0);
        QCOMPARE(uzivatele.VytvorUcet("eva", "Eva", "Heslo1", "Heslo1"), 1);
        // Creating accounts may leave messages behind. Clearing them lets a test read the first
        // message, the last one or their count as the work of the page.
        p.Zpravy.Vymaz();
    }
    // Gives an empty text when nothing was reported, since back() on an empty container is
    // undefined. A missing message then shows up as an ordinary mismatch in the comparison.
    std::string PosledniZprava() const {
        return p.Zpravy.Zpravy().empty() ? "" : p.Zpravy.Zpravy().back().Text;
    }
};

// A page opened without a modal loop, for looking at it and working it.
struct Otevrena {
    TfrmUnidlg Dialog;
    // The index is handed on to the page. With 1 the account settings page shows "Eva"; -1 is
    // passed where the account does not exist yet.
    Otevrena(ProstrediTestu& p, const char* nazev, int32_t index = 0) : Dialog(p.Dialogy, nazev, index, 0) {}
    // Activates the page, shows it and waits until the window is on the screen. Returns false when
    // the page refuses to activate or the window is not exposed in time, so callers wrap it in
    // QVERIFY before touching a field.
    bool Otevri() {
        if (!Dialog.AktivujDialog()) {
            return false;
        }
        Dialog.show();
        return QTest::qWaitForWindowExposed(&Dialog);
    }
    // Searches the whole dialog by object name, including tabs that are not in front. The result
    // is null when the name or the type does not match, and Napis and Klikni use it unchecked, so
    // the name must belong to a widget of type T.
    template <class T>
    T* Najdi(const char* jmeno) const {
        return Dialog.findChild<T*>(jmeno);
    }
    QLineEdit* Edit(const char* jmeno) const { return Najdi<QLineEdit>(jmeno); }
    // Replaces the text of a field; without clear() the new text would be added to the old.
    // Neither call moves the focus, so a later focus check sees what the dialog did, not what the
    // typing did.
    void Napis(const char* jmeno, const QString& text) const {
        QLineEdit* e = Edit(jmeno);
        e->clear();
        // Czech letters cannot be typed as key clicks.
        e->insert(text);
    }
    // click() runs the connected handlers before it returns, so results can be compared on the
    // next line. It does nothing on a disabled button and does not take the focus.
    void Klikni(const char* jmeno) const { Najdi<QPushButton>(jmeno)->click(); }
    void Uloz() const { Klikni("btnUlozit"); }
    // Returns the child that last received the focus within the dialog, even when the window is
    // not the active one. That keeps the focus checks independent of the window manager.
    QWidget* Fokus() const { return Dialog.focusWidget(); }
};

}  // namespace

// QtTest runs the private slots in the order they are declared and feeds a test from the slot of
// the same name ending in _data. Apart from initTestCase and the _data slots, each one builds its
// own Ucty, so no accounts or folders pass from one test to the next.
class UzivateleTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the tests. From then on the writable QStandardPaths locations point to test
    // directories instead of the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // One row per page. "velikost" is the page alone, without the rest of the dialog; an empty
    // "ulozit" means that the Save button is hidden; "hesla" lists the fields that must mask what
    // is typed.
    void vzhled_data() {
        QTest::addColumn<QString>("stranka");
        QTest::addColumn<QString>("titulek");
        QTest::addColumn<QSize>("velikost");
        QTest::addColumn<QString>("ulozit");
        QTest::addColumn<QString>("zavrit");
        QTest::addColumn<QStringList>("hesla");
        QTest::newRow("Login") << "Login" << Qs("Přihlášení uživatele") << QSize(425, 229) << Qs("Přihlásit")
                               << Qs("Ukončit program") << QStringList{"edit27Heslo"};
        QTest::newRow("NovyUzivatel") << "NovyUzivatel" << Qs("Nový lokální uživatelský účet")
                                      << QSize(393, 277) << Qs("Vytvořit nový uživatelský účet")
                                      << Qs("Zavřít") << QStringList{"edit28Heslo1", "edit28Heslo2"};
        QTest::newRow("NastaveniUzivatele")
            << "NastaveniUzivatele" << Qs("Nastavení lokálního uživatelského účtu") << QSize(409, 177)
            << Qs("Provést zadanou změnu") << Qs("Zavřít")
            << QStringList{"edit29aHeslo", "edit29aNoveHeslo1", "edit29aNoveHeslo2",
                           "edit29bHeslo", "edit29cHeslo",      "edit29dHeslo"};
        // No Save caption here: this page is worked with its own buttons, btn11ZmenitHeslo and
        // btn11VymazatHeslo.
        QTest::newRow("NastavitHesloDatabaze")
            << "NastavitHesloDatabaze" << Qs("Nastavení hesla databáze") << QSize(389, 273) << QString()
            << Qs("Zavřít") << QStringList{"edit11StareHeslo", "edit11NoveHeslo", "edit11NoveHesloZnovu"};
        QTest::newRow("ZadatHesloDatabaze")
            << "ZadatHesloDatabaze" << Qs("Databáze je chráněna heslem") << QSize(313, 113) << Qs("OK")
            << Qs("Zavřít") << QStringList{"edit12Heslo"};
    }
    void vzhled() {
        QFETCH(QString, stranka);
        QFETCH(QString, titulek);
        QFETCH(QSize, velikost);
        QFETCH(QString, ulozit);
        QFETCH(QString, zavrit);
        QFETCH(QStringList, hesla);
        Ucty u;
        u.DvaUcty();
        // Kept in a local variable so that the pointer from c_str() stays valid for as long as the
        // dialog exists.
        const std::string nazev = stranka.toStdString();
        Otevrena o(u.p, nazev.c_str(), 1);
        QVERIFY(o.Otevri());
        QCOMPARE(o.Dialog.windowTitle(), titulek);
        // The dialog is as wide as the page and 56 + 36 higher. For NastaveniUzivatele, 409 x 177,
        // that gives 409 x 269.
        QCOMPARE(o.Dialog.size(), QSize(velikost.width(), velikost.height() + 56 + 36));
        auto* btnUlozit = o.Najdi<QPushButton>("btnUlozit");
        QCOMPARE(btnUlozit->isHidden(), ulozit.isEmpty());
        if (!ulozit.isEmpty()) {
            QCOMPARE(btnUlozit->text(), ulozit);
        }
        QCOMPARE(o.Najdi<QPushButton>("btnZavrit")->text(), zavrit);
        for (const QString& h : hesla) {
            QLineEdit* e = o.Dialog.findChild<QLineEdit*>(h);
            // Has to come before echoMode(), as a missing field gives null. The message names the
            // field that was not found.
            QVERIFY2(e, qPrintable(h));
            QCOMPARE(e->echoMode(), QLineEdit::Password);
        }
        // Every tab caption is whole on its bar.
        for (const QTabWidget* zalozky : o.Dialog.findChildren<QTabWidget*>()) {
            const QTabBar* lista = zalozky->tabBar();
            for (int i = 0; i < lista->count(); ++i) {
                // A tab that is cut off or scrolled out lies partly outside the bar's rectangle
                // and fails here, with its caption in the message.
                QVERIFY2(lista->rect().contains(lista->tabRect(i)), qPrintable(lista->tabText(i)));
            }
        }
        // Every control lies inside the page.
        const QRect stranka0(QPoint(0, 0), velikost);
        for (QWidget* w : o.Dialog.findChildren<QWidget*>()) {
            // Picks the page's own controls by the page number in their names, which leaves out
            // btnUlozit, btnZavrit and unnamed inner widgets of Qt. isVisibleTo drops controls on
            // tabs that are not in front, so only the first tab of a tabbed page is measured.
            if (w->objectName().contains(QString::number(o.Dialog.Stranka()->Cislo())) &&
                w->isVisibleTo(&o.Dialog)) {
                // The position is converted to the page's coordinates, since a control may sit in
                // a nested container. On a page 409 wide, a control 20 wide placed at 400 would
                // reach beyond the edge and fail.
                const QRect r(w->mapTo(o.Dialog.Stranka(), QPoint(0, 0)), w->size());
                QVERIFY2(stranka0.contains(r), qPrintable(w->objectName()));
            }
        }
    }

    // Goes through two refusals and a success in one open page. After a refusal the number of
    // accounts must still be 2, and the fields not retyped must keep their content for the next
    // attempt.
    void novyUcetKdyzJmenoExistuje() {
        Ucty u;
        u.DvaUcty();
        Otevrena o(u.p, "NovyUzivatel", -1);
        QVERIFY(o.Otevri());
        QCOMPARE(o.Fokus(), o.Edit("edit28Uzivatel"));
        // The stored name is "eva", so this also shows that names are compared without regard to
        // letter case.
        o.Napis("edit28Uzivatel", "Eva");
        o.Uloz();
        QCOMPARE(
            u.PosledniZprava(),
            std::string("Uživatelské jméno Eva již existuje!\nZadejte jiné uživatelské jméno.\nPoznámka: Na "
                        "velikosti písmen nezáleží!"));
        QCOMPARE(u.p.Zpravy.Zpravy().back().Titulek, std::string("Uživatel již existuje"));
        QCOMPARE(o.Fokus(), o.Edit("edit28Uzivatel"));
        QVERIFY(!o.Dialog.Ulozeno());
        QCOMPARE(u.uzivatele.Pocet(), 2);

        // Passwords that differ: the repetition is to be corrected.
        o.Napis("edit28Uzivatel", "Petr");
        o.Napis("edit28Heslo1", "Tajne1");
        o.Napis("edit28Heslo2", "Tajne2");
        o.Uloz();
        QCOMPARE(o.Fokus(), o.Edit("edit28Heslo2"));
        QCOMPARE(u.uzivatele.Pocet(), 2);

        // Only the repetition is corrected. The save below succeeds just because "Petr" and
        // "Tajne1" are still in their fields from the refused attempt.
        o.Napis("edit28Heslo2", "Tajne1");
        o.Napis("edit28Jmeno", Qs("Petr Novák"));
        o.Napis("edit28NavodnyText", Qs("jméno psa"));
        o.Uloz();
        QVERIFY(o.Dialog.Ulozeno());
        QCOMPARE(u.uzivatele.Pocet(), 3);
        // The login name is stored in lower case, while the message below shows it as typed:
        // "Petr".
        QCOMPARE(u.uzivatele.Uzivatel(2).Jmeno.Utf8(), std::string("petr"));
        QCOMPARE(u.uzivatele.Uzivatel(2).NavodnyText.Utf8(), std::string("jméno psa"));
        QCOMPARE(u.PosledniZprava(),
                 std::string(
                     "Nový lokální uživatelský účet Petr byl úspěšně vytvořen.\nNyní se můžete přihlásit."));
        // Written at once: the next start knows the account and its password.
        TNUzivatele znovu(&u.p.Zpravy, &u.ochrana);
        // A second object loads the same folder and shares no memory with the first, so what it
        // knows must have come from the disk.
        QCOMPARE(znovu.NactiUzivatele(u.slozka.Cesta()), TNVysledekUzivatelu::Nacteno);
        QCOMPARE(znovu.NajdiUzivatele("petr"), 2);
        QVERIFY(znovu.Prihlas(2, "Tajne1", false, true));
    }

    // "ucet" is the index in the list, with -1 for no choice, and an empty "zprava" means that the
    // login succeeds. An account without a password accepts only the empty field, so "x" is
    // refused there; "heslo1" against "Heslo1" shows that letter case counts in passwords.
    void prihlaseni_data() {
        QTest::addColumn<int>("ucet");
        QTest::addColumn<QString>("heslo");
        QTest::addColumn<QString>("zprava");
        QTest::newRow("bez hesla, prazdne pole") << 0 << QString() << QString();
        QTest::newRow("bez hesla, cokoli") << 0 << "x" << Qs("Zadali jste špatné heslo!");
        QTest::newRow("s heslem, prazdne pole") << 1 << QString() << Qs("Zadali jste špatné heslo!");
        QTest::newRow("s heslem, jina velikost") << 1 << "heslo1" << Qs("Zadali jste špatné heslo!");
        QTest::newRow("s heslem, spravne") << 1 << "Heslo1" << QString();
        QTest::newRow("nikdo nevybran") << -1 << QString() << Qs("Není vybrán žádný uživatel!");
    }
    void prihlaseni() {
        QFETCH(int, ucet);
        QFETCH(QString, heslo);
        QFETCH(QString, zprava);
        Ucty u;
        u.DvaUcty();
        Otevrena o(u.p, "Login");
        QVERIFY(o.Otevri());
        auto* combo = o.Najdi<QComboBox>("combo27Uzivatel");
        QCOMPARE(combo->count(), 2);
        // The account is chosen before the password is typed, because a change of account rewrites
        // the password box. Setting -1 leaves the combo box with nothing selected.
        combo->setCurrentIndex(ucet);
        o.Napis("edit27Heslo", heslo);
        o.Uloz();
        QCOMPARE(o.Dialog.Ulozeno(), zprava.isEmpty());
        if (zprava.isEmpty()) {
            QCOMPARE(u.uzivatele.AktualniUzivatel(), ucet);
            QVERIFY(std::filesystem::exists(u.slozka / TNSouborUzivatelu::NazevSouboru));
        } else {
            QCOMPARE(QString::fromStdString(u.PosledniZprava()), zprava);
            QCOMPARE(u.p.Zpravy.Zpravy().back().Titulek, std::string("Chyba"));
            // The cast gives both branches a common type, as QComboBox* and QLineEdit* do not
            // convert to each other. Without an account the focus goes to the list, otherwise to
            // the password to be corrected.
            QCOMPARE(o.Fokus(), ucet < 0 ? static_cast<QWidget*>(combo) : o.Edit("edit27Heslo"));
        }
    }

    // Choosing an account puts its remembered password in the box, or empties the box
    // when it remembers none, whatever was typed; the switches follow the account.
    void vyberUctuPlniHeslo() {
        Ucty u;
        u.DvaUcty();
        // Logging in account 0 first fixes the starting point: the page opens on the account that
        // logged in last. The second opening below shows it again with account 1, although the
        // index passed is 0 both times.
        QVERIFY(u.uzivatele.Prihlas(0, "", true, false));
        {
            // The block ends the first page before the second one opens, so the second can take
            // its values only from the accounts.
            Otevrena o(u.p, "Login");
            QVERIFY(o.Otevri());
            auto* combo = o.Najdi<QComboBox>("combo27Uzivatel");
            QCOMPARE(combo->currentIndex(), 0);
            // Text typed for one account must not stay in the box when another is chosen; "eva"
            // remembers no password, so the box ends up empty.
            o.Napis("edit27Heslo", "napsano");
            combo->setCurrentIndex(1);
            QCOMPARE(o.Edit("edit27Heslo")->text(), QString());
            QVERIFY(!o.Najdi<QCheckBox>("check27PamatovatHeslo")->isChecked());
            QVERIFY(o.Najdi<QCheckBox>("check27Autologin")->isChecked());
            // Logging in with "Pamatovat heslo" on keeps a copy for the box.
            o.Napis("edit27Heslo", "Heslo1");
            o.Najdi<QCheckBox>("check27PamatovatHeslo")->setChecked(true);
            o.Najdi<QCheckBox>("check27Autologin")->setChecked(false);
            o.Uloz();
            QVERIFY(o.Dialog.Ulozeno());
        }
        Otevrena o(u.p, "Login");
        QVERIFY(o.Otevri());
        QCOMPARE(o.Najdi<QComboBox>("combo27Uzivatel")->currentIndex(), 1);
        QCOMPARE(o.Edit("edit27Heslo")->text(), QString("Heslo1"));
        QVERIFY(o.Najdi<QCheckBox>("check27PamatovatHeslo")->isChecked());
        QVERIFY(!o.Najdi<QCheckBox>("check27Autologin")->isChecked());
    }

    // "pole" names the field that gets the focus after a refusal; empty means the change succeeds.
    // Every refused row breaks a single rule, so its message can come from one check alone. For
    // example "Heslč1" is long enough and repeated correctly, and fails only for its letter.
    void zmenaHesla_data() {
        QTest::addColumn<QString>("puvodni");
        QTest::addColumn<QString>("nove");
        QTest::addColumn<QString>("znovu");
        QTest::addColumn<QString>("zprava");
        QTest::addColumn<QString>("pole");
        QTest::newRow("spatne puvodni")
            << "Heslo2"
            << "Nove12"
            << "Nove12" << Qs("Zadali jste špatné Původní heslo!") << "edit29aHeslo";
        QTest::newRow("kratke nove")
            << "Heslo1"
            << "ab"
            << "ab" << Qs("Nové heslo je příliš krátké!\nMinimální délka hesla jsou 3 znaky.")
            << "edit29aNoveHeslo1";
        QTest::newRow("ceske pismeno") << "Heslo1" << Qs("Heslč1") << Qs("Heslč1")
                                       << Qs("Nové heslo obsahuje nepovolené znaky!\nPovolené znaky jsou: "
                                             "písmena bez háčků a čárek a čísla.")
                                       << "edit29aNoveHeslo1";
        QTest::newRow("ruzna")
            << "Heslo1"
            << "Nove12"
            << "Nove13"
            << Qs("Nové heslo a Nové heslo (znovu) nejsou stejná!\nObsah polí \"Nové heslo\" a "
                  "\"Nové heslo (znovu)\" musí být shodný!")
            << "edit29aNoveHeslo2";
        QTest::newRow("zmeneno") << "Heslo1"
                                 << "Nove12"
                                 << "Nove12" << Qs("Heslo bylo úspěšně změněno.") << "";
    }
    void zmenaHesla() {
        QFETCH(QString, puvodni);
        QFETCH(QString, nove);
        QFETCH(QString, znovu);
        QFETCH(QString, zprava);
        QFETCH(QString, pole);
        Ucty u;
        u.DvaUcty();
        Otevrena o(u.p, "NastaveniUzivatele", 1);
        QVERIFY(o.Otevri());
        // The first tab must be in front, because the Save button acts on the current tab: here it
        // changes the password, on tab 3 it deletes the account.
        QCOMPARE(o.Najdi<QTabWidget>("pagec29NastaveniUzivatele")->currentIndex(), 0);
        QCOMPARE(o.Edit("edit29cJmeno")->text(), QString("Eva"));
        o.Napis("edit29aHeslo", puvodni);
        o.Napis("edit29aNoveHeslo1", nove);
        o.Napis("edit29aNoveHeslo2", znovu);
        o.Uloz();
        QCOMPARE(QString::fromStdString(u.PosledniZprava()), zprava);
        QCOMPARE(o.Dialog.Ulozeno(), pole.isEmpty());
        if (pole.isEmpty()) {
            // A login is the proof: the new password works after a success, and the old one still
            // works after a refusal.
            QVERIFY(u.uzivatele.Prihlas(1, "Nove12", false, true));
        } else {
            QCOMPARE(o.Fokus(), o.Edit(pole.toLatin1().constData()));
            QVERIFY(u.uzivatele.Prihlas(1, "Heslo1", false, true));
        }
    }

    // Deleting asks first, then checks the account's own password, and takes only the
    // account's own folder.
    void vymazaniUctu() {
        Ucty u;
        u.DvaUcty();
        const auto evina = SlozkaUctu(u.slozka.Cesta(), "eva");
        const auto bez = SlozkaUctu(u.slozka.Cesta(), "bez");
        // Both accounts get a file of their own, one to be deleted and one to show that the
        // neighbour's folder is left alone. The temporary stream closes its file at the end of the
        // statement.
        for (const auto& s : {evina, bez}) {
            std::filesystem::create_directories(s);
            std::ofstream(s / "diskotar1.setup.dat") << "x";
        }
        Otevrena o(u.p, "NastaveniUzivatele", 1);
        QVERIFY(o.Otevri());
        o.Najdi<QTabWidget>("pagec29NastaveniUzivatele")->setCurrentIndex(3);
        o.Napis("edit29dHeslo", "");
        o.Uloz();
        // The question is the first message and the refusal the last, which proves the order. No
        // answer was queued, and the run still got as far as the password check, so an unanswered
        // question counts as consent here.
        QCOMPARE(u.p.Zpravy.Zpravy().front().Titulek, std::string("Vymazání uživatelského účtu"));
        QCOMPARE(u.PosledniZprava(), std::string("Zadali jste špatné heslo!"));
        QCOMPARE(o.Fokus(), o.Edit("edit29dHeslo"));
        QCOMPARE(u.uzivatele.Pocet(), 2);

        // Clearing makes the count below cover this attempt alone. With the right password typed,
        // a single message means that No stopped everything after the question.
        u.p.Zpravy.Vymaz();
        u.p.Zpravy.Odpovez(TNOdpoved::Ne);
        o.Napis("edit29dHeslo", "Heslo1");
        o.Uloz();
        QCOMPARE(u.p.Zpravy.Zpravy().size(), size_t{1});
        QVERIFY(!o.Dialog.Ulozeno());

        // The queued No was used up by the previous question, so this attempt goes through, with
        // the password still in the field.
        o.Uloz();
        QVERIFY(o.Dialog.Ulozeno());
        QCOMPARE(u.PosledniZprava(), std::string("Lokální uživatelský účet \"Eva\" byl úspěšně vymazán."));
        QVERIFY(!std::filesystem::exists(evina));
        QVERIFY(std::filesystem::exists(bez / "diskotar1.setup.dat"));
        // Loads the folder afresh to see that the account is gone from the disk and not just from
        // the list in memory.
        TNUzivatele znovu;
        QCOMPARE(znovu.NactiUzivatele(u.slozka.Cesta()), TNVysledekUzivatelu::Nacteno);
        QCOMPARE(znovu.Pocet(), 1);
    }

    // Built like the rows for the account password, with an empty "pole" for success. An empty old
    // password is refused like a wrong one, and "Nove12" against "nove12" shows that the
    // repetition must match in letter case too.
    void hesloDatabaze_data() {
        QTest::addColumn<QString>("stare");
        QTest::addColumn<QString>("nove");
        QTest::addColumn<QString>("znovu");
        QTest::addColumn<QString>("zprava");
        QTest::addColumn<QString>("pole");
        QTest::newRow("spatne stare")
            << "Tajne2"
            << "Nove12"
            << "Nove12" << Qs("Zadali jste špatné Staré heslo!") << "edit11StareHeslo";
        QTest::newRow("prazdne stare")
            << ""
            << "Nove12"
            << "Nove12" << Qs("Zadali jste špatné Staré heslo!") << "edit11StareHeslo";
        QTest::newRow("kratke") << "Tajne1"
                                << "ab"
                                << "ab" << Qs("Délka nového hesla musí být nejméně 3 znaky!")
                                << "edit11NoveHeslo";
        QTest::newRow("ceske pismeno")
            << "Tajne1" << Qs("Tajné1") << Qs("Tajné1")
            << Qs("Nové heslo obsahuje nepovolené znaky!\nPovolené znaky jsou pouze malá "
                  "a VELKÁ písmena bez háčků a čárek a čísla.")
            << "edit11NoveHeslo";
        QTest::newRow("ruzna") << "Tajne1"
                               << "Nove12"
                               << "nove12" << Qs("Nové heslo a Nové heslo (znovu) nejsou stejná!")
                               << "edit11NoveHesloZnovu";
        QTest::newRow("nastaveno")
            << "Tajne1"
            << "Nove12"
            << "Nove12"
            << Qs("Nové heslo bylo úspěšně nastaveno.\nPři načítání databáze budete nyní "
                  "dotazováni na toto heslo.")
            << "";
    }
    void hesloDatabaze() {
        QFETCH(QString, stare);
        QFETCH(QString, nove);
        QFETCH(QString, znovu);
        QFETCH(QString, zprava);
        QFETCH(QString, pole);
        Ucty u;
        TNMediaList& db = u.p.Db;
        db.ChranenaHeslem = true;
        QVERIFY(db.NastavHeslo("Tajne1"));
        // Reset after the password is set, so that Zmenena later tells only what the page did.
        db.Zmenena = false;
        Otevrena o(u.p, "NastavitHesloDatabaze");
        QVERIFY(o.Otevri());
        QCOMPARE(o.Fokus(), o.Edit("edit11StareHeslo"));
        o.Napis("edit11StareHeslo", stare);
        o.Napis("edit11NoveHeslo", nove);
        o.Napis("edit11NoveHesloZnovu", znovu);
        o.Klikni("btn11ZmenitHeslo");
        QCOMPARE(QString::fromStdString(u.PosledniZprava()), zprava);
        // A success replaces the password, marks the database as changed and closes the page. A
        // refusal must leave both the password and the mark as they were.
        if (pole.isEmpty()) {
            QVERIFY(db.JeHeslo("Nove12"));
            QVERIFY(!db.JeHeslo("Tajne1"));
            QVERIFY(db.Zmenena);
            QVERIFY(o.Dialog.isHidden());
        } else {
            QCOMPARE(o.Fokus(), o.Edit(pole.toLatin1().constData()));
            QVERIFY(db.JeHeslo("Tajne1"));
            QVERIFY(!db.Zmenena);
        }
    }

    void vymazaniHeslaDatabaze() {
        Ucty u;
        TNMediaList& db = u.p.Db;
        QVERIFY(db.NastavHeslo("Tajne1"));
        db.Zmenena = false;
        Otevrena o(u.p, "NastavitHesloDatabaze");
        QVERIFY(o.Otevri());
        // The old password field is still empty, so the removal is refused and the password stays.
        // The new password fields are left empty throughout and do not matter to this button.
        o.Klikni("btn11VymazatHeslo");
        QCOMPARE(u.PosledniZprava(), std::string("Zadali jste špatné Staré heslo!"));
        QCOMPARE(u.p.Zpravy.Zpravy().back().Titulek, std::string("Špatné heslo"));
        QVERIFY(db.JeHeslo("Tajne1"));
        o.Napis("edit11StareHeslo", "Tajne1");
        o.Klikni("btn11VymazatHeslo");
        QCOMPARE(u.p.Zpravy.Zpravy().back().Titulek, std::string("Vymazání hesla"));
        QVERIFY(db.JeHeslo(""));
        QVERIFY(db.Zmenena);
    }

    // The prompt: a wrong password keeps it open, closing it is confirmed, and No keeps
    // it open with the focus in the box; the right one is handed back.
    void zadaniHeslaDatabaze() {
        Ucty u;
        TNMediaList& db = u.p.Db;
        db.ChranenaHeslem = true;
        QVERIFY(db.NastavHeslo("Tajne1"));
        // Leftovers from an earlier prompt: an entered password and an accepted result. Opening
        // the page must clear both, or closing it without a password could pass for a success.
        u.p.Setup.Nastav(nastaveni::VlozeneHesloDB, TNString("predtim"));
        u.p.Setup.Nastav(nastaveni::PamatovatHesloDB, true);
        u.p.Prostredi.VysledekDialogu.HesloDatabazePrijato = true;
        Otevrena o(u.p, "ZadatHesloDatabaze");
        QVERIFY(o.Otevri());
        QVERIFY(!u.p.Prostredi.VysledekDialogu.HesloDatabazePrijato);
        QCOMPARE(u.p.Setup.DelkaTextu(nastaveni::VlozeneHesloDB), 0);
        QVERIFY(o.Najdi<QCheckBox>("check12PamatovatHeslo")->isChecked());
        QCOMPARE(o.Fokus(), o.Edit("edit12Heslo"));

        o.Napis("edit12Heslo", "tajne1");
        o.Uloz();
        QCOMPARE(u.PosledniZprava(), std::string("Zadali jste nesprávné heslo!"));
        QCOMPARE(u.p.Zpravy.Zpravy().back().Titulek, std::string("Chybné heslo"));
        QVERIFY(!o.Dialog.Ulozeno());

        u.p.Zpravy.Odpovez(TNOdpoved::Ne);
        // The focus is moved away on purpose. Otherwise it would still be in the password box and
        // the check after the No would prove nothing.
        o.Najdi<QCheckBox>("check12PamatovatHeslo")->setFocus();
        o.Klikni("btnZavrit");
        QCOMPARE(u.p.Zpravy.Zpravy().back().Titulek, std::string("Heslo nezadáno"));
        QVERIFY(o.Dialog.isVisible());
        QCOMPARE(o.Fokus(), o.Edit("edit12Heslo"));

        o.Najdi<QCheckBox>("check12PamatovatHeslo")->setChecked(false);
        o.Napis("edit12Heslo", "Tajne1");
        o.Uloz();
        QVERIFY(o.Dialog.Ulozeno());
        QVERIFY(u.p.Prostredi.VysledekDialogu.HesloDatabazePrijato);
        QVERIFY(!u.p.Setup.Vrat(nastaveni::PamatovatHesloDB));
        // The entered password is handed back through the settings even though remembering it was
        // switched off just before.
        QCOMPARE(u.p.Setup.Vrat(nastaveni::VlozeneHesloDB).Utf8(), std::string("Tajne1"));
    }
};

}  // namespace diskotar::test

// Supplies main() with the application object the widgets need. The .moc file has to be included
// below because the class with Q_OBJECT is declared in a source file.
QTEST_MAIN(diskotar::test::UzivateleTest)
#include "UzivateleTest.moc"
