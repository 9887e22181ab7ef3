// The option and information pages: database properties, the automatic backup, the
// about, maker and tips pages.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "gui/OdkazLabel.h"
#include "gui/TextQt.h"
#include "settings/KliceNastaveni.h"
#include "tests/dialog/Pomocne.h"
#include "tests/support/DocasnaSlozka.h"

namespace diskotar::test {

namespace {

namespace fs = std::filesystem;

// A page opened without a modal loop, so that the test can look at it.
struct OtevrenaStranka {
    // The page keeps working with the dialogs of p, so p has to be declared before this object.
    // The index selects a variant of pages that have more than one.
    OtevrenaStranka(ProstrediTestu& p, const char* stranka, int32_t index = 0)
        : Dialog(p.Dialogy, stranka, index, 0) {}
    // The page is activated before it is shown, and a refusal ends the opening with false. Waiting
    // for the window lets the tests check focus and visibility right afterwards.
    bool Otevri() {
        if (!Dialog.AktivujDialog()) {
            return false;
        }
        Dialog.show();
        return QTest::qWaitForWindowExposed(&Dialog);
    }
    // Finds a child by object name and type together and returns null if either differs. Renaming
    // a widget or changing its class therefore means changing the tests too.
    template <class T>
    T* Prvek(const char* jmeno) const {
        return Dialog.findChild<T*>(QString::fromLatin1(jmeno));
    }
    // Held by value, so a test can still ask whether the page was saved or is visible after it has
    // closed.
    TfrmUnidlg Dialog;
};

// Text of the page's last message box, or empty.
std::string PosledniZprava(const ProstrediTestu& p) {
    // Calling back() on an empty list is undefined, so the empty case is handled first.
    return p.Zpravy.Zpravy().empty() ? std::string() : p.Zpravy.Zpravy().back().Text;
}

}  // namespace

// Every test opens its page on its own ProstrediTestu. Several tests open the same page a second
// time on that object, to show what was stored and what was dropped.
class TestVoleb : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the other slots. Test mode makes QStandardPaths return
    // separate locations, away from the user's own files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void vlastnostiZobrazujiDatabazi();
    void vlastnostiPovoleniHesla_data();
    void vlastnostiPovoleniHesla();
    void vlastnostiUlozeni();
    void zalohovani_data();
    void zalohovani();
    void zalohovaniNeexistujiciSlozka();
    void viteZeUkladaHned();
    void informacniStranky_data();
    void informacniStranky();
};

// Fills a database with known values and checks how the page presents each of them.
void TestVoleb::vlastnostiZobrazujiDatabazi() {
    ProstrediTestu p;
    p.Db.NovaDatabaze();
    p.Db.NazevDatabaze = TNString::ZUtf8("Sbírka žluťoučkého koně");
    p.Db.Vlastnik = TNString::ZUtf8("Eva Nováková");
    // The database separates lines with CR LF, while the text field returns a plain line feed. The
    // expected text below differs for that reason.
    p.Db.PoznamkaDatabaze = TNString::ZUtf8("první řádek\r\ndruhý");
    p.Db.Vytvorena = TNDatumCas::Datum(5, 3, 2021);
    p.Db.Vytvorena.Hodina = 7;
    p.Db.Vytvorena.Minuta = 8;
    p.Db.Vytvorena.Sekunda = 9;
    p.Db.SouborDatabaze = TNString::ZUtf8("/data/filmy.dtb");
    // Two records are added so that the count on the page can be told from an empty database.
    p.Db.Pridej(1);
    p.Db.Pridej(2);
    OtevrenaStranka s(p, "VlastnostiDatabaze");
    QVERIFY(s.Otevri());
    QCOMPARE(s.Dialog.windowTitle(), Qs("Vlastnosti databáze"));
    QCOMPARE(s.Prvek<QLineEdit>("edit9Nazev")->text(), Qs("Sbírka žluťoučkého koně"));
    QCOMPARE(s.Prvek<QLineEdit>("edit9Jmeno")->text(), Qs("Eva Nováková"));
    QCOMPARE(s.Prvek<QPlainTextEdit>("memo9Poznamka")->toPlainText(), Qs("první řádek\ndruhý"));
    // Day and month without padding, the time with it.
    QCOMPARE(s.Prvek<QLabel>("label9Vytvoreno")->text(), Qs("5.3.2021 07:08:09"));
    QCOMPARE(s.Prvek<QLabel>("label9Aplikace")->text(), Qs("Kavilon Diskotar"));
    QCOMPARE(s.Prvek<QLabel>("label9PocetZaznamu")->text(), Qs("2"));
    QCOMPARE(s.Prvek<QLineEdit>("edit9CestaSouboru")->text(), Qs("/data/filmy.dtb"));
    // The path is shown in an edit field but is not meant to be changed there.
    QVERIFY(s.Prvek<QLineEdit>("edit9CestaSouboru")->isReadOnly());
    QCOMPARE(QApplication::focusWidget(), s.Prvek<QLineEdit>("edit9Nazev"));
}

