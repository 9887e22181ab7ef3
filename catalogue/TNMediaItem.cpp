#include "catalogue/TNMediaItem.h"
#include "core/NastavPocet.h"

#include <new>

#include "catalogue/PoleSouboru.h"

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
    : TNMediaItemPole(jiny), Audio(Klon(jiny.Audio)), Video(Klon(jiny.Video)), Kniha(Klon(jiny.Kniha)) {}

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
    Audio.reset();
    Video.reset();
    Kniha.reset();
    switch (typ) {
        case TypAudio:
            Audio = std::make_unique<TNMediaAudio>();
            break;
        case TypVideo:
            Video = std::make_unique<TNMediaVideo>();
            break;
        case TypKniha:
            Kniha = std::make_unique<TNMediaKniha>();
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
        if (Audio && zdroj.Audio) {
            *Audio = *zdroj.Audio;
        }
        if (Video && zdroj.Video) {
            *Video = *zdroj.Video;
        }
        if (Kniha && zdroj.Kniha) {
            *Kniha = *zdroj.Kniha;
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
    using pole::Nacti16;
    using pole::Nacti8;
    const bool v2 = verze >= 2;
    ID = vstup.NactiCislo(4);
    Smazany = vstup.NactiBool();
    NaSeznamuPrani = vstup.NactiBool();
    pole::NactiDatumCas(vstup, Vytvoreno);
    pole::NactiDatumCas(vstup, Zmeneno);
    Typ = vstup.NactiCislo(2);
    MamShlednuto = v2 ? vstup.NactiBool() : false;
    if (!Nacti8(vstup, Kod)) {
        return false;
    }
    Barva.Nacti(vstup);
    if (!Nacti8(vstup, Nazev) || !Nacti8(vstup, PuvodniNazev) || !Nacti8(vstup, Interpret)) {
        return false;
    }
    pole::NactiDatum(vstup, DatumPorizeni);
    PorizovaciCena = v2 ? vstup.NactiCislo(2) : 0;
    pole::NactiDatum(vstup, DatumVydani);
    if (!Nacti8(vstup, Jazyk) || !Nacti8(vstup, ZemePuvodu) || !Nacti16(vstup, Poznamka)) {
        return false;
    }
    if (v2) {
        if (!Nacti16(vstup, Popis)) {
            return false;
        }
    } else {
        Popis.Vyprazdni();
    }
    if (!Nacti8(vstup, EAN)) {
        return false;
    }
    Original = vstup.NactiCislo(1);
    Rezerva1 = vstup.NactiBool();
    PovolitOdeslani = vstup.NactiBool();
    Hodnoceni = vstup.NactiCislo(1);
    Rezerva2 = vstup.NactiCislo(1);
    IDZaznamu = vstup.NactiCislo(4);
    Odeslano = v2 ? vstup.NactiCislo(4) : 1;
    Rezerva3 = v2 ? vstup.NactiCislo(4) : 0;
    if (!pole::NactiSeznamID(vstup, Kategorie) || !pole::NactiSeznamID(vstup, KlicovaSlova)) {
        return false;
    }
    Pujceno = vstup.NactiBool();
    IDPujcky = Pujceno ? vstup.NactiCislo(4) : -1;
    Pujcovne = vstup.NactiCislo(2);
    if (v2) {
        if (!Obaly.Nacti(vstup)) {
            return false;
        }
    } else {
        Obaly.Vymaz();
    }
    if (!Nacti8(vstup, Homepage) || !Nacti8(vstup, FanClubHomepage)) {
        return false;
    }
    if (v2) {
        if (!Nacti8(vstup, Umisteni)) {
            return false;
        }
    } else {
        Umisteni.Vyprazdni();
    }
    // The kind part: a presence byte and the block for the three kinds, nothing
    // at all for another kind; an absent block leaves the defaults.
    try {
        NastavTyp(Typ);
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (Typ >= TypAudio && Typ <= TypKniha && vstup.NactiBool()) {
        const bool ok = Audio ? Audio->Nacti(vstup) : Video ? Video->Nacti(vstup) : Kniha->Nacti(vstup);
        if (!ok) {
            return false;
        }
    }
    return !vstup.Preteceni();
}

bool TNMediaItem::Uloz(TNVystup& vystup) const {
    using pole::Uloz16;
    using pole::Uloz8;
    vystup.UlozCislo(ID, 4);
    vystup.UlozBool(Smazany);
    vystup.UlozBool(NaSeznamuPrani);
    bool ok = Vytvoreno.UlozDatumCas(vystup, "Vytvoreno");
    ok &= Zmeneno.UlozDatumCas(vystup, "Zmeneno");
    ok &= vystup.UlozPole(Typ, 2, "Typ");
    vystup.UlozBool(MamShlednuto);
    ok &= Uloz8(vystup, Kod, "Kod");
    Barva.Uloz(vystup);
    ok &= Uloz8(vystup, Nazev, "Nazev");
    ok &= Uloz8(vystup, PuvodniNazev, "PuvodniNazev");
    ok &= Uloz8(vystup, Interpret, "Interpret");
    ok &= DatumPorizeni.UlozDatum(vystup, "DatumPorizeni");
    ok &= vystup.UlozPole(PorizovaciCena, 2, "PorizovaciCena");
    ok &= DatumVydani.UlozDatum(vystup, "DatumVydani");
    ok &= Uloz8(vystup, Jazyk, "Jazyk");
    ok &= Uloz8(vystup, ZemePuvodu, "ZemePuvodu");
    ok &= Uloz16(vystup, Poznamka, "Poznamka");
    ok &= Uloz16(vystup, Popis, "Popis");
    ok &= Uloz8(vystup, EAN, "EAN");
    ok &= vystup.UlozPole(Original, 1, "Original");
    vystup.UlozBool(Rezerva1);
    vystup.UlozBool(PovolitOdeslani);
    ok &= vystup.UlozPole(Hodnoceni, 1, "Hodnoceni");
    ok &= vystup.UlozPole(Rezerva2, 1, "Rezerva2");
    vystup.UlozCislo(IDZaznamu, 4);
    vystup.UlozCislo(Odeslano, 4);
    vystup.UlozCislo(Rezerva3, 4);
    pole::UlozSeznamID(vystup, Kategorie);
    pole::UlozSeznamID(vystup, KlicovaSlova);
    vystup.UlozBool(Pujceno);
    if (Pujceno) {
        vystup.UlozCislo(IDPujcky, 4);
    }
    ok &= vystup.UlozPole(Pujcovne, 2, "Pujcovne");
    ok &= Obaly.Uloz(vystup);
    ok &= Uloz8(vystup, Homepage, "Homepage");
    ok &= Uloz8(vystup, FanClubHomepage, "FanClubHomepage");
    ok &= Uloz8(vystup, Umisteni, "Umisteni");
    if (Typ >= TypAudio && Typ <= TypKniha) {
        // A record without its part (never the case after NastavTyp) is stored as
        // "defaults", which is what reading it back gives.
        const bool pritomna =
            (Typ == TypAudio && Audio) || (Typ == TypVideo && Video) || (Typ == TypKniha && Kniha);
        vystup.UlozBool(pritomna);
        if (pritomna) {
            ok &= Typ == TypAudio   ? Audio->Uloz(vystup)
                  : Typ == TypVideo ? Video->Uloz(vystup)
                                    : Kniha->Uloz(vystup);
        }
    }
    return ok;
}

bool operator==(const TNMediaItem& a, const TNMediaItem& b) {
    return static_cast<const TNMediaItemPole&>(a) == static_cast<const TNMediaItemPole&>(b) &&
           StejneCasti(a.Audio, b.Audio) && StejneCasti(a.Video, b.Video) && StejneCasti(a.Kniha, b.Kniha);
}

}  // namespace diskotar
