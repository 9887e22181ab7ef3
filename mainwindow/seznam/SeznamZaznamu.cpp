#include "mainwindow/seznam/SeznamZaznamu.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>
#include <utility>
#include <vector>

#include "catalogue/TNMediaList.h"
#include "catalogue/TextBunky.h"
#include "gui/TextQt.h"
#include "mainwindow/seznam/DelegatSeznamu.h"
#include "mainwindow/seznam/ModelSeznamu.h"
#include "mainwindow/seznam/PrehledyObalu.h"
#include "platform/IDialogySouboru.h"

namespace diskotar {

namespace {

// Thumbnails of 40 pixels take about 6 kB each; this keeps a few thousand.
constexpr int KapacitaNahleduKB = 24 * 1024;
constexpr int HodinyOdRadku = 10000;

}  // namespace

SeznamZaznamu::SeznamZaznamu(QWidget* rodic)
    : QListView(rodic),
      m_model(new ModelSeznamu(this)),
      m_nahledy(new PrehledyObalu(40, KapacitaNahleduKB, this)),
      m_delegat(new DelegatSeznamu(*m_model, *this, *m_nahledy, this)) {
    setObjectName(QStringLiteral("list2Seznam"));
    QFont pismo(QStringLiteral("Arial"));
    pismo.setPixelSize(11);
    setFont(pismo);
    setFrameShape(QFrame::NoFrame);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Base, Qt::white);
    setPalette(paleta);
    setUniformItemSizes(true);
    setLayoutMode(QListView::SinglePass);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The top row is the scroll bar's value, as the row arithmetic of the clicks expects.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionRectVisible(false);
    setItemDelegate(m_delegat);
    setModel(m_model);
    SpocitejVyskuCary();
    NastavVyskuRadku(VyskaCary() + 1);
    m_model->NastavFormatDatumu(std::string(KratkyFormatDatumu));
}

void SeznamZaznamu::NastavDatabazi(TNMediaList* db, TNDatabaze* databaze) {
    m_nahledy->NastavDatabazi(databaze);
    m_nahledy->Vymaz();
    m_model->NastavDatabazi(db);
}

void SeznamZaznamu::NastavRezim(int rezim) {
    m_model->NastavRezim(rezim);
    viewport()->update();
}

int SeznamZaznamu::Rezim() const {
    return m_model->Rezim();
}

void SeznamZaznamu::NastavFormatDatumu(const QString& vzor) {
    // A picture with a character the code page cannot hold falls back to the plain form.
    const std::optional<TNString> text = ZQString(vzor);
    m_model->NastavFormatDatumu(text && !text->Prazdny() ? std::string(text->Pohled())
                                                         : std::string(VychoziFormatDatumu));
    viewport()->update();
}

void SeznamZaznamu::SpocitejVyskuCary() {
    m_delegat->NastavVyskuCary(diskotar::VyskaCary(font()));
}

int SeznamZaznamu::VyskaCary() const {
    return m_delegat->VyskaCary();
}

int SeznamZaznamu::VyskaRadku() const {
    return m_delegat->VyskaRadku();
}

void SeznamZaznamu::NastavVyskuRadku(int vyska) {
    vyska = std::max(1, vyska);
    if (vyska == m_delegat->VyskaRadku()) {
        return;
    }
    m_delegat->NastavVyskuRadku(vyska);
    // Uniform rows cache their size; a new height needs a new layout.
    const int horni = HorniRadek();
    doItemsLayout();
    NastavHorniRadek(horni);
    emit VyskaRadkuZmenena(vyska);
}

void SeznamZaznamu::PrizpusobVyskuRadku() {
    const TNSloupce* sloupce = m_model->Sloupce();
    NastavVyskuRadku(sloupce != nullptr ? sloupce->VyskaRadku(VyskaCary()) : VyskaCary() + 1);
}

void SeznamZaznamu::Naplnit(int pocet, IPresypaciHodiny* hodiny) {
    if (pocet > 0 && pocet == Pocet()) {
        // As many rows as shown (a sort, a tab of the same size): their layout stands (a new
        // row height lays them out itself) and the rows draw whichever records they name now,
        // so laying 100 000 rows out again is left out. The selection is forgotten as a reset of
        // the model forgets it, without a signal.
        selectionModel()->reset();
        viewport()->update();
        return;
    }
    const bool dlouho = pocet != Pocet() && pocet > HodinyOdRadku;
    TNPresypaciHodiny presypaci(dlouho ? hodiny : nullptr);
    m_model->NastavPocet(pocet);
    // Lay the rows out now, so that the position can be restored at once.
    executeDelayedItemsLayout();
}

int SeznamZaznamu::Pocet() const {
    return m_model->rowCount();
}