void TestVoleb::vlastnostiPovoleniHesla_data() {
    QTest::addColumn<bool>("chranena");
    QTest::newRow("protected") << true;
    QTest::newRow("not protected") << false;
}

// Opens the page on a protected and an unprotected database, and checks that the button and the
// remember box follow the protection switch.
void TestVoleb::vlastnostiPovoleniHesla() {
    QFETCH(bool, chranena);
    ProstrediTestu p;
    Hlidac hlidac(p.Dialogy);
    ChovaniStranky heslo;
    // The nested page would keep click() from returning, so it schedules its own closing as soon
    // as it is activated.
    heslo.PriAktivaci = [](TfrmUnidlg& d) { Pozdeji(&d, [&d] { d.btnZavritClick(); }); };
    PridejTestovaciStranku(p, "NastavitHesloDatabaze", heslo);
    // Set before the page is opened, because the check box takes its first state from the
    // database.
    p.Db.ChranenaHeslem = chranena;
    OtevrenaStranka s(p, "VlastnostiDatabaze");
    QVERIFY(s.Otevri());
    auto* chranit = s.Prvek<QCheckBox>("check9ChranitHeslem");
    auto* nastavit = s.Prvek<QPushButton>("btn9NastavitHeslo");
    auto* pamatovat = s.Prvek<QCheckBox>("check9PamatovatHeslo");
    QCOMPARE(chranit->isChecked(), chranena);
    QCOMPARE(nastavit->isEnabled(), chranena);
    QCOMPARE(pamatovat->isEnabled(), chranena);

    // The Space key on the check box switches both at once.
    chranit->setFocus();
    QTest::keyClick(chranit, Qt::Key_Space);
    QCOMPARE(chranit->isChecked(), !chranena);
    QCOMPARE(nastavit->isEnabled(), !chranena);
    QCOMPARE(pamatovat->isEnabled(), !chranena);

    // "Nastavit heslo" opens the password page nested, over this one.
    if (!chranit->isChecked()) {
        // The button works only with protection on. After the Space key the protected row has it
        // off and needs this click; the other row already has it on.
        chranit->click();
    }
    nastavit->click();
    // Exactly one activation shows that the click opened the password page, and opened it once.
    QCOMPARE(heslo.Aktivovano, 1);
    QVERIFY(!hlidac.Zasahl());
    QVERIFY(p.Zpravy.Zpravy().empty());
}

