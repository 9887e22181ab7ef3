/*
 * Translates between typed values, such as paths and switches, and the settings store, addressing
 * each item by its name as text. It keeps no copies: every call goes through to the store, or to
 * the user list and disk folders for the data folder and the portable flag. The names and type
 * codes have to agree with the keys in KliceNastaveni.h, since a misspelled name would address a
 * different item.
 */
#include "settings/HodnotyDatabaze.h"

#include "settings/TNDiskoveSlozky.h"
#include "settings/TNSetup.h"
#include "settings/TNUzivatele.h"
#include "settings/TextCesty.h"

namespace diskotar {

// The key is not registered, so the path is empty until one is first stored.
std::filesystem::path HodnotyDatabaze::SouborMediaList() const {
    return CestaZTextu(m_setup.VratText("SouborMediaList"));
}

void HodnotyDatabaze::NastavSouborMediaList(const std::filesystem::path& cesta) {
    // Code Text2 has a 2-byte length prefix, so a path longer than 255 bytes still fits.
    m_setup.NastavText("SouborMediaList", TextCesty(cesta), TypNastaveni::Text2);
}

bool HodnotyDatabaze::PrvniSouborMediaListUspesneOtevren() const {
    return m_setup.JeZapnuto("PrvniSouborMediaListUspesneOtevren");
}

void HodnotyDatabaze::NastavPrvniSouborMediaListUspesneOtevren(bool hodnota) {
    m_setup.NastavCislo("PrvniSouborMediaListUspesneOtevren", hodnota ? 1 : 0, TypNastaveni::Bool);
}

int32_t HodnotyDatabaze::PocetSpusteni() const {
    return m_setup.VratCislo("PocetSpusteni");
}

void HodnotyDatabaze::NastavZalozkaMediaListu(int32_t zalozka) {
    // Cislo1 is stored in one unsigned byte, which limits the tab number to 0 to 255.
    m_setup.NastavCislo("ZalozkaMediaListu", zalozka, TypNastaveni::Cislo1);
}

bool HodnotyDatabaze::PovolitZalohovaniMediaListu() const {
    return m_setup.JeZapnuto("PovolitZalohovaniMediaListu");
}

void HodnotyDatabaze::NastavPovolitZalohovaniMediaListu(bool hodnota) {
    m_setup.NastavCislo("PovolitZalohovaniMediaListu", hodnota ? 1 : 0, TypNastaveni::Bool);
}

std::filesystem::path HodnotyDatabaze::SlozkaZalohovaniMediaListu() const {
    return CestaZTextu(m_setup.VratText("SlozkaZalohovaniMediaListu"));
}

bool HodnotyDatabaze::PamatovatHesloDB() const {
    return m_setup.JeZapnuto("PamatovatHesloDB");
}

TNString HodnotyDatabaze::ZapamatovaneHesloDB() const {
    return m_setup.VratText("ZapamatovaneHesloDB");
}

TNString HodnotyDatabaze::VlozeneHesloDB() const {
    return m_setup.VratText("VlozeneHesloDB");
}

void HodnotyDatabaze::NastavVlozeneHesloDB(const TNString& heslo) {
    m_setup.NastavText("VlozeneHesloDB", heslo, TypNastaveni::Text1);
}

std::filesystem::path HodnotyDatabaze::SlozkaDat() const {
    // The folder is worked out from the current user on each call, so the result follows a change
    // of user.
    return m_slozky.DatovaSlozka(m_uzivatele.JmenoAktualniho().Pohled());
}

bool HodnotyDatabaze::PrenosnaInstalace() const {
    return m_slozky.Prenosna();
}

}  // namespace diskotar
