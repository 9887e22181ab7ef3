#pragma once

#include <functional>

namespace diskotar {

class IZpravy;
class TNDiskoveSlozky;
class TNSetup;
class TNUzivatele;

// What the switch of the portable mode asks of the window: the check mark of its
// menu item, and marking the address book and the catalogue changed so that both
// are written into the data folder of the new mode at exit.
struct TNDopadyPrenosneInstalace {
    std::function<void(bool)> NastavZaskrtnuti;
    std::function<void()> OznacDataZmenena;
};

// The menu command "Tato instalace je umístěna na přenosném flash disku...": switches
// the portable mode with its question and messages, writes "flashdisk.dat" and the
// users file, and moves the stored paths into the new data folder when the mode
// changed. Returns whether the mode changed.
bool PrepniPrenosnouInstalaci(TNDiskoveSlozky& slozky, TNSetup& nastaveni, TNUzivatele& uzivatele,
                              IZpravy& zpravy, const TNDopadyPrenosneInstalace& dopady);

// The menu command "Cesta aktuálního souboru databáze...": shows the path of the
// current database file.
void UkazCestuDatabaze(const TNSetup& nastaveni, IZpravy& zpravy);

}  // namespace diskotar
