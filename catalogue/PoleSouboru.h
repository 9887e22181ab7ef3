#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

#include "core/TNDatumCas.h"
#include "core/TNString.h"
#include "core/TNVstup.h"
#include "core/TNVystup.h"

// Field helpers shared by the readers and writers of the database file. Every text
// of the file is stored with inverted bytes unless a field says plain.
namespace diskotar::pole {

inline bool Nacti8(TNVstup& vstup, TNString& text) {
    return text.Nacti(vstup, true, 8, true);
}
inline bool Nacti16(TNVstup& vstup, TNString& text) {
    return text.Nacti(vstup, true, 16, true);
}
inline bool Nacti32(TNVstup& vstup, TNString& text) {
    return text.Nacti(vstup, true, 32, true);
}

inline bool Uloz8(TNVystup& vystup, const TNString& text, const char* nazev) {
    return text.Uloz(vystup, true, 8, true, nazev);
}
inline bool Uloz16(TNVystup& vystup, const TNString& text, const char* nazev) {
    return text.Uloz(vystup, true, 16, true, nazev);
}
inline bool Uloz32(TNVystup& vystup, const TNString& text, const char* nazev) {
    return text.Uloz(vystup, true, 32, true, nazev);
}

// Dates and date-times hold only some of their parts on file; the others are
// those of a new value, whatever the field held before.
inline void NactiDatum(TNVstup& vstup, TNDatumCas& datum) {
    datum = TNDatumCas();
    datum.NactiDatum(vstup);
}
inline void NactiDatumCas(TNVstup& vstup, TNDatumCas& datum) {
    datum = TNDatumCas();
    datum.NactiDatumCas(vstup);
}

// An ID list: int32 count, then count int32 values. A negative count or one the
// remaining bytes cannot hold fails before anything is allocated.
inline bool NactiSeznamID(TNVstup& vstup, std::vector<int32_t>& seznam) {
    const int32_t pocet = vstup.NactiCislo(4);
    if (vstup.Preteceni() || !vstup.MuzeObsahovat(pocet, 4)) {
        return false;
    }
    const auto bajty = vstup.Vezmi(static_cast<size_t>(pocet) * 4);
    try {
        seznam.resize(static_cast<size_t>(pocet));
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (size_t i = 0; i < seznam.size(); ++i) {
        const uint8_t* b = bajty.data() + 4 * i;
        seznam[i] =
            static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                                 static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24);
    }
    return true;
}

inline void UlozSeznamID(TNVystup& vystup, const std::vector<int32_t>& seznam) {
    vystup.UlozCislo(static_cast<int64_t>(seznam.size()), 4);
    for (const int32_t id : seznam) {
        vystup.UlozCislo(id, 4);
    }
}

// Permanent removal of the marked elements (KOdstraneni) in the order users know:
// walking from the start, each marked element changes place with the last
// unmarked one when that lies after it; then the marked tail is cut off. The
// unmarked elements from the end therefore fill the gaps. One pass from each end.
template <class T>
void ZhustitOznacene(std::vector<T>& prvky) {
    size_t konec = prvky.size();  // one past the last position that may still hold an unmarked element
    for (size_t i = 0; i < konec; ++i) {
        if (!prvky[i].KOdstraneni) {
            continue;
        }
        while (konec > i + 1 && prvky[konec - 1].KOdstraneni) {
            --konec;
        }
        if (konec <= i + 1) {
            break;  // everything from i on is marked
        }
        std::swap(prvky[i], prvky[konec - 1]);
        --konec;
    }
    size_t zbyva = prvky.size();
    while (zbyva > 0 && prvky[zbyva - 1].KOdstraneni) {
        --zbyva;
    }
    prvky.erase(prvky.begin() + static_cast<std::ptrdiff_t>(zbyva), prvky.end());
}

}  // namespace diskotar::pole
