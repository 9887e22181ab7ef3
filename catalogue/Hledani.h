#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/TNMediaItem.h"
#include "core/TNString.h"

namespace diskotar {

class TNMediaList;

// The items of comboKdeHledat: which record fields a search looks in.
enum : int32_t {
    HledatVsude = 0,  // the seven fields below, in this order
    HledatNazev = 1,
    HledatPuvodniNazev = 2,
    HledatInterpret = 3,
    HledatPopis = 4,
    HledatPoznamka = 5,
    HledatJazyk = 6,
    HledatZemePuvodu = 7,
    PocetPoliHledani = 8,
};

// A search text prepared once for many fields: the letters A-Z and a-z match
// either case, every other byte (letters with diacritics included) only itself,
// as TNString::Najdi does when not case-sensitive.
class TNHledanyText {
public:
    explicit TNHledanyText(std::string_view text);
    // Whether the text occurs in pole as a contiguous run. An empty search text
    // never occurs, nor does one longer than the field.
    bool Vyskyt(std::string_view pole) const noexcept;
    // Whether it occurs in the fields of the choice (HledatVsude: the first
    // field in table order that holds it ends the test); a choice outside
    // 0..7 looks in no field.
    bool Vyskyt(const TNMediaItem& zaznam, int32_t pole) const noexcept;

private:
    // The text with A-Z folded to lower case, and per byte the bit that folds
    // a letter of the field onto it (0x20 for a letter, 0 for any other byte).
    std::string m_vzor;
    std::string m_maska;
    // The two bytes the scan looks for first: the ones least likely in Czech
    // text (the same one twice in a one-byte text).
    size_t m_kotva = 0;
    size_t m_kotva2 = 0;

    bool ZbytekSouhlasi(const uint8_t* zacatek) const noexcept;
};

// Whether the search text hledany occurs in the record's fields of the choice pole.
bool ShodujeSe(const TNMediaItem& zaznam, const TNString& hledany, int32_t pole);

// The IDs, sorted ascending, of the records (deleted ones included) in whose
// fields of the choice the text occurs. prubeh, when given,
// hears the index of the record reached, at most about 100 times.
std::vector<int32_t> NajdiZaznamy(const TNMediaList& db, const TNString& hledany, int32_t pole,
                                  const std::function<void(int32_t)>& prubeh = {});

// Applies a search result on the main thread: Nalezeny of every record becomes
// whether its ID is among ids, the search result becomes valid and the search
// tab stale. IDs, not indices, so that records added or removed since the
// search began are judged by what they are. Two records sharing an ID (only a
// damaged file holds such) are found together.
void PouzijVysledek(TNMediaList& db, std::span<const int32_t> ids);

}  // namespace diskotar
