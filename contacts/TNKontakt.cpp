/*
 * Reads and writes one contact as a fixed sequence of fields with no names or tags in between, and
 * copies one contact's data onto another. Nacti and Uloz mirror each other: the order, the byte
 * count of each number and the width of each text have to agree, or what follows the first
 * difference is read from the wrong place. The Rezerva fields are loaded and stored like the rest,
 * so they survive a load and a save.
 */
#include "contacts/TNKontakt.h"

#include <new>

#include "core/TNVstup.h"
#include "core/TNVystup.h"

namespace diskotar {

namespace {

// The reading helpers pair with the Uloz ones below; a field moved to another width has to change
// helper in both Nacti and Uloz.
bool Nacti8(TNVstup& vstup, TNString& text) {
    return text.Nacti(vstup, true, 8, true);
}
bool Nacti16(TNVstup& vstup, TNString& text) {
    return text.Nacti(vstup, true, 16, true);
}
bool Nacti32(TNVstup& vstup, TNString& text) {
    return text.Nacti(vstup, true, 32, true);
}
bool Uloz8(TNVystup& vystup, const TNString& text, const char* pole) {
    return text.Uloz(vystup, true, 8, true, pole);
}
bool Uloz16(TNVystup& vystup, const TNString& text, const char* pole) {
    return text.Uloz(vystup, true, 16, true, pole);
}
bool Uloz32(TNVystup& vystup, const TNString& text, const char* pole) {
    return text.Uloz(vystup, true, 32, true, pole);
}

uint16_t Nacti16Bitu(TNVstup& vstup) {
    return static_cast<uint16_t>(vstup.NactiCislo(2));
}

}  // namespace

// False when a text cannot be read or the input runs out. The fields read up to then already hold
// the new values, so a failed contact is only partly filled.
bool TNKontakt::Nacti(TNVstup& vstup) {
    ID = vstup.NactiCislo(4);
    const int32_t pocet = vstup.NactiCislo(4);
    // The count comes from the input, so it is checked against what is left before it is
    // multiplied and used as a size: 3 groups need 12 more bytes.
    if (vstup.Preteceni() || !vstup.MuzeObsahovat(pocet, 4)) {
        return false;
    }
    // Taken before the allocation, so that reading goes on at the name even when the ID list
    // cannot be stored.
    const auto bajty = vstup.Vezmi(static_cast<size_t>(pocet) * 4);
    Skupiny.clear();
    try {
        Skupiny.resize(static_cast<size_t>(pocet));
        for (size_t i = 0; i < Skupiny.size(); ++i) {
            const uint8_t* b = bajty.data() + 4 * i;
            // Least significant byte first, whatever the machine's own order: 2C 01 00 00 gives 44
            // + 256 = 300. The bytes are widened to unsigned before shifting because a last byte
            // of 80 or more would otherwise reach the sign bit of an int.
            Skupiny[i] =
                static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                                     static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24);
        }
    } catch (const std::bad_alloc&) {
        // The IDs have been passed over; the contact simply belongs to no group.
        Skupiny.clear();
    }

    if (!Nacti16(vstup, CeleJmeno) || !Nacti8(vstup, RezervaTextA)) {
        return false;
    }
    // Single numbers are not checked one by one; the Preteceni test in the final return covers
    // them.
    RezervaPriznakA = static_cast<uint8_t>(vstup.NactiCislo(1));
    Pohlavi = static_cast<uint8_t>(vstup.NactiCislo(1));
    // Reset first, so that a part NactiDatum does not set cannot remain from an earlier use of
    // this object.
    DatumNarozeni = TNDatumCas();
    DatumNarozeni.NactiDatum(vstup);
    Upozornovat = vstup.NactiBool();
    RezervaCisloA = Nacti16Bitu(vstup);
    if (!Nacti8(vstup, MobilniTelefon)) {
        return false;
    }
    RezervaCisloB = Nacti16Bitu(vstup);
    RezervaCisloC = Nacti16Bitu(vstup);
    if (!Nacti8(vstup, MobilniTelefon2)) {
        return false;
    }
    RezervaCisloD = Nacti16Bitu(vstup);
    RezervaCisloE = Nacti16Bitu(vstup);
    if (!Nacti8(vstup, MobilniTelefon3)) {
        return false;
    }
    RezervaCisloF = Nacti16Bitu(vstup);
    for (TNString* t : {&Email, &Email2, &MobilniEmail}) {
        if (!Nacti8(vstup, *t)) {
            return false;
        }
    }
    if (!Nacti16(vstup, Internet) || !Nacti8(vstup, ICQ) || !Nacti8(vstup, Skype)) {
        return false;
    }
    // The order in this pointer list is the order in the data; sorting or regrouping the names
    // would put texts into the wrong fields.
    for (TNString* t : {&KrestniJmeno, &DruheJmeno, &Prijmeni, &TitulyPred, &TitulyZa, &Ulice, &PSC, &Obec,
                        &Okres, &Kraj, &Stat, &PevnaLinka, &Firma, &Pozice, &Obor, &TelefonFirmy}) {
        if (!Nacti8(vstup, *t)) {
            return false;
        }
    }
    if (!Nacti16(vstup, InternetFirmy)) {
        return false;
    }
    for (TNString* t : {&CisloPrukazu, &BankovniSpojeni, &Pomocne1, &Pomocne2, &Pomocne3}) {
        if (!Nacti8(vstup, *t)) {
            return false;
        }
    }
    if (!Nacti16(vstup, Poznamka)) {
        return false;
    }
    RezervaPriznakB = static_cast<uint8_t>(vstup.NactiCislo(1));
    RezervaPriznakC = static_cast<uint8_t>(vstup.NactiCislo(1));
    RezervaPriznakD = static_cast<uint8_t>(vstup.NactiCislo(1));
    RezervaPriznakE = static_cast<uint8_t>(vstup.NactiCislo(1));
    RezervaCisloG = static_cast<uint32_t>(vstup.NactiCislo(4));
    RezervaCisloH = static_cast<uint32_t>(vstup.NactiCislo(4));
    RezervaCisloI = static_cast<uint32_t>(vstup.NactiCislo(4));
    return Nacti32(vstup, RezervaTextB) && Nacti32(vstup, RezervaTextC) && Nacti32(vstup, RezervaTextD) &&
           !vstup.Preteceni();
}

