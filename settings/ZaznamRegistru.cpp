#include "settings/ZaznamRegistru.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/IRegistr.h"
#include "settings/TNDiskoveSlozky.h"
#include "settings/TNSetup.h"

namespace diskotar {

namespace {

namespace T = TypNastaveni;

constexpr const char* NazevAplikace = "Diskotar 1";
constexpr const char* PlnyNazev = "Diskotar 1.10";
constexpr int32_t HlavniVerze = 1;
constexpr int32_t VedlejsiVerze = 10;

void NastavCestu(TNSetup& setup, const char* klic, const std::filesystem::path& cesta) {
    setup.NastavText(klic, TNString::ZUtf8(cesta.string()), T::Text2);
}

std::filesystem::path Cesta(const TNSetup& setup, const char* klic) {
    return std::filesystem::path(setup.VratText(klic).Utf8());
}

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
    if (registr.Existuje(zaznam)) {
        databaze = registr.CtiText(zaznam, "MediaListFile").value_or("");
        kontakty = registr.CtiText(zaznam, "ContactsFile").value_or("");
        typ = registr.CtiCislo(zaznam, "SavingType").value_or(0);
    }
    // A path the store cannot hold in Windows-1250 is no path it could open: the default
    // file takes its place below.
    TNString text;
    setup.NastavText("SouborMediaList", text.PriradUtf8(databaze) ? text : TNString(), T::Text2);
    setup.NastavText("SouborKontakty", text.PriradUtf8(kontakty) ? text : TNString(), T::Text2);
    setup.NastavCislo("TypUkladani", typ == 1 ? 1 : 0, T::Cislo1);

    if (!SouborExistuje(Cesta(setup, "SouborMediaList"))) {
        const std::filesystem::path slozka = slozky.ZajistiSlozku(slozky.DatovaSlozka(jmenoUzivatele));
        NastavCestu(setup, "OpenDir", slozka);
        NastavCestu(setup, "SaveDir", slozka);
        NastavCestu(setup, "SouborMediaList", slozka / slozky.VychoziDatabaze(jmenoUzivatele).filename());
    }
    if (!SouborExistuje(Cesta(setup, "SouborKontakty"))) {
        const std::filesystem::path slozka = slozky.ZajistiSlozku(slozky.DatovaSlozka(jmenoUzivatele));
        NastavCestu(setup, "SouborKontakty", slozka / slozky.VychoziKontakty(jmenoUzivatele).filename());
    }
}

bool UlozDoRegistru(TNSetup& setup, IRegistr& registr, const TNDiskoveSlozky& slozky,
                    std::string_view jmenoUzivatele) {
    setup.NastavCislo("TypUkladani", slozky.Prenosna() ? 1 : 0, T::Cislo1);
    std::string program = slozky.SlozkaProgramu().string();
    if (program.empty() || program.back() != std::filesystem::path::preferred_separator) {
        program += static_cast<char>(std::filesystem::path::preferred_separator);
    }
    const std::vector<TNHodnotaRegistru> hodnoty = {
        {"AppFolder", program},
        {"DataFolder", program + "users"},
        {"AppFullName", std::string(PlnyNazev)},
        {"Version", HlavniVerze},
        {"VersionRelease", VedlejsiVerze},
        {"MediaListFile", setup.VratText("SouborMediaList").Utf8()},
        {"ContactsFile", setup.VratText("SouborKontakty").Utf8()},
        {"SavingType", setup.VratCislo("TypUkladani")},
    };
    return registr.Zapis(NazevZaznamuRegistru(jmenoUzivatele), hodnoty);
}

void PresunCestyDoDatoveSlozky(TNSetup& setup, const TNDiskoveSlozky& slozky,
                               std::string_view jmenoUzivatele) {
    const std::filesystem::path slozka = slozky.ZajistiSlozku(slozky.DatovaSlozka(jmenoUzivatele));
    NastavCestu(setup, "OpenDir", slozka);
    NastavCestu(setup, "SaveDir", slozka);
    for (const char* klic : {"SouborKontakty", "SouborMediaList"}) {
        const std::filesystem::path stara = Cesta(setup, klic);
        const std::filesystem::path nazev =
            stara.filename().empty()
                ? (std::string(klic) == "SouborKontakty" ? slozky.VychoziKontakty(jmenoUzivatele).filename()
                                                         : slozky.VychoziDatabaze(jmenoUzivatele).filename())
                : stara.filename();
        NastavCestu(setup, klic, slozka / nazev);
    }
}

}  // namespace diskotar
