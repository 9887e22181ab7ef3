#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace diskotar {

class IZpravy;

// The folders and small files of the installation. Every path is absolute and computed
// from the two given roots; the working directory is never changed. The application-data
// folder is looked up by the platform and handed in, so the rules stay free of the toolkit.
class TNDiskoveSlozky {
public:
    static constexpr const char* Vyrobce = "Pelmora";
    static constexpr const char* SlozkaProduktu = "Diskotar 1";
    static constexpr const char* SlozkaUzivatelu = "Users";
    static constexpr const char* Predpona = "diskotar1";
    static constexpr const char* SouborFlashDisk = "flashdisk.dat";
    static constexpr const char* SouborReferent = "referent.dat";
    static constexpr size_t MaxDelkaReferenta = 14;

    // slozkaAplikacnichDat empty: it could not be determined.
    TNDiskoveSlozky(std::filesystem::path slozkaProgramu, std::filesystem::path slozkaAplikacnichDat);

    const std::filesystem::path& SlozkaProgramu() const noexcept { return m_program; }
    const std::filesystem::path& SlozkaAplikacnichDat() const noexcept { return m_aplikacniData; }

    bool Prenosna() const noexcept { return m_prenosna; }
    void NastavPrenosnou(bool prenosna) noexcept { m_prenosna = prenosna; }

    // Where the data of the mode in force lie, without creating anything.
    std::filesystem::path ZakladniSlozka() const;
    std::filesystem::path SlozkaUctu() const { return ZakladniSlozka() / SlozkaUzivatelu; }
    // The data folder of a user; the users folder itself for an empty name, and for a name
    // that is not a plain folder name (it would lead elsewhere).
    std::filesystem::path DatovaSlozka(std::string_view jmenoUzivatele) const;
    std::filesystem::path DocasnaSlozka(std::string_view jmenoUzivatele) const {
        return DatovaSlozka(jmenoUzivatele) / "Temp";
    }

    std::filesystem::path SouborUzivatelu() const;
    std::filesystem::path SouborNastaveni(std::string_view jmenoUzivatele) const;
    std::filesystem::path VychoziDatabaze(std::string_view jmenoUzivatele) const;
    std::filesystem::path VychoziKontakty(std::string_view jmenoUzivatele) const;

    // Creates the folders on the way to the data folder (or only to the users folder) and
    // returns the deepest one that exists: a folder that cannot be created is not reported,
    // the program works in the nearest one it has.
    std::filesystem::path ZajistiSlozku(const std::filesystem::path& cil) const;

    // "flashdisk.dat": the byte 1 means portable, anything else (or no file) normal.
    void NactiFlashDisk();
    // Writes the flag as one byte; false with the message (when zpravy is given) on failure.
    bool UlozFlashDisk(IZpravy* zpravy) const;

    // The referrer code: the digits among the first 14 bytes of "referent.dat".
    void NactiReferenta();
    const std::string& Referent() const noexcept { return m_referent; }

    // A stored path in portable mode: its file name in the data folder, never its folder.
    std::filesystem::path CestaSouboruDat(const std::filesystem::path& ulozena,
                                          std::string_view jmenoUzivatele) const;

private:
    std::filesystem::path m_program;
    std::filesystem::path m_aplikacniData;
    bool m_prenosna = false;
    std::string m_referent;
};

}  // namespace diskotar
