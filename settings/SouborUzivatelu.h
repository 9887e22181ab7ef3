#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "core/TNString.h"
#include "settings/TNUzivatel.h"

namespace diskotar {

class TNVystup;

enum class TNVysledekUzivatelu {
    Nacteno,
    ChybiSoubor,  // missing or unreadable
    CiziSoubor,   // another signature or another version
    Poskozeny,    // the right header, but the accounts cannot be read to the end
};

// The values of the users file beside the accounts.
struct TNHodnotySouboruUzivatelu {
    int32_t IdInstalace = -1;
    // Values of the file that this program does not use, carried through unchanged.
    uint8_t Rezerva1 = 0;
    TNString Rezerva2;
    int32_t Rezerva3 = -1;
    uint8_t Rezerva4 = 0;
    int32_t Rezerva5 = 0;
};

// The users file: its format, and the file in the users folder, which is never
// overwritten when it was there but could not be taken.
class TNSouborUzivatelu {
public:
    static constexpr const char* NazevSouboru = "diskotar1.users.dat";
    static constexpr const char* Podpis = "Vemk_UsersFile";
    static constexpr int Verze = 1;
    // A file that was there but not taken is kept under this suffix when the list is saved.
    static constexpr const char* PriponaNenacteneho = ".nenacteny";
    // A users file holds a handful of short records.
    static constexpr size_t MaxVelikostSouboru = 16u << 20;

    // Reads the bytes of a users file; the accounts, the current one and the values are
    // replaced (the passwords of the old accounts wiped) only when the whole file could be
    // read. The current index is one of the accounts, or -1 when there are none.
    static TNVysledekUzivatelu Precti(std::span<const uint8_t> data, std::vector<TNUzivatel>& ucty,
                                      int& aktualni, TNHodnotySouboruUzivatelu& hodnoty);
    // Writes the accounts as they are; the writer reports a refused value.
    static void Zapis(std::span<const TNUzivatel> ucty, int aktualni,
                      const TNHodnotySouboruUzivatelu& hodnoty, TNVystup& v);

    // Reads slozkaUzivatelu/diskotar1.users.dat as Precti does. Whether a file was there
    // but not taken is remembered for Uloz.
    TNVysledekUzivatelu Nacti(const std::filesystem::path& slozkaUzivatelu, std::vector<TNUzivatel>& ucty,
                              int& aktualni, TNHodnotySouboruUzivatelu& hodnoty);
    bool NacteniZachovaSoubor() const noexcept { return !m_nenacteny.empty(); }
    // Writes the whole file through a temporary file. A file found but not taken is moved
    // aside first, never overwritten.
    bool Uloz(const std::filesystem::path& slozkaUzivatelu, std::span<const uint8_t> data);

private:
    std::filesystem::path m_nenacteny;
};

}  // namespace diskotar
