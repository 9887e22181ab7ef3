/*
 * Ties a check list on screen to a list of IDs in the record. Vypis draws the entries and checks
 * those whose IDs the record holds; after that, a change of an item runs UlozZaskrtnuti, which
 * rebuilds the IDs from the checks. Vypis blocks the list's signals, or its own filling would
 * overwrite the record.
 */
#include "dialog/zaznam/SeznamCiselniku.h"

#include <QListWidget>
#include <QSignalBlocker>
#include <algorithm>
#include <new>
#include <utility>

#include "catalogue/TNCiselnik.h"
#include "gui/TextQt.h"

namespace diskotar {

// The object is a child of the list widget, so it is deleted along with the list it refers to.
SeznamCiselniku::SeznamCiselniku(QListWidget& seznam, std::function<const TNCiselnik&()> ciselnik,
                                 std::function<std::vector<int32_t>&()> idZaznamu)
    : QObject(&seznam), m_seznam(seznam), m_ciselnik(std::move(ciselnik)), m_id(std::move(idZaznamu)) {
    connect(&m_seznam, &QListWidget::itemChanged, this, &SeznamCiselniku::UlozZaskrtnuti);
}

void SeznamCiselniku::Vypis() {
    const TNCiselnik& c = m_ciselnik();
    const std::vector<int32_t>& id = m_id();
    // Filling the list is not the user checking anything.
    const QSignalBlocker ticho(m_seznam);
    m_seznam.setUpdatesEnabled(false);
    m_seznam.clear();
    // Mark the checked positions first: one pass over the record's IDs, then one over
    // the entries, instead of a search per entry (lists of thousands stay instant).
    std::vector<char> zaskrtnute(static_cast<size_t>(c.Pocet()), 0);
    for (const int32_t i : id) {
        const int32_t pozice = c.NajdiID(i);
        // A negative position means that the code list has no such entry; a repeated ID just sets
        // the same mark again.
        if (pozice >= 0) {
            zaskrtnute[static_cast<size_t>(pozice)] = 1;
        }
    }
    for (int32_t i = 0; i < c.Pocet(); ++i) {
        auto* radek = new QListWidgetItem(NaQString(c.Polozky[static_cast<size_t>(i)].Nazev));
        radek->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        radek->setCheckState(zaskrtnute[static_cast<size_t>(i)] ? Qt::Checked : Qt::Unchecked);
        m_seznam.addItem(radek);
    }
    if (m_seznam.count() > 0) {
        m_seznam.setCurrentRow(0);
    }
    m_seznam.setUpdatesEnabled(true);
}

void SeznamCiselniku::UlozZaskrtnuti() {
    const TNCiselnik& c = m_ciselnik();
    std::vector<int32_t> nove;
    // The smaller count keeps both item(i) and IDNaPozici(i) in range should the code list have
    // changed since the last Vypis.
    const int pocet = std::min(m_seznam.count(), c.Pocet());
    for (int i = 0; i < pocet; ++i) {
        if (m_seznam.item(i)->checkState() == Qt::Checked) {
            nove.push_back(c.IDNaPozici(i));
        }
    }
    m_id() = std::move(nove);
}

}  // namespace diskotar
