#include "dialog/volby/StrankaProxy.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dialog/Formular.h"
#include "dialog/TNProstrediDialogu.h"
#include "dialog/TfrmUnidlg.h"
#include "dialog/volby/ProxySystemu.h"
#include "gui/TextQt.h"
#include "platform/IDialogySouboru.h"
#include "platform/IZpravy.h"
#include "settings/KliceNastaveni.h"
#include "settings/TNSetup.h"
#include "sluzby/Proxy.h"
#include "sluzby/Sluzby.h"

namespace diskotar {

namespace {

using namespace formular;

// The wide boxes end at 150 + 183 = 333, level with the switch and the buttons, which take 8 + 325
// = 333.
constexpr int PoleX = 150;
constexpr int SirkaPole = 183;

// Makes an own copy of the box's text, as the view returned by Pohled is valid only while the
// temporary string behind it lives.
std::string Text(const QLineEdit& pole) {
    return std::string(TextPole(pole).Pohled());
}

std::string Orizni(const std::string& text) {
    const size_t zacatek = text.find_first_not_of(" \t");
    return zacatek == std::string::npos ? std::string()
                                        : text.substr(zacatek, text.find_last_not_of(" \t") - zacatek + 1);
}

}  // namespace

StrankaProxy::StrankaProxy(TfrmUnidlg& dialog) : TNStrankaDialogu(dialog) {
    setObjectName("pProxy");
    m_checkPouzivatProxy = Zaskrtavatko(this, "checkPouzivatProxy", "Používat Proxy server", 8, 8, 325);
    m_labelProxyHost = Popisek(this, "Adresa serveru:", 24, 36, 120);
    m_labelProxyHost->setObjectName("labelProxyHost");
    m_editProxyHost = Edit(this, "editProxyHost", PoleX, 34, SirkaPole);
    m_labelProxyPort = Popisek(this, "Port:", 24, 62, 120);
    m_labelProxyPort->setObjectName("labelProxyPort");
    m_editProxyPort = Edit(this, "editProxyPort", PoleX, 60, 60, 5);
    m_checkPouzivatOvereniProxy =
        Zaskrtavatko(this, "checkPouzivatOvereniProxy", "Používat ověření uživatele", 24, 90, 309);
    m_labelProxyUser = Popisek(this, "Uživatelské jméno:", 40, 118, 108);
    m_labelProxyUser->setObjectName("labelProxyUser");
    m_editProxyUser = Edit(this, "editProxyUser", PoleX, 116, SirkaPole);
    m_labelProxyPass = Popisek(this, "Heslo:", 40, 144, 108);
    m_labelProxyPass->setObjectName("labelProxyPass");
    m_editProxyPass = Edit(this, "editProxyPass", PoleX, 142, SirkaPole);
    m_editProxyPass->setEchoMode(QLineEdit::Password);

    formular::Nadpis(this, "Ověření nastavení připojení:", 8, 180, 325);
    m_btnNastaveniProxy =
        Tlacitko(this, "btnNastaveniProxy", "Ověřit správnost nastavení připojení", 8, 202, 325);
    m_btnAutoProxy =
        Tlacitko(this, "btnAutoProxy", "Zjistit nastavení proxy serveru automaticky", 8, 238, 325);

    // The household's or club's own server of the online services; without it nothing is sent.
    QLabel* server = formular::Nadpis(this, "Server online služeb:", 8, 276, 325);
    m_editSluzbaServer = Edit(this, "editSluzbaServer", 8, 298, 325, 1000);
    m_editSluzbaServer->setPlaceholderText(Qs("https://server.example"));
    m_editSluzbaServer->setToolTip(
        Qs("Adresa serveru pro vyhledávání a sdílení záznamů, novinky a aktualizace, například "
           "https://diskotar.mujklub.cz (http:// jen pro tento počítač)."));
    server->setBuddy(m_editSluzbaServer);

    // Toggled covers the mouse and the Space key alike.
    connect(m_checkPouzivatProxy, &QCheckBox::toggled, this, &StrankaProxy::checkPouzivatProxyClick);
    connect(m_checkPouzivatOvereniProxy, &QCheckBox::toggled, this, &StrankaProxy::checkPouzivatProxyClick);
    connect(m_btnNastaveniProxy, &QPushButton::clicked, this, &StrankaProxy::btnNastaveniProxyClick);
    connect(m_btnAutoProxy, &QPushButton::clicked, this, &StrankaProxy::btnAutoProxyClick);
}

TNNadpisyStranky StrankaProxy::Nadpisy(int32_t, int32_t) const {
    return {Qs("Proxy server"), Qs("Proxy server"), Qs("Pokud používáte proxy server, nastavte jej zde")};
}

void StrankaProxy::Aktivuj() {
    NactiNastaveniProxy();
    // Needed although the switches are connected: toggled is sent only when a value changes. If
    // the loaded values equal those already shown, no signal comes and the boxes would keep their
    // first state.
    checkPouzivatProxyClick();
    m_checkPouzivatProxy->setFocus();
}

void StrankaProxy::NactiNastaveniProxy() {
    const TNSetup& setup = Prostredi().Setup;
    m_checkPouzivatProxy->setChecked(setup.Vrat(nastaveni::Proxy_Pouzivat));
    ZobrazText(*m_editProxyHost, setup.Vrat(nastaveni::Proxy_Host));
    ZobrazText(*m_editProxyPort, setup.Vrat(nastaveni::Proxy_Port));
    m_checkPouzivatOvereniProxy->setChecked(setup.Vrat(nastaveni::Proxy_Overovat));
    ZobrazText(*m_editProxyUser, setup.Vrat(nastaveni::Proxy_User));
    ZobrazText(*m_editProxyPass, setup.Vrat(nastaveni::Proxy_Pass));
    ZobrazText(*m_editSluzbaServer, setup.Vrat(nastaveni::SluzbaServer));
}

std::string StrankaProxy::Zaklad() const {
    return ZakladProServer(Text(*m_editSluzbaServer));
}

bool StrankaProxy::ServerNastaven(const std::string& zaklad) const {
    if (zaklad.empty()) {
        Prostredi().Zpravy.Zobraz(TextBezServeru, TitulekBezServeru, TNIkona::Informace, TNTlacitka::OK);
        return false;
    }
    return true;
}

void StrankaProxy::checkPouzivatProxyClick() {
    const bool proxy = m_checkPouzivatProxy->isChecked();
    // The login boxes need both switches. With the proxy off and the verification ticked, the tick
    // stays but the boxes are disabled; turning the proxy on brings them back without another
    // click.
    const bool overeni = proxy && m_checkPouzivatOvereniProxy->isChecked();
    // The list type is written out because labels, line edits and a check box have different
    // pointer types, from which the compiler can't deduce a common one.
    for (QWidget* w : std::initializer_list<QWidget*>{m_labelProxyHost, m_editProxyHost, m_labelProxyPort,
                                                      m_editProxyPort, m_checkPouzivatOvereniProxy}) {
        w->setEnabled(proxy);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{m_labelProxyUser, m_editProxyUser, m_labelProxyPass,
                                                      m_editProxyPass}) {
        w->setEnabled(overeni);
    }
}

void StrankaProxy::btnNastaveniProxyClick() {
    const std::string zaklad = Zaklad();
    if (!ServerNastaven(zaklad)) {
        return;
    }
    const std::string adresa = AdresaTestuSpojeni(zaklad);
    bool ok = false;
    {
        TNPresypaciHodiny hodiny(Prostredi().PresypaciHodiny);
        ok = OtestujSpojeni(m_checkPouzivatProxy->isChecked(), Text(*m_editProxyHost), Text(*m_editProxyPass),
                            Text(*m_editProxyUser), m_checkPouzivatOvereniProxy->isChecked(),
                            Text(*m_editProxyPort), adresa);
    }
    if (ok) {
        Prostredi().Zpravy.Zobraz(
            "Spojení proběhlo úspěšně.\nUložte nastavení proxy serveru a pokračujte v práci.",
            "Úspěšné spojení", TNIkona::Informace, TNTlacitka::OK);
    } else {
        Prostredi().Zpravy.Chyba(
            "Spojení se serverem se nepodařilo navázat.\nOvěřte, zda je počítač skutečně připojen k "
            "internetu, "
            "případně změňte nastavení proxy serveru.");
    }
}

void StrankaProxy::btnAutoProxyClick() {
    TNSetup& setup = Prostredi().Setup;
    const std::string zaklad = Zaklad();
    if (!ServerNastaven(zaklad)) {
        return;
    }
    const std::string adresa = AdresaTestuSpojeni(zaklad);
    HledaniProxySystemu systemova = Prostredi().ProxySystemu;
    if (!systemova) {
        systemova = &ProxySystemuQt;
    }
    int vysledek = 0;
    {
        TNPresypaciHodiny hodiny(Prostredi().PresypaciHodiny);
        vysledek = ZjistiProxy(true, false, setup, adresa, systemova);
    }
    IZpravy& zpravy = Prostredi().Zpravy;
    if (vysledek == 1 || vysledek == 2) {
        m_checkPouzivatProxy->setChecked(true);
        m_checkPouzivatOvereniProxy->setChecked(false);
        ZobrazText(*m_editProxyHost, setup.Vrat(nastaveni::Docasne_Proxy_Host));
        ZobrazText(*m_editProxyPort, setup.Vrat(nastaveni::Docasne_Proxy_Port));
        zpravy.Zobraz(
            "Nastavení proxy serveru bylo úspěšně zjištěno a nastaveno.\nNyní otestujte správnost nastavení.",
            "Hotovo", TNIkona::Informace, TNTlacitka::OK);
        return;
    }
    m_checkPouzivatProxy->setChecked(false);
    m_checkPouzivatOvereniProxy->setChecked(false);
    zpravy.Zobraz(vysledek == 3
                      ? "Není potřeba nastavovat proxy server, protože spojení se vzdáleným serverem lze "
                        "navázat bez něho."
                      : "Nastavení proxy serveru nebylo nalezeno.\nProxy server pravděpodobně není "
                        "potřeba nastavovat.",
                  "Nenastaveno", TNIkona::Informace, TNTlacitka::OK);
}

bool StrankaProxy::Uloz() {
    const std::string server = Text(*m_editSluzbaServer);
    if (Orizni(server).empty() || !ZakladServeru(server).empty()) {
        UlozNastaveniProxy();
        return true;
    }
    Prostredi().Zpravy.Chyba(
        "Adresa serveru online služeb není platná.\nZadejte ji celou, například https://diskotar.mujklub.cz; "
        "adresu http:// lze použít jen pro tento počítač.");
    m_editSluzbaServer->setFocus();
    m_editSluzbaServer->selectAll();
    return false;
}

void StrankaProxy::UlozNastaveniProxy() {
    TNSetup& setup = Prostredi().Setup;
    setup.Nastav(nastaveni::Proxy_Pouzivat, m_checkPouzivatProxy->isChecked());
    setup.Nastav(nastaveni::Proxy_Host, TextPole(*m_editProxyHost));
    setup.Nastav(nastaveni::Proxy_Port, TextPole(*m_editProxyPort));
    setup.Nastav(nastaveni::Proxy_Overovat, m_checkPouzivatOvereniProxy->isChecked());
    setup.Nastav(nastaveni::Proxy_User, TextPole(*m_editProxyUser));
    setup.Nastav(nastaveni::Proxy_Pass, TextPole(*m_editProxyPass));
    setup.Nastav(nastaveni::SluzbaServer, TNString(Orizni(Text(*m_editSluzbaServer))));
}

}  // namespace diskotar
