// The option pages of the online services: proxy, e-mail account, SMTP login and the
// recommendation to a friend.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <cstdlib>
#include <string>

#include "gui/TextQt.h"
#include "settings/KliceNastaveni.h"
#include "sluzby/Sluzby.h"
#include "tests/dialog/Pomocne.h"
#include "tests/online/LoopbackServer.h"

namespace diskotar::test {

namespace {

// Returns an empty text when there is no message, because back() must not be called on an empty
// container. A test waiting for a message then fails on the comparison.
std::string PosledniZprava(const ProstrediTestu& p) {
    return p.Zpravy.Zpravy().empty() ? std::string() : p.Zpravy.Zpravy().back().Text;
}
// The title tells success from failure where the text comes from a server or carries details; it
// is empty when nothing was reported.
std::string PosledniTitulek(const ProstrediTestu& p) {
    return p.Zpravy.Zpravy().empty() ? std::string() : p.Zpravy.Zpravy().back().Titulek;
}

// Reads a stored setting as UTF-8, so it can be compared directly with literals that contain Czech
// letters.
std::string Text(const ProstrediTestu& p, const KlicTextu& klic) {
    return p.Setup.Vrat(klic).Utf8();
}

// The services' base for one test, and no proxy from the run's environment.
class ZakladSluzby {
public:
    // The environment belongs to the whole process, so the object must live as long as the page
    // may send requests. A proxy that a test wants to name has to be set after this constructor,
    // which removes both spellings of the variables.
    explicit ZakladSluzby(const std::string& zaklad) {
        for (const char* n : {"https_proxy", "HTTPS_PROXY", "http_proxy", "HTTP_PROXY"}) {
            qunsetenv(n);
        }
        qputenv("DISKOTAR_SERVICE_BASE", QByteArray::fromStdString(zaklad));
    }
    // Also removes https_proxy, which proxyAutomaticky sets by itself. The variables are unset,
    // not put back to earlier values, so the next test starts without them.
    ~ZakladSluzby() {
        qunsetenv("DISKOTAR_SERVICE_BASE");
        qunsetenv("https_proxy");
    }
    // A copy would remove the base address in its destructor while the original is still in use.
    ZakladSluzby(const ZakladSluzby&) = delete;
    ZakladSluzby& operator=(const ZakladSluzby&) = delete;
};

// Nobody listens there, so only a proxy can answer for it.
const std::string NedostupnyZaklad = "http://127.0.0.2:1/produkty/software/diskotar/app/";

}  // namespace

// Each test builds its own ProstrediTestu, so settings and messages start fresh. The environment
// variables are the state they share: a test either holds a ZakladSluzby, unsets
// DISKOTAR_SERVICE_BASE itself, or does not depend on it. Where a server is needed, a
// LoopbackServer on this computer gives a fixed answer and keeps the request for checking.
class TestVolebSluzeb : public QObject {
    Q_OBJECT
private slots:
    void proxyPovoleni_data();
    void proxyPovoleni();
    void proxyUlozeni();
    void proxyTestSpojeni_data();
    void proxyTestSpojeni();
    void proxySluzbaServer_data();
    void proxySluzbaServer();
    void proxyTestNapsanehoServeru();
    void proxyTestBezServeru();
    void doporuceniBezServeru();
    void proxyAutomaticky_data();
    void proxyAutomaticky();
    void smtpAuthPovoleni();
    void smtpAuthHeslo_data();
    void smtpAuthHeslo();
    void emailovyUcetHeslo_data();
    void emailovyUcetHeslo();
    void emailovyUcetJmenoZeSms();
    void emailovyUcetOtviraSmtpAuth();
    void emailovyUcetTestBezServeru();
    void doporuceni_data();
    void doporuceni();
    void doporuceniChybnaAdresa();
    void doporuceniVychoziText();
};

// The four combinations of the two boxes. The second one, authentication ticked with the proxy
// off, can only be reached by switching the proxy on and off again.
void TestVolebSluzeb::proxyPovoleni_data() {
    QTest::addColumn<bool>("pouzivat");
    QTest::addColumn<bool>("overovat");
    QTest::newRow("none") << false << false;
    QTest::newRow("authentication without proxy") << false << true;
    QTest::newRow("proxy") << true << false;
    QTest::newRow("proxy with authentication") << true << true;
}

// Checks the rule for the fields: host and port follow the proxy box, while the user name and
// password need both boxes ticked. It starts from empty settings, where both boxes are off.
void TestVolebSluzeb::proxyPovoleni() {
    QFETCH(bool, pouzivat);
    QFETCH(bool, overovat);
    ProstrediTestu p;
    OknoStranky o(p, "Proxy", 0, 0);
    QVERIFY(o.Otevri());
    QCOMPARE(o.Dialog.windowTitle(), Qs("Proxy server"));
    auto* proxy = o.Pole<QCheckBox>("checkPouzivatProxy");
    auto* overeni = o.Pole<QCheckBox>("checkPouzivatOvereniProxy");
    QVERIFY(!proxy->isChecked());
    QVERIFY(!o.Pole("editProxyHost")->isEnabled());
    QVERIFY(!overeni->isEnabled());
    // The user's clicks, in the order a user could make them: the authentication box is
    // only reachable once the proxy is on, so it is switched on that way first.
    if (overovat) {
        // click() has no effect on a disabled box, so the proxy must be on before the
        // authentication can be ticked. For the row false/true the proxy is clicked twice; it ends
        // off, and the authentication keeps its tick although it is disabled.
        proxy->click();
        overeni->click();
        if (!pouzivat) {
            proxy->click();
        }
    } else if (pouzivat) {
        proxy->click();
    }
    QCOMPARE(proxy->isChecked(), pouzivat);
    QCOMPARE(overeni->isChecked(), overovat);
    QCOMPARE(o.Pole("editProxyHost")->isEnabled(), pouzivat);
    QCOMPARE(o.Pole("editProxyPort")->isEnabled(), pouzivat);
    QCOMPARE(o.Pole<QLabel>("labelProxyHost")->isEnabled(), pouzivat);
    QCOMPARE(overeni->isEnabled(), pouzivat);
    QCOMPARE(o.Pole("editProxyUser")->isEnabled(), pouzivat && overovat);
    QCOMPARE(o.Pole("editProxyPass")->isEnabled(), pouzivat && overovat);
    QCOMPARE(o.Pole<QLabel>("labelProxyPass")->isEnabled(), pouzivat && overovat);
    QCOMPARE(o.Pole("editProxyPass")->echoMode(), QLineEdit::Password);
}

void TestVolebSluzeb::proxyUlozeni() {
    ProstrediTestu p;
    p.Setup.Nastav(nastaveni::Proxy_Pouzivat, true);
    p.Setup.Nastav(nastaveni::Proxy_Host, TNString::ZUtf8("stara"));
    p.Setup.Nastav(nastaveni::Proxy_Port, TNString::ZUtf8("3128"));
    p.Setup.Nastav(nastaveni::Proxy_Overovat, true);
    p.Setup.Nastav(nastaveni::Proxy_User, TNString::ZUtf8("jan"));
    p.Setup.Nastav(nastaveni::Proxy_Pass, TNString::ZUtf8("heslo"));
    int zapsano = 0;
    // Counts how often the page asks for the settings to be written; one save must lead to exactly
    // one write.
    p.Prostredi.UlozNastaveni = [&zapsano] { ++zapsano; };
    OknoStranky o(p, "Proxy", 0, 0);
    QVERIFY(o.Otevri());
    QCOMPARE(o.Pole("editProxyHost")->text(), Qs("stara"));
    QCOMPARE(o.Pole("editProxyPass")->text(), Qs("heslo"));
    QVERIFY(o.Pole("editProxyUser")->isEnabled());
    o.Napis("editProxyHost", Qs("proxy.firma.cz"));
    o.Napis("editProxyPort", Qs("8080"));
    o.Napis("editProxyPass", Qs("nové"));
    // The stored value is true, so this click switches the authentication off.
    o.Pole<QCheckBox>("checkPouzivatOvereniProxy")->click();
    o.Dialog.btnUlozitClick();
    QVERIFY(o.Dialog.Ulozeno());
    QCOMPARE(zapsano, 1);
    QVERIFY(p.Setup.Vrat(nastaveni::Proxy_Pouzivat));
    QCOMPARE(Text(p, nastaveni::Proxy_Host), std::string("proxy.firma.cz"));
    QCOMPARE(Text(p, nastaveni::Proxy_Port), std::string("8080"));
    QVERIFY(!p.Setup.Vrat(nastaveni::Proxy_Overovat));
    // The new password is stored although the authentication has just been switched off. Switching
    // it off does not throw the login data away.
    QCOMPARE(Text(p, nastaveni::Proxy_Pass), std::string("nové"));
}

// The whole answer has to match: a single character after the closing bracket is enough for the
// page to be taken as a foreign one.
void TestVolebSluzeb::proxyTestSpojeni_data() {
    QTest::addColumn<QString>("odpoved");
    QTest::addColumn<QString>("titulek");
    QTest::newRow("answer") << Qs("[ProxyTest:1:]") << Qs("Úspěšné spojení");
    QTest::newRow("other page") << Qs("[ProxyTest:1:]x") << Qs("Chyba");
}

void TestVolebSluzeb::proxyTestSpojeni() {
    QFETCH(QString, odpoved);
    QFETCH(QString, titulek);
    LoopbackServer server(LoopbackServer::Chovani::Odpovez, odpoved.toStdString());
    // The base is made of the server's address and a path, joined without a slash between them, so
    // Adresa() has to end with one.
    ZakladSluzby zaklad(server.Adresa() + "produkty/software/diskotar/app/");
    ProstrediTestu p;
    PocitaniHodin hodiny;
    p.Prostredi.PresypaciHodiny = &hodiny;
    OknoStranky o(p, "Proxy", 0, 0);
    QVERIFY(o.Otevri());
    o.Pole<QPushButton>("btnNastaveniProxy")->click();
    QCOMPARE(QString::fromStdString(PosledniTitulek(p)), titulek);
    // Only the server is taken from the base: the request goes to /system/funkce/ from the root,
    // not below produkty/software/diskotar/app/.
    QVERIFY(server.Pozadavek().find("GET /system/funkce/test-proxy.php ") != std::string::npos);
    // The hourglass was shown at least once and its depth is back at zero, so each showing was
    // matched by a hiding, on the successful row as well as on the failed one.
    QCOMPARE(hodiny.Hloubka, 0);
    QVERIFY(hodiny.Zobrazeno >= 1);
}

// "ulozeno" is what the settings hold after the click on Save. Spaces around an accepted address
// are cut off, while the port and the final slash stay as typed. In the refused rows it is the old
// address, since nothing may be overwritten.
void TestVolebSluzeb::proxySluzbaServer_data() {
    QTest::addColumn<QString>("napsano");
    QTest::addColumn<bool>("prijato");
    QTest::addColumn<QString>("ulozeno");
    QTest::newRow("https") << Qs(" https://diskotar.klub.example ") << true
                           << Qs("https://diskotar.klub.example");
    QTest::newRow("http to this computer")
        << Qs("http://127.0.0.1:8080/") << true << Qs("http://127.0.0.1:8080/");
    QTest::newRow("empty: no server") << Qs("") << true << Qs("");
    QTest::newRow("http elsewhere") << Qs("http://diskotar.klub.example") << false
                                    << Qs("https://stary.example");
    QTest::newRow("no scheme") << Qs("diskotar.klub.example") << false << Qs("https://stary.example");
}

// The service server is kept only as an address the services may use; a refused one keeps
// the page open on the field with a message, and the old value stays.
void TestVolebSluzeb::proxySluzbaServer() {
    QFETCH(QString, napsano);
    QFETCH(bool, prijato);
    QFETCH(QString, ulozeno);
    ProstrediTestu p;
    // An old address is stored first, so that a refusal can be told from saving an empty value:
    // after a refused address it must still be there.
    p.Setup.Nastav(nastaveni::SluzbaServer, TNString::ZUtf8("https://stary.example"));
    OknoStranky o(p, "Proxy", 0, 0);
    QVERIFY(o.Otevri());
    QCOMPARE(o.Pole("editSluzbaServer")->text(), Qs("https://stary.example"));
    o.Pole("editSluzbaServer")->clear();
    o.Napis("editSluzbaServer", napsano);
    o.Dialog.btnUlozitClick();
    QCOMPARE(o.Dialog.Ulozeno(), prijato);
    QCOMPARE(QString::fromStdString(Text(p, nastaveni::SluzbaServer)), ulozeno);
    if (!prijato) {
        // rfind with position 0 compares only the start of the message, so the explanation after
        // the first sentence can change without breaking the test.
        QVERIFY2(PosledniZprava(p).rfind("Adresa serveru online služeb není platná.", 0) == 0,
                 PosledniZprava(p).c_str());
        // hasFocus() is true only in the active window, so this also relies on the page being
        // active at that moment.
        QVERIFY(o.Pole("editSluzbaServer")->hasFocus());
    }
}

// The connection test takes the server typed on the page, saved or not.
void TestVolebSluzeb::proxyTestNapsanehoServeru() {
    // A base address in the environment could be used in place of the typed one, and the test
    // would then say nothing about the field.
    qunsetenv("DISKOTAR_SERVICE_BASE");
    LoopbackServer server(LoopbackServer::Chovani::Odpovez, "[ProxyTest:1:]");
    ProstrediTestu p;
    OknoStranky o(p, "Proxy", 0, 0);
    QVERIFY(o.Otevri());
    // The server is typed without a final slash and the page is not saved, so the request checked
    // below can come only from the text of the field.
    o.Napis("editSluzbaServer", QString::fromStdString("http://127.0.0.1:" + std::to_string(server.Port())));
    o.Pole<QPushButton>("btnNastaveniProxy")->click();
    QCOMPARE(QString::fromStdString(PosledniTitulek(p)), Qs("Úspěšné spojení"));
    QVERIFY(server.Pozadavek().find("GET /system/funkce/test-proxy.php ") != std::string::npos);
}

// Without a server neither test sends anything; the message says where the server is set.
void TestVolebSluzeb::proxyTestBezServeru() {
    qunsetenv("DISKOTAR_SERVICE_BASE");
    ProstrediTestu p;
    PocitaniHodin hodiny;
    p.Prostredi.PresypaciHodiny = &hodiny;
    // The system does name a proxy here, so btnAutoProxy would have something to work with. The
    // missing server must be reported all the same.
    p.Prostredi.ProxySystemu = [](const std::string&) { return std::string("proxy.firma.cz:3128"); };
    OknoStranky o(p, "Proxy", 0, 0);
    QVERIFY(o.Otevri());
    for (const char* tlacitko : {"btnNastaveniProxy", "btnAutoProxy"}) {
        // Clearing before each click makes the message belong to that button; otherwise the second
        // button could pass on the message of the first.
        p.Zpravy.Vymaz();
        o.Pole<QPushButton>(tlacitko)->click();
        QCOMPARE(PosledniZprava(p), std::string(TextBezServeru));
        QCOMPARE(PosledniTitulek(p), std::string(TitulekBezServeru));
    }
    // The hourglass was not shown at all, so the page gave up before starting any work, and the
    // proxy box was left alone.
    QCOMPARE(hodiny.Zobrazeno, 0);
    QVERIFY(!o.Pole<QCheckBox>("checkPouzivatProxy")->isChecked());
}

// "Odeslat" without a server: the message, the page stays, what was typed is kept.
void TestVolebSluzeb::doporuceniBezServeru() {
    // The addresses are valid and the text has 28 characters, above the limit of 20, so the
    // missing server is the one thing that can stop the sending.
    qunsetenv("DISKOTAR_SERVICE_BASE");
    ProstrediTestu p;
    OknoStranky o(p, "DoporucitProgram", 0, 0);
    QVERIFY(o.Otevri());
    o.Napis("edit13VasEmail", Qs("jan@example.cz"));
    o.Napis("edit13EmailZnameho", Qs("eva@example.cz"));
    o.Pole<QPlainTextEdit>("memo13Text")->setPlainText(Qs("Dost dlouhý text doporučení."));
    o.Dialog.btnUlozitClick();
    QVERIFY(!o.Dialog.Ulozeno());
    QVERIFY(o.Dialog.isVisible());
    QCOMPARE(PosledniZprava(p), std::string(TextBezServeru));
    // The address is stored although nothing was sent, so the user need not type it again.
    QCOMPARE(Text(p, nastaveni::EmailZnameho), std::string("eva@example.cz"));
}

// In the third row neither the direct way nor a proxy answers. "zacatek" is only the start of the
// message, but long enough to tell "bylo" from "nebylo", the word in which the success and the
// failure differ.
void TestVolebSluzeb::proxyAutomaticky_data() {
    QTest::addColumn<bool>("primo");  // the test address answers without a proxy
    QTest::addColumn<bool>("proxy");  // the environment names a proxy that answers
    QTest::addColumn<QString>("titulek");
    QTest::addColumn<QString>("zacatek");
    QTest::newRow("direct") << true << false << Qs("Nenastaveno") << Qs("Není potřeba");
    QTest::newRow("proxy") << false << true << Qs("Hotovo") << Qs("Nastavení proxy serveru bylo");
    QTest::newRow("nothing") << false << false << Qs("Nenastaveno") << Qs("Nastavení proxy serveru nebylo");
}

// One loopback server plays two parts: in the row "direct" it is the service itself, in the row
// "proxy" it is the proxy that answers for an address nobody listens on. In the row "nothing" it
// runs but nothing leads to it.
void TestVolebSluzeb::proxyAutomaticky() {
    QFETCH(bool, primo);
    QFETCH(bool, proxy);
    QFETCH(QString, titulek);
    QFETCH(QString, zacatek);
    LoopbackServer server(LoopbackServer::Chovani::Odpovez, "[ProxyTest:1:]");
    ZakladSluzby zaklad(primo ? server.Adresa() + "produkty/software/diskotar/app/" : NedostupnyZaklad);
    if (proxy) {
        // Must stay below the creation of zaklad, whose constructor removes this variable.
        qputenv("https_proxy",
                QByteArray::fromStdString("http://127.0.0.1:" + std::to_string(server.Port())));
    }
    ProstrediTestu p;
    // The system reports no proxy, so the one named in the environment is the only one that can be
    // found.
    p.Prostredi.ProxySystemu = [](const std::string&) { return std::string(); };
    // Stored as switched on, so that the page opens with the tick and the button has something to
    // take away.
    p.Setup.Nastav(nastaveni::Proxy_Overovat, true);
    OknoStranky o(p, "Proxy", 0, 0);
    QVERIFY(o.Otevri());
    auto* pouzivat = o.Pole<QCheckBox>("checkPouzivatProxy");
    auto* overeni = o.Pole<QCheckBox>("checkPouzivatOvereniProxy");
    // Sets the box to the opposite of the expected result. In the row "proxy" it starts off and
    // must be switched on; in the other two it is clicked on here and must be switched off. A
    // button that did nothing would fail in every row.
    if (!proxy) {
        pouzivat->click();
    }
    o.Pole<QPushButton>("btnAutoProxy")->click();
    QCOMPARE(QString::fromStdString(PosledniTitulek(p)), titulek);
    QVERIFY2(QString::fromStdString(PosledniZprava(p)).startsWith(zacatek), PosledniZprava(p).c_str());
    QCOMPARE(pouzivat->isChecked(), proxy);
    QVERIFY(!overeni->isChecked());
    // The found address is split into the two fields: the host without the scheme, and the port by
    // itself.
    if (proxy) {
        QCOMPARE(o.Pole("editProxyHost")->text(), Qs("127.0.0.1"));
        QCOMPARE(o.Pole("editProxyPort")->text(), QString::number(server.Port()));
    }
    // Nothing is stored before Save.
    QVERIFY(!p.Setup.Vrat(nastaveni::Proxy_Pouzivat));
    // The box on the page is already off, yet the stored value is still true. The button changes
    // the page and leaves the settings to Save.
    QVERIFY(p.Setup.Vrat(nastaveni::Proxy_Overovat));
    QCOMPARE(Text(p, nastaveni::Proxy_Host), std::string());
}

// Walks through off, on and off again with the keyboard. The checks come before the key, so each
// pass looks at the state left by the previous one, and the first pass at the state after opening.
void TestVolebSluzeb::smtpAuthPovoleni() {
    ProstrediTestu p;
    OknoStranky o(p, "SMTPAuth", 0, 0);
    QVERIFY(o.Otevri());
    auto* overeni = o.Pole<QCheckBox>("check32SMTPAuth");
    QVERIFY(overeni->hasFocus());
    for (const bool zapnuto : {false, true, false}) {
        QCOMPARE(overeni->isChecked(), zapnuto);
        QCOMPARE(o.Pole("edit32UzivatelskeJmeno")->isEnabled(), zapnuto);
        QCOMPARE(o.Pole("edit32Heslo")->isEnabled(), zapnuto);
        QCOMPARE(o.Pole<QCheckBox>("check32PamatovatHeslo")->isEnabled(), zapnuto);
        // Space toggles the box that has the focus, which is why the focus is checked before the
        // loop.
        QTest::keyClick(overeni, Qt::Key_Space);
    }
}

void TestVolebSluzeb::smtpAuthHeslo_data() {
    QTest::addColumn<bool>("pamatovat");
    QTest::newRow("remembered") << true;
    QTest::newRow("not remembered") << false;
}

void TestVolebSluzeb::smtpAuthHeslo() {
    QFETCH(bool, pamatovat);
    ProstrediTestu p;
    {
        // The block closes the first page, so the one opened later has to read its values from the
        // settings.
        OknoStranky o(p, "SMTPAuth", 0, 0);
        QVERIFY(o.Otevri());
        // Has to come first: the name, the password and the box for remembering are disabled until
        // the authentication is on, and a click on a disabled box does nothing.
        o.Pole<QCheckBox>("check32SMTPAuth")->click();
        o.Napis("edit32UzivatelskeJmeno", Qs("jiří"));
        o.Napis("edit32Heslo", Qs("tajné"));
        if (pamatovat) {
            o.Pole<QCheckBox>("check32PamatovatHeslo")->click();
        }
        o.Dialog.btnUlozitClick();
        QVERIFY(o.Dialog.Ulozeno());
    }
    QVERIFY(p.Setup.Vrat(nastaveni::EmailovyUcet_SMTP_Overeni));
    QCOMPARE(p.Setup.Vrat(nastaveni::EmailovyUcet_SMTP_PamatovatHeslo), pamatovat);
    QCOMPARE(Text(p, nastaveni::EmailovyUcet_SMTP_UzivatelskeJmeno), std::string("jiří"));
    // When the password is not to be remembered, an empty text is stored in its place; the user
    // name is stored in both rows.
    QCOMPARE(Text(p, nastaveni::EmailovyUcet_SMTP_Pass), std::string(pamatovat ? "tajné" : ""));
    // A password that is not remembered is not shown again, whatever the store holds.
    p.Setup.Nastav(nastaveni::EmailovyUcet_SMTP_Pass, TNString::ZUtf8("zbytek"));
    OknoStranky znovu(p, "SMTPAuth", 0, 0);
    QVERIFY(znovu.Otevri());
    QCOMPARE(znovu.Pole("edit32Heslo")->text(), pamatovat ? Qs("zbytek") : QString());
    QCOMPARE(znovu.Pole<QCheckBox>("check32PamatovatHeslo")->isChecked(), pamatovat);
}

void TestVolebSluzeb::emailovyUcetHeslo_data() {
    QTest::addColumn<bool>("pamatovat");
    QTest::newRow("remembered") << true;
    QTest::newRow("not remembered") << false;
}

void TestVolebSluzeb::emailovyUcetHeslo() {
    QFETCH(bool, pamatovat);
    ProstrediTestu p;
    {
        OknoStranky o(p, "EmailovyUcet", 0, 0);
        QVERIFY(o.Otevri());
        QCOMPARE(o.Pole("edit31Pass")->echoMode(), QLineEdit::Password);
        o.Napis("edit31Jmeno", Qs("Jiří Dvořák"));
        o.Napis("edit31Email", Qs("jiri@example.cz"));
        o.Napis("edit31Pass", Qs("tajné"));
        o.Napis("edit31Smtp", Qs("smtp.example.cz"));
        o.Napis("edit31SmtpPort", Qs("587"));
        // Sets the state directly, so the row holds whatever the box shows after opening.
        o.Pole<QCheckBox>("check31SavePass")->setChecked(pamatovat);
        o.Dialog.btnUlozitClick();
        QVERIFY(o.Dialog.Ulozeno());
    }
    QCOMPARE(Text(p, nastaveni::EmailovyUcet_Jmeno), std::string("Jiří Dvořák"));
    QCOMPARE(Text(p, nastaveni::EmailovyUcet_SMTP), std::string("smtp.example.cz"));
    QCOMPARE(Text(p, nastaveni::EmailovyUcet_SMTP_Port), std::string("587"));
    // The password alone depends on the box: the name, the server and the port are stored in both
    // rows.
    QCOMPARE(Text(p, nastaveni::EmailovyUcet_Pass), std::string(pamatovat ? "tajné" : ""));
    OknoStranky znovu(p, "EmailovyUcet", 0, 0);
    QVERIFY(znovu.Otevri());
    QCOMPARE(znovu.Pole("edit31Pass")->text(), pamatovat ? Qs("tajné") : QString());
    QCOMPARE(znovu.Pole("edit31Jmeno")->text(), Qs("Jiří Dvořák"));
}

// The name from the SMS account is offered while the e-mail account has no address, even if a name
// of its own is stored. Once an address is there, the account's own name is shown.
void TestVolebSluzeb::emailovyUcetJmenoZeSms() {
    ProstrediTestu p;
    p.Setup.Nastav(nastaveni::SmsUcet_Jmeno, TNString::ZUtf8("Jméno z SMS"));
    p.Setup.Nastav(nastaveni::EmailovyUcet_Jmeno, TNString::ZUtf8("Jméno účtu"));
    {
        OknoStranky o(p, "EmailovyUcet", 0, 0);
        QVERIFY(o.Otevri());
        QCOMPARE(o.Pole("edit31Jmeno")->text(), Qs("Jméno z SMS"));
        QVERIFY(o.Pole("edit31Jmeno")->hasFocus());
    }
    // Only the address is added between the two openings, so it alone decides which name is shown.
    p.Setup.Nastav(nastaveni::EmailovyUcet_Email, TNString::ZUtf8("a@b.cz"));
    OknoStranky o(p, "EmailovyUcet", 0, 0);
    QVERIFY(o.Otevri());
    QCOMPARE(o.Pole("edit31Jmeno")->text(), Qs("Jméno účtu"));
}

void TestVolebSluzeb::emailovyUcetOtviraSmtpAuth() {
    ProstrediTestu p;
    Hlidac hlidac(p.Dialogy);
    OknoStranky o(p, "EmailovyUcet", 0, 0);
    QVERIFY(o.Otevri());
    QString otevrena;
    // Must be arranged before the click: the button opens a modal page, and click() returns only
    // after that page is closed. The function runs meanwhile, notes the name of the page and
    // closes it. If no such page is on top, the name stays empty and the comparison at the end
    // fails.
    Pozdeji(&o.Dialog, [&otevrena] {
        auto* d = qobject_cast<TfrmUnidlg*>(QApplication::activeModalWidget());
        if (d != nullptr) {
            otevrena = QString::fromStdString(d->NazevStranky());
            d->btnZavritClick();
        }
    });
    o.Pole<QPushButton>("btn31SMTPAuth")->click();
    QVERIFY(!hlidac.Zasahl());
    QCOMPARE(otevrena, Qs("SMTPAuth"));
}

void TestVolebSluzeb::emailovyUcetTestBezServeru() {
    // The test e-mail to a server that cannot be reached: the login step fails, the user is
    // told why, and the page is usable again.
    ProstrediTestu p;
    PocitaniHodin hodiny;
    p.Prostredi.PresypaciHodiny = &hodiny;
    OknoStranky o(p, "EmailovyUcet", 0, 0);
    QVERIFY(o.Otevri());
    o.Napis("edit31Email", Qs("jiri@example.cz"));
    o.Napis("edit31Smtp", Qs("127.0.0.1"));
    o.Napis("edit31SmtpPort", Qs("1"));
    o.Pole<QPushButton>("btn31Test")->click();
    QCOMPARE(PosledniTitulek(p), std::string("Chyba"));
    // Only the start of the message is compared; what follows the last line break is left open, as
    // it may differ with the kind of failure.
    QVERIFY2(
        PosledniZprava(p).rfind(
            "Při ověřování správnosti nastavení SMTP účtu došlo k následující chybě:\nChybné přihlašovací "
            "údaje.\n",
            0) == 0,
        PosledniZprava(p).c_str());
    // A failure must clean up as a success does: the hourglass is gone, and the Test, Save and
    // Close buttons can be used again.
    QCOMPARE(hodiny.Hloubka, 0);
    QVERIFY(o.Pole<QPushButton>("btn31Test")->isEnabled());
    QVERIFY(o.Pole<QPushButton>("btnUlozit")->isEnabled());
    QVERIFY(o.Pole<QPushButton>("btnZavrit")->isEnabled());
}

// The text decides whether a request is sent, the answer decides whether the page closes. The
// 19-character text takes 27 bytes in UTF-8, because eight of its letters need two, so a limit
// counted in bytes would wrongly let it through. With code 2 the request did arrive, but the page
// stays open and shows the server's own text as an error.
void TestVolebSluzeb::doporuceni_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("odpoved");
    QTest::addColumn<bool>("odeslano");  // a request reached the server
    QTest::addColumn<bool>("zavreno");
    QTest::addColumn<QString>("zprava");
    QTest::addColumn<QString>("titulek");
    // 19 and 20 characters; Czech letters count as one each.
    QTest::newRow("19 characters") << Qs("Žluťoučký kůň úpěl.") << QString() << false << false
                                   << Qs("Text zprávy musí být nejméně 20 znaků dlouhý.") << Qs("Chyba");
    QTest::newRow("20 characters") << Qs("Žluťoučký kůň úpěl!!")
                                   << Qs("[ReturnCode:1:][ReturnText:Odeslano:]") << true << true
                                   << Qs("Odeslano") << Qs("Dokončeno");
    QTest::newRow("refused by the server")
        << Qs("Žluťoučký kůň úpěl!!") << Qs("[ReturnCode:2:][ReturnText:Neplatna adresa:]") << true << false
        << Qs("Neplatna adresa") << Qs("Chyba");
}

