#pragma once

#include <functional>

#include "mainwindow/OtevreniStranky.h"

namespace diskotar {

class PrikazyKontaktu;
class PrikazySouboru;
class PrikazyZalozek;
class TNProstredi;

// What the user session asks of the window it runs in.
struct TNOknoRelace {
    // The window's bounds and the preview's height into the settings.
    std::function<void()> UlozNastaveniOkna;
    // After a user's files were loaded: his settings applied, the timers started.
    std::function<void()> PoNacteni;
    // After a user's files were saved: his messages leave the information bar.
    std::function<void()> PoUlozeni;
    // The commands' enabled state follows (the portable folder was read again).
    std::function<void()> PoZmene;
};

// The user session: which user's files the window shows, logging in and out, and
// loading and saving everything of one user. Nothing of a user is shown or written
// between a logout and the next login.
class RelaceUzivatele {
public:
    RelaceUzivatele(TNProstredi& p, PrikazySouboru& soubor, PrikazyKontaktu& kontakty,
                    PrikazyZalozek& zalozky, OtevreniStranky otevri, TNOknoRelace okno);

    // Start-up, once the accounts are read: an account that logs in by itself gets its
    // files loaded and its run counted. False when the login page must let someone in
    // first (nothing of the account has been read then).
    bool Zacni();
    // "Odhlásit / Přihlásit uživatele...": the changed database asked about, everything
    // saved, then the login page.
    void Odhlasit();
    // The login page; a login loads everything for the new user, closing the page ends
    // the program.
    void PrihlasUzivatele();
    // Whether a user's files are loaded (false at a start that waits for the login, and
    // between a logout and the next login).
    bool JePrihlasen() const { return m_prihlasen; }
    // The current user's settings into his file, with sRegistrem into the registry too.
    void UlozNastaveni(bool sRegistrem);

private:
    // Everything of the current user but the database, which the logout has asked about.
    void UlozVse();
    // The store emptied of the previous user's values, then the current user's files.
    void NactiVse();
    // The settings, file paths, contacts and database of the current user, then the
    // settings applied and the timers started (start-up and after a login).
    void NactiSouboryUzivatele();
    void DalsiSpusteni();

    TNProstredi& m_p;
    PrikazySouboru& m_soubor;
    PrikazyKontaktu& m_kontakty;
    PrikazyZalozek& m_zalozky;
    OtevreniStranky m_otevri;
    TNOknoRelace m_okno;
    bool m_prihlasen = false;
    bool m_behZapocten = false;
};

}  // namespace diskotar
