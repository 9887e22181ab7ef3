/*
 * Carries the database and contacts paths between the settings store and a per-user registry
 * record. ZjistiCestySouboru fills the store from the record and replaces a path without a file by
 * a default; UlozDoRegistru writes the store back under the same record name, so a later start
 * with that user finds it. PresunCestyDoDatoveSlozky works on the store alone: it rewrites paths
 * and neither copies files nor touches the registry.
 */
#include "settings/ZaznamRegistru.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/IRegistr.h"
#include "settings/TNDiskoveSlozky.h"
#include "settings/TNSetup.h"

namespace diskotar {

namespace {

constexpr const char* NazevAplikace = "Diskotar 1";
constexpr const char* PlnyNazev = "Diskotar 1.10";
constexpr int32_t HlavniVerze = 1;
constexpr int32_t VedlejsiVerze = 10;

void NastavCestu(TNSetup& setup, const KlicTextu& klic, const std::filesystem::path& cesta) {
    setup.Nastav(klic, TNString::ZUtf8(cesta.string()));
}

std::filesystem::path Cesta(const TNSetup& setup, const KlicTextu& klic) {
    return std::filesystem::path(setup.Vrat(klic).Utf8());
}

// The error_code overload keeps a missing or inaccessible path from throwing; it counts as no
// file, as do an empty path and a folder.
bool SouborExistuje(const std::filesystem::path& p) {
    std::error_code chyba;
    return !p.empty() && std::filesystem::is_regular_file(p, chyba);
}

}  // namespace

std::string NazevZaznamuRegistru(std::string_view jmenoUzivatele) {
    std::string nazev = NazevAplikace;
    if (!jmenoUzivatele.empty()) {
        nazev += " [";
        nazev += jmenoUzivatele;
        nazev += "]";
    }
    return nazev;
}

void ZjistiCestySouboru(TNSetup& setup, const IRegistr& registr, const TNDiskoveSlozky& slozky,
                        std::string_view jmenoUzivatele) {
    const std::string zaznam = NazevZaznamuRegistru(jmenoUzivatele);
    std::string databaze;
    std::string kontakty;
    int32_t typ = 0;
    // Without a record the texts stay empty and the type 0, so both paths fall through to the
    // defaults below.
    if (registr.Existuje(zaznam)) {
        databaze = registr.CtiText(zaznam, "MediaListFile").value_or("");
        kontakty = registr.CtiText(zaznam, "ContactsFile").value_or("");
        typ = registr.CtiCislo(zaznam, "SavingType").value_or(0);
    }
    // A path the store cannot hold in Windows-1250 is no path it could open: the default
    // file takes its place below.
    TNString text;
    setup.Nastav(nastaveni::SouborMediaList, text.PriradUtf8(databaze) ? text : TNString());
    setup.Nastav(nastaveni::SouborKontakty, text.PriradUtf8(kontakty) ? text : TNString());
    // Only 1 survives as 1; a stored 7, for example, becomes 0.
    setup.Nastav(nastaveni::TypUkladani, typ == 1 ? 1 : 0);

    // Runs after the store has been filled, because the check reads the path back from it. The
    // dialog folders are reset only here, with the database; a missing contacts file leaves them
    // alone.
    if (!SouborExistuje(Cesta(setup, nastaveni::SouborMediaList))) {
        const std::filesystem::path slozka = slozky.ZajistiSlozku(slozky.DatovaSlozka(jmenoUzivatele));
        NastavCestu(setup, nastaveni::OpenDir, slozka);
        NastavCestu(setup, nastaveni::SaveDir, slozka);
        // Only the file name of the default is used, joined to the folder ZajistiSlozku returned,
        // so the file and the dialog folders agree.
        NastavCestu(setup, nastaveni::SouborMediaList,
                    slozka / slozky.VychoziDatabaze(jmenoUzivatele).filename());
    }
    if (!SouborExistuje(Cesta(setup, nastaveni::SouborKontakty))) {
        const std::filesystem::path slozka = slozky.ZajistiSlozku(slozky.DatovaSlozka(jmenoUzivatele));
        NastavCestu(setup, nastaveni::SouborKontakty,
                    slozka / slozky.VychoziKontakty(jmenoUzivatele).filename());
    }
}

bool UlozDoRegistru(TNSetup& setup, IRegistr& registr, const TNDiskoveSlozky& slozky,
                    std::string_view jmenoUzivatele) {
    // Has to precede the list below, which reads SavingType back from the store.
    setup.Nastav(nastaveni::TypUkladani, slozky.Prenosna() ? 1 : 0);
    std::string program = slozky.SlozkaProgramu().string();
    // DataFolder is made by plain appending, so the separator must be there: "/opt/d" becomes
    // "/opt/d/" and then "/opt/d/users". An empty folder becomes a lone separator.
    if (program.empty() || program.back() != std::filesystem::path::preferred_separator) {
        program += static_cast<char>(std::filesystem::path::preferred_separator);
    }
    const std::vector<TNHodnotaRegistru> hodnoty = {
        {"AppFolder", program},
        {"DataFolder", program + "users"},
        {"AppFullName", std::string(PlnyNazev)},
        {"Version", HlavniVerze},
        {"VersionRelease", VedlejsiVerze},
        {"MediaListFile", setup.Vrat(nastaveni::SouborMediaList).Utf8()},
        {"ContactsFile", setup.Vrat(nastaveni::SouborKontakty).Utf8()},
        {"SavingType", setup.Vrat(nastaveni::TypUkladani)},
    };
    return registr.Zapis(NazevZaznamuRegistru(jmenoUzivatele), hodnoty);
}

void PresunCestyDoDatoveSlozky(TNSetup& setup, const TNDiskoveSlozky& slozky,
                               std::string_view jmenoUzivatele) {
    const std::filesystem::path slozka = slozky.ZajistiSlozku(slozky.DatovaSlozka(jmenoUzivatele));
    NastavCestu(setup, nastaveni::OpenDir, slozka);
    NastavCestu(setup, nastaveni::SaveDir, slozka);
    for (const KlicTextu* klic : {&nastaveni::SouborKontakty, &nastaveni::SouborMediaList}) {
        const std::filesystem::path stara = Cesta(setup, *klic);
        // A path that is empty or ends in a separator has no file name, so the default name is
        // used, picked by comparing the pointer with the contacts key. Otherwise the name stays:
        // "/a/x.dat" with the new folder "/b" gives "/b/x.dat".
        const std::filesystem::path nazev =
            stara.filename().empty()
                ? (klic == &nastaveni::SouborKontakty ? slozky.VychoziKontakty(jmenoUzivatele).filename()
                                                      : slozky.VychoziDatabaze(jmenoUzivatele).filename())
                : stara.filename();
        NastavCestu(setup, *klic, slozka / nazev);
    }
}

}  // namespace diskotar
