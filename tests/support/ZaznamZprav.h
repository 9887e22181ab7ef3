#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/IZpravy.h"

namespace diskotar::test {

// The message double of the tests: records every message and answers with the
// scripted replies in order (OK, or the first button's "Ano" when none is left).
class ZaznamZprav final : public IZpravy {
public:
    struct Zprava {
        std::string Text;
        std::string Titulek;
        TNIkona Ikona;
        TNTlacitka Tlacitka;
    };

    TNOdpoved Zobraz(const std::string& text, const std::string& titulek, TNIkona ikona,
                     TNTlacitka tlacitka) override;

    void Odpovez(TNOdpoved odpoved) { m_odpovedi.push_back(odpoved); }
    const std::vector<Zprava>& Zpravy() const { return m_zpravy; }
    void Vymaz() { m_zpravy.clear(); }

private:
    std::vector<Zprava> m_zpravy;
    std::deque<TNOdpoved> m_odpovedi;
};

}  // namespace diskotar::test
