#pragma once

#include "core/TNString.h"

namespace diskotar {

// One local account. Texts are Windows-1250 like every text of the users file; the password
// is clear only in memory.
struct TNUzivatel {
    TNString Jmeno;  // login name, lower case
    TNString CeleJmeno;
    TNString Heslo;  // empty: no password
    TNString NavodnyText;
    bool PamatovatHeslo = false;
    bool PrihlasovatAutomaticky = false;
};

}  // namespace diskotar
