#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "catalogue/ExportHtml.h"
#include "catalogue/TNMediaList.h"

namespace diskotar {

// The formats a catalogue is exported in: the tool's export-csv, its dump, and the HTML page.
enum class TNFormatExportu { Csv, JsonDump, Html };

struct TNVysledekExportu {
    bool Ok = false;
    bool Zruseno = false;  // the progress stopped it; the target is as it was
    std::string Chyba;     // why it failed (Czech)
};

// Writes the records at these catalogue indexes in the format into cil through a temporary
// file renamed over it, written as it goes (a large catalogue never stands in memory), so a
// failed or stopped export leaves the previous file as it was.
TNVysledekExportu UlozExport(const TNMediaList& db, std::span<const int32_t> zaznamy, TNFormatExportu format,
                             const std::filesystem::path& cil, const TNPrubehExportu& prubeh = {});

}  // namespace diskotar
