#pragma once

#include <optional>
#include <string>
#include <string_view>

// Base64 of RFC 4648 (standard alphabet, padded) for the thumbnail bytes in JSON.
namespace diskotar::base64 {

std::string Zakoduj(std::string_view bajty);
// Nothing for anything but the canonical form Zakoduj produces: a length that is
// not a multiple of four, a character outside the alphabet, misplaced padding or
// set bits after the last full byte. Only the canonical form maps back to exactly
// one byte string, which the byte-for-byte round trip of a database relies on.
std::optional<std::string> Dekoduj(std::string_view text);

}  // namespace diskotar::base64
