#pragma once

#include <string>
#include <string_view>

namespace diskotar {

// Salted Argon2id hash of a password that is only ever compared (the database
// password), in the self-describing text form of libsodium; empty when hashing failed.
std::string HashHesla(std::string_view heslo);

// True when the password matches the hash; false for a wrong password or a hash that is
// not a valid Argon2id text.
bool OverHeslo(std::string_view hash, std::string_view heslo);

}  // namespace diskotar
