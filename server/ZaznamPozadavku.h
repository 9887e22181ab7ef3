#pragma once

#include <string>
#include <string_view>

namespace diskotar::server {

// A text of the request as one field of one log line: printable ASCII and valid UTF-8 letters
// stay, a space, "\", every control character, NUL, a line or paragraph separator and the
// characters that turn the direction of text become "\x.."/"\u{...}", and bytes that are no
// UTF-8 become "\xHH". So a hostile path can neither start a forged line nor hide its text.
std::string ProZaznam(std::string_view text);

}  // namespace diskotar::server
