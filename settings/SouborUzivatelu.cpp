/*
 * Turns the list of accounts into bytes and back, and keeps a file it could not accept from being
 * lost. Nacti reads the whole file, hands the bytes to Precti and keeps the file's path in
 * m_nenacteny when it existed but was not taken. Uloz passes that path on, so Nacti has to run
 * first on the same object. Zapis and Precti share one field order with no tags between the
 * fields, so a change in one must be mirrored in the other.
 */
#include "settings/SouborUzivatelu.h"

#include <new>
#include <utility>

#include "core/Soubor.h"
#include "core/TNCommon.h"
#include "core/TNVstup.h"
#include "core/TNVystup.h"
#include "core/VymazTajne.h"
#include "settings/KontrolyUctu.h"

namespace diskotar {

namespace {

// Four empty texts and two flags: the least an account takes in the file.
constexpr size_t MinVelikostUctu = 6;

// A text counts as read only if its own parsing succeeded and the reader has not run past the end.
// The arguments 8 and true match those Zapis passes when writing.
bool NactiText(TNVstup& v, TNString& s) {
    return s.Nacti(v, true, 8, true) && !v.Preteceni();
}

}  // namespace

TNVysledekUzivatelu TNSouborUzivatelu::Precti(std::span<const uint8_t> data, std::vector<TNUzivatel>& ucty,
                                              int& aktualni, TNHodnotySouboruUzivatelu& hodnoty) {
    TNVstup v(data);
    if (NactiHlavicku(v, Podpis) != Verze) {
        return TNVysledekUzivatelu::CiziSoubor;
    }
    if (v.Preteceni()) {
        return TNVysledekUzivatelu::Poskozeny;
    }
    const int32_t ulozenyAktualni = v.NactiCislo(4);
    // Going through uint32_t keeps the count from being negative: four bytes of FF give 4294967295
    // instead of -1, and the size check below can turn it down before anything is allocated.
    const int64_t pocet = static_cast<uint32_t>(v.NactiCislo(4));
    if (v.Preteceni() || !v.MuzeObsahovat(pocet, MinVelikostUctu)) {
        return TNVysledekUzivatelu::Poskozeny;
    }
    std::vector<TNUzivatel> nove;
    // An account takes more room in memory than its 6 byte minimum in the file, so a count that
    // fits the data can still exhaust memory.
    try {
        nove.resize(static_cast<size_t>(pocet));
    } catch (const std::bad_alloc&) {
        return TNVysledekUzivatelu::Poskozeny;
    }
    // Each failure return after this point calls it, so passwords already read do not stay behind
    // in freed memory.
    auto zahod = [&nove] {
        for (TNUzivatel& u : nove) {
            VymazTajne(u.Heslo);
        }
    };
    for (TNUzivatel& u : nove) {
        if (!NactiText(v, u.Jmeno) || !NactiText(v, u.CeleJmeno) || !NactiText(v, u.Heslo) ||
            !NactiText(v, u.NavodnyText)) {
            zahod();
            return TNVysledekUzivatelu::Poskozeny;
        }
        u.PamatovatHeslo = v.NactiBool();
        u.PrihlasovatAutomaticky = v.NactiBool();
        // The name becomes a folder name; one that could point anywhere else is no name
        // this program wrote.
        if (v.Preteceni() || !JeBezpecneJmenoSlozky(u.Jmeno.Pohled())) {
            zahod();
            return TNVysledekUzivatelu::Poskozeny;
        }
    }
    // Collected in a local, so a file cut off in these last values leaves the caller's hodnoty
    // untouched.
    TNHodnotySouboruUzivatelu h;
    h.IdInstalace = v.NactiCislo(4);
    h.Rezerva1 = static_cast<uint8_t>(v.NactiCislo(1));
    const bool textOk = NactiText(v, h.Rezerva2);
    h.Rezerva3 = v.NactiCislo(4);
    h.Rezerva4 = static_cast<uint8_t>(v.NactiCislo(1));
    h.Rezerva5 = v.NactiCislo(4);
    if (!textOk || v.Preteceni()) {
        zahod();
        return TNVysledekUzivatelu::Poskozeny;
    }
    // No failure return follows, so the old list can go. Its passwords are wiped before the move,
    // which would release them without clearing.
    for (TNUzivatel& u : ucty) {
        VymazTajne(u.Heslo);
    }
    ucty = std::move(nove);
    const auto n = static_cast<int32_t>(ucty.size());
    // With three accounts a stored 2 stays 2, while 3 or -1 becomes 0; with no accounts the result
    // is -1.
    aktualni = ulozenyAktualni >= 0 && ulozenyAktualni < n ? ulozenyAktualni : (ucty.empty() ? -1 : 0);
    hodnoty = std::move(h);
    return TNVysledekUzivatelu::Nacteno;
}

void TNSouborUzivatelu::Zapis(std::span<const TNUzivatel> ucty, int aktualni,
                              const TNHodnotySouboruUzivatelu& hodnoty, TNVystup& v) {
    UlozHlavicku(v, Podpis, Verze);
    v.UlozCislo(aktualni, 4);
    v.UlozCislo(static_cast<int64_t>(ucty.size()), 4);
    for (const TNUzivatel& u : ucty) {
        u.Jmeno.Uloz(v, true, 8, true, "Uživatelské jméno");
        u.CeleJmeno.Uloz(v, true, 8, true, "Jméno nebo přezdívka");
        u.Heslo.Uloz(v, true, 8, true, "Heslo");
        u.NavodnyText.Uloz(v, true, 8, true, "Návodný text");
        v.UlozBool(u.PamatovatHeslo);
        v.UlozBool(u.PrihlasovatAutomaticky);
    }
    v.UlozCislo(hodnoty.IdInstalace, 4);
    v.UlozCislo(hodnoty.Rezerva1, 1);
    hodnoty.Rezerva2.Uloz(v, true, 8, true, "Rezerva");
    v.UlozCislo(hodnoty.Rezerva3, 4);
    v.UlozCislo(hodnoty.Rezerva4, 1);
    v.UlozCislo(hodnoty.Rezerva5, 4);
}

TNVysledekUzivatelu TNSouborUzivatelu::Nacti(const std::filesystem::path& slozkaUzivatelu,
                                             std::vector<TNUzivatel>& ucty, int& aktualni,
                                             TNHodnotySouboruUzivatelu& hodnoty) {
    const std::filesystem::path cesta = slozkaUzivatelu / NazevSouboru;
    std::vector<uint8_t> data;
    const TNNacteniSouboru nacteni = NactiOmezenySoubor(cesta, MaxVelikostSouboru, data);
    TNVysledekUzivatelu vysledek = TNVysledekUzivatelu::ChybiSoubor;
    if (nacteni == TNNacteniSouboru::Nacteno) {
        vysledek = Precti(data, ucty, aktualni, hodnoty);
    } else if (nacteni == TNNacteniSouboru::PrilisVelky) {
        vysledek = TNVysledekUzivatelu::Poskozeny;
    }
    const bool existuje = nacteni != TNNacteniSouboru::Chybi;
    // A file that exists but could not be read also reports ChybiSoubor, yet its path is
    // remembered here. A missing or accepted file clears the path left by an earlier call.
    m_nenacteny = existuje && vysledek != TNVysledekUzivatelu::Nacteno ? cesta : std::filesystem::path();
    return vysledek;
}

bool TNSouborUzivatelu::Uloz(const std::filesystem::path& slozkaUzivatelu, std::span<const uint8_t> data) {
    return UlozSOdlozenimNenacteneho(slozkaUzivatelu / NazevSouboru, m_nenacteny, PriponaNenacteneho, data);
}

}  // namespace diskotar
