#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "contacts/TNIndexySkupin.h"
#include "core/TNString.h"

namespace diskotar {

class TNKontakty;

// The contacts the address-book list shows: indexes into the contact array, in
// array order, filtered by a group selection.
class TNIndexyKontaktu {
public:
    std::vector<int32_t> Polozky;
    int32_t Nalezeno = 0;
    TNIndexySkupin PosledniFiltr;

    // Rebuilds the entries from the address book; false when nothing had to be
    // rebuilt or memory ran out (the entries are then as they were).
    bool SestavIndex(const TNKontakty& kontakty, const TNIndexySkupin& vyber);
    // Hands the full names of the indexed contacts to the list, in entry order.
    void VypisDoSeznamu(const TNKontakty& kontakty, const std::function<void(const TNString&)>& pridej) const;

private:
    // The index is built at least once, and again whenever the contact array has
    // changed since (the needs re-sort flag alone is cleared by every sort, which
    // may run before the index is asked for).
    bool m_sestaven = false;
    uint64_t m_zmenaKontaktu = 0;
};

}  // namespace diskotar
