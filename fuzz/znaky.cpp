// The collation table as read from "znaky.dat", and comparisons under it: any
// table must give a consistent order (antisymmetric, zero on equal texts).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/TNCommon.h"

using namespace diskotar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view vse(reinterpret_cast<const char*>(data), size);
    const size_t tabulka = size < TNCommon::VelikostTabulky ? size : TNCommon::VelikostTabulky;
    TNCommon common;
    common.NastavTabulku(vse.substr(0, tabulka));
    const std::string_view zbytek = vse.substr(tabulka);
    const std::string_view a = zbytek.substr(0, zbytek.size() / 2);
    const std::string_view b = zbytek.substr(zbytek.size() / 2);
    const int ab = common.PorovnejTexty(a, b);
    const int ba = common.PorovnejTexty(b, a);
    if ((ab < 0) != (ba > 0) || (ab == 0) != (ba == 0) || common.PorovnejTexty(a, a) != 0) {
        std::abort();
    }
    return 0;
}
