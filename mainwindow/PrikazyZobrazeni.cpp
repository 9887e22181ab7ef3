#include "mainwindow/PrikazyZobrazeni.h"

#include "dialog/NazvyStranek.h"
#include "mainwindow/PrikazyZalozek.h"
#include "mainwindow/TNProstredi.h"
#include "settings/KliceNastaveni.h"

namespace diskotar {

PrikazyZobrazeni::PrikazyZobrazeni(TNProstredi& p, PrikazyZalozek& zalozky, OtevreniStranky otevri,
                                   TNRozvrzeniOkna rozvrzeni)
    : m_p(p), m_zalozky(zalozky), m_otevri(std::move(otevri)), m_rozvrzeni(std::move(rozvrzeni)) {}

void PrikazyZobrazeni::NastavRezim(TNRezimZobrazeni rezim) {
    // A tab sorted under another mode's column must be sorted again; the same mode
    // (as when the settings are applied at start-up) keeps the tabs already built.
    if (Cislo(rezim) != m_p.Setup.Vrat(nastaveni::TypZobrazeniSloupcu)) {
        m_p.Setup.Nastav(nastaveni::TypZobrazeniSloupcu, Cislo(rezim));
        // The second argument hands Zmenena back as it stands, so a change of mode alone does not
        // raise it; ObnovitSloupce passes true for both.
        m_p.Db.NastavZmeny(true, m_p.Db.Zmenena);
    }
    m_zalozky.PouzijSloupce();
}

void PrikazyZobrazeni::NastaveniSloupcu() {
    m_otevri(stranka::Sloupce, 0, 0);
    m_zalozky.PouzijSloupce();
}

void PrikazyZobrazeni::ObnovitSloupce() {
    // The default widths fill the list at once, not at its next resize, and the record
    // the user is on stays current although the default order moves it.
    const int32_t zaznam = m_zalozky.AktualniZaznam();
    m_p.Db.VytvorVychoziSloupce(Cislo(RezimZobrazeni(m_p.Setup)));
    m_p.Db.NastavZmeny(true, true);
    m_zalozky.PrizpusobSirceHlavicky();
    m_zalozky.PouzijSloupce(zaznam);
}

void PrikazyZobrazeni::PrepniNahled() {
    m_p.Setup.Nastav(nastaveni::ZobrazitNahled, !m_p.Setup.Vrat(nastaveni::ZobrazitNahled));
    Proved(m_rozvrzeni.Nahled);
}

void PrikazyZobrazeni::NastavSidebar(TNPoziceSidebaru pozice) {
    m_p.Setup.Nastav(nastaveni::PoziceSidebaru2, static_cast<int32_t>(pozice));
    Proved(m_rozvrzeni.Sidebar);
}

void PrikazyZobrazeni::PrepniStavovyRadek() {
    m_p.Setup.Nastav(nastaveni::ZobrazovatStavovyRadek, !m_p.Setup.Vrat(nastaveni::ZobrazovatStavovyRadek));
    Proved(m_rozvrzeni.StavovyRadek);
}

void PrikazyZobrazeni::PrepniDoporuceni() {
    m_p.Setup.Nastav(nastaveni::ZobrazovatOdkazDoporucitProgramZnamemu,
                     !m_p.Setup.Vrat(nastaveni::ZobrazovatOdkazDoporucitProgramZnamemu));
    Proved(m_rozvrzeni.Doporuceni);
}

void PrikazyZobrazeni::PrepniZvuk() {
    m_p.Setup.Nastav(nastaveni::PovolitZvuk, !m_p.Setup.Vrat(nastaveni::PovolitZvuk));
    Proved(m_rozvrzeni.Zvuk);
}

}  // namespace diskotar
