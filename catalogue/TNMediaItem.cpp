#include "catalogue/TNMediaItem.h"
#include "core/NastavPocet.h"

#include <new>

#include "catalogue/BinarniPole.h"

namespace diskotar {

namespace {

template <class T>
std::unique_ptr<T> Klon(const std::unique_ptr<T>& zdroj) {
    return zdroj ? std::make_unique<T>(*zdroj) : nullptr;
}

template <class T>
bool StejneCasti(const std::unique_ptr<T>& a, const std::unique_ptr<T>& b) {
    return a && b ? *a == *b : !a && !b;
}

}  // namespace

TNMediaItem::TNMediaItem(const TNMediaItem& jiny)
    : TNMediaItemPole(jiny),
      m_audio(Klon(jiny.m_audio)),
      m_video(Klon(jiny.m_video)),
      m_kniha(Klon(jiny.m_kniha)) {}

TNMediaItem& TNMediaItem::operator=(const TNMediaItem& jiny) {
    if (this != &jiny) {
        TNMediaItem kopie(jiny);
        *this = std::move(kopie);
    }
    return *this;
}

void TNMediaItem::Obnov() {
    *this = TNMediaItem();
    Vytvoreno = TNHodiny::Ted();
    DatumPorizeni = TNHodiny::Dnes();
    // A release date the user has not set is kept with year 0.
    DatumVydani.Rok = 0;
}

void TNMediaItem::NastavTyp(int32_t typ) {
    m_audio.reset();
    m_video.reset();
    m_kniha.reset();
    switch (typ) {
        case TypAudio:
            m_audio = std::make_unique<TNMediaAudio>();
            break;
        case TypVideo:
            m_video = std::make_unique<TNMediaVideo>();
            break;
        case TypKniha:
            m_kniha = std::make_unique<TNMediaKniha>();
            break;
        default:
            break;
    }
    Typ = typ;
}

bool TNMediaItem::Kopiruj(const TNMediaItem& zdroj, bool sIdentitou) {
    if (this == &zdroj) {
        return true;
    }
    const int32_t id = ID;
    const int32_t idPujcky = IDPujcky;
    try {
        static_cast<TNMediaItemPole&>(*this) = zdroj;
        // A fresh part of the source's kind, then the source's part over it.
        NastavTyp(zdroj.Typ);
        if (m_audio && zdroj.m_audio) {
            *m_audio = *zdroj.m_audio;
        }
        if (m_video && zdroj.m_video) {
            *m_video = *zdroj.m_video;
        }
        if (m_kniha && zdroj.m_kniha) {
            *m_kniha = *zdroj.m_kniha;
        }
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

bool operator==(const TNMediaItem& a, const TNMediaItem& b) {
    return static_cast<const TNMediaItemPole&>(a) == static_cast<const TNMediaItemPole&>(b) &&
           StejneCasti(a.m_audio, b.m_audio) && StejneCasti(a.m_video, b.m_video) &&
           StejneCasti(a.m_kniha, b.m_kniha);
}

}  // namespace diskotar
