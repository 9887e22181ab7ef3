/*
 * Changes one thing about one account at a time: its password, its hint text, its name, or its
 * existence. The dialog's index says which account, and the tab open at the moment of saving says
 * which change; what was typed on the other tabs is ignored. Otevri fills in the current hint and
 * name, UlozZmenu passes the open tab's boxes to TNUzivatele, and Uloz writes the users file once
 * the change is accepted. After a refusal the focus goes to a box on the same tab and the page
 * stays unsaved.
 */
#include "dialog/uzivatele/StrankaNastaveniUzivatele.h"

#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

#include "dialog/Formular.h"
#include "dialog/NazvyStranek.h"
#include "dialog/TNProstrediDialogu.h"
#include "dialog/TfrmUnidlg.h"
#include "dialog/uzivatele/PoleUctu.h"
#include "gui/TextQt.h"
#include "platform/IZpravy.h"
#include "settings/TNUzivatele.h"

namespace diskotar {

namespace {

constexpr int XPole = 140;
constexpr int SirkaPole = 220;
constexpr int MaxText = 255;
// The length limit of the password boxes on all four tabs.
constexpr int MaxHeslo = 35;

// Tabs are numbered in the order of these calls, and UlozZmenu chooses the change by that number.
QWidget* Zalozka(QTabWidget* zalozky, const char* jmeno, const char* titulek) {
    auto* z = new QWidget(zalozky);
    z->setObjectName(jmeno);
    zalozky->addTab(z, Qs(titulek));
    return z;
}

}  // namespace

StrankaNastaveniUzivatele::StrankaNastaveniUzivatele(TfrmUnidlg& dialog) : TNStrankaDialogu(dialog) {
    setObjectName(stranka::NastaveniUzivatele);
    m_pagec29 = new QTabWidget(this);
    m_pagec29->setObjectName("pagec29NastaveniUzivatele");
    m_pagec29->setGeometry(4, 4, 401, 169);
    // The four captions fit the page side by side, without scroll arrows.
    m_pagec29->setUsesScrollButtons(false);
    // The bar takes the form's font, not a font the platform keeps for tab bars.
    QFont pismo(QStringLiteral("Arial"));
    pismo.setPixelSize(11);
    // Set on the bar itself, so the font of the tab contents is not touched.
    m_pagec29->tabBar()->setFont(pismo);
    // Drawn as the record editor's tabs, whose narrow margins the style sheet takes over.
    m_pagec29->setStyleSheet(
        QStringLiteral("QTabBar::tab { padding: 4px 6px; margin-right: 1px; border: 1px solid #A0A0A0;"
                       " border-bottom: none; border-top-left-radius: 3px; border-top-right-radius: 3px;"
                       " background: #E4E0CF; }"
                       "QTabBar::tab:selected { background: white; margin-bottom: -1px; }"
                       "QTabBar::tab:!selected { margin-top: 2px; }"
                       "QTabWidget::pane { border: 1px solid #A0A0A0; background: white; }"));

    // Tab 0. The order of the four tabs is fixed by the cases in UlozZmenu; moving a tab here
    // without moving its case would run a different change, in the worst case the deletion.
    QWidget* a = Zalozka(m_pagec29, "tab29aHeslo", "Změnit heslo");
    formular::Popisek(a, "Původní heslo:", 8, 12, 130);
    m_edit29aHeslo = poleuctu::Heslo(a, "edit29aHeslo", XPole, 12, SirkaPole, MaxHeslo);
    formular::Popisek(a, "Nové heslo:", 8, 40, 130);
    m_edit29aNoveHeslo1 = poleuctu::Heslo(a, "edit29aNoveHeslo1", XPole, 40, SirkaPole, MaxHeslo);
    formular::Popisek(a, "Nové heslo (znovu):", 8, 68, 130);
    m_edit29aNoveHeslo2 = poleuctu::Heslo(a, "edit29aNoveHeslo2", XPole, 68, SirkaPole, MaxHeslo);

    // Tab 1, the hint text. Like the name and the deletion tabs it has a password box of its own,
    // so a password typed on one tab is not used for another.
    QWidget* b = Zalozka(m_pagec29, "tab29bNavodnyText", "Změnit návodný text");
    formular::Popisek(b, "Návodný text:", 8, 8, 130);
    m_edit29bNavodnyText = formular::Edit(b, "edit29bNavodnyText", XPole, 8, SirkaPole, MaxText);
    formular::Popisek(b, "Heslo:", 8, 34, 130);
    m_edit29bHeslo = poleuctu::Heslo(b, "edit29bHeslo", XPole, 34, SirkaPole, MaxHeslo);
    poleuctu::Poznamka(b, poleuctu::VarovaniNavodnehoTextu, 8, 60, 385, 66, QColor(192, 0, 0));

    // Tab 2, the name.
    QWidget* c = Zalozka(m_pagec29, "tab29cJmeno", "Změnit jméno");
    formular::Popisek(c, "Jméno nebo přezdívka:", 8, 12, 130);
    m_edit29cJmeno = formular::Edit(c, "edit29cJmeno", XPole, 12, SirkaPole, MaxText);
    formular::Popisek(c, "Heslo:", 8, 40, 130);
    m_edit29cHeslo = poleuctu::Heslo(c, "edit29cHeslo", XPole, 40, SirkaPole, MaxHeslo);

    // Tab 3, the deletion, which asks for nothing but the password.
    QWidget* d = Zalozka(m_pagec29, "tab29dVymazat", "Vymazat uživatele");
    formular::Popisek(d, "Heslo:", 8, 12, 130);
    m_edit29dHeslo = poleuctu::Heslo(d, "edit29dHeslo", XPole, 12, SirkaPole, MaxHeslo);
    poleuctu::Poznamka(d, "POZOR! Vymazání účtu je nevratné!", 8, 44, 385, 16, QColor(192, 0, 0));
}

TNNadpisyStranky StrankaNastaveniUzivatele::Nadpisy(int32_t, int32_t) const {
    return {Qs("Nastavení lokálního uživatelského účtu"), Qs("Nastavení lokálního uživatelského účtu"),
            Qs("Zde můžete změnit heslo, návodný text či celé jméno")};
}

void StrankaNastaveniUzivatele::UpravTlacitka(TNTlacitkaDialogu& t, const QString&) const {
    t.UlozitTitulek = Qs("Provést zadanou změnu");
    t.UlozitNapoveda = Qs("Vytvoří nový lokální účet pro používání aplikace");
    t.UlozitSirka = 180;
}

bool StrankaNastaveniUzivatele::Otevri() {
    // The page starts on the password tab, which Aktivuj relies on when it sets the focus.
    m_pagec29->setCurrentIndex(0);
    const TNUzivatele* u = Prostredi().Uzivatele;
    const int i = Dialog().Index();
    // The index may be -1 when the login page had no account chosen. The boxes then stay as they
    // are and the page still opens.
    if (u && i >= 0 && i < u->Pocet()) {
        m_edit29bNavodnyText->setText(NaQString(u->Uzivatel(i).NavodnyText));
        // This tab edits CeleJmeno, while the list on the login page shows Jmeno.
        m_edit29cJmeno->setText(NaQString(u->Uzivatel(i).CeleJmeno));
    }
    return true;
}

void StrankaNastaveniUzivatele::Aktivuj() {
    // The first box of the tab Otevri has just chosen.
    m_edit29aHeslo->setFocus();
}

bool StrankaNastaveniUzivatele::Uloz() {
    // A refused change leaves the users file untouched.
    if (!UlozZmenu()) {
        return false;
    }
    // The account object needs no test here, because UlozZmenu returns true only after finding it.
    // Without a folder function the change stays in memory only.
    if (Prostredi().SlozkaUzivatelu) {
        Prostredi().Uzivatele->UlozUzivatele(Prostredi().SlozkaUzivatelu());
    }
    return true;
}

// Returns true only when the change was made. The index is passed on without a range check here,
// so judging it is left to the called methods.
bool StrankaNastaveniUzivatele::UlozZmenu() {
    TNUzivatele* u = Prostredi().Uzivatele;
    const int i = Dialog().Index();
    if (!u) {
        Prostredi().Zpravy.Chyba("V aplikaci došlo k neznámé chybě!\nUkončete program a spusťte jej znovu.");
        return false;
    }
    switch (m_pagec29->currentIndex()) {
        case 0: {
            // Filled by ZmenHeslo to tell which of the three boxes was wrong.
            TNChybnePole pole = TNChybnePole::Zadne;
            if (u->ZmenHeslo(i, poleuctu::Text(*m_edit29aHeslo), poleuctu::Text(*m_edit29aNoveHeslo1),
                             poleuctu::Text(*m_edit29aNoveHeslo2), &pole)) {
                return true;
            }
            // Heslo means the new password and HesloZnovu its repetition. Any other value,
            // including Zadne, sends the focus to the old password.
            poleuctu::Zamer(pole == TNChybnePole::Heslo        ? m_edit29aNoveHeslo1
                            : pole == TNChybnePole::HesloZnovu ? m_edit29aNoveHeslo2
                                                               : m_edit29aHeslo);
            return false;
        }
        case 1:
            if (u->ZmenNavodnyText(i, poleuctu::Text(*m_edit29bHeslo),
                                   poleuctu::Text(*m_edit29bNavodnyText))) {
                return true;
            }
            // There is no report of the wrong field here, so the focus goes to the password even
            // if the text was refused.
            poleuctu::Zamer(m_edit29bHeslo);
            return false;
        case 2:
            if (u->ZmenJmeno(i, poleuctu::Text(*m_edit29cHeslo), poleuctu::Text(*m_edit29cJmeno))) {
                return true;
            }
            poleuctu::Zamer(m_edit29cHeslo);
            return false;
        case 3:
            // The deletion needs the folder as an argument, so without one it is not tried and the
            // general error below is shown.
            if (!Prostredi().SlozkaUzivatelu) {
                break;
            }
            // Uloz writes the users file after this as well, so the list is stored without the
            // deleted account.
            if (u->VymazUcet(i, poleuctu::Text(*m_edit29dHeslo), Prostredi().SlozkaUzivatelu())) {
                return true;
            }
            poleuctu::Zamer(m_edit29dHeslo);
            return false;
        default:
            break;
    }
    // Reached by a break only: a deletion without a folder or a tab number outside 0 to 3.
    // Refusals by the account rules return earlier and do not show this message.
    Prostredi().Zpravy.Chyba("V aplikaci došlo k neznámé chybě!\nUkončete program a spusťte jej znovu.");
    return false;
}

}  // namespace diskotar
