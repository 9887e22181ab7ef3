/*
 * Counts events per key in one-hour windows, under one mutex.
 */
#include "server/Omezovac.h"

#include <iterator>

namespace diskotar::server {

bool Omezovac::Povol(const std::string& klic, int64_t ted) {
    std::lock_guard zamek(m_zamek);
    if (m_okna.size() >= kUklidOd) {
        std::erase_if(m_okna, [ted](const auto& okno) { return ted - okno.second.Od >= Hodina; });
    }
    Okno& okno = m_okna[klic];
    // A clock that was set back also starts a new window; otherwise the key could stay refused for
    // longer than an hour.
    if (okno.Pocet == 0 || ted - okno.Od >= Hodina || ted < okno.Od) {
        okno = {ted, 0};
    }
    if (okno.Pocet >= m_limit) {
        return false;
    }
    ++okno.Pocet;
    return true;
}

}  // namespace diskotar::server
