#include "catalogue/TNMediaObal.h"

#include "catalogue/PoleSouboru.h"

namespace diskotar {

bool TNMediaObal::Nacti(TNVstup& vstup) {
    // The thumbnail is a JPEG picture: its bytes are stored as they are.
    return pole::Nacti16(vstup, Soubor) && Nahled.Nacti(vstup, true, 32, false) &&
           pole::Nacti16(vstup, Nazev) && pole::Nacti16(vstup, Poznamka);
}

bool TNMediaObal::Uloz(TNVystup& vystup) const {
    bool ok = pole::Uloz16(vystup, Soubor, "Soubor");
    ok &= Nahled.Uloz(vystup, true, 32, false, "Nahled");
    ok &= pole::Uloz16(vystup, Nazev, "Nazev");
    ok &= pole::Uloz16(vystup, Poznamka, "Poznamka");
    return ok;
}

std::vector<std::string> SouboryObalu(const TNMediaObaly& obaly) {
    std::vector<std::string> soubory;
    for (const auto& obal : obaly.Polozky) {
        if (!obal.Soubor.Prazdny()) {
            soubory.push_back(obal.Soubor.Utf8());
        }
    }
    return soubory;
}

}  // namespace diskotar
