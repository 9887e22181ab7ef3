#pragma once

#include <cstddef>
#include <cstdint>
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

// Writing side of every data file: the whole file is built in memory and then
// written at once through a temporary file, so a refused value or a failed disk
// never leaves half a file behind.
class TNVystup {
public:
    TNVystup() = default;

    // Writes the width low bytes of the value, least significant first.
    void UlozCislo(int64_t hodnota, int sirka);
    void UlozBool(bool b) { m_data.push_back(b ? 1 : 0); }
    void UlozBajty(const void* data, size_t n);

    // A value that the file holds in 1 or 2 bytes (0..255, 0..65 535) is refused
    // instead of wrapping; 4-byte fields take any 32-bit value.
    bool UlozPole(int64_t hodnota, int sirka, const char* pole);
    void NastavChybu(const char* pole, int64_t maximum, bool text);

    bool Chyba() const noexcept { return m_chyba; }
    const TNChybaZapisu& ChybaZapisu() const noexcept { return m_chybaZapisu; }

    const std::vector<uint8_t>& Data() const noexcept { return m_data; }
    std::vector<uint8_t>& Data() noexcept { return m_data; }
    size_t Velikost() const noexcept { return m_data.size(); }
    void Rezervuj(size_t n) { m_data.reserve(n); }

private:
    std::vector<uint8_t> m_data;
    bool m_chyba = false;
    TNChybaZapisu m_chybaZapisu;
};

}  // namespace diskotar
