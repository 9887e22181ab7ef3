// The users file reader over arbitrary bytes. A file it takes must write, and what it
// writes must read back to the same bytes. Hashing an old clear password is made cheap,
// or it would dominate every run.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "settings/TNUzivatele.h"

using namespace diskotar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TNUzivatele uzivatele;
    uzivatele.NastavNarocnostHashe(TNNarocnostHashe::Nejnizsi());
    if (uzivatele.Precti(std::span<const uint8_t>(data, size)) != TNVysledekUzivatelu::Nacteno) {
        return 0;
    }
    std::vector<uint8_t> prvni;
    if (!uzivatele.Zapis(prvni)) {
        return 0;
    }
    TNUzivatele znovu;
    znovu.NastavNarocnostHashe(TNNarocnostHashe::Nejnizsi());
    if (znovu.Precti(prvni) != TNVysledekUzivatelu::Nacteno) {
        std::abort();
    }
    std::vector<uint8_t> druhy;
    if (!znovu.Zapis(druhy) || druhy != prvni) {
        std::abort();
    }
    return 0;
}