// Makes the same edits twice, first closing the page and then saving it, so the two outcomes can
// be compared.
void TestVoleb::vlastnostiUlozeni() {
    ProstrediTestu p;
    p.Db.NovaDatabaze();
    // Clears the change marks left by creating the database. Without this, Zmenena would say
    // nothing about what the page did.
    p.Db.NastavZmeny(false, false);
    OtevrenaStranka s(p, "VlastnostiDatabaze");
    QVERIFY(s.Otevri());
    auto* nazev = s.Prvek<QLineEdit>("edit9Nazev");
    // A new database already has a name, and insert() adds at the cursor, so the old text must be
    // removed first.
    nazev->clear();
    nazev->insert(Qs("Filmy pro děti"));
    s.Prvek<QLineEdit>("edit9Jmeno")->insert(Qs("Jiří"));
    s.Prvek<QPlainTextEdit>("memo9Poznamka")->setPlainText(Qs("a\nb"));
    s.Prvek<QCheckBox>("check9ChranitHeslem")->click();
    s.Prvek<QCheckBox>("check9PamatovatHeslo")->click();
    // Closing drops the edits.
    s.Dialog.btnZavritClick();
    // The name of a new database is still there, and the database does not count as changed.
    QCOMPARE(p.Db.NazevDatabaze.Utf8(), std::string("Moje multimediální databáze"));
    QVERIFY(!p.Db.Zmenena);

    // The second page starts again from the unchanged database, so both check boxes have to be
    // clicked once more.
    OtevrenaStranka t(p, "VlastnostiDatabaze");
    QVERIFY(t.Otevri());
    nazev = t.Prvek<QLineEdit>("edit9Nazev");
    nazev->clear();
    nazev->insert(Qs("Filmy pro děti"));
    t.Prvek<QLineEdit>("edit9Jmeno")->insert(Qs("Jiří"));
    t.Prvek<QPlainTextEdit>("memo9Poznamka")->setPlainText(Qs("a\nb"));
    t.Prvek<QCheckBox>("check9ChranitHeslem")->click();
    t.Prvek<QCheckBox>("check9PamatovatHeslo")->click();
    t.Dialog.btnUlozitClick();
    QVERIFY(t.Dialog.Ulozeno());
    QCOMPARE(p.Db.NazevDatabaze.Utf8(), std::string("Filmy pro děti"));
    QCOMPARE(p.Db.Vlastnik.Utf8(), std::string("Jiří"));
    // The way back from the text field: the line feed typed on the page is stored as CR LF.
    QCOMPARE(p.Db.PoznamkaDatabaze.Utf8(), std::string("a\r\nb"));
    QVERIFY(p.Db.ChranenaHeslem);
    // Remembering the password is a program setting, whereas the protection itself belongs to the
    // database.
    QVERIFY(p.Setup.Vrat(nastaveni::PamatovatHesloDB));
    QVERIFY(p.Db.Zmenena);
}

void TestVoleb::zalohovani_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("titulek");
    QTest::newRow("database") << 0 << Qs("Povolit automatické zálohování databáze Kavilon Diskotar");
    QTest::newRow("contacts") << 1 << Qs("Povolit automatické zálohování Adresáře kontaktů");
}

// One page serves two backups, and the index decides which pair of settings it reads and writes.
void TestVoleb::zalohovani() {
    QFETCH(int, index);
    QFETCH(QString, titulek);
    const KlicPrepinace& povolit =
        index == 1 ? nastaveni::PovolitZalohovaniKontaktu : nastaveni::PovolitZalohovaniMediaListu;
    // The switch of the other backup is watched as well, to catch a Save that writes to the wrong
    // setting.
    const KlicPrepinace& jine =
        index == 1 ? nastaveni::PovolitZalohovaniMediaListu : nastaveni::PovolitZalohovaniKontaktu;
    const KlicTextu& slozka =
        index == 1 ? nastaveni::SlozkaZalohovaniKontaktu : nastaveni::SlozkaZalohovaniMediaListu;
    DocasnaSlozka tmp;
    const fs::path cil = tmp / "zálohy";
    fs::create_directories(cil);
    // The folder name contains diacritics, so the path is taken as UTF-8 and copied into an
    // ordinary string. It is then independent of the system's encoding.
    const std::u8string u8 = cil.u8string();
    const std::string cesta(u8.begin(), u8.end());

    ProstrediTestu p;
    // The stored folder need not exist: it is only shown here, and it is replaced before Save.
    p.Setup.Nastav(slozka, TNString::ZUtf8("/stará"));
    OtevrenaStranka s(p, "AutomatickeZalohovani", index);
    QVERIFY(s.Otevri());
    QCOMPARE(s.Dialog.windowTitle(), Qs("Nastavení automatického zálohování"));
    auto* check = s.Prvek<QCheckBox>("check16Povolit");
    auto* pole = s.Prvek<QLineEdit>("diredit16Slozka");
    QCOMPARE(check->text(), titulek);
    QVERIFY(!check->isChecked());
    QCOMPARE(pole->text(), Qs("/stará"));
    QCOMPARE(QApplication::focusWidget(), check);

    check->click();
    pole->clear();
    pole->insert(QString::fromStdString(cesta));
    s.Dialog.btnUlozitClick();
    QVERIFY(s.Dialog.Ulozeno());
    QVERIFY(p.Setup.Vrat(povolit));
    // With index 0, saving switches on the database backup and must leave the contacts backup off;
    // with index 1 it is the other way round.
    QVERIFY(!p.Setup.Vrat(jine));
    QCOMPARE(p.Setup.Vrat(slozka).Utf8(), cesta);

    // An empty folder with the switch on is taken; the next save reports it.
    OtevrenaStranka t(p, "AutomatickeZalohovani", index);
    QVERIFY(t.Otevri());
    // The second page reads what the first one saved, so the switch is already on and only the
    // folder has to be emptied.
    QVERIFY(t.Prvek<QCheckBox>("check16Povolit")->isChecked());
    t.Prvek<QLineEdit>("diredit16Slozka")->clear();
    t.Dialog.btnUlozitClick();
    QVERIFY(t.Dialog.Ulozeno());
    QVERIFY(p.Setup.Vrat(povolit));
    QVERIFY(p.Setup.Vrat(slozka).Prazdny());
    QVERIFY(p.Zpravy.Zpravy().empty());
}

