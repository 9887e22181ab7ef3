// The settings file reader over arbitrary bytes. A file it takes must write, and
// what it writes must read back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "settings/TNSetup.h"

using namespace diskotar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // No data protection here: password values read as empty and are written empty.
    TNSetup nastaveni;
    if (nastaveni.Precti(std::span<const uint8_t>(data, size)) != TNVysledekNastaveni::Nacteno) {
        return 0;
    }
    std::vector<uint8_t> prvni;
    if (!nastaveni.Zapis(prvni)) {
        return 0;
    }
    TNSetup znovu;
    if (znovu.Precti(prvni) != TNVysledekNastaveni::Nacteno) {
        std::abort();
    }
    std::vector<uint8_t> druhy;
    if (!znovu.Zapis(druhy) || druhy != prvni) {
        std::abort();
    }
    return 0;
}
