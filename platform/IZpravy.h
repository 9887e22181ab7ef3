#pragma once

#include <string>

namespace diskotar {

// What a message box looks like and what the user may answer. The model reports
// every failure and asks every question through IZpravy, so each rule with a
// message can be tested without a display.
enum class TNIkona { Zadna, Informace, Varovani, Chyba, Otaznik };
enum class TNTlacitka { OK, AnoNe, AnoNeZrusit };
enum class TNOdpoved { OK, Ano, Ne, Zrusit };

class IZpravy {
public:
    virtual ~IZpravy() = default;
    // Text and caption are UTF-8: messages are composed from the program's own
    // literals and paths, and the window shows them as they are.
    virtual TNOdpoved Zobraz(const std::string& text, const std::string& titulek, TNIkona ikona,
                             TNTlacitka tlacitka) = 0;

    // The common form of the program: an error box with an OK button.
    void Chyba(const std::string& text, const std::string& titulek = "Chyba") {
        Zobraz(text, titulek, TNIkona::Chyba, TNTlacitka::OK);
    }
};

}  // namespace diskotar
