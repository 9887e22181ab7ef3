#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <shared_mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/PripravenyZaznam.h"
#include "catalogue/TNCiselnik.h"
#include "catalogue/TNFiltr.h"
#include "catalogue/TNMediaItem.h"
#include "catalogue/TNMediaPujcky.h"
#include "core/TNDatumCas.h"
#include "core/TNSloupce.h"
#include "core/TNString.h"
#include "core/TNVystup.h"
#include "core/TNZasobnikTextu.h"

namespace diskotar {

class TNCommon;
class TNVstup;
class TNVystup;

// Outcome of reading a database.
enum class TNVysledekNacteni {
    Uspech,
    NelzeOtevrit,  // the file could not be opened or read
    ChybnaVerze,   // not a database file, or a version this program does not know
    Poskozen,      // damaged or truncated content
    SpatneHeslo,   // a protected database and the candidate password does not match
};

// A message of the database file operations: text and caption (UTF-8).
struct TNZprava {
    std::string Text;
    std::string Titulek;
};

// What one change made through the catalogue's door did, so that the caller need not
// work it out: whether anything changed, whether the tab views must be built again,
// and which record (the one added or stored; -1 when several or none).
struct TNZmenaKatalogu {
    bool Zmeneno = false;
    bool PohledyZastarale = false;
    int32_t Zaznam = -1;
    int32_t Pocet = 0;  // records changed
    bool operator==(const TNZmenaKatalogu&) const = default;
};

// The collation rank of every record's text in one column, made by one full sort and reused by
// later sorts. Each rank is kept with a fingerprint of its text, so a text changed by any path
// is noticed without anyone announcing it.
struct TNPoradiSloupce {
    const TNString TNMediaItemPole::*Pole = nullptr;
    std::vector<uint64_t> Otisky;
    std::vector<uint32_t> Poradi;
};

// The catalogue of one database: its header, the records in catalogue order, the
// code lists, the column sets of the display modes, the loans and the tab views.
class TNMediaList {
    // First, so that it outlives every record whose texts borrow from it.
    TNZasobnikTextu m_texty;

public:
    static constexpr int32_t MaxZaznamu = 100000;
    static constexpr const char* Podpis = "VemkMediaList";
    static constexpr int32_t VerzeZapisu = 2;
    static constexpr int32_t CisloProduktu = 4;

    explicit TNMediaList(const TNCommon& common);
    TNMediaList(const TNMediaList&) = delete;
    TNMediaList& operator=(const TNMediaList&) = delete;

    bool Zmenena = false;
    bool Prekreslit = false;
    bool Chyba = false;
    int32_t Verze = 2;
    TNString SouborDatabaze;
    TNString Aplikace;
    TNDatumCas Vytvorena;
    TNDatumCas Ulozena;
    TNDatumCas Otevrena;
    TNString NazevDatabaze;
    TNString Vlastnik;
    bool ChranenaHeslem = false;
    // The database password as the file keeps it: empty (none), ZnackaHashe followed
    // by an Argon2id hash, or, from a file of an older program, the plain password,
    // which the next save replaces by its hash. Set it through NastavHeslo.
    TNString Heslo;
    TNString PoznamkaDatabaze;  // text16
    std::vector<TNMediaItem> Zaznamy;
    int32_t DalsiID = 1;
    TNMediaItem AktivniZaznam;
    TNMediaItem NalezenyZaznam;

    TNMediaKategorie Kategorie;
    TNMediaKeyWords KlicovaSlova;
    TNMediaVideoRegiony Regiony;
    TNMediaVideoZvuky Zvuky;
    TNMediaVideoTitulky Titulky;
    TNMediaKategorie PracovniKategorie;
    TNMediaKeyWords PracovniKlicovaSlova;
    TNMediaVideoRegiony PracovniRegiony;
    TNMediaVideoZvuky PracovniZvuky;
    TNMediaVideoTitulky PracovniTitulky;

    // Sets 0 to 3 belong to the display modes, set 4 is stored unused, set 5 is
    // the working copy of the columns page.
    std::array<TNSloupce, 6> Sloupce;
    int32_t Zalozka = 0;
    std::array<TNFiltr, 4> Filtry;
    bool HledaniAktivni = false;
    // The ranks of the text columns the tabs were sorted by (catalogue/Zalozky.cpp).
    std::vector<TNPoradiSloupce> PoradiSloupcu;

