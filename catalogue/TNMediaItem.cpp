/*
 * Keeps a record's one kind part: decodes it from the file on first use, hands it out for reading
 * or change, and copies, moves, compares and deletes it. Readers go through Cast, which returns
 * the part in m_cast or decodes the bytes that m_soubor points to and publishes the result; the
 * Uprav methods take the same path and then drop m_soubor. Since m_cast is an untyped pointer,
 * m_druh alone tells the casts, clones and deletes its real type. ZrusCasti therefore has to run
 * while m_druh still describes the old part.
 */
#include "catalogue/TNMediaItem.h"
#include "core/NastavPocet.h"

#include <new>
#include <utility>

#include "catalogue/BinarniPole.h"

namespace diskotar {

namespace {

// T must be the type zdroj was created with, as nothing here can check it. The caller owns the
// copy, and exhausted memory comes out as an exception.
template <class T>
void* Klon(const void* zdroj) {
    return zdroj ? new T(*static_cast<const T*>(zdroj)) : nullptr;
}

// A copy of the part of the kind at zdroj (nullptr for none).
void* KlonDruhu(int32_t druh, const void* zdroj) {
    switch (druh) {
        case TypAudio:
            return Klon<TNMediaAudio>(zdroj);
        case TypVideo:
            return Klon<TNMediaVideo>(zdroj);
        case TypKniha:
            return Klon<TNMediaKniha>(zdroj);
        default:
            return nullptr;
    }
}

// Compares by value, not by address; two absent parts are equal, an absent and a present one are
// not.
template <class T>
bool StejneCasti(const T* a, const T* b) {
    return a && b ? *a == *b : !a && !b;
}

// The part from its bytes in the file; nullptr when they cannot be read or (which the check
// at load rules out unless the file changed) do not decode.
template <class T>
std::unique_ptr<T> DekodujCast(const TNCastVSouboru& s) noexcept {
    // The function is noexcept, so exhausted memory has to end here, as an unreadable part.
    try {
        std::vector<uint8_t> bajty(static_cast<size_t>(s.Delka));
        if (!s.Zdroj->Precti(s.Pozice, bajty)) {
            return nullptr;
        }
        TNVstup vstup(bajty);
        auto cast = std::make_unique<T>();
        // A false presence flag skips the block and leaves a default part, so a record stored
        // without one still gets a part to show.
        if (vstup.NactiBool() && !pole::Nacti(vstup, *cast)) {
            return nullptr;
        }
        // The block must be used up exactly: bytes left over count as a failure just like reading
        // past the end.
        return vstup.NaKonci() && !vstup.Preteceni() ? std::move(cast) : nullptr;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace

// Gives only a part that is in memory already and never starts decoding. The acquire load pairs
// with the release in Cast, so a reader that sees the pointer also sees the finished part.
template <class T>
T* TNMediaItem::CastDruhu(int32_t typ) const noexcept {
    return m_druh == typ ? static_cast<T*>(m_cast.load(std::memory_order_acquire)) : nullptr;
}

template <class T>
const T* TNMediaItem::Cast(int32_t typ) const noexcept {
    if (m_druh != typ) {
        return nullptr;
    }
    if (const T* hotova = CastDruhu<T>(typ)) {
        return hotova;
    }
    if (m_soubor.Typ != typ || !m_soubor.Zdroj) {
        return nullptr;
    }
    std::unique_ptr<T> nova = DekodujCast<T>(m_soubor);
    if (!nova) {
        return nullptr;
    }
    // Two threads may decode the same part at once: the first one published stays.
    void* drivejsi = nullptr;
    // On failure the exchange puts the other thread's pointer into drivejsi, and nova deletes the
    // redundant copy on return. On success release() leaves the ownership to m_cast.
    if (m_cast.compare_exchange_strong(drivejsi, nova.get(), std::memory_order_acq_rel,
                                       std::memory_order_acquire)) {
        return nova.release();
    }
    return static_cast<const T*>(drivejsi);
}

template <class T>
T* TNMediaItem::Uprav(int32_t typ) noexcept {
    T* p = const_cast<T*>(Cast<T>(typ));
    // The file bytes are given up only once the part is in memory; when decoding fails, m_soubor
    // stays and still describes the part.
    if (p && m_soubor.Typ == typ) {
        m_soubor = {};
    }
    return p;
}

const TNMediaAudio* TNMediaItem::Audio() const noexcept {
    return Cast<TNMediaAudio>(TypAudio);
}

TNMediaAudio* TNMediaItem::UpravAudio() noexcept {
    return Uprav<TNMediaAudio>(TypAudio);
}

const TNMediaVideo* TNMediaItem::Video() const noexcept {
    return Cast<TNMediaVideo>(TypVideo);
}

TNMediaVideo* TNMediaItem::UpravVideo() noexcept {
    return Uprav<TNMediaVideo>(TypVideo);
}

const TNMediaKniha* TNMediaItem::Kniha() const noexcept {
    return Cast<TNMediaKniha>(TypKniha);
}

TNMediaKniha* TNMediaItem::UpravKniha() noexcept {
    return Uprav<TNMediaKniha>(TypKniha);
}

// Deleting through the void pointer needs the type from m_druh, so m_druh is cleared only after
// the switch.
void TNMediaItem::ZrusCasti() noexcept {
    void* p = m_cast.exchange(nullptr);
    switch (m_druh) {
        case TypAudio:
            delete static_cast<TNMediaAudio*>(p);
            break;
        case TypVideo:
            delete static_cast<TNMediaVideo*>(p);
            break;
        case TypKniha:
            delete static_cast<TNMediaKniha*>(p);
            break;
        default:
            break;
    }
    m_druh = 0;
    m_soubor = {};
}

bool TNMediaItem::CastCitelna() const noexcept {
    // Without a source there is nothing left to read, so kind 0 leads to the default branch and
    // true. Otherwise the test is the decoding itself, and a part it obtains stays in m_cast.
    switch (m_soubor.Zdroj ? m_soubor.Typ : 0) {
        case TypAudio:
            return Audio() != nullptr;
        case TypVideo:
            return Video() != nullptr;
        case TypKniha:
            return Kniha() != nullptr;
        default:
            return true;
    }
}

void TNMediaItem::NastavCastVSouboru(TNCastVSouboru cast) noexcept {
    // Must come first: it deletes by the old m_druh and also empties m_soubor.
    ZrusCasti();
    m_soubor = std::move(cast);
    m_druh = m_soubor.Typ;
}

TNMediaItem::TNMediaItem(const TNMediaItem& jiny)
    : TNMediaItemPole(jiny), m_druh(jiny.m_druh), m_soubor(jiny.m_soubor) {
    // A part is copied only when decoded already; otherwise the copy decodes it itself.
    m_cast.store(KlonDruhu(m_druh, jiny.m_cast.load(std::memory_order_acquire)));
}

TNMediaItem& TNMediaItem::operator=(const TNMediaItem& jiny) {
    if (this != &jiny) {
        // The copy may throw, the move cannot, so on exhausted memory this record keeps its old
        // content.
        TNMediaItem kopie(jiny);
        *this = std::move(kopie);
    }
    return *this;
}

TNMediaItem::TNMediaItem(TNMediaItem&& jiny) noexcept
    : TNMediaItemPole(std::move(jiny)),
      m_druh(std::exchange(jiny.m_druh, 0)),
      m_cast(jiny.m_cast.exchange(nullptr)),
      m_soubor(std::move(jiny.m_soubor)) {
    // Moving empties only the shared pointer; the position, length and kind are plain numbers and
    // need this reset.
    jiny.m_soubor = {};
}

TNMediaItem& TNMediaItem::operator=(TNMediaItem&& jiny) noexcept {
    if (this != &jiny) {
        // Moves only the common fields; the kind part of jiny is untouched until the exchange
        // below.
        static_cast<TNMediaItemPole&>(*this) = std::move(jiny);
        ZrusCasti();
        m_cast.store(jiny.m_cast.exchange(nullptr));
        m_druh = std::exchange(jiny.m_druh, 0);
        m_soubor = std::move(jiny.m_soubor);
        jiny.m_soubor = {};
    }
    return *this;
}

TNMediaItem::~TNMediaItem() {
    ZrusCasti();
}

void TNMediaItem::Obnov() {
    *this = TNMediaItem();
    Vytvoreno = TNHodiny::Ted();
    DatumPorizeni = TNHodiny::Dnes();
    // A release date the user has not set is kept with year 0.
    DatumVydani.Rok = 0;
}

void TNMediaItem::NastavTyp(int32_t typ) {
    ZrusCasti();
    switch (typ) {
        case TypAudio:
            m_cast.store(new TNMediaAudio());
            break;
        case TypVideo:
            m_cast.store(new TNMediaVideo());
            break;
        case TypKniha:
            m_cast.store(new TNMediaKniha());
            break;
        default:
            break;
    }
    // An unknown typ such as 7 creates no part, so m_druh becomes 0 while Typ still keeps the 7.
    m_druh = m_cast.load() ? typ : 0;
    Typ = typ;
}

bool TNMediaItem::Kopiruj(const TNMediaItem& zdroj, bool sIdentitou) {
    if (this == &zdroj) {
        return true;
    }
    // Checked before anything is written, so an unreadable source leaves this record unchanged.
    if (!zdroj.CastCitelna()) {
        return false;
    }
    const int32_t id = ID;
    const int32_t idPujcky = IDPujcky;
    try {
        static_cast<TNMediaItemPole&>(*this) = zdroj;
        // A fresh part of the source's kind, then the source's part over it; while that is
        // as it was read, the copy is saved from the same bytes.
        NastavTyp(zdroj.Typ);
        // At most one of the three blocks runs, because the source returns nullptr for the kinds
        // it does not have.
        if (const TNMediaAudio* a = zdroj.Audio(); a && CastDruhu<TNMediaAudio>(TypAudio)) {
            *CastDruhu<TNMediaAudio>(TypAudio) = *a;
        }
        if (const TNMediaVideo* v = zdroj.Video(); v && CastDruhu<TNMediaVideo>(TypVideo)) {
            *CastDruhu<TNMediaVideo>(TypVideo) = *v;
        }
        if (const TNMediaKniha* k = zdroj.Kniha(); k && CastDruhu<TNMediaKniha>(TypKniha)) {
            *CastDruhu<TNMediaKniha>(TypKniha) = *k;
        }
        // Has to follow NastavTyp, which clears m_soubor through ZrusCasti.
        m_soubor = zdroj.m_soubor;
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (!sIdentitou) {
        ID = id;
        IDPujcky = idPujcky;
    }
    return true;
}

bool TNMediaItem::NastavPocetKategorii(int32_t n) {
    return diskotar::NastavPocet(Kategorie, n);
}

bool TNMediaItem::NastavPocetKlicovychSlov(int32_t n) {
    return diskotar::NastavPocet(KlicovaSlova, n);
}

bool TNMediaItem::ObsahujeText(const TNString& text, int pole) const {
    // The order must match the field numbers: pole 3 reads texty[2], which is Interpret. Numbers
    // outside 0 to 7 find nothing.
    const TNString* const texty[] = {&Nazev,    &PuvodniNazev, &Interpret, &Popis,
                                     &Poznamka, &Jazyk,        &ZemePuvodu};
    auto obsahuje = [&text](const TNString* s) { return s->Najdi(text, 0, false, false).Nalezeno; };
    if (pole >= 1 && pole <= 7) {
        return obsahuje(texty[pole - 1]);
    }
    if (pole == 0) {
        for (const TNString* s : texty) {
            if (obsahuje(s)) {
                return true;
            }
        }
    }
    return false;
}

bool TNMediaItem::Nacti(TNVstup& vstup, int32_t verze) {
    return pole::Nacti(vstup, *this, verze);
}

bool TNMediaItem::Uloz(TNVystup& vystup) const {
    return pole::Uloz(vystup, *this, 2);
}

// The common fields are compared first, so records that differ there never decode their parts.
// Where a part came from does not count, only its content.
bool operator==(const TNMediaItem& a, const TNMediaItem& b) {
    return static_cast<const TNMediaItemPole&>(a) == static_cast<const TNMediaItemPole&>(b) &&
           StejneCasti(a.Audio(), b.Audio()) && StejneCasti(a.Video(), b.Video()) &&
           StejneCasti(a.Kniha(), b.Kniha());
}

}  // namespace diskotar
