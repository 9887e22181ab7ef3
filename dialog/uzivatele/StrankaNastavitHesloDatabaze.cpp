/*
 * Builds a form of three password boxes and two buttons that acts through its own click handlers,
 * with the dialog's Save button hidden. Each handler fetches the password object of the open
 * catalogue from Prostredi().Db and passes it with the typed texts to NastavHesloDatabaze or
 * VymazHesloDatabaze, which decide whether the request is accepted. A refusal leaves the page open
 * and points the user to one box. A successful change closes the dialog, while a successful
 * clearing stays on the page.
 */
#include "dialog/uzivatele/StrankaNastavitHesloDatabaze.h"

#include <QLineEdit>
#include <QPushButton>

#include "dialog/Formular.h"
#include "dialog/NazvyStranek.h"
#include "dialog/TNProstrediDialogu.h"
#include "dialog/TfrmUnidlg.h"
#include "dialog/uzivatele/PoleUctu.h"
#include "gui/TextQt.h"
#include "settings/HesloDatabaze.h"

namespace diskotar {

namespace {

constexpr int XPole = 150;
constexpr int SirkaPole = 225;

}  // namespace

StrankaNastavitHesloDatabaze::StrankaNastavitHesloDatabaze(TfrmUnidlg& dialog) : TNStrankaDialogu(dialog) {
    setObjectName(stranka::NastavitHesloDatabaze);
    formular::Nadpis(this, "Změna hesla", 8, 6, 200);
    formular::Popisek(this, "Staré heslo:", 8, 32, 140);
    // All three boxes share the limit MaxDelkaHeslaDatabaze, so a password that fits the new box
    // can later be typed in full as the old one.
    m_edit11StareHeslo = poleuctu::Heslo(this, "edit11StareHeslo", XPole, 32, SirkaPole,
                                         static_cast<int>(MaxDelkaHeslaDatabaze));
    formular::Popisek(this, "Nové heslo:", 8, 60, 140);
    m_edit11NoveHeslo = poleuctu::Heslo(this, "edit11NoveHeslo", XPole, 60, SirkaPole,
                                        static_cast<int>(MaxDelkaHeslaDatabaze));
    formular::Popisek(this, "Nové heslo (znovu):", 8, 88, 140);
    m_edit11NoveHesloZnovu = poleuctu::Heslo(this, "edit11NoveHesloZnovu", XPole, 88, SirkaPole,
                                             static_cast<int>(MaxDelkaHeslaDatabaze));
    poleuctu::Poznamka(this,
                       "Pokud jste dosud nikdy heslo neměnili, nechte pole \"Staré heslo\" prázdné.\r\n"
                       "Minimální délka hesla je 3 znaky.\r\n"
                       "Povolené znaky: Velká a malá písmena bez diakritiky, čísla.",
                       8, 118, 373, 48, QColor(0, 0, 192));
    poleuctu::Poznamka(this,
                       "POZOR! Zapomenuté heslo nelze znovu vygenerovat a databázi chráněnou\r\n"
                       "heslem bez něj nebude možné otevřít. Nezapomeňte své heslo!",
                       8, 172, 373, 32, QColor(192, 0, 0));
    QPushButton* zmenit = formular::Tlacitko(this, "btn11ZmenitHeslo", "Nastavit nové heslo", 8, 238, 180);
    QPushButton* vymazat = formular::Tlacitko(this, "btn11VymazatHeslo", "Vymazat heslo", 196, 238, 185);
    connect(zmenit, &QPushButton::clicked, this, &StrankaNastavitHesloDatabaze::btn11ZmenitHesloClick);
    connect(vymazat, &QPushButton::clicked, this, &StrankaNastavitHesloDatabaze::btn11VymazatHesloClick);
}

TNNadpisyStranky StrankaNastavitHesloDatabaze::Nadpisy(int32_t, int32_t) const {
    return {Qs("Nastavení hesla databáze"), Qs("Nastavení hesla databáze"),
            Qs("Zde můžete změnit přístupové heslo k databázi")};
}

void StrankaNastavitHesloDatabaze::UpravTlacitka(TNTlacitkaDialogu& t, const QString&) const {
    t.UlozitZobrazeno = false;
}

void StrankaNastavitHesloDatabaze::Aktivuj() {
    m_edit11StareHeslo->setFocus();
}

void StrankaNastavitHesloDatabaze::btn11ZmenitHesloClick() {
    const auto heslo = poleuctu::HesloKatalogu(Prostredi().Db);
    // The callee overwrites this with the box at fault; the choice below also copes with Zadne.
    TNChybnePole pole = TNChybnePole::Zadne;
    if (NastavHesloDatabaze(*heslo, poleuctu::Text(*m_edit11StareHeslo), poleuctu::Text(*m_edit11NoveHeslo),
                            poleuctu::Text(*m_edit11NoveHesloZnovu), Prostredi().Zpravy, &pole)) {
        // Success leaves by the same handler as the Close button, and the return keeps the focus
        // code below for refusals only.
        Dialog().btnZavritClick();
        return;
    }
    // PuvodniHeslo leads to the old password and HesloZnovu to the repeated one; any other value,
    // Zadne included, falls through to the new password box.
    poleuctu::Zamer(pole == TNChybnePole::PuvodniHeslo ? m_edit11StareHeslo
                    : pole == TNChybnePole::HesloZnovu ? m_edit11NoveHesloZnovu
                                                       : m_edit11NoveHeslo);
}

void StrankaNastavitHesloDatabaze::btn11VymazatHesloClick() {
    const auto heslo = poleuctu::HesloKatalogu(Prostredi().Db);
    if (!VymazHesloDatabaze(*heslo, poleuctu::Text(*m_edit11StareHeslo), Prostredi().Zpravy)) {
        poleuctu::Zamer(m_edit11StareHeslo);
        return;
    }
    // The old password no longer applies once it is cleared, so its box is emptied, as the note on
    // the page asks. The two boxes for a new password keep their text, so one can be set straight
    // away.
    m_edit11StareHeslo->clear();
}

}  // namespace diskotar
