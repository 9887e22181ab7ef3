#pragma once

#include <cstdint>

namespace diskotar {

class TNSetup;

// The display modes of the record list; the number is the index of the mode's column
// set in the database file and the value of the setting "TypZobrazeniSloupcu".
enum class TNRezimZobrazeni : int32_t {
    Zakladni = 0,
    BezNahledu = 1,
    Pujcovna = 2,
    Vlastni = 3,
};
inline constexpr int32_t PocetRezimu = 4;

// Where the sidebar lies; the numbers are those of the setting "PoziceSidebaru2".
enum class TNPoziceSidebaru : int32_t {
    Skryty = 0,
    Vpravo = 2,
    Vlevo = 4,
};

// The display mode the settings hold; anything outside the four modes is the basic one.
TNRezimZobrazeni RezimZobrazeni(const TNSetup& setup) noexcept;
inline int32_t Cislo(TNRezimZobrazeni rezim) noexcept {
    return static_cast<int32_t>(rezim);
}

}  // namespace diskotar
