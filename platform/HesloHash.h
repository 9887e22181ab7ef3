#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace diskotar {

// The work an Argon2id hash costs. The program uses the interactive level of libsodium;
// tests pass the cheapest level so that hashing does not dominate their run. The hash
// text records its own cost, so checking needs no parameters.
struct TNNarocnostHashe {
    unsigned long long Operace;
    size_t Pamet;

    static TNNarocnostHashe Interaktivni() noexcept;
    static TNNarocnostHashe Nejnizsi() noexcept;
};

// Salted Argon2id hash of a password that is only ever compared (the database and the
// account passwords), in the self-describing text form of libsodium; empty when hashing
// failed.
std::string HashHesla(std::string_view heslo, TNNarocnostHashe narocnost = TNNarocnostHashe::Interaktivni());

// True when the hash is an Argon2id text whose costs (memory, passes, lanes) are no more
// than what HashHesla ever writes. A hash comes from a file, and its own costs decide how
// long checking it takes: one asking for gigabytes and thousands of passes would hold the
// open for ever.
bool PripustnyHash(std::string_view hash) noexcept;

// True when the password matches the hash; false for a wrong password, a hash that is
// not a valid Argon2id text, or one that PripustnyHash refuses (before any work).
bool OverHeslo(std::string_view hash, std::string_view heslo);

}  // namespace diskotar
