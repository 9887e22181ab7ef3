#include "dialog/volby/StrankaSMTPAuth.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "dialog/Formular.h"
#include "dialog/TNProstrediDialogu.h"
#include "dialog/TfrmUnidlg.h"
#include "gui/TextQt.h"
#include "settings/KliceNastaveni.h"
#include "settings/TNSetup.h"

namespace diskotar {

using namespace formular;

StrankaSMTPAuth::StrankaSMTPAuth(TfrmUnidlg& dialog) : TNStrankaDialogu(dialog) {
    setObjectName("pSMTPAuth");
    m_check32SMTPAuth =
        Zaskrtavatko(this, "check32SMTPAuth", "SMTP server vyžaduje přihlášení uživatele", 8, 8, 309);
    m_label32UzivatelskeJmeno = Popisek(this, "Uživatelské jméno:", 24, 42, 112);
    m_label32UzivatelskeJmeno->setObjectName("label32UzivatelskeJmeno");
    m_edit32UzivatelskeJmeno = Edit(this, "edit32UzivatelskeJmeno", 138, 40, 179);
    m_label32Heslo = Popisek(this, "Heslo:", 24, 72, 112);
    m_label32Heslo->setObjectName("label32Heslo");
    m_edit32Heslo = Edit(this, "edit32Heslo", 138, 70, 179);
    m_edit32Heslo->setEchoMode(QLineEdit::Password);
    m_check32PamatovatHeslo = Zaskrtavatko(this, "check32PamatovatHeslo", "Pamatovat heslo", 138, 100, 179);
    // The toggled signal also fires when setChecked changes the state, but not when the state
    // stays the same.
    connect(m_check32SMTPAuth, &QCheckBox::toggled, this, &StrankaSMTPAuth::check32SMTPAuthClick);
}

TNNadpisyStranky StrankaSMTPAuth::Nadpisy(int32_t, int32_t) const {
    return {Qs("SMTP Autentizace"), Qs("SMTP Autentizace"),
            Qs("Nastavte přihlašovací údaje pro SMTP server")};
}

void StrankaSMTPAuth::Aktivuj() {
    const TNSetup& setup = Prostredi().Setup;
    m_check32SMTPAuth->setChecked(setup.Vrat(nastaveni::EmailovyUcet_SMTP_Overeni));
    ZobrazText(*m_edit32UzivatelskeJmeno, setup.Vrat(nastaveni::EmailovyUcet_SMTP_UzivatelskeJmeno));
    const bool pamatovat = setup.Vrat(nastaveni::EmailovyUcet_SMTP_PamatovatHeslo);
    m_check32PamatovatHeslo->setChecked(pamatovat);
    // The stored password is shown only if it is to be remembered; otherwise the field is emptied,
    // so text left from an earlier activation does not reappear.
    if (pamatovat) {
        ZobrazText(*m_edit32Heslo, setup.Vrat(nastaveni::EmailovyUcet_SMTP_Pass));
    } else {
        m_edit32Heslo->clear();
    }
    // Called directly because setChecked emits nothing when the stored value equals the one
    // already shown; an unchecked box set to false would leave the fields below enabled.
    check32SMTPAuthClick();
    m_check32SMTPAuth->setFocus();
}

// Only the enabled state changes; the texts stay, so unchecking and checking again loses nothing
// typed.
void StrankaSMTPAuth::check32SMTPAuthClick() {
    const bool overeni = m_check32SMTPAuth->isChecked();
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_label32UzivatelskeJmeno, m_edit32UzivatelskeJmeno, m_label32Heslo,
                                         m_edit32Heslo, m_check32PamatovatHeslo}) {
        w->setEnabled(overeni);
    }
}

bool StrankaSMTPAuth::Uloz() {
    TNSetup& setup = Prostredi().Setup;
    const bool pamatovat = m_check32PamatovatHeslo->isChecked();
    setup.Nastav(nastaveni::EmailovyUcet_SMTP_Overeni, m_check32SMTPAuth->isChecked());
    setup.Nastav(nastaveni::EmailovyUcet_SMTP_UzivatelskeJmeno, TextPole(*m_edit32UzivatelskeJmeno));
    // Without remembering, an empty TNString replaces any password stored before. The name and
    // password are written even when the login box is unchecked.
    setup.Nastav(nastaveni::EmailovyUcet_SMTP_Pass, pamatovat ? TextPole(*m_edit32Heslo) : TNString());
    setup.Nastav(nastaveni::EmailovyUcet_SMTP_PamatovatHeslo, pamatovat);
    return true;
}

}  // namespace diskotar
