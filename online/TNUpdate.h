#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "core/TNString.h"

namespace diskotar {

class TNVystup;

// One file of a downloaded update.
struct TNSouborAktualizace {
    static constexpr size_t MinVelikost = 14;  // two flags, two empty texts, two sizes

    bool Stazeno = false;
    bool Nainstalovano = false;
    TNString NazevSouboru;  // 2-byte prefix on file
    TNString CilovaSlozka;  // relative to the program folder, "?" for the program folder itself
    int32_t CelkovaVelikost = 0;
    int32_t StazenaVelikost = 0;

    friend bool operator==(const TNSouborAktualizace&, const TNSouborAktualizace&) = default;
};

// The state of an update download, kept in "update.dat" in the program folder.
class TNUpdate {
public:
    static constexpr const char* Podpis = "Vemk_AutoUpdate";
    static constexpr int32_t Verze = 1;
    static constexpr const char* NazevSouboru = "update.dat";

    int32_t NovaVerze = 0;
    TNString ZakladniAdresa;  // 4-byte prefix on file
    TNString SeznamSouboru;   // names, each ended by ";"
    TNString SeznamSlozek;    // target folders, each ended by ";"
    bool Pripraveno = false;
    bool Dokonceno = false;
    std::vector<TNSouborAktualizace> Soubory;

    // The file in memory. Precti takes the content only when the whole file is sound
    // (right signature and version, every count and text within the file); otherwise
    // the object stays as it was and the result is false.
    bool Precti(std::span<const uint8_t> data);
    // False (the stream's error names the field) for a value the file cannot hold.
    bool Zapis(TNVystup& vystup) const;

    // "update.dat" of the program folder: a missing file leaves the object as it is.
    bool NactiAktualizaci(const std::filesystem::path& slozkaProgramu);
    bool UlozAktualizaci(const std::filesystem::path& slozkaProgramu) const;

    friend bool operator==(const TNUpdate&, const TNUpdate&) = default;
};

}  // namespace diskotar
