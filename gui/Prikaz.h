#pragma once

#include <QKeySequence>
#include <functional>
#include <optional>

#include "gui/IkonyNastroju.h"

class QAction;
class QObject;

namespace diskotar {

// One command of a window: the designed name of its action, the caption, shortcut and
// icon, what it does, and the rules that enable and check it. Menus, tool bars and
// sidebars are built from rows of this kind, so a new command is one row.
struct TNPrikaz {
    const char* Jmeno = nullptr;
    const char* Titulek = "";
    QKeySequence Zkratka;
    // Further keys of the same command; the menu shows only Zkratka.
    QList<QKeySequence> DalsiZkratky;
    std::optional<TNIkonaNastroje> Ikona;
    // Empty: the command is present but does nothing yet.
    std::function<void()> Obsluha;
    // Empty: always enabled.
    std::function<bool()> Povoleno;
    // Empty: not checkable.
    std::function<bool()> Zaskrtnuto;
    bool OddelovacPred = false;
    bool Skryty = false;
};

// The action of a command, owned by rodic. After the handler has run, poProvedeni (when
// given) runs too, so the window can bring every rule up to date.
QAction* VytvorAkci(const TNPrikaz& prikaz, QObject* rodic, bool sIkonou = true,
                    std::function<void()> poProvedeni = {});

// Brings the enabled and checked state of the action up to the command's rules.
void PouzijPravidla(const TNPrikaz& prikaz, QAction& akce);

}  // namespace diskotar
