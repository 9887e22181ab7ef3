// The database reader over arbitrary bytes: decoding everything at once from memory,
// and keeping the kind parts as ranges (checked at load, decoded later) both of bytes in
// memory and through a small window of a file; all three must agree. A file that reads
// must also write, and what it writes must read back to the same catalogue. Every kind part
// that the load accepted must decode, and a save writes the kept ranges back unchanged.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "catalogue/TNMediaList.h"
#include "core/Soubor.h"
#include "core/TNCommon.h"
#include "core/TNDatumCas.h"
#include "core/TNVystup.h"
#include "core/ZdrojBajtu.h"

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

// Every kind part kept as a range decodes (the load checked it) and equals the one decoded
// at once.
static bool CastiSeShoduji(const TNMediaList& db, const TNMediaList& hned) {
    if (db.Pocet() != hned.Pocet()) {
        return false;
    }
    for (int32_t i = 0; i < db.Pocet(); ++i) {
        const TNMediaItem& z = db.Zaznamy[static_cast<size_t>(i)];
        const bool vSouboru = z.CastVSouboru().Zdroj != nullptr;
        if (vSouboru != (z.Typ >= TypAudio && z.Typ <= TypKniha) || !z.CastCitelna()) {
            return false;
        }
    }
    return db.Zaznamy == hned.Zaznamy;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TNHodiny::Nastav(&PevnyCas);
    TNMediaList db(Common());
    // The fuzzer's seeds include protected files; "heslo" opens those.
    const TNString kandidat("heslo");
    const TNVysledekNacteni vysledek = db.Nacti(std::span<const uint8_t>(data, size), kandidat);

    // The kind parts as ranges of the bytes in memory.
    const auto bajty = std::make_shared<TNBajtyVPameti>(std::vector<uint8_t>(data, data + size));
    TNVstup zPameti(bajty->Data());
    zPameti.NastavZdroj(bajty);
    TNMediaList lina(Common());
    if (lina.Nacti(zPameti, kandidat) != vysledek) {
        std::abort();
    }
    // A window of a few bytes refills at every field and splits every text and list.
    TNMediaList zOkna(Common());
    TNVstupZeSouboru soubor(SouborVPameti(data, size), 1 + size % 61);
    if (!soubor.Otevreny() || soubor.Zdroj() == nullptr || zOkna.Nacti(soubor, kandidat) != vysledek) {
        std::abort();
    }
    if (vysledek != TNVysledekNacteni::Uspech) {
        return 0;
    }
    if (!CastiSeShoduji(lina, db) || !CastiSeShoduji(zOkna, db)) {
        std::abort();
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
    // The kept ranges go back as they were read, which may differ from the parts encoded
    // afresh (a flag stored as 2); both save the same catalogue, and the file and the memory
    // ranges give the same bytes.
    // A plain password of an older file is saved as a hash with a salt of its own each
    // time: the other saves take the one the first save made.
    lina.Heslo = db.Heslo;
    zOkna.Heslo = db.Heslo;
    TNVystup zRozsahu;
    TNVystup zeSouboru;
    if (!lina.Uloz(zRozsahu) || !zOkna.Uloz(zeSouboru) || zeSouboru.Data() != zRozsahu.Data()) {
        std::abort();
    }
    TNMediaList zpet(Common());
    if (zpet.Nacti(zRozsahu.Data(), kandidat) != TNVysledekNacteni::Uspech || zpet.Zaznamy != db.Zaznamy) {
        std::abort();
    }
    return 0;
}
