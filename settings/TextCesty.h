#pragma once

#include <filesystem>

#include "core/TNString.h"

namespace diskotar {

// Paths are Unicode on this platform, settings Windows-1250. A path the code page
// cannot hold becomes the empty text (so no wrong file is opened next time) rather
// than a mangled one.
TNString TextCesty(const std::filesystem::path& cesta);
std::filesystem::path CestaZTextu(const TNString& text);

}  // namespace diskotar
