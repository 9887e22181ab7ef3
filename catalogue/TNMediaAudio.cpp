#include "catalogue/TNMediaAudio.h"

#include "catalogue/PoleSouboru.h"

namespace diskotar {

bool TNMediaAudioStopa::Nacti(TNVstup& vstup) {
    TypStopy = vstup.NactiCislo(1);
    Cislo = vstup.NactiCislo(2);
    Rezerva1 = vstup.NactiCislo(1);
    DelkaMinuty = vstup.NactiCislo(1);
    DelkaSekundy = vstup.NactiCislo(1);
    if (!pole::Nacti8(vstup, Nazev) || !pole::Nacti8(vstup, Interpret) || !pole::Nacti8(vstup, Text) ||
        !pole::Nacti8(vstup, Hudba) || !pole::Nacti16(vstup, Popis)) {
        return false;
    }
    DatovyTok = vstup.NactiCislo(4);
    VelikostSouboru = vstup.NactiCislo(4);
    return pole::Nacti8(vstup, Komprese);
}

bool TNMediaAudioStopa::Uloz(TNVystup& vystup) const {
    bool ok = vystup.UlozPole(TypStopy, 1, "TypStopy");
    ok &= vystup.UlozPole(Cislo, 2, "Cislo");
    ok &= vystup.UlozPole(Rezerva1, 1, "Rezerva1");
    ok &= vystup.UlozPole(DelkaMinuty, 1, "DelkaMinuty");
    ok &= vystup.UlozPole(DelkaSekundy, 1, "DelkaSekundy");
    ok &= pole::Uloz8(vystup, Nazev, "Nazev");
    ok &= pole::Uloz8(vystup, Interpret, "Interpret");
    ok &= pole::Uloz8(vystup, Text, "Text");
    ok &= pole::Uloz8(vystup, Hudba, "Hudba");
    ok &= pole::Uloz16(vystup, Popis, "Popis");
    vystup.UlozCislo(DatovyTok, 4);
    vystup.UlozCislo(VelikostSouboru, 4);
    ok &= pole::Uloz8(vystup, Komprese, "Komprese");
    return ok;
}

bool TNMediaAudioMedium::Nacti(TNVstup& vstup) {
    TypMedia = vstup.NactiCislo(1);
    Rezerva1 = vstup.NactiCislo(1);
    Rezerva2 = vstup.NactiCislo(1);
    Rezerva3 = vstup.NactiCislo(1);
    return pole::Nacti8(vstup, Oznaceni) && pole::Nacti8(vstup, Nazev) && pole::Nacti8(vstup, Obsah) &&
           pole::Nacti16(vstup, Rezerva4) && Stopy.Nacti(vstup);
}

bool TNMediaAudioMedium::Uloz(TNVystup& vystup) const {
    bool ok = vystup.UlozPole(TypMedia, 1, "TypMedia");
    ok &= vystup.UlozPole(Rezerva1, 1, "Rezerva1");
    ok &= vystup.UlozPole(Rezerva2, 1, "Rezerva2");
    ok &= vystup.UlozPole(Rezerva3, 1, "Rezerva3");
    ok &= pole::Uloz8(vystup, Oznaceni, "Oznaceni");
    ok &= pole::Uloz8(vystup, Nazev, "Nazev");
    ok &= pole::Uloz8(vystup, Obsah, "Obsah");
    ok &= pole::Uloz16(vystup, Rezerva4, "Rezerva4");
    ok &= Stopy.Uloz(vystup);
    return ok;
}

bool TNMediaAudio::Nacti(TNVstup& vstup) {
    if (!pole::Nacti8(vstup, Vydavatel) || !pole::Nacti8(vstup, WwwStrankyVydavatele) ||
        !pole::Nacti8(vstup, OSA)) {
        return false;
    }
    OchranaProtiKopirovani = vstup.NactiBool();
    return pole::Nacti8(vstup, Rezerva1) && pole::Nacti8(vstup, Rezerva2) && Media.Nacti(vstup);
}

bool TNMediaAudio::Uloz(TNVystup& vystup) const {
    bool ok = pole::Uloz8(vystup, Vydavatel, "Vydavatel");
    ok &= pole::Uloz8(vystup, WwwStrankyVydavatele, "WwwStrankyVydavatele");
    ok &= pole::Uloz8(vystup, OSA, "OSA");
    vystup.UlozBool(OchranaProtiKopirovani);
    ok &= pole::Uloz8(vystup, Rezerva1, "Rezerva1");
    ok &= pole::Uloz8(vystup, Rezerva2, "Rezerva2");
    ok &= Media.Uloz(vystup);
    return ok;
}

}  // namespace diskotar
