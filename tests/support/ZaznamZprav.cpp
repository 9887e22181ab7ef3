/*
 * Stands in for the message box in tests: each message is stored and answered at once from a queue
 * of scripted replies. The remaining functions compare a stored message with an expected one and
 * word both alike for failure reports.
 */
#include "tests/support/ZaznamZprav.h"

#include <utility>

namespace diskotar::test {

TNOdpoved ZaznamZprav::Zobraz(const std::string& text, const std::string& titulek, TNIkona ikona,
                              TNTlacitka tlacitka) {
    m_zpravy.push_back({text, titulek, ikona, tlacitka});
    if (!m_odpovedi.empty()) {
        const TNOdpoved o = m_odpovedi.front();
        m_odpovedi.pop_front();
        return o;
    }
    // With no reply left, a box with more than an OK button is answered Ano, so the code under
    // test takes the agreeing path unless a test scripts otherwise.
    return tlacitka == TNTlacitka::OK ? TNOdpoved::OK : TNOdpoved::Ano;
}

namespace {

const char* NazevIkony(TNIkona ikona) {
    switch (ikona) {
        case TNIkona::Zadna:
            return "no icon";
        case TNIkona::Informace:
            return "information";
        case TNIkona::Varovani:
            return "warning";
        case TNIkona::Chyba:
            return "error";
        case TNIkona::Otaznik:
            return "question";
    }
    return "?";
}

std::string Popis(const std::string& text, const std::string& titulek, std::optional<TNIkona> ikona) {
    return "\"" + titulek + "\": \"" + text + "\"" +
           (ikona ? std::string(" (") + NazevIkony(*ikona) + ")" : "");
}

}  // namespace

// An expectation without an icon matches any icon. The buttons aren't compared, so a test that
// cares about them must check Tlacitka itself.
bool operator==(const ZaznamZprav::Zprava& zprava, const OcekavanaZprava& ocekavana) {
    return zprava.Text == ocekavana.Text && zprava.Titulek == ocekavana.Titulek &&
           (!ocekavana.Ikona || zprava.Ikona == *ocekavana.Ikona);
}

std::string Popis(const ZaznamZprav::Zprava& zprava) {
    return Popis(zprava.Text, zprava.Titulek, zprava.Ikona);
}

std::string Popis(const OcekavanaZprava& ocekavana) {
    return Popis(ocekavana.Text, ocekavana.Titulek, ocekavana.Ikona);
}

void PrintTo(const ZaznamZprav::Zprava& zprava, std::ostream* os) {
    *os << Popis(zprava);
}

void PrintTo(const OcekavanaZprava& ocekavana, std::ostream* os) {
    *os << Popis(ocekavana);
}

}  // namespace diskotar::test
