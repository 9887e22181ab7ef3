/*
 * Maps list rows to catalogue records and turns a row into text. A row number leads through the
 * current tab's Polozky to a record index and from there to an entry of Zaznamy; both steps are
 * range-checked on each request, because the row count is set separately from those lists. Setting
 * a catalogue empties the rows, so NastavPocet has to follow before rows appear.
 */
#include "mainwindow/seznam/ModelSeznamu.h"

#include "catalogue/TNMediaList.h"
#include "catalogue/TextBunky.h"
#include "gui/TextQt.h"

namespace diskotar {

ModelSeznamu::ModelSeznamu(QObject* rodic) : QAbstractListModel(rodic), m_formatDatumu(VychoziFormatDatumu) {}

void ModelSeznamu::NastavDatabazi(TNMediaList* db) {
    beginResetModel();
    m_db = db;
    m_pocet = 0;
    endResetModel();
}

// A mode outside 0..3 falls back to 0, so 4 gives 0 and Sloupce() can index the catalogue's column
// sets with m_rezim directly.
void ModelSeznamu::NastavRezim(int rezim) {
    m_rezim = rezim >= 0 && rezim <= 3 ? rezim : 0;
}

const TNSloupce* ModelSeznamu::Sloupce() const {
    return m_db == nullptr ? nullptr : &m_db->Sloupce[static_cast<size_t>(m_rezim)];
}

TNFiltr* ModelSeznamu::Filtr() const {
    if (m_db == nullptr || m_db->Zalozka < 0 || m_db->Zalozka >= static_cast<int>(m_db->Filtry.size())) {
        return nullptr;
    }
    return &m_db->Filtry[static_cast<size_t>(m_db->Zalozka)];
}

void ModelSeznamu::NastavPocet(int pocet) {
    beginResetModel();
    m_pocet = pocet > 0 ? pocet : 0;
    endResetModel();
}

int ModelSeznamu::IndexZaznamu(int radek) const {
    const TNFiltr* filtr = Filtr();
    // Filtr() is also null without a catalogue, so m_db can be used below. With Polozky[2].Index =
    // 17, row 2 gives 17 in a catalogue of 20 records and -1 in one of 10.
    if (filtr == nullptr || radek < 0 || radek >= m_pocet ||
        static_cast<size_t>(radek) >= filtr->Polozky.size()) {
        return -1;
    }
    const int32_t index = filtr->Polozky[static_cast<size_t>(radek)].Index;
    return index >= 0 && index < m_db->Pocet() ? index : -1;
}

const TNMediaItem* ModelSeznamu::Zaznam(int radek) const {
    const int index = IndexZaznamu(radek);
    return index < 0 ? nullptr : &m_db->Zaznamy[static_cast<size_t>(index)];
}

int ModelSeznamu::rowCount(const QModelIndex& rodic) const {
    return rodic.isValid() ? 0 : m_pocet;
}

Qt::ItemFlags ModelSeznamu::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                           : Qt::NoItemFlags;
}

QVariant ModelSeznamu::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) {
        return {};
    }
    const TNMediaItem* zaznam = Zaznam(index.row());
    const TNSloupce* sloupce = Sloupce();
    if (zaznam == nullptr || sloupce == nullptr) {
        return QString();
    }
    QString text;
    bool prvni = true;
    for (const TNSloupec& s : sloupce->Sloupce) {
        if (!s.Viditelny) {
            continue;
        }
        // The flag, not an empty text, marks the first cell: an empty first cell followed by "A"
        // still gives a tab and then "A", so cell positions can be counted.
        if (!prvni) {
            text += QLatin1Char('\t');
        }
        prvni = false;
        const TNKlicSloupce klic = KlicSloupce(s.Klic.Pohled());
        text += NaQString(
            TextBunky(*zaznam, m_db->Pujcky, klic, 1, s.Radku, m_formatDatumu, &m_db->Zaznamy).Text);
        if (s.Radku > 1) {
            text += QLatin1Char('\n');
            text += NaQString(
                TextBunky(*zaznam, m_db->Pujcky, klic, 2, s.Radku, m_formatDatumu, &m_db->Zaznamy).Text);
        }
    }
    return text;
}

}  // namespace diskotar
