#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/TNDatumCas.h"

namespace diskotar {

class TNMediaItem;
class TNMediaPujcky;
class TNSloupce;

// The field a record-list column shows, decoded once from the column's key so that
// drawing a row compares no texts.
enum class TNKlicSloupce : uint8_t {
    Nezname,
    ID,
    Typ,
    Nahled,
    Kod,
    Nazev,
    Nazev2,
    PuvodniNazev,
    Interpret,
    DatumPorizeni,
    PorizovaciCena,
    DatumVydani,
    RokVydani,
    Jazyk,
    Zeme,
    Original,
    Hodnoceni,
    Pujceno,
    Pujceno2,
    Pujcovne,
    Pujcujici,
    Homepage,
    FanClubHomepage,
    EAN,
    MamShlednuto,
    Umisteni,
    Vytvoreno,
    Zmeneno,
};

TNKlicSloupce KlicSloupce(std::string_view klic) noexcept;

// The text of one line of a cell, in Windows-1250, and whether it is drawn bold.
struct TNTextBunky {
    std::string Text;
    bool Tucne = false;
    friend bool operator==(const TNTextBunky&, const TNTextBunky&) = default;
};

// The short date form used when nothing better is known.
inline constexpr std::string_view VychoziFormatDatumu = "dd.MM.yyyy";
// The program's own short date, as a Czech user writes it ("2.1.2027"), whatever the
// machine's locale is: the loan cells and the birthday page.
inline constexpr std::string_view KratkyFormatDatumu = "d.M.yyyy";

// A date in a date picture of the desktop's kind: d, dd, M, MM, yy, yyyy, text in
// single quotes ('' is a quote), every other character as it is. Month and weekday
// names (MMM, ddd and longer) are not used by the short forms; they give the
// number and nothing.
std::string FormatujDatum(const TNDatumCas& datum, std::string_view vzor);

// An amount of hellers as "%d,%02u Kč" (Windows-1250); a negative amount keeps its
// sign in front of the crowns.
std::string TextCastky(int64_t halere);

// The text of line radek (1 or 2) of a cell of a column with radkuSloupce lines.
// A record whose loan no longer exists shows as not lent; TNMediaList::OpravOdkazyNaPujcky
// repairs such records before a list is drawn. formatDatumu is the short date picture
// of the loan dates (FormatujDatum). Given the catalogue's records, the loan state shows
// the loan of the first record with the record's ID, and "ANO" when that one has none.
TNTextBunky TextBunky(const TNMediaItem& zaznam, const TNMediaPujcky& pujcky, TNKlicSloupce klic, int radek,
                      int radkuSloupce, std::string_view formatDatumu = VychoziFormatDatumu,
                      const std::vector<TNMediaItem>* zaznamy = nullptr);
inline TNTextBunky TextBunky(const TNMediaItem& zaznam, const TNMediaPujcky& pujcky, std::string_view klic,
                             int radek, int radkuSloupce, std::string_view formatDatumu = VychoziFormatDatumu,
                             const std::vector<TNMediaItem>* zaznamy = nullptr) {
    return TextBunky(zaznam, pujcky, KlicSloupce(klic), radek, radkuSloupce, formatDatumu, zaznamy);
}

}  // namespace diskotar
