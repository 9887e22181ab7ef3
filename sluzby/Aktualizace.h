#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/TNUpdate.h"
#include "online/TNWeb.h"
#include "online/TNWebData.h"
#include "sluzby/Pozadavek.h"

namespace diskotar {

// A packaged installation (a folder of the system) is updated by its package manager: only a
// folder where the update can save its files is updated.
[[nodiscard]] bool ZapisovatelnaSlozka(const std::filesystem::path& slozka);

// What the update does to the user interface. The check and the download call these on the
// update thread, so the main window has to hand each call over to its own thread; the
// installation calls them on the thread that runs it (the main thread at program end).
// An unset callback is skipped.
struct TNUdalostiAktualizace {
    // A message box with the caption TNAktualizace::TitulekChyby and the server's text (UTF-8).
    std::function<void(const std::string& text)> Chyba;
    // The new-version entry of the information bar (TfrmMain_UpozorniNaNovouVerzi); called at
    // most once per TNAktualizace.
    std::function<void()> NovaVerze;
    // The information-bar entry of type 6: TNAktualizace::TextStazeno / TextStazenoNapoveda.
    std::function<void()> Stazeno;
    // Shows (true) or hides (false) the status-bar marker labelStatusOnlineUpdate.
    std::function<void(bool)> ZnackaStahovani;
    // true: the hourglass and the caption TNAktualizace::TitulekInstalace; false: both restored.
    std::function<void(bool)> Instalace;
};

// One file of a signed manifest: its name and target folder (UTF-8, as the server's lists name
// them), its size and its BLAKE2b-256 hash.
struct TNPolozkaManifestu {
    std::string Nazev;
    std::string Slozka;
    int32_t Velikost = 0;
    std::array<uint8_t, 32> Hash{};
};

// The server's signed statement of one version: the version number and every file of it. The
// text is "diskotar-manifest<TAB>1<TAB><version>\n" followed by one line
// "<name><TAB><target folder><TAB><size><TAB><64 lowercase hex digits>\n" per file.
struct TNManifest {
    int32_t Verze = 0;
    std::vector<TNPolozkaManifestu> Soubory;

    [[nodiscard]] const TNPolozkaManifestu* Najdi(std::string_view nazev) const;
};

// The manifest's text read strictly (it comes from the network): nothing for anything but the
// canonical form, a count or a length beyond the update's bounds, or a name given twice.
[[nodiscard]] std::optional<TNManifest> PrectiManifest(std::string_view text);

// The automatic update: the check and the resumable download of a newer version into the
// "Update" folder of the program folder (update thread), and its installation over the
// program's files at program end (main thread, after the update thread has ended).
//
// Every downloaded file is checked against the maker's Ed25519 signature that the server sends
// with it and against the version's signed manifest (name, target folder, size and hash), whose
// version has to be the announced one and above the program's own; nothing is installed unless
// every file of the version passes. The signatures are kept in "Update/<version>.podpisy" and
// the manifest in "Update/<version>.manifest" (its signature in ".manifest.sig"), beside the
// files' own folder "Update/<version>", so that no file name of the list can stand for one.
class TNAktualizace {
public:
    static constexpr const char* TitulekChyby = "Chyba Automatické aktualizace";
    static constexpr const char* TextStazeno =
        "Byla stažena data pro aktualizaci aplikace. Při ukončení bude program aktualizován.";
    static constexpr const char* TextStazenoNapoveda = "Kliknutím získáte více informací.";
    static constexpr const char* TitulekInstalace = "Dokončuji automatickou aktualizaci...";
    static constexpr const char* SlozkaStahovani = "Update";

    // Bounds on what the server may ask for; a list beyond them is refused.
    static constexpr int32_t MaxVelikostSouboru = 512 * 1024 * 1024;
    static constexpr size_t MaxPocetSouboru = 1000;
    static constexpr size_t MaxDelkaNazvu = 1023;  // also for a target folder
    static constexpr int32_t DelkaUseku = 65536;
    static constexpr size_t MaxDelkaManifestu = 4 * 1024 * 1024;