bool TNKontakt::Uloz(TNVystup& vystup) const {
    vystup.UlozCislo(ID, 4);
    vystup.UlozCislo(static_cast<int64_t>(Skupiny.size()), 4);
    for (const int32_t id : Skupiny) {
        vystup.UlozCislo(id, 4);
    }
    // Results are gathered with &= and not &&, so that the remaining fields are still written
    // after one has failed. The numbers add nothing to ok, so the result speaks for the texts and
    // the date only.
    bool ok = Uloz16(vystup, CeleJmeno, "CeleJmeno");
    ok &= Uloz8(vystup, RezervaTextA, "RezervaTextA");
    vystup.UlozCislo(RezervaPriznakA, 1);
    vystup.UlozCislo(Pohlavi, 1);
    ok &= DatumNarozeni.UlozDatum(vystup, "DatumNarozeni");
    vystup.UlozBool(Upozornovat);
    vystup.UlozCislo(RezervaCisloA, 2);
    ok &= Uloz8(vystup, MobilniTelefon, "MobilniTelefon");
    vystup.UlozCislo(RezervaCisloB, 2);
    vystup.UlozCislo(RezervaCisloC, 2);
    ok &= Uloz8(vystup, MobilniTelefon2, "MobilniTelefon2");
    vystup.UlozCislo(RezervaCisloD, 2);
    vystup.UlozCislo(RezervaCisloE, 2);
    ok &= Uloz8(vystup, MobilniTelefon3, "MobilniTelefon3");
    vystup.UlozCislo(RezervaCisloF, 2);
    ok &= Uloz8(vystup, Email, "Email");
    ok &= Uloz8(vystup, Email2, "Email2");
    ok &= Uloz8(vystup, MobilniEmail, "MobilniEmail");
    ok &= Uloz16(vystup, Internet, "Internet");
    ok &= Uloz8(vystup, ICQ, "ICQ");
    ok &= Uloz8(vystup, Skype, "Skype");
    ok &= Uloz8(vystup, KrestniJmeno, "KrestniJmeno");
    ok &= Uloz8(vystup, DruheJmeno, "DruheJmeno");
    ok &= Uloz8(vystup, Prijmeni, "Prijmeni");
    ok &= Uloz8(vystup, TitulyPred, "TitulyPred");
    ok &= Uloz8(vystup, TitulyZa, "TitulyZa");
    ok &= Uloz8(vystup, Ulice, "Ulice");
    ok &= Uloz8(vystup, PSC, "PSC");
    ok &= Uloz8(vystup, Obec, "Obec");
    ok &= Uloz8(vystup, Okres, "Okres");
    ok &= Uloz8(vystup, Kraj, "Kraj");
    ok &= Uloz8(vystup, Stat, "Stat");
    ok &= Uloz8(vystup, PevnaLinka, "PevnaLinka");
    ok &= Uloz8(vystup, Firma, "Firma");
    ok &= Uloz8(vystup, Pozice, "Pozice");
    ok &= Uloz8(vystup, Obor, "Obor");
    ok &= Uloz8(vystup, TelefonFirmy, "TelefonFirmy");
    ok &= Uloz16(vystup, InternetFirmy, "InternetFirmy");
    ok &= Uloz8(vystup, CisloPrukazu, "CisloPrukazu");
    ok &= Uloz8(vystup, BankovniSpojeni, "BankovniSpojeni");
    ok &= Uloz8(vystup, Pomocne1, "Pomocne1");
    ok &= Uloz8(vystup, Pomocne2, "Pomocne2");
    ok &= Uloz8(vystup, Pomocne3, "Pomocne3");
    ok &= Uloz16(vystup, Poznamka, "Poznamka");
    vystup.UlozCislo(RezervaPriznakB, 1);
    vystup.UlozCislo(RezervaPriznakC, 1);
    vystup.UlozCislo(RezervaPriznakD, 1);
    vystup.UlozCislo(RezervaPriznakE, 1);
    vystup.UlozCislo(RezervaCisloG, 4);
    vystup.UlozCislo(RezervaCisloH, 4);
    vystup.UlozCislo(RezervaCisloI, 4);
    ok &= Uloz32(vystup, RezervaTextB, "RezervaTextB");
    ok &= Uloz32(vystup, RezervaTextC, "RezervaTextC");
    ok &= Uloz32(vystup, RezervaTextD, "RezervaTextD");
    return ok;
}

// The whole object is assigned, then the target's own KOdstraneni, ID and Pomocna numbers are put
// back, so a field added to the class is copied without a change here. One that must stay with the
// target has to be saved and restored like these.
void TNKontakt::KopirujUdaje(const TNKontakt& zdroj) {
    if (this == &zdroj) {
        return;
    }
    const bool oznaceny = KOdstraneni;
    const int32_t id = ID;
    const int32_t p1 = Pomocna1, p2 = Pomocna2, p3 = Pomocna3;
    *this = zdroj;
    KOdstraneni = oznaceny;
    ID = id;
    Pomocna1 = p1;
    Pomocna2 = p2;
    Pomocna3 = p3;
}

}  // namespace diskotar
