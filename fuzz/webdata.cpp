// The server answer parser over arbitrary bytes. Every item it gives must stand in the
// answer, with a number only for a value of digits, and be found again by its name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "online/TNWebData.h"

using namespace diskotar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view odpoved(reinterpret_cast<const char*>(data), size);
    TNWebData polozky;
    polozky.Precti(odpoved);
    if (static_cast<size_t>(polozky.Pocet()) > TNWebData::MaxPolozek ||
        polozky.Pocet() > static_cast<int>(size / 4)) {
        std::abort();
    }
    size_t hodnoty = 0;
    for (int i = 0; i < polozky.Pocet(); ++i) {
        const TNWebDataItem& polozka = polozky.Polozka(i);
        hodnoty += polozka.Nazev.size() + polozka.Hodnota.size();
        if (polozka.Cislo < 0 || (polozka.Cislo != 0 && polozka.Hodnota.find_first_not_of("0123456789") !=
                                                            std::string_view::npos)) {
            std::abort();
        }
        if (odpoved.find("[" + polozka.Nazev + ":") == std::string_view::npos) {
            std::abort();
        }
        const int nalezena = polozky.NajdiPolozku(polozka.Nazev);
        if (nalezena < 0 || nalezena > i || polozky.Polozka(nalezena).Nazev != polozka.Nazev) {
            std::abort();
        }
    }
    if (hodnoty > size) {
        std::abort();  // nothing is made up beyond the answer itself
    }
    TNWebData znovu;
    znovu.Precti(odpoved);
    if (!(znovu == polozky)) {
        std::abort();
    }
    return 0;
}
