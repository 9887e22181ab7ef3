#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "catalogue/TNMediaList.h"

namespace diskotar {

// One field of a CSV line by RFC 4180: quoted when it holds a comma, a quote, CR
// or LF, with every quote doubled; and when it holds a semicolon, the separator a
// spreadsheet takes by default where the decimal mark is a comma (Czech).
std::string PoleCsv(std::string_view utf8);

// A text the user typed, made safe to open in a spreadsheet: one that begins like a
// formula (=, +, -, @, tab or CR) gets a leading apostrophe, so "=HYPERLINK(...)" is
// shown as text and never run. So does every place after a ',' or ';' (and the spaces
// after it) where such a start follows: a spreadsheet that splits the line on either
// separator despite the quotes would begin a cell there. Numbers the program writes
// itself do not pass here.
std::string BezVzorce(std::string text);
// The first characters BezVzorce guards; the import takes its apostrophe away before them.
inline constexpr std::string_view ZacatekVzorce = "=+-@\t\r";

// The records in catalogue order, one CRLF-terminated line each after a header
// line, texts in UTF-8 and guarded by BezVzorce.
void ExportujCsv(const TNMediaList& db, std::ostream& vystup);
// The same for the records at these catalogue indexes, in the order given.
// prubeh is told how far it is (records written of all); its false stops the export, which
// is then false and what it wrote is to be thrown away.
bool ExportujCsv(const TNMediaList& db, std::span<const int32_t> zaznamy, std::ostream& vystup,
                 const std::function<bool(int64_t hotovo, int64_t celkem)>& prubeh = {});

}  // namespace diskotar
