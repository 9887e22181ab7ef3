#include "core/TNVstup.h"

#include <cstring>

namespace diskotar {

int32_t TNVstup::NactiCisloNaKonci(int sirka) noexcept {
    if (sirka < 1 || sirka > 4) {
        return 0;
    }
    const size_t n = static_cast<size_t>(sirka);
    // Each missing byte is the stream's end value (-1) shifted into place and added.
    int64_t v = 0;
    for (size_t i = 0; i < n; ++i) {
        int64_t b = -1;
        if (m_pozice < m_velikost) {
            b = m_data[m_pozice++];
        }
        v += b * (int64_t{1} << (8 * i));
    }
    m_preteceni = true;
    return static_cast<int32_t>(v);
}

bool TNVstup::NactiBajty(void* cil, size_t n) noexcept {
    if (Zbyva() < n) {
        m_pozice = m_velikost;
        m_preteceni = true;
        return false;
    }
    if (n) {
        std::memcpy(cil, m_data + m_pozice, n);
    }
    m_pozice += n;
    return true;
}

std::span<const uint8_t> TNVstup::Vezmi(size_t n) noexcept {
    if (Zbyva() < n) {
        m_pozice = m_velikost;
        m_preteceni = true;
        return {};
    }
    std::span<const uint8_t> s(m_data + m_pozice, n);
    m_pozice += n;
    return s;
}

}  // namespace diskotar
