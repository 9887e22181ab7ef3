// The online lookup's answer over arbitrary bytes, for each kind. Whatever the server sends,
// the found record and the record it is applied to must stay writable to the database file,
// reading it leaves the code lists alone, and using it may add only a bounded number of names.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "catalogue/TNMediaList.h"
#include "core/TNCommon.h"
#include "core/TNVystup.h"
#include "online/TNWebData.h"
#include "sluzby/Vyhledani.h"

using namespace diskotar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const TNCommon common;
    const std::string_view odpoved(reinterpret_cast<const char*>(data), size);
    TNWebData polozky;
    polozky.Precti(odpoved);
    const int32_t druhy[] = {TypAudio, TypVideo, TypKniha, 0};
    for (const int32_t druh : druhy) {
        TNMediaList db(common);
        const int32_t kategorie = db.Kategorie.Pocet();
        TNNalezenyZaznam nalezeny;
        const int vysledek = PrevezmiNalezenyZaznam(polozky, druh, nalezeny);
        if (vysledek < 0 || vysledek > 2 || db.Kategorie.Pocet() != kategorie ||
            db.KlicovaSlova.Pocet() != 0) {
            std::abort();
        }
        TNVystup v;
        if (!nalezeny.Zaznam.Uloz(v)) {
            std::abort();
        }
        TNMediaItem zaznam;
        zaznam.Obnov();
        zaznam.NastavTyp(druh);
        PouzijNalezenyZaznam(nalezeny, db.Kategorie, db.KlicovaSlova, zaznam);
        if (!zaznam.Uloz(v) || db.Kategorie.Pocet() > kategorie + static_cast<int32_t>(MaxNovychNazvu) ||
            db.KlicovaSlova.Pocet() > static_cast<int32_t>(MaxNovychNazvu) ||
            !db.Kategorie.Uloz(v, "Kategorie") || !db.KlicovaSlova.Uloz(v, "KlicovaSlova")) {
            std::abort();
        }
    }
    return 0;
}
