#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <utility>

#include "core/ZdrojBajtu.h"

namespace diskotar {

// Reading side of every data file, in bulk and never byte by byte from the disk:
// either over bytes already in memory, or (TNVstupZeSouboru) through a window of a
// file that a derived class refills, so that a large database never needs a buffer
// of its own size.
//
// Reading past the end behaves as the file format always has (each missing byte
// of an integer counts as -1 shifted into place), and additionally sets
// Preteceni(), so a reader can tell a truncated file from a complete one.
class TNVstup {
public:
    TNVstup(const uint8_t* data, size_t velikost) noexcept : m_data(data), m_velikost(velikost) {}
    explicit TNVstup(std::span<const uint8_t> data) noexcept : TNVstup(data.data(), data.size()) {}
    virtual ~TNVstup() = default;

    // Signed 32-bit value of a little-endian integer of 1 to 4 bytes.
    int32_t NactiCislo(int sirka) noexcept {
        // The common case inline: readers call this for every field of every record.
        if (sirka >= 1 && sirka <= 4 && m_velikost - m_pozice >= static_cast<size_t>(sirka)) {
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
    // The view is valid until the next read.
    std::span<const uint8_t> Vezmi(size_t n) noexcept;

    size_t Pozice() const noexcept { return m_pred + m_pozice; }
    size_t Velikost() const noexcept { return m_pred + m_velikost + m_za; }
    size_t Zbyva() const noexcept { return m_velikost - m_pozice + m_za; }
    bool NaKonci() const noexcept { return Zbyva() == 0; }
    // A window of a file goes back only as far as the bytes it still holds.
    void Presun(size_t pozice) noexcept;
    bool Preteceni() const noexcept { return m_preteceni; }
    // Where the bytes being read (at the positions Pozice gives) can be read again after
    // this reader is gone; nullptr when nowhere, and a reader then takes in everything now.
    const std::shared_ptr<const TNZdrojBajtu>& Zdroj() const noexcept { return m_zdroj; }
    void NastavZdroj(std::shared_ptr<const TNZdrojBajtu> zdroj) noexcept { m_zdroj = std::move(zdroj); }

    // True when count elements of at least minVelikost bytes each can still follow.
    // Readers ask this before they allocate anything for a count read from a file.
    bool MuzeObsahovat(int64_t pocet, size_t minVelikost) const noexcept {
        return pocet >= 0 && static_cast<uint64_t>(pocet) <= Zbyva() / (minVelikost ? minVelikost : 1);
    }

protected:
    TNVstup() noexcept : m_data(nullptr), m_velikost(0) {}
    TNVstup(const TNVstup&) = default;
    TNVstup& operator=(const TNVstup&) = default;

    // Brings at least n unread bytes into the window when the source still has them;
    // false otherwise. Bytes in memory have no more to bring.
    virtual bool Dopln(size_t /*n*/) noexcept { return false; }
    // Unread bytes of the window.
    size_t VOkne() const noexcept { return m_velikost - m_pozice; }
    const uint8_t* Ctene() const noexcept { return m_data + m_pozice; }
    // A refilled window: data[0..velikost) follows what has been read so far, za more
    // bytes of the source lie beyond it.
    void NastavOkno(const uint8_t* data, size_t velikost, size_t za) noexcept {
        m_pred += m_pozice;
        m_data = data;
        m_velikost = velikost;
        m_pozice = 0;
        m_za = za;
    }

private:
    int32_t NactiCisloNaKonci(int sirka) noexcept;
    void AzNaKonec() noexcept;

    const uint8_t* m_data;
    size_t m_velikost;  // bytes in the window
    size_t m_pozice = 0;
    size_t m_pred = 0;  // bytes of the source before the window
    size_t m_za = 0;    // bytes of the source after the window
    bool m_preteceni = false;
    std::shared_ptr<const TNZdrojBajtu> m_zdroj;
};

}  // namespace diskotar
