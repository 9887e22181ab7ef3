// The JSON reader of the command-line tool over arbitrary bytes. A document it
// accepts must give a database that writes and reads back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "catalogue/TNMediaList.h"
#include "core/TNCommon.h"
#include "core/TNDatumCas.h"
#include "core/TNVystup.h"
#include "tools/JsonDatabaze.h"

using namespace diskotar;

namespace {
const TNCommon& Common() {
    static const TNCommon common;
    return common;
}
TNDatumCas PevnyCas() {
    return TNDatumCas::Datum(1, 6, 2020);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TNHodiny::Nastav(&PevnyCas);
    std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
    TNMediaList db(Common());
    if (!nastroj::JsonNaDatabazi(text, db).Ok) {
        return 0;
    }
    TNVystup w;
    if (!db.Uloz(w)) {
        std::abort();  // an accepted document must fit the file
    }
    TNMediaList zpet(Common());
    if (zpet.Nacti(w.Data(), db.Heslo) != TNVysledekNacteni::Uspech) {
        std::abort();
    }
    return 0;
}
