/*
 * Forwards the audio structs to pole::Nacti and pole::Uloz; TNKolekce calls the track and medium
 * members for each element, and a false from Nacti empties that collection and fails its read.
 */
#include "catalogue/TNMediaAudio.h"

#include "catalogue/BinarniPole.h"

namespace diskotar {

bool TNMediaAudioStopa::Nacti(TNVstup& vstup) {
    return pole::Nacti(vstup, *this);
}

bool TNMediaAudioStopa::Uloz(TNVystup& vystup) const {
    return pole::Uloz(vystup, *this);
}

bool TNMediaAudioMedium::Nacti(TNVstup& vstup) {
    return pole::Nacti(vstup, *this);
}

bool TNMediaAudioMedium::Uloz(TNVystup& vystup) const {
    return pole::Uloz(vystup, *this);
}

bool TNMediaAudio::Nacti(TNVstup& vstup) {
    return pole::Nacti(vstup, *this);
}

bool TNMediaAudio::Uloz(TNVystup& vystup) const {
    return pole::Uloz(vystup, *this);
}

}  // namespace diskotar
