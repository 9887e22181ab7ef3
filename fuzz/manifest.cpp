// The update manifest reader over arbitrary bytes. It takes only the canonical form, so a
// manifest it takes is written back to the very same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "sluzby/Aktualizace.h"

using namespace diskotar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view vstup(reinterpret_cast<const char*>(data), size);
    const auto manifest = PrectiManifest(vstup);
    if (!manifest) {
        return 0;
    }
    std::string znovu = "diskotar-manifest\t1\t" + std::to_string(manifest->Verze) + '\n';
    for (const auto& p : manifest->Soubory) {
        std::string hex;
        for (const uint8_t b : p.Hash) {
            hex += "0123456789abcdef"[b >> 4];
            hex += "0123456789abcdef"[b & 15];
        }
        znovu += p.Nazev + '\t' + p.Slozka + '\t' + std::to_string(p.Velikost) + '\t' + hex + '\n';
    }
    if (znovu != vstup || manifest->Soubory.empty() ||
        manifest->Soubory.size() > TNAktualizace::MaxPocetSouboru) {
        std::abort();
    }
    return 0;
}
