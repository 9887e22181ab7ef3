#pragma once

#include <cstdint>
#include <vector>

namespace diskotar {

class IZpravy;

// One shown line of a list: the identifier of the record (or loan) and its index.
struct TNJedenFiltr {
    int32_t ID = 0;
    int32_t Index = -1;
    friend bool operator==(const TNJedenFiltr&, const TNJedenFiltr&) = default;
};

// The filter settings and the shown lines of one list (a record tab or the loans list).
struct TNFiltr {
    std::vector<TNJedenFiltr> Polozky;
    bool Zastaraly = true;
    int32_t AktualniRadek = -1;
    int32_t HorniRadek = -1;
    bool BezVyberu = false;
    bool Audio = true;
    bool Video = true;
    bool Kniha = true;
    // Record tabs: 0 all, 1 only not lent, 2 only lent. Loans list: 0 all,
    // 1 not returned, 2 returned.
    int32_t Pujcky = 0;

    void Vyprazdni() {
        Polozky.clear();
        Zastaraly = true;
        AktualniRadek = -1;
        HorniRadek = -1;
        BezVyberu = false;
    }
};

// A list's shown lines could not be rebuilt for want of memory: the program's one message
// for it, shown when zpravy is given.
void OznamNesestavenyFiltr(IZpravy* zpravy);

}  // namespace diskotar
