#pragma once

#include <filesystem>

#include "platform/IRegistr.h"

namespace diskotar {

// The registry record through QSettings: the registry of the current user on Windows, an
// INI file in the user's configuration folder elsewhere.
class RegistrQt final : public IRegistr {
public:
    static constexpr const char* Organizace = "Pelmora";

    bool Existuje(std::string_view zaznam) const override;
    std::optional<std::string> CtiText(std::string_view zaznam, std::string_view nazev) const override;
    std::optional<int32_t> CtiCislo(std::string_view zaznam, std::string_view nazev) const override;
    bool Zapis(std::string_view zaznam, std::span<const TNHodnotaRegistru> hodnoty) override;
};

// The OS user's folder for application data (the generic data location); empty when the
// system does not name one.
std::filesystem::path SlozkaAplikacnichDatQt();
// The program's folder in the OS user's configuration folder (the key that protects the
// stored passwords lives there); empty when the system does not name one.
std::filesystem::path SlozkaKonfiguraceQt();

}  // namespace diskotar
