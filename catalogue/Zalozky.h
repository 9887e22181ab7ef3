#pragma once

#include <algorithm>
#include <cstdint>
#include <future>
#include <system_error>
#include <thread>
#include <vector>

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

// How many parts PoCastech splits pocet records into: one below 40 000 records (a thread
// costs more than it saves there), otherwise one per 20 000, at most four and at most the
// computer's threads.
int32_t PocetCasti(int32_t pocet) noexcept;

// Passes over many records wait mostly for memory, and one thread waits for one record at a
// time: prace(od, po) runs for consecutive parts of the records 0 .. pocet - 1 on threads,
// the first part on this one, and the parts' results come back in part order. A part's
// exception (bad_alloc) comes out of this call after every part has ended; where no thread
// can be started the part runs here.
template <class Prace>
auto PoCastech(int32_t pocet, const Prace& prace) -> std::vector<decltype(prace(0, 0))> {
    using Vysledek = decltype(prace(0, 0));
    const int32_t casti = PocetCasti(pocet);
    const auto hranice = [&](int32_t k) { return static_cast<int32_t>(int64_t{pocet} * k / casti); };
    // A future of std::async waits for its thread when destroyed.
    std::vector<std::future<Vysledek>> ostatni;
    for (int32_t k = 1; k < casti; ++k) {
        try {
            ostatni.push_back(std::async(std::launch::async, prace, hranice(k), hranice(k + 1)));
        } catch (const std::system_error&) {
            ostatni.push_back(std::async(std::launch::deferred, prace, hranice(k), hranice(k + 1)));
        }
    }
    std::vector<Vysledek> vysledky;
    vysledky.reserve(static_cast<size_t>(casti));
    vysledky.push_back(prace(0, hranice(1)));
    for (auto& f : ostatni) {
        vysledky.push_back(f.get());
    }
    return vysledky;
}

// Ctrl+Tab and Ctrl+Shift+Tab: the next and the previous tab, round the strip.
int32_t DalsiZalozka(int32_t zalozka) noexcept;
int32_t PredchoziZalozka(int32_t zalozka) noexcept;

}  // namespace diskotar
