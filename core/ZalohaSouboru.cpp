/*
 * Names backup copies and makes the timestamped one, reporting a missing folder or failed copy as
 * a result value with an empty path.
 */
#include "core/ZalohaSouboru.h"

#include <cstdio>
#include <system_error>
#include <utility>

#include "core/TNCommon.h"

namespace diskotar {

namespace fs = std::filesystem;

fs::path NazevZalohy(const fs::path& soubor, const TNDatumCas& cas) {
    char predpona[32];
    // Zero padding keeps name order equal to time order: 5 March 2024, 07:09 gives 20240305_0709_.
    std::snprintf(predpona, sizeof predpona, "%04u%02u%02u_%02u%02u_", unsigned{cas.Rok}, unsigned{cas.Mesic},
                  unsigned{cas.Den}, unsigned{cas.Hodina}, unsigned{cas.Minuta});
    fs::path nazev(predpona);  // digits and underscores only
    // Appends without a separator; the operator / would turn the prefix into a directory.
    nazev += soubor.filename();
    return nazev;
}

std::string NazevJednorazoveZalohy(const fs::path& soubor, const TNDatumCas& den) {
    char predpona[40];
    std::snprintf(predpona, sizeof predpona, "Záloha %04u-%02u-%02u ", unsigned{den.Rok}, unsigned{den.Mesic},
                  unsigned{den.Den});
    // UTF-8 whatever the platform's native path encoding; its char8_t units are then copied one by
    // one into a plain string.
    const std::u8string nazev = soubor.filename().u8string();
    return predpona + std::string(nazev.begin(), nazev.end());
}

TNZaloha ZalohujSCasem(const fs::path& soubor, const fs::path& slozka, const TNDatumCas& cas) {
    std::error_code ec;
    // With the error code, a folder that cannot be queried counts as missing instead of throwing.
    if (slozka.empty() || !fs::is_directory(slozka, ec)) {
        return {TNVysledekZalohy::SlozkaChybi, {}};
    }
    fs::path kopie = slozka / NazevZalohy(soubor, cas);
    if (!TNCommon::ZkopirujSoubor(soubor, kopie)) {
        return {TNVysledekZalohy::KopieSelhala, {}};
    }
    return {TNVysledekZalohy::Zalohovano, std::move(kopie)};
}

}  // namespace diskotar
