#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace diskotar {

// Why a writer refused to produce a file: the first value that the format cannot
// hold. The caller names the field to the user and writes nothing.
struct TNChybaZapisu {
    std::string Pole;     // the field's name as the model names it
    int64_t Maximum = 0;  // the largest value (or text length in bytes) the file can hold
    bool Text = false;    // Maximum is a length in bytes
};

// The user's message for a refused value, naming the field and what the file holds.
std::string ZpravaHodnoty(const TNChybaZapisu& chyba);

// Writing side of every data file. The bytes gather in memory; with an outlet (the
// temporary file of a save) they leave in pieces of about a megabyte as they come, so
// a large database is written without a buffer of its own size. Either way the file
// is made through a temporary file, so a refused value or a failed disk never leaves
// half a file behind.
class TNVystup {
public:
    // Takes a piece of the file; false when it could not be written.
    using TNOdtok = std::function<bool(std::span<const uint8_t>)>;
    static constexpr size_t VelikostDavky = size_t{1} << 20;

    TNVystup() = default;
    explicit TNVystup(TNOdtok odtok) : m_odtok(std::move(odtok)), m_prah(VelikostDavky) {}

    // Writes the width low bytes of the value, least significant first.
    void UlozCislo(int64_t hodnota, int sirka);
    void UlozBool(bool b) {
        m_data.push_back(b ? 1 : 0);
        Odved();
    }
    void UlozBajty(const void* data, size_t n);
    // n new bytes at the end, for the caller to fill before the next write.
    uint8_t* Pripoj(size_t n);
    // Hands the rest to the outlet; false when the outlet failed at any point.
    bool Dokonci();

    // A value that the file holds in 1 or 2 bytes (0..255, 0..65 535) is refused
    // instead of wrapping; 4-byte fields take any 32-bit value.
    bool UlozPole(int64_t hodnota, int sirka, const char* pole);
    void NastavChybu(const char* pole, int64_t maximum, bool text);

    bool Chyba() const noexcept { return m_chyba; }
    const TNChybaZapisu& ChybaZapisu() const noexcept { return m_chybaZapisu; }

    // The bytes not yet handed to an outlet (without one: the whole file).
    const std::vector<uint8_t>& Data() const noexcept { return m_data; }
    std::vector<uint8_t>& Data() noexcept { return m_data; }
    // Every byte written, handed on or not.
    size_t Velikost() const noexcept { return m_odvedeno + m_data.size(); }
    // A hint for a whole file built in memory; a writer with an outlet keeps one batch.
    void Rezervuj(size_t n) { m_data.reserve(m_odtok ? std::min(n, m_prah + m_prah / 4) : n); }

private:
    void Odved() {
        if (m_data.size() >= m_prah) {
            OdvedDavku();
        }
    }
    void OdvedDavku();

    std::vector<uint8_t> m_data;
    TNOdtok m_odtok;
    size_t m_prah = SIZE_MAX;
    size_t m_odvedeno = 0;
    bool m_chybaOdtoku = false;
    bool m_chyba = false;
    TNChybaZapisu m_chybaZapisu;
};

}  // namespace diskotar
