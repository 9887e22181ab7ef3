#include "catalogue/TNMediaKniha.h"

#include "catalogue/PoleSouboru.h"

namespace diskotar {

bool TNMediaKnihaKapitola::Nacti(TNVstup& vstup) {
    Cislo = vstup.NactiCislo(2);
    OdStranky = vstup.NactiCislo(2);
    PocetStran = vstup.NactiCislo(2);
    return pole::Nacti8(vstup, Nazev) && pole::Nacti32(vstup, Popis);
}

bool TNMediaKnihaKapitola::Uloz(TNVystup& vystup) const {
    bool ok = vystup.UlozPole(Cislo, 2, "Cislo");
    ok &= vystup.UlozPole(OdStranky, 2, "OdStranky");
    ok &= vystup.UlozPole(PocetStran, 2, "PocetStran");
    ok &= pole::Uloz8(vystup, Nazev, "Nazev");
    ok &= pole::Uloz32(vystup, Popis, "Popis");
    return ok;
}

bool TNMediaKniha::Nacti(TNVstup& vstup) {
    TypKnihy = vstup.NactiCislo(1);
    if (!pole::Nacti8(vstup, WwwStrankyAutora) || !pole::Nacti8(vstup, NarodnostAutora)) {
        return false;
    }
    pole::NactiDatum(vstup, DatumNarozeniAutora);
    if (!pole::Nacti8(vstup, MistoNarozeniAutora) || !pole::Nacti16(vstup, UdajeOAutorovi) ||
        !pole::Nacti8(vstup, JmenoPrekladatele) || !pole::Nacti8(vstup, JmenoIlustratora) ||
        !pole::Nacti8(vstup, Nakladatelstvi) || !pole::Nacti16(vstup, WwwStrankyNakladatelstvi) ||
        !pole::Nacti8(vstup, ISBN)) {
        return false;
    }
    CisloVydani = vstup.NactiCislo(2);
    pole::NactiDatum(vstup, DatumVydaniOriginalu);
    if (!pole::Nacti8(vstup, FormatKnihy)) {
        return false;
    }
    PocetStran = vstup.NactiCislo(2);
    Desky = vstup.NactiCislo(1);
    Vazba = vstup.NactiCislo(1);
    Papir = vstup.NactiCislo(1);
    PapirovaObalka = vstup.NactiBool();
    Zalozka = vstup.NactiBool();
    ViceSvazkovaKniha = vstup.NactiBool();
    PocetSvazku = vstup.NactiCislo(2);
    ObsahujeObrazky = vstup.NactiCislo(1);
    KnihaJeBarevna = vstup.NactiBool();
    StavKnihy = vstup.NactiCislo(1);
    return Kapitoly.Nacti(vstup);
}

bool TNMediaKniha::Uloz(TNVystup& vystup) const {
    bool ok = vystup.UlozPole(TypKnihy, 1, "TypKnihy");
    ok &= pole::Uloz8(vystup, WwwStrankyAutora, "WwwStrankyAutora");
    ok &= pole::Uloz8(vystup, NarodnostAutora, "NarodnostAutora");
    ok &= DatumNarozeniAutora.UlozDatum(vystup, "DatumNarozeniAutora");
    ok &= pole::Uloz8(vystup, MistoNarozeniAutora, "MistoNarozeniAutora");
    ok &= pole::Uloz16(vystup, UdajeOAutorovi, "UdajeOAutorovi");
    ok &= pole::Uloz8(vystup, JmenoPrekladatele, "JmenoPrekladatele");
    ok &= pole::Uloz8(vystup, JmenoIlustratora, "JmenoIlustratora");
    ok &= pole::Uloz8(vystup, Nakladatelstvi, "Nakladatelstvi");
    ok &= pole::Uloz16(vystup, WwwStrankyNakladatelstvi, "WwwStrankyNakladatelstvi");
    ok &= pole::Uloz8(vystup, ISBN, "ISBN");
    ok &= vystup.UlozPole(CisloVydani, 2, "CisloVydani");
    ok &= DatumVydaniOriginalu.UlozDatum(vystup, "DatumVydaniOriginalu");
    ok &= pole::Uloz8(vystup, FormatKnihy, "FormatKnihy");
    ok &= vystup.UlozPole(PocetStran, 2, "PocetStran");
    ok &= vystup.UlozPole(Desky, 1, "Desky");
    ok &= vystup.UlozPole(Vazba, 1, "Vazba");
    ok &= vystup.UlozPole(Papir, 1, "Papir");
    vystup.UlozBool(PapirovaObalka);
    vystup.UlozBool(Zalozka);
    vystup.UlozBool(ViceSvazkovaKniha);
    ok &= vystup.UlozPole(PocetSvazku, 2, "PocetSvazku");
    ok &= vystup.UlozPole(ObsahujeObrazky, 1, "ObsahujeObrazky");
    vystup.UlozBool(KnihaJeBarevna);
    ok &= vystup.UlozPole(StavKnihy, 1, "StavKnihy");
    ok &= Kapitoly.Uloz(vystup);
    return ok;
}

}  // namespace diskotar
