/*
 * Builds a horizontal header whose sections mirror the visible columns of a column set, and turns
 * clicks and resizes into signals. A private model holds the captions, since QHeaderView takes its
 * sections from a model's columns. ZobrazVHlavicce refills that model along with two vectors that
 * run parallel to the sections: the column's index in the set and whether it can be sorted by. The
 * click handler, the press handler and IndexSloupce look sections up in these vectors, while
 * m_plneni keeps a refill from being reported as a user's resize.
 */
#include "mainwindow/seznam/HlavickaSeznamu.h"

#include <QAbstractTableModel>
#include <QMouseEvent>
#include <QResizeEvent>
#include <algorithm>

#include "core/TNSloupce.h"
#include "gui/KresleniBunek.h"

namespace diskotar {

// The header's sections and captions; the header needs a model to have sections.
class HlavickaSeznamu::Popisky : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The reset makes the attached header drop its sections and ask columnCount again, so the
    // number of sections follows the number of captions.
    void Nastav(QStringList popisky) {
        beginResetModel();
        m_popisky = std::move(popisky);
        endResetModel();
    }
    int rowCount(const QModelIndex& = {}) const override { return 0; }
    int columnCount(const QModelIndex& rodic = {}) const override {
        return rodic.isValid() ? 0 : static_cast<int>(m_popisky.size());
    }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    QVariant headerData(int sekce, Qt::Orientation smer, int role) const override {
        if (smer == Qt::Horizontal && role == Qt::DisplayRole && sekce >= 0 && sekce < m_popisky.size()) {
            return m_popisky.at(sekce);
        }
        return {};
    }

private:
    QStringList m_popisky;
};

HlavickaSeznamu::HlavickaSeznamu(QWidget* rodic)
    : QHeaderView(Qt::Horizontal, rodic), m_popisky(new Popisky(this)) {
    setObjectName(QStringLiteral("header2Seznam"));
    QFont pismo(QStringLiteral("Arial"));
    pismo.setPixelSize(11);
    setFont(pismo);
    setFixedHeight(Vyska);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setHighlightSections(false);
    setStretchLastSection(false);
    setSectionsMovable(false);
    setMinimumSectionSize(4);
    // The main window offers the pop-up menu of the columns.
    setContextMenuPolicy(Qt::CustomContextMenu);
    setModel(m_popisky);
    // Sections count only visible columns: with column 1 of three hidden, m_sloupce is {0, 2} and
    // a click on section 1 emits 2.
    connect(this, &QHeaderView::sectionClicked, this, [this](int sekce) {
        const size_t i = static_cast<size_t>(sekce);
        if (sekce >= 0 && i < m_sloupce.size() && m_raditelne[i]) {
            emit SloupecKliknut(m_sloupce[i]);
        }
    });
    connect(this, &QHeaderView::sectionResized, this, [this](int, int, int) {
        if (!m_plneni) {
            emit SirkyZmeneny(Sirky());
        }
    });
}

void HlavickaSeznamu::ZobrazVHlavicce(const TNSloupce* sloupce) {
    m_plneni = true;
    // The previous state is put back at the end, so a caller that had already switched updates off
    // keeps them off.
    const bool aktualizovat = updatesEnabled();
    setUpdatesEnabled(false);
    QStringList popisky;
    std::vector<int> sirky;
    std::vector<bool> menitelne;
    m_sloupce.clear();
    m_raditelne.clear();
    if (sloupce != nullptr) {
        for (int i = 0; i < sloupce->Pocet(); ++i) {
            const TNSloupec& s = sloupce->Sloupce[static_cast<size_t>(i)];
            if (!s.Viditelny) {
                continue;
            }
            popisky.append(PopisekSloupce(s));
            sirky.push_back(std::max(0, s.Sirka));
            menitelne.push_back(s.MenitelnaSirka);
            m_sloupce.push_back(i);
            m_raditelne.push_back(s.Raditelny);
        }
    }
    // The sections must exist before their mode and width can be set, so the reset comes first.
    // Each changed width then fires sectionResized, which m_plneni silences until the last one is
    // in place.
    m_popisky->Nastav(popisky);
    for (int sekce = 0; sekce < static_cast<int>(sirky.size()); ++sekce) {
        const size_t i = static_cast<size_t>(sekce);
        setSectionResizeMode(sekce, menitelne[i] ? QHeaderView::Interactive : QHeaderView::Fixed);
        resizeSection(sekce, sirky[i]);
    }
    setUpdatesEnabled(aktualizovat);
    m_plneni = false;
}

int HlavickaSeznamu::IndexSloupce(int sekce) const {
    return sekce >= 0 && static_cast<size_t>(sekce) < m_sloupce.size() ? m_sloupce[static_cast<size_t>(sekce)]
                                                                       : -1;
}

// A width's position is its section number, not the column's index in the set; IndexSloupce maps
// one to the other when columns are hidden.
QList<int> HlavickaSeznamu::Sirky() const {
    QList<int> sirky;
    sirky.reserve(count());
    for (int sekce = 0; sekce < count(); ++sekce) {
        sirky.append(sectionSize(sekce));
    }
    return sirky;
}

void HlavickaSeznamu::mousePressEvent(QMouseEvent* udalost) {
    // Clickability is one switch for the whole header; set it for the section under
    // the pointer, so a non-sortable column neither looks pressed nor reports a click.
    // Resizing at a section's edge works either way.
    const int sekce = logicalIndexAt(udalost->position().toPoint());
    setSectionsClickable(sekce >= 0 && static_cast<size_t>(sekce) < m_raditelne.size() &&
                         m_raditelne[static_cast<size_t>(sekce)]);
    QHeaderView::mousePressEvent(udalost);
}

void HlavickaSeznamu::resizeEvent(QResizeEvent* udalost) {
    QHeaderView::resizeEvent(udalost);
    // A change of height alone is not reported.
    if (udalost->size().width() != udalost->oldSize().width()) {
        emit VelikostZmenena(udalost->size().width());
    }
}

}  // namespace diskotar
