#pragma once

#include <cstdint>

#include "core/TNString.h"

namespace diskotar {

// One contact group. Contacts refer to it by ID only.
struct TNSkupinaKontaktu {
    static constexpr uint32_t VychoziBarva = 0xFFFFFF;

    int32_t ID = 0;
    int32_t Pomocna = -1;  // runtime value of the windows, not stored
    uint32_t Barva = VychoziBarva;
    TNString Nazev;  // 8-bit prefix on file
    TNString Popis;  // 16-bit prefix on file
};

}  // namespace diskotar
