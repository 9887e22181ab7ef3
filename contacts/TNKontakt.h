#pragma once

#include <cstdint>
#include <vector>

#include "core/TNDatumCas.h"
#include "core/TNString.h"

namespace diskotar {

class TNVstup;
class TNVystup;

// One contact of the address book, with the fields the contacts file carries in
// file order. The reserved fields mean nothing to this program; they are kept so
// that a file written by the sibling program comes back unchanged.
struct TNKontakt {
    // Smallest contact on file: fixed fields and every text empty.
    static constexpr size_t MinVelikost = 93;

    bool KOdstraneni = false;  // deletion mark, never stored
    int32_t ID = 0;
    std::vector<int32_t> Skupiny;  // group IDs; an ID without a group is ignored
    TNString CeleJmeno;
    TNString RezervaTextA;
    uint8_t RezervaPriznakA = 0;
    uint8_t Pohlavi = 0;  // 0 not given, 1 woman, 2 man
    TNDatumCas DatumNarozeni;
    bool Upozornovat = false;
    uint16_t RezervaCisloA = 0;
    TNString MobilniTelefon;
    uint16_t RezervaCisloB = 0;
    uint16_t RezervaCisloC = 0;
    TNString MobilniTelefon2;
    uint16_t RezervaCisloD = 0;
    uint16_t RezervaCisloE = 0;
    TNString MobilniTelefon3;
    uint16_t RezervaCisloF = 0;
    TNString Email;
    TNString Email2;
    TNString MobilniEmail;
    TNString Internet;
    TNString ICQ;
    TNString Skype;
    TNString KrestniJmeno;
    TNString DruheJmeno;
    TNString Prijmeni;
    TNString TitulyPred;
    TNString TitulyZa;
    TNString Ulice;
    TNString PSC;
    TNString Obec;
    TNString Okres;
    TNString Kraj;
    TNString Stat;
    TNString PevnaLinka;
    TNString Firma;
    TNString Pozice;
    TNString Obor;
    TNString TelefonFirmy;
    TNString InternetFirmy;
    TNString CisloPrukazu;
    TNString BankovniSpojeni;
    TNString Pomocne1;
    TNString Pomocne2;
    TNString Pomocne3;
    TNString Poznamka;
    uint8_t RezervaPriznakB = 1;
    uint8_t RezervaPriznakC = 0;
    uint8_t RezervaPriznakD = 0;
    uint8_t RezervaPriznakE = 0;
    uint32_t RezervaCisloG = 0;
    uint32_t RezervaCisloH = 0;
    uint32_t RezervaCisloI = 0;
    TNString RezervaTextB;
    TNString RezervaTextC;
    TNString RezervaTextD;
    // Runtime values of the windows; neither stored nor copied between files.
    int32_t Pomocna1 = -1;
    int32_t Pomocna2 = -1;
    int32_t Pomocna3 = -1;

    // Reads one contact (without the extension bytes that may follow it). False
    // when a text or the group list does not fit in what remains of the file; the
    // caller checks the stream's overrun for the fixed fields.
    bool Nacti(TNVstup& vstup);
    // False (and the stream's error names the field) for a value the file cannot hold.
    bool Uloz(TNVystup& vystup) const;

    // Every field except the deletion mark, the ID and the runtime values: what
    // the contact page copies into a new or an edited contact.
    void KopirujUdaje(const TNKontakt& zdroj);
};

}  // namespace diskotar
