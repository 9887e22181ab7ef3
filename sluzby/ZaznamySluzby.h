#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/TNMediaItem.h"
#include "core/TNString.h"
#include "sluzby/Sluzby.h"

namespace diskotar {

class IPresypaciHodiny;
class IZpravy;
class TNCiselnik;
class TNMediaList;
class TNWebData;

// The program's own version number, sent as "verze".
inline constexpr int32_t VerzeProgramu = 110;

// What the lookup and the upload send besides the record: the service settings (read on the
// main thread), the installation's ID from the last login and the version.
struct TNSpojeniSluzby {
    TNNastaveniSluzby Nastaveni;
    int32_t IDInstalace = -1;
    int32_t Verze = VerzeProgramu;
};

// ---- the lookup ("Automaticky vyplnit") ----

// The lookup's request: the service base, the script and the values in the server's order.
[[nodiscard]] std::string AdresaVyhledani(const TNSpojeniSluzby& spojeni, int32_t druh, int32_t odPozice,
                                          const TNString& nazev, const TNString& puvodniNazev,
                                          const TNString& interpret);

// The found record of one lookup, standing on its own: reading an answer touches nothing of the
// catalogue, so a lookup the user refuses leaves it as it was. The category and keyword names
// are kept as names (Windows-1250, each once, in the server's order) until the record is used.
struct TNNalezenyZaznam {
    int Vysledek = 0;    // 1 approved, 2 not approved, 0 when the answer does not say
    TNMediaItem Zaznam;  // without categories and keywords: see the names
    std::vector<TNString> Kategorie;
    std::vector<TNString> KlicovaSlova;
    std::string Nahled;  // the summary (UTF-8, lines ended by "\r\n")
};

// At most this many names one answer may add to a code list when its record is used; the rest
// of the names not in the list yet are left out. Names already in the list are always taken.
inline constexpr size_t MaxNovychNazvu = 32;

// Reads a lookup answer that has at least one found record into nalezeny (reset first, a record
// of the kind druh) and builds its summary. Returns nalezeny.Vysledek.
int PrevezmiNalezenyZaznam(const TNWebData& polozky, int32_t druh, TNNalezenyZaznam& nalezeny);

// The whole lookup on the main thread: 0 nothing to show (a refused search with its message,
// a failed connection silently, nothing found with its message, or a found record the server
// does not call approved or not), 1 found and approved, 2 found and not approved. On 1 and 2
// nalezeny holds the found record and its summary.
int VyhledejZaznam(const TNSpojeniSluzby& spojeni, IZpravy& zpravy, IPresypaciHodiny* hodiny, int32_t druh,
                   int32_t odPozice, const TNString& nazev, const TNString& puvodniNazev,
                   const TNString& interpret, TNNalezenyZaznam& nalezeny);

// "Použít": copies into the record every value the found record carries: a text when not empty,
// a number when above 0, a date part or a flag when not 0; categories and keywords when the
// found record has at least one, their names missing from the code lists added to them (at most
// MaxNovychNazvu to each). Nothing the found record lacks is emptied.
void PouzijNalezenyZaznam(const TNNalezenyZaznam& nalezeny, TNCiselnik& kategorie, TNCiselnik& klicovaSlova,
                          TNMediaItem& zaznam);

// The IDs of the names in the code list, in order and each once; a name not in the list is
// added while fewer than MaxNovychNazvu were added by this call.
[[nodiscard]] std::vector<int32_t> IDNazvu(TNCiselnik& ciselnik, const std::vector<TNString>& nazvy);

// ---- the upload ----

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
                                                 const std::atomic<bool>* preruseni = nullptr);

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
