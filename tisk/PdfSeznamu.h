#pragma once

#include <filesystem>
#include <string>

namespace diskotar {

class TNMediaList;

// The list report of the collection (tab " Databáze " in the columns of display mode 0)
// as a PDF at soubor, saved safely (a failed write leaves any old file as it was). Usable
// without a window: it starts Qt's GUI side on the offscreen platform when nothing else
// has. False with a Czech message in chyba.
bool UlozSeznamSbirkyDoPdf(TNMediaList& db, const std::filesystem::path& soubor, std::string& chyba);

}  // namespace diskotar
