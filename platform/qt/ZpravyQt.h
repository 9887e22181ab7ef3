#pragma once

#include "platform/IZpravy.h"

namespace diskotar {

// The program's message boxes as Qt message boxes over the active window, with the
// Czech button captions. Enter gives the first button (OK or Ano); Esc and the window's
// close button give the harmless answer: OK, Ne, or Zrušit where the box has it.
class ZpravyQt final : public IZpravy {
public:
    TNOdpoved Zobraz(const std::string& text, const std::string& titulek, TNIkona ikona,
                     TNTlacitka tlacitka) override;
};

}  // namespace diskotar
