#include "platform/HesloHash.h"

#include <sodium.h>

#include <charconv>
#include <cstdint>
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

namespace {

// Takes "<name>=<decimal number>" and what follows it from the front of text.
bool VezmiParametr(std::string_view& text, std::string_view nazev, uint64_t& hodnota) noexcept {
    if (!text.starts_with(nazev) || text.size() <= nazev.size() || text[nazev.size()] != '=') {
        return false;
    }
    text.remove_prefix(nazev.size() + 1);
    const auto [konec, chyba] = std::from_chars(text.data(), text.data() + text.size(), hodnota);
    if (chyba != std::errc() || konec == text.data()) {
        return false;
    }
    text.remove_prefix(static_cast<size_t>(konec - text.data()));
    return true;
}

bool VezmiZnak(std::string_view& text, char znak) noexcept {
    if (!text.starts_with(znak)) {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

}  // namespace

bool PripustnyHash(std::string_view hash) noexcept {
    // The form libsodium writes: $argon2id$v=19$m=<KiB>,t=<passes>,p=<lanes>$<salt>$<hash>
    constexpr std::string_view Druh = "$argon2id$";
    if (!hash.starts_with(Druh) || hash.size() >= crypto_pwhash_STRBYTES) {
        return false;
    }
    hash.remove_prefix(Druh.size());
    uint64_t verze = 0;
    uint64_t pamet = 0;
    uint64_t pruchody = 0;
    uint64_t pruhy = 0;
    if (!VezmiParametr(hash, "v", verze) || !VezmiZnak(hash, '$') || !VezmiParametr(hash, "m", pamet) ||
        !VezmiZnak(hash, ',') || !VezmiParametr(hash, "t", pruchody) || !VezmiZnak(hash, ',') ||
        !VezmiParametr(hash, "p", pruhy) || !VezmiZnak(hash, '$')) {
        return false;
    }
    // Version 1.3 of Argon2 (19) is the only one libsodium writes; it hashes in one lane.
    constexpr uint64_t Verze13 = 0x13;
    const TNNarocnostHashe nejvic = TNNarocnostHashe::Interaktivni();
    return verze == Verze13 && pamet <= nejvic.Pamet / 1024 && pruchody <= nejvic.Operace && pruhy == 1;
}

bool OverHeslo(std::string_view hash, std::string_view heslo) {
    // libsodium reads the hash as a zero-terminated text of bounded size; a value from a
    // file is copied into such a buffer first so that a damaged one cannot be overread.
    if (!PripustnyHash(hash) || sodium_init() < 0) {
        return false;
    }
    char buf[crypto_pwhash_STRBYTES] = {};
    std::memcpy(buf, hash.data(), hash.size());
    return crypto_pwhash_str_verify(buf, heslo.data(), heslo.size()) == 0;
}

}  // namespace diskotar
