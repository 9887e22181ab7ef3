#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/TNDatumCas.h"
#include "core/TNString.h"
#include "settings/KliceNastaveni.h"

namespace diskotar {

class IZpravy;
class IOchranaDat;

// One setting. Which of the value fields matters depends on the type code; the number is
// also the element count of the array codes.
struct TNSetupItem {
    uint8_t Typ = 0;
    TNString Nazev;
    int32_t Cislo = 0;
    TNString Text;
    TNDatumCas DatumCas;
    std::vector<int32_t> Cisla;
    std::vector<TNString> Texty;
};

// The keys that hold passwords which must be filled in or sent again; they are kept
// protected in the file and clear only in memory.
bool JeKlicHesla(std::string_view nazev) noexcept;

// Why the last Nacti did not take the file.
enum class TNVysledekNastaveni {
    Nacteno,
    ChybiSoubor,  // missing or unreadable: nothing to keep
    CiziSoubor,   // another signature or another version
    Poskozeny,    // the right signature, but the items cannot be read
};

// The store of named settings of the current user.
class TNSetup {
public:
    static constexpr const char* NazevSouboru = "diskotar1.setup.dat";
    static constexpr const char* Podpis = "VemkMediaList_SetupFile";
    static constexpr int Verze = 1;
    // A file that was found but not taken is moved aside under this suffix before the
    // first save replaces it.
    static constexpr const char* PriponaNenactene = ".nenacteny";
    // Settings files are a few kilobytes; anything this large is not one.
    static constexpr size_t MaxVelikostSouboru = 64u << 20;

    // zpravy shows refused values and a damaged file; ochrana protects the passwords.
    // Either may be null: without ochrana, passwords are never written (they read as empty
    // next time), because writing them clear is not an option.
    explicit TNSetup(IZpravy* zpravy = nullptr, IOchranaDat* ochrana = nullptr);

    void NastavZpravy(IZpravy* zpravy) noexcept { m_zpravy = zpravy; }
    void NastavOchranu(IOchranaDat* ochrana) noexcept { m_ochrana = ochrana; }

    void NastavVychozi();
    void Vymaz();

    // By name, for the items no key of the program describes: those a file brought and
    // those of the date and array codes.
    int NajdiPolozku(std::string_view nazev) const noexcept;
    int ZajistiPolozku(std::string_view nazev, uint8_t typ);

    // Missing keys read as false, 0 or the empty text, whatever the key's default: the
    // defaults come only from NastavVychozi.
    bool Vrat(const KlicPrepinace& klic) const noexcept;
    int32_t Vrat(const KlicCisla& klic) const noexcept;
    TNString Vrat(const KlicTextu& klic) const;
    // Length in bytes; callers test with it whether a folder or a path has been set.
    int32_t DelkaTextu(const KlicTextu& klic) const noexcept;

    // The item gets the value and the key's type code. -1 when the value does not fit the
    // code (a message names the key) or memory runs out; the item is then unchanged.
    int Nastav(const KlicPrepinace& klic, bool hodnota);
    int Nastav(const KlicCisla& klic, int64_t hodnota);
    int Nastav(const KlicTextu& klic, const TNString& text);
    // A text the user cannot shorten (one sent by the service server): what does not fit
    // the key's type code is cut off, with no message. Windows-1250 has one byte to a
    // character, so the cut never splits one.
    int NastavZkraceny(const KlicTextu& klic, const TNString& text);

    // A password of the file that does not open on this computer: it reads as empty for
    // this run and goes back to the file as it came until a new value is set.
    bool JeNecitelne(const KlicTextu& klic) const;

    int Pocet() const noexcept { return static_cast<int>(m_polozky.size()); }
    const TNSetupItem& Polozka(int i) const { return m_polozky[static_cast<size_t>(i)]; }
    // Direct access for the array codes, whose elements have no setter of their own.
    TNSetupItem& Polozka(int i) { return m_polozky[static_cast<size_t>(i)]; }

    // Reads slozka/diskotar1.setup.dat. Either the whole file is taken or nothing: a file
    // that cannot be read to its end leaves every current value as it was.
    TNVysledekNastaveni Nacti(const std::filesystem::path& slozka);
    // Writes the whole file through a temporary file; false when a value does not fit
    // its type code (a message names the key) or the file could not be written.
    bool Uloz(const std::filesystem::path& slozka);

    // The bytes of the file for the current values; false (buffer incomplete) when a
    // value does not fit, with the message.
    bool Zapis(std::vector<uint8_t>& data);
    // Parses file bytes into the store, as Nacti does.
    TNVysledekNastaveni Precti(std::span<const uint8_t> data);

private:
    int NastavCislo(std::string_view nazev, int64_t hodnota, uint8_t typ);
    int NastavText(std::string_view nazev, const TNString& text, uint8_t typ);
    bool OverHodnotu(const TNSetupItem& polozka, int64_t cislo, const TNString* text, uint8_t typ);
    void OhlasChybu(const std::string& text);
    void Odkryj(TNSetupItem& polozka);
    bool Zakryj(const TNSetupItem& polozka, TNString& vystup);
    void ZapomenNecitelne(std::string_view nazev);
    const TNString* Necitelne(std::string_view nazev) const;

    struct TNNecitelneHeslo {
        std::string Nazev;
        TNString Hodnota;  // the protected text as the file held it
    };

    std::vector<TNSetupItem> m_polozky;
    std::vector<TNNecitelneHeslo> m_necitelne;
    IZpravy* m_zpravy = nullptr;
    IOchranaDat* m_ochrana = nullptr;
    // A file that was present but not taken; the next save into it moves it aside first.
    std::filesystem::path m_nenacteny;
};

}  // namespace diskotar
