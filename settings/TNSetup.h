#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "core/TNDatumCas.h"
#include "core/TNString.h"

namespace diskotar {

class IZpravy;
class IOchranaDat;

// Type codes of a setting; the numbers are those of the settings file.
namespace TypNastaveni {
inline constexpr uint8_t Cislo1 = 1;  // integer, 1 byte unsigned
inline constexpr uint8_t Cislo2 = 2;  // integer, 2 bytes unsigned
inline constexpr uint8_t Cislo4 = 3;  // integer, 4 bytes
inline constexpr uint8_t Bool = 4;    // 1 byte, 0 or 1
inline constexpr uint8_t Text1 = 50;  // text with a 1-byte length prefix
inline constexpr uint8_t Text2 = 51;  // text with a 2-byte length prefix
inline constexpr uint8_t Text4 = 52;  // text with a 4-byte length prefix
inline constexpr uint8_t Datum = 90;
inline constexpr uint8_t Cas = 91;
inline constexpr uint8_t DatumCas = 92;
inline constexpr uint8_t Cisla4 = 100;  // integer array, 4-byte elements
inline constexpr uint8_t Cisla1 = 101;  // integer array, 1-byte elements
inline constexpr uint8_t Cisla2 = 102;  // integer array, 2-byte elements
inline constexpr uint8_t Texty4 = 110;  // text array, 4-byte length prefixes
inline constexpr uint8_t Texty1 = 111;  // text array, 1-byte length prefixes
inline constexpr uint8_t Texty2 = 112;  // text array, 2-byte length prefixes
}  // namespace TypNastaveni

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

// One row of the table of registered keys. Text is UTF-8 in the source and becomes
// Windows-1250 when registered.
struct TNVychoziNastaveni {
    const char* Nazev;
    uint8_t Typ;
    int32_t Cislo;
    const char* Text;
};

// Every registered key in its order, with type and default: the one place where later
// code looks keys up.
std::span<const TNVychoziNastaveni> VychoziNastaveni();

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

    int NajdiPolozku(std::string_view nazev) const noexcept;
    int ZajistiPolozku(std::string_view nazev, uint8_t typ);

    // -1 when the value does not fit the type code (a message names the key) or memory runs
    // out; the item is then unchanged.
    int NastavCislo(std::string_view nazev, int64_t hodnota, uint8_t typ);
    int NastavText(std::string_view nazev, const TNString& text, uint8_t typ);
    int NastavText(std::string_view nazev, std::string_view bajty, uint8_t typ) {
        return NastavText(nazev, TNString(bajty), typ);
    }

    int32_t VratCislo(std::string_view nazev) const noexcept;
    bool JeZapnuto(std::string_view nazev) const noexcept;
    TNString VratText(std::string_view nazev) const;
    int32_t DelkaTextu(std::string_view nazev) const noexcept;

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
    bool OverHodnotu(const TNSetupItem& polozka, int64_t cislo, const TNString* text, uint8_t typ);
    void OhlasChybu(const std::string& text);
    void Odkryj(TNSetupItem& polozka);
    bool Zakryj(const TNSetupItem& polozka, TNString& vystup);

    std::vector<TNSetupItem> m_polozky;
    IZpravy* m_zpravy = nullptr;
    IOchranaDat* m_ochrana = nullptr;
    // A file that was present but not taken; the next save into it moves it aside first.
    std::filesystem::path m_nenacteny;
};

}  // namespace diskotar
