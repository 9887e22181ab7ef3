/*
 * Each message is stored before the reply is chosen; Vymaz clears only the messages, so unused
 * scripted replies stay queued for later calls.
 */
#include "tests/support/ZaznamZprav.h"

namespace diskotar::test {

TNOdpoved ZaznamZprav::Zobraz(const std::string& text, const std::string& titulek, TNIkona ikona,
                              TNTlacitka tlacitka) {
    m_zpravy.push_back({text, titulek, ikona, tlacitka});
    if (!m_odpovedi.empty()) {
        const TNOdpoved o = m_odpovedi.front();
        m_odpovedi.pop_front();
        return o;
    }
    return tlacitka == TNTlacitka::OK ? TNOdpoved::OK : TNOdpoved::Ano;
}

}  // namespace diskotar::test
