/*
 * Loads and saves the video part of a record, sorts its cast and resizes its three number lists.
 * Each Nacti and Uloz passes its own object to the generic routines in pole, so no field is named
 * here. The sort takes its text comparison from TNCommon, and the resizing methods share one
 * helper whose result they hand back.
 */
#include "catalogue/TNMediaVideo.h"
#include "core/NastavPocet.h"

#include <algorithm>

#include "catalogue/BinarniPole.h"
#include "core/TNCommon.h"

namespace diskotar {

bool TNMediaVideoStopa::Nacti(TNVstup& vstup) {
    return pole::Nacti(vstup, *this);
}

bool TNMediaVideoStopa::Uloz(TNVystup& vystup) const {
    return pole::Uloz(vystup, *this);
}

bool TNMediaVideoMedium::Nacti(TNVstup& vstup) {
    return pole::Nacti(vstup, *this);
}

bool TNMediaVideoMedium::Uloz(TNVystup& vystup) const {
    return pole::Uloz(vystup, *this);
}

bool TNMediaVideoPostava::Nacti(TNVstup& vstup) {
    return pole::Nacti(vstup, *this);
}

bool TNMediaVideoPostava::Uloz(TNVystup& vystup) const {
    return pole::Uloz(vystup, *this);
}

void TNMediaVideoPostavy::Setrid(int klic, const TNCommon& common) {
    if (klic != 1 && klic != 2) {
        // A key other than 1 or 2 leaves the characters in their present order.
        return;
    }
    // A stable sort gives exactly the order of the neighbour-exchange sort the
    // users know: ascending, equal names keep their order.
    auto text = [klic](const TNMediaVideoPostava& p) -> const TNString& {
        // The lambda's return type is a reference, so a comparison copies neither text.
        return klic == 1 ? p.Herec : p.Postava;
    };
    std::stable_sort(Polozky.begin(), Polozky.end(),
                     [&](const TNMediaVideoPostava& a, const TNMediaVideoPostava& b) {
                         // Strictly below zero, because std::stable_sort needs equal elements to
                         // compare as not less in both directions.
                         return common.PorovnejTexty(text(a), text(b)) < 0;
                     });
}

bool TNMediaVideo::NastavPocetRegionu(int32_t n) {
    return diskotar::NastavPocet(Regiony, n);
}

bool TNMediaVideo::NastavPocetZvuku(int32_t n) {
    return diskotar::NastavPocet(Zvuky, n);
}

bool TNMediaVideo::NastavPocetTitulku(int32_t n) {
    return diskotar::NastavPocet(Titulky, n);
}

bool TNMediaVideo::Nacti(TNVstup& vstup) {
    return pole::Nacti(vstup, *this);
}

bool TNMediaVideo::Uloz(TNVystup& vystup) const {
    return pole::Uloz(vystup, *this);
}

}  // namespace diskotar
