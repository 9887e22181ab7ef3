#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The one codec between the model's Windows-1250 texts and Unicode. It is used only
// at the boundaries: the window, the command-line tool and the program's own
// UTF-8 source literals.
namespace diskotar::cp1250 {

char16_t NaUnicode(uint8_t bajt);
// The byte for a Unicode character, -1 when Windows-1250 cannot hold it.
int ZUnicode(char32_t znak);

std::string DoUtf8(std::string_view text);
// Nothing when the UTF-8 is malformed or holds a character outside Windows-1250;
// chybnaPozice then receives the byte offset of the first such character.
std::optional<std::string> ZUtf8(std::string_view utf8, size_t* chybnaPozice = nullptr);

}  // namespace diskotar::cp1250
