/*
 * Serves the address book's settings by forwarding each call to the shared store, the folders or
 * the account list, converting paths to and from settings text on the way. It keeps no copies, so
 * changes made elsewhere in the store show at the next call.
 */
#include "settings/hodnoty/HodnotyKontaktu.h"

#include <string>

#include "settings/TNDiskoveSlozky.h"
#include "settings/TNSetup.h"
#include "settings/TNUzivatele.h"
#include "settings/TextCesty.h"

namespace diskotar {

std::filesystem::path HodnotyKontaktu::SouborKontakty() const {
    return CestaZTextu(m_setup.Vrat(nastaveni::SouborKontakty));
}

void HodnotyKontaktu::NastavSouborKontakty(const std::filesystem::path& cesta) {
    // The stored text is empty when the path does not fit Windows-1250; SouborKontakty then
    // returns an empty path.
    m_setup.Nastav(nastaveni::SouborKontakty, TextCesty(cesta));
}

bool HodnotyKontaktu::PrvniSouborKontaktyUspesneOtevren() const {
    return m_setup.Vrat(nastaveni::PrvniSouborKontaktyUspesneOtevren);
}

void HodnotyKontaktu::NastavPrvniSouborKontaktyUspesneOtevren(bool hodnota) {
    m_setup.Nastav(nastaveni::PrvniSouborKontaktyUspesneOtevren, hodnota);
}

bool HodnotyKontaktu::PovolitZalohovaniKontaktu() const {
    return m_setup.Vrat(nastaveni::PovolitZalohovaniKontaktu);
}

void HodnotyKontaktu::NastavPovolitZalohovaniKontaktu(bool hodnota) {
    m_setup.Nastav(nastaveni::PovolitZalohovaniKontaktu, hodnota);
}

std::filesystem::path HodnotyKontaktu::SlozkaZalohovaniKontaktu() const {
    return CestaZTextu(m_setup.Vrat(nastaveni::SlozkaZalohovaniKontaktu));
}

std::filesystem::path HodnotyKontaktu::SlozkaDat() const {
    // The current account is looked up on each call, so the folder follows a login or logout.
    return m_slozky.DatovaSlozka(m_uzivatele.JmenoAktualniho().Pohled());
}

bool HodnotyKontaktu::PrenosnaInstalace() const {
    return m_slozky.Prenosna();
}

}  // namespace diskotar
