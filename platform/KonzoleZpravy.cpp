/*
 * Prints caption and text to the stream it holds, then answers from the button set alone, without
 * waiting for input.
 */
#include "platform/KonzoleZpravy.h"

namespace diskotar {

TNOdpoved KonzoleZpravy::Zobraz(const std::string& text, const std::string& titulek, TNIkona ikona,
                                TNTlacitka tlacitka) {
    (void)ikona;
    std::fprintf(m_vystup, "%s: %s\n", titulek.c_str(), text.c_str());
    switch (tlacitka) {
        case TNTlacitka::OK:
            return TNOdpoved::OK;
        case TNTlacitka::AnoNe:
            return TNOdpoved::Ne;
        case TNTlacitka::AnoNeZrusit:
            return TNOdpoved::Zrusit;
    }
    // Reached only when tlacitka holds a value outside its named enumerators.
    return TNOdpoved::OK;
}

}  // namespace diskotar
