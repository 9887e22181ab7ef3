/*
 * Keeps the catalogue password in Heslo, which is either empty for no password, ZnackaHashe
 * followed by a hash, or plain text without that prefix. NastavHeslo writes only the first two
 * forms, while JeHeslo accepts all three and picks the comparison by the prefix. A free function
 * takes the candidate to try from the settings.
 */
#include <string>

#include "catalogue/IHodnotyDatabaze.h"
#include "catalogue/TNMediaList.h"
#include "core/VymazTajne.h"
#include "platform/HesloHash.h"

namespace diskotar {

namespace {

// The text8 field that holds the password.
constexpr size_t MaxDelkaPole = 255;

}  // namespace

bool TNMediaList::HesloJeHash() const noexcept {
    return Heslo.Pohled().starts_with(ZnackaHashe);
}

bool TNMediaList::NastavHeslo(std::string_view heslo) {
    if (heslo.empty()) {
        VymazTajne(Heslo);
        return true;
    }
    std::string hash = HashHesla(heslo);
    // Checked before Heslo is touched, so a failed or oversized hash leaves the old password in
    // force.
    if (hash.empty() || ZnackaHashe.size() + hash.size() > MaxDelkaPole) {
        return false;
    }
    std::string ulozene(ZnackaHashe);
    ulozene += hash;
    VymazTajne(Heslo);
    Heslo.Prirad(ulozene);
    VymazTajne(ulozene);
    return true;
}

bool TNMediaList::JeHeslo(std::string_view kandidat) const {
    const std::string_view ulozene = Heslo.Pohled();
    if (ulozene.empty()) {
        return kandidat.empty();
    }
    if (ulozene.starts_with(ZnackaHashe)) {
        // A hash is never a match for the empty candidate of an unset password.
        return !kandidat.empty() && OverHeslo(ulozene.substr(ZnackaHashe.size()), kandidat);
    }
    return ulozene == kandidat;
}

TNString VezmiKandidataHesla(IHodnotyDatabaze& hodnoty) {
    TNString kandidat = hodnoty.PamatovatHesloDB() ? hodnoty.ZapamatovaneHesloDB() : hodnoty.VlozeneHesloDB();
    hodnoty.NastavVlozeneHesloDB(TNString());
    return kandidat;
}

}  // namespace diskotar
