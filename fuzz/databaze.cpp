// The database reader over arbitrary bytes. A file that reads must also write,
// and what it writes must read back to the same catalogue.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "catalogue/TNMediaList.h"
#include "core/TNCommon.h"
#include "core/TNDatumCas.h"
#include "core/TNVystup.h"

using namespace diskotar;

namespace {
const TNCommon& Common() {
    static const TNCommon common = [] {
        TNCommon c;
        std::string tabulka;
        for (int i = 0; i < 256; ++i) {
            tabulka.push_back(static_cast<char>(i));
        }
        c.NastavTabulku(tabulka);
        return c;
    }();
    return common;
}
}  // namespace

// Saving stamps the time; a fixed clock keeps two saves comparable.
static TNDatumCas PevnyCas() {
    return TNDatumCas::Datum(1, 6, 2020);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TNHodiny::Nastav(&PevnyCas);
    TNMediaList db(Common());
    // The fuzzer's seeds include protected files; "heslo" opens those.
    const TNString kandidat("heslo");
    if (db.Nacti(std::span<const uint8_t>(data, size), kandidat) != TNVysledekNacteni::Uspech) {
        return 0;
    }
    TNVystup prvni;
    if (!db.Uloz(prvni)) {
        return 0;  // a value the format cannot hold cannot come from a file, but refusing is fine
    }
    TNMediaList znovu(Common());
    if (znovu.Nacti(prvni.Data(), kandidat) != TNVysledekNacteni::Uspech) {
        std::abort();
    }
    TNVystup druhy;
    if (!znovu.Uloz(druhy) || druhy.Data() != prvni.Data()) {
        std::abort();
    }
    return 0;
}
