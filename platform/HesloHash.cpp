#include "platform/HesloHash.h"

#include <sodium.h>

#include <cstring>

namespace diskotar {

TNNarocnostHashe TNNarocnostHashe::Interaktivni() noexcept {
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

TNNarocnostHashe TNNarocnostHashe::Nejnizsi() noexcept {
    return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

std::string HashHesla(std::string_view heslo, TNNarocnostHashe narocnost) {
    if (sodium_init() < 0) {
        return {};
    }
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, heslo.data(), heslo.size(), narocnost.Operace, narocnost.Pamet) != 0) {
        return {};
    }
    return std::string(hash);
}

bool OverHeslo(std::string_view hash, std::string_view heslo) {
    // libsodium reads the hash as a zero-terminated text of bounded size; a value from a
    // file is copied into such a buffer first so that a damaged one cannot be overread.
    if (hash.empty() || hash.size() >= crypto_pwhash_STRBYTES || sodium_init() < 0) {
        return false;
    }
    char buf[crypto_pwhash_STRBYTES] = {};
    std::memcpy(buf, hash.data(), hash.size());
    return crypto_pwhash_str_verify(buf, heslo.data(), heslo.size()) == 0;
}

}  // namespace diskotar
