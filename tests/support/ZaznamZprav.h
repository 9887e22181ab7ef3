#pragma once

#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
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

// A message a test expects: exactly this text and caption, and this icon when one is
// given. Compared with a recorded message by EXPECT_EQ or QCOMPARE (include
// tests/support/ZpravyQt.h for Qt Test's report), which print both when they differ.
struct OcekavanaZprava {
    OcekavanaZprava(std::string text, std::string titulek, std::optional<TNIkona> ikona = std::nullopt)
        : Text(std::move(text)), Titulek(std::move(titulek)), Ikona(ikona) {}

    std::string Text;
    std::string Titulek;
    std::optional<TNIkona> Ikona;
};

bool operator==(const ZaznamZprav::Zprava& zprava, const OcekavanaZprava& ocekavana);
// "caption: text (icon)", for the failure reports.
std::string Popis(const ZaznamZprav::Zprava& zprava);
std::string Popis(const OcekavanaZprava& ocekavana);
// GoogleTest's printers.
void PrintTo(const ZaznamZprav::Zprava& zprava, std::ostream* os);
void PrintTo(const OcekavanaZprava& ocekavana, std::ostream* os);

}  // namespace diskotar::test