// A folder that is filled in but missing is refused, unlike the empty one accepted in zalohovani.
void TestVoleb::zalohovaniNeexistujiciSlozka() {
    DocasnaSlozka tmp;
    ProstrediTestu p;
    OtevrenaStranka s(p, "AutomatickeZalohovani", 0);
    QVERIFY(s.Otevri());
    s.Prvek<QCheckBox>("check16Povolit")->click();
    auto* pole = s.Prvek<QLineEdit>("diredit16Slozka");
    // The folder lies inside the temporary one and is never created, so it is sure to be missing.
    pole->insert(QString::fromStdString((tmp / "neni").string()));
    // Moves the focus away from the folder field. Finding it there after Save then proves that the
    // page put it back.
    s.Prvek<QCheckBox>("check16Povolit")->setFocus();
    s.Dialog.btnUlozitClick();
    QVERIFY(!s.Dialog.Ulozeno());
    QVERIFY(s.Dialog.isVisible());
    QCOMPARE(PosledniZprava(p), std::string("Zadaná složka neexistuje!"));
    QCOMPARE(p.Zpravy.Zpravy().back().Titulek, std::string("Chyba"));
    QVERIFY(p.Zpravy.Zpravy().back().Ikona == TNIkona::Chyba);
    QCOMPARE(QApplication::focusWidget(), pole);
    // Nothing was stored.
    QVERIFY(!p.Setup.Vrat(nastaveni::PovolitZalohovaniMediaListu));
    QVERIFY(p.Setup.Vrat(nastaveni::SlozkaZalohovaniMediaListu).Prazdny());
}

// This page has no Save button. Its one check box writes to the settings with every click, in both
// directions.
void TestVoleb::viteZeUkladaHned() {
    ProstrediTestu p;
    OtevrenaStranka s(p, "ViteZe");
    QVERIFY(s.Otevri());
    QCOMPARE(s.Dialog.windowTitle(), Qs("Víte, že..."));
    auto* check = s.Prvek<QCheckBox>("check33JizNezobrazovat");
    QCOMPARE(check->text(), Qs("Tento dialog příště nezobrazovat"));
    QVERIFY(!check->isChecked());
    QVERIFY(s.Prvek<QPushButton>("btnUlozit")->isHidden());
    QCOMPARE(QApplication::focusWidget(), s.Prvek<QPushButton>("btnZavrit"));
    check->click();
    // Stored at once, with no Save; the page closes without one.
    QVERIFY(p.Setup.Vrat(nastaveni::NezobrazovatViteZe));
    // Closing must not undo the stored choice, although on other pages it drops the edits.
    s.Dialog.btnZavritClick();
    QVERIFY(p.Setup.Vrat(nastaveni::NezobrazovatViteZe));

    // A new page has to show the stored choice, and unchecking it takes effect at once as well.
    OtevrenaStranka t(p, "ViteZe");
    QVERIFY(t.Otevri());
    QVERIFY(t.Prvek<QCheckBox>("check33JizNezobrazovat")->isChecked());
    t.Prvek<QCheckBox>("check33JizNezobrazovat")->click();
    QVERIFY(!p.Setup.Vrat(nastaveni::NezobrazovatViteZe));
}

