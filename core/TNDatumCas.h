#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace diskotar {

class TNVstup;
class TNVystup;

// Date and time of seven parts as the files keep them. A new value is
// 1.1.1980 12:00:00.000. Reading stores the parts as read, without validation.
struct TNDatumCas {
    uint16_t Den = 1;
    uint16_t Mesic = 1;
    uint16_t Rok = 1980;
    uint16_t Hodina = 12;
    uint16_t Minuta = 0;
    uint16_t Sekunda = 0;
    uint16_t Milisekunda = 0;

    static TNDatumCas Datum(uint16_t den, uint16_t mesic, uint16_t rok) {
        TNDatumCas d;
        d.Den = den;
        d.Mesic = mesic;
        d.Rok = rok;
        return d;
    }

    void OpravDatum() noexcept;
    void OpravCas() noexcept;
    static int DnuVMesici(int mesic, int rok) noexcept;

    // Decode the date, the time or both from a local calendar time.
    void NastavDatum(const std::tm& t) noexcept;
    void NastavCas(const std::tm& t, int milisekundy = 0) noexcept;
    void NastavDatumCas(const std::tm& t, int milisekundy = 0) noexcept;
    // Validates the date, then gives it as a local calendar time at midnight.
    std::tm NaDatum() noexcept;

    // Date part: Den uint8, Mesic uint8, Rok uint16.
    void NactiDatum(TNVstup& vstup) noexcept;
    bool UlozDatum(TNVystup& vystup, const char* pole = nullptr) const;
    // Time part: Hodina uint8, Minuta uint8, then Sekunda uint8, then Milisekunda uint16 on request.
    void NactiCas(TNVstup& vstup, bool sekundy, bool milisekundy) noexcept;
    bool UlozCas(TNVystup& vystup, bool sekundy, bool milisekundy, const char* pole = nullptr) const;
    // The 7-byte date-time form of the record files.
    void NactiDatumCas(TNVstup& vstup) noexcept {
        NactiDatum(vstup);
        NactiCas(vstup, true, false);
    }
    bool UlozDatumCas(TNVystup& vystup, const char* pole = nullptr) const {
        const bool a = UlozDatum(vystup, pole);
        return UlozCas(vystup, true, false, pole) && a;
    }

    // +k / -k at the first differing part (1 year ... 6 second), 0 when equal;
    // milliseconds are ignored.
    int Porovnej(const TNDatumCas& jiny) const noexcept;

    // "DD.MM.YYYY" and "DD.MM.YYYY HH:MM:SS" of the parts as stored.
    std::string TextDatum() const;
    std::string TextDatumCas() const;

    friend bool operator==(const TNDatumCas&, const TNDatumCas&) = default;
};

// The clock of the model. Tests fix it; the program reads the local time.
class TNHodiny {
public:
    using Funkce = TNDatumCas (*)();
    static TNDatumCas Ted();
    static TNDatumCas Dnes();  // today's date with the time 12:00:00.000 of a new value
    // nullptr restores the system clock.
    static void Nastav(Funkce funkce) noexcept;
};

}  // namespace diskotar
