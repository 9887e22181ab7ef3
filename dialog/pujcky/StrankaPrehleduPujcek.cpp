/*
 * Shows the collection's loans in a sortable, filterable table and lets the user edit, delete and
 * print them. The filter, sort order, column widths and current row live in the collection's loan
 * data, not in the widgets; handlers change them there and then call ZobrazPujcky, which rebuilds
 * the view, resets the model and selects a row again. Each change of selection runs through
 * list17PujckyClick, which copies the current row back and refreshes the buttons and the status
 * line. While m_plni is set, that copying is held off, because the table is being refilled by
 * code.
 */
#include "dialog/pujcky/StrankaPrehleduPujcek.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "catalogue/TNMediaList.h"
#include "catalogue/TNMediaPujcky.h"
#include "dialog/Formular.h"
#include "dialog/NazvyStranek.h"
#include "dialog/TNProstrediDialogu.h"
#include "dialog/TfrmUnidlg.h"
#include "dialog/pujcky/ModelPujcek.h"
#include "gui/KresleniBunek.h"
#include "gui/TextQt.h"
#include "platform/IDialogySouboru.h"
#include "platform/IZpravy.h"
#include "tisk/TiskSeznamu.h"

namespace diskotar {

namespace {

using namespace formular;

// Rows have one fixed height, so the table does not have to measure the contents of a long list.
constexpr int VyskaRadku = 22;
// Above this many loans the user sees the hourglass while the view is rebuilt.
constexpr int32_t MnohoPujcek = 5000;

}  // namespace

StrankaPrehleduPujcek::StrankaPrehleduPujcek(TfrmUnidlg& dialog) : TNStrankaDialogu(dialog) {
    setObjectName(stranka::Pujcky);
    TNMediaPujcky& pujcky = Prostredi().Db.Pujcky;

    m_btn17UpravitPujcku = Tlacitko(this, "btn17UpravitPujcku", "Upravit půjčku", 8, 6, 110, 25);
    m_btn17VymazatPujcku = Tlacitko(this, "btn17VymazatPujcku", "Vymazat půjčku", 122, 6, 110, 25);
    m_btn17TiskPujcek = Tlacitko(this, "btn17TiskPujcek", "Tisk půjček...", 236, 6, 110, 25);
    m_btn17TiskPujcek->setToolTip(Qs("Vytiskne zobrazené půjčky, třeba jako upomínku"));
    Popisek(this, "Zobrazit:", 470, 8, 60);
    // The position of an entry is the filter number stored in Pohled.Pujcky, so the order of these
    // texts must not change by itself.
    m_combo17Filtr = Vyber(
        this, "combo17Filtr",
        {"Všechny půjčky", "Nevrácené půjčky", "Vrácené půjčky", "Jen nevrácené po termínu"}, 532, 8, 205);
    m_combo17Filtr->setToolTip(Qs("Které půjčky seznam ukazuje"));

    m_model = new ModelPujcek(pujcky, this);
    m_list17Pujcky = new QTableView(this);
    m_list17Pujcky->setObjectName("list17Pujcky");
    m_list17Pujcky->setGeometry(8, 36, 729, 368);
    m_list17Pujcky->setModel(m_model);
    m_list17Pujcky->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list17Pujcky->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list17Pujcky->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list17Pujcky->setShowGrid(false);
    m_list17Pujcky->setWordWrap(false);
    m_list17Pujcky->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list17Pujcky->verticalHeader()->hide();
    m_list17Pujcky->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_list17Pujcky->verticalHeader()->setDefaultSectionSize(VyskaRadku);
    // The colour is written as six hexadecimal digits padded with zeros, as a style sheet needs:
    // 0xFF becomes #0000ff.
    m_list17Pujcky->setStyleSheet(QStringLiteral("QTableView { selection-background-color: #%1; }")
                                      .arg(BarvaVyberu, 6, 16, QChar('0')));
    // The page sees the table's key presses first and handles Enter and Delete itself.
    m_list17Pujcky->installEventFilter(this);
    QHeaderView* hlavicka = m_list17Pujcky->horizontalHeader();
    hlavicka->setObjectName("header17Pujcky");
    hlavicka->setSectionsClickable(true);
    // The sort column is marked in its caption, as in the record list.
    hlavicka->setSortIndicatorShown(false);
    hlavicka->setHighlightSections(false);
    hlavicka->setStretchLastSection(false);
    hlavicka->setContextMenuPolicy(Qt::CustomContextMenu);

    // This text stands only until the first refresh of the list replaces it with the counts.
    m_label17Status = Popisek(this, "Nemáte žádné půjčky...", 8, 408, 729);
    m_label17Status->setObjectName("label17Status");

    m_popupMediaPujcky = new QMenu(this);
    m_popupMediaPujcky->setObjectName("popupMediaPujcky");
    m_pmnuUpravitPujcku = m_popupMediaPujcky->addAction(Qs("Upravit půjčku..."));
    m_pmnuUpravitPujcku->setObjectName("pmnuUpravitPujcku");
    m_pmnuVymazatPujcku = m_popupMediaPujcky->addAction(Qs("Vymazat půjčku..."));
    m_pmnuVymazatPujcku->setObjectName("pmnuVymazatPujcku");
    m_popupSloupce = new QMenu(this);
    m_popupSloupce->setObjectName("popupSloupce17");
    QAction* obnovit = m_popupSloupce->addAction(Qs("Obnovit výchozí nastavení sloupců"));
    obnovit->setObjectName("pmnuObnovitSloupce");

    connect(m_btn17UpravitPujcku, &QPushButton::clicked, this,
            &StrankaPrehleduPujcek::btn17UpravitPujckuClick);
    connect(m_btn17VymazatPujcku, &QPushButton::clicked, this,
            &StrankaPrehleduPujcek::btn17VymazatPujckuClick);
    connect(m_btn17TiskPujcek, &QPushButton::clicked, this, &StrankaPrehleduPujcek::btn17TiskPujcekClick);
    connect(m_pmnuUpravitPujcku, &QAction::triggered, this, &StrankaPrehleduPujcek::btn17UpravitPujckuClick);
    connect(m_pmnuVymazatPujcku, &QAction::triggered, this, &StrankaPrehleduPujcek::btn17VymazatPujckuClick);
    connect(obnovit, &QAction::triggered, this, &StrankaPrehleduPujcek::pmnuObnovitSloupceClick);
    // activated is sent for a choice by the user only, so setting the box in Otevri does not start
    // a second rebuild.
    connect(m_combo17Filtr, &QComboBox::activated, this, &StrankaPrehleduPujcek::combo17FiltrChange);
    connect(hlavicka, &QHeaderView::sectionClicked, this, &StrankaPrehleduPujcek::header17PujckySectionClick);
    connect(hlavicka, &QHeaderView::sectionResized, this,
            &StrankaPrehleduPujcek::header17PujckySectionResize);
    connect(hlavicka, &QWidget::customContextMenuRequested, this,
            [this, hlavicka](const QPoint& bod) { m_popupSloupce->popup(hlavicka->mapToGlobal(bod)); });
    connect(m_list17Pujcky, &QWidget::customContextMenuRequested, this,
            &StrankaPrehleduPujcek::list17PujckyMouseDown);
    connect(m_list17Pujcky, &QAbstractItemView::doubleClicked, this,
            &StrankaPrehleduPujcek::btn17UpravitPujckuClick);
    // The selection model exists only since setModel and would be replaced by another setModel
    // call, which is why this comes late. Both signals are needed: the current row can move
    // without a change of selection, and the selection can change while the current row stays.
    connect(m_list17Pujcky->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &StrankaPrehleduPujcek::list17PujckyClick);
    connect(m_list17Pujcky->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &StrankaPrehleduPujcek::list17PujckyClick);
}

// Prints what the table shows: the captions, columns, filter and order come from the same model.
// The name of the chosen filter becomes the description, so the paper tells which loans it lists.
bool StrankaPrehleduPujcek::VytiskniPujcky(QPagedPaintDevice& zarizeni) const {
    const TNMediaPujcky& pujcky = Prostredi().Db.Pujcky;
    TNTabulkaTisku tabulka;
    tabulka.Nadpis = Qs("Přehled půjček");
    tabulka.Popis = m_combo17Filtr->currentText();
    for (int c = 0; c < m_model->columnCount(); ++c) {
        const int32_t index = m_model->SloupecSady(c);
        const TNSloupec* s = index >= 0 && index < pujcky.Sloupce.Pocet()
                                 ? &pujcky.Sloupce.Sloupce[static_cast<size_t>(index)]
                                 : nullptr;
        // If a column cannot be found in the set, it is printed left-aligned with a width of 50.
        tabulka.Sloupce.push_back({m_model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(),
                                   s != nullptr ? s->Sirka : 50, s == nullptr || s->ZarovnaniVlevo, 1});
    }
    tabulka.Radku = m_model->rowCount();
    // Cells are fetched from the model when the printing code asks for them, so the loans are not
    // copied into the table beforehand.
    tabulka.Bunka = [this](int64_t radek, size_t sloupec, int, bool&) {
        return m_model
            ->data(m_model->index(static_cast<int>(radek), static_cast<int>(sloupec)), Qt::DisplayRole)
            .toString();
    };
    return VytiskniTabulku(zarizeni, tabulka);
}

void StrankaPrehleduPujcek::btn17TiskPujcekClick() {
    QPrinter tiskarna(QPrinter::HighResolution);
    tiskarna.setDocName(Qs("Přehled půjček"));
    tiskarna.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    QPrintPreviewDialog nahled(&tiskarna, this);
    nahled.setWindowTitle(Qs("Tisk půjček"));
    // The preview may ask for painting more than once, for example after the paper is turned, so
    // each request prints the list from the start. With the preview as context, the connection
    // ends together with it.
    connect(&nahled, &QPrintPreviewDialog::paintRequested, &nahled,
            [this](QPrinter* t) { VytiskniPujcky(*t); });
    nahled.exec();
}

TNNadpisyStranky StrankaPrehleduPujcek::Nadpisy(int32_t, int32_t) const {
    return {Qs("Přehled půjček"), Qs("Přehled půjček"), Qs("Přehled půjček Vašich médií")};
}

// Edits and deletions take effect in the collection at once, so there is nothing left for a Save
// button.
void StrankaPrehleduPujcek::UpravTlacitka(TNTlacitkaDialogu& tlacitka, const QString&) const {
    tlacitka.UlozitZobrazeno = false;
}

bool StrankaPrehleduPujcek::Otevri() {
    TNMediaPujcky& pujcky = Prostredi().Db.Pujcky;
    // This is the same call the header menu uses to restore the columns, so the page opens with
    // the default set.
    TNMediaPujcky::VychoziSloupce(pujcky.Sloupce);
    // NastavZmeny gets false where only the filter, the sorting or the columns changed, and true
    // once loans have been deleted. It is called before ZobrazPujcky, so that the rebuild knows of
    // the change.
    pujcky.NastavZmeny(false);
    const int32_t filtr = pujcky.Pohled.Pujcky;
    // A stored number outside the list selects the first entry in the box.
    m_combo17Filtr->setCurrentIndex(filtr >= 0 && filtr < PolozekFiltru ? filtr : 0);
    ZobrazPujcky();
    return true;
}

void StrankaPrehleduPujcek::Aktivuj() {
    m_list17Pujcky->setFocus();
}

// Carries widths and resize modes from the column set to the header. It needs the model's columns
// to be current, so it runs after Obnov.
void StrankaPrehleduPujcek::PouzijSloupce() {
    TNSloupce& sada = Prostredi().Db.Pujcky.Sloupce;
    // The widest column gives way, so that the list needs no horizontal scroll bar.
    sada.PrizpusobSirku(m_list17Pujcky->width() - 2 * m_list17Pujcky->frameWidth());
    QHeaderView* hlavicka = m_list17Pujcky->horizontalHeader();
    // Without this, each resizeSection would report back as if the user had dragged the column.
    const QSignalBlocker ticho(hlavicka);
    for (int i = 0; i < m_model->columnCount(); ++i) {
        const int32_t s = m_model->SloupecSady(i);
        const TNSloupec& sloupec = sada.Sloupce[static_cast<size_t>(s)];
        hlavicka->resizeSection(i, sloupec.Sirka);
        // Columns with an unchangeable width cannot be dragged in the header.
        hlavicka->setSectionResizeMode(
            i, sloupec.MenitelnaSirka ? QHeaderView::Interactive : QHeaderView::Fixed);
    }
}

// Common end of the actions that change what the list shows. It rebuilds the view, refills the
// table and goes back to the remembered row, or to the nearest one that still exists.
void StrankaPrehleduPujcek::ZobrazPujcky() {
    TNMediaList& db = Prostredi().Db;
    TNMediaPujcky& pujcky = db.Pujcky;
    TNFiltr& pohled = pujcky.Pohled;
    {
        // The hourglass is made only for long lists: 5000 loans go without it, 5001 get it. The
        // block ends its life as soon as the view is built.
        std::optional<TNPresypaciHodiny> hodiny;
        if (pujcky.Pocet() > MnohoPujcek) {
            hodiny.emplace(Prostredi().PresypaciHodiny);
        }
        pujcky.SestavPohled(db.Common(), &Prostredi().Zpravy);
    }
    const int pocet = static_cast<int>(pohled.Polozky.size());
    // The remembered row is read before the table is touched. No row (-1) counts as the first; row
    // 7 in a view of 5 becomes 4; an empty view gives -1, and nothing is selected.
    int radek = pohled.AktualniRadek < 0 ? 0 : pohled.AktualniRadek;
    if (radek >= pocet) {
        radek = pocet - 1;
    }
    // The reset, the new widths and the selection below would otherwise reach the handlers one by
    // one, with the table half filled. The single call at the end does their work once.
    m_plni = true;
    m_model->Obnov(TNHodiny::Dnes());
    PouzijSloupce();
    if (radek >= 0) {
        m_list17Pujcky->selectionModel()->setCurrentIndex(
            m_model->index(radek, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_list17Pujcky->scrollTo(m_model->index(radek, 0));
    }
    m_plni = false;
    list17PujckyClick();
}

// Rows of the view, not positions in the loan list. Qt promises no order for selectedRows, so they
// are sorted from top to bottom.
std::vector<int> StrankaPrehleduPujcek::VybraneRadky() const {
    std::vector<int> radky;
    for (const QModelIndex& i : m_list17Pujcky->selectionModel()->selectedRows()) {
        radky.push_back(i.row());
    }
    std::sort(radky.begin(), radky.end());
    return radky;
}

// Copies the table's state into the view and then refreshes what depends on it. The buttons read
// AktualniRadek, so they are set after it is written.
void StrankaPrehleduPujcek::list17PujckyClick() {
    if (m_plni) {
        return;
    }
    TNMediaPujcky& pujcky = Prostredi().Db.Pujcky;
    TNFiltr& pohled = pujcky.Pohled;
    const QModelIndex aktualni = m_list17Pujcky->currentIndex();
    const std::vector<int> vybrane = VybraneRadky();
    pohled.AktualniRadek = aktualni.isValid() ? aktualni.row() : -1;
    pohled.BezVyberu = vybrane.empty();
    // The row at the top edge of the table, or -1 if there is none.
    pohled.HorniRadek = m_list17Pujcky->rowAt(0);
    NastavTlacitkaMediaPujcky();
    m_list17Pujcky->viewport()->update();
    // The first number counts the loans that pass the filter and Celkem counts all of them, so the
    // two differ while a filter hides some.
    m_label17Status->setText(Qs("Položek: ") + QString::number(pohled.Polozky.size()) +
                             Qs(" | Označených: ") + QString::number(vybrane.size()) + Qs(" | Celkem: ") +
                             QString::number(pujcky.Pocet()) + Qs(" | Po termínu: ") +
                             QString::number(pujcky.PocetPoTerminu(TNHodiny::Dnes())));
}

// Edit and delete, as buttons and as menu items, depend on the current row and not on how many
// rows are selected.
void StrankaPrehleduPujcek::NastavTlacitkaMediaPujcky() {
    const TNFiltr& pohled = Prostredi().Db.Pujcky.Pohled;
    const bool platny = !pohled.Polozky.empty() && pohled.AktualniRadek >= 0 &&
                        pohled.AktualniRadek < static_cast<int32_t>(pohled.Polozky.size());
    for (QPushButton* b : {m_btn17UpravitPujcku, m_btn17VymazatPujcku}) {
        b->setEnabled(platny);
    }
    for (QAction* a : {m_pmnuUpravitPujcku, m_pmnuVymazatPujcku}) {
        a->setEnabled(platny);
    }
}

void StrankaPrehleduPujcek::header17PujckySectionClick(int sekce) {
    TNMediaPujcky& pujcky = Prostredi().Db.Pujcky;
    // The clicked section is a table column and is translated to its number in the set. The list
    // is rebuilt even when the sort order was not accepted.
    if (pujcky.Sloupce.NastavRazeni(m_model->SloupecSady(sekce))) {
        pujcky.NastavZmeny(false);
    }
    ZobrazPujcky();
}

void StrankaPrehleduPujcek::header17PujckySectionResize(int sekce, int, int nova) {
    TNSloupce& sada = Prostredi().Db.Pujcky.Sloupce;
    const int32_t s = m_model->SloupecSady(sekce);
    // Only a drag by the user is stored; widths set while the table is being filled come from the
    // set already. The clamp keeps the stored width between 0 and MaxSirka.
    if (s >= 0 && !m_plni) {
        sada.Sloupce[static_cast<size_t>(s)].Sirka = std::clamp<int32_t>(nova, 0, TNSloupce::MaxSirka);
    }
}

void StrankaPrehleduPujcek::pmnuObnovitSloupceClick() {
    TNMediaPujcky& pujcky = Prostredi().Db.Pujcky;
    TNMediaPujcky::VychoziSloupce(pujcky.Sloupce);
    pujcky.NastavZmeny(false);
    ZobrazPujcky();
}

void StrankaPrehleduPujcek::combo17FiltrChange(int polozka) {
    TNMediaPujcky& pujcky = Prostredi().Db.Pujcky;
    pujcky.Pohled.Pujcky = polozka >= 0 && polozka < PolozekFiltru ? polozka : 0;
    // A row number from the old filter would point at some other loan under the new one, so the
    // list starts again at the top.
    pujcky.Pohled.AktualniRadek = 0;
    pujcky.NastavZmeny(false);
    ZobrazPujcky();
}

// Reached from the button, the menu, a double click and Enter. It works on the remembered current
// row, and a row outside the view does nothing.
void StrankaPrehleduPujcek::btn17UpravitPujckuClick() {
    const TNMediaPujcka* p = m_model->Pujcka(Prostredi().Db.Pujcky.Pohled.AktualniRadek);
    if (!p) {
        return;
    }
    // The loan is named by its ID, which does not depend on sorting or filtering. The list is
    // rebuilt afterwards because the edit may have changed its order or contents, and p must not
    // be used after this call.
    Dialog().UniDialog(stranka::Pujcka, &Dialog(), p->ID, -1);
    ZobrazPujcky();
}

// Deletes for good after a question. The loans are marked first and removed together afterwards,
// since the rows to delete are known only as positions in the view.
void StrankaPrehleduPujcek::btn17VymazatPujckuClick() {
    TNMediaList& db = Prostredi().Db;
    TNMediaPujcky& pujcky = db.Pujcky;
    IZpravy& zpravy = Prostredi().Zpravy;
    std::vector<int> radky = VybraneRadky();
    if (radky.empty()) {
        zpravy.Chyba("Není vybrána žádná položka k označení!");
        return;
    }
    if (zpravy.Zobraz("Přejete si trvale odstranit vybrané položky?", "Vymazání", TNIkona::Otaznik,
                      TNTlacitka::AnoNe) != TNOdpoved::Ano) {
        return;
    }
    {
        // The hourglass starts after the question is answered and ends with the block, before the
        // list is shown again.
        TNPresypaciHodiny hodiny(Prostredi().PresypaciHodiny);
        // The current row is marked along with the selected ones. If it is among them already,
        // setting its flag a second time changes nothing.
        radky.push_back(pujcky.Pohled.AktualniRadek);
        pujcky.OznacVse(false);
        for (const int r : radky) {
            const int32_t pocet = static_cast<int32_t>(pujcky.Pohled.Polozky.size());
            if (r >= 0 && r < pocet) {
                // From a row of the view to a position in the loan list, with both steps checked.
                // For instance, view row 0 may hold Index 12 when the list is sorted.
                const int32_t i = pujcky.Pohled.Polozky[static_cast<size_t>(r)].Index;
                if (i >= 0 && i < pujcky.Pocet()) {
                    pujcky.Polozky[static_cast<size_t>(i)].KOdstraneni = true;
                }
            }
        }
        // Compacting waits until the loop is done, because removing entries earlier would shift
        // the positions that the view still refers to.
        pujcky.Zhustit();
        pujcky.NastavZmeny(true);
        // The records that lent these loans are repaired as their tab is rebuilt.
        db.NastavZmeny(true, true);
    }
    ZobrazPujcky();
}

// A right click replaces a multiple selection by the one row under the pointer; on empty space it
// leaves nothing selected. The menu items are enabled or disabled before the menu opens.
void StrankaPrehleduPujcek::list17PujckyMouseDown(const QPoint& bod) {
    const QModelIndex i = m_list17Pujcky->indexAt(bod);
    m_list17Pujcky->clearSelection();
    if (i.isValid()) {
        m_list17Pujcky->selectionModel()->setCurrentIndex(
            i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    } else {
        Prostredi().Db.Pujcky.Pohled.BezVyberu = true;
    }
    // Called directly as well, because a click that changes neither the selection nor the current
    // row sends no signal.
    list17PujckyClick();
    // The point is given relative to the table's viewport, not its frame or header, so it is
    // mapped to the screen from there.
    m_popupMediaPujcky->popup(m_list17Pujcky->viewport()->mapToGlobal(bod));
}

// Returning true ends the key press here, so Enter does not also press the dialog's default
// button. Key_Enter is the key on the numeric pad. Other keys go on to the base class and the
// table.
bool StrankaPrehleduPujcek::eventFilter(QObject* objekt, QEvent* udalost) {
    if (objekt == m_list17Pujcky && udalost->type() == QEvent::KeyPress) {
        const int klavesa = static_cast<QKeyEvent*>(udalost)->key();
        if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
            btn17UpravitPujckuClick();
            return true;
        }
        if (klavesa == Qt::Key_Delete) {
            btn17VymazatPujckuClick();
            return true;
        }
    }
    return TNStrankaDialogu::eventFilter(objekt, udalost);
}

}  // namespace diskotar
