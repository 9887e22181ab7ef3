#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <map>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The published program versions: UPDATES/<version>/ holds the files, the list
// "soubory.txt" (lines "name<TAB>target folder", UTF-8) and, once signed, "podpisy.txt"
// (lines "name<TAB>signature", 128 hex digits each), with "manifest.txt" and its signature
// "manifest.sig" (128 hex digits): the one signed statement of the version, its files' names,
// target folders, sizes and BLAKE2b-256 hashes, so that no signed file can be installed under
// another name, into another folder or as another version. The manifest reads
//   "diskotar-manifest<TAB>1<TAB><version>\n" and per file in list order
//   "<name><TAB><target folder><TAB><size><TAB><64 hex digits>\n" (UTF-8, numbers in decimal).
namespace diskotar::server {

inline constexpr const char* SeznamSouboru = "soubory.txt";
inline constexpr const char* SeznamPodpisu = "podpisy.txt";
inline constexpr const char* Manifest = "manifest.txt";
inline constexpr const char* PodpisManifestu = "manifest.sig";
inline constexpr size_t MaxVelikostManifestu = 4 * 1024 * 1024;
// What the program takes at most; a version beyond that would be downloaded by no one.
inline constexpr int64_t MaxVelikostSouboru = 512 * 1024 * 1024;
inline constexpr size_t MaxPocetSouboru = 1000;

struct SouborVerze {
    std::string Nazev;   // UTF-8, a plain file name
    std::string Slozka;  // "?" or parts joined by "\"
    std::string Podpis;  // 128 hex digits, empty until signed
};

struct Verze {
    int64_t Cislo = 0;
    std::filesystem::path Slozka;
    std::vector<SouborVerze> Soubory;
    std::string Manifest;         // empty until signed
    std::string PodpisManifestu;  // 128 hex digits, empty until signed

    [[nodiscard]] const SouborVerze* Najdi(std::string_view nazev) const;
    [[nodiscard]] bool Podepsana() const;
    [[nodiscard]] std::filesystem::path Cesta(const SouborVerze& soubor) const;
};

// A file name a client may be sent and a list may name: no folder part, no "..", no
// character that the lists, a drive or a terminal would read differently, and one that
// Windows-1250 can carry.
bool PlatneJmeno(std::string_view nazev);
// "?" or relative folder parts joined by "\", each a valid name.
bool PlatnaSlozka(std::string_view slozka);

// The lines "a<TAB>b" of a list; nothing when a line has no tab. Blank lines and lines
// starting with "#" are left out, so the list can carry notes.
std::optional<std::vector<std::pair<std::string, std::string>>> NactiDvojice(std::istream& in);

// The version folder with its list and the signatures found so far. Nothing, with the
// reason in chyba, when the folder's name is not a version number or the list is not
// valid (an unlisted, missing or unsafe file name, a bad folder).
std::optional<Verze> NactiVerzi(const std::filesystem::path& slozka, std::string& chyba);

// Whether a version's manifest states its list and files as they lie now (a file changed or
// the list edited after signing is not announced: every program would refuse it). The answer
// is kept per version until a file, the list or the manifest changes its size or time, so a
// request does not read the files again. Safe to use from every thread.
class OverovaneVerze {
public:
    bool Overena(const Verze& verze, std::string& chyba);

private:
    struct Stav {
        std::string Razitko;
        bool Overena = false;
        std::string Chyba;
    };
    std::mutex m_zamek;
    std::map<std::filesystem::path, Stav> m_stav;
};

// The highest fully signed and verified version above nad; nothing when there is none. Throws
// std::filesystem::filesystem_error when the folder of versions cannot be read.
std::optional<Verze> NejnovejsiVerze(const std::filesystem::path& aktualizace, int64_t nad,
                                     OverovaneVerze& overene);

// Every version folder that will not be announced, with the reason, one line each (start-up).
void VypisNeoverene(const std::filesystem::path& aktualizace, OverovaneVerze& overene, std::ostream& out);

// Signs every listed file of the version folder with the 64-byte secret key and writes
// "podpisy.txt", "manifest.txt" and "manifest.sig" (each atomically). False with the reason in chyba.
bool PodepisVerzi(const std::filesystem::path& slozka, const std::array<unsigned char, 64>& klic,
                  std::string& chyba);

}  // namespace diskotar::server