    TNMediaPujcky Pujcky;

    const TNCommon& Common() const noexcept { return m_common; }
    int32_t Pocet() const noexcept { return static_cast<int32_t>(Zaznamy.size()); }

    // --- the door: changes while the search thread may read ---
    // The window and its pages change the records only through these. Each takes the
    // lock around the change alone and returns before anything is shown, so a message
    // box (whose event loop may run another of them) never finds the lock held.
    // Appends a copy of the working record (never one of Zaznamy) as a new record of
    // the kind with the next ID; nothing is added on exhausted memory.
    TNZmenaKatalogu PridejKopii(int32_t typ, const TNMediaItem& zaznam);
    // Appends a copy of the record at index with the next ID.
    TNZmenaKatalogu Duplikuj(int32_t index);
    // Copies the edited working record over the record at index.
    TNZmenaKatalogu UlozUpraveny(int32_t index, const TNMediaItem& zaznam);
    // Appends the prepared records of an import in one step, with the next IDs: their code-list
    // entries found by name (without case) or added, a code already in use dropped, and each
    // one's loan added with the record's identity. Their covers must already be in Zaznam.Obaly.
    // All or nothing: when memory, the ID counter or MaxZaznamu cannot take every record,
    // nothing is added (the code lists and loans stay as they were). The records are moved
    // into the catalogue; after a failure on exhausted memory some of them may be left empty.
    TNZmenaKatalogu PridejImportovane(std::span<TNPripravenyZaznam> zaznamy);
    // Moves the records to the bin, or back from it.
    TNZmenaKatalogu PresunDoKose(std::span<const int32_t> indexy);
    TNZmenaKatalogu ObnovZKose(std::span<const int32_t> indexy);
    // Destroys the records for good; the indexes of the records after them change.
    TNZmenaKatalogu OdstranTrvale(std::span<const int32_t> indexy);
    // A new, empty database in place of the records.
    TNZmenaKatalogu Vyprazdni();
    // After a loan was saved: the record at zaznam (or, with -1, every record that names
    // the loan) is lent exactly while the loan is not returned.
    TNZmenaKatalogu PouzijPujcku(int32_t zaznam, const TNMediaPujcka& pujcka);
    // The server's answer to the upload of the record with the ID: the ID it gave the
    // record (0: none new) and the time sent; nothing when it did not accept it or the
    // record is gone.
    TNZmenaKatalogu PouzijOdpovedOdeslani(int32_t id, std::optional<int32_t> idZaznamu, int64_t ted);

    // --- catalogue operations of one thread (reading a file, tools, tests) ---
    void NovaDatabaze();
    // Appends a record of the kind with the next ID; its index, or -1 on exhausted
    // memory or when the ID counter cannot advance any more.
    int32_t Pridej(int32_t typ);
    bool NastavPocetZaznamu(int32_t n);
    void Prohod(int32_t i, int32_t j) noexcept;
    void OznacVse(bool hodnota) noexcept;
    // Destroys every record marked KOdstraneni (see TNMediaPujcky::Zhustit).
    void Zhustit();
    bool JeKodVolny(const TNString& kod, int32_t krome) const noexcept;
    // A record of the kind whose title and performer equal these by the collation (so
    // without case and diacritics) is likely the same item entered twice: the index of the
    // first such record (one in the bin too: it is still in the database), or -1. Readers
    // on other threads only read, so the window may ask without the lock.
    int32_t NajdiDuplikat(int32_t typ, const TNString& nazev, const TNString& interpret) const noexcept;
    // The same rule as a key, equal exactly for likely duplicates, for checking many records
    // at once (an import) without comparing each with every record.
    std::string KlicDuplikatu(int32_t typ, const TNString& nazev, const TNString& interpret) const;
    // Gives the next ID to every record whose ID is 0 or negative. A counter that
    // a damaged file left at or below an ID in use first moves past it.
    void DoplnID();
    // A lent record whose loan no longer exists (removed for good, or never there in a
    // damaged file) is lent no more: Pujceno false, IDPujcky -1. Runs before a tab is
    // built, so that the loan filter and the drawn list agree and drawing changes
    // nothing. The catalogue is not marked changed. Returns the records repaired.
    int32_t OpravOdkazyNaPujcky() noexcept;
    void NastavZmeny(bool pohledyZastarale, bool zmenena) noexcept;
    // After a loan was saved: every record whose loan link names it is lent exactly
    // while the loan is not returned. Returns the records that name it.
    int32_t NastavPujceniPodle(const TNMediaPujcka& pujcka) noexcept;
    // Appends the three sample records of a first run.
    void VytvorUkazku();

