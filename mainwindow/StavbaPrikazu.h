#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "mainwindow/PlochaOkna.h"
#include "mainwindow/TabulkaPrikazu.h"

class QAction;
class QMainWindow;
class QMenu;

namespace diskotar {

// The actions of the command table and the menus they sit in.
struct TNPrikazyOkna {
    // The action of each row of the table, in the same order.
    std::vector<QAction*> AkceRadku;
    std::map<std::string, QAction*, std::less<>> Akce;
    std::map<TNMisto, QMenu*> Menu;
};

// Builds the menu bar, the pop-up menus, the tool bar's buttons and the sidebar's
// navigation of okno from the table; buttons follow the enabled state of their command.
// poProvedeni runs after every command.
TNPrikazyOkna PostavPrikazy(QMainWindow& okno, const TNPlochaOkna& plocha,
                            const std::vector<TNRadekPrikazu>& tabulka,
                            const std::function<void()>& poProvedeni);

}  // namespace diskotar
