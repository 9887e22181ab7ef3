#include "dialog/volby/StrankaEmailovyUcet.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>
#include <vector>

#include "core/VymazTajne.h"
#include "dialog/Formular.h"
#include "dialog/NazvyStranek.h"
#include "dialog/TNProstrediDialogu.h"
#include "dialog/TfrmUnidlg.h"
#include "gui/TextQt.h"
#include "online/TNEmail.h"
#include "platform/IDialogySouboru.h"
#include "platform/IZpravy.h"
#include "settings/KliceNastaveni.h"
#include "settings/TNSetup.h"

namespace diskotar {

namespace {

using namespace formular;

// The boxes end at 180 + 250 = 430, the "Vysvětlit" buttons start 6 pixels further at 436 and end
// at 497, inside the page width of 505.
constexpr int PoleX = 180;
constexpr int SirkaPole = 250;
constexpr int VysvetlitX = 436;

// A "Vysvětlit" button beside a box and the explanation it shows.
void Vysvetlit(QWidget* rodic, IZpravy& zpravy, const char* jmeno, int y, const char* titulek,
               const char* text) {
    QPushButton* b = Tlacitko(rodic, jmeno, "Vysvětlit", VysvetlitX, y - 1, 61, 23);
    // The lambda keeps the two bare pointers and a reference to the messages until the button is
    // gone, so callers must pass string literals or other text that lives as long as the page.
    // With rodic as the context object, Qt drops the connection when the page is destroyed.
    QObject::connect(b, &QPushButton::clicked, rodic, [&zpravy, titulek, text] {
        zpravy.Zobraz(text, titulek, TNIkona::Informace, TNTlacitka::OK);
    });
}

// Everything the user could touch is off while the test e-mail is on its way; what was
// off before stays off after.
class VypnuteOvladani {
public:
    explicit VypnuteOvladani(std::initializer_list<QWidget*> prvky) {
        for (QWidget* w : prvky) {
            // A findChild that finds nothing gives null; such an entry is skipped, so a dialog
            // without one of the buttons still works.
            if (w != nullptr) {
                // The state must be read before the widget is disabled. In Qt a child of a
                // disabled parent reports itself as disabled too, so a child listed after its
                // parent would be remembered as off and stay off afterwards.
                m_prvky.emplace_back(w, w->isEnabled());
                w->setEnabled(false);
            }
        }
    }
    // Runs on every way out of the block, an exception included, so the dialog can't be left
    // locked. The widgets must outlive this object, as it keeps plain pointers to them.
    ~VypnuteOvladani() {
        for (const auto& [w, zapnuto] : m_prvky) {
            w->setEnabled(zapnuto);
        }
    }
    // A copy would restore the same widgets a second time, perhaps after their state had changed
    // again.
    VypnuteOvladani(const VypnuteOvladani&) = delete;
    VypnuteOvladani& operator=(const VypnuteOvladani&) = delete;

private:
    // Each widget with the enabled state it had before the constructor turned it off.
    std::vector<std::pair<QWidget*, bool>> m_prvky;
};

}  // namespace

StrankaEmailovyUcet::StrankaEmailovyUcet(TfrmUnidlg& dialog) : TNStrankaDialogu(dialog) {
    setObjectName("pEmailovyUcet");
    IZpravy& zpravy = Prostredi().Zpravy;
    Popisek(this, "Zobrazované jméno:", 8, 10, 170);
    m_edit31Jmeno = Edit(this, "edit31Jmeno", PoleX, 8, SirkaPole);
    Vysvetlit(this, zpravy, "btn31VysvetlitJmeno", 8, "Zobrazované jméno",
              "Jméno, které se zobrazuje příjemci Vámi odeslaného e-mailu.");
    Popisek(this, "E-mailová adresa:", 8, 38, 170);
    m_edit31Email = Edit(this, "edit31Email", PoleX, 36, SirkaPole);
    Vysvetlit(this, zpravy, "btn31VysvetlitEmail", 36, "E-mailová adresa",
              "Vaše již existující e-mailová schránka, ze které odesíláte e-maily.");
    Popisek(this, "Uživatelské jméno:", 8, 66, 170);
    m_edit31Username = Edit(this, "edit31Username", PoleX, 64, SirkaPole);
    Vysvetlit(this, zpravy, "btn31VysvetlitUsername", 64, "Uživatelské jméno",
              "Jméno, pod kterým se přihlašujete k e-mailové schránce uvedené v poli \"E-mailová adresa.\"");
    Popisek(this, "Heslo:", 8, 94, 170);
    m_edit31Pass = Edit(this, "edit31Pass", PoleX, 92, SirkaPole);
    // Shows dots in place of the typed characters; the text read from the box is still the real
    // password.
    m_edit31Pass->setEchoMode(QLineEdit::Password);
    Vysvetlit(
        this, zpravy, "btn31VysvetlitPass", 92, "Heslo",
        "Heslo, které zadáváte při přihlášení k e-mailové schránce uvedené v poli \"E-mailová adresa.\"");
    m_check31SavePass = Zaskrtavatko(this, "check31SavePass", "Pamatovat heslo", PoleX, 118, SirkaPole);

    Popisek(this, "Server pro odchozí poštu (SMTP):", 8, 148, 170);
    // The server box is shorter than the others to make room for the port on the same row: 180 +
    // 156 = 336, the label starts at 342, and the port box ends at 376 + 54 = 430, level with the
    // boxes above.
    m_edit31Smtp = Edit(this, "edit31Smtp", PoleX, 146, 156);
    Popisek(this, "Port:", 342, 148, 32);
    m_edit31SmtpPort = Edit(this, "edit31SmtpPort", 376, 146, 54, 5);
    Vysvetlit(this, zpravy, "btn31VysvetlitSmtp", 146, "Server odchozí pošty (SMTP) a Port",
              "SMTP server slouží k odeslání e-mailových zpráv a jeho adresu Vám přiděluje poskytovatel "
              "internetového připojení.\nPort SMTP serveru: Standardní hodnota = 25\n\nPro toto téma "
              "doporučujeme číst nápovědu.");
    Popisek(this, "Organizace:", 8, 176, 170);
    m_edit31Organizace = Edit(this, "edit31Organizace", PoleX, 174, SirkaPole);
    Vysvetlit(this, zpravy, "btn31VysvetlitOrganizace", 174, "Organizace",
              "Název společnosti, organizace nebo skupiny, který se zobrazí příjemci e-mailu");
    Popisek(this, "E-mailová adresa pro odpověď:", 8, 204, 170);
    m_edit31EmailProOdpoved = Edit(this, "edit31EmailProOdpoved", PoleX, 202, SirkaPole);
    Vysvetlit(this, zpravy, "btn31VysvetlitEmailProOdpoved", 202, "E-mailová adresa pro odpověď",
              "Pokud chcete, aby Vám příjemci e-mailu odpovídali na jinou adresu než ze kterého píšete, "
              "nastavte E-mailovou adresu pro odpověď.");

    m_btn31Test = Tlacitko(this, "btn31Test", "Test nastavení účtu", 8, 250, 166);
    m_btn31SMTPAuth = Tlacitko(this, "btn31SMTPAuth", "Nastavit SMTP ověřování", PoleX, 250, 180);
    connect(m_btn31Test, &QPushButton::clicked, this, &StrankaEmailovyUcet::btn31TestClick);
    connect(m_btn31SMTPAuth, &QPushButton::clicked, this, &StrankaEmailovyUcet::btn31SMTPAuthClick);
}

TNNadpisyStranky StrankaEmailovyUcet::Nadpisy(int32_t, int32_t) const {
    return {Qs("E-mailový účet"), Qs("E-mailový účet"),
            Qs("Nastavte účet pro odesílání e-mailů a mobilních e-mailů")};
}

void StrankaEmailovyUcet::Aktivuj() {
    // Reloads from the settings at each activation, so edits that were not saved are replaced.
    NactiEmailovyUcet();
    m_edit31Jmeno->setFocus();
}

void StrankaEmailovyUcet::NactiEmailovyUcet() {
    const TNSetup& setup = Prostredi().Setup;
    // An empty address is taken as an account that has not been set up yet. The name is then
    // offered from the SMS account; once an address is stored, the mail account's own name is
    // shown, even if it is empty.
    const bool bezAdresy = setup.DelkaTextu(nastaveni::EmailovyUcet_Email) == 0;
    ZobrazText(*m_edit31Jmeno,
               setup.Vrat(bezAdresy ? nastaveni::SmsUcet_Jmeno : nastaveni::EmailovyUcet_Jmeno));
    ZobrazText(*m_edit31Email, setup.Vrat(nastaveni::EmailovyUcet_Email));
    ZobrazText(*m_edit31Username, setup.Vrat(nastaveni::EmailovyUcet_Username));
    ZobrazText(*m_edit31Pass, setup.Vrat(nastaveni::EmailovyUcet_Pass));
    m_check31SavePass->setChecked(setup.Vrat(nastaveni::EmailovyUcet_PamatovatHeslo));
    ZobrazText(*m_edit31Smtp, setup.Vrat(nastaveni::EmailovyUcet_SMTP));
    ZobrazText(*m_edit31SmtpPort, setup.Vrat(nastaveni::EmailovyUcet_SMTP_Port));
    ZobrazText(*m_edit31Organizace, setup.Vrat(nastaveni::EmailovyUcet_Organizace));
    ZobrazText(*m_edit31EmailProOdpoved, setup.Vrat(nastaveni::EmailovyUcet_EmailProOdpoved));
}

// Sends a real message with the values on the page, so the user can try them before saving.
// Nothing is written to the settings here.
void StrankaEmailovyUcet::btn31TestClick() {
    const TNSetup& setup = Prostredi().Setup;
    const TNString jmeno = TextPole(*m_edit31Jmeno);
    const TNString email = TextPole(*m_edit31Email);
    const TNString organizace = TextPole(*m_edit31Organizace);
    const TNString odpoved = TextPole(*m_edit31EmailProOdpoved);
    const TNString server = TextPole(*m_edit31Smtp);
    const TNString port = TextPole(*m_edit31SmtpPort);
    // The login for the SMTP server is kept under its own keys and is not the user name and
    // password shown on this page. A change in those two boxes therefore has no effect on the
    // test.
    const TNString uzivatel = setup.Vrat(nastaveni::EmailovyUcet_SMTP_UzivatelskeJmeno);
    // Not const, unlike its neighbours, because it is wiped after use.
    TNString heslo = setup.Vrat(nastaveni::EmailovyUcet_SMTP_Pass);
    // Declared outside the block below, together with ok, because the error text is read from it
    // after the block has ended.
    TNEmail posta;
    bool ok = false;
    {
        // Both guards end with this block, in reverse order: the controls come back first, then
        // the hourglass goes. The messages below thus open over a dialog that is usable again.
        TNPresypaciHodiny hodiny(Prostredi().PresypaciHodiny);
        // Disabling the page covers all its boxes and buttons at once. The three others belong to
        // the dialog around it, so they are looked up there by object name; renaming one of them
        // would silently leave it active during the test.
        VypnuteOvladani vypnuto{this, Dialog().findChild<QWidget*>(QStringLiteral("labelNapoveda")),
                                Dialog().findChild<QWidget*>(QStringLiteral("btnUlozit")),
                                Dialog().findChild<QWidget*>(QStringLiteral("btnZavrit"))};
        // Most of the arguments are plain text, so two of them swapped would still compile. Note
        // the order: the port comes before the server, and the sender's address comes after both.
        ok = posta.OdesliTestovaciEmail(jmeno.Pohled(), uzivatel.Pohled(), odpoved.Pohled(),
                                        organizace.Pohled(), setup.Vrat(nastaveni::EmailovyUcet_SMTP_Overeni),
                                        true, port.Pohled(), server.Pohled(), email.Pohled(), heslo.Pohled());
    }
    // Wipes the local copy of the password as soon as the sending is over, before a message box
    // can hold the method open.
    VymazTajne(heslo);
    if (ok) {
        Prostredi().Zpravy.Zobraz(
            "Přihlášení k serveru pro odesílání pošty a odeslání testovací e-mailové zprávy proběhlo "
            "úspěšně.\nNa zadanou e-mailovou adresu byla zaslána testovací zpráva.\nNyní můžete uložit "
            "nastavení a pokračovat v práci.",
            "Dokončeno", TNIkona::Informace, TNTlacitka::OK);
    } else {
        Prostredi().Zpravy.Chyba("Při ověřování správnosti nastavení SMTP účtu došlo k následující chybě:\n" +
                                 posta.VysledekText);
    }
}

void StrankaEmailovyUcet::btn31SMTPAuthClick() {
    Dialog().UniDialog(stranka::SMTPAuth, &Dialog(), 0, 0);
}

// Returns true in every case, as nothing is checked: an account with gaps can be saved and
// completed later.
bool StrankaEmailovyUcet::Uloz() {
    UlozEmailovyUcet();
    return true;
}

void StrankaEmailovyUcet::UlozEmailovyUcet() {
    TNSetup& setup = Prostredi().Setup;
    const bool pamatovat = m_check31SavePass->isChecked();
    setup.Nastav(nastaveni::EmailovyUcet_Jmeno, TextPole(*m_edit31Jmeno));
    setup.Nastav(nastaveni::EmailovyUcet_Email, TextPole(*m_edit31Email));
    setup.Nastav(nastaveni::EmailovyUcet_Username, TextPole(*m_edit31Username));
    // Without "Pamatovat heslo" an empty password is written, which also removes one stored
    // earlier. On the next load the box is then empty.
    setup.Nastav(nastaveni::EmailovyUcet_Pass, pamatovat ? TextPole(*m_edit31Pass) : TNString());
    setup.Nastav(nastaveni::EmailovyUcet_PamatovatHeslo, pamatovat);
    setup.Nastav(nastaveni::EmailovyUcet_SMTP, TextPole(*m_edit31Smtp));
    setup.Nastav(nastaveni::EmailovyUcet_SMTP_Port, TextPole(*m_edit31SmtpPort));
    setup.Nastav(nastaveni::EmailovyUcet_Organizace, TextPole(*m_edit31Organizace));
    setup.Nastav(nastaveni::EmailovyUcet_EmailProOdpoved, TextPole(*m_edit31EmailProOdpoved));
}

}  // namespace diskotar
