// The Tellico reader over arbitrary bytes: a zip archive or XML. A refused input says why and
// brings nothing; an accepted one brings records the database file can hold, and a catalogue
// takes them through its door.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "catalogue/CteniTellico.h"
#include "catalogue/ImportZaznamu.h"
#include "catalogue/TNMediaList.h"
#include "core/TNCommon.h"
#include "core/TNVystup.h"

using namespace diskotar;

namespace {
const TNCommon& Common() {
    static const TNCommon common;
    return common;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TNDavkaImportu davka = NactiTellico(std::span<const uint8_t>(data, size));
    if (!davka.Ok) {
        if (!davka.Zaznamy.empty() || davka.Chyba.empty()) {
            std::abort();
        }
        return 0;
    }
    for (const TNPripravenyZaznam& z : davka.Zaznamy) {
        TNVystup w;
        if (!z.Zaznam.Uloz(w) || z.Obaly.size() > static_cast<size_t>(TNMediaObaly::MaxPocet)) {
            std::abort();
        }
    }
    const auto pocet = static_cast<int32_t>(davka.Zaznamy.size());
    TNMediaList db(Common());
    db.NovaDatabaze();
    const TNVysledekImportu v = PridejDavku(davka, db, true);
    TNVystup w;
    if (!v.Ok || v.Pridano != pocet || db.Pocet() != pocet || !db.Uloz(w)) {
        std::abort();
    }
    return 0;
}
