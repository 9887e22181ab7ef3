#pragma once

#include <atomic>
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
#include "core/ZdrojBajtu.h"

namespace diskotar {

// Record kinds; no other codes exist.
enum : int32_t { TypAudio = 1, TypVideo = 2, TypKniha = 3 };

// The stored and plain fields of a record. They live in their own block so that copying a
// record copies every one of them; the kind parts, which need a deep copy, are added by
// TNMediaItem. The file's order of the fields is that of PopisPoli.h; here they are grouped
// by alignment, so that a catalogue of 100 000 records carries no padding between them.
struct TNMediaItemPole {
    std::vector<int32_t> Kategorie;
    std::vector<int32_t> KlicovaSlova;
    TNMediaObaly Obaly;
    int32_t ID = 0;
    int32_t Typ = 0;             // uint16
    int32_t PorizovaciCena = 0;  // hellers, uint16 on file
    int32_t Original = 0;        // uint8
    int32_t Hodnoceni = 0;       // uint8
    int32_t Rezerva2 = 0;        // uint8
    int32_t IDZaznamu = -1;
    int32_t Odeslano = 1;
    int32_t Rezerva3 = 0;
    int32_t IDPujcky = -1;
    int32_t Pujcovne = 0;  // hellers, uint16 on file
    TNString Kod;
    TNString Nazev;
    TNString PuvodniNazev;
    TNString Interpret;
    TNString Jazyk;
    TNString ZemePuvodu;
    TNString Poznamka;  // text16
    TNString Popis;     // text16
    TNString EAN;
    TNString Homepage;
    TNString FanClubHomepage;
    TNString Umisteni;
    TNDatumCas Vytvoreno;
    TNDatumCas Zmeneno;
    TNDatumCas DatumPorizeni;
    TNDatumCas DatumVydani;
    TNBarva Barva;
    bool KOdstraneni = false;  // not stored
    bool Smazany = false;
    bool Nalezeny = false;  // not stored
    bool NaSeznamuPrani = false;
    bool MamShlednuto = false;
    bool Rezerva1 = false;
    bool PovolitOdeslani = true;
    bool Pujceno = false;

    friend bool operator==(const TNMediaItemPole&, const TNMediaItemPole&) = default;
};

// Where a record's kind part lies in the file it was read from: its presence byte and
// block, exactly as read (and checked) then.
struct TNCastVSouboru {
    std::shared_ptr<const TNZdrojBajtu> Zdroj;
    uint64_t Pozice = 0;
    uint64_t Delka = 0;
    int32_t Typ = 0;
};

// One catalogue record: the fields common to every record and exactly the one
// kind part of its Typ. Records are plain values kept in one contiguous array.
//
// A record read from a file keeps its kind part (media and tracks, cast, chapters: most
// of the file and nothing a start needs) as its bytes in that file, checked when read,
// and decodes it the first time something asks for it. Until the part is changed, a
// save writes those bytes back as they are.
//
// The editors' working sub-records (the cover, medium, track, cast entry and
// chapter being edited) are held by the editor pages, not by every record.
class TNMediaItem : public TNMediaItemPole {
public:
    // The kind part of the record's kind, for reading; nullptr for another kind, and for a
    // part left in a file that has been changed in place since it was read (CastCitelna).
    // Safe on several threads at once: the first part decoded is published and never
    // changes afterwards, except through Uprav*, which only the record's owner calls (for
    // the catalogue's records, its own operations under its lock).
    const TNMediaAudio* Audio() const noexcept;
    const TNMediaVideo* Video() const noexcept;
    const TNMediaKniha* Kniha() const noexcept;
    // The same part for a change: from then on a save writes it from its fields.
    TNMediaAudio* UpravAudio() noexcept;
    TNMediaVideo* UpravVideo() noexcept;
    TNMediaKniha* UpravKniha() noexcept;
    // False when the kind part is still in its file and cannot be had from it any more.
    bool CastCitelna() const noexcept;
    // The part's bytes in its file while it is as it was read (no Zdroj otherwise).
    const TNCastVSouboru& CastVSouboru() const noexcept { return m_soubor; }
    // The reader's: the kind part is these checked bytes of a file, decoded when asked for.
    void NastavCastVSouboru(TNCastVSouboru cast) noexcept;

    // A default record as the catalogue appends it: every date 1.1.1980, every
    // time 12:00:00, no kind part.
    TNMediaItem() = default;
    TNMediaItem(const TNMediaItem& jiny);  // deep copy with identity
    TNMediaItem& operator=(const TNMediaItem& jiny);
    TNMediaItem(TNMediaItem&& jiny) noexcept;
    TNMediaItem& operator=(TNMediaItem&& jiny) noexcept;
    ~TNMediaItem();

    // Reset to a new record of the editor: defaults, Vytvoreno now, DatumPorizeni
    // today, DatumVydani with Rok 0; no kind until NastavTyp.
    void Obnov();
    // Replace the kind part by a default part of the kind (none for another value).
    void NastavTyp(int32_t typ);
    // Deep copy; ID and IDPujcky only with identity. False on exhausted memory and when
    // the source's kind part cannot be read (CastCitelna), so that an editor never gets
    // an empty part in place of one it could not read.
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
    template <class T>
    const T* Cast(int32_t typ) const noexcept;
    template <class T>
    T* Uprav(int32_t typ) noexcept;
    template <class T>
    T* CastDruhu(int32_t typ) const noexcept;
    void ZrusCasti() noexcept;

    // A record has at most one kind part: owned, of kind m_druh, decoded from m_soubor on first
    // use or made by NastavTyp. One pointer instead of one per kind keeps 100 000 records
    // 1.6 MB smaller. m_druh changes only with the part (NastavTyp, NastavCastVSouboru), never
    // when a reader decodes it, so readers on several threads only read it.
    // (m_druh first: it fits in the padding at the end of the fields.)
    int32_t m_druh = 0;
    mutable std::atomic<void*> m_cast{nullptr};
    TNCastVSouboru m_soubor;
};

}  // namespace diskotar
