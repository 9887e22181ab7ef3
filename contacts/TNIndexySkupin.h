#pragma once

#include <cstdint>
#include <vector>

namespace diskotar {

class TNSkupinyKontaktu;

// Which contact groups the address book shows: one entry per group, in group-list
// order, and whether contacts without a group are shown too.
class TNIndexySkupin {
public:
    // Filter codes of the address book's group combo box; 0 and above is a group ID.
    static constexpr int32_t KodVse = -1;
    static constexpr int32_t KodNezarazene = -2;
    static constexpr int32_t KodVybrane = -3;

    struct Polozka {
        int32_t Pozice = 0;  // index into the group list
        int32_t ID = 0;
        bool Vybrana = false;
    };

    std::vector<Polozka> Polozky;
    bool Nezarazene = false;
    bool ObnovitVyber = true;  // set whenever the group list is replaced

    int32_t Pocet() const noexcept { return static_cast<int32_t>(Polozky.size()); }

    // When a rebuild is due: one selected entry per group, unassigned shown. False
    // only when memory runs out (the selection is then as it was).
    bool ObnovVyber(const TNSkupinyKontaktu& skupiny);
    void VyberVse(bool hodnota) noexcept;
    int32_t PocetVybranych() const noexcept;

    // The combo-box code of this selection (the unassigned flag does not enter it).
    int32_t Kod() const noexcept;
    // Applies a code chosen in the combo box.
    void PouzijKod(int32_t kod) noexcept;
    static int32_t PoziceZKodu(const TNSkupinyKontaktu& skupiny, int32_t kod) noexcept;
    static int32_t KodZPozice(const TNSkupinyKontaktu& skupiny, int32_t pozice) noexcept;

    // Same count, the same selected flags entry by entry and the same unassigned flag.
    friend bool operator==(const TNIndexySkupin& a, const TNIndexySkupin& b) noexcept;
};

}  // namespace diskotar
