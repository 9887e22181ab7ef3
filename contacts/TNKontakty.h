#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "contacts/TNIndexySkupin.h"
#include "contacts/TNKontakt.h"
#include "contacts/TNSkupinyKontaktu.h"
#include "core/TNSloupce.h"
#include "core/TNString.h"

namespace diskotar {

class IHodnotyKontaktu;
class IZpravy;
class TNCommon;
class TNVystup;

// One birthday of today: the information bar shows Text and DruhyText (UTF-8) and
// opens the contact Index when clicked.
struct TNNarozeniny {
    int32_t Index = 0;
    std::string Text;
    std::string DruhyText;
};

// The address book: every contact and group, held in memory whole and stored in
// one contacts file.
class TNKontakty {
public:
    static constexpr std::string_view Podpis = "VemkContacts";
    static constexpr int Verze = 1;
    static constexpr int CisloProduktu = 4;
    static constexpr int32_t MaxKontaktu = 5000;
    static constexpr const char* VychoziZnackaSlozky = "textovka-2";
    static constexpr const char* NazevSouboru = "diskotar1.kontakty.dat";

    // zpravy may be null (nothing is shown). The objects must outlive the address book.
    TNKontakty(const TNCommon& common, IHodnotyKontaktu& hodnoty, IZpravy* zpravy);

    bool Zmeneno = false;
    bool PotrebaSetridit = false;
    TNString ZnackaSlozky;  // the sibling program's folder tag, carried along unchanged
    std::vector<TNKontakt> Kontakty;
    TNKontakt AktivniKontakt;  // edit buffer of the contact page
    TNSkupinyKontaktu Skupiny;
    TNSkupinyKontaktu DocasneSkupiny;  // working copy of the groups page, not stored
    int32_t DalsiID = 1;
    int32_t Rozsireni = 0;        // extension flag; always 0 in memory, see NactiObsah
    int32_t DelkaRozsireni = 0;   // extension length
    std::vector<int32_t> Poradi;  // one entry per contact; the identity after every sort
    int32_t Trideni = 0;          // 0 by full name, 1 file order
    bool Sestupne = false;
    int32_t PosledniTrideni = -1;
    bool PosledniSestupne = false;
    TNSloupce Sloupce;           // stored in the file, shown by no page
    TNSloupce Sloupce2;          // not stored
    TNIndexySkupin VyberSkupin;  // the group selection of the address-book page

    // Unchecks the main menu's automatic-backup item after a failed backup; may be empty.
    std::function<void()> OdskrtniAutomatickeZalohovani;

    int32_t Pocet() const noexcept { return static_cast<int32_t>(Kontakty.size()); }

    // Back to a new address book: no contacts, the five default groups, next ID 1.
    void Vycisti();

    // Start-up: the path of SouborKontakty, or the data folder's default file when
    // that file does not exist (then also stored in SouborKontakty).
    std::filesystem::path UrciSouborKontaktu();

    // Opens a contacts file; remember = false for a restore from a backup. A file
    // that cannot be parsed leaves the address book as it was.
    bool NactiSoubor(const std::filesystem::path& cesta, bool zapamatovat);
    // Writes the whole file (the previous one stays intact on failure), then the
    // automatic backup; remember = false for a one-time backup copy.
    bool UlozSoubor(const std::filesystem::path& cesta, bool zapamatovat);

    // The file in memory: Nacti adopts the content only when the whole file is
    // sound; Uloz builds the whole file and fails (buffer emptied) on a value the
    // file cannot hold, naming it in the buffer's error.
    bool Nacti(std::span<const uint8_t> soubor);
    bool Uloz(TNVystup& vystup) const;

    // Appends an empty contact with the next ID; its index, or -1.
    int32_t PridejKontakt(const TNString& celeJmeno);
    bool NastavPocet(int32_t n);
    // Removes the marked contacts (the last unmarked ones fill the gaps), then sorts.
    void VymazOznacene();
    void Setrid(int32_t trideni, bool sestupne);

    // The contact page's Save: the active contact becomes a new contact (its index,
    // -1 on failure) or replaces the one at index (keeping that one's ID).
    int32_t UlozAktivniJakoNovy();
    bool UlozAktivniDo(int32_t index);
    // The contact page's delete: mark, remove, modified.
    bool VymazKontakt(int32_t index);

    // The groups page: work on DocasneSkupiny, then copy it back.
    bool ZacniUpravySkupin();
    bool UlozUpravySkupin();

    // Whatever changed the contacts (an edit, a page's save) without these
    // operations: needs re-sort and modified, and the contact index rebuilds.
    void OznacZmenu() noexcept;
    // Changes whenever the contact array may have changed; the contact index compares it.
    uint64_t ZmenaKontaktu() const noexcept { return m_zmena; }

    // Contacts with a birthday reminder whose day and month are today's.
    std::vector<TNNarozeniny> Narozeniny() const;

private:
    const TNCommon& m_common;
    IHodnotyKontaktu& m_hodnoty;
    IZpravy* m_zpravy;
    uint64_t m_zmena = 0;

    std::filesystem::path Vyres(const std::filesystem::path& cesta, bool zapamatovat) const;
    void ZalohujSoubor(const std::filesystem::path& ulozeny);
    void Zprava(const std::string& text, const std::string& titulek);
};

// Texts of the address book's messages, shared with the tests.
namespace zpravy_kontaktu {
std::string NelzeOtevrit(const std::filesystem::path& cesta);
std::string Poskozen(const std::filesystem::path& cesta);
inline constexpr const char* TitulekOtevreni = "Kontakty nelze otevřít";
inline constexpr const char* ZalohaSelhala =
    "Automatické zálohování kontaktů se nezdařilo!\nDisk může být plný nebo nemáte dostatečná přístupová "
    "práva do složky pro zálohování.Automatické zálohování bude nyní vypnuto.";
inline constexpr const char* SlozkaZalohyChybi =
    "Složka pro automatické zálohování kontaktů neexistuje!\nAutomatické zálohování bude nyní vypnuto.";
}  // namespace zpravy_kontaktu

}  // namespace diskotar
