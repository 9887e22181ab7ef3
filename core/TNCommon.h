#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/TNString.h"

namespace diskotar {

class IZpravy;
class TNVstup;
class TNVystup;

// Version and second number of a common signature header.
struct TNHlavicka {
    int32_t Verze = 0;  // 0 when the signature does not match
    int32_t DruheCislo = 0;
};

// The process-wide helper: the collation, the program and data folders and the
// small text, number and file helpers every layer shares.
class TNCommon {
public:
    static constexpr size_t VelikostTabulky = 327;
    static constexpr size_t RazeneZnaky = 268;  // the part of the table that gives the order

    // slozkaProgramu: the folder of the executable; the collation table is read from the
    // shipped-data folder found from it (NajdiSlozkuDodanychDat).
    explicit TNCommon(std::filesystem::path slozkaProgramu = {});

    const std::filesystem::path& SlozkaProgramu() const noexcept { return m_slozkaProgramu; }
    // Where the files shipped with the program lie ("znaky.dat", "web.htm", "Sounds").
    const std::filesystem::path& SlozkaDodanychDat() const noexcept { return m_slozkaDodanychDat; }
    // The current user's data folder (temporary files go below it).
    const std::filesystem::path& SlozkaDat() const noexcept { return m_slozkaDat; }
    void NastavSlozkuDat(std::filesystem::path slozka) { m_slozkaDat = std::move(slozka); }

    // Loads "znaky.dat"; a missing file leaves the table zero, a short one is
    // filled with 255. Returns whether the file could be read.
    bool NactiTabulku(const std::filesystem::path& soubor);
    void NastavTabulku(std::string_view bajty);
    const std::array<uint8_t, VelikostTabulky>& Tabulka() const noexcept { return m_tabulka; }
    // Weight of one byte: its first index among the ordered part, -1 when absent.
    int Vaha(uint8_t bajt) const noexcept { return m_vahy[bajt]; }

    // Negative, zero or positive by the collation table.
    int PorovnejTexty(const TNString& a, const TNString& b) const noexcept {
        return PorovnejTexty(a.Pohled(), b.Pohled());
    }
    int PorovnejTexty(std::string_view a, std::string_view b) const noexcept;

    // Temporary file path in the data folder's "Temp" folder, named by the time.
    std::filesystem::path DocasnySoubor(std::string_view nazev, IZpravy* zpravy) const;

    static bool SouborExistuje(const std::filesystem::path& cesta);
    static int64_t VelikostSouboru(const std::filesystem::path& cesta);
    static bool ZkopirujSoubor(const std::filesystem::path& zdroj, const std::filesystem::path& cil);

    // Digits of the text as a number; every other character is skipped.
    static int64_t CisloZTextu(std::string_view text) noexcept;
    static void RozdelCastku(int64_t castka, int64_t& koruny, int64_t& halere) noexcept;
    static int64_t SlozCastku(int64_t koruny, int64_t halere) noexcept;
    static std::string ZakodujUrl(std::string_view text);
    static bool ObsahujeZnakMimo(std::string_view text, std::string_view povolene) noexcept;
    // 1 for a valid address, 0 or negative for the first rule broken (with its message
    // when zpravy is given). text == nullptr means no text at all.
    static int OverEmail(const TNString* text, IZpravy* zpravy);
    static const char* VzorEmailu() noexcept { return "jan.novak@seznam.cz"; }

private:
    std::filesystem::path m_slozkaProgramu;
    std::filesystem::path m_slozkaDodanychDat;
    std::filesystem::path m_slozkaDat;
    std::array<uint8_t, VelikostTabulky> m_tabulka{};
    std::array<int16_t, 256> m_vahy{};

    void SpocitejVahy() noexcept;
};

// The folder of the files shipped with the program, found from the program folder: the
// program folder itself when it holds the collation table (the build tree, a portable or
// Windows installation), else "../share/diskotar" when that does (an installed prefix),
// else the program folder, whose missing files then read as designed (a zero table, no
// sound). The program folder keeps its own role for the marker files and the updates.
std::filesystem::path NajdiSlozkuDodanychDat(const std::filesystem::path& slozkaProgramu);

// The common signature header of every data file.
TNHlavicka NactiHlavicku2(TNVstup& vstup, std::string_view podpis);
int32_t NactiHlavicku(TNVstup& vstup, std::string_view podpis);
void UlozHlavicku(TNVystup& vystup, std::string_view podpis, int verze);
void UlozHlavicku2(TNVystup& vystup, std::string_view podpis, int verze, int druheCislo);

}  // namespace diskotar
