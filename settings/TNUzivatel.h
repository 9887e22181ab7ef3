#pragma once

#include "core/TNString.h"

namespace diskotar {

// One local account. Texts are Windows-1250 like every text of the users file.
struct TNUzivatel {
    TNString Jmeno;  // login name, lower case
    TNString CeleJmeno;
    // The password field as the users file keeps it (TNHeslaUctu reads it): empty for no
    // password, otherwise its hash, never the clear password once it has been saved.
    TNString Heslo;
    TNString NavodnyText;
    bool PamatovatHeslo = false;
    bool PrihlasovatAutomaticky = false;
};

}  // namespace diskotar
