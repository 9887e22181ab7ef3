/*
 * Edits the chapters of a book in place: a list under a header on the left, the selected chapter's
 * fields on the right. A change in a field goes through Zapis into the selected chapter and its
 * list row at once, so no separate storing step exists here. In the other direction
 * list15KnihaKapitolyClick copies the selected chapter into the fields and holds m_nacita
 * meanwhile, so that showing a chapter is not taken for an edit. Adding, removing and moving
 * change the book first, then rebuild the rows, then show the selection, because Vybrana accepts a
 * row only when both the book and the list have it.
 */
#include "dialog/zaznam/EditorKapitol.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardItemModel>

#include "catalogue/TNMediaKniha.h"
#include "dialog/Formular.h"
#include "dialog/zaznam/CisloPodseznamu.h"
#include "dialog/zaznam/DelegatPodseznamu.h"
#include "dialog/zaznam/PrvkyPodseznamu.h"
#include "dialog/zaznam/TNKontextEditoru.h"
#include "gui/MezePoli.h"
#include "gui/OmezeniTextu.h"
#include "gui/TextQt.h"
#include "platform/IZpravy.h"

namespace diskotar {

using namespace formular;

namespace {

// The file holds a chapter's numbers in two bytes each.

void VyplnRadek(QListWidgetItem& radek, const TNMediaKnihaKapitola& k) {
    radek.setText(NaQString(k.Nazev));
    radek.setData(EditorKapitol::RoleCislo, QString::number(k.Cislo));
}

}  // namespace

EditorKapitol::EditorKapitol(TNKontextEditoru& k, QWidget* tab) : QObject(tab), m_k(k) {
    auto* model = new QStandardItemModel(0, 3, this);
    model->setHorizontalHeaderLabels({Qs("č."), Qs("Kapitola"), QString()});
    m_hlavicka = new QHeaderView(Qt::Horizontal, tab);
    m_hlavicka->setObjectName("header15KnihaKapitoly");
    m_hlavicka->setModel(model);
    // The two sections sized below take 30 + 127 = 157 of the 200 pixels; the last one stretches
    // over the remaining 43.
    m_hlavicka->setStretchLastSection(true);
    m_hlavicka->resizeSection(0, 30);
    m_hlavicka->resizeSection(1, 127);
    m_hlavicka->setGeometry(8, 8, 200, 20);
    m_list = Seznam(tab, "list15KnihaKapitoly", 8, 28, 200, 200);
    m_list->setItemDelegate(new DelegatPodseznamu(
        *m_list, 22, {{RoleCislo, false, false}, {Qt::DisplayRole, false, true}}, m_hlavicka));
    // The delegate takes its column widths from the header, so the rows must be repainted when a
    // section is dragged.
    connect(m_hlavicka, &QHeaderView::sectionResized, m_list->viewport(),
            [this] { m_list->viewport()->update(); });

    // The designed control is a link-like label; a button under its name does the same.
    m_btnPridat = Tlacitko(tab, "label15KnihaKapitolyPridat", "Přidat kapitolu", 8, 234, 98);
    m_btnSmazat = Tlacitko(tab, "btn15KnihaKapitolySmazat", "Vymazat kapitolu", 110, 234, 98);
    m_btnVys = Tlacitko(tab, "btn15KnihaKapitolyVys", "O rádek výš", 8, 264, 98);
    m_btnNiz = Tlacitko(tab, "btn15KnihaKapitolyNiz", "O rádek níž", 110, 264, 98);

    IZpravy& zpravy = m_k.Prostredi.Zpravy;
    Popisek(tab, "Název:", 218, 8, 70);
    m_editNazev = Edit(tab, "edit15KnihaKapitolyNazev", 288, 8, 248);
    Popisek(tab, "Číslo:", 218, 36, 70);
    m_cislo = new CisloPodseznamu(*Edit(tab, "edit15KnihaKapitolyCislo", 288, 36, 60),
                                  {"Číslo kapitoly", MezCisla(&TNMediaKnihaKapitola::Cislo)}, zpravy);
    Popisek(tab, "Od stránky:", 218, 64, 70);
    m_odStranky = new CisloPodseznamu(*Edit(tab, "edit15KnihaKapitolyOdStranky", 288, 64, 60),
                                      {"Od stránky", MezCisla(&TNMediaKnihaKapitola::OdStranky)}, zpravy);
    Popisek(tab, "Počet stran:", 218, 92, 70);
    m_pocetStran = new CisloPodseznamu(*Edit(tab, "edit15KnihaKapitolyPocetStran", 288, 92, 60),
                                       {"Počet stran", MezCisla(&TNMediaKnihaKapitola::PocetStran)}, zpravy);
    Popisek(tab, "Popis:", 218, 120, 70);
    m_memoPopis = Memo(tab, "memo15KnihaKapitolyPopis", 288, 120, 248, 170, 32000);

    connect(m_list, &QListWidget::currentRowChanged, this, &EditorKapitol::list15KnihaKapitolyClick);
    connect(m_btnPridat, &QPushButton::clicked, this, &EditorKapitol::label15KnihaKapitolyPridatClick);
    connect(m_btnSmazat, &QPushButton::clicked, this, &EditorKapitol::btn15KnihaKapitolySmazatClick);
    connect(m_btnVys, &QPushButton::clicked, this, &EditorKapitol::btn15KnihaKapitolyVysClick);
    connect(m_btnNiz, &QPushButton::clicked, this, &EditorKapitol::btn15KnihaKapitolyNizClick);
    connect(m_editNazev, &QLineEdit::textChanged, this, [this] {
        Zapis([this](TNMediaKnihaKapitola& kap) { kap.Nazev = ZQStringSNahradou(m_editNazev->text(), '?'); });
    });
    connect(m_memoPopis, &QPlainTextEdit::textChanged, this,
            [this] { Zapis([this](TNMediaKnihaKapitola& kap) { kap.Popis = TextMemo(*m_memoPopis); }); });
    // CisloPodseznamu calls PriZmene while the user types and when it corrects a value on leaving,
    // but not from its Zobraz, so loading a chapter does not come back through here.
    m_cislo->PriZmene = [this](int32_t h) { Zapis([h](TNMediaKnihaKapitola& kap) { kap.Cislo = h; }); };
    m_odStranky->PriZmene = [this](int32_t h) {
        Zapis([h](TNMediaKnihaKapitola& kap) { kap.OdStranky = h; });
    };
    m_pocetStran->PriZmene = [this](int32_t h) {
        Zapis([h](TNMediaKnihaKapitola& kap) { kap.PocetStran = h; });
    };

    // The list is still empty, so this shows a blank chapter and sets the buttons. It already asks
    // m_k for the record, which must therefore be available when the editor is built.
    list15KnihaKapitolyClick();
}

TNMediaKniha* EditorKapitol::Kniha() const {
    return m_k.Zaznam().UpravKniha();
}

// Returns -1 when there is no book, or when the row lies outside the chapters or the list. A
// result of 0 or more thus proves that Kniha() is not null, and the callers rely on that.
int32_t EditorKapitol::Vybrana() const {
    const TNMediaKniha* kniha = Kniha();
    const int32_t i = m_list->currentRow();
    return kniha != nullptr && i >= 0 && i < kniha->Kapitoly.Pocet() && i < m_list->count() ? i : -1;
}

void EditorKapitol::Zapis(const std::function<void(TNMediaKnihaKapitola&)>& krok) {
    TNMediaKniha* kniha = Kniha();
    const int32_t i = Vybrana();
    // Filling the fields fires textChanged as well; without m_nacita a half-loaded chapter would
    // be written back while it is being shown.
    if (m_nacita || kniha == nullptr || i < 0) {
        return;
    }
    krok(kniha->Kapitoly[i]);
    VyplnRadek(*m_list->item(i), kniha->Kapitoly[i]);
}

void EditorKapitol::Zobraz() {
    VypisSeznamKapitolDoListboxu();
    list15KnihaKapitolyClick();
}

void EditorKapitol::VypisSeznamKapitolDoListboxu() {
    const TNMediaKniha* kniha = Kniha();
    VypisRadky(*m_list, kniha != nullptr ? kniha->Kapitoly.Pocet() : 0,
               [kniha](QListWidgetItem& radek, int32_t i) { VyplnRadek(radek, kniha->Kapitoly[i]); });
}

void EditorKapitol::list15KnihaKapitolyClick() {
    const TNMediaKniha* kniha = Kniha();
    const int32_t i = Vybrana();
    m_nacita = true;
    // With nothing selected the fields show this default chapter; kniha is followed only for i >=
    // 0, when Vybrana has already checked it.
    const TNMediaKnihaKapitola prazdna;
    const TNMediaKnihaKapitola& k = i >= 0 ? kniha->Kapitoly[i] : prazdna;
    m_editNazev->setText(NaQString(k.Nazev));
    m_cislo->Zobraz(k.Cislo);
    m_odStranky->Zobraz(k.OdStranky);
    m_pocetStran->Zobraz(k.PocetStran);
    NastavTextMemo(*m_memoPopis, k.Popis);
    m_nacita = false;
    PovolTlacitka(m_btnSmazat, m_btnVys, m_btnNiz, i, kniha != nullptr ? kniha->Kapitoly.Pocet() : 0);
}

void EditorKapitol::VyberRadek(int32_t i) {
    {
        // Unblocked, currentRowChanged would load the fields a first time, yet it would not come
        // at all if the row number stayed the same. The explicit call at the end loads them once
        // in both cases.
        const QSignalBlocker ticho(m_list);
        m_list->setCurrentRow(i);
    }
    if (i >= 0 && i < m_list->count()) {
        m_list->scrollToItem(m_list->item(i));
    }
    list15KnihaKapitolyClick();
}

void EditorKapitol::label15KnihaKapitolyPridatClick() {
    TNMediaKniha* kniha = Kniha();
    if (kniha == nullptr) {
        return;
    }
    if (kniha->Kapitoly.Pocet() >= MaxKapitol) {
        ZpravaPlno(m_k.Prostredi.Zpravy, "další kapitolu", "kapitol", MaxKapitol);
        return;
    }
    const int32_t nova = kniha->Kapitoly.Pridej(TNString::ZUtf8("Název kapitoly"));
    if (nova < 0) {
        return;
    }
    VypisSeznamKapitolDoListboxu();
    VyberRadek(nova);
}

void EditorKapitol::btn15KnihaKapitolySmazatClick() {
    const int32_t i = Vybrana();
    if (i < 0) {
        return;
    }
    Kniha()->Kapitoly.Odeber(i);
    // After the removal the same row number can stand for another chapter, so the fields are
    // reloaded along with the list.
    Zobraz();
}

void EditorKapitol::Posun(int32_t o) {
    const int32_t i = Vybrana();
    const int32_t cil = i + o;
    // The test of i is needed beside the one of cil: with no selection, i = -1 and o = 1 give cil
    // = 0, which looks valid. It also comes first so that Kniha() is followed only when a book
    // exists.
    if (i < 0 || cil < 0 || cil >= Kniha()->Kapitoly.Pocet()) {
        return;
    }
    Kniha()->Kapitoly.Prohod(i, cil);
    VypisSeznamKapitolDoListboxu();
    // The selection follows the moved chapter, so pressing the button again moves the same one
    // further.
    VyberRadek(cil);
}

void EditorKapitol::btn15KnihaKapitolyVysClick() {
    Posun(-1);
}

void EditorKapitol::btn15KnihaKapitolyNizClick() {
    Posun(1);
}

}  // namespace diskotar
