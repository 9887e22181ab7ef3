#include <string>

#include "catalogue/PoleSouboru.h"
#include "catalogue/TNMediaList.h"
#include "platform/HesloHash.h"

namespace diskotar {

namespace {

// The text8 field that holds the password.
constexpr size_t MaxDelkaPole = 255;

void VymazRetezec(std::string& s) noexcept {
    volatile char* p = s.data();
    for (size_t i = 0; i < s.size(); ++i) {
        p[i] = 0;
    }
    s.clear();
}

}  // namespace

bool TNMediaList::HesloJeHash() const noexcept {
    return Heslo.Pohled().starts_with(ZnackaHashe);
}

bool TNMediaList::NastavHeslo(std::string_view heslo) {
    if (heslo.empty()) {
        pole::VymazTajne(Heslo);
        return true;
    }
    std::string hash = HashHesla(heslo);
    if (hash.empty() || ZnackaHashe.size() + hash.size() > MaxDelkaPole) {
        return false;
    }
    std::string ulozene(ZnackaHashe);
    ulozene += hash;
    pole::VymazTajne(Heslo);
    Heslo.Prirad(ulozene);
    VymazRetezec(ulozene);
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

}  // namespace diskotar