void TestVolebSluzeb::doporuceni() {
    QFETCH(QString, text);
    QFETCH(QString, odpoved);
    QFETCH(bool, odeslano);
    QFETCH(bool, zavreno);
    QFETCH(QString, zprava);
    QFETCH(QString, titulek);
    LoopbackServer server(LoopbackServer::Chovani::Odpovez, odpoved.toStdString());
    ZakladSluzby zaklad(server.Adresa() + "produkty/software/diskotar/app/");
    ProstrediTestu p;
    // A fixed installation number, which has to come back as idinst=4711 in the request.
    p.Prostredi.IDInstalace = [] { return 4711; };
    OknoStranky o(p, "DoporucitProgram", 0, 0);
    QVERIFY(o.Otevri());
    QCOMPARE(o.Pole<QPushButton>("btnUlozit")->text(), Qs("Odeslat"));
    QVERIFY(o.Pole("edit13VasEmail")->hasFocus());
    o.Napis("edit13VasEmail", Qs("jan@example.cz"));
    o.Napis("edit13EmailZnameho", Qs("eva@example.cz"));
    o.Pole<QPlainTextEdit>("memo13Text")->setPlainText(text);
    o.Dialog.btnUlozitClick();

    QCOMPARE(QString::fromStdString(PosledniZprava(p)), zprava);
    QCOMPARE(QString::fromStdString(PosledniTitulek(p)), titulek);
    QCOMPARE(o.Dialog.Ulozeno(), zavreno);
    QCOMPARE(o.Dialog.isVisible(), !zavreno);
    QCOMPARE(server.PocetSpojeni() > 0, odeslano);
    // A text that is too short stops everything before the connection: the focus returns to the
    // text, and there is no request to check, so the row ends here.
    if (!odeslano) {
        QVERIFY(o.Pole<QPlainTextEdit>("memo13Text")->hasFocus());
        return;
    }
    // What was typed is kept, with its diacritics, whatever the server said.
    QCOMPARE(Text(p, nastaveni::EmailDoporucujiciho), std::string("jan@example.cz"));
    QCOMPARE(Text(p, nastaveni::EmailZnameho), std::string("eva@example.cz"));
    QCOMPARE(QString::fromStdString(Text(p, nastaveni::TextDoporuceni)), text);
    const std::string pozadavek = server.Pozadavek();
    // The first line of the request, up to the first line end; the headers after it are not
    // compared.
    const std::string radek = pozadavek.substr(0, pozadavek.find("\r\n"));
    // In the address the text loses its diacritics, a space becomes "+", and signs such as "@",
    // ".", "_" and "!" are written as percent codes: "kůň úpěl!!" turns into "kun+upel%21%21". The
    // copy in the settings, compared above, keeps its Czech letters.
    QCOMPARE(radek, std::string("GET /produkty/software/diskotar/app/odeslat-doporuceni.php?idinst=4711"
                                "&email=jan%40example%2Ecz&email%5Fprijemce=eva%40example%2Ecz"
                                "&zprava=Zlutoucky+kun+upel%21%21 HTTP/1.1"));
}

