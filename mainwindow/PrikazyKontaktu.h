#pragma once

#include <cstdint>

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

    // Posts one information-bar entry (type 1, the contact's index as its value) for
    // each contact with a birthday reminder for today; the index of the last one
    // posted, -1 when none.
    int32_t OznamNarozeniny();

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
