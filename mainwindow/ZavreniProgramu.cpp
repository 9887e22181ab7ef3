#include "mainwindow/ZavreniProgramu.h"

#include "dialog/NazvyStranek.h"
#include "mainwindow/PrikazyKontaktu.h"
#include "mainwindow/PrikazySouboru.h"
#include "mainwindow/TNProstredi.h"
#include "settings/KliceNastaveni.h"

namespace diskotar {

ZavreniProgramu::ZavreniProgramu(TNProstredi& p, PrikazySouboru& soubor, PrikazyKontaktu& kontakty,
                                 OtevreniStranky otevri, std::function<void()> zavriOkno)
    : m_p(p),
      m_soubor(soubor),
      m_kontakty(kontakty),
      m_otevri(std::move(otevri)),
      m_zavriOkno(std::move(zavriOkno)) {}

void ZavreniProgramu::Konec() {
    if (!m_soubor.ZeptejSeNaUlozeni("Databáze byla změněna.\nPřejete si soubor uložit?",
                                    &m_neukladatDatabazi) ||
        !m_kontakty.ZeptejSeNaUlozeni(&m_neukladatKontakty)) {
        return;
    }
    m_zavriOkno();
}

bool ZavreniProgramu::DotazPriZavreni() {
    // A refused close keeps the exit command's answers: a file the user chose not to
    // save stays unsaved at the next close too.
    if (!m_soubor.UlozPriZavreni(m_neukladatDatabazi) || !m_kontakty.UlozPriZavreni(m_neukladatKontakty)) {
        return false;
    }
    if (!m_p.Setup.Vrat(nastaveni::NezobrazovatViteZe)) {
        m_otevri(stranka::ViteZe, 0, 0);
    }
    return true;
}

}  // namespace diskotar
