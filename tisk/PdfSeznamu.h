#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace diskotar {

class TNMediaList;

// Reports how far a report got (records laid out of the total); false stops it.
using TNPrubehTisku = std::function<bool(int64_t hotovo, int64_t celkem)>;

enum class TNVysledekTisku { Hotovo, Zruseno, Chyba };

// The current tab's report (VytiskniSeznam) in the columns of display mode rezim as an A4
// PDF at soubor, saved safely: a failed write or a stopped report leaves any old file as it
// was. Needs Qt's GUI side running. On Chyba a Czech message is in chyba.
TNVysledekTisku UlozSeznamDoPdf(const TNMediaList& db, int32_t rezim, const std::filesystem::path& soubor,
                                std::string& chyba, const TNPrubehTisku& prubeh = {});

// The list report of the collection (tab " Databáze " in the columns of display mode 0)
// as a PDF at soubor, as above. Usable without a window: it starts Qt's GUI side on the
// offscreen platform when nothing else has. False with a Czech message in chyba.
bool UlozSeznamSbirkyDoPdf(TNMediaList& db, const std::filesystem::path& soubor, std::string& chyba);

}  // namespace diskotar
