/*
 * Keeps the contact groups and the contact list of the page in step. The group selection in
 * VyberSkupin is shown twice, as a combo box of ready choices and as ticks in a checklist, and it
 * decides which contacts the index holds. NactiAdresar reloads everything; a change of the ticks
 * or the combo box ends in chlist30SkupinyClick, which stores the ticks, rebuilds the index and
 * refreshes the model. VyberRychlyKontakt then turns the list's current row into m_vybrany, the
 * number that edit, delete and save work with. Otevri has to run first, because it creates the
 * model these steps use.
 */
#include "dialog/kontakty/StrankaAdresare.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <string>

#include "contacts/TNIndexyKontaktu.h"
#include "contacts/TNKontakty.h"
#include "dialog/Formular.h"
#include "dialog/NazvyStranek.h"
#include "dialog/TNProstrediDialogu.h"
#include "dialog/TfrmUnidlg.h"
#include "dialog/kontakty/SeznamKontaktu.h"
#include "gui/TextQt.h"
#include "platform/IZpravy.h"

namespace diskotar {

namespace {

using namespace formular;

// The limit is put in from MaxKontaktu, the same constant mnuPridatNovyKontaktClick checks, so the
// text and the check cannot drift apart.
std::string ZpravaPlnehoAdresare() {
    return "Nelze přidat další kontakty do Adresáře!\nMaximální počet kontaktů je " +
           std::to_string(TNKontakty::MaxKontaktu) +
           ".\n\nPokud Vám kapacita nestačí, kontaktujte, prosíme, naši technickou podporu.";
}

}  // namespace

// Builds and connects the controls only. The list has no model and the groups are not loaded until
// Otevri runs.
StrankaAdresare::StrankaAdresare(TfrmUnidlg& dialog)
    : TNStrankaDialogu(dialog), m_index(std::make_unique<TNIndexyKontaktu>()) {
    setObjectName(stranka::Adresar);
    m_combo30Skupiny = Vyber(this, "combo30Skupiny", QStringList(), 8, 8, 210);
    m_label30Skupiny = Nadpis(this, " Zobrazené skupiny (0):", 8, 34, 210);
    m_label30Skupiny->setObjectName("label30Skupiny");
    m_chlist30Skupiny = Seznam(this, "chlist30Skupiny", 8, 56, 210, 334);
    QPushButton* upravit = Tlacitko(this, "btn30UpravitSkupiny", "Upravit", 8, 398, 82, 25);
    QPushButton* vse = Tlacitko(this, "btn30VybratVsechnySkupiny", "Vše", 94, 398, 60, 25);
    QPushButton* nic = Tlacitko(this, "btn30NevybratZadnouSkupinu", "Nic", 158, 398, 60, 25);

    m_label30Kontakty = Nadpis(this, "Kontakty (0 / 0)", 228, 8, 509);
    m_label30Kontakty->setObjectName("label30Kontakty");
    m_list30Kontakty = new QListView(this);
    m_list30Kontakty->setObjectName("list30Kontakty");
    m_list30Kontakty->setGeometry(228, 30, 509, 360);
    m_list30Kontakty->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list30Kontakty->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view may take one row's size for all of them, so it need not measure a long list. This
    // holds only while the rows have one height.
    m_list30Kontakty->setUniformItemSizes(true);
    m_list30Kontakty->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list30Kontakty->setItemDelegate(new DelegatKontaktu(m_list30Kontakty));
    // Two filters are needed: key presses reach the view, which has the focus, while mouse events
    // go to its viewport. eventFilter tells them apart by the object.
    m_list30Kontakty->installEventFilter(this);
    m_list30Kontakty->viewport()->installEventFilter(this);
    QPushButton* novy = Tlacitko(this, "btn30NovyKontakt", "Nový kontakt", 228, 398, 110, 25);
    m_btn30UpravitKontakt = Tlacitko(this, "btn30UpravitKontakt", "Upravit / Detail", 342, 398, 110, 25);
    m_btn30VymazatKontakt = Tlacitko(this, "btn30VymazatKontakt", "Vymazat", 456, 398, 90, 25);

    // The dialog's menu "Kontakty" and the list's pop-up menu.
    QMenu* menu = Dialog().MenuKontakty();
    // Makes one menu item and connects it to a method of the page. The caller keeps the returned
    // action only where NastavKontaktniPolozky has to enable or disable it; the items that add a
    // contact do not depend on a choice.
    const auto polozka = [this](QMenu* m, const char* jmeno, const char* text,
                                void (StrankaAdresare::*obsluha)()) {
        QAction* a = m->addAction(Qs(text));
        a->setObjectName(jmeno);
        connect(a, &QAction::triggered, this, obsluha);
        return a;
    };
    polozka(menu, "mnuPridatNovyKontakt", "Přidat nový kontakt...",
            &StrankaAdresare::mnuPridatNovyKontaktClick);
    m_mnuUpravitKontakt = polozka(menu, "mnuUpravitKontakt", "Upravit kontakt / Detail...",
                                  &StrankaAdresare::mnuUpravitKontaktClick);
    m_mnuVymazatKontakt =
        polozka(menu, "mnuVymazatKontakt", "Vymazat kontakt", &StrankaAdresare::mnuVymazatKontaktClick);
    menu->addSeparator();
    m_mnuPotvrditKontakt = polozka(menu, "mnuPotvrditKontakt", "Vybrat tento kontakt",
                                   &StrankaAdresare::mnuPotvrditKontaktClick);
    m_popupAdresar = new QMenu(this);
    m_popupAdresar->setObjectName("popupAdresar");
    polozka(m_popupAdresar, "pmnuPridatNovyKontakt", "Přidat nový kontakt...",
            &StrankaAdresare::mnuPridatNovyKontaktClick);
    m_pmnuUpravitKontakt = polozka(m_popupAdresar, "pmnuUpravitKontakt", "Upravit kontakt / Detail...",
                                   &StrankaAdresare::mnuUpravitKontaktClick);
    m_pmnuVymazatKontakt = polozka(m_popupAdresar, "pmnuVymazatKontakt", "Vymazat kontakt",
                                   &StrankaAdresare::mnuVymazatKontaktClick);

    // activated is emitted for the user's choice only, so setting the index from code does not
    // come back to combo30SkupinyChange.
    connect(m_combo30Skupiny, &QComboBox::activated, this, &StrankaAdresare::combo30SkupinyChange);
    // itemChanged is emitted for ticks set by code too. The methods that fill or set the checklist
    // raise m_plni meanwhile and call the handler once when they are done.
    connect(m_chlist30Skupiny, &QListWidget::itemChanged, this, [this] {
        if (!m_plni) {
            chlist30SkupinyClick();
        }
    });
    connect(upravit, &QPushButton::clicked, this, &StrankaAdresare::btn30UpravitSkupinyClick);
    connect(vse, &QPushButton::clicked, this, &StrankaAdresare::btn30VybratVsechnySkupinyClick);
    connect(nic, &QPushButton::clicked, this, &StrankaAdresare::btn30NevybratZadnouSkupinuClick);
    connect(novy, &QPushButton::clicked, this, &StrankaAdresare::mnuPridatNovyKontaktClick);
    connect(m_btn30UpravitKontakt, &QPushButton::clicked, this, &StrankaAdresare::mnuUpravitKontaktClick);
    connect(m_btn30VymazatKontakt, &QPushButton::clicked, this, &StrankaAdresare::mnuVymazatKontaktClick);
    // A right click first chooses the row under it, so the menu acts on the row the user pointed
    // at. A click below the last row leaves the earlier choice in place.
    connect(m_list30Kontakty, &QWidget::customContextMenuRequested, this, [this](const QPoint& bod) {
        const QModelIndex i = m_list30Kontakty->indexAt(bod);
        if (i.isValid()) {
            m_list30Kontakty->setCurrentIndex(i);
        }
        VyberRychlyKontakt();
        // The point comes in the viewport's coordinates, so the viewport, not the list, has to map
        // it to the screen.
        m_popupAdresar->popup(m_list30Kontakty->viewport()->mapToGlobal(bod));
    });
}

StrankaAdresare::~StrankaAdresare() = default;

// Dereferences without a test: Otevri refuses to open the page when there is no address book.
TNKontakty& StrankaAdresare::K() const {
    return *Prostredi().Kontakty;
}

TNNadpisyStranky StrankaAdresare::Nadpisy(int32_t, int32_t) const {
    return {Qs("Adresář kontaktů"), Qs("Adresář kontaktů"),
            Qs("Zde můžete spravovat Vaše kontakty, skupiny kontaktů a příjemce pošty")};
}

void StrankaAdresare::UpravTlacitka(TNTlacitkaDialogu& tlacitka, const QString&) const {
    tlacitka.UlozitTitulek = Qs("OK");
    tlacitka.UlozitNapoveda = Qs("Použít vybraný kontakt");
}

// Returns false when there is no address book. The order matters: the model has to be in place
// before NactiAdresar, whose last step refreshes it.
bool StrankaAdresare::Otevri() {
    if (!Prostredi().Kontakty) {
        return false;
    }
    m_model = new ModelKontaktu(K(), *m_index, this);
    m_list30Kontakty->setModel(m_model);
    // setModel gives the view a new selection model, so this connection can only be made after it.
    connect(m_list30Kontakty->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &StrankaAdresare::VyberRychlyKontakt);
    NactiAdresar();
    return true;
}

void StrankaAdresare::Aktivuj() {
    NastavKontaktniPolozky();
    m_list30Kontakty->setFocus();
}

// Reloads the page from the address book, after opening and after each dialog that may have
// changed contacts or groups. Sorting comes first because the index refers to contacts by their
// position in Kontakty; a later sort would make those numbers point to other contacts.
void StrankaAdresare::NactiAdresar() {
    TNKontakty& k = K();
    k.Setrid(k.Trideni, k.Sestupne);
    TNIndexySkupin& vyber = k.VyberSkupin;
    // The selection is matched to the present groups before it is read below, since the groups may
    // have been edited in between.
    vyber.ObnovVyber(k.Skupiny);
    m_plni = true;
    {
        const QSignalBlocker ticho(m_combo30Skupiny);
        m_combo30Skupiny->clear();
        // The order of the items is what PoziceZKodu and KodZPozice count with. With three groups,
        // "Všechny skupiny" is at 0, the groups at 1 to 3, "Nezařazené" at 4 and "Vybrané skupiny"
        // at 5.
        m_combo30Skupiny->addItem(Qs("Všechny skupiny"));
        for (const TNSkupinaKontaktu& s : k.Skupiny.Skupiny) {
            m_combo30Skupiny->addItem(NaQString(s.Nazev));
        }
        m_combo30Skupiny->addItem(Qs("Nezařazené"));
        m_combo30Skupiny->addItem(Qs("Vybrané skupiny"));
        m_combo30Skupiny->setCurrentIndex(TNIndexySkupin::PoziceZKodu(k.Skupiny, vyber.Kod()));
    }
    m_chlist30Skupiny->clear();
    // Setting the check state is what gives the row its box, and it emits itemChanged. Without
    // m_plni the handler would run on a half-filled list and write wrong ticks into the selection.
    const auto pridej = [this](const QString& text, bool zaskrtnuto) {
        auto* p = new QListWidgetItem(text, m_chlist30Skupiny);
        p->setFlags(p->flags() | Qt::ItemIsUserCheckable);
        p->setCheckState(zaskrtnuto ? Qt::Checked : Qt::Unchecked);
    };
    for (int32_t i = 0; i < k.Skupiny.Pocet(); ++i) {
        // A group without an entry in the selection is shown unticked instead of being read past
        // the end.
        const bool vybrana = i < vyber.Pocet() && vyber.Polozky[static_cast<size_t>(i)].Vybrana;
        pridej(NaQString(k.Skupiny.Skupiny[static_cast<size_t>(i)].Nazev), vybrana);
    }
    pridej(Qs("Nezařazené"), vyber.Nezarazene);
    m_plni = false;
    chlist30SkupinyClick();
}

// Copies the ticks into VyberSkupin and brings everything that depends on them up to date: the
// combo box, both captions, the index, the model and the chosen row.
void StrankaAdresare::chlist30SkupinyClick() {
    TNKontakty& k = K();
    TNIndexySkupin& vyber = k.VyberSkupin;
    // The last row is "Nezařazené", not a group: with three groups the list has four rows, and
    // rows 0 to 2 are groups. An empty list gives -1, which skips both the loop and the test
    // below.
    const int skupin = m_chlist30Skupiny->count() - 1;
    for (int i = 0; i < skupin && i < vyber.Pocet(); ++i) {
        vyber.Polozky[static_cast<size_t>(i)].Vybrana =
            m_chlist30Skupiny->item(i)->checkState() == Qt::Checked;
    }
    if (skupin >= 0) {
        vyber.Nezarazene = m_chlist30Skupiny->item(skupin)->checkState() == Qt::Checked;
    }
    {
        const QSignalBlocker ticho(m_combo30Skupiny);
        m_combo30Skupiny->setCurrentIndex(TNIndexySkupin::PoziceZKodu(k.Skupiny, vyber.Kod()));
    }
    m_label30Skupiny->setText(Qs(" Zobrazené skupiny (") + QString::number(vyber.PocetVybranych()) +
                              Qs("):"));
    // The index is rebuilt before the model is told, because the model's rows are read through it.
    m_index->SestavIndex(k, vyber);
    m_model->Obnov();
    // The contacts that passed the filter, then all in the address book, for example "Kontakty (12
    // / 40)".
    m_label30Kontakty->setText(Qs("Kontakty (") + QString::number(m_index->Nalezeno) + Qs(" / ") +
                               QString::number(k.Pocet()) + Qs(")"));
    ZobrazVyberVSeznamu();
}

// It is the row number that is kept, not the contact. If row 4 of five was chosen and one contact
// is deleted, four rows remain, 4 is out of range and nothing is chosen; from row 2 the choice
// passes to the contact now in that row.
void StrankaAdresare::ZobrazVyberVSeznamu() {
    // The row the user had stays chosen as long as the list still has it.
    const int radek = m_radek < m_model->rowCount() ? m_radek : -1;
    if (radek >= 0) {
        m_list30Kontakty->setCurrentIndex(m_model->index(radek));
    } else {
        m_list30Kontakty->selectionModel()->clear();
    }
    // Called directly because currentChanged is not emitted when the current index stays the same,
    // though the row may now hold another contact.
    VyberRychlyKontakt();
}

// Turns the position into a selection code, applies it and copies the result to the ticks. The
// ticks have to be set before chlist30SkupinyClick, which reads the selection back from them.
void StrankaAdresare::combo30SkupinyChange(int pozice) {
    TNKontakty& k = K();
    TNIndexySkupin& vyber = k.VyberSkupin;
    vyber.PouzijKod(TNIndexySkupin::KodZPozice(k.Skupiny, pozice));
    m_plni = true;
    const int skupin = m_chlist30Skupiny->count() - 1;
    for (int i = 0; i < skupin && i < vyber.Pocet(); ++i) {
        m_chlist30Skupiny->item(i)->setCheckState(
            vyber.Polozky[static_cast<size_t>(i)].Vybrana ? Qt::Checked : Qt::Unchecked);
    }
    if (skupin >= 0) {
        m_chlist30Skupiny->item(skupin)->setCheckState(vyber.Nezarazene ? Qt::Checked : Qt::Unchecked);
    }
    m_plni = false;
    chlist30SkupinyClick();
}

void StrankaAdresare::Zaskrtni(bool hodnota) {
    m_plni = true;
    for (int i = 0; i < m_chlist30Skupiny->count(); ++i) {
        m_chlist30Skupiny->item(i)->setCheckState(hodnota ? Qt::Checked : Qt::Unchecked);
    }
    m_plni = false;
    chlist30SkupinyClick();
}

void StrankaAdresare::btn30VybratVsechnySkupinyClick() {
    Zaskrtni(true);
}

void StrankaAdresare::btn30NevybratZadnouSkupinuClick() {
    Zaskrtni(false);
}

void StrankaAdresare::btn30UpravitSkupinyClick() {
    // The list is reloaded whatever the dialog returns.
    Dialog().UniDialog(stranka::SkupinyKontaktu, &Dialog(), 0, 0);
    NactiAdresar();
}

// Sets m_radek and m_vybrany together, so that both are -1 when no contact is chosen.
void StrankaAdresare::VyberRychlyKontakt() {
    const QModelIndex i = m_list30Kontakty->currentIndex();
    m_radek = i.isValid() ? i.row() : -1;
    m_vybrany = m_model->Kontakt(m_radek);
    if (m_vybrany < 0) {
        m_radek = -1;
    }
    NastavKontaktniPolozky();
}

void StrankaAdresare::NastavKontaktniPolozky() {
    const bool vybran = m_vybrany >= 0;
    for (QAction* a : {m_mnuUpravitKontakt, m_mnuVymazatKontakt, m_mnuPotvrditKontakt, m_pmnuUpravitKontakt,
                       m_pmnuVymazatKontakt}) {
        a->setEnabled(vybran);
    }
    m_btn30UpravitKontakt->setEnabled(vybran);
    m_btn30VymazatKontakt->setEnabled(vybran);
    // The dialog may have no Save button to offer, hence the test.
    if (QPushButton* ok = Dialog().TlacitkoUlozit()) {
        ok->setEnabled(vybran);
    }
}

void StrankaAdresare::mnuPridatNovyKontaktClick() {
    TNKontakty& k = K();
    // The limit is checked before the form opens, so the user does not fill it in for nothing.
    if (k.Pocet() >= TNKontakty::MaxKontaktu) {
        Prostredi().Zpravy.Zobraz(ZpravaPlnehoAdresare(), "Nelze přidat další kontakty", TNIkona::Informace,
                                  TNTlacitka::OK);
        return;
    }
    // Index -1 makes the contact page start a new record.
    Dialog().UniDialog(stranka::NovyKontakt, &Dialog(), -1, 0);
    k.PotrebaSetridit = true;
    NactiAdresar();
}

void StrankaAdresare::mnuUpravitKontaktClick() {
    if (m_vybrany < 0) {
        Prostredi().Zpravy.Chyba(
            "Není vybrán žádný kontakt k úpravě!\nKliknutím v okně Kontakty vyberte kontakt a akci "
            "opakujte.");
        return;
    }
    // m_vybrany is a position in Kontakty. It may be out of date once the contacts are sorted
    // again, and NactiAdresar sets it anew from the row.
    Dialog().UniDialog(stranka::NovyKontakt, &Dialog(), m_vybrany, 0);
    K().PotrebaSetridit = true;
    NactiAdresar();
}

void StrankaAdresare::mnuVymazatKontaktClick() {
    TNKontakty& k = K();
    if (m_vybrany < 0) {
        Prostredi().Zpravy.Chyba(
            "Není vybrán žádný kontakt k vymazání!\nKliknutím v okně Kontakty vyberte kontakt a akci "
            "opakujte.");
        return;
    }
    // Copied before the question, while the index still points to this contact.
    const std::string jmeno = k.Kontakty[static_cast<size_t>(m_vybrany)].CeleJmeno.Utf8();
    if (Prostredi().Zpravy.Zobraz("Opravdu si přejete vymazat kontakt " + jmeno + "?", "Vymazání kontaktu",
                                  TNIkona::Otaznik, TNTlacitka::AnoNe) == TNOdpoved::Ano) {
        // Loans keep their own copy of the borrower, so no loan changes here.
        k.VymazKontakt(m_vybrany);
    }
    k.PotrebaSetridit = true;
    NactiAdresar();
}

// Goes through the dialog's Save button handler, so Enter, a double click and the menu item take
// the same way as the button.
void StrankaAdresare::mnuPotvrditKontaktClick() {
    Dialog().btnUlozitClick();
}

// Refuses to save without a chosen contact and leaves the dialog's result untouched.
bool StrankaAdresare::Uloz() {
    if (m_vybrany < 0) {
        return false;
    }
    Prostredi().VysledekDialogu.VybranyKontakt = m_vybrany;
    return true;
}

// Enter confirms the contact and Delete removes it. Returning true keeps the list from handling
// the same event again.
bool StrankaAdresare::eventFilter(QObject* objekt, QEvent* udalost) {
    if (objekt == m_list30Kontakty && udalost->type() == QEvent::KeyPress) {
        const int klavesa = static_cast<QKeyEvent*>(udalost)->key();
        if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
            mnuPotvrditKontaktClick();
            return true;
        }
        if (klavesa == Qt::Key_Delete) {
            mnuVymazatKontaktClick();
            return true;
        }
    }
    if (objekt == m_list30Kontakty->viewport() && udalost->type() == QEvent::MouseButtonDblClick) {
        const QModelIndex i =
            m_list30Kontakty->indexAt(static_cast<QMouseEvent*>(udalost)->position().toPoint());
        // A double click on the empty area adds a contact; on a row it chooses that row and
        // confirms it.
        if (!i.isValid()) {
            mnuPridatNovyKontaktClick();
        } else {
            m_list30Kontakty->setCurrentIndex(i);
            VyberRychlyKontakt();
            mnuPotvrditKontaktClick();
        }
        return true;
    }
    return TNStrankaDialogu::eventFilter(objekt, udalost);
}

}  // namespace diskotar
