#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace diskotar {

// Why a whole-file save did not happen. The previous file is intact in every case.
enum class TNChybaUlozeni {
    Zadna,
    Otevreni,  // the temporary file could not be created (folder missing, no right, read-only disk)
    Zapis,     // writing or syncing failed (disk full, I/O error)
    Prejmenovani,
};

struct TNVysledekUlozeni {
    TNChybaUlozeni Chyba = TNChybaUlozeni::Zadna;
    int Errno = 0;
    bool Ok() const noexcept { return Chyba == TNChybaUlozeni::Zadna; }
};

// Reads a whole file into memory; false when it cannot be opened or read. With
// maxBajtu set, reads at most that many bytes.
bool NactiCelySoubor(const std::filesystem::path& cesta, std::vector<uint8_t>& data,
                     size_t maxBajtu = SIZE_MAX);

// How a model operation reads a whole file: NactiCelySoubor, unless a read has to fail
// where no file right can make it fail (a process of root reads every file).
using TNCteniSouboru = bool (*)(const std::filesystem::path& cesta, std::vector<uint8_t>& data,
                                size_t maxBajtu);

// Writes the bytes into a temporary file in the target's folder, flushes and syncs
// it, then renames it over the target, so a failed or interrupted save leaves the
// previous file as it was. The temporary file never outlives a failure.
[[nodiscard]] TNVysledekUlozeni UlozSouborBezpecne(const std::filesystem::path& cesta,
                                                   std::span<const uint8_t> data);

// Saves like UlozSouborBezpecne, but a file that was found and not taken when it was
// read (nenacteny == cesta) is first moved aside under its name + pripona, so the
// user's damaged or foreign file is kept rather than replaced. nenacteny is cleared
// once it has been dealt with.
[[nodiscard]] bool UlozSOdlozenimNenacteneho(const std::filesystem::path& cesta,
                                             std::filesystem::path& nenacteny, const char* pripona,
                                             std::span<const uint8_t> data);

}  // namespace diskotar
