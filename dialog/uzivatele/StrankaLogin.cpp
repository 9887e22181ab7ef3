/*
 * Lets the user pick an account, type its password and log in. NactiLogin fills the account list
 * and then calls combo27UzivatelChange, which copies the chosen account's password and switches
 * into the controls. The position in the list is also the index of the account in TNUzivatele, so
 * the list must be reloaded whenever accounts are added or deleted; both link handlers do so after
 * their dialog closes. Uloz passes the controls to Prihlas and writes the users file only after a
 * successful login.
 */
#include "dialog/uzivatele/StrankaLogin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "dialog/Formular.h"
#include "dialog/NazvyStranek.h"
#include "dialog/TNProstrediDialogu.h"
#include "dialog/TfrmUnidlg.h"
#include "dialog/uzivatele/PoleUctu.h"
#include "gui/OdkazLabel.h"
#include "gui/TextQt.h"
#include "settings/TNUzivatele.h"

namespace diskotar {

namespace {

constexpr int XPole = 150;
constexpr int SirkaPole = 200;

OdkazLabel* Odkaz(QWidget* rodic, const char* jmeno, const char* text, int y) {
    auto* l = new OdkazLabel(Qs(text), rodic);
    l->setObjectName(jmeno);
    l->setGeometry(16, y, 300, 16);
    return l;
}

}  // namespace

StrankaLogin::StrankaLogin(TfrmUnidlg& dialog) : TNStrankaDialogu(dialog) {
    setObjectName(stranka::Login);
    formular::Popisek(this, "Uživatelské jméno:", 16, 12, 130);
    // Created empty; Otevri fills it through NactiLogin.
    m_combo27Uzivatel = formular::Vyber(this, "combo27Uzivatel", QStringList(), XPole, 12, SirkaPole);
    formular::Popisek(this, "Heslo:", 16, 40, 130);
    // Long enough for a password an older file may hold; the pages set at most 35.
    m_edit27Heslo = poleuctu::Heslo(this, "edit27Heslo", XPole, 40, SirkaPole, 255);
    m_check27PamatovatHeslo =
        formular::Zaskrtavatko(this, "check27PamatovatHeslo", "Pamatovat heslo", XPole, 66, 250);
    m_check27Autologin =
        formular::Zaskrtavatko(this, "check27Autologin", "Přihlašovat automaticky", XPole, 88, 250);
    poleuctu::Poznamka(this,
                       "POZOR! Pamatování hesla nemusí být bezpečné!\r\nZejména, pokud je počítač na veřejně "
                       "přístupném místě!",
                       16, 116, 393, 32, QColor(192, 0, 0))
        ->setObjectName("label27Pozor");
    OdkazLabel* pridat = Odkaz(this, "label27PridatUzivatele", "Přidat nového uživatele", 158);
    OdkazLabel* zmenit = Odkaz(this, "label27ZmenitNastaveni", "Změnit nastavení vybraného uživatele", 180);
    // Accounts are deleted on the account settings page; this link only points there.
    Odkaz(this, "label27ZmazatUzivatele", "Vymazat vybraného uživatele", 202);

    connect(m_combo27Uzivatel, &QComboBox::currentIndexChanged, this, &StrankaLogin::combo27UzivatelChange);
    connect(pridat, &OdkazLabel::Kliknuto, this, &StrankaLogin::label27PridatUzivateleClick);
    connect(zmenit, &OdkazLabel::Kliknuto, this, &StrankaLogin::label27ZmenitNastaveniClick);
}

TNNadpisyStranky StrankaLogin::Nadpisy(int32_t, int32_t) const {
    return {Qs("Přihlášení uživatele"), Qs("Přihlášení uživatele"),
            Qs("Přihlašte se do aplikace nebo si vytvořte nový účet")};
}

void StrankaLogin::UpravTlacitka(TNTlacitkaDialogu& t, const QString&) const {
    t.ZavritTitulek = Qs("Ukončit program");
    t.ZavritSirka = 140;
    t.UlozitTitulek = Qs("Přihlásit");
    t.UlozitNapoveda = Qs("Provede přihlášení do aplikace");
}

// May be null, so the callers test it before use.
TNUzivatele* StrankaLogin::Uzivatele() const {
    return Prostredi().Uzivatele;
}

bool StrankaLogin::Otevri() {
    // Starts at the current account, or with none chosen when there is no account object.
    NactiLogin(Uzivatele() ? Uzivatele()->AktualniUzivatel() : -1);
    return true;
}

void StrankaLogin::Aktivuj() {
    m_combo27Uzivatel->setFocus();
}

void StrankaLogin::NactiLogin(int vybrany) {
    {
        // Clearing and filling the list changes its current index, and each change would run the
        // handler on a half-filled list. The signals stay blocked for this block, and the handler
        // is called once by hand after it.
        const QSignalBlocker ticho(m_combo27Uzivatel);
        m_combo27Uzivatel->clear();
        if (TNUzivatele* u = Uzivatele()) {
            for (int i = 0; i < u->Pocet(); ++i) {
                m_combo27Uzivatel->addItem(NaQString(u->Uzivatel(i).Jmeno));
            }
        }
        // An index outside the list, such as -1 or one past the end, leaves no account chosen.
        m_combo27Uzivatel->setCurrentIndex(vybrany >= 0 && vybrany < m_combo27Uzivatel->count() ? vybrany
                                                                                                : -1);
    }
    combo27UzivatelChange();
}

void StrankaLogin::combo27UzivatelChange() {
    const int i = m_combo27Uzivatel->currentIndex();
    TNUzivatele* u = Uzivatele();
    // With no valid account chosen the password box is emptied, so a password shown for another
    // account does not stay behind.
    if (!u || i < 0 || i >= u->Pocet()) {
        m_edit27Heslo->clear();
        return;
    }
    // Whatever was typed goes: the box shows the account's remembered password or nothing.
    m_edit27Heslo->setText(QString::fromStdString(u->HesloProPrihlaseni(i)));
    m_check27PamatovatHeslo->setChecked(u->Uzivatel(i).PamatovatHeslo);
    m_check27Autologin->setChecked(u->Uzivatel(i).PrihlasovatAutomaticky);
}

void StrankaLogin::label27PridatUzivateleClick() {
    // The list is reloaded only when the dialog reports success; after a cancel the choice and the
    // typed password stay as they were.
    if (Dialog().UniDialog(stranka::NovyUzivatel, &Dialog(), -1, 0) && Uzivatele()) {
        // The new account is the last one.
        NactiLogin(Uzivatele()->Pocet() - 1);
    }
}

void StrankaLogin::label27ZmenitNastaveniClick() {
    const int vybrany = m_combo27Uzivatel->currentIndex();
    // The count is taken before the dialog opens, as comparing it afterwards is how a deletion is
    // noticed.
    const int pocetPred = Uzivatele() ? Uzivatele()->Pocet() : 0;
    Dialog().UniDialog(stranka::NastaveniUzivatele, &Dialog(), vybrany, 0);
    // A deleted account takes its place in the list away.
    const int pocet = Uzivatele() ? Uzivatele()->Pocet() : 0;
    // With an unchanged count the same account stays chosen and its data are read again. After a
    // deletion the old index may belong to another account or to none, so the first account is
    // chosen, or -1 when the list is empty. Deleting one of 3 accounts leaves 2 and chooses index
    // 0.
    NactiLogin(pocet == pocetPred ? vybrany : (pocet > 0 ? 0 : -1));
}

bool StrankaLogin::Uloz() {
    TNUzivatele* u = Uzivatele();
    if (!u) {
        return false;
    }
    const int i = m_combo27Uzivatel->currentIndex();
    // Called even when nothing is chosen and the index is -1; the refusal is handled below.
    if (!u->Prihlas(i, poleuctu::Text(*m_edit27Heslo), m_check27PamatovatHeslo->isChecked(),
                    m_check27Autologin->isChecked())) {
        // The focus goes where the correction is needed: to the password when an account is
        // chosen, otherwise to the list. Returning false tells the dialog that the login did not
        // happen.
        if (i >= 0) {
            poleuctu::Zamer(m_edit27Heslo);
        } else {
            m_combo27Uzivatel->setFocus();
        }
        return false;
    }
    // The folder comes from a function that may be unset; the login then still counts but is not
    // written to the file.
    if (Prostredi().SlozkaUzivatelu) {
        u->UlozUzivatele(Prostredi().SlozkaUzivatelu());
    }
    return true;
}

}  // namespace diskotar
