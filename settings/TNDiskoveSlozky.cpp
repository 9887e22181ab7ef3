/*
 * Works out where the program keeps its data, starting from the program folder, the application
 * data folder and the portable flag m_prenosna. NactiFlashDisk sets the flag from a file beside
 * the program, so it should run before paths are asked for. The file paths are put together anew
 * at each call, and those of one account go through DatovaSlozka.
 */
#include "settings/TNDiskoveSlozky.h"

#include <system_error>
#include <vector>

#include "core/Soubor.h"
#include "platform/IZpravy.h"
#include "settings/TNUzivatele.h"

namespace diskotar {

namespace {

// An empty path stays empty because ZakladniSlozka tests for that. Relative paths are resolved
// once, so a later change of the working directory does not move the folders; if resolving fails,
// the path is kept as given.
std::filesystem::path Absolutni(std::filesystem::path p) {
    if (p.empty() || p.is_absolute()) {
        return p;
    }
    std::error_code chyba;
    std::filesystem::path a = std::filesystem::absolute(p, chyba);
    return chyba ? p : a;
}

}  // namespace

TNDiskoveSlozky::TNDiskoveSlozky(std::filesystem::path slozkaProgramu,
                                 std::filesystem::path slozkaAplikacnichDat)
    : m_program(Absolutni(std::move(slozkaProgramu)).lexically_normal()),
      m_aplikacniData(Absolutni(std::move(slozkaAplikacnichDat)).lexically_normal()) {}

std::filesystem::path TNDiskoveSlozky::ZakladniSlozka() const {
    if (m_prenosna) {
        return m_program;
    }
    // Without an application data folder the same subfolders are placed under the program folder.
    const std::filesystem::path& koren = m_aplikacniData.empty() ? m_program : m_aplikacniData;
    return koren / Vyrobce / SlozkaProduktu;
}

std::filesystem::path TNDiskoveSlozky::DatovaSlozka(std::string_view jmenoUzivatele) const {
    if (jmenoUzivatele.empty()) {
        return SlozkaUctu();
    }
    // The qualifier is needed because the member of the same name hides the free function. A name
    // that yields no folder falls back to the one used without a user.
    std::filesystem::path slozka = diskotar::SlozkaUctu(SlozkaUctu(), jmenoUzivatele);
    return slozka.empty() ? SlozkaUctu() : slozka;
}

std::filesystem::path TNDiskoveSlozky::SouborUzivatelu() const {
    return SlozkaUctu() / TNSouborUzivatelu::NazevSouboru;
}

std::filesystem::path TNDiskoveSlozky::SouborNastaveni(std::string_view jmenoUzivatele) const {
    return DatovaSlozka(jmenoUzivatele) / (std::string(Predpona) + ".setup.dat");
}

std::filesystem::path TNDiskoveSlozky::VychoziDatabaze(std::string_view jmenoUzivatele) const {
    return DatovaSlozka(jmenoUzivatele) / (std::string(Predpona) + ".diskotar.dtb");
}

std::filesystem::path TNDiskoveSlozky::VychoziKontakty(std::string_view jmenoUzivatele) const {
    return DatovaSlozka(jmenoUzivatele) / (std::string(Predpona) + ".kontakty.dat");
}

std::filesystem::path TNDiskoveSlozky::ZajistiSlozku(const std::filesystem::path& cil) const {
    std::error_code chyba;
    std::filesystem::create_directories(cil, chyba);
    std::filesystem::path p = cil;
    // A failed creation is not reported; the walk climbs to the nearest existing folder instead.
    // If only /a exists and /a/b/c cannot be created, the result is /a. The root is its own
    // parent, so without the break a missing root would loop forever.
    while (!p.empty() && !std::filesystem::is_directory(p, chyba)) {
        const std::filesystem::path rodic = p.parent_path();
        if (rodic == p) {
            break;
        }
        p = rodic;
    }
    return p;
}

void TNDiskoveSlozky::NactiFlashDisk() {
    std::vector<uint8_t> data;
    // Only a file of exactly one byte with the value 1 turns the portable mode on; a missing,
    // longer or different file turns it off.
    m_prenosna = NactiCelySoubor(m_program / SouborFlashDisk, data, 1) && data.size() == 1 && data[0] == 1;
}

// Stores the flag as it stands, writing 0 when it is off. With a null zpravy a failure is told
// only by the return value.
bool TNDiskoveSlozky::UlozFlashDisk(IZpravy* zpravy) const {
    const uint8_t bajt = m_prenosna ? 1 : 0;
    if (UlozSouborBezpecne(m_program / SouborFlashDisk, {&bajt, 1}).Ok()) {
        return true;
    }
    if (zpravy) {
        zpravy->Chyba(
            "Do soubor \"flashdisk.dat\" se nepodařilo zapsat informaci o nastavení!\nBuď není tato "
            "instalace "
            "programu umístěna na flash disku nebo nemáte právo zapisovat instalační složky " +
            m_program.string() + " nebo je disk plný.");
    }
    return false;
}

void TNDiskoveSlozky::NactiReferenta() {
    std::vector<uint8_t> data;
    m_referent.clear();
    if (!NactiCelySoubor(m_program / SouborReferent, data, MaxDelkaReferenta)) {
        return;
    }
    // Everything but digits is dropped, so "12-34" followed by a line break gives "1234".
    for (const uint8_t b : data) {
        if (b >= '0' && b <= '9') {
            m_referent.push_back(static_cast<char>(b));
        }
    }
}

std::filesystem::path TNDiskoveSlozky::CestaSouboruDat(const std::filesystem::path& ulozena,
                                                       std::string_view jmenoUzivatele) const {
    if (!m_prenosna || ulozena.empty()) {
        return ulozena;
    }
    // Only the file name of the stored path survives: D:/data/moje.dtb becomes moje.dtb in the
    // user's data folder, so a changed drive letter does no harm.
    return DatovaSlozka(jmenoUzivatele) / ulozena.filename();
}

}  // namespace diskotar
