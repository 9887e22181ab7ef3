// The CSV import over arbitrary bytes: the reader, the two formats told by their header rows
// and any other CSV through its guessed mapping. Records it accepts
// must fit the database file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/CteniCsv.h"
#include "catalogue/ImportZaznamu.h"
#include "catalogue/MapovaniCsv.h"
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
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        std::istringstream vstup(text);
        TNCteniCsv csv(vstup);
        std::vector<std::string> pole;
        while (csv.Dalsi(pole)) {
            if (pole.empty() || pole.size() > TNCteniCsv::MaxPoli) {
                std::abort();
            }
        }
    }
    {
        // Any other CSV: the preview, the guessed mapping and the whole file read with it.
        std::istringstream vstup(text);
        const TNNahledCsv nahled = NahledCsv(vstup, 5);
        if (nahled.Ok) {
            std::istringstream znovu(text);
            TNDavkaImportu davka = NactiCsvSMapovanim(znovu, OdhadniMapovani(nahled.Hlavicka));
            if (!davka.Ok && (davka.Chyba.empty() || !davka.Zaznamy.empty())) {
                std::abort();
            }
            TNMediaList db(Common());
            db.NovaDatabaze();
            const TNVysledekImportu v = PridejDavku(davka, db, true);
            TNVystup w;
            if (v.Ok && (v.Pridano != db.Pocet() || !db.Uloz(w))) {
                std::abort();
            }
        }
    }
    std::istringstream vstup(text);
    TNMediaList db(Common());
    db.NovaDatabaze();
    const TNVysledekImportu v = ImportujCsv(vstup, db);
    if (!v.Ok) {
        if (db.Pocet() != 0 || v.Chyba.empty()) {
            std::abort();  // a refused input adds nothing and says why
        }
        return 0;
    }
    TNVystup w;
    if (v.Pridano != db.Pocet() || !db.Uloz(w)) {
        std::abort();
    }
    return 0;
}
