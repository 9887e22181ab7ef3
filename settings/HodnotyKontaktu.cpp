/*
 * Gives the contacts the same kind of typed access to the settings that HodnotyDatabaze gives the
 * media list. Paths are converted to text and back, switches are stored as 0 or 1, and the data
 * folder is derived from the current user. Nothing is cached here, so a value set through one
 * object is read back from the shared store.
 */
#include "settings/HodnotyKontaktu.h"

#include <string>

#include "settings/TNDiskoveSlozky.h"
#include "settings/TNSetup.h"
#include "settings/TNUzivatele.h"
#include "settings/TextCesty.h"

namespace diskotar {

// Empty until a contacts file is first stored, as the key has no registered default.
std::filesystem::path HodnotyKontaktu::SouborKontakty() const {
    return CestaZTextu(m_setup.VratText("SouborKontakty"));
}

void HodnotyKontaktu::NastavSouborKontakty(const std::filesystem::path& cesta) {
    m_setup.NastavText("SouborKontakty", TextCesty(cesta), TypNastaveni::Text2);
}

bool HodnotyKontaktu::PrvniSouborKontaktyUspesneOtevren() const {
    return m_setup.JeZapnuto("PrvniSouborKontaktyUspesneOtevren");
}

void HodnotyKontaktu::NastavPrvniSouborKontaktyUspesneOtevren(bool hodnota) {
    m_setup.NastavCislo("PrvniSouborKontaktyUspesneOtevren", hodnota ? 1 : 0, TypNastaveni::Bool);
}

bool HodnotyKontaktu::PovolitZalohovaniKontaktu() const {
    // Registered as off, so backups of contacts start disabled.
    return m_setup.JeZapnuto("PovolitZalohovaniKontaktu");
}

void HodnotyKontaktu::NastavPovolitZalohovaniKontaktu(bool hodnota) {
    m_setup.NastavCislo("PovolitZalohovaniKontaktu", hodnota ? 1 : 0, TypNastaveni::Bool);
}

std::filesystem::path HodnotyKontaktu::SlozkaZalohovaniKontaktu() const {
    return CestaZTextu(m_setup.VratText("SlozkaZalohovaniKontaktu"));
}

std::filesystem::path HodnotyKontaktu::SlozkaDat() const {
    return m_slozky.DatovaSlozka(m_uzivatele.JmenoAktualniho().Pohled());
}

bool HodnotyKontaktu::PrenosnaInstalace() const {
    return m_slozky.Prenosna();
}

}  // namespace diskotar
