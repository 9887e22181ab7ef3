#pragma once

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/TNVstup.h"
#include "core/TNVystup.h"
#include "core/ZdrojBajtu.h"

namespace diskotar {

// Why a whole-file save did not happen. The previous file is intact in every case.
enum class TNChybaUlozeni {
    Zadna,
    Otevreni,  // the temporary file could not be created (folder missing, no right, read-only disk)
    Zapis,     // writing or syncing failed (disk full, I/O error)
    Prejmenovani,
    NeniSoubor,  // the target (or what its links name) is a folder, a device, a pipe, ...
};

struct TNVysledekUlozeni {
    TNChybaUlozeni Chyba = TNChybaUlozeni::Zadna;
    int Errno = 0;
    bool Ok() const noexcept { return Chyba == TNChybaUlozeni::Zadna; }
};

// The steps of reading, of a safe save and of an append that TNSelhaniSouboru can make fail.
enum class TNKrokSouboru {
    OtevreniCteni,   // opening a file to read it
    Cteni,           // reading its bytes
    OtevreniZapisu,  // creating the temporary file of a save
    Zapis,           // writing the bytes of a save or an append; as on a disk that fills
                     // up, the first half of what one write hands on still goes out
    Synchronizace,   // syncing them to the disk
    Prejmenovani,    // renaming the complete file onto the target
};

// For tests: while an object of this class lives, the reads (NactiCelySoubor,
// TNVstupZeSouboru), safe saves (BezpecnyZapis and what is built on it) and appends
// (PripojKSouboru) of files
// within the given folder, or of that one file (every file when it is empty), fail at
// the given step with the
// given errno, as a read-only folder, a full disk or a failing rename would. No file right
// makes a save fail for root, and a test must not depend on who runs it. It reaches every
// thread; the innermost object counts.
class TNSelhaniSouboru {
public:
    explicit TNSelhaniSouboru(TNKrokSouboru krok, int chyba = EIO, std::filesystem::path slozka = {});
    ~TNSelhaniSouboru();
    TNSelhaniSouboru(const TNSelhaniSouboru&) = delete;
    TNSelhaniSouboru& operator=(const TNSelhaniSouboru&) = delete;

    // The errno that the step on cesta fails with, 0 when it goes on.
    int Chyba(TNKrokSouboru krok, const std::filesystem::path& cesta) const;

private:
    TNKrokSouboru m_krok;
    int m_chyba;
    std::filesystem::path m_slozka;
    const TNSelhaniSouboru* m_predchozi;
};

// Reads a whole file into memory; false when it cannot be opened or read, or when it is
// not a regular file (a device or a pipe would never end). With maxBajtu set, reads at
// most that many bytes.
bool NactiCelySoubor(const std::filesystem::path& cesta, std::vector<uint8_t>& data,
                     size_t maxBajtu = SIZE_MAX);

// What a size-capped load of a small file of the program found.
enum class TNNacteniSouboru {
    Chybi,        // no file of that name
    Necitelny,    // there, but it cannot be read (no right, not a regular file, I/O error)
    PrilisVelky,  // larger than any file the program writes of that kind: damaged
    Nacteno,
};

// Loads a whole file of at most maxBajtu bytes; data holds it only when Nacteno. A larger
// file is not read beyond the limit, so a damaged or foreign one cannot exhaust memory.
TNNacteniSouboru NactiOmezenySoubor(const std::filesystem::path& cesta, size_t maxBajtu,
                                    std::vector<uint8_t>& data);

// Reads a file through a window of fixed size that is refilled as the reader goes on,
// so that a large database is parsed without a buffer of its own size (and without
// the cost of touching that much fresh memory). Only a regular file is opened, as by
// NactiCelySoubor; the size seen when it is opened is what the reader may expect.
// A file that ends sooner (truncated meanwhile) reads as a truncated file. Its Zdroj is
// the file kept open (TNOtevrenySoubor).
// A file opened for reading and kept open, so that its bytes can be read again long after
// (the source TNVstupZeSouboru gives). Others may read, write, rename and delete it while it
// is open, so that a save of its name, this program's own too, can replace it. Replaced by
// renaming, it still serves its old bytes; changed in place (its size or modification time
// differ from those seen when it was opened), it is never read from again.
class TNOtevrenySoubor final : public TNZdrojBajtu {
public:
#ifdef _WIN32
    using Popisovac = void*;  // a HANDLE
    static constexpr Popisovac Zadny = nullptr;
#else
    using Popisovac = int;
    static constexpr Popisovac Zadny = -1;
#endif

    ~TNOtevrenySoubor() override;
    TNOtevrenySoubor(const TNOtevrenySoubor&) = delete;
    TNOtevrenySoubor& operator=(const TNOtevrenySoubor&) = delete;

    bool PrectiBezOvereni(uint64_t pozice, std::span<uint8_t> cil) const noexcept override;
    bool Nezmeneny() const noexcept override;

private:
    friend class TNVstupZeSouboru;
    struct Stav {
        int64_t Velikost = 0;
        int64_t Sekundy = 0;
        int64_t Nanosekundy = 0;
        bool operator==(const Stav&) const = default;
    };
    TNOtevrenySoubor(Popisovac soubor, Stav stav) noexcept : m_soubor(soubor), m_stav(stav) {}
    static bool Zjisti(Popisovac soubor, Stav& stav) noexcept;

    Popisovac m_soubor;
    Stav m_stav;
};

class TNVstupZeSouboru : public TNVstup {
public:
    static constexpr size_t VychoziOkno = size_t{1} << 20;

