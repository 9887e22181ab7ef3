/*
 * Answers the database operations by passing each call on to the settings store, the installation
 * folders or the account list. Nothing is cached here, so a value set through one method is what
 * the store holds for its other readers too. Paths cross the border as text through TextCesty and
 * CestaZTextu, while flags, numbers and passwords pass unconverted.
 */
#include "settings/hodnoty/HodnotyDatabaze.h"

#include "settings/TNDiskoveSlozky.h"
#include "settings/TNSetup.h"
#include "settings/TNUzivatele.h"
#include "settings/TextCesty.h"

namespace diskotar {

std::filesystem::path HodnotyDatabaze::SouborMediaList() const {
    return CestaZTextu(m_setup.Vrat(nastaveni::SouborMediaList));
}

void HodnotyDatabaze::NastavSouborMediaList(const std::filesystem::path& cesta) {
    // A path that does not fit Windows-1250 is stored as empty text, so SouborMediaList then
    // returns an empty path and not the one given here.
    m_setup.Nastav(nastaveni::SouborMediaList, TextCesty(cesta));
}

bool HodnotyDatabaze::PrvniSouborMediaListUspesneOtevren() const {
    return m_setup.Vrat(nastaveni::PrvniSouborMediaListUspesneOtevren);
}

void HodnotyDatabaze::NastavPrvniSouborMediaListUspesneOtevren(bool hodnota) {
    m_setup.Nastav(nastaveni::PrvniSouborMediaListUspesneOtevren, hodnota);
}

int32_t HodnotyDatabaze::PocetSpusteni() const {
    return m_setup.Vrat(nastaveni::PocetSpusteni);
}

void HodnotyDatabaze::NastavZalozkaMediaListu(int32_t zalozka) {
    m_setup.Nastav(nastaveni::ZalozkaMediaListu, zalozka);
}

bool HodnotyDatabaze::PovolitZalohovaniMediaListu() const {
    return m_setup.Vrat(nastaveni::PovolitZalohovaniMediaListu);
}

void HodnotyDatabaze::NastavPovolitZalohovaniMediaListu(bool hodnota) {
    m_setup.Nastav(nastaveni::PovolitZalohovaniMediaListu, hodnota);
}

std::filesystem::path HodnotyDatabaze::SlozkaZalohovaniMediaListu() const {
    return CestaZTextu(m_setup.Vrat(nastaveni::SlozkaZalohovaniMediaListu));
}

bool HodnotyDatabaze::PamatovatHesloDB() const {
    return m_setup.Vrat(nastaveni::PamatovatHesloDB);
}

TNString HodnotyDatabaze::ZapamatovaneHesloDB() const {
    return m_setup.Vrat(nastaveni::ZapamatovaneHesloDB);
}

TNString HodnotyDatabaze::VlozeneHesloDB() const {
    return m_setup.Vrat(nastaveni::VlozeneHesloDB);
}

void HodnotyDatabaze::NastavVlozeneHesloDB(const TNString& heslo) {
    m_setup.Nastav(nastaveni::VlozeneHesloDB, heslo);
}

std::filesystem::path HodnotyDatabaze::SlozkaDat() const {
    // With nobody logged in the name is empty and is passed on as such. The temporary name lives
    // until the end of this statement, which covers the call that uses its view.
    return m_slozky.DatovaSlozka(m_uzivatele.JmenoAktualniho().Pohled());
}

bool HodnotyDatabaze::PrenosnaInstalace() const {
    return m_slozky.Prenosna();
}

}  // namespace diskotar
