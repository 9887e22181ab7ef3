/*
 * Lets the user choose which columns a record view shows and in what order. Otevri copies the
 * column set of the current view mode into a working set kept in the same catalogue array, the
 * check boxes and move buttons change that set, and Uloz copies it back to the same mode. Rows of
 * the list box match the indices of the working set, so each move changes the set first and then
 * rebuilds the list.
 */
#include "dialog/StrankaSloupce.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <new>
#include <utility>

#include "catalogue/TNMediaList.h"
#include "core/TNSloupce.h"
#include "dialog/NazvyStranek.h"
#include "dialog/TNProstrediDialogu.h"
#include "dialog/TfrmUnidlg.h"
#include "gui/TextQt.h"
#include "platform/IZpravy.h"
#include "settings/TNSetup.h"

namespace diskotar {

namespace {

constexpr const char* NedostatekPameti =
    "\nPravděpodobně se jedná o nedostatek paměti, který může být vyřešen tím, že ukončíte některé programy "
    "nebo restartujete počítač.";

// A copy that either succeeds whole or leaves the target as it was: the set is
// built aside and only then moved in, which cannot fail.
bool KopirujCelou(TNSloupce& cil, const TNSloupce& zdroj) {
    // Both a false result and an exhausted memory end here with the target untouched, as only this
    // local set has been written to by then.
    TNSloupce kopie;
    try {
        if (!kopie.KopirujSloupce(zdroj)) {
            return false;
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    cil = std::move(kopie);
    return true;
}

}  // namespace

StrankaSloupce::StrankaSloupce(TfrmUnidlg& dialog) : TNStrankaDialogu(dialog) {
    setObjectName(stranka::Sloupce);
    m_chlist34Sloupce = new QListWidget(this);
    m_chlist34Sloupce->setObjectName("chlist34Sloupce");
    m_chlist34Sloupce->setSelectionMode(QAbstractItemView::SingleSelection);
    m_chlist34Sloupce->setGeometry(8, 8, 250, 196);

    m_btn34Vys = new QPushButton(Qs("Posunout o řádek výš"), this);
    m_btn34Vys->setObjectName("btn34Vys");
    m_btn34Vys->setAutoDefault(false);
    m_btn34Vys->setGeometry(266, 8, 124, 25);
    m_btn34Niz = new QPushButton(Qs("Posunout o řádek níž"), this);
    m_btn34Niz->setObjectName("btn34Niz");
    m_btn34Niz->setAutoDefault(false);
    m_btn34Niz->setGeometry(266, 38, 124, 25);

    m_memo34Popis = new QPlainTextEdit(this);
    m_memo34Popis->setObjectName("memo34Popis");
    m_memo34Popis->setReadOnly(true);
    m_memo34Popis->setGeometry(8, 212, 382, 74);

    // itemChanged reports a changed check mark and currentRowChanged a newly selected line; the
    // first updates the working set, the second the description below the list.
    connect(m_chlist34Sloupce, &QListWidget::itemChanged, this, &StrankaSloupce::chlist34SloupceClickCheck);
    connect(m_chlist34Sloupce, &QListWidget::currentRowChanged, this, &StrankaSloupce::chlist34SloupceClick);
    connect(m_btn34Vys, &QPushButton::clicked, this, &StrankaSloupce::btn34VysClick);
    connect(m_btn34Niz, &QPushButton::clicked, this, &StrankaSloupce::btn34NizClick);
}

TNNadpisyStranky StrankaSloupce::Nadpisy(int32_t, int32_t) const {
    return {Qs("Sloupce zobrazení"), Qs("Sloupce zobrazení"), Qs("Zde nastavíte sloupce zobrazení záznamů")};
}

void StrankaSloupce::UpravTlacitka(TNTlacitkaDialogu& tlacitka, const QString&) const {
    // Without a working copy there is nothing that Save could put back.
    if (m_kopieSelhala) {
        tlacitka.UlozitZobrazeno = false;
    }
}

TNSloupce& StrankaSloupce::Pracovni() const {
    return Prostredi().Db.Sloupce[PracovniSada];
}

// Opens the page even when the copy fails: the list is then empty, the message is shown, and
// m_kopieSelhala keeps Save away.
bool StrankaSloupce::Otevri() {
    // The mode is an index into the array of sets, so a setting outside 0 to 3 is brought to the
    // nearest end: 7 becomes 3. It is remembered so that Uloz writes to the set that was read,
    // even if the setting changes meanwhile.
    m_rezim = std::clamp(Prostredi().Setup.Vrat(nastaveni::TypZobrazeniSloupcu), 0, 3);
    TNMediaList& db = Prostredi().Db;
    if (!KopirujCelou(Pracovni(), db.Sloupce[static_cast<size_t>(m_rezim)])) {
        m_kopieSelhala = true;
        Pracovni().Vymaz();
        Prostredi().Zpravy.Chyba(std::string("Dočasný objekt seznamu sloupců se nepodařilo vytvořit!") +
                                 NedostatekPameti);
    }
    // A list not yet filled has current row -1, which becomes 0 when the rows are listed.
    VypisSeznamSloupcuDoChlistu(m_chlist34Sloupce->currentRow());
    return true;
}

void StrankaSloupce::Aktivuj() {
    m_chlist34Sloupce->setFocus();
    chlist34SloupceClick();
}

void StrankaSloupce::VypisSeznamSloupcuDoChlistu(int vyber) {
    const TNSloupce& sada = Pracovni();
    {
        // Filling the list is not the user checking or choosing a line.
        const QSignalBlocker ticho(m_chlist34Sloupce);
        m_chlist34Sloupce->clear();
        for (const TNSloupec& s : sada.Sloupce) {
            // Giving the list as parent inserts the item at once, so setting its flags already
            // counts as a change. Were the signals not blocked, chlist34SloupceClickCheck would
            // read the still missing check mark as unchecked and hide the column before its state
            // was shown.
            auto* radek = new QListWidgetItem(NaQString(s.Titulek), m_chlist34Sloupce);
            radek->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            radek->setCheckState(s.Viditelny ? Qt::Checked : Qt::Unchecked);
        }
        const int pocet = m_chlist34Sloupce->count();
        if (pocet > 0) {
            m_chlist34Sloupce->setCurrentRow(std::clamp(vyber, 0, pocet - 1));
        }
    }
}

// Takes over the check marks of all rows rather than looking for the changed one; for the others
// this writes the value they already have.
void StrankaSloupce::chlist34SloupceClickCheck() {
    TNSloupce& sada = Pracovni();
    const int pocet = std::min(m_chlist34Sloupce->count(), sada.Pocet());
    for (int i = 0; i < pocet; ++i) {
        sada.Sloupce[static_cast<size_t>(i)].Viditelny =
            m_chlist34Sloupce->item(i)->checkState() == Qt::Checked;
    }
}

// Shows the description of the selected column. If no row is selected in a filled list, the first
// is chosen with signals blocked, since the change would otherwise call this method again.
void StrankaSloupce::chlist34SloupceClick() {
    int i = m_chlist34Sloupce->currentRow();
    if ((i < 0 || i >= m_chlist34Sloupce->count()) && m_chlist34Sloupce->count() > 0) {
        const QSignalBlocker ticho(m_chlist34Sloupce);
        m_chlist34Sloupce->setCurrentRow(0);
        i = 0;
    }
    const TNSloupce& sada = Pracovni();
    m_memo34Popis->setPlainText(
        i >= 0 && i < sada.Pocet() ? NaQString(sada.Sloupce[static_cast<size_t>(i)].Popis) : QString());
}

// Swaps the selected column with its neighbour and keeps it selected, so repeated clicks carry it
// further. At either end cil falls outside the list and nothing changes: row 0 moved up gives -1.
void StrankaSloupce::Posun(int o) {
    const int i = m_chlist34Sloupce->currentRow();
    const int cil = i + o;
    const int pocet = std::min(m_chlist34Sloupce->count(), Pracovni().Pocet());
    if (pocet < 2 || i < 0 || i >= pocet || cil < 0 || cil >= pocet) {
        return;
    }
    Pracovni().Prohod(i, cil);
    VypisSeznamSloupcuDoChlistu(cil);
    chlist34SloupceClick();
    m_chlist34Sloupce->setFocus();
}

void StrankaSloupce::btn34VysClick() {
    Posun(-1);
}

void StrankaSloupce::btn34NizClick() {
    Posun(1);
}

// Writes the working set back to the mode read in Otevri. If that fails, the saved set stays as it
// was and no change is reported to the catalogue.
bool StrankaSloupce::Uloz() {
    if (m_kopieSelhala) {
        return false;
    }
    TNMediaList& db = Prostredi().Db;
    if (!KopirujCelou(db.Sloupce[static_cast<size_t>(m_rezim)], Pracovni())) {
        Prostredi().Zpravy.Chyba(std::string("Seznam sloupců se nepodařilo uložit!") + NedostatekPameti);
        return false;
    }
    db.NastavZmeny(true, true);
    return true;
}

}  // namespace diskotar
