/*
 * Holds one colour and moves it through the program's binary streams: Uloz writes the components
 * as three one-byte numbers and Nacti reads them back in the same order, so the two must change
 * together.
 */
#pragma once

#include <cstdint>

#include "core/TNVstup.h"
#include "core/TNVystup.h"

namespace diskotar {

// A colour of three one-byte components, stored in field order.
struct TNBarva {
    // A colour nobody has set has 255 in each component.
    uint8_t R = 255;
    uint8_t G = 255;
    uint8_t B = 255;

    void Nastav(uint8_t r, uint8_t g, uint8_t b) noexcept {
        R = r;
        G = g;
        B = b;
    }
    void Nacti(TNVstup& vstup) noexcept {
        R = static_cast<uint8_t>(vstup.NactiCislo(1));
        G = static_cast<uint8_t>(vstup.NactiCislo(1));
        B = static_cast<uint8_t>(vstup.NactiCislo(1));
    }
    void Uloz(TNVystup& vystup) const {
        vystup.UlozCislo(R, 1);
        vystup.UlozCislo(G, 1);
        vystup.UlozCislo(B, 1);
    }
    friend bool operator==(const TNBarva&, const TNBarva&) = default;
};

}  // namespace diskotar
