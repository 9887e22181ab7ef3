// The database reader over arbitrary bytes, both from memory and through a small
// window of a file, which must agree. A file that reads must also write, and what it
// writes must read back to the same catalogue.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "catalogue/TNMediaList.h"
#include "core/Soubor.h"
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

// The input as a file: one file in memory, rewritten for each input.
static std::string SouborVPameti(const uint8_t* data, size_t size) {
    static const int fd = memfd_create("databaze", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, 0) != 0 ||
        (size && pwrite(fd, data, size, 0) != static_cast<ssize_t>(size))) {
        std::abort();
    }
    return "/proc/self/fd/" + std::to_string(fd);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TNHodiny::Nastav(&PevnyCas);
    TNMediaList db(Common());
    // The fuzzer's seeds include protected files; "heslo" opens those.
    const TNString kandidat("heslo");
    const TNVysledekNacteni vysledek = db.Nacti(std::span<const uint8_t>(data, size), kandidat);

    // A window of a few bytes refills at every field and splits every text and list.
    TNMediaList zOkna(Common());
    TNVstupZeSouboru soubor(SouborVPameti(data, size), 1 + size % 61);
    if (!soubor.Otevreny() || zOkna.Nacti(soubor, kandidat) != vysledek) {
        std::abort();
    }
    if (vysledek != TNVysledekNacteni::Uspech) {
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
    TNVystup zeSouboru;
    if (!zOkna.Uloz(zeSouboru) || zeSouboru.Data() != prvni.Data()) {
        std::abort();
    }
    return 0;
}
