// The server's update-list reader over arbitrary bytes, and the name checks the list's
// entries go through. What it gives are the lines that are neither blank nor notes, each
// split at its first tab; a name that passes the check holds no path of its own.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "server/Aktualizace.h"

using namespace diskotar::server;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string vstup(reinterpret_cast<const char*>(data), size);
    std::istringstream in(vstup);
    const auto dvojice = NactiDvojice(in);
    if (!dvojice) {
        return 0;
    }
    size_t radku = 0;  // lines that are neither blank nor notes
    for (size_t od = 0; od < size;) {
        const size_t konec = std::min(vstup.find('\n', od), size);
        std::string_view radek = std::string_view(vstup).substr(od, konec - od);
        od = konec + 1;
        if (!radek.empty() && radek.back() == '\r') {
            radek.remove_suffix(1);
        }
        if (radek.empty() || radek.front() == '#') {
            continue;
        }
        ++radku;
    }
    if (radku != dvojice->size()) {
        std::abort();
    }
    size_t delka = 0;
    for (const auto& [nazev, cil] : *dvojice) {
        delka += nazev.size() + 1 + cil.size();
        if (nazev.find_first_of("\t\n") != std::string::npos || cil.find('\n') != std::string::npos ||
            (!nazev.empty() && nazev.front() == '#')) {
            std::abort();
        }
        if (vstup.find(nazev + '\t' + cil) == std::string::npos) {
            std::abort();
        }
        if (PlatneJmeno(nazev) && nazev.find_first_of("/\\:") != std::string::npos) {
            std::abort();
        }
        if (PlatnaSlozka(cil) && cil != "?" && (cil.find("..") != std::string::npos || cil.front() == '\\')) {
            std::abort();
        }
    }
    if (delka > size) {
        std::abort();
    }
    return 0;
}
