#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "catalogue/TNKolekce.h"
#include "core/TNString.h"

namespace diskotar {

// One cover of a record. The preview pictures made from Nahled belong to the
// window that shows them, not to the record.
struct TNMediaObal {
    static constexpr size_t MinVelikost = 10;

    TNString Soubor;    // text16 inverted: the picture's plain file name in the covers folder
    TNString Nahled;    // text32 plain: the bytes of a JPEG thumbnail
    TNString Nazev;     // text16 inverted
    TNString Poznamka;  // text16 inverted

    bool Nacti(TNVstup& vstup);
    bool Uloz(TNVystup& vystup) const;
    friend bool operator==(const TNMediaObal&, const TNMediaObal&) = default;
};

class TNMediaObaly : public TNKolekce<TNMediaObal> {
public:
    // The editor adds no cover beyond this; a file may hold more.
    static constexpr int32_t MaxPocet = 8;

    int32_t Pridej() { return PridejPrazdny(); }
};

// The picture file names (UTF-8) that the covers name, covers without a picture left out.
std::vector<std::string> SouboryObalu(const TNMediaObaly& obaly);

}  // namespace diskotar
