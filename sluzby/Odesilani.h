#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "catalogue/TNMediaItem.h"
#include "sluzby/Pozadavek.h"
#include "sluzby/Spojeni.h"

namespace diskotar {

class TNMediaList;

// The record upload: the records the user lets share, sent to the shared record database one
// at a time in the background after a login, each answered with its ID there.

// The record's category / keyword names, each followed by ";"; IDs not in the list are skipped.
[[nodiscard]] std::string SeznamKategorii(const TNMediaList& db, int32_t index);
[[nodiscard]] std::string SeznamKlicovychSlov(const TNMediaList& db, int32_t index);

// The upload request of the record at index, or "" for an index outside the catalogue.
[[nodiscard]] std::string SestavOdeslani(const TNMediaList& db, const TNSpojeniSluzby& spojeni,
                                         int32_t index);

// Whether a record is waiting to be shared: not deleted, sharing allowed, not uploaded yet and
// not kept from the shared database.
[[nodiscard]] bool CekaNaOdeslani(const TNMediaItem& zaznam) noexcept;

// One upload as a worker thread needs it: everything copied out of the catalogue.
struct TNOdesilanyZaznam {
    int32_t ID = 0;  // the catalogue's own record ID, to find the record again
    std::string Adresa;
    TNProxy Proxy;
};

// Main thread: the first record waiting, in catalogue order, with its request; none when no
// record waits. Records whose ID preskocit accepts are passed over.
[[nodiscard]] std::optional<TNOdesilanyZaznam> VyberKOdeslani(
    const TNMediaList& db, const TNSpojeniSluzby& spojeni,
    const std::function<bool(int32_t id)>& preskocit = {});

// Any thread: sends the request; the number of the answer's "IDZaznamu", or none when the
// answer has no such item (a failed connection included). odpovezeno (when given) tells whether
// the server answered at all; preruseni, when set, ends the request at once.
[[nodiscard]] std::optional<int32_t> PosliZaznam(const TNOdesilanyZaznam& odesilany,
                                                 bool* odpovezeno = nullptr,
                                                 const std::atomic<bool>* preruseni = nullptr,
                                                 const TNPozadavek& pozadavek = &PosliPozadavek);

// Main thread: applies the answer to the record with the given ID when it still exists: a
// shared ID above 0 is taken, the record is marked uploaded at ted (seconds since 1970) and the
// catalogue changed. False when nothing was changed (no answer item, the record is gone).
bool PouzijOdpovedOdeslani(TNMediaList& db, int32_t id, std::optional<int32_t> idZaznamu, int64_t ted);

// Seconds since 1970 of the system clock, as "Odeslano" keeps them.
[[nodiscard]] int64_t SekundyOd1970();

// The pacing of the uploads: one step about every 15 seconds. The counter is one word that the
// main window's clock timer raises and the worker resets, so it needs no lock.
class TNOdesilani {
public:
    static constexpr int32_t Krok = 15;

    // The clock timer, once a second: raises the counter while it is between 1 and 14.
    void Tik() noexcept;
    // The worker, on every pass while uploads are allowed: true when a step is due; the counter
    // is then 0 until Dokonceno.
    [[nodiscard]] bool Zacni() noexcept;
    // After the step, whatever it did: the next one comes about 14 ticks later.
    void Dokonceno() noexcept { m_pocitadlo.store(1); }
    [[nodiscard]] int32_t Pocitadlo() const noexcept { return m_pocitadlo.load(); }

private:
    std::atomic<int32_t> m_pocitadlo{Krok};
};

// One whole upload step on one thread (the three parts above in a row): whether a record was
// sent. Does nothing while the counter is not due.
bool OdesliZaznam(TNOdesilani& odesilani, TNMediaList& db, const TNSpojeniSluzby& spojeni, int64_t ted);

}  // namespace diskotar
