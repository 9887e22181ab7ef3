#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "catalogue/TNMediaList.h"

namespace diskotar {

// A text (UTF-8) as HTML shows it literally, in an element or in a quoted attribute.
std::string HtmlText(std::string_view utf8);

// Told how far the export is (records written of all); false stops it.
using TNPrubehExportu = std::function<bool(int64_t hotovo, int64_t celkem)>;

// The records at these catalogue indexes as one self-contained HTML page, readable offline: a
// table of their main fields with each record's first cover thumbnail embedded from the
// JPEG bytes the database keeps (no file is read and no address is fetched). Every text is
// escaped. False when prubeh stopped it (what was written is then to be thrown away).
bool ExportujHtml(const TNMediaList& db, std::span<const int32_t> zaznamy, std::ostream& vystup,
                  const TNPrubehExportu& prubeh = {});

}  // namespace diskotar
