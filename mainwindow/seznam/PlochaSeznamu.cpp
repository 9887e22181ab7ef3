#include "mainwindow/seznam/PlochaSeznamu.h"

#include <QResizeEvent>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

#include "mainwindow/seznam/HlavickaSeznamu.h"
#include "mainwindow/seznam/ModelSeznamu.h"
#include "mainwindow/seznam/PanelNahledu.h"
#include "mainwindow/seznam/SeznamZaznamu.h"

namespace diskotar {

PlochaSeznamu::PlochaSeznamu(QWidget* rodic) : QWidget(rodic) {
    setObjectName(QStringLiteral("p2PlochaSeznamu"));
    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(0, 0, 0, 0);
    sloupec->setSpacing(0);

    m_hlavicka = new HlavickaSeznamu(this);
    sloupec->addWidget(m_hlavicka);

    m_rozdeleni = new QSplitter(Qt::Vertical, this);
    m_rozdeleni->setObjectName(QStringLiteral("split2Plocha"));
    m_rozdeleni->setHandleWidth(SirkaRozdelovace);
    m_rozdeleni->setChildrenCollapsible(false);
    m_rozdeleni->setOpaqueResize(true);
    m_seznam = new SeznamZaznamu(m_rozdeleni);
    m_nahled = new PanelNahledu(m_rozdeleni);
    m_rozdeleni->addWidget(m_seznam);
    m_rozdeleni->addWidget(m_nahled);
    // A taller window gives its height to the list; the panel keeps its own.
    m_rozdeleni->setStretchFactor(0, 1);
    m_rozdeleni->setStretchFactor(1, 0);
    Rozdelovac()->setObjectName(QStringLiteral("split2Detail"));
    sloupec->addWidget(m_rozdeleni, 1);

    m_nahled->setMinimumHeight(PanelNahledu::MinVyska);
    m_nahled->hide();

    connect(m_seznam, &SeznamZaznamu::VyskaRadkuZmenena, this, [this](int) { OmezVyskuNahledu(); });
    connect(m_rozdeleni, &QSplitter::splitterMoved, this, [this](int, int) {
        if (m_nahled->isVisible()) {
            m_vyskaNahledu = m_nahled->height();
            emit VyskaNahleduZmenena(m_vyskaNahledu);
        }
    });
    OmezVyskuNahledu();
}

QSplitterHandle* PlochaSeznamu::Rozdelovac() const {
    return m_rozdeleni->handle(1);
}

void PlochaSeznamu::NastavDatabazi(TNMediaList* db, TNDatabaze* databaze) {
    m_seznam->NastavDatabazi(db, databaze);
    m_nahled->NastavDatabazi(databaze);
}

void PlochaSeznamu::NastavRezim(int rezim) {
    m_seznam->NastavRezim(rezim);
}

void PlochaSeznamu::ZobrazVHlavicce() {
    m_hlavicka->ZobrazVHlavicce(m_seznam->Model().Sloupce());
}

void PlochaSeznamu::NastavVyskuNahledu(int vyska) {
    m_vyskaNahledu = std::max(PanelNahledu::MinVyska, vyska);
    if (!m_nahled->isHidden()) {
        NastavVyskuPanelu(m_vyskaNahledu);
        OmezVyskuNahledu();
    }
}

int PlochaSeznamu::VyskaNahledu() const {
    return m_nahled->isVisible() ? m_nahled->height() : m_vyskaNahledu;
}

int PlochaSeznamu::MaxVyskaNahledu() const {
    // Header, splitter bar, one row of the list and 5 pixels stay above the panel.
    const int zbyva = height() - m_hlavicka->height() - SirkaRozdelovace - m_seznam->VyskaRadku() - 5;
    return std::max(PanelNahledu::MinVyska, zbyva);
}

void PlochaSeznamu::NastavVyskuPanelu(int vyska) {
    const int celkem = std::max(0, m_rozdeleni->height() - SirkaRozdelovace);
    if (celkem <= 0) {
        // Not laid out yet: the sizes are taken as they are and the panel keeps its
        // height when the list area gets its real size.
        m_rozdeleni->setSizes({std::max(1, m_seznam->VyskaRadku() + 5), vyska});
        return;
    }
    m_rozdeleni->setSizes({std::max(0, celkem - vyska), vyska});
}

void PlochaSeznamu::OmezVyskuNahledu() {
    // The list never gets smaller than one row, so neither dragging the splitter nor
    // making the window smaller can hide every row.
    m_seznam->setMinimumHeight(m_seznam->VyskaRadku() + 5);
    if (m_nahled->isHidden() || m_rozdeleni->height() <= SirkaRozdelovace) {
        return;
    }
    const int vyska = m_nahled->height();
    const int omezena = std::clamp(vyska, PanelNahledu::MinVyska, MaxVyskaNahledu());
    if (omezena != vyska) {
        NastavVyskuPanelu(omezena);
    }
}

QString PlochaSeznamu::ZobrazNahled() {
    const bool bylSkryty = m_nahled->isHidden();
    m_nahled->setEnabled(m_zobrazitNahled);
    Rozdelovac()->setEnabled(m_zobrazitNahled);
    m_nahled->setVisible(m_zobrazitNahled);
    // The splitter learns of the shown panel only from a posted layout request; its
    // bar must be in place before the panel gets its height.
    m_rozdeleni->refresh();
    if (bylSkryty && m_zobrazitNahled) {
        NastavVyskuPanelu(m_vyskaNahledu);
        OmezVyskuNahledu();
    }
    const TNMediaItem* zaznam = m_zobrazitNahled ? m_seznam->AktualniZaznam() : nullptr;
    m_nahled->Zobraz(zaznam);
    return PanelNahledu::TextTlacitkaPujcky(zaznam);
}

void PlochaSeznamu::resizeEvent(QResizeEvent* udalost) {
    QWidget::resizeEvent(udalost);
    OmezVyskuNahledu();
}

}  // namespace diskotar
