/*
 * Turns a group selection into the list of contact positions to show, and passes the names of
 * those contacts on. SestavIndex has to run before VypisDoSeznamu, which reads the positions it
 * left in Polozky. The selection and the contacts' change count are remembered, so that asking
 * again without a change costs no rebuild.
 */
#include "contacts/TNIndexyKontaktu.h"

#include <algorithm>
#include <new>

#include "contacts/TNKontakty.h"

namespace diskotar {

bool TNIndexyKontaktu::SestavIndex(const TNKontakty& kontakty, const TNIndexySkupin& vyber) {
    if (m_sestaven && vyber == PosledniFiltr && !kontakty.PotrebaSetridit &&
        m_zmenaKontaktu == kontakty.ZmenaKontaktu()) {
        return false;
    }
    const auto& seznam = kontakty.Kontakty;
    std::vector<int32_t> nove;
    std::vector<int32_t> vybrane;
    try {
        // Reserved for the worst case, every contact shown, so that the push_back calls outside
        // the try block never allocate.
        nove.reserve(seznam.size());
        for (const auto& p : vyber.Polozky) {
            if (p.Vybrana) {
                vybrane.push_back(p.ID);
            }
        }
        PosledniFiltr = vyber;
    } catch (const std::bad_alloc&) {
        return false;
    }
    std::sort(vybrane.begin(), vybrane.end());

    const int32_t pocetVybranych = vyber.PocetVybranych();
    for (size_t i = 0; i < seznam.size(); ++i) {
        const auto& k = seznam[i];
        bool zobrazit;
        if (pocetVybranych == vyber.Pocet()) {
            zobrazit = true;
        } else if (pocetVybranych > 0) {
            // One selected group is enough: with groups 2 and 3 selected, a contact in {7, 3, 9}
            // fails on 7, passes on 3, and 9 is not looked up.
            zobrazit = vyber.Nezarazene && k.Skupiny.empty();
            for (const int32_t id : k.Skupiny) {
                if (zobrazit) {
                    break;
                }
                zobrazit = std::binary_search(vybrane.begin(), vybrane.end(), id);
            }
        } else {
            zobrazit = k.Skupiny.empty();
        }
        if (zobrazit) {
            nove.push_back(static_cast<int32_t>(i));
        }
    }
    Polozky = std::move(nove);
    Nalezeno = static_cast<int32_t>(Polozky.size());
    m_sestaven = true;
    m_zmenaKontaktu = kontakty.ZmenaKontaktu();
    return true;
}

void TNIndexyKontaktu::VypisDoSeznamu(const TNKontakty& kontakty,
                                      const std::function<void(const TNString&)>& pridej) const {
    for (const int32_t i : Polozky) {
        // Positions beyond the contact array, possible once it has shrunk since the build, are
        // skipped.
        if (i >= 0 && static_cast<size_t>(i) < kontakty.Kontakty.size()) {
            pridej(kontakty.Kontakty[static_cast<size_t>(i)].CeleJmeno);
        }
    }
}

}  // namespace diskotar
