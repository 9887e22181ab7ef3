#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "catalogue/TNMediaAudio.h"
#include "catalogue/TNMediaKniha.h"
#include "catalogue/TNMediaObal.h"
#include "catalogue/TNMediaVideo.h"
#include "core/TNBarva.h"
#include "core/TNDatumCas.h"
#include "core/TNString.h"

namespace diskotar {

// Record kinds; no other codes exist.
enum : int32_t { TypAudio = 1, TypVideo = 2, TypKniha = 3 };

// The stored and plain fields of a record, in their designed order. They live in
// their own block so that copying a record copies every one of them; the kind
// parts, which need a deep copy, are added by TNMediaItem.
struct TNMediaItemPole {
    int32_t ID = 0;
    bool KOdstraneni = false;  // not stored
    bool Smazany = false;
    bool Nalezeny = false;  // not stored
    bool NaSeznamuPrani = false;
    TNDatumCas Vytvoreno;
    TNDatumCas Zmeneno;
    int32_t Typ = 0;  // uint16
    bool MamShlednuto = false;
    TNString Kod;
    TNBarva Barva;
    TNString Nazev;
    TNString PuvodniNazev;
    TNString Interpret;
    TNDatumCas DatumPorizeni;
    int32_t PorizovaciCena = 0;  // hellers, uint16 on file
    TNDatumCas DatumVydani;
    TNString Jazyk;
    TNString ZemePuvodu;
    TNString Poznamka;  // text16
    TNString Popis;     // text16
    TNString EAN;
    int32_t Original = 0;  // uint8
    bool Rezerva1 = false;
    bool PovolitOdeslani = true;
    int32_t Hodnoceni = 0;  // uint8
    int32_t Rezerva2 = 0;   // uint8
    int32_t IDZaznamu = -1;
    int32_t Odeslano = 1;
    int32_t Rezerva3 = 0;
    std::vector<int32_t> Kategorie;
    std::vector<int32_t> KlicovaSlova;
    bool Pujceno = false;
    int32_t IDPujcky = -1;
    int32_t Pujcovne = 0;  // hellers, uint16 on file
    TNMediaObaly Obaly;
    TNString Homepage;
    TNString FanClubHomepage;
    TNString Umisteni;

    friend bool operator==(const TNMediaItemPole&, const TNMediaItemPole&) = default;
};

// One catalogue record: the fields common to every record and exactly the one
// kind part of its Typ. Records are plain values kept in one contiguous array.
//
// The editors' working sub-records (the cover, medium, track, cast entry and
// chapter being edited) are held by the editor pages, not by every record.
class TNMediaItem : public TNMediaItemPole {
public:
    // The kind part of the record's kind, for reading; nullptr for another kind.
    const TNMediaAudio* Audio() const noexcept { return m_audio.get(); }
    const TNMediaVideo* Video() const noexcept { return m_video.get(); }
    const TNMediaKniha* Kniha() const noexcept { return m_kniha.get(); }
    // The same part for a change.
    TNMediaAudio* UpravAudio() noexcept { return m_audio.get(); }
    TNMediaVideo* UpravVideo() noexcept { return m_video.get(); }
    TNMediaKniha* UpravKniha() noexcept { return m_kniha.get(); }

    // A default record as the catalogue appends it: every date 1.1.1980, every
    // time 12:00:00, no kind part.
    TNMediaItem() = default;
    TNMediaItem(const TNMediaItem& jiny);  // deep copy with identity
    TNMediaItem& operator=(const TNMediaItem& jiny);
    TNMediaItem(TNMediaItem&&) noexcept = default;
    TNMediaItem& operator=(TNMediaItem&&) noexcept = default;
    ~TNMediaItem() = default;

    // Reset to a new record of the editor: defaults, Vytvoreno now, DatumPorizeni
    // today, DatumVydani with Rok 0; no kind until NastavTyp.
    void Obnov();
    // Replace the kind part by a default part of the kind (none for another value).
    void NastavTyp(int32_t typ);
    // Deep copy; ID and IDPujcky only with identity. False on exhausted memory.
    bool Kopiruj(const TNMediaItem& zdroj, bool sIdentitou);

    bool NastavPocetKategorii(int32_t n);
    bool NastavPocetKlicovychSlov(int32_t n);

    // Case-insensitive substring test in one field: 1 Nazev, 2 PuvodniNazev,
    // 3 Interpret, 4 Popis, 5 Poznamka, 6 Jazyk, 7 ZemePuvodu, 0 all of them.
    bool ObsahujeText(const TNString& text, int pole) const;

    // One record in the layout of the given file version (1 or 2; 2 is written).
    bool Nacti(TNVstup& vstup, int32_t verze);
    bool Uloz(TNVystup& vystup) const;

    friend bool operator==(const TNMediaItem& a, const TNMediaItem& b);

private:
    std::unique_ptr<TNMediaAudio> m_audio;
    std::unique_ptr<TNMediaVideo> m_video;
    std::unique_ptr<TNMediaKniha> m_kniha;
};

}  // namespace diskotar
