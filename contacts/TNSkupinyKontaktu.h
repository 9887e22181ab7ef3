#pragma once

#include <cstdint>
#include <vector>

#include "contacts/TNSkupinaKontaktu.h"

namespace diskotar {

class TNVstup;
class TNVystup;

// The contact groups in display order (checklists and combo boxes show them so).
class TNSkupinyKontaktu {
public:
    // Smallest group on file: ID, colour, empty name and description.
    static constexpr size_t MinVelikost = 11;

    std::vector<TNSkupinaKontaktu> Skupiny;

    int32_t Pocet() const noexcept { return static_cast<int32_t>(Skupiny.size()); }

    // Appends a group; id -1 allocates the smallest non-negative ID no group of the
    // list uses. False when memory runs out or no ID is left.
    bool PridejSkupinu(int32_t id, uint32_t barva, const TNString& popis, const TNString& nazev);
    // Position of the group with this ID, -1 when none.
    int32_t NajdiSkupinu(int32_t id) const noexcept;
    // Removes the group at the position, keeping the order of the others.
    void VymazSkupinu(int32_t pozice);
    void ProhodSkupiny(int32_t a, int32_t b) noexcept;
    bool KopirujSkupiny(const TNSkupinyKontaktu& zdroj);
    // The five groups of a new address book, IDs 0 to 4.
    void VychoziSkupiny();

    // uint32 count, then ID, colour, name and description per group. A count the
    // remaining bytes cannot hold, or a truncated group, fails without allocating.
    bool Nacti(TNVstup& vstup);
    bool Uloz(TNVystup& vystup) const;

    // The smallest non-negative ID no group uses (-1 when none is left).
    int32_t VolneID() const;
};

}  // namespace diskotar
