/*
 * Holds the book part of a record and its ordered chapters as plain values, so copying or
 * comparing a TNMediaKniha takes the chapters along. Numbers are int32 in memory, while the
 * comments beside them give the narrower width used on file.
 */
#pragma once

#include <cstddef>
#include <cstdint>

#include "catalogue/TNKolekce.h"
#include "core/TNDatumCas.h"
#include "core/TNString.h"

namespace diskotar {

struct TNMediaKnihaKapitola {
    // Three uint16 make 6 bytes, an empty text8 adds 1 and an empty text32 adds 4. TNKolekce
    // checks a stored count against this before allocating: 10 chapters need at least 110
    // remaining bytes.
    static constexpr size_t MinVelikost = 11;

    int32_t Cislo = 0;       // uint16
    int32_t OdStranky = 0;   // uint16
    int32_t PocetStran = 0;  // uint16
    TNString Nazev;          // text8
    TNString Popis;          // text32

    bool Nacti(TNVstup& vstup);
    bool Uloz(TNVystup& vystup) const;
    friend bool operator==(const TNMediaKnihaKapitola&, const TNMediaKnihaKapitola&) = default;
};

class TNMediaKnihaKapitoly : public TNKolekce<TNMediaKnihaKapitola> {
public:
    // Returns the new chapter's index, or -1 when none could be added; its Cislo stays 0 until the
    // caller sets it.
    int32_t Pridej(const TNString& nazev) { return PridejSNazvem(nazev); }
};

// The kind part of a book record (Typ 3).
struct TNMediaKniha {
    int32_t TypKnihy = 0;  // uint8
    TNString WwwStrankyAutora;
    TNString NarodnostAutora;
    TNDatumCas DatumNarozeniAutora;
    TNString MistoNarozeniAutora;
    TNString UdajeOAutorovi;  // text16
    TNString JmenoPrekladatele;
    TNString JmenoIlustratora;
    TNString Nakladatelstvi;
    TNString WwwStrankyNakladatelstvi;  // text16
    TNString ISBN;
    int32_t CisloVydani = 1;  // uint16
    TNDatumCas DatumVydaniOriginalu;
    TNString FormatKnihy;
    int32_t PocetStran = 0;  // uint16
    int32_t Desky = 0;       // uint8
    int32_t Vazba = 0;       // uint8
    int32_t Papir = 0;       // uint8
    bool PapirovaObalka = false;
    bool Zalozka = false;
    bool ViceSvazkovaKniha = false;
    int32_t PocetSvazku = 1;      // uint16
    int32_t ObsahujeObrazky = 0;  // uint8
    bool KnihaJeBarevna = false;
    int32_t StavKnihy = 0;  // uint8
    TNMediaKnihaKapitoly Kapitoly;

    bool Nacti(TNVstup& vstup);
    bool Uloz(TNVystup& vystup) const;
    friend bool operator==(const TNMediaKniha&, const TNMediaKniha&) = default;
};

}  // namespace diskotar