    // zaklad: the service base address (NastaveniSluzby().Zaklad, "" when none); verzeProgramu: e.g. 110;
    // verejnyKlic: 64 hex digits (setting AktualizaceVerejnyKlic); zavira: the process-wide
    // closing flag, may be null.
    TNAktualizace(std::filesystem::path slozkaProgramu, std::string zaklad, int32_t verzeProgramu,
                  std::string verejnyKlic, const std::atomic<bool>* zavira);

    // Replaceable for tests; the defaults send through TNWeb and sleep.
    TNPozadavek Pozadavek;
    TNProxy Proxy;
    std::function<void(std::chrono::milliseconds)> Cekej;
    TNUdalostiAktualizace Udalosti;

    // The update thread's one job: asks the server for a newer version and downloads it.
    // True when a complete download now waits for program end.
    bool ZkontrolujAktualizaci();

    // Sets up the download of the version (or resumes it) and downloads every file. False when
    // the list is refused, the program folder cannot be written, the key is unusable, a file
    // fails, or the program is closing.
    // manifest and podpisManifestu: the items of the check that the files are held against.
    bool PripravAktualizaci(int32_t novaVerze, const std::string& zakladniAdresa,
                            const std::string& seznamSlozek, const std::string& seznamSouboru,
                            const std::string& manifest, const std::string& podpisManifestu);

    // Downloads one file of the prepared list completely; true also for a file already done.
    bool StahniSoubor(size_t index);

    // Program end, after the update thread has ended: installs a complete, verified download and
    // deletes update.dat in every case except a failed copy (then the next end tries again).
    // True when nothing was left to do or everything was installed.
    bool DokonciAktualizaci();

private:
    bool Zavira() const noexcept;
    void UpozorniNaNovouVerzi();
    std::filesystem::path SlozkaVerze(int32_t verze) const;
    std::filesystem::path SlozkaPodpisu(int32_t verze) const;
    void ZahodStazene(int32_t verze) const;
    std::filesystem::path CestaManifestu(int32_t verze, const char* pripona) const;
    // The manifest of the text and its signature when the signature holds, the version is verze
    // and above the program's own, and it names exactly the files of the list.
    std::optional<TNManifest> OverManifest(std::string_view text, std::string_view podpis, int32_t verze,
                                           const std::vector<TNSouborAktualizace>& soubory) const;
    std::optional<TNManifest> NactiManifest(int32_t verze,
                                            const std::vector<TNSouborAktualizace>& soubory) const;
    bool OverSoubor(const TNSouborAktualizace& soubor, int32_t verze, const TNManifest& manifest,
                    std::vector<uint8_t>* obsah) const;
    // The parts of one file's download: the size already on disk (-1 when its folder cannot be
    // made), the request of the next chunk, the chunk appended (true once the file is complete,
    // with its signature), and the check of the complete file against that signature.
    int64_t StazenoNaDisku(const std::filesystem::path& cesta) const;
    TNOdpovedSluzby PozadejUsek(const TNSouborAktualizace& soubor, int64_t odkud) const;
    bool PouzijUsek(TNSouborAktualizace& soubor, const std::filesystem::path& cesta, int64_t stazeno,
                    const TNOdpovedSluzby& odpoved, std::string& podpis);
    bool OverStazeny(TNSouborAktualizace& soubor, const std::filesystem::path& cesta,
                     const std::string& podpis);

    std::filesystem::path m_slozkaProgramu;
    std::string m_zaklad;
    int32_t m_verzeProgramu;
    std::string m_verejnyKlic;
    const std::atomic<bool>* m_zavira;
    bool m_upozorneno = false;
    TNUpdate m_stav;
    std::optional<TNManifest> m_manifest;  // of m_stav, once the download is set up
};

// The split of the server's lists into files (names and target folders), checked so that no
// entry can reach outside the program folder: false for a list that has to be refused.
[[nodiscard]] bool RozdelSeznamy(const std::string& seznamSouboru, const std::string& seznamSlozek,
                                 std::vector<TNSouborAktualizace>& soubory);

// The target folder of a file relative to the program folder (an empty path for "?", the folder
// itself), or nothing for a folder that is not allowed.
[[nodiscard]] std::optional<std::filesystem::path> CilovaCesta(std::string_view slozka);

}  // namespace diskotar
