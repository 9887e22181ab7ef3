/*
 * Edits the cast kept in the working record's video part: a list, its buttons and the fields of
 * the selected entry. The video is fetched anew through the context rather than kept, and Vybrana
 * turns the list's current row into an entry index or -1. Field edits go through Zapis straight
 * into the entry and its row. Adding, deleting, moving and sorting change the array first, then
 * relist the rows and show the selection again, because relisting itself sends no selection
 * signal.
 */
#include "dialog/zaznam/EditorPostav.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <functional>

#include "catalogue/TNCiselnik.h"
#include "catalogue/TNMediaVideo.h"
#include "dialog/Formular.h"
#include "dialog/zaznam/DelegatPodseznamu.h"
#include "dialog/zaznam/PrvkyPodseznamu.h"
#include "dialog/zaznam/TNKontextEditoru.h"
#include "gui/TextQt.h"
#include "platform/IDialogySouboru.h"
#include "platform/IZpravy.h"

namespace diskotar {

using namespace formular;

namespace {

// The type list of the editor: the list's own texts differ at the separator (7) and
// at the last entry.
QStringList TypyPostav() {
    // A count of 15 gives indices 0 to 14, so both replaced positions exist. The texts are
    // replaced in place because the combo's index is stored as TypPostavy; removing an entry would
    // shift the meaning of those after it.
    QStringList typy = PolozkyMoznosti(moznosti::TypPostavy, 15);
    typy[7] = QStringLiteral("-----");
    typy[14] = Qs("Jiný typ");
    return typy;
}

// Joins the type's text and the lead-role mark. A type text "X" with the mark gives "X, Hlavní
// role", an empty type text gives just "Hlavní role", and with neither the line stays empty.
QString DruhaRadka(const TNMediaVideoPostava& p) {
    const std::string_view typ = moznosti::TypPostavy(p.TypPostavy);
    // The length is passed along because a string_view need not end with a zero byte.
    QString text = QString::fromUtf8(typ.data(), static_cast<qsizetype>(typ.size()));
    if (p.HlavniRole) {
        if (!text.isEmpty()) {
            text += QStringLiteral(", ");
        }
        text += Qs("Hlavní role");
    }
    return text;
}

// Serves both the full listing and the refresh after a single edit, so a row looks the same
// whichever way it was filled.
void VyplnRadek(QListWidgetItem& radek, const TNMediaVideoPostava& p) {
    radek.setText(NaQString(p.Herec));
    radek.setData(EditorPostav::RolePostava, NaQString(p.Postava));
    radek.setData(EditorPostav::RoleDruhaRadka, DruhaRadka(p));
}

}  // namespace

EditorPostav::EditorPostav(TNKontextEditoru& k, QWidget* tab) : QObject(tab), m_k(k) {
    // The header stands over the list like the main window's: two named columns and a
    // blank one, whose widths the rows follow.
    auto* model = new QStandardItemModel(0, 3, this);
    model->setHorizontalHeaderLabels({Qs("Herec"), Qs("Postava"), QString()});
    m_hlavicka = new QHeaderView(Qt::Horizontal, tab);
    m_hlavicka->setObjectName("header15VideoPostavy");
    m_hlavicka->setModel(model);
    // The two named sections take 280 of the 304 pixels, which leaves 24 for the blank one.
    m_hlavicka->setStretchLastSection(true);
    m_hlavicka->resizeSection(0, 140);
    m_hlavicka->resizeSection(1, 140);
    m_hlavicka->setGeometry(8, 8, 304, 20);
    m_list = Seznam(tab, "list15VideoPostavy", 8, 28, 304, 200);
    m_list->setItemDelegate(new DelegatPodseznamu(*m_list, 38,
                                                  {{Qt::DisplayRole, true, true}, {RolePostava, false, true}},
                                                  m_hlavicka, RoleDruhaRadka));
    // Resizing a section repaints the header alone, so the rows drawn to its widths have to be
    // repainted explicitly.
    connect(m_hlavicka, &QHeaderView::sectionResized, m_list->viewport(),
            [this] { m_list->viewport()->update(); });

    m_btnPridat = Tlacitko(tab, "btn15VideoPostavyPridat", "Přidat novou postavu", 8, 234, 150);
    m_btnSmazat = Tlacitko(tab, "btn15VideoPostavySmazat", "Vymazat postavu", 162, 234, 150);
    m_btnVys = Tlacitko(tab, "btn15VideoPostavyVys", "Posunout o rádek výš", 8, 264, 150);
    m_btnNiz = Tlacitko(tab, "btn15VideoPostavyNiz", "Posunout o rádek níž", 162, 264, 150);

    Popisek(tab, "Herec:", 322, 8, 60);
    m_editHerec = Edit(tab, "edit15VideoHerec", 382, 8, 154);
    Popisek(tab, "Postava:", 322, 36, 60);
    m_editPostava = Edit(tab, "edit15VideoPostava", 382, 36, 154);
    Popisek(tab, "Typ:", 322, 64, 60);
    m_comboTyp = Vyber(tab, "combo15VideoTypPostavy", TypyPostav(), 382, 64, 154);
    m_checkHlavniRole = new QCheckBox(Qs("Hlavní role"), tab);
    m_checkHlavniRole->setObjectName("check15VideoHlavniRole");
    m_checkHlavniRole->setGeometry(382, 92, 154, 19);
    Popisek(tab, "Seřadit abecedně podle:", 322, 206, 214);
    m_btnPodleHercu = Tlacitko(tab, "btn15VideoPostavyPodleHercu", "Herců", 322, 234, 104);
    m_btnPodlePostav = Tlacitko(tab, "btn15VideoPostavyPodlePostav", "Postav", 432, 234, 104);

    connect(m_list, &QListWidget::currentRowChanged, this, &EditorPostav::list15VideoPostavyClick);
    connect(m_btnPridat, &QPushButton::clicked, this, &EditorPostav::btn15VideoPostavyPridatClick);
    connect(m_btnSmazat, &QPushButton::clicked, this, &EditorPostav::btn15VideoPostavySmazatClick);
    connect(m_btnVys, &QPushButton::clicked, this, &EditorPostav::btn15VideoPostavyVysClick);
    connect(m_btnNiz, &QPushButton::clicked, this, &EditorPostav::btn15VideoPostavyNizClick);
    connect(m_btnPodleHercu, &QPushButton::clicked, this, &EditorPostav::btn15VideoPostavyPodleHercuClick);
    connect(m_btnPodlePostav, &QPushButton::clicked, this, &EditorPostav::btn15VideoPostavyPodlePostavClick);
    connect(m_checkHlavniRole, &QCheckBox::toggled, this, &EditorPostav::check15VideoHlavniRoleClick);

    // textChanged also fires for setText, so loading an entry arrives here too and is stopped by
    // m_nacita in Zapis. The same holds for the character, type and lead-role signals.
    connect(m_editHerec, &QLineEdit::textChanged, this, [this] {
        Zapis([this](TNMediaVideoPostava& p) { p.Herec = ZQStringSNahradou(m_editHerec->text(), '?'); });
    });
    connect(m_editPostava, &QLineEdit::textChanged, this, [this] {
        Zapis([this](TNMediaVideoPostava& p) { p.Postava = ZQStringSNahradou(m_editPostava->text(), '?'); });
    });
    connect(m_comboTyp, &QComboBox::currentIndexChanged, this, [this](int typ) {
        // Qt reports -1 when the combo has no current item; that must not end up as a type.
        if (typ >= 0) {
            Zapis([typ](TNMediaVideoPostava& p) { p.TypPostavy = typ; });
        }
    });

    // Brings the fields and buttons into line with the selection before the first Zobraz.
    list15VideoPostavyClick();
}

// May be null, and the pointer is good for the current step only, since the record's kind part may
// be replaced between calls.
TNMediaVideo* EditorPostav::Video() const {
    return m_k.Zaznam().UpravVideo();
}

// The row is checked against both the array and the list, because the two differ between a change
// of the array and the relisting. With 4 entries left and 5 rows still listed, row 4 gives -1.
int32_t EditorPostav::Vybrana() const {
    const TNMediaVideo* v = Video();
    const int32_t i = m_list->currentRow();
    return v != nullptr && i >= 0 && i < v->Postavy.Pocet() && i < m_list->count() ? i : -1;
}

// Runs krok on the selected entry. It does nothing while fields are being loaded, without a video
// or without a selection, so the signal handlers need no checks of their own.
void EditorPostav::Zapis(const std::function<void(TNMediaVideoPostava&)>& krok) {
    TNMediaVideo* v = Video();
    const int32_t i = Vybrana();
    if (m_nacita || v == nullptr || i < 0) {
        return;
    }
    // Each change goes into the selected entry at once; only its row shows it.
    krok(v->Postavy[i]);
    // The row is filled from the stored entry, not from the widget, so it shows the text as it was
    // kept. Vybrana has already made sure that item(i) exists.
    VyplnRadek(*m_list->item(i), v->Postavy[i]);
}

void EditorPostav::Zobraz() {
    VypisSeznamPostavDoListboxu();
    list15VideoPostavyClick();
}

void EditorPostav::VypisSeznamPostavDoListboxu() {
    const TNMediaVideo* v = Video();
    // Without a video the count is 0, so the lambda is not run and the null v is not touched.
    VypisRadky(*m_list, v != nullptr ? v->Postavy.Pocet() : 0,
               [v](QListWidgetItem& radek, int32_t i) { VyplnRadek(radek, v->Postavy[i]); });
}

void EditorPostav::list15VideoPostavyClick() {
    const TNMediaVideo* v = Video();
    const int32_t i = Vybrana();
    // The setters below fire the same signals as the user's typing. Without the flag each would
    // write its field back into the entry after a trip through the widget and refill the row.
    m_nacita = true;
    if (i >= 0) {
        const TNMediaVideoPostava& p = v->Postavy[i];
        m_editHerec->setText(NaQString(p.Herec));
        m_editPostava->setText(NaQString(p.Postava));
        m_comboTyp->setCurrentIndex(p.TypPostavy);
        m_checkHlavniRole->setChecked(p.HlavniRole);
    } else {
        m_editHerec->clear();
        m_editPostava->clear();
        m_comboTyp->setCurrentIndex(0);
        m_checkHlavniRole->setChecked(false);
    }
    m_nacita = false;
    // Counted apart from i, since there can be entries while none is selected.
    const int32_t pocet = v != nullptr ? v->Postavy.Pocet() : 0;
    PovolTlacitka(m_btnSmazat, m_btnVys, m_btnNiz, i, pocet);
    // The same condition as in Setrid: a selected entry and at least two to put in order.
    m_btnPodleHercu->setEnabled(i >= 0 && pocet >= 2);
    m_btnPodlePostav->setEnabled(i >= 0 && pocet >= 2);
}

// Blocks the list's signal and calls the display itself, so the fields are loaded exactly once.
// They are loaded even when the row number stays the same, as after sorting with row 0 already
// current, where currentRowChanged would not fire.
void EditorPostav::VyberRadek(int32_t i) {
    {
        const QSignalBlocker ticho(m_list);
        m_list->setCurrentRow(i);
    }
    if (i >= 0 && i < m_list->count()) {
        m_list->scrollToItem(m_list->item(i));
    }
    list15VideoPostavyClick();
}

void EditorPostav::btn15VideoPostavyPridatClick() {
    TNMediaVideo* v = Video();
    if (v == nullptr) {
        return;
    }
    if (v->Postavy.Pocet() >= MaxPostav) {
        ZpravaPlno(m_k.Prostredi.Zpravy, "další postavu", "postav", MaxPostav);
        return;
    }
    const int32_t nova = v->Postavy.Pridej();
    // A negative index means that no entry was added, so the rows and the selection stay as they
    // are.
    if (nova < 0) {
        return;
    }
    // This prompt is stored as the actor's name like typed text and stays in the entry until it is
    // overwritten.
    v->Postavy[nova].Herec = TNString::ZUtf8("Zadejte jméno");
    VypisSeznamPostavDoListboxu();
    VyberRadek(nova);
}

void EditorPostav::btn15VideoPostavySmazatClick() {
    const int32_t i = Vybrana();
    if (i < 0) {
        return;
    }
    Video()->Postavy.Odeber(i);
    // The relisting keeps the row number, so the entry that followed becomes selected. Deleting
    // row 4 of 5 selects row 3, the new last one.
    Zobraz();
}

// Swaps the selected entry with its neighbour and lets the selection follow it. Row 0 moved by -1
// aims at -1, and row 4 of 5 moved by 1 aims at 5; both are refused. i needs its own test, since
// no selection (-1) moved by 1 would aim at a valid row 0.
void EditorPostav::Posun(int32_t o) {
    const int32_t i = Vybrana();
    const int32_t cil = i + o;
    if (i < 0 || cil < 0 || cil >= Video()->Postavy.Pocet()) {
        return;
    }
    Video()->Postavy.Prohod(i, cil);
    VypisSeznamPostavDoListboxu();
    VyberRadek(cil);
}

void EditorPostav::btn15VideoPostavyVysClick() {
    Posun(-1);
}

void EditorPostav::btn15VideoPostavyNizClick() {
    Posun(1);
}

// klic is 1 for the order by actors and 2 for the order by characters. The previously selected
// entry may end up anywhere, so the selection goes to the first row.
void EditorPostav::Setrid(int klic) {
    TNMediaVideo* v = Video();
    if (v == nullptr || Vybrana() < 0 || v->Postavy.Pocet() < 2) {
        return;
    }
    {
        // Lives just for the block around the sort and is gone before the rows are relisted.
        TNPresypaciHodiny hodiny(m_k.Prostredi.PresypaciHodiny);
        v->Postavy.Setrid(klic, m_k.Prostredi.Db.Common());
    }
    VypisSeznamPostavDoListboxu();
    VyberRadek(0);
}

void EditorPostav::btn15VideoPostavyPodleHercuClick() {
    Setrid(1);
}

void EditorPostav::btn15VideoPostavyPodlePostavClick() {
    Setrid(2);
}

void EditorPostav::check15VideoHlavniRoleClick() {
    Zapis([this](TNMediaVideoPostava& p) { p.HlavniRole = m_checkHlavniRole->isChecked(); });
}

}  // namespace diskotar
