#include "core/VymazTajne.h"

#include <sodium.h>

namespace diskotar {

void VymazTajne(std::span<uint8_t> bajty) noexcept {
    if (!bajty.empty()) {
        sodium_memzero(bajty.data(), bajty.size());
    }
}

void VymazTajne(TNString& text) noexcept {
    if (!text.Prazdny()) {
        sodium_memzero(text.Data(), static_cast<size_t>(text.Delka()));
    }
    text.Vyprazdni();
}

void VymazTajne(std::string& text) noexcept {
    // Growing within the capacity never reallocates; the bytes past the old end become
    // part of the string, so they may be written.
    text.resize(text.capacity());
    if (!text.empty()) {
        sodium_memzero(text.data(), text.size());
    }
    text.clear();
}

}  // namespace diskotar
