/*
 * Manages the list of contact groups and its form in the contacts file. The position in Skupiny is
 * the display order, while the ID is what contacts store, so groups can be moved without touching
 * a contact. New groups get the lowest free ID unless the caller names one, and copying between
 * the stored list and the working list either succeeds whole or changes nothing.
 */
#include "contacts/TNSkupinyKontaktu.h"

#include <algorithm>
#include <climits>
#include <new>
#include <utility>

#include "core/TNVstup.h"
#include "core/TNVystup.h"

namespace diskotar {

int32_t TNSkupinyKontaktu::VolneID() const {
    // Sort a copy of the IDs once instead of probing every candidate against the list.
    std::vector<int32_t> id;
    id.reserve(Skupiny.size());
    // Negative IDs are left out because the search starts at 0 and could never meet them.
    for (const auto& s : Skupiny) {
        if (s.ID >= 0) {
            id.push_back(s.ID);
        }
    }
    std::sort(id.begin(), id.end());
    int32_t kandidat = 0;
    // For the IDs 0, 1, 1, 3 the candidate goes to 1, then 2; the second 1 is smaller and is
    // passed over, 3 is larger and ends the search, and the result is 2.
    for (const int32_t i : id) {
        if (i == kandidat) {
            if (kandidat == INT32_MAX) {
                return -1;
            }
            ++kandidat;
        } else if (i > kandidat) {
            break;
        }
    }
    return kandidat;
}

// Popis comes before Nazev here and both have the same type, so swapped arguments would still
// compile. An ID other than -1 is taken as given, without a check whether a group already has it.
bool TNSkupinyKontaktu::PridejSkupinu(int32_t id, uint32_t barva, const TNString& popis,
                                      const TNString& nazev) {
    if (id == -1) {
        id = VolneID();
        if (id < 0) {
            return false;
        }
    }
    try {
        TNSkupinaKontaktu s;
        s.ID = id;
        s.Barva = barva;
        s.Nazev = nazev;
        s.Popis = popis;
        Skupiny.push_back(std::move(s));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// When several groups share an ID, the first in display order is returned.
int32_t TNSkupinyKontaktu::NajdiSkupinu(int32_t id) const noexcept {
    for (size_t i = 0; i < Skupiny.size(); ++i) {
        if (Skupiny[i].ID == id) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

void TNSkupinyKontaktu::VymazSkupinu(int32_t pozice) {
    if (pozice < 0 || pozice >= Pocet()) {
        return;
    }
    Skupiny.erase(Skupiny.begin() + pozice);
}

void TNSkupinyKontaktu::ProhodSkupiny(int32_t a, int32_t b) noexcept {
    if (a < 0 || b < 0 || a >= Pocet() || b >= Pocet() || a == b) {
        return;
    }
    // The ID travels with its group, so contacts keep their membership.
    std::swap(Skupiny[static_cast<size_t>(a)], Skupiny[static_cast<size_t>(b)]);
}

bool TNSkupinyKontaktu::KopirujSkupiny(const TNSkupinyKontaktu& zdroj) {
    if (this == &zdroj) {
        return true;
    }
    try {
        // The copy is made aside: if memory runs out, the old groups are still there, which
        // UlozUpravySkupin relies on.
        std::vector<TNSkupinaKontaktu> kopie = zdroj.Skupiny;
        Skupiny = std::move(kopie);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void TNSkupinyKontaktu::VychoziSkupiny() {
    Skupiny.clear();
    const char* nazvy[] = {"Rodina", "Přátelé", "Kolegové", "Zákaznící", "Konkurenti"};
    // The position doubles as the ID, so the order of the names fixes which ID each one gets.
    for (int32_t i = 0; i < 5; ++i) {
        PridejSkupinu(i, TNSkupinaKontaktu::VychoziBarva, TNString(), TNString::ZUtf8(nazvy[i]));
    }
}

// The list is emptied first and again on each later failure, so false always leaves no groups
// behind.
bool TNSkupinyKontaktu::Nacti(TNVstup& vstup) {
    Skupiny.clear();
    const int32_t pocet = vstup.NactiCislo(4);
    // The 11 bytes are 4 for the ID, 4 for the colour, and 1 and 2 for the length prefixes of two
    // empty texts.
    if (vstup.Preteceni() || !vstup.MuzeObsahovat(pocet, MinVelikost)) {
        return false;
    }
    try {
        Skupiny.resize(static_cast<size_t>(pocet));
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (auto& s : Skupiny) {
        s.ID = vstup.NactiCislo(4);
        s.Barva = static_cast<uint32_t>(vstup.NactiCislo(4));
        if (!s.Nazev.Nacti(vstup, true, 8, true) || !s.Popis.Nacti(vstup, true, 16, true)) {
            Skupiny.clear();
            return false;
        }
    }
    // The text reads report their own failure, but a cut-off ID or colour shows up only here.
    if (vstup.Preteceni()) {
        Skupiny.clear();
        return false;
    }
    return true;
}

// Field order, widths and the 8-bit and 16-bit prefixes must match Nacti. A failed text does not
// stop the loop, so on false the buffer holds an unusable file, which TNKontakty::Uloz empties.
bool TNSkupinyKontaktu::Uloz(TNVystup& vystup) const {
    vystup.UlozCislo(Pocet(), 4);
    bool ok = true;
    for (const auto& s : Skupiny) {
        vystup.UlozCislo(s.ID, 4);
        vystup.UlozCislo(s.Barva, 4);
        ok &= s.Nazev.Uloz(vystup, true, 8, true, "Skupiny.Nazev");
        ok &= s.Popis.Uloz(vystup, true, 16, true, "Skupiny.Popis");
    }
    return ok;
}

}  // namespace diskotar
