#include "settings/HodnotyDatabaze.h"

#include "core/Cp1250.h"
#include "settings/TNDiskoveSlozky.h"
#include "settings/TNSetup.h"
#include "settings/TNUzivatele.h"

namespace diskotar {

namespace {

// Paths are Unicode on this platform, settings Windows-1250: a path the code page
// cannot hold is not stored (the setting is emptied, so no wrong file is opened
// next time) rather than stored mangled.
TNString TextCesty(const std::filesystem::path& cesta) {
    const auto u8 = cesta.u8string();
    const auto bajty = cp1250::ZUtf8(std::string_view(reinterpret_cast<const char*>(u8.data()), u8.size()));
    return bajty ? TNString(std::string_view(*bajty)) : TNString();
}

std::filesystem::path Cesta(const TNString& text) {
    const std::string u8 = text.Utf8();
    return std::filesystem::path(std::u8string(u8.begin(), u8.end()));
}

}  // namespace

std::filesystem::path HodnotyDatabaze::SouborMediaList() const {
    return Cesta(m_setup.VratText("SouborMediaList"));
}

void HodnotyDatabaze::NastavSouborMediaList(const std::filesystem::path& cesta) {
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
    m_setup.NastavCislo("ZalozkaMediaListu", zalozka, TypNastaveni::Cislo1);
}

bool HodnotyDatabaze::PovolitZalohovaniMediaListu() const {
    return m_setup.JeZapnuto("PovolitZalohovaniMediaListu");
}

void HodnotyDatabaze::NastavPovolitZalohovaniMediaListu(bool hodnota) {
    m_setup.NastavCislo("PovolitZalohovaniMediaListu", hodnota ? 1 : 0, TypNastaveni::Bool);
}

std::filesystem::path HodnotyDatabaze::SlozkaZalohovaniMediaListu() const {
    return Cesta(m_setup.VratText("SlozkaZalohovaniMediaListu"));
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
    return m_slozky.DatovaSlozka(m_uzivatele.JmenoAktualniho().Pohled());
}

bool HodnotyDatabaze::PrenosnaInstalace() const {
    return m_slozky.Prenosna();
}

}  // namespace diskotar
