/*
 * Copies a range out of bytes held in memory, or refuses it whole.
 */
#include "core/ZdrojBajtu.h"

#include <cstring>

namespace diskotar {

bool TNBajtyVPameti::PrectiBezOvereni(uint64_t pozice, std::span<uint8_t> cil) const noexcept {
    // Subtracting cannot wrap as pozice + cil.size() could; of 10 bytes, pozice 8 leaves at most
    // 2.
    if (pozice > m_data.size() || cil.size() > m_data.size() - pozice) {
        return false;
    }
    if (!cil.empty()) {
        std::memcpy(cil.data(), m_data.data() + pozice, cil.size());
    }
    return true;
}

}  // namespace diskotar
