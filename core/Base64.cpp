/*
 * Wraps libsodium's Base64 codec for byte strings, and decoding re-encodes its own result so that
 * it accepts a single spelling per value.
 */
#include "core/Base64.h"

#include <sodium.h>

#include <vector>

namespace diskotar::base64 {

std::string Zakoduj(std::string_view bajty) {
    const int varianta = sodium_base64_VARIANT_ORIGINAL;
    std::string out(sodium_base64_ENCODED_LEN(bajty.size(), varianta), '\0');
    sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bajty.data()),
                      bajty.size(), varianta);
    out.resize(out.size() - 1);  // the terminating zero
    return out;
}

std::optional<std::string> Dekoduj(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    // Four characters carry at most three bytes, so this is an upper bound; "QQ==" gets three
    // bytes here and is cut to one below.
    std::string out(text.size() / 4 * 3, '\0');
    size_t delka = 0;
    const char* konec = nullptr;
    // Given an end pointer, libsodium stops quietly at a foreign character, so the end must be
    // compared too.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(), text.size(),
                          nullptr, &delka, &konec, sodium_base64_VARIANT_ORIGINAL) != 0 ||
        konec != text.data() + text.size()) {
        return std::nullopt;
    }
    out.resize(delka);
    // Only the form Zakoduj gives maps back to exactly one byte string.
    if (Zakoduj(out) != text) {
        return std::nullopt;
    }
    return out;
}

}  // namespace diskotar::base64
