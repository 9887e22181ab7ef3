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

// The closest form Windows-1250 can hold: a Latin letter the code page lacks keeps its
// base letter ("å" gives "a", "ñ" "n"), any other character (or malformed byte) becomes
// "?". zmeneno is set when anything was replaced.
std::string ZUtf8Nejblizsi(std::string_view utf8, bool* zmeneno = nullptr);
// The character at i, which then moves past it; nothing for a malformed or overlong
// sequence (i then stands after the bytes looked at). i must be below utf8.size().
std::optional<char32_t> DalsiZnak(std::string_view utf8, size_t& i);

}  // namespace diskotar::cp1250
