#include "catalogue/TNMediaVideo.h"
#include "core/NastavPocet.h"

#include <algorithm>

#include "catalogue/PoleSouboru.h"
#include "core/TNCommon.h"

namespace diskotar {

bool TNMediaVideoStopa::Nacti(TNVstup& vstup) {
    TypStopy = vstup.NactiCislo(1);
    Delka = vstup.NactiCislo(1);
    if (!pole::Nacti8(vstup, Nazev) || !pole::Nacti16(vstup, Popis) || !pole::Nacti8(vstup, Komprese)) {
        return false;
    }
    DatovyTok = vstup.NactiCislo(4);
    if (!pole::Nacti8(vstup, KompreseZvuku)) {
        return false;
    }
    DatovyTokZvuku = vstup.NactiCislo(4);
    VelikostSouboru = vstup.NactiCislo(4);
    FormatObrazu = vstup.NactiCislo(1);
    return pole::Nacti8(vstup, Rozliseni);
}

bool TNMediaVideoStopa::Uloz(TNVystup& vystup) const {
    bool ok = vystup.UlozPole(TypStopy, 1, "TypStopy");
    ok &= vystup.UlozPole(Delka, 1, "Delka");
    ok &= pole::Uloz8(vystup, Nazev, "Nazev");
    ok &= pole::Uloz16(vystup, Popis, "Popis");
    ok &= pole::Uloz8(vystup, Komprese, "Komprese");
    vystup.UlozCislo(DatovyTok, 4);
    ok &= pole::Uloz8(vystup, KompreseZvuku, "KompreseZvuku");
    vystup.UlozCislo(DatovyTokZvuku, 4);
    vystup.UlozCislo(VelikostSouboru, 4);
    ok &= vystup.UlozPole(FormatObrazu, 1, "FormatObrazu");
    ok &= pole::Uloz8(vystup, Rozliseni, "Rozliseni");
    return ok;
}

bool TNMediaVideoMedium::Nacti(TNVstup& vstup) {
    TypMedia = vstup.NactiCislo(1);
    Rezerva1 = vstup.NactiCislo(1);
    Rezerva2 = vstup.NactiCislo(1);
    Rezerva3 = vstup.NactiCislo(1);
    return pole::Nacti8(vstup, Oznaceni) && pole::Nacti8(vstup, Nazev) && pole::Nacti8(vstup, Obsah) &&
           Stopy.Nacti(vstup);
}

bool TNMediaVideoMedium::Uloz(TNVystup& vystup) const {
    bool ok = vystup.UlozPole(TypMedia, 1, "TypMedia");
    ok &= vystup.UlozPole(Rezerva1, 1, "Rezerva1");
    ok &= vystup.UlozPole(Rezerva2, 1, "Rezerva2");
    ok &= vystup.UlozPole(Rezerva3, 1, "Rezerva3");
    ok &= pole::Uloz8(vystup, Oznaceni, "Oznaceni");
    ok &= pole::Uloz8(vystup, Nazev, "Nazev");
    ok &= pole::Uloz8(vystup, Obsah, "Obsah");
    ok &= Stopy.Uloz(vystup);
    return ok;
}

bool TNMediaVideoPostava::Nacti(TNVstup& vstup) {
    HlavniRole = vstup.NactiBool();
    if (!pole::Nacti8(vstup, Herec) || !pole::Nacti8(vstup, Postava)) {
        return false;
    }
    TypPostavy = vstup.NactiCislo(1);
    return true;
}

bool TNMediaVideoPostava::Uloz(TNVystup& vystup) const {
    vystup.UlozBool(HlavniRole);
    bool ok = pole::Uloz8(vystup, Herec, "Herec");
    ok &= pole::Uloz8(vystup, Postava, "Postava");
    ok &= vystup.UlozPole(TypPostavy, 1, "TypPostavy");
    return ok;
}

void TNMediaVideoPostavy::Setrid(int klic, const TNCommon& common) {
    if (klic != 1 && klic != 2) {
        return;
    }
    // A stable sort gives exactly the order of the neighbour-exchange sort the
    // users know: ascending, equal names keep their order.
    auto text = [klic](const TNMediaVideoPostava& p) -> const TNString& {
        return klic == 1 ? p.Herec : p.Postava;
    };
    std::stable_sort(Polozky.begin(), Polozky.end(),
                     [&](const TNMediaVideoPostava& a, const TNMediaVideoPostava& b) {
                         return common.PorovnejTexty(text(a), text(b)) < 0;
                     });
}

bool TNMediaVideo::NastavPocetRegionu(int32_t n) {
    return diskotar::NastavPocet(Regiony, n);
}

bool TNMediaVideo::NastavPocetZvuku(int32_t n) {
    return diskotar::NastavPocet(Zvuky, n);
}

bool TNMediaVideo::NastavPocetTitulku(int32_t n) {
    return diskotar::NastavPocet(Titulky, n);
}

bool TNMediaVideo::Nacti(TNVstup& vstup) {
    for (TNString* t : {&Distributor, &WwwStrankyDistributora, &Producent, &Namet, &Scenar, &Kamera, &Hudba,
                        &Zvuk, &OSA, &WwwStrankyIMDB}) {
        if (!pole::Nacti8(vstup, *t)) {
            return false;
        }
    }
    OchranaProtiKopirovani = vstup.NactiBool();
    Delka = vstup.NactiCislo(4);
    Barevny = vstup.NactiBool();
    ObsahujeMenu = vstup.NactiBool();
    NormaObrazu = vstup.NactiCislo(1);
    FormatObrazu = vstup.NactiCislo(1);
    KvalitaObrazu = vstup.NactiCislo(1);
    return pole::NactiSeznamID(vstup, Regiony) && pole::NactiSeznamID(vstup, Zvuky) &&
           pole::NactiSeznamID(vstup, Titulky) && Postavy.Nacti(vstup) && Media.Nacti(vstup);
}

bool TNMediaVideo::Uloz(TNVystup& vystup) const {
    bool ok = pole::Uloz8(vystup, Distributor, "Distributor");
    ok &= pole::Uloz8(vystup, WwwStrankyDistributora, "WwwStrankyDistributora");
    ok &= pole::Uloz8(vystup, Producent, "Producent");
    ok &= pole::Uloz8(vystup, Namet, "Namet");
    ok &= pole::Uloz8(vystup, Scenar, "Scenar");
    ok &= pole::Uloz8(vystup, Kamera, "Kamera");
    ok &= pole::Uloz8(vystup, Hudba, "Hudba");
    ok &= pole::Uloz8(vystup, Zvuk, "Zvuk");
    ok &= pole::Uloz8(vystup, OSA, "OSA");
    ok &= pole::Uloz8(vystup, WwwStrankyIMDB, "WwwStrankyIMDB");
    vystup.UlozBool(OchranaProtiKopirovani);
    vystup.UlozCislo(Delka, 4);
    vystup.UlozBool(Barevny);
    vystup.UlozBool(ObsahujeMenu);
    ok &= vystup.UlozPole(NormaObrazu, 1, "NormaObrazu");
    ok &= vystup.UlozPole(FormatObrazu, 1, "FormatObrazu");
    ok &= vystup.UlozPole(KvalitaObrazu, 1, "KvalitaObrazu");
    pole::UlozSeznamID(vystup, Regiony);
    pole::UlozSeznamID(vystup, Zvuky);
    pole::UlozSeznamID(vystup, Titulky);
    ok &= Postavy.Uloz(vystup);
    ok &= Media.Uloz(vystup);
    return ok;
}

}  // namespace diskotar
