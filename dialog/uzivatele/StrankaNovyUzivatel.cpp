/*
 * Collects the data of a new account and hands them to TNUzivatele, which does the checking and
 * creates the account. Uloz reads the boxes, calls VytvorUcet and, when that fails, turns the
 * reported field into the box the user should correct. Only after a successful creation is the
 * account list written out, and only then does Uloz return true.
 */
#include "dialog/uzivatele/StrankaNovyUzivatel.h"

#include <QLabel>
#include <QLineEdit>

#include "dialog/Formular.h"
#include "dialog/NazvyStranek.h"
#include "dialog/TNProstrediDialogu.h"
#include "dialog/TfrmUnidlg.h"
#include "dialog/uzivatele/PoleUctu.h"
#include "gui/TextQt.h"
#include "settings/TNUzivatele.h"

namespace diskotar {

namespace {

constexpr int XPole = 150;
constexpr int SirkaPole = 230;
// The users file keeps every text behind a 1-byte length prefix.
constexpr int MaxText = 255;
// The login name and the password get tighter limits than MaxText. Both password boxes use
// MaxHeslo, so the repeated text can be as long as the first.
constexpr int MaxJmeno = 128;
constexpr int MaxHeslo = 35;

}  // namespace

StrankaNovyUzivatel::StrankaNovyUzivatel(TfrmUnidlg& dialog) : TNStrankaDialogu(dialog) {
    setObjectName(stranka::NovyUzivatel);
    formular::Popisek(this, "Uživatelské jméno:", 8, 10, 140);
    m_edit28Uzivatel = formular::Edit(this, "edit28Uzivatel", XPole, 10, SirkaPole, MaxJmeno);
    formular::Popisek(this, "Heslo:", 8, 36, 140);
    m_edit28Heslo1 = poleuctu::Heslo(this, "edit28Heslo1", XPole, 36, SirkaPole, MaxHeslo);
    formular::Popisek(this, "Heslo (znovu):", 8, 62, 140);
    m_edit28Heslo2 = poleuctu::Heslo(this, "edit28Heslo2", XPole, 62, SirkaPole, MaxHeslo);
    poleuctu::Poznamka(this, "Nevyplňujte, pokud nechcete heslo nastavovat.", XPole, 86, SirkaPole, 16,
                       QColor(0, 0, 192))
        ->setObjectName("label28HesloPopis");
    formular::Popisek(this, "Jméno nebo přezdívka:", 8, 108, 140);
    m_edit28Jmeno = formular::Edit(this, "edit28Jmeno", XPole, 108, SirkaPole, MaxText);
    poleuctu::Poznamka(this, "Vaše jméno, přezdívka nebo jiný název účtu.", XPole, 132, SirkaPole, 16,
                       QColor(0, 0, 0));
    formular::Popisek(this, "Návodný text:", 8, 154, 140);
    m_edit28NavodnyText = formular::Edit(this, "edit28NavodnyText", XPole, 154, SirkaPole, MaxText);
    poleuctu::Poznamka(this, poleuctu::VarovaniNavodnehoTextu, 8, 182, 377, 64, QColor(192, 0, 0));
}

TNNadpisyStranky StrankaNovyUzivatel::Nadpisy(int32_t, int32_t) const {
    return {Qs("Nový lokální uživatelský účet"), Qs("Nový lokální uživatelský účet"),
            Qs("Zadejte údaje pro vytvoření nového účtu")};
}

void StrankaNovyUzivatel::UpravTlacitka(TNTlacitkaDialogu& t, const QString&) const {
    // This caption replaces the usual one on the Save button, and the width is set along with it
    // to suit the longer text.
    t.UlozitTitulek = Qs("Vytvořit nový uživatelský účet");
    t.UlozitNapoveda = Qs("Vytvoří nový lokální účet pro používání aplikace");
    t.UlozitSirka = 200;
}

void StrankaNovyUzivatel::Aktivuj() {
    m_edit28Uzivatel->setFocus();
}

bool StrankaNovyUzivatel::Uloz() {
    // The account list may be absent; Save then reports failure before any box is read.
    TNUzivatele* u = Prostredi().Uzivatele;
    if (!u) {
        return false;
    }
    TNChybnePole pole = TNChybnePole::Zadne;
    // The arguments do not follow the order on the page: the full name comes before the two
    // passwords. They are all built the same way, so a swapped pair could go unnoticed by the
    // compiler. Both passwords are passed on because this page does not compare them itself.
    const int i = u->VytvorUcet(poleuctu::Text(*m_edit28Uzivatel), poleuctu::Text(*m_edit28Jmeno),
                                poleuctu::Text(*m_edit28Heslo1), poleuctu::Text(*m_edit28Heslo2),
                                poleuctu::Text(*m_edit28NavodnyText), &pole);
    // A negative result means no account was created, and pole then selects the box to return to.
    if (i < 0) {
        switch (pole) {
            case TNChybnePole::Heslo:
                poleuctu::Zamer(m_edit28Heslo1);
                break;
            case TNChybnePole::HesloZnovu:
                poleuctu::Zamer(m_edit28Heslo2);
                break;
            case TNChybnePole::CeleJmeno:
                poleuctu::Zamer(m_edit28Jmeno);
                break;
            case TNChybnePole::NavodnyText:
                poleuctu::Zamer(m_edit28NavodnyText);
                break;
            // The login name takes its own errors and any value without a case above, so a refusal
            // moves the user to some box even if pole stayed Zadne.
            default:
                poleuctu::Zamer(m_edit28Uzivatel);
                break;
        }
        return false;
    }
    // The folder is supplied by a callback that may be unset, so it is tested before the call.
    // Without it the new account stays in the list in memory and Save still succeeds.
    if (Prostredi().SlozkaUzivatelu) {
        u->UlozUzivatele(Prostredi().SlozkaUzivatelu());
    }
    return true;
}

}  // namespace diskotar