    // --- the database password ---
    // Marks a hashed password. A typed password never holds byte 0, so no plain
    // password of an older file can start with it.
    static constexpr std::string_view ZnackaHashe{"\0AH1", 4};
    // Stores the hash of the clear password (an empty one removes the password);
    // false, password unchanged, when hashing fails or the password is longer than
    // the file holds.
    bool NastavHeslo(std::string_view heslo);
    // Whether the candidate is the database password; with no password only the
    // empty candidate is.
    bool JeHeslo(std::string_view kandidat) const;
    bool HesloJeHash() const noexcept;

    // --- column sets ---
    // Default set of display mode 0..3; -1 builds all four and empties set 4.
    void VytvorVychoziSloupce(int32_t rezim);
    static void VychoziSloupce(TNSloupce& sloupce, int32_t rezim);

    // --- the database file ---
    TNVysledekNacteni NactiHlavickuKatalogu(TNVstup& vstup, int32_t verze, const TNString& kandidat);
    bool UlozHlavickuKatalogu(TNVystup& vystup) const;
    bool NactiZaznam(TNVstup& vstup, TNMediaItem& zaznam, int32_t verze) {
        return zaznam.Nacti(vstup, verze);
    }
    bool UlozZaznam(TNVystup& vystup, const TNMediaItem& zaznam) const { return zaznam.Uloz(vystup); }
    // Everything after the signature header. Any failed step (a truncated file, a
    // count the remaining bytes cannot hold, a block of an unknown version) fails
    // the whole read as Poskozen and leaves a new empty catalogue with Chyba set.
    // A password mismatch keeps the header read so far and loads no record.
    // SouborDatabaze is the opener's and survives a successful read; numbering
    // records stored without an ID (DoplnID) is the opener's step too.
    TNVysledekNacteni NactiKatalog(TNVstup& vstup, int32_t verze, const TNString& kandidat);
    // Sets Ulozena to now and Verze to 2. False when a value cannot be held by the
    // format: vystup.ChybaZapisu() names the field, the buffer is emptied and
    // Ulozena and Verze keep their values.
    bool UlozKatalog(TNVystup& vystup);

    // A whole database file in memory: signature header and catalogue. A foreign
    // signature or a version other than 1 and 2 gives ChybnaVerze (and a new empty
    // catalogue).
    TNVysledekNacteni Nacti(std::span<const uint8_t> soubor, const TNString& kandidat);
    // The same from a reader at the start of the file (a window of it, typically).
    TNVysledekNacteni Nacti(TNVstup& vstup, const TNString& kandidat);
    // The database file at cesta through a window of it; NelzeOtevrit when it cannot be
    // opened or reading it fails.
    TNVysledekNacteni NactiSoubor(const std::filesystem::path& cesta, const TNString& kandidat);
    bool Uloz(TNVystup& vystup);
    // Whether a record's kind part lies in a file that has been changed in place since it was
    // read (by another program): such a part can be neither decoded nor saved, and the save
    // fails (ZpravaZmenenehoSouboru).
    bool CastiNecitelne() const noexcept;

private:
    friend class THledani;
    friend class TNDatabaze;

    // Guards the records against the search thread. Every change of the record array,
    // the IDs and the searched texts takes it exclusively, inside the catalogue's own
    // operations; the search thread reads the records under a shared lock. The main
    // thread's own reads need no lock.
    mutable std::shared_mutex Zamek;
    const TNCommon& m_common;
    // Size of the file last read or written: the next save reserves about that
    // much at once instead of growing its buffer step by step.
    size_t m_velikostSouboru = 0;
};

// The program's messages for a failed open of the database at cesta (UTF-8).
TNZprava ZpravaNacteni(TNVysledekNacteni vysledek, const std::string& cesta);
// The program's message for a database that could not be written.
TNZprava ZpravaUlozeni(const std::string& cesta);
// The program's message when the database file at cesta was changed in place by another
// program after it was opened, so that the parts of records not yet read from it are lost to
// this catalogue: they are not shown, and the catalogue is not saved.
TNZprava ZpravaZmenenehoSouboru(const std::string& cesta);

}  // namespace diskotar
