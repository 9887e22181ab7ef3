#pragma once

#include <cstddef>
#include <cstdint>

#include "catalogue/TNKolekce.h"
#include "core/TNString.h"

namespace diskotar {

struct TNMediaAudioStopa {
    // Five fixed bytes, four empty text8, an empty text16, two int32 and an empty text8.
    static constexpr size_t MinVelikost = 21;

    int32_t TypStopy = 0;         // uint8
    int32_t Cislo = 0;            // uint16
    int32_t Rezerva1 = 0;         // uint8
    int32_t DelkaMinuty = 0;      // uint8
    int32_t DelkaSekundy = 0;     // uint8
    TNString Nazev;               // text8
    TNString Interpret;           // text8
    TNString Text;                // text8
    TNString Hudba;               // text8
    TNString Popis;               // text16
    int32_t DatovyTok = 0;        // int32
    int32_t VelikostSouboru = 0;  // int32
    TNString Komprese;            // text8

    bool Nacti(TNVstup& vstup);
    bool Uloz(TNVystup& vystup) const;
    friend bool operator==(const TNMediaAudioStopa&, const TNMediaAudioStopa&) = default;
};

class TNMediaAudioStopy : public TNKolekce<TNMediaAudioStopa> {
public:
    int32_t Pridej(const TNString& nazev) { return PridejSNazvem(nazev); }
};

struct TNMediaAudioMedium {
    static constexpr size_t MinVelikost = 11;

    int32_t TypMedia = 0;  // uint8
    int32_t Rezerva1 = 0;  // uint8
    int32_t Rezerva2 = 0;  // uint8
    int32_t Rezerva3 = 0;  // uint8
    TNString Oznaceni;     // text8
    TNString Nazev;        // text8
    TNString Obsah;        // text8
    TNString Rezerva4;     // text16
    TNMediaAudioStopy Stopy;

    bool Nacti(TNVstup& vstup);
    bool Uloz(TNVystup& vystup) const;
    friend bool operator==(const TNMediaAudioMedium&, const TNMediaAudioMedium&) = default;
};

class TNMediaAudioMedia : public TNKolekce<TNMediaAudioMedium> {
public:
    int32_t Pridej(const TNString& nazev) { return PridejSNazvem(nazev); }
};

// The kind part of an audio record (Typ 1).
struct TNMediaAudio {
    TNString Vydavatel;
    TNString WwwStrankyVydavatele;
    TNString OSA;
    bool OchranaProtiKopirovani = false;
    TNString Rezerva1;
    TNString Rezerva2;
    TNMediaAudioMedia Media;

    bool Nacti(TNVstup& vstup);
    bool Uloz(TNVystup& vystup) const;
    friend bool operator==(const TNMediaAudio&, const TNMediaAudio&) = default;
};

}  // namespace diskotar
