#pragma once

#include <QString>
#include <filesystem>

namespace diskotar {

// Paths cross into Qt in the platform's own file-name encoding, so a name the model
// could open is the name Qt shows and returns.
QString CestaNaQString(const std::filesystem::path& cesta);
std::filesystem::path CestaZQString(const QString& cesta);

}  // namespace diskotar
