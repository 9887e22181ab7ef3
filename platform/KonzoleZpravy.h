#pragma once

#include <cstdio>

#include "platform/IZpravy.h"

namespace diskotar {

// Messages of the command-line tool: written to standard error; questions are
// answered with the safe choice (No / Cancel), because a tool over files must
// never change anything on a guess.
class KonzoleZpravy final : public IZpravy {
public:
    explicit KonzoleZpravy(std::FILE* vystup = stderr) : m_vystup(vystup) {}
    TNOdpoved Zobraz(const std::string& text, const std::string& titulek, TNIkona ikona,
                     TNTlacitka tlacitka) override;

private:
    std::FILE* m_vystup;
};

}  // namespace diskotar
