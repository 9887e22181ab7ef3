/*
 * Reads and writes one cover through the shared field routines of pole, and gathers the UTF-8
 * picture names of a cover list in list order, duplicates included.
 */
#include "catalogue/TNMediaObal.h"

#include "catalogue/BinarniPole.h"

namespace diskotar {

bool TNMediaObal::Nacti(TNVstup& vstup) {
    return pole::Nacti(vstup, *this);
}

bool TNMediaObal::Uloz(TNVystup& vystup) const {
    return pole::Uloz(vystup, *this);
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
