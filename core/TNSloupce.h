#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/TNString.h"

namespace diskotar {

class TNVstup;
class TNVystup;

// One column of a list: which field it shows (Klic) and how.
struct TNSloupec {
    int32_t ID = 0;
    TNString Klic;
    TNString Titulek;
    TNString Popis;
    int32_t Sirka = 50;  // 16 bits in the file
    bool Viditelny = false;
    bool MenitelnaSirka = true;
    bool ZarovnaniVlevo = true;
    int32_t MinVyskaRadku = 0;  // 16 bits in the file
    int32_t Radku = 0;          // 8 bits in the file
    bool Raditelny = true;
    bool RaditPodle = false;
    bool Vzestupne = true;
};

// A column set: the columns in display order and the counter of column identifiers.
// It is stored in the database file (catalogue header and loans block) and in the
// contacts file.
class TNSloupce {
public:
    static constexpr int VerzeZapisu = 2;

    std::vector<TNSloupec> Sloupce;
    int32_t DalsiID = 1;

    int32_t Pocet() const noexcept { return static_cast<int32_t>(Sloupce.size()); }
    // Appends a column with the next identifier; returns its index (-1 on exhausted memory).
    int32_t PridejSloupec(const TNString& klic, const TNString& titulek, const TNString& popis, int32_t sirka,
                          bool viditelny, bool menitelnaSirka, bool zarovnaniVlevo, int32_t minVyskaRadku,
                          int32_t radku, bool raditelny);
    // UTF-8 convenience for the program's own default tables.
    int32_t PridejSloupec(const char* klic, const char* titulek, const char* popis, int32_t sirka,
                          bool viditelny, bool menitelnaSirka, bool zarovnaniVlevo, int32_t minVyskaRadku,
                          int32_t radku, bool raditelny);
    bool KopirujSloupce(const TNSloupce& zdroj);
    void Vymaz() noexcept {
        Sloupce.clear();
        DalsiID = 1;
    }
    void Prohod(int32_t i, int32_t j) noexcept;
    // Index of the column with this key, -1 when none.
    int32_t NajdiKlic(std::string_view klic) const noexcept;
    // Index of the sort column, -1 when none is marked.
    int32_t SloupecRazeni() const noexcept;

    // Narrowest width a fitted column gets, so that it can still be grabbed and
    // widened again, and the widest one the file's 16-bit field holds.
    static constexpr int32_t MinSirka = 10;
    static constexpr int32_t MaxSirka = 65535;
    // Space kept free for the vertical scroll bar when fitting to a header.
    static constexpr int32_t SirkaPosuvniku = 17;

    // Fits the set to a header width: the widest visible resizable column (the
    // first of equals) takes what the other visible columns and the scroll bar
    // leave. When they leave less than MinSirka it keeps MinSirka and the header
    // scrolls. Nothing changes without a visible resizable column. Whether a width
    // changed: a window that comes up at the size it had changes nothing.
    bool PrizpusobSirku(int32_t sirkaHlavicky) noexcept;
    // The section widths of a header, in order, back to the visible columns;
    // extra widths are ignored, missing ones leave the width as it is. Widths
    // are kept within 0..MaxSirka so that the set can always be saved.
    void PrevezmiSirky(std::span<const int32_t> sirky) noexcept;
    // Row height of a list with these columns: the font's line height grown to
    // every visible column's minimum row height and to its lines of text (each
    // line plus 7 pixels of margins), plus one pixel for the separator line.
    int32_t VyskaRadku(int32_t vyskaRadkuPisma) const noexcept;
    // Index of the n-th visible column (from 0), -1 when there is none.
    int32_t ViditelnySloupec(int32_t n) const noexcept;
    // A click on the header of column index: the sort column flips its direction,
    // another sortable column becomes the only sort column with the direction it
    // has stored. A column that is not sortable, or an index out of range,
    // changes nothing. Returns whether the set changed.
    bool NastavRazeni(int32_t index) noexcept;

    // The column-set block. A version other than 1 or 2, a negative or impossible
    // count or a truncated block fails (the set is then empty).
    bool NactiSloupce(TNVstup& vstup);
    bool UlozSloupce(TNVystup& vystup) const;

    friend bool operator==(const TNSloupce& a, const TNSloupce& b) noexcept;
};

bool operator==(const TNSloupec& a, const TNSloupec& b) noexcept;

}  // namespace diskotar
