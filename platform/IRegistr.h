#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace diskotar {

// One named value of the program's registry record: text (UTF-8) or integer.
struct TNHodnotaRegistru {
    std::string Nazev;
    std::variant<std::string, int32_t> Hodnota;
};

// The program's record in the current OS user's registry, under the maker "Pelmora". A
// record is named by the last part of its key ("Diskotar 1", "Diskotar 1 [eva]").
class IRegistr {
public:
    virtual ~IRegistr() = default;

    virtual bool Existuje(std::string_view zaznam) const = 0;
    // nullopt when the record or the value is missing, or the value is of the other kind.
    virtual std::optional<std::string> CtiText(std::string_view zaznam, std::string_view nazev) const = 0;
    virtual std::optional<int32_t> CtiCislo(std::string_view zaznam, std::string_view nazev) const = 0;
    // Creates the record when missing and writes the values in order; false when the store
    // could not be written.
    virtual bool Zapis(std::string_view zaznam, std::span<const TNHodnotaRegistru> hodnoty) = 0;
};

}  // namespace diskotar
