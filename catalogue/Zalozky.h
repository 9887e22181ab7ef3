#pragma once

#include <cstdint>

#include "catalogue/TNFiltr.h"
#include "catalogue/TNMediaItem.h"
#include "catalogue/TNMediaList.h"

namespace diskotar {

class IZpravy;

// The tabs of the record list, in the order of the tab strip.
enum : int32_t {
    ZalozkaDatabaze = 0,
    ZalozkaSeznamPrani = 1,
    ZalozkaSmazane = 2,
    ZalozkaHledani = 3,
    PocetZalozek = 4,
};

// Whether a record belongs to a tab: 0 neither deleted nor on the wish list,
// 1 on the wish list and not deleted, 2 deleted, 3 hit by the last search and
// not deleted, only while the search result is valid (hledaniPlatne, the
// catalogue's HledaniAktivni). Any other tab holds nothing.
bool PatriDoZalozky(const TNMediaItem& zaznam, int32_t zalozka, bool hledaniPlatne) noexcept;

// Whether the kind flags and the loan filter of a tab let the record through.
// A kind other than audio, video and book never passes; a loan filter other
// than 1 (not lent) and 2 (lent) lets every record through.
bool ProjdeFiltrem(const TNMediaItem& zaznam, const TNFiltr& filtr) noexcept;

// Rebuilds the current tab (db.Zalozka) when it is stale: first the records whose
// loan no longer exists are repaired (TNMediaList::OpravOdkazyNaPujcky); then the
// records of the tab that pass its filter, in catalogue order, stably sorted by the
// sort column of the column set of display mode rezim (0..3); equal keys keep the
// catalogue order in both directions. A set without a sort column gets slNazev
// marked, ascending. A column without an order (slNahled, the loan columns, an
// unknown key) keeps the catalogue order; a display mode outside 0..3 sorts by
// name without touching any set.
//
// On exhausted memory the message "Seznam filtru se nepodařilo nastavit!..."
// goes to zpravy (when given), the tab is left empty and stale, and the result
// is false. A current tab outside 0..3 is not built (false, no message).
bool SestavZalozku(TNMediaList& db, int32_t rezim, IZpravy* zpravy);

// The filter controls of the current tab; each marks that tab stale and leaves
// the other tabs' filters alone. comboFiltr: 0 every kind, 1 audio, 2 video,
// 3 books (any other item counts as 0). comboFiltrPujcene: the loan filter
// becomes the item index.
void NastavFiltrTypu(TNMediaList& db, int32_t polozka) noexcept;
void NastavFiltrPujcek(TNMediaList& db, int32_t polozka) noexcept;
// btnZrusitFiltrClick: every kind, loans lent or not.
void ZrusFiltr(TNMediaList& db) noexcept;

// Ctrl+Tab and Ctrl+Shift+Tab: the next and the previous tab, round the strip.
int32_t DalsiZalozka(int32_t zalozka) noexcept;
int32_t PredchoziZalozka(int32_t zalozka) noexcept;

}  // namespace diskotar
