#pragma once

#include <QString>
#include <QStringList>

namespace diskotar {

// What the command line asks for, after Qt has taken its own options away. The one
// argument there is names a database to open in place of the last one; the file
// manager starts the program that way.
struct TNPrikazovaRadka {
    enum class Ukol { Spustit, Napoveda, Chyba };
    Ukol Co = Ukol::Spustit;
    // The database given, absolute (a relative name is taken against the folder the
    // program was started in, so that a running instance opens the same file); empty
    // when none was given.
    QString Soubor;
    // Why the command line was refused (Chyba only).
    QString Duvod;
};

// argumenty: without the program's name.
TNPrikazovaRadka RozeberPrikazovouRadku(const QStringList& argumenty, const QString& pracovniSlozka);

// The usage line: "Použití: diskotar [SOUBOR.dtb]".
QString PouzitiProgramu();

}  // namespace diskotar
