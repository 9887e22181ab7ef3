#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace diskotar {

// The bytes of a file that was read, available again after the reading: a catalogue keeps
// the large parts of its records as ranges of its file and decodes one only when something
// asks for it. Reading is safe from any thread.
class TNZdrojBajtu {
public:
    virtual ~TNZdrojBajtu() = default;
    // Copies cil.size() bytes from pozice on; false when the source no longer holds the bytes
    // it held when it was read (Nezmeneny), the range lies beyond them or reading fails.
    bool Precti(uint64_t pozice, std::span<uint8_t> cil) const noexcept {
        return PrectiBezOvereni(pozice, cil) && Nezmeneny();
    }
    // The same without asking Nezmeneny, for a reader of many ranges that asks it once after
    // the last one (a save): a change in place before or while reading shows then.
    virtual bool PrectiBezOvereni(uint64_t pozice, std::span<uint8_t> cil) const noexcept = 0;
    // Whether the source still holds those bytes: false for a file changed in place since.
    virtual bool Nezmeneny() const noexcept = 0;
};

// Bytes in memory, kept by the source itself.
class TNBajtyVPameti final : public TNZdrojBajtu {
public:
    explicit TNBajtyVPameti(std::vector<uint8_t> data) noexcept : m_data(std::move(data)) {}

    std::span<const uint8_t> Data() const noexcept { return m_data; }
    bool PrectiBezOvereni(uint64_t pozice, std::span<uint8_t> cil) const noexcept override;
    bool Nezmeneny() const noexcept override { return true; }

private:
    std::vector<uint8_t> m_data;
};

}  // namespace diskotar
