/*
 * Converts between file system paths and the text kept in the settings by way of UTF-8, so neither
 * direction depends on the system's narrow path encoding.
 */
#include "settings/TextCesty.h"

#include <string>

#include "core/Cp1250.h"

namespace diskotar {

TNString TextCesty(const std::filesystem::path& cesta) {
    const auto u8 = cesta.u8string();
    const auto bajty = cp1250::ZUtf8(std::string_view(reinterpret_cast<const char*>(u8.data()), u8.size()));
    return bajty ? TNString(std::string_view(*bajty)) : TNString();
}

std::filesystem::path CestaZTextu(const TNString& text) {
    const std::string u8 = text.Utf8();
    return std::filesystem::path(std::u8string(u8.begin(), u8.end()));
}

}  // namespace diskotar
