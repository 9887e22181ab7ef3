#include "settings/DialogySouboru.h"

#include "settings/TNSetup.h"
#include "settings/TextCesty.h"

namespace diskotar {

namespace {

std::optional<TNVybranySoubor> Dialog(IDialogySouboru& dialogy, TNSetup& nastaveni, TNDotazNaSoubor dotaz,
                                      const char* klic, bool ukladani) {
    if (const TNString slozka = nastaveni.VratText(klic); !slozka.Prazdny()) {
        dotaz.PocatecniSlozka = CestaZTextu(slozka);
    }
    std::optional<TNVybranySoubor> volba = ukladani ? dialogy.UlozitJako(dotaz) : dialogy.Otevrit(dotaz);
    if (volba) {
        nastaveni.NastavText(klic, TextCesty(volba->Cesta.parent_path()), TypNastaveni::Text2);
    }
    return volba;
}

}  // namespace

std::optional<TNVybranySoubor> UlozitJakoDialog(IDialogySouboru& dialogy, TNSetup& nastaveni,
                                                TNDotazNaSoubor dotaz, TNDruhDialogu druh) {
    return Dialog(dialogy, nastaveni, std::move(dotaz),
                  druh == TNDruhDialogu::Zaloha ? "SaveZalohyDir" : "SaveDir", true);
}

std::optional<TNVybranySoubor> OtevritDialog(IDialogySouboru& dialogy, TNSetup& nastaveni,
                                             TNDotazNaSoubor dotaz, TNDruhDialogu druh) {
    return Dialog(dialogy, nastaveni, std::move(dotaz),
                  druh == TNDruhDialogu::Zaloha ? "OpenZalohyDir" : "OpenDir", false);
}

}  // namespace diskotar
