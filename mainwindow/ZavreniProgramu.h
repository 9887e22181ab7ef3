#pragma once

#include <functional>

#include "mainwindow/OtevreniStranky.h"

namespace diskotar {

class PrikazyKontaktu;
class PrikazySouboru;
class TNProstredi;

// Ending the program: the exit command's questions, remembered for the close, and the
// close query that saves the changed database and address book and shows the tips page.
class ZavreniProgramu {
public:
    ZavreniProgramu(TNProstredi& p, PrikazySouboru& soubor, PrikazyKontaktu& kontakty, OtevreniStranky otevri,
                    std::function<void()> zavriOkno);

    // The command "Konec": asks about both files, then closes the window.
    void Konec();
    // The close query; false refuses closing (the exit command's answers still hold).
    bool DotazPriZavreni();
    // The user declined saving the address book in the exit command.
    bool NeukladatKontakty() const { return m_neukladatKontakty; }

private:
    TNProstredi& m_p;
    PrikazySouboru& m_soubor;
    PrikazyKontaktu& m_kontakty;
    OtevreniStranky m_otevri;
    std::function<void()> m_zavriOkno;
    bool m_neukladatDatabazi = false;
    bool m_neukladatKontakty = false;
};

}  // namespace diskotar
