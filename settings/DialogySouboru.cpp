#include "settings/DialogySouboru.h"

#include "settings/TNSetup.h"
#include "settings/TextCesty.h"

namespace diskotar {

namespace {

std::optional<TNVybranySoubor> Dialog(IDialogySouboru& dialogy, TNSetup& nastaveni, TNDotazNaSoubor dotaz,
                                      const KlicTextu& klic, bool ukladani, const KlicTextu* jiny = nullptr) {
    TNString slozka = nastaveni.Vrat(klic);
    if (slozka.Prazdny() && jiny) {
        slozka = nastaveni.Vrat(*jiny);
    }
    if (!slozka.Prazdny()) {
        dotaz.PocatecniSlozka = CestaZTextu(slozka);
    }
    std::optional<TNVybranySoubor> volba = ukladani ? dialogy.UlozitJako(dotaz) : dialogy.Otevrit(dotaz);
    if (volba) {
        nastaveni.Nastav(klic, TextCesty(volba->Cesta.parent_path()));
    }
    return volba;
}

}  // namespace

std::optional<TNVybranySoubor> UlozitJakoDialog(IDialogySouboru& dialogy, TNSetup& nastaveni,
                                                TNDotazNaSoubor dotaz, TNDruhDialogu druh) {
    if (druh == TNDruhDialogu::Zaloha) {
        return Dialog(dialogy, nastaveni, std::move(dotaz), nastaveni::SaveZalohyDir, true,
                      &nastaveni::OpenZalohyDir);
    }
    return Dialog(dialogy, nastaveni, std::move(dotaz), nastaveni::SaveDir, true);
}

std::optional<TNVybranySoubor> OtevritDialog(IDialogySouboru& dialogy, TNSetup& nastaveni,
                                             TNDotazNaSoubor dotaz, TNDruhDialogu druh) {
    if (druh == TNDruhDialogu::Zaloha) {
        return Dialog(dialogy, nastaveni, std::move(dotaz), nastaveni::OpenZalohyDir, false,
                      &nastaveni::SaveZalohyDir);
    }
    return Dialog(dialogy, nastaveni, std::move(dotaz), nastaveni::OpenDir, false);
}

std::optional<TNVybranySoubor> OtevritDialog(IDialogySouboru& dialogy, TNSetup& nastaveni,
                                             TNDotazNaSoubor dotaz, const KlicTextu& slozka) {
    return Dialog(dialogy, nastaveni, std::move(dotaz), slozka, false);
}

}  // namespace diskotar
