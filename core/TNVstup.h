#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace diskotar {

// Reading side of every data file: the file is read whole into memory and parsed
// from there, so a reader never waits on the disk byte by byte.
//
// Reading past the end behaves as the file format always has (each missing byte
// of an integer counts as -1 shifted into place), and additionally sets
// Preteceni(), so a reader can tell a truncated file from a complete one.
class TNVstup {
public:
    TNVstup(const uint8_t* data, size_t velikost) noexcept : m_data(data), m_velikost(velikost) {}
    explicit TNVstup(std::span<const uint8_t> data) noexcept : TNVstup(data.data(), data.size()) {}

    // Signed 32-bit value of a little-endian integer of 1 to 4 bytes.
    int32_t NactiCislo(int sirka) noexcept {
        // The common case inline: readers call this for every field of every record.
        if (sirka >= 1 && sirka <= 4 && Zbyva() >= static_cast<size_t>(sirka)) {
            const uint8_t* b = m_data + m_pozice;
            m_pozice += static_cast<size_t>(sirka);
            uint32_t v = b[0];
            if (sirka > 1) {
                v |= static_cast<uint32_t>(b[1]) << 8;
            }
            if (sirka > 2) {
                v |= static_cast<uint32_t>(b[2]) << 16;
            }
            if (sirka > 3) {
                v |= static_cast<uint32_t>(b[3]) << 24;
            }
            return static_cast<int32_t>(v);
        }
        return NactiCisloNaKonci(sirka);
    }
    // One byte, any non-zero value is true.
    bool NactiBool() noexcept { return NactiCislo(1) != 0; }
    // Copies n bytes; false (and Preteceni) when fewer remain.
    bool NactiBajty(void* cil, size_t n) noexcept;
    // A view of the next n bytes without copying; empty view and Preteceni when fewer remain.
    std::span<const uint8_t> Vezmi(size_t n) noexcept;

    size_t Pozice() const noexcept { return m_pozice; }
    size_t Velikost() const noexcept { return m_velikost; }
    size_t Zbyva() const noexcept { return m_velikost - m_pozice; }
    bool NaKonci() const noexcept { return m_pozice >= m_velikost; }
    void Presun(size_t pozice) noexcept { m_pozice = pozice <= m_velikost ? pozice : m_velikost; }
    bool Preteceni() const noexcept { return m_preteceni; }

    // True when count elements of at least minVelikost bytes each can still follow.
    // Readers ask this before they allocate anything for a count read from a file.
    bool MuzeObsahovat(int64_t pocet, size_t minVelikost) const noexcept {
        return pocet >= 0 && static_cast<uint64_t>(pocet) <= Zbyva() / (minVelikost ? minVelikost : 1);
    }

private:
    int32_t NactiCisloNaKonci(int sirka) noexcept;

    const uint8_t* m_data;
    size_t m_velikost;
    size_t m_pozice = 0;
    bool m_preteceni = false;
};

}  // namespace diskotar