void SeznamZaznamu::NastavAktualni(int radek) {
    const QModelIndex index = m_model->index(radek, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

void SeznamZaznamu::NastavHorniRadek(int radek) {
    verticalScrollBar()->setValue(std::max(0, radek));
}

void SeznamZaznamu::ObnovPozici() {
    const int pocet = Pocet();
    if (pocet == 0) {
        return;
    }
    executeDelayedItemsLayout();
    const TNFiltr* filtr = m_model->Filtr();
    const int aktualni = filtr != nullptr ? filtr->AktualniRadek : -1;
    if (aktualni < 0) {
        NastavAktualni(0);
        NastavHorniRadek(0);
    } else if (aktualni < pocet) {
        NastavAktualni(aktualni);
        if (filtr->HorniRadek >= 0) {
            NastavHorniRadek(filtr->HorniRadek);
        } else {
            scrollTo(currentIndex());
        }
    } else {
        // The list got shorter than the remembered row: its end stays in view and the
        // nearest row becomes current.
        NastavAktualni(pocet - 1);
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    }
}

void SeznamZaznamu::ZapamatujPozici() {
    if (TNFiltr* filtr = m_model->Filtr()) {
        filtr->AktualniRadek = AktualniRadek();
        filtr->HorniRadek = Pocet() == 0 ? -1 : HorniRadek();
    }
}

int SeznamZaznamu::AktualniRadek() const {
    const QModelIndex index = currentIndex();
    return index.isValid() ? index.row() : -1;
}

int SeznamZaznamu::HorniRadek() const {
    return verticalScrollBar()->value();
}

int SeznamZaznamu::RadkuNaStranku() const {
    return std::max(1, viewport()->height() / VyskaRadku());
}

bool SeznamZaznamu::JeVybranZaznam() const {
    const int radek = AktualniRadek();
    return radek >= 0 && radek < Pocet();
}

int SeznamZaznamu::PocetOznacenych() const {
    // Counted over the selection's ranges, not its rows: a whole selected catalogue
    // is a few ranges, not 100 000 indexes.
    std::vector<std::pair<int, int>> useky;
    for (const QItemSelectionRange& usek : selectionModel()->selection()) {
        useky.emplace_back(usek.top(), usek.bottom());
    }
    const int aktualni = AktualniRadek();
    if (aktualni >= 0) {
        useky.emplace_back(aktualni, aktualni);
    }
    std::sort(useky.begin(), useky.end());
    int pocet = 0;
    int konec = -1;  // last row counted
    for (const auto& [od, do_] : useky) {
        const int zacatek = std::max(od, konec + 1);
        if (do_ >= zacatek) {
            pocet += do_ - zacatek + 1;
            konec = do_;
        }
    }
    return pocet;
}

std::vector<int32_t> SeznamZaznamu::OznaceneRadky() const {
    std::vector<int32_t> radky;
    for (const QItemSelectionRange& usek : selectionModel()->selection()) {
        for (int radek = usek.top(); radek <= usek.bottom(); ++radek) {
            radky.push_back(radek);
        }
    }
    std::sort(radky.begin(), radky.end());
    radky.erase(std::unique(radky.begin(), radky.end()), radky.end());
    return radky;
}

const TNMediaItem* SeznamZaznamu::AktualniZaznam() const {
    return m_model->Zaznam(AktualniRadek());
}

QString SeznamZaznamu::TextStavu() const {
    const TNMediaList* db = m_model->Databaze();
    QString soubor;
    int celkem = 0;
    if (db != nullptr) {
        const std::string_view cesta = db->SouborDatabaze.Pohled();
        const size_t lomitko = cesta.find_last_of("\\/");
        soubor = NaQString(lomitko == std::string_view::npos ? cesta : cesta.substr(lomitko + 1));
        celkem = db->Pocet();
    }
    return Qs("Položek: %1 | Označených: %2 | Celkem: %3 | Soubor: %4")
        .arg(Pocet())
        .arg(PocetOznacenych())
        .arg(celkem)
        .arg(soubor);
}

void SeznamZaznamu::ZapomenNahledy() {
    m_nahledy->Vymaz();
    viewport()->update();
}

void SeznamZaznamu::StiskMysi(QMouseEvent* udalost) {
    TNFiltr* filtr = m_model->Filtr();
    const int pocet = Pocet();
    setFocus(Qt::MouseFocusReason);
    if (pocet == 0) {
        if (filtr != nullptr) {
            filtr->AktualniRadek = -1;
            filtr->HorniRadek = -1;
            filtr->BezVyberu = true;
        }
        return;
    }
    const bool leve = udalost->button() == Qt::LeftButton;
    const int radek = static_cast<int>(udalost->position().y()) / VyskaRadku() + HorniRadek();
    if (radek < 0 || radek >= pocet) {
        // Below the last row: no row is current and nothing stays selected, so the
        // commands that need a record are off and a double click adds a new one.
        selectionModel()->clearSelection();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        if (filtr != nullptr) {
            filtr->AktualniRadek = -1;
            filtr->HorniRadek = -1;
            filtr->BezVyberu = true;
        }
        viewport()->update();
        return;
    }
    if (leve) {
        // Shift and Ctrl keep their usual meaning for the left button.
        QListView::mousePressEvent(udalost);
        if (AktualniRadek() != radek) {
            NastavAktualni(radek);
        }
    } else {
        // Any other button leaves exactly the row under the pointer selected.
        NastavAktualni(radek);
    }
    if (filtr != nullptr) {
        filtr->AktualniRadek = radek;
        filtr->HorniRadek = HorniRadek();
        filtr->BezVyberu = false;
    }
    viewport()->update();
}

void SeznamZaznamu::mousePressEvent(QMouseEvent* udalost) {
    StiskMysi(udalost);
    if (udalost->button() == Qt::RightButton) {
        emit KontextoveMenu(udalost->globalPosition().toPoint());
    } else {
        ZapamatujPozici();
        emit Kliknuti();
    }
    emit StavZmenen();
    udalost->accept();
}

void SeznamZaznamu::mouseReleaseEvent(QMouseEvent* udalost) {
    // Only the left button went through the view's own press handling.
    if (udalost->button() == Qt::LeftButton) {
        QListView::mouseReleaseEvent(udalost);
    }
    viewport()->update();
    emit StavZmenen();
}

void SeznamZaznamu::mouseDoubleClickEvent(QMouseEvent* udalost) {
    // The second press of a double click is a press like the first one.
    QMouseEvent stisk(QEvent::MouseButtonPress, udalost->position(), udalost->scenePosition(),
                      udalost->globalPosition(), udalost->button(), udalost->buttons(), udalost->modifiers(),
                      udalost->pointingDevice());
    mousePressEvent(&stisk);
    if (udalost->button() != Qt::LeftButton) {
        return;
    }
    const TNFiltr* filtr = m_model->Filtr();
    if (filtr == nullptr || filtr->AktualniRadek < 0 || filtr->BezVyberu) {
        emit NovyZaznam();
    } else {
        emit UpravitZaznam();
    }
    udalost->accept();
}

void SeznamZaznamu::keyPressEvent(QKeyEvent* udalost) {
    switch (udalost->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            viewport()->update();
            emit UpravitZaznam();
            udalost->accept();
            return;
        case Qt::Key_Delete:
            viewport()->update();
            emit VymazatZaznam();
            emit StavZmenen();
            udalost->accept();
            return;
        default:
            break;
    }
    const int predtim = AktualniRadek();
    const QItemSelection vyberPredtim = selectionModel()->selection();
    QListView::keyPressEvent(udalost);
    viewport()->update();
    if (AktualniRadek() != predtim || selectionModel()->selection() != vyberPredtim) {
        if (TNFiltr* filtr = m_model->Filtr(); filtr != nullptr && JeVybranZaznam()) {
            filtr->BezVyberu = false;
        }
        ZapamatujPozici();
        emit Kliknuti();
    }
    emit StavZmenen();
}

void SeznamZaznamu::keyReleaseEvent(QKeyEvent* udalost) {
    QListView::keyReleaseEvent(udalost);
    viewport()->update();
    emit StavZmenen();
}

void SeznamZaznamu::focusInEvent(QFocusEvent* udalost) {
    // Taking the focus does not make a row current (the view would pick the first
    // one); the current row is what the clicks and the tab's position made it.
    const QPersistentModelIndex aktualni = currentIndex();
    QListView::focusInEvent(udalost);
    if (currentIndex() != aktualni) {
        selectionModel()->setCurrentIndex(aktualni, QItemSelectionModel::NoUpdate);
    }
    // The selection colour follows the focus.
    viewport()->update();
}

void SeznamZaznamu::focusOutEvent(QFocusEvent* udalost) {
    QListView::focusOutEvent(udalost);
    viewport()->update();
}

void SeznamZaznamu::contextMenuEvent(QContextMenuEvent* udalost) {
    udalost->accept();
    // The mouse opened the menu already on the press.
    if (udalost->reason() != QContextMenuEvent::Keyboard) {
        return;
    }
    const QRect radek = visualRect(currentIndex());
    const QPoint bod = radek.isValid() ? radek.bottomLeft() + QPoint(8, 0) : QPoint(8, 8);
    emit KontextoveMenu(viewport()->mapToGlobal(bod));
}

void SeznamZaznamu::changeEvent(QEvent* udalost) {
    QListView::changeEvent(udalost);
    if (udalost->type() == QEvent::FontChange) {
        SpocitejVyskuCary();
    }
}

}  // namespace diskotar