    explicit TNVstupZeSouboru(const std::filesystem::path& cesta, size_t okno = VychoziOkno);
    ~TNVstupZeSouboru() override;
    TNVstupZeSouboru(const TNVstupZeSouboru&) = delete;
    TNVstupZeSouboru& operator=(const TNVstupZeSouboru&) = delete;

    // False when the file could not be opened or is not a regular file.
    bool Otevreny() const noexcept { return m_otevreny; }
    // True once reading the file has failed (an I/O error, not its end).
    bool ChybaCteni() const noexcept { return m_chybaCteni; }

protected:
    bool Dopln(size_t n) noexcept override;

private:
    std::vector<uint8_t> m_okno;
    size_t m_nacteno = 0;  // bytes of the file read so far
    size_t m_celkem = 0;
    bool m_otevreny = false;
    bool m_chybaCteni = false;
    bool m_selzeCteni = false;  // a test wants reading to fail (TNSelhaniSouboru)
    TNOtevrenySoubor::Popisovac m_soubor = TNOtevrenySoubor::Zadny;
};

// A save written piece by piece into a temporary file in the target's folder, then
// synced and renamed over the target, so a failed or interrupted save leaves the
// previous file as it was.
//  - A target that is a symbolic link is saved as the file the link names (followed
//    through a chain of links): the temporary file is made beside that file and renamed
//    onto it, and the link stays a link. A dangling link makes the file it names.
//  - Only a regular file or a new name is saved: a folder, a device, a pipe or a socket
//    is refused (NeniSoubor) and left as it is; so is a loop of links.
//  - A target that is protected against writing is refused before anything is written.
//  - The new file takes the target's mode (and owner where permitted); the temporary
//    file is never more readable than the target while it is written.
//  - Where the filesystem has unnamed temporary files, an interrupted save leaves
//    nothing behind; otherwise the temporary files that earlier interrupted saves left
//    are removed when the next save of the same target starts.
//  - The temporary name stays within the filesystem's name limit however long the
//    target's name is.
// A writer that is destroyed without Dokonci leaves the target untouched.
class BezpecnyZapis {
public:
    explicit BezpecnyZapis(std::filesystem::path cesta);
    ~BezpecnyZapis();
    BezpecnyZapis(const BezpecnyZapis&) = delete;
    BezpecnyZapis& operator=(const BezpecnyZapis&) = delete;

    // False once anything has failed; the failure is reported by Dokonci.
    bool Zapis(std::span<const uint8_t> data);
    bool Ok() const noexcept { return m_vysledek.Ok(); }
    [[nodiscard]] TNVysledekUlozeni Dokonci();

    // The name a temporary file of this target gets, with the random part given.
    static std::filesystem::path DocasneJmeno(const std::filesystem::path& cil, uint64_t nahoda);

private:
    void Zahod();

    std::filesystem::path m_cesta;
    std::filesystem::path m_docasny;  // empty while the file has no name yet
    TNVysledekUlozeni m_vysledek;
#ifdef _WIN32
    std::FILE* m_soubor = nullptr;
#else
    int m_fd = -1;
#endif
};

// A writer whose batches go straight into a BezpecnyZapis of the target, so a large file
// is saved without a buffer of its size. Destroyed without DokonciZapis (a refused
// value, say), it leaves the target untouched.
class TNVystupDoSouboru : public TNVystup {
public:
    explicit TNVystupDoSouboru(std::filesystem::path cesta)
        : TNVystup([this](std::span<const uint8_t> davka) { return m_zapis.Zapis(davka); }),
          m_zapis(std::move(cesta)) {}

    // Hands on the last batch, then syncs and renames the file into place.
    [[nodiscard]] TNVysledekUlozeni DokonciZapis() {
        if (!Dokonci() && m_zapis.Ok()) {
            return {TNChybaUlozeni::Zapis, 0};
        }
        return m_zapis.Dokonci();
    }

private:
    BezpecnyZapis m_zapis;
};

// Writes the bytes through BezpecnyZapis in one piece.
[[nodiscard]] TNVysledekUlozeni UlozSouborBezpecne(const std::filesystem::path& cesta,
                                                   std::span<const uint8_t> data);

// Saves like UlozSouborBezpecne, but a file that was found and not taken when it was
// read (nenacteny == cesta) is first moved aside under its name + pripona, so the
// user's damaged or foreign file is kept rather than replaced. nenacteny is cleared
// once it has been dealt with.
[[nodiscard]] bool UlozSOdlozenimNenacteneho(const std::filesystem::path& cesta,
                                             std::filesystem::path& nenacteny, const char* pripona,
                                             std::span<const uint8_t> data);

// Appends the bytes to a regular file, creating it (readable by everyone, as a program's
// file is) when missing. A link is not followed and anything but a regular file is refused.
// The bytes go in whole or not at all: when writing fails part-way, the file is cut back to
// the size it had, so its size always ends a complete append (a resumed download asks
// from there).
[[nodiscard]] bool PripojKSouboru(const std::filesystem::path& cesta, std::span<const uint8_t> data);

// One state of a file on disk: a program that writes the file changes at least one of
// these (a save through a temporary file gives it a new file number too).
struct TNIdentitaSouboru {
    uintmax_t Velikost = 0;
    int64_t Zmeneno = 0;  // the modification time in the file clock's ticks
    uint64_t Zarizeni = 0;
    uint64_t Cislo = 0;  // inode; 0 where the system gives none
    bool operator==(const TNIdentitaSouboru&) const = default;
};

// Nothing when cesta names no regular file (a symlink counts as the file it names).
std::optional<TNIdentitaSouboru> IdentitaSouboru(const std::filesystem::path& cesta);

}  // namespace diskotar
