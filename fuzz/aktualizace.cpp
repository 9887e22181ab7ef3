// The update state reader over arbitrary bytes. A file it takes must write back to
// the very same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/TNVystup.h"
#include "online/TNUpdate.h"

using namespace diskotar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TNUpdate aktualizace;
    const std::span<const uint8_t> vstup(data, size);
    if (!aktualizace.Precti(vstup)) {
        return 0;
    }
    TNVystup vystup;
    if (!aktualizace.Zapis(vystup)) {
        std::abort();  // everything read fits the file again
    }
    TNUpdate znovu;
    if (!znovu.Precti(vystup.Data()) || !(znovu == aktualizace)) {
        std::abort();
    }
    return 0;
}
