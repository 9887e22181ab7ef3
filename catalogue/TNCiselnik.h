#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/TNString.h"

namespace diskotar {

class TNCommon;
class TNVstup;
class TNVystup;

// One entry of a code list.
struct TNPolozkaCiselniku {
    int32_t ID = 0;
    TNString Nazev;  // text8, inverted
    friend bool operator==(const TNPolozkaCiselniku&, const TNPolozkaCiselniku&) = default;
};

// A user-editable code list: entries in display order and the ID counter, which
// never goes back, so a removed ID is never given again. The five lists differ
// only in their defaults (and whether those are sorted); each is its own class.
class TNCiselnik {
public:
    virtual ~TNCiselnik() = default;

    std::vector<TNPolozkaCiselniku> Polozky;
    int32_t DalsiID = 1;

    int32_t Pocet() const noexcept { return static_cast<int32_t>(Polozky.size()); }

    // Destroy all entries and add the defaults (sorted where the list sorts them);
    // DalsiID keeps counting.
    void Vychozi(const TNCommon& common);
    bool NastavPocet(int32_t n);
    int32_t Pridej(const TNString& nazev);
    void Prohod(int32_t i, int32_t j) noexcept;
    void Odeber(int32_t i);
    // The entries and the ID counter (so that the working copy never gives an ID twice);
    // false, the list untouched, when memory runs out.
    bool Kopiruj(const TNCiselnik& zdroj);
    // Stable sort by the collation of Nazev; IDs stay with their entries.
    void Setrid(const TNCommon& common);
    int32_t NajdiID(int32_t id) const noexcept;
    int32_t IDNaPozici(int32_t index) const noexcept;
    // The first entry of the same length equal to the name without regard to the
    // case of A-Z; appended when missing and pridat is set, else -1.
    int32_t NajdiNazev(const TNString& nazev, bool pridat);

    // The code-list block; it resets to the defaults first, then reads the file's
    // entries. Another version than 1, a negative or impossible count fails.
    bool Nacti(TNVstup& vstup, const TNCommon& common);
    bool Uloz(TNVystup& vystup, const char* pole) const;

    friend bool operator==(const TNCiselnik& a, const TNCiselnik& b) {
        return a.DalsiID == b.DalsiID && a.Polozky == b.Polozky;
    }

protected:
    // The default names in UTF-8, in the order they are added.
    virtual std::vector<std::string_view> VychoziNazvy() const = 0;
    virtual bool RaditVychozi() const = 0;
};

class TNMediaKategorie final : public TNCiselnik {
protected:
    std::vector<std::string_view> VychoziNazvy() const override;
    bool RaditVychozi() const override { return true; }
};

class TNMediaKeyWords final : public TNCiselnik {
protected:
    std::vector<std::string_view> VychoziNazvy() const override { return {}; }
    bool RaditVychozi() const override { return false; }
};

class TNMediaVideoRegiony final : public TNCiselnik {
protected:
    std::vector<std::string_view> VychoziNazvy() const override;
    bool RaditVychozi() const override { return false; }
};

class TNMediaVideoZvuky final : public TNCiselnik {
protected:
    std::vector<std::string_view> VychoziNazvy() const override;
    bool RaditVychozi() const override { return false; }
};

class TNMediaVideoTitulky final : public TNCiselnik {
protected:
    std::vector<std::string_view> VychoziNazvy() const override;
    bool RaditVychozi() const override { return true; }
};

// Texts of the fixed option lists wherever an index is shown outside the editor;
// index 0 (not chosen) and an index outside a list show as an empty text. UTF-8.
namespace moznosti {
std::string_view TypPostavy(int32_t i);
std::string_view TypMedia(int32_t i);
std::string_view TypKnihy(int32_t i);
std::string_view Vazba(int32_t i);
std::string_view Desky(int32_t i);
std::string_view Papir(int32_t i);
std::string_view Original(int32_t i);
std::string_view NormaObrazu(int32_t i);
std::string_view FormatObrazu(int32_t i);
std::string_view KvalitaObrazu(int32_t i);
std::string_view TypStopy(int32_t i);
std::string_view ObsahujeObrazky(int32_t i);
std::string_view StavKnihy(int32_t i);
}  // namespace moznosti

}  // namespace diskotar

namespace diskotar {
// The designed element names of the five lists.
using TNMediaJednaKategorie = TNPolozkaCiselniku;
using TNMediaKeyWord = TNPolozkaCiselniku;
using TNMediaVideoRegion = TNPolozkaCiselniku;
using TNMediaVideoZvuk = TNPolozkaCiselniku;
using TNMediaVideoJednyTitulky = TNPolozkaCiselniku;
}  // namespace diskotar
