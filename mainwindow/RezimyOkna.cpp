/*
 * Turns the stored number into a display mode after a range check: 0 to 3 pass, while -1 or 4
 * gives Zakladni.
 */
#include "mainwindow/RezimyOkna.h"

#include "settings/KliceNastaveni.h"
#include "settings/TNSetup.h"

namespace diskotar {

TNRezimZobrazeni RezimZobrazeni(const TNSetup& setup) noexcept {
    const int32_t rezim = setup.Vrat(nastaveni::TypZobrazeniSloupcu);
    return rezim >= 0 && rezim < PocetRezimu ? static_cast<TNRezimZobrazeni>(rezim)
                                             : TNRezimZobrazeni::Zakladni;
}

}  // namespace diskotar
