#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "gui/Prikaz.h"
#include "mainwindow/OtevreniStranky.h"

namespace diskotar {

class PrikazyKontaktu;
class PrikazyOnline;
class PrikazySouboru;
class PrikazyZalozek;
class PrikazyZaznamu;
class PrikazyZobrazeni;
class TNProstredi;
class ZavreniProgramu;

// Where a command of the main window sits: a menu of the menu bar, a submenu, a pop-up
// menu, or the window itself (a shortcut without a menu item).
enum class TNMisto : uint8_t {
    Soubor,
    Upravy,
    Zobrazit,
    Sidebar,
    Databaze,
    DatabazePrimo,
    Kontakty,
    SouborKontaktu,
    Zalohovani,
    Nastaveni,
    Napoveda,
    PopupMediaList,
    PopupSloupce,
    PopupDoporuceni,
    Okno,
};

// One row of the main window's command table: the command, its place in the menus,
// and its buttons on the tool bar and in the sidebar when it has them.
struct TNRadekPrikazu {
    TNMisto Misto = TNMisto::Okno;
    TNPrikaz Prikaz;
    // Rows with the same non-zero number are choices of one kind (drawn as radio items).
    int32_t Volba = 0;
    // The tool bar button: its name and tooltip.
    const char* Nastroj = nullptr;
    const char* NapovedaNastroje = nullptr;
    bool OddelovacNastroju = false;
    // The sidebar's navigation button: its name, caption and place from the top.
    const char* Navigace = nullptr;
    const char* TitulekNavigace = nullptr;
    int32_t PoradiNavigace = 0;
};

// What the handlers of the table act on.
struct TNSkupinyPrikazu {
    TNProstredi& P;
    PrikazySouboru& Soubor;
    PrikazyKontaktu& Kontakty;
    PrikazyZalozek& Zalozky;
    PrikazyZaznamu& Zaznamy;
    PrikazyZobrazeni& Zobrazeni;
    ZavreniProgramu& Zavreni;
    PrikazyOnline& Online;
    OtevreniStranky Otevri;
    // Opens the menu "Soubor" (its own shortcut, Ctrl+N).
    std::function<void()> OtevriMenuSoubor;
    // "Odhlásit / Přihlásit uživatele...": saves everything, then the login page.
    std::function<void()> Odhlasit;
};

// Every command of the main window in menu order: the menus, the tool bar and the
// sidebar are built from it, and its rules enable and check the actions.
std::vector<TNRadekPrikazu> TabulkaPrikazu(const TNSkupinyPrikazu& s);

}  // namespace diskotar
