#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace diskotar {

// Per-user protection of secrets that must be filled in or sent again (remembered
// passwords). What one user's account protects, another account or another computer
// cannot read back.
class IOchranaDat {
public:
    virtual ~IOchranaDat() = default;

    // The protected form of the bytes; empty when they could not be protected (no key
    // available). A protected value is never empty, so the caller can tell the two apart.
    virtual std::vector<uint8_t> Zasifruj(std::span<const uint8_t> data) = 0;

    // The clear bytes, or nullopt when the value was protected with another key or is
    // damaged. The caller wipes the result once it has copied it.
    virtual std::optional<std::vector<uint8_t>> Desifruj(std::span<const uint8_t> data) = 0;
};

}  // namespace diskotar