// Both pages are checked by the same steps. A row names the page, its title, the object name of
// its link and the address the link must open.
void TestVoleb::informacniStranky_data() {
    QTest::addColumn<QString>("stranka");
    QTest::addColumn<QString>("titulek");
    QTest::addColumn<QString>("odkaz");
    QTest::addColumn<QString>("adresa");
    QTest::newRow("about") << "OProgramu" << Qs("O programu Kavilon Diskotar") << "label0Homepage"
                           << "https://diskotar.example/";
    QTest::newRow("maker") << "KontaktNaVyrobce" << Qs("Kontakt na výrobce") << "label4Homepage"
                           << "https://pelmora.example/";
}

void TestVoleb::informacniStranky() {
    QFETCH(QString, stranka);
    QFETCH(QString, titulek);
    QFETCH(QString, odkaz);
    QFETCH(QString, adresa);
    ProstrediTestu p;
    // The values are assigned by position, so their order must follow the fields of the product
    // data.
    p.Prostredi.Produkt = {
        "Kavilon Diskotar", "Diskotar 1.10 Freeware",           "1.10",
        "Pelmora",          "Pelmora – programy pro domácnost", "https://pelmora.example/"};
    // The link of the about page is expected to follow this setting, while the maker's page is
    // expected to give the address from the product data.
    p.Setup.Nastav(nastaveni::Homepage, TNString::ZUtf8("https://diskotar.example/"));
    std::vector<std::pair<std::string, bool>> otevreno;
    // Records the address instead of opening a browser. The vector is declared before the page, so
    // it is still there when the link calls back.
    p.Prostredi.OtevriAdresu = [&otevreno](std::string url, bool referent) {
        otevreno.emplace_back(std::move(url), referent);
    };
    // The page takes a plain character pointer, so the string is kept in a variable that lives
    // longer than the page.
    const std::string nazev = stranka.toStdString();
    OtevrenaStranka s(p, nazev.c_str());
    QVERIFY(s.Otevri());
    QCOMPARE(s.Dialog.windowTitle(), titulek);
    QVERIFY(s.Prvek<QPushButton>("btnUlozit")->isHidden());
    QVERIFY(s.Prvek<QPushButton>("btnZavrit")->isVisible());
    // These labels are checked on the about page only. Heading and shadow are two labels and must
    // carry the same text.
    if (stranka == QLatin1String("OProgramu")) {
        QCOMPARE(s.Prvek<QLabel>("label1Nadpis")->text(), Qs("Diskotar 1.10 Freeware"));
        QCOMPARE(s.Prvek<QLabel>("label1NadpisStin")->text(), Qs("Diskotar 1.10 Freeware"));
        QCOMPARE(s.Prvek<QLabel>("label1Verze")->text(), Qs("  verze 1.10  "));
        QCOMPARE(s.Prvek<QPushButton>("btnZavrit")->toolTip(), Qs("Zavře okno O programu Kavilon Diskotar"));
        QCOMPARE(s.Prvek<QLabel>("labelSubNadpis")->text(), Qs("Pelmora – programy pro domácnost"));
    }
    auto* link = s.Dialog.findChild<OdkazLabel*>(odkaz);
    // Stops here if the link is missing, because the mouse click needs a real widget.
    QVERIFY(link);
    QTest::mouseClick(link, Qt::LeftButton);
    // One click must open exactly one address, and the size is checked before the first entry is
    // read.
    QCOMPARE(otevreno.size(), size_t{1});
    QCOMPARE(QString::fromStdString(otevreno[0].first), adresa);
    QVERIFY(otevreno[0].second);
    // Every text of the page fits its label.
    for (const QLabel* l : s.Dialog.findChildren<QLabel*>()) {
        // Hidden and empty labels cannot be cut off, and wrapped ones may use several lines, so
        // the width is compared only for the rest.
        if (l->isVisible() && !l->wordWrap() && !l->text().isEmpty()) {
            // One pixel is allowed for rounding. On failure the object name and the text show
            // which label is too narrow.
            QVERIFY2(l->sizeHint().width() <= l->width() + 1, qPrintable(l->objectName() + l->text()));
        }
    }
}

}  // namespace diskotar::test

// Creates the application and runs the slots. The moc file has to follow, since the class with
// Q_OBJECT is defined in this source file.
QTEST_MAIN(diskotar::test::TestVoleb)
#include "VolbyTest.moc"
