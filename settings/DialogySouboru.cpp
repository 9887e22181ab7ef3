/*
 * Wraps the platform's file dialogs so that the starting folder comes from a settings key and the
 * chosen file's folder goes back under that same key. The public functions only pick the key and
 * the direction; the shared helper does the reading, showing and storing.
 */
#include "settings/DialogySouboru.h"

#include "settings/TNSetup.h"
#include "settings/TextCesty.h"

namespace diskotar {

namespace {

std::optional<TNVybranySoubor> Dialog(IDialogySouboru& dialogy, TNSetup& nastaveni, TNDotazNaSoubor dotaz,
                                      const KlicTextu& klic, bool ukladani) {
    // An empty setting leaves the starting folder the caller put into the query, if any.
    if (const TNString slozka = nastaveni.Vrat(klic); !slozka.Prazdny()) {
        dotaz.PocatecniSlozka = CestaZTextu(slozka);
    }
    std::optional<TNVybranySoubor> volba = ukladani ? dialogy.UlozitJako(dotaz) : dialogy.Otevrit(dotaz);
    // Without a choice the key is not written, so the folder remembered earlier survives. Choosing
    // C:\Data\filmy.dat stores C:\Data.
    if (volba) {
        nastaveni.Nastav(klic, TextCesty(volba->Cesta.parent_path()));
    }
    return volba;
}

}  // namespace

std::optional<TNVybranySoubor> UlozitJakoDialog(IDialogySouboru& dialogy, TNSetup& nastaveni,
                                                TNDotazNaSoubor dotaz, TNDruhDialogu druh) {
    return Dialog(dialogy, nastaveni, std::move(dotaz),
                  druh == TNDruhDialogu::Zaloha ? nastaveni::SaveZalohyDir : nastaveni::SaveDir, true);
}

std::optional<TNVybranySoubor> OtevritDialog(IDialogySouboru& dialogy, TNSetup& nastaveni,
                                             TNDotazNaSoubor dotaz, TNDruhDialogu druh) {
    return Dialog(dialogy, nastaveni, std::move(dotaz),
                  druh == TNDruhDialogu::Zaloha ? nastaveni::OpenZalohyDir : nastaveni::OpenDir, false);
}

std::optional<TNVybranySoubor> OtevritDialog(IDialogySouboru& dialogy, TNSetup& nastaveni,
                                             TNDotazNaSoubor dotaz, const KlicTextu& slozka) {
    return Dialog(dialogy, nastaveni, std::move(dotaz), slozka, false);
}

}  // namespace diskotar
