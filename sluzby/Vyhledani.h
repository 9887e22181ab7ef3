#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/TNMediaItem.h"
#include "core/TNString.h"
#include "sluzby/Pozadavek.h"
#include "sluzby/Pracovnik.h"
#include "sluzby/Spojeni.h"

namespace diskotar {

class TNCiselnik;
class TNWebData;

// The record lookup ("Automaticky vyplnit"): the editor's typed name, original name and
// author sent to the shared record database, the best match read into a found record that
// stands on its own, and on "Použít" its values in the edited record.

inline constexpr const char* TextKratkehoHledani =
    "Pro Automatické vyplnění je nutné vyplnit minimálně jedno z následujících polí: Název, Původní název či "
    "Interpret (Režie, Autor).\nMinimální délka textu je dva znaky!";
inline constexpr const char* TextNicNenalezeno =
    "Informace o tomto záznamu nebyly v internetové databázi nalezeny!\nProtože je databáze aktualizována a "
    "doplňována denně, zkuste automatické vyplnění opakovat později.\nVáš požadavek byl zároveň odeslán "
    "správci databáze pro cílené rychlé doplnění Vámi požadovaného záznamu.\n\nMáte-li zájem přispět k "
    "vývoji "
    "databáze, stačí, když záznam vyplníte sami. Kavilon Diskotar informace odešle na server databáze (pokud "
    "toto povolíte), kde může být po kontrole zpřístupněn ostatním uživatelům.";
inline constexpr const char* TitulekNicNenalezeno = "Informace nebyla nalezena";

// What one lookup sends, copied on the window's thread.
struct TNDotazVyhledani {
    TNSpojeniSluzby Spojeni;
    int32_t Druh = 0;  // 1 audio, 2 video, 3 book
    int32_t OdPozice = -1;
    TNString Nazev;
    TNString PuvodniNazev;
    TNString Interpret;
};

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

// A lookup whose request got no answer: the words of every failed connection of the program.
inline constexpr const char* TextNespojeno =
    "Spojení se serverem se nepodařilo navázat (-1)!\nZkontrolujte, zda jste připojeni k internetu a "
    "opakujte akci.";

enum class TNStavVyhledani {
    Neodpovezeno,   // an answer without "PocetNalezenych", or cancelled: nothing is said
    BezServeru,     // no service server is set, nothing was sent: TextBezServeru
    Nespojeno,      // the request got no answer: TextNespojeno
    NicNenalezeno,  // the server found nothing: TextNicNenalezeno
    Nalezeno,       // Nalezeny holds the record; shown when its Vysledek is 1 or 2
};

struct TNOdpovedVyhledani {
    TNStavVyhledani Stav = TNStavVyhledani::Neodpovezeno;
    TNNalezenyZaznam Nalezeny;
};

// Fewer than two characters in each of the name, the original name and the author: the
// lookup is refused with TextKratkehoHledani and nothing is sent.
[[nodiscard]] bool KratkeHledani(const TNDotazVyhledani& dotaz) noexcept;

// The lookup itself, on any thread: sends the request and reads the answer.
[[nodiscard]] TNOdpovedVyhledani VyhledejZaznam(const TNDotazVyhledani& dotaz, const TNPozadavek& pozadavek,
                                                const std::atomic<bool>* zruseno = nullptr);

// The lookup as the window offers it: run on the worker, its answer handed to hotovo on the
// window's thread unless the returned flag is set first.
class TNVyhledavani {
public:
    explicit TNVyhledavani(TNPracovnik& pracovnik, TNPozadavek pozadavek = {});
    TNZruseni Vyhledej(TNDotazVyhledani dotaz, std::function<void(TNOdpovedVyhledani)> hotovo);
    // Called on the worker after each lookup that was sent and not cancelled: whether the server
    // answered. Set before the first lookup.
    void PriOdpovedi(std::function<void(bool odpovezeno)> f) { m_priOdpovedi = std::move(f); }

private:
    TNPracovnik& m_pracovnik;
    TNPozadavek m_pozadavek;
    std::function<void(bool)> m_priOdpovedi;
};

// "Použít": copies into the record every value the found record carries: a text when not empty,
// a number when above 0, a date part or a flag when not 0; categories and keywords when the
// found record has at least one, their names missing from the code lists added to them (at most
// MaxNovychNazvu to each). Nothing the found record lacks is emptied.
void PouzijNalezenyZaznam(const TNNalezenyZaznam& nalezeny, TNCiselnik& kategorie, TNCiselnik& klicovaSlova,
                          TNMediaItem& zaznam);

// The IDs of the names in the code list, in order and each once; a name not in the list is
// added while fewer than MaxNovychNazvu were added by this call.
[[nodiscard]] std::vector<int32_t> IDNazvu(TNCiselnik& ciselnik, const std::vector<TNString>& nazvy);

}  // namespace diskotar
