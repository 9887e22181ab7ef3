#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "catalogue/TNFiltr.h"
#include "core/TNDatumCas.h"
#include "core/TNSloupce.h"
#include "core/TNString.h"

namespace diskotar {

class IZpravy;
class TNCommon;
class TNVstup;
class TNVystup;

// One loan: a copy of the lent record's identity and of the borrower's details.
struct TNMediaPujcka {
    int32_t ID = 0;
    bool KOdstraneni = false;  // not stored
    int32_t Typ = 0;           // uint16
    TNString Kod;              // text8 (absent in version 1)
    TNString Nazev;            // text8 (text16 in version 1)
    TNString PuvodniNazev;     // text8 (text16 in version 1)
    TNString Interpret;        // text8
    TNDatumCas DatumVydani;
    TNDatumCas PujcenoDne;
    TNDatumCas MaVratitDne;
    bool Vraceno = false;  // version 3 only
    TNDatumCas VracenoDne;
    int32_t Pujcovne = 0;  // hellers, uint16 on file
    int32_t Splaceno = 0;  // hellers, uint16 on file
    TNString CeleJmeno;    // text16
    TNString Ulice;
    TNString PSC;
    TNString Obec;
    TNString Okres;
    TNString Kraj;
    TNString Stat;
    TNString PevnaLinka;
    TNString CisloPrukazu;
    TNString Telefon;
    TNString Email;
    TNString Poznamka;

    // Reset the working loan: ID -1, empty texts, amounts 0, the dates of the
    // loan, due date and return set to today (their times stay).
    void Obnov();
    // Every field; ID only with identity.
    void Kopiruj(const TNMediaPujcka& zdroj, bool sIdentitou);

    // "ŠPATNÁ, vráceno pozdě" when returned after the due date, else "DOBRÁ"
    // (UTF-8); meaningful when Vraceno is set.
    std::string_view Moralka() const;
    bool MoralkaDobra() const;
    // Not returned and due on a day before dnes (the times of day do not count).
    bool PoTerminu(const TNDatumCas& dnes) const noexcept;

    bool Nacti(TNVstup& vstup, int32_t verze);
    bool Uloz(TNVystup& vystup) const;  // version 3

    friend bool operator==(const TNMediaPujcka&, const TNMediaPujcka&) = default;
};

// The loans of a database, stored in its file between the catalogue header and the code lists.
class TNMediaPujcky {
public:
    static constexpr int32_t VerzeZapisu = 3;

    int32_t Verze = VerzeZapisu;
    std::vector<TNMediaPujcka> Polozky;
    int32_t DalsiID = 1;
    TNSloupce Sloupce;
    TNSloupce PracovniSloupce;     // not stored
    TNFiltr Pohled;                // not stored
    bool Zmeneno = false;          // not stored
    TNMediaPujcka PracovniPujcka;  // the loan page's working copy

    TNMediaPujcky();

    int32_t Pocet() const noexcept { return static_cast<int32_t>(Polozky.size()); }
    int32_t Pridej();
    bool NastavPocet(int32_t n);
    void Prohod(int32_t i, int32_t j) noexcept;
    void OznacVse(bool hodnota) noexcept;
    // Destroys exactly the marked loans: each marked loan changes place with the
    // last unmarked one after it, then the marked tail is cut off.
    void Zhustit();
    int32_t NajdiPodleID(int32_t id) const noexcept;
    // All loans gone, the default column set rebuilt, the working set emptied; DalsiID stays.
    void Vymaz();
    // The default columns of the loans list.
    static void VychoziSloupce(TNSloupce& sloupce);

    // Filter values of the view: the three of the loans list and the overdue loans.
    static constexpr int32_t FiltrVse = 0;
    static constexpr int32_t FiltrNevracene = 1;
    static constexpr int32_t FiltrVracene = 2;
    static constexpr int32_t FiltrPoTerminu = 3;

    // Loans not returned whose due day is before dnes.
    int32_t PocetPoTerminu(const TNDatumCas& dnes) const noexcept;

    // Rebuilds the view when stale: the loans passing the filter, stably sorted
    // by the column set's sort column (Nazev ascending when none is marked; the
    // stored columns are not changed by that).
    bool SestavPohled(const TNCommon& common, IZpravy* zpravy);
    void NastavZmeny(bool hodnota) noexcept {
        Zmeneno = Zmeneno || hodnota;
        Pohled.Zastaraly = true;
    }

    // The loans block (version, count, DalsiID, column set from version 2) and
    // count default loans; the caller then reads each loan in the block's version.
    bool NactiBlok(TNVstup& vstup);
    bool UlozBlok(TNVystup& vystup) const;
    // Block and loans together, as the database file holds them.
    bool Nacti(TNVstup& vstup);
    bool Uloz(TNVystup& vystup) const;
};

}  // namespace diskotar