void TestVolebSluzeb::doporuceniChybnaAdresa() {
    // The server would answer with the code of success, so a refusal can come only from the page
    // itself.
    LoopbackServer server(LoopbackServer::Chovani::Odpovez, "[ReturnCode:1:]");
    ZakladSluzby zaklad(server.Adresa() + "produkty/software/diskotar/app/");
    ProstrediTestu p;
    OknoStranky o(p, "DoporucitProgram", 0, 0);
    QVERIFY(o.Otevri());
    o.Napis("edit13VasEmail", Qs("jan@example.cz"));
    // The "&" and "=" would, if put into the request as they are, add another zprava parameter to
    // it. The page has to refuse such an address before connecting, which the zero count of
    // connections confirms.
    o.Napis("edit13EmailZnameho", Qs("eva&zprava=x@example.cz"));
    o.Pole<QPlainTextEdit>("memo13Text")->setPlainText(Qs("Dost dlouhý text doporučení."));
    o.Dialog.btnUlozitClick();
    QVERIFY(!o.Dialog.Ulozeno());
    QVERIFY(PosledniZprava(p).rfind("E-mailová adresa obsahuje nepovolené znaky!", 0) == 0);
    QVERIFY(o.Pole("edit13EmailZnameho")->hasFocus());
    QCOMPARE(server.PocetSpojeni(), 0);
    // Nothing is stored before both addresses pass.
    QCOMPARE(Text(p, nastaveni::EmailDoporucujiciho), std::string());
}

// The user's own stored text has priority when the page opens. The button replaces it in the field
// with the default one, of which only the beginning is compared.
void TestVolebSluzeb::doporuceniVychoziText() {
    ProstrediTestu p;
    p.Setup.Nastav(nastaveni::TextDoporuceni, TNString::ZUtf8("Můj vlastní text"));
    OknoStranky o(p, "DoporucitProgram", 0, 0);
    QVERIFY(o.Otevri());
    QCOMPARE(o.Pole<QPlainTextEdit>("memo13Text")->toPlainText(), Qs("Můj vlastní text"));
    o.Pole<QPushButton>("btn13VychoziText")->click();
    QVERIFY(
        o.Pole<QPlainTextEdit>("memo13Text")->toPlainText().startsWith(Qs("Ahoj,\nnedávno jsem vyzkoušel")));
}

}  // namespace diskotar::test

// Creates the application and runs the slots of the class. The .moc include below is needed
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(diskotar::test::TestVolebSluzeb)
#include "VolbySluzebTest.moc"
