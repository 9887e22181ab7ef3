#pragma once

#include "mainwindow/OtevreniStranky.h"

namespace diskotar {

class TNProstredi;

// The commands on the contacts file: new, open, save, save as, its path, and the
// address book's backups. Also the address book's part of closing the program.
class PrikazyKontaktu {
public:
    PrikazyKontaktu(TNProstredi& p, OtevreniStranky otevri);

    void Novy();
    void Otevrit();
    bool Ulozit();
    bool UlozitJako();
    void UkazCestu();

    void Zalohovat();
    void ObnovitZeZalohy();
    void PrepniAutomatickeZalohovani();

    // Saves the address book into its file when it changed.
    void UlozZmenene();
    // The question before the address book is replaced; false when the command must
    // stop. A No sets *odmitnuto when given.
    bool ZeptejSeNaUlozeni(bool* odmitnuto = nullptr);
    // Saves a changed address book at closing, unless odmitnuto; false refuses closing.
    bool UlozPriZavreni(bool odmitnuto);

private:
    TNProstredi& m_p;
    OtevreniStranky m_otevri;
};

}  // namespace diskotar
