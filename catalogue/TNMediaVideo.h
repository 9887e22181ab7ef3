/*
 * Holds the data of a video as a tree: the video owns a cast and a list of media, and each medium
 * owns its tracks. The collections come from TNKolekce, and the structs supply the loading, saving
 * and comparison of one element. Numbers are int32_t in memory even where the file keeps one byte,
 * as the field notes tell. Copying or comparing a video takes in the whole tree, since everything
 * is held by value.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "catalogue/TNKolekce.h"
#include "core/TNString.h"

namespace diskotar {

class TNCommon;

struct TNMediaVideoStopa {
    // Bytes of a track with all texts empty: three uint8 make 3, three int32 make 12, four text8
    // length bytes 4 and the text16 length 2, together 21. A new stored field changes this sum.
    static constexpr size_t MinVelikost = 21;

    int32_t TypStopy = 0;         // uint8
    // One byte on file holds at most 255 minutes, unlike the int32 Delka of the whole video.
    int32_t Delka = 0;            // uint8, minutes
    TNString Nazev;               // text8
    TNString Popis;               // text16
    TNString Komprese;            // text8
    int32_t DatovyTok = 0;        // int32
    TNString KompreseZvuku;       // text8
    int32_t DatovyTokZvuku = 0;   // int32
    int32_t VelikostSouboru = 0;  // int32
    int32_t FormatObrazu = 0;     // uint8
    TNString Rozliseni;           // text8

    bool Nacti(TNVstup& vstup);
    bool Uloz(TNVystup& vystup) const;
    friend bool operator==(const TNMediaVideoStopa&, const TNMediaVideoStopa&) = default;
};

class TNMediaVideoStopy : public TNKolekce<TNMediaVideoStopa> {
public:
    int32_t Pridej(const TNString& nazev) { return PridejSNazvem(nazev); }
};

struct TNMediaVideoMedium {
    // Four uint8 and three empty text8 take 7 bytes; the other 2 are left for an empty Stopy.
    static constexpr size_t MinVelikost = 9;

    int32_t TypMedia = 0;  // uint8
    int32_t Rezerva1 = 0;  // uint8
    int32_t Rezerva2 = 0;  // uint8
    int32_t Rezerva3 = 0;  // uint8
    TNString Oznaceni;     // text8
    TNString Nazev;        // text8
    TNString Obsah;        // text8
    TNMediaVideoStopy Stopy;

    bool Nacti(TNVstup& vstup);
    bool Uloz(TNVystup& vystup) const;
    friend bool operator==(const TNMediaVideoMedium&, const TNMediaVideoMedium&) = default;
};

class TNMediaVideoMedia : public TNKolekce<TNMediaVideoMedium> {
public:
    int32_t Pridej(const TNString& nazev) { return PridejSNazvem(nazev); }
};

struct TNMediaVideoPostava {
    // Two uint8 and two empty text8, one byte each.
    static constexpr size_t MinVelikost = 4;

    bool HlavniRole = false;  // uint8
    TNString Herec;           // text8
    TNString Postava;         // text8
    int32_t TypPostavy = 0;   // uint8

    bool Nacti(TNVstup& vstup);
    bool Uloz(TNVystup& vystup) const;
    friend bool operator==(const TNMediaVideoPostava&, const TNMediaVideoPostava&) = default;
};

class TNMediaVideoPostavy : public TNKolekce<TNMediaVideoPostava> {
public:
    int32_t Pridej() { return PridejPrazdny(); }
    // Stable sort by the collation: key 1 Herec, key 2 Postava; equal keys keep their order.
    void Setrid(int klic, const TNCommon& common);
};

// The kind part of a video record (Typ 2).
struct TNMediaVideo {
    TNString Distributor;
    TNString WwwStrankyDistributora;
    TNString Producent;
    TNString Namet;
    TNString Scenar;
    TNString Kamera;
    TNString Hudba;
    TNString Zvuk;
    TNString OSA;
    TNString WwwStrankyIMDB;
    bool OchranaProtiKopirovani = false;
    int32_t Delka = 0;  // int32, minutes
    bool Barevny = true;
    bool ObsahujeMenu = true;
    int32_t NormaObrazu = 0;    // uint8
    int32_t FormatObrazu = 0;   // uint8
    int32_t KvalitaObrazu = 0;  // uint8
    // The three lists hold bare numbers and are resized through the NastavPocet methods below,
    // whose bool result must be checked before the new size is relied on.
    std::vector<int32_t> Regiony;
    std::vector<int32_t> Zvuky;
    std::vector<int32_t> Titulky;
    TNMediaVideoPostavy Postavy;
    TNMediaVideoMedia Media;

    bool NastavPocetRegionu(int32_t n);
    bool NastavPocetZvuku(int32_t n);
    bool NastavPocetTitulku(int32_t n);

    bool Nacti(TNVstup& vstup);
    bool Uloz(TNVystup& vystup) const;
    friend bool operator==(const TNMediaVideo&, const TNMediaVideo&) = default;
};

}  // namespace diskotar
