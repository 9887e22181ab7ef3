/*
 * Keeps which groups are selected and translates that state to and from a combo box, through codes
 * and row positions. ObnovVyber has to run after the group list is replaced, since the selection
 * methods work on the entries it builds. Kod sums the selection up as one code and PouzijKod sets
 * it from one, while PoziceZKodu and KodZPozice convert between codes and rows using only the
 * group list.
 */
#include "contacts/TNIndexySkupin.h"

#include <new>

#include "contacts/TNSkupinyKontaktu.h"

namespace diskotar {

bool TNIndexySkupin::ObnovVyber(const TNSkupinyKontaktu& skupiny) {
    if (!ObnovitVyber) {
        return true;
    }
    std::vector<Polozka> nove;
    try {
        nove.resize(skupiny.Skupiny.size());
    } catch (const std::bad_alloc&) {
        // ObnovitVyber stays set, so the next call tries again.
        return false;
    }
    for (size_t i = 0; i < nove.size(); ++i) {
        nove[i] = {static_cast<int32_t>(i), skupiny.Skupiny[i].ID, true};
    }
    Polozky = std::move(nove);
    Nezarazene = true;
    ObnovitVyber = false;
    return true;
}

void TNIndexySkupin::VyberVse(bool hodnota) noexcept {
    for (auto& p : Polozky) {
        p.Vybrana = hodnota;
    }
    Nezarazene = hodnota;
}

int32_t TNIndexySkupin::PocetVybranych() const noexcept {
    int32_t n = 0;
    for (const auto& p : Polozky) {
        n += p.Vybrana ? 1 : 0;
    }
    return n;
}

int32_t TNIndexySkupin::Kod() const noexcept {
    const int32_t vybranych = PocetVybranych();
    // Tested before the all case: with a single group that is selected, the result is its ID and
    // not KodVse.
    if (vybranych == 1) {
        for (const auto& p : Polozky) {
            if (p.Vybrana) {
                return p.ID;
            }
        }
    }
    // Without any group "all" and "none" coincide; the list then shows the unassigned.
    if (vybranych == 0) {
        return KodNezarazene;
    }
    if (vybranych == Pocet()) {
        return KodVse;
    }
    return KodVybrane;
}

void TNIndexySkupin::PouzijKod(int32_t kod) noexcept {
    if (kod == KodVse) {
        VyberVse(true);
    } else if (kod == KodNezarazene) {
        VyberVse(false);
        // VyberVse(false) has just cleared this flag too, so it must be set afterwards.
        Nezarazene = true;
    } else if (kod >= 0) {
        // An ID that no entry has leaves nothing selected. KodVybrane and other negative codes
        // reach no branch and keep the selection as it is.
        VyberVse(false);
        for (auto& p : Polozky) {
            if (p.ID == kod) {
                p.Vybrana = true;
            }
        }
    }
}

int32_t TNIndexySkupin::PoziceZKodu(const TNSkupinyKontaktu& skupiny, int32_t kod) noexcept {
    if (kod == KodNezarazene) {
        return skupiny.Pocet() + 1;
    }
    if (kod == KodVybrane) {
        return skupiny.Pocet() + 2;
    }
    if (kod >= 0) {
        // A group that no longer exists falls back to "all groups" (position 0).
        return skupiny.NajdiSkupinu(kod) + 1;
    }
    return 0;
}

int32_t TNIndexySkupin::KodZPozice(const TNSkupinyKontaktu& skupiny, int32_t pozice) noexcept {
    const int32_t n = skupiny.Pocet();
    // With 3 groups, rows 1 to 3 are the groups, 4 is KodNezarazene and 5 is KodVybrane; row 0 and
    // anything outside, such as -1, give KodVse.
    if (pozice >= 1 && pozice <= n) {
        return skupiny.Skupiny[static_cast<size_t>(pozice - 1)].ID;
    }
    if (pozice == n + 1) {
        return KodNezarazene;
    }
    if (pozice == n + 2) {
        return KodVybrane;
    }
    return KodVse;
}

bool operator==(const TNIndexySkupin& a, const TNIndexySkupin& b) noexcept {
    if (a.Polozky.size() != b.Polozky.size() || a.Nezarazene != b.Nezarazene) {
        return false;
    }
    for (size_t i = 0; i < a.Polozky.size(); ++i) {
        if (a.Polozky[i].Vybrana != b.Polozky[i].Vybrana) {
            return false;
        }
    }
    return true;
}

}  // namespace diskotar
