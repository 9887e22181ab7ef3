/*
 * Lets the user rename, describe, reorder, add and delete contact groups, all on a working copy
 * that the address book holds. Opening makes the copy and fills the list; each later action
 * changes the copy, and the actions that change the number or order of groups then refill the list
 * and refresh the fields and buttons. Row numbers in the list serve directly as indexes into the
 * copy, so the two must stay in step. Saving checks the name field and hands the copy back to the
 * address book.
 */
#include "dialog/kontakty/StrankaSkupinKontaktu.h"

#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "contacts/TNKontakty.h"
#include "dialog/Formular.h"
#include "dialog/NazvyStranek.h"
#include "dialog/TNProstrediDialogu.h"
#include "dialog/TfrmUnidlg.h"
#include "gui/CiselnePole.h"
#include "gui/TextQt.h"
#include "platform/IZpravy.h"
#include "settings/KliceNastaveni.h"
#include "settings/TNSetup.h"

namespace diskotar {

namespace {

using namespace formular;

// Shared tail of the error messages about the working copy; the leading line break puts it below
// the sentence that names the failed action.
constexpr const char* NedostatekPameti =
    "\nPravděpodobně se jedná o nedostatek paměti, který může být vyřešen tím, že ukončíte některé programy "
    "nebo restartujete počítač.";

}  // namespace

StrankaSkupinKontaktu::StrankaSkupinKontaktu(TfrmUnidlg& dialog) : TNStrankaDialogu(dialog) {
    setObjectName(stranka::SkupinyKontaktu);
    m_list8Skupiny = Seznam(this, "list8Skupiny", 8, 8, 180, 238);
    m_list8Skupiny->setStyleSheet(
        QStringLiteral("QListWidget::item:selected { background: #EFEBD7; color: black; }"));
    Popisek(this, "Název:", 196, 6, 197);
    m_edit8Nazev = Edit(this, "edit8Nazev", 196, 24, 197, 255);
    Popisek(this, "Popis:", 196, 50, 197);
    m_edit8Popis = Edit(this, "edit8Popis", 196, 68, 197, 2048);
    m_btn8Vys = Tlacitko(this, "btn8Vys", "Posunout o řádek výš", 196, 100, 197, 25);
    m_btn8Niz = Tlacitko(this, "btn8Niz", "Posunout o řádek níž", 196, 129, 197, 25);
    m_btn8Smazat = Tlacitko(this, "btn8Smazat", "Vymazat vybranou skupinu", 196, 158, 197, 25);
    Popisek(this, "Nová skupina:", 8, 258, 84);
    m_edit8NovaSkupina = Edit(this, "edit8NovaSkupina", 94, 258, 160, 255);
    QPushButton* nova = Tlacitko(this, "btn8NovaSkupina", "Přidat novou skupinu", 258, 256, 135, 25);

    // While m_plni is set the row changes come from the code itself, and whoever set it refreshes
    // the fields afterwards.
    connect(m_list8Skupiny, &QListWidget::currentRowChanged, this, [this] {
        if (!m_plni) {
            list8SkupinyClick();
        }
    });
    // textEdited reports typing only, not setText, so showing a group in the fields does not write
    // back to it.
    connect(m_edit8Nazev, &QLineEdit::textEdited, this, &StrankaSkupinKontaktu::edit8NazevChange);
    connect(m_edit8Popis, &QLineEdit::textEdited, this, &StrankaSkupinKontaktu::edit8PopisChange);
    connect(nova, &QPushButton::clicked, this, &StrankaSkupinKontaktu::btn8NovaSkupinaClick);
    connect(m_btn8Vys, &QPushButton::clicked, this, &StrankaSkupinKontaktu::btn8VysClick);
    connect(m_btn8Niz, &QPushButton::clicked, this, &StrankaSkupinKontaktu::btn8NizClick);
    connect(m_btn8Smazat, &QPushButton::clicked, this, &StrankaSkupinKontaktu::btn8SmazatClick);
    m_edit8Nazev->installEventFilter(this);
}

// The address book pointer is not tested here. Otevri refuses to open the page without one, so
// this may be called only after that check.
TNSkupinyKontaktu& StrankaSkupinKontaktu::Kopie() const {
    return Prostredi().Kontakty->DocasneSkupiny;
}

TNNadpisyStranky StrankaSkupinKontaktu::Nadpisy(int32_t, int32_t) const {
    return {Qs("Skupiny kontaktů"), Qs("Skupiny kontaktů"), Qs("Zde nastavíte skupiny kontaktů")};
}

void StrankaSkupinKontaktu::UpravTlacitka(TNTlacitkaDialogu& tlacitka, const QString&) const {
    // Without a working copy there is nothing that Save could put back.
    if (m_kopieSelhala) {
        tlacitka.UlozitZobrazeno = false;
    }
}

bool StrankaSkupinKontaktu::Otevri() {
    TNKontakty* k = Prostredi().Kontakty;
    if (!k) {
        return false;
    }
    // A failed copy still opens the page, but with an emptied list, so that no partly made copy is
    // shown. The flag then hides Save and makes Uloz refuse.
    if (!k->ZacniUpravySkupin()) {
        m_kopieSelhala = true;
        k->DocasneSkupiny.Skupiny.clear();
        Prostredi().Zpravy.Chyba(std::string("Dočasné skupiny kontaktů se nepodařilo vytvořit!") +
                                 NedostatekPameti);
    }
    VypisSeznamSkupinKontaktuDoListboxu(0);
    return true;
}

// Otevri fills the list with m_plni set, which leaves the fields and buttons untouched; they are
// brought in line with the selected row here.
void StrankaSkupinKontaktu::Aktivuj() {
    list8SkupinyClick();
    m_edit8Nazev->setFocus();
}

// Gives -1 for no selection and also for a row past the end of the copy, so callers need one test
// before they index the copy.
int StrankaSkupinKontaktu::Radek() const {
    const int r = m_list8Skupiny->currentRow();
    return r >= 0 && r < Kopie().Pocet() ? r : -1;
}

// Rebuilds the list from the copy and selects row vyber. The row handler is held off meanwhile, so
// the callers that follow an edit call list8SkupinyClick themselves.
void StrankaSkupinKontaktu::VypisSeznamSkupinKontaktuDoListboxu(int vyber) {
    m_plni = true;
    m_list8Skupiny->clear();
    for (const TNSkupinaKontaktu& s : Kopie().Skupiny) {
        m_list8Skupiny->addItem(NaQString(s.Nazev));
    }
    // After the last of 3 groups is deleted, vyber is 2 and the count is 2, so row 1 is selected.
    // An empty list gives -1, which selects nothing.
    if (vyber >= m_list8Skupiny->count()) {
        vyber = m_list8Skupiny->count() - 1;
    }
    m_list8Skupiny->setCurrentRow(vyber);
    m_plni = false;
}

void StrankaSkupinKontaktu::list8SkupinyClick() {
    const int pocet = Kopie().Pocet();
    if (Radek() < 0 && pocet > 0) {
        // A row outside the list counts as the first.
        m_plni = true;
        m_list8Skupiny->setCurrentRow(0);
        m_plni = false;
    }
    const int r = Radek();
    {
        // Both fields stay silent while they are filled, so that showing a group cannot pass for
        // an edit of it.
        const QSignalBlocker a(m_edit8Nazev);
        const QSignalBlocker b(m_edit8Popis);
        if (r >= 0) {
            const TNSkupinaKontaktu& s = Kopie().Skupiny[static_cast<size_t>(r)];
            ZobrazText(*m_edit8Nazev, s.Nazev);
            ZobrazText(*m_edit8Popis, s.Popis);
        } else {
            m_edit8Nazev->clear();
            m_edit8Popis->clear();
        }
    }
    // Moving needs a neighbour in that direction: with 3 groups, row 0 can only go down, row 2
    // only up and row 1 both ways.
    m_btn8Vys->setEnabled(r > 0 && pocet > 1);
    m_btn8Niz->setEnabled(r >= 0 && r < pocet - 1 && pocet > 1);
    m_btn8Smazat->setEnabled(r >= 0);
    m_edit8Nazev->setEnabled(r >= 0);
    m_edit8Popis->setEnabled(r >= 0);
}

void StrankaSkupinKontaktu::edit8NazevChange() {
    const int r = Radek();
    if (r < 0) {
        return;
    }
    // The copy and the visible row are changed together. Setting the text of the one row, rather
    // than refilling the list, leaves the selection and the typing position alone.
    Kopie().Skupiny[static_cast<size_t>(r)].Nazev = TextPole(*m_edit8Nazev);
    m_list8Skupiny->item(r)->setText(m_edit8Nazev->text());
}

void StrankaSkupinKontaktu::edit8PopisChange() {
    const int r = Radek();
    if (r >= 0) {
        Kopie().Skupiny[static_cast<size_t>(r)].Popis = TextPole(*m_edit8Popis);
    }
}

// Typing has already written an empty name into the copy by the time this runs, so Uloz calls it
// too and stops on false.
bool StrankaSkupinKontaktu::edit8NazevExit() {
    if (Radek() >= 0 && m_edit8Nazev->text().isEmpty()) {
        Prostredi().Zpravy.Chyba("Skupina musí být pojmenována!");
        m_edit8Nazev->setFocus();
        return false;
    }
    return true;
}

bool StrankaSkupinKontaktu::eventFilter(QObject* objekt, QEvent* udalost) {
    if (objekt == m_edit8Nazev && JeOdchodZPole(udalost)) {
        // The result is not used here: the message is shown, and the event still goes on to the
        // base class.
        edit8NazevExit();
    }
    return TNStrankaDialogu::eventFilter(objekt, udalost);
}

void StrankaSkupinKontaktu::btn8NovaSkupinaClick() {
    if (m_edit8NovaSkupina->text().isEmpty()) {
        Prostredi().Zpravy.Chyba("Nová skupina musí být pojmenována!");
        m_edit8NovaSkupina->setFocus();
        return;
    }
    // On failure the typed name stays in its field, so the user can try again without retyping it.
    if (!Kopie().PridejSkupinu(-1, TNSkupinaKontaktu::VychoziBarva, TNString(),
                               TextPole(*m_edit8NovaSkupina))) {
        Prostredi().Zpravy.Chyba(std::string("Novou skupinu se nepodařilo přidat!") + NedostatekPameti);
        return;
    }
    m_edit8NovaSkupina->clear();
    VypisSeznamSkupinKontaktuDoListboxu(Kopie().Pocet() - 1);
    list8SkupinyClick();
    m_edit8Nazev->setFocus();
}

// Swaps the selected group with the one o rows away and lets the selection follow it: row 2 with o
// = -1 goes to row 1. The test of r is needed by itself, because no selection (-1) with o = 1
// would give target 0, which looks valid.
void StrankaSkupinKontaktu::Posun(int o) {
    const int r = Radek();
    const int cil = r + o;
    if (r < 0 || cil < 0 || cil >= Kopie().Pocet()) {
        return;
    }
    Kopie().ProhodSkupiny(r, cil);
    VypisSeznamSkupinKontaktuDoListboxu(cil);
    list8SkupinyClick();
    m_edit8Nazev->setFocus();
}

void StrankaSkupinKontaktu::btn8VysClick() {
    Posun(-1);
}

void StrankaSkupinKontaktu::btn8NizClick() {
    Posun(1);
}

void StrankaSkupinKontaktu::btn8SmazatClick() {
    const int r = Radek();
    if (r < 0) {
        return;
    }
    Kopie().VymazSkupinu(r);
    // The same row number now belongs to the group that followed the deleted one; the refill steps
    // back by one if the last row was deleted.
    VypisSeznamSkupinKontaktuDoListboxu(r);
    list8SkupinyClick();
    m_edit8Nazev->setFocus();
}

// The order matters: a failed copy is an emptied one and must not replace the real groups, and the
// name is checked before anything is handed back. A false result comes from each of the three
// failures.
bool StrankaSkupinKontaktu::Uloz() {
    if (m_kopieSelhala) {
        return false;
    }
    if (!edit8NazevExit()) {
        return false;
    }
    if (!Prostredi().Kontakty->UlozUpravySkupin()) {
        Prostredi().Zpravy.Chyba(std::string("Skupiny kontaktů se nepodařilo uložit!") + NedostatekPameti);
        return false;
    }
    return true;
}

// The argument is ignored, so the filter is reset after a cancelled visit as well as after a saved
// one.
void StrankaSkupinKontaktu::PoZavreni(bool) {
    // The address book's remembered group filter names groups that may have changed.
    Prostredi().Setup.Nastav(nastaveni::Kontakty0_Skupina, -1);
}

}  // namespace diskotar
