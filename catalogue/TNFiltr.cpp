/*
 * Passes one fixed error text to the IZpravy it is given, and stays silent when that pointer is
 * null.
 */
#include "catalogue/TNFiltr.h"

#include "platform/IZpravy.h"

namespace diskotar {

void OznamNesestavenyFiltr(IZpravy* zpravy) {
    if (zpravy) {
        zpravy->Chyba(
            "Seznam filtru se nepodařilo nastavit!\nProgram pravděpodobně nemá dostatek operační paměti.\n"
            "Ukončete některé běžící aplikace nebo restartujte počítač a akci opakujte.");
    }
}

}  // namespace diskotar
