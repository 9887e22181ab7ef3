/*
 * Decides whether an action that would lose unsaved changes may go on; true means go on in both
 * functions. ZeptejSeNaUlozeni asks before a command, and UlozPriZavreni saves at closing. A
 * refusal noted through odmitnuto can be passed on as Odmitnuto, so that closing does not ask
 * again.
 */
#include "mainwindow/OtazkyUlozeni.h"

#include "mainwindow/TNProstredi.h"
#include "platform/IZpravy.h"
#include "settings/DialogySouboru.h"
#include "settings/KliceNastaveni.h"

namespace diskotar {

bool ZeptejSeNaUlozeni(TNProstredi& p, bool zmeneno, const char* text, const char* titulek,
                       const std::function<void()>& uloz, bool* odmitnuto) {
    if (!zmeneno) {
        return true;
    }
    switch (p.Zpravy().Zobraz(text, titulek, TNIkona::Otaznik, TNTlacitka::AnoNeZrusit)) {
        case TNOdpoved::Ano:
            uloz();
            return true;
        case TNOdpoved::Zrusit:
            return false;
        // Every answer other than Yes and Cancel counts as No.
        default:
            if (odmitnuto) {
                *odmitnuto = true;
            }
            return true;
    }
}

bool UlozPriZavreni(TNProstredi& p, const TNUlozeniPriZavreni& soubor) {
    if (!soubor.Zmeneno || soubor.Odmitnuto) {
        return true;
    }
    std::filesystem::path cesta = soubor.Cesta;
    if (soubor.NazevSouboru.size() <= 3) {
        const TNOdpoved odpoved = p.Zpravy().Zobraz(soubor.OtazkaNeulozeno, soubor.TitulekNeulozeno,
                                                    TNIkona::Otaznik, TNTlacitka::AnoNeZrusit);
        if (odpoved == TNOdpoved::Ne) {
            return true;
        }
        if (odpoved == TNOdpoved::Zrusit) {
            return false;
        }
        if (p.Platforma.Dialogy) {
            if (auto volba = UlozitJakoDialog(*p.Platforma.Dialogy, p.Setup, soubor.Dotaz,
                                              TNDruhDialogu::DatovySoubor)) {
                cesta = volba->Cesta;
                // The chosen path goes into the settings before the save is tried, so it is kept
                // there even if the save fails.
                p.Setup.Nastav(*soubor.KlicCesty, TNString::ZUtf8(cesta.string()));
            }
        }
    }
    bool ulozeno = false;
    {
        // The block limits this object's life to the save itself, so it is gone before a question
        // can appear.
        TNPresypaciHodiny hodiny(p.Platforma.Hodiny);
        ulozeno = soubor.Uloz(cesta);
    }
    // The question comes only after a failed save, and only Yes then lets the program close.
    return ulozeno || p.Zpravy().Zobraz(soubor.OtazkaPoChybe, "Ukončit program?", TNIkona::Varovani,
                                        TNTlacitka::AnoNe) == TNOdpoved::Ano;
}

}  // namespace diskotar
