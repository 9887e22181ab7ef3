/*
 * Keeps the progress of an update download in "update.dat", so that it survives the end of the
 * program. Zapis and Precti are mirror images: header, state, three lists, then a count and one
 * record per file, so a change of order or width in one has to be made in the other. Loading and
 * saving wrap these two around whole-file access.
 */
#include "online/TNUpdate.h"

#include <new>

#include "core/Soubor.h"
#include "core/TNCommon.h"
#include "core/TNVstup.h"
#include "core/TNVystup.h"

namespace diskotar {

bool TNUpdate::Precti(std::span<const uint8_t> data) {
    TNVstup vstup(data);
    if (NactiHlavicku(vstup, Podpis) != Verze || vstup.Preteceni()) {
        return false;
    }
    // Everything is read into a separate object, so a return halfway leaves the current state
    // untouched.
    TNUpdate novy;
    novy.NovaVerze = vstup.NactiCislo(4);
    novy.Pripraveno = vstup.NactiBool();
    novy.Dokonceno = vstup.NactiBool();
    if (!novy.ZakladniAdresa.Nacti(vstup, true, 32, true) ||
        !novy.SeznamSouboru.Nacti(vstup, true, 32, true) || !novy.SeznamSlozek.Nacti(vstup, true, 32, true)) {
        return false;
    }
    const int32_t pocet = vstup.NactiCislo(4);
    // Checked before the resize, so a damaged count cannot ask for a huge allocation: 1000 records
    // need at least 14,000 bytes.
    if (vstup.Preteceni() || !vstup.MuzeObsahovat(pocet, TNSouborAktualizace::MinVelikost)) {
        return false;
    }
    try {
        novy.Soubory.resize(static_cast<size_t>(pocet));
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (TNSouborAktualizace& s : novy.Soubory) {
        s.Stazeno = vstup.NactiBool();
        s.Nainstalovano = vstup.NactiBool();
        if (!s.NazevSouboru.Nacti(vstup, true, 16, true) || !s.CilovaSlozka.Nacti(vstup, true, 16, true)) {
            return false;
        }
        s.CelkovaVelikost = vstup.NactiCislo(4);
        s.StazenaVelikost = vstup.NactiCislo(4);
    }
    if (vstup.Preteceni()) {
        return false;
    }
    *this = std::move(novy);
    return true;
}

bool TNUpdate::Zapis(TNVystup& vystup) const {
    UlozHlavicku(vystup, Podpis, Verze);
    vystup.UlozCislo(NovaVerze, 4);
    vystup.UlozBool(Pripraveno);
    vystup.UlozBool(Dokonceno);
    bool ok = ZakladniAdresa.Uloz(vystup, true, 32, true, "ZakladniAdresa");
    // The call stands left of "&& ok" so that each field is still written after an earlier one
    // failed.
    ok = SeznamSouboru.Uloz(vystup, true, 32, true, "SeznamSouboru") && ok;
    ok = SeznamSlozek.Uloz(vystup, true, 32, true, "SeznamSlozek") && ok;
    vystup.UlozCislo(static_cast<int64_t>(Soubory.size()), 4);
    for (const TNSouborAktualizace& s : Soubory) {
        vystup.UlozBool(s.Stazeno);
        vystup.UlozBool(s.Nainstalovano);
        ok = s.NazevSouboru.Uloz(vystup, true, 16, true, "NazevSouboru") && ok;
        ok = s.CilovaSlozka.Uloz(vystup, true, 16, true, "CilovaSlozka") && ok;
        vystup.UlozCislo(s.CelkovaVelikost, 4);
        vystup.UlozCislo(s.StazenaVelikost, 4);
    }
    // Clears the partial output, so a caller cannot store half a state.
    if (!ok || vystup.Chyba()) {
        vystup.Data().clear();
        return false;
    }
    return true;
}

bool TNUpdate::NactiAktualizaci(const std::filesystem::path& slozkaProgramu) {
    std::vector<uint8_t> data;
    if (!NactiCelySoubor(slozkaProgramu / NazevSouboru, data)) {
        return false;
    }
    return Precti(data);
}

bool TNUpdate::UlozAktualizaci(const std::filesystem::path& slozkaProgramu) const {
    TNVystup vystup;
    // A state that cannot be written leaves the existing file untouched.
    if (!Zapis(vystup)) {
        return false;
    }
    return UlozSouborBezpecne(slozkaProgramu / NazevSouboru, vystup.Data()).Ok();
}

}  // namespace diskotar
