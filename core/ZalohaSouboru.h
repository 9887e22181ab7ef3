#pragma once

#include <filesystem>
#include <string>

#include "core/TNDatumCas.h"

namespace diskotar {

// How an automatic backup copy ended.
enum class TNVysledekZalohy {
    Zalohovano,
    SlozkaChybi,   // no backup folder is set or it does not exist; it is never created
    KopieSelhala,  // the saved file could not be read or the copy could not be written
};

struct TNZaloha {
    TNVysledekZalohy Vysledek = TNVysledekZalohy::KopieSelhala;
    std::filesystem::path Kopie;  // the copy's path when it was written
};

// The name of an automatic backup: "YYYYMMDD_HHMM_" in front of the file's own name, so
// that the copies of a file sort by time and a save within the same minute replaces
// that minute's copy.
std::filesystem::path NazevZalohy(const std::filesystem::path& soubor, const TNDatumCas& cas);

// The name a one-time backup proposes in its save dialog, UTF-8: "Záloha YYYY-MM-DD "
// and the file's own name.
std::string NazevJednorazoveZalohy(const std::filesystem::path& soubor, const TNDatumCas& den);

// Copies a saved file into the backup folder under NazevZalohy(soubor, cas). The copy is
// written whole through a temporary file, so a failure leaves the folder as it was,
// an earlier copy of the same name included. The caller passes the time, which keeps
// the clock out of this.
[[nodiscard]] TNZaloha ZalohujSCasem(const std::filesystem::path& soubor, const std::filesystem::path& slozka,
                                     const TNDatumCas& cas);

}  // namespace diskotar
