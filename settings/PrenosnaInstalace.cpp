/*
 * Switches the portable mode on or off and brings the rest of the program in line with it. The
 * flag in TNDiskoveSlozky is changed first, because both the marker file and the computed folders
 * are derived from it. Switching on asks the user and is taken back when the marker cannot be
 * written; switching off asks nothing. The check mark, the users file and the stored paths then
 * follow the mode in force. A second, independent command shows the path of the database file.
 */
#include "settings/PrenosnaInstalace.h"

#include <string>

#include "platform/IZpravy.h"
#include "settings/TNDiskoveSlozky.h"
#include "settings/TNSetup.h"
#include "settings/TNUzivatele.h"
#include "settings/ZaznamRegistru.h"

namespace diskotar {

bool PrepniPrenosnouInstalaci(TNDiskoveSlozky& slozky, TNSetup& nastaveni, TNUzivatele& uzivatele,
                              IZpravy& zpravy, const TNDopadyPrenosneInstalace& dopady) {
    const bool predtim = slozky.Prenosna();
    if (predtim) {
        // The flag has to change before the save, since UlozFlashDisk writes the flag it finds in
        // the object.
        slozky.NastavPrenosnou(false);
        if (slozky.UlozFlashDisk(&zpravy)) {
            zpravy.Zobraz(
                "Podpora flash disku byla vypnuta a veškerá data aplikace se nyní budou ukládat do lokálních "
                "složek "
                "v tomto počítači.\nDoporučujeme ukončit a znovu spustit aplikaci Kavilon Diskotar.",
                "Hotovo", TNIkona::Varovani, TNTlacitka::OK);
        }
        // A failed write leaves the program in normal mode until it ends; the file still says portable.
    } else {
        const std::string program = slozky.SlozkaProgramu().string();
        const TNOdpoved odpoved = zpravy.Zobraz(
            "Po zaškrtnutí této volby budou veškerá data, které aplikace používá, ukládána do instalační "
            "složky "
            "aplikace, která je: " +
                program +
                "\nDo této složky tedy musíte mít právo zápisu a kapacita složky (flash disku) musí být "
                "dostatečná.\nFlash disk je pak možno přenášet mezi různými počítači bez nutnosti importu "
                "dat.\n\n"
                "Po úspěšném nastavení budete vyzváni k uložení datových souborů do nové složky.\n\nOpravdu "
                "si "
                "přejete nyní aktivovat podporu flash disku?",
            "Podpora přenosných flash disků", TNIkona::Otaznik, TNTlacitka::AnoNe);
        if (odpoved == TNOdpoved::Ano) {
            slozky.NastavPrenosnou(true);
            if (slozky.UlozFlashDisk(&zpravy)) {
                zpravy.Zobraz(
                    "Nastavení podpory přenosných disků bylo úspěšně změněno.\nDoporučujeme ukončit a znovu "
                    "spustit "
                    "aplikaci Kavilon Diskotar.",
                    "Hotovo", TNIkona::Informace, TNTlacitka::OK);
            } else {
                slozky.NastavPrenosnou(false);  // the mode stays on only when the marker was written
            }
        }
    }
    // Runs also after a refusal or a failed write, so the check mark shows the real mode even if
    // the click has already changed it.
    if (dopady.NastavZaskrtnuti) {
        dopady.NastavZaskrtnuti(slozky.Prenosna());
    }
    // SlozkaUctu depends on the mode, so this must come after the switch for the users file to
    // land in the folder now in force.
    uzivatele.UlozUzivatele(slozky.ZajistiSlozku(slozky.SlozkaUctu()));
    if (dopady.OznacDataZmenena) {
        dopady.OznacDataZmenena();
    }
    // Compared with the mode at the start, not with the answer: a confirmed switch whose write
    // failed goes from false back to false, counts as no change and leaves the stored paths alone.
    const bool zmena = slozky.Prenosna() != predtim;
    if (zmena) {
        PresunCestyDoDatoveSlozky(nastaveni, slozky, uzivatele.JmenoAktualniho().Pohled());
    }
    return zmena;
}

void UkazCestuDatabaze(const TNSetup& nastaveni, IZpravy& zpravy) {
    zpravy.Zobraz("Aktuální soubor databáze: \n" + nastaveni.Vrat(nastaveni::SouborMediaList).Utf8(),
                  "Cesta souboru databáze", TNIkona::Informace, TNTlacitka::OK);
}

}  // namespace diskotar
