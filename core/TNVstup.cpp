#include "core/TNVstup.h"

#include <algorithm>
#include <cstring>

namespace diskotar {

int32_t TNVstup::NactiCisloNaKonci(int sirka) noexcept {
    if (sirka < 1 || sirka > 4) {
        return 0;
    }
    const size_t n = static_cast<size_t>(sirka);
    if (Dopln(n)) {
        return NactiCislo(sirka);
    }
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
        AzNaKonec();
        return false;
    }
    // In pieces, so that a window never has to hold the whole block.
    auto* c = static_cast<uint8_t*>(cil);
    while (n) {
        if (VOkne() == 0 && !Dopln(1)) {
            m_preteceni = true;
            return false;
        }
        const size_t k = std::min(n, VOkne());
        std::memcpy(c, m_data + m_pozice, k);
        m_pozice += k;
        c += k;
        n -= k;
    }
    return true;
}

std::span<const uint8_t> TNVstup::Vezmi(size_t n) noexcept {
    if (Zbyva() < n || (VOkne() < n && !Dopln(n))) {
        AzNaKonec();
        return {};
    }
    std::span<const uint8_t> s(m_data + m_pozice, n);
    m_pozice += n;
    return s;
}

void TNVstup::AzNaKonec() noexcept {
    // What a source has beyond the window is given up unread: a failed read ends the
    // reading, and a damaged length must not make it fetch the rest of a large file.
    m_pozice = m_velikost;
    m_pred += m_za;
    m_za = 0;
    m_preteceni = true;
}

void TNVstup::Presun(size_t pozice) noexcept {
    if (pozice >= m_pred && pozice - m_pred <= m_velikost) {
        m_pozice = pozice - m_pred;
        return;
    }
    // Forward beyond the window: through the source, as far as it goes.
    while (pozice > Pozice() && m_za > 0) {
        m_pozice = m_velikost;
        if (!Dopln(1)) {
            break;
        }
        m_pozice = std::min(m_velikost, pozice - m_pred);
    }
    m_pozice = std::min(m_velikost, pozice >= m_pred ? pozice - m_pred : 0);
}

}  // namespace diskotar
