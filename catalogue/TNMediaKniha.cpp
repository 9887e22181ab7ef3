/*
 * Forwards the book part and its chapters to pole::Nacti and pole::Uloz; TNKolekce calls the
 * chapter members for each element of Kapitoly.
 */
#include "catalogue/TNMediaKniha.h"

#include "catalogue/BinarniPole.h"

namespace diskotar {

bool TNMediaKnihaKapitola::Nacti(TNVstup& vstup) {
    return pole::Nacti(vstup, *this);
}

bool TNMediaKnihaKapitola::Uloz(TNVystup& vystup) const {
    return pole::Uloz(vystup, *this);
}

bool TNMediaKniha::Nacti(TNVstup& vstup) {
    return pole::Nacti(vstup, *this);
}

bool TNMediaKniha::Uloz(TNVystup& vystup) const {
    return pole::Uloz(vystup, *this);
}

}  // namespace diskotar
