#pragma once

#include <string>
#include <string_view>

namespace diskotar {

class IRegistr;
class TNSetup;
class TNDiskoveSlozky;

// The name of the registry record of a program user: "Diskotar 1", and while a user is
// logged in "Diskotar 1 [name]", so every user finds his own files again.
std::string NazevZaznamuRegistru(std::string_view jmenoUzivatele);

// Start-up and after a login: the database and contacts paths from the user's record, and
// the default files in the user's data folder for a path whose file does not exist.
void ZjistiCestySouboru(TNSetup& setup, const IRegistr& registr, const TNDiskoveSlozky& slozky,
                        std::string_view jmenoUzivatele);

// At exit and before a logout: the portable flag into TypUkladani, then the whole record.
bool UlozDoRegistru(TNSetup& setup, IRegistr& registr, const TNDiskoveSlozky& slozky,
                    std::string_view jmenoUzivatele);

// After the portable mode changed: both files keep their names but move into the data
// folder of the mode now in force, as do the folders of the file dialogs.
void PresunCestyDoDatoveSlozky(TNSetup& setup, const TNDiskoveSlozky& slozky,
                               std::string_view jmenoUzivatele);

}  // namespace diskotar
