#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace diskotar {

// The PCM format of a sound the program can play: 8-bit unsigned or 16-bit signed
// little-endian samples, one or two interleaved channels.
struct TNFormatWav {
    uint16_t Kanaly = 0;
    uint32_t Vzorkovani = 0;  // frames per second
    uint16_t Bity = 0;

    uint32_t BajtuNaSnimek() const noexcept { return uint32_t{Kanaly} * (Bity / 8u); }
    friend bool operator==(const TNFormatWav&, const TNFormatWav&) = default;
};

// A parsed sound: its format and the samples, a view into the bytes given to NactiWav
// holding a whole number of frames (at least one).
struct TNWav {
    TNFormatWav Format;
    std::span<const uint8_t> Data;
};

// Why a file was not taken as a sound; the sound thread treats every kind alike (an
// empty slot), the kinds let the tests check that a damaged input fails for its own reason.
enum class TNChybaWav {
    Zadna,
    NeniRiff,             // no "RIFF" ... "WAVE" header
    PoskozenyChunk,       // a chunk header or body reaches past the bytes present
    ChybiFormat,          // no "fmt " chunk, or one shorter than its fixed part
    NeniPcm,              // compressed or floating-point samples
    NepodporovanyFormat,  // channels other than 1 or 2, bits other than 8 or 16, rate 0 or absurd
    ChybiData,            // no "data" chunk, or one without a single whole frame
};

// Reads a RIFF/WAVE file held in memory. Every chunk length is checked against the bytes
// that remain before it is used, so any input, however damaged, gives either a sound that
// lies wholly inside the given bytes or nothing; nothing is allocated. The function has no
// other inputs and no state, which makes it a ready libFuzzer entry point.
std::optional<TNWav> NactiWav(std::span<const uint8_t> soubor, TNChybaWav* chyba = nullptr) noexcept;

}  // namespace diskotar
