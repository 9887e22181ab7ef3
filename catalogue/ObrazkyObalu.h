#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace diskotar {

// A decoded picture: 8-bit RGB, rows from the top, no padding. The window wraps it.
struct TNObrazekRGB {
    int32_t Sirka = 0;
    int32_t Vyska = 0;
    std::vector<uint8_t> Pixely;  // Sirka * Vyska * 3 bytes
};

// The side of a thumbnail and of both previews.
constexpr int32_t VelikostNahledu = 135;
constexpr int32_t VelikostMalehoPrehledu = 40;
constexpr int KvalitaNahledu = 80;

// A cover's file name as a database stores it may name only a file inside the
// covers folder: no folder separator, no "..", no drive or stream colon, no
// control character, not empty.
bool JeBezpecnyNazevObalu(std::string_view nazev) noexcept;

// Size of a picture of w x h scaled so that its longer side is velikost; the ratio
// in single precision, truncated, and never below one pixel.
std::pair<int32_t, int32_t> RozmeryNahledu(int32_t w, int32_t h, int32_t velikost) noexcept;

// Decodes a JPEG; nothing when the bytes are not a readable JPEG or the picture is
// larger than the program decodes. With aspon set, the decoder may already shrink
// the picture by a power of two as long as its longer side stays at least aspon.
// puvodni receives the picture's own size.
std::optional<TNObrazekRGB> DekodujJpeg(std::span<const uint8_t> jpeg, int32_t aspon = 0,
                                        std::pair<int32_t, int32_t>* puvodni = nullptr);
// Area-averaging resize (each target pixel is the mean of the source area it covers).
TNObrazekRGB ZmenObrazek(const TNObrazekRGB& zdroj, int32_t sirka, int32_t vyska);
std::optional<std::vector<uint8_t>> ZakodujJpeg(const TNObrazekRGB& obrazek, int kvalita);

// The picture scaled to velikost on its longer side, as decoded pixels or as a
// complete JPEG file of quality 80.
std::optional<TNObrazekRGB> ZmensenyObrazek(std::span<const uint8_t> jpeg, int32_t velikost);
std::optional<std::vector<uint8_t>> NahledJpeg(std::span<const uint8_t> jpeg, int32_t velikost);

}  // namespace diskotar
