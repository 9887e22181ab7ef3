/*
 * Sorts the program's arguments into a start, a request for help or a refusal with its reason. A
 * single plain argument becomes an absolute path; whether the file exists is not checked here.
 */
#include "platform/qt/PrikazovaRadka.h"

#include <QDir>

namespace diskotar {

namespace {

QString Absolutni(const QString& soubor, const QString& pracovniSlozka) {
    const QString cesta = QDir(pracovniSlozka).absoluteFilePath(soubor);
    // A ".." after a linked folder leads elsewhere than the text says, so only a path
    // without one is tidied (a "." or a doubled separator changes nothing).
    const bool sNadrazenou =
        QDir::fromNativeSeparators(cesta).split(QLatin1Char('/')).contains(QStringLiteral(".."));
    // "/a/./b.dtb" becomes "/a/b.dtb", while "/a/../b.dtb" is returned as it is.
    return sNadrazenou ? cesta : QDir::cleanPath(cesta);
}

}  // namespace

TNPrikazovaRadka RozeberPrikazovouRadku(const QStringList& argumenty, const QString& pracovniSlozka) {
    TNPrikazovaRadka radka;
    if (argumenty.isEmpty()) {
        return radka;
    }
    const QString& prvni = argumenty.front();
    if (argumenty.size() == 1 && (prvni == QStringLiteral("--help") || prvni == QStringLiteral("-h"))) {
        radka.Co = TNPrikazovaRadka::Ukol::Napoveda;
        return radka;
    }
    // Refusal is the default from here on, and just the last branch turns it back into a start.
    // "--help x.dtb" therefore ends as too many files, not as help.
    radka.Co = TNPrikazovaRadka::Ukol::Chyba;
    if (argumenty.size() > 1) {
        radka.Duvod = QStringLiteral("zadejte nejvýše jeden soubor");
    } else if (prvni.isEmpty()) {
        radka.Duvod = QStringLiteral("prázdný název souboru");
    } else if (prvni.startsWith(QLatin1Char('-'))) {
        radka.Duvod = QStringLiteral("neznámý přepínač ") + prvni;
    } else {
        radka.Co = TNPrikazovaRadka::Ukol::Spustit;
        radka.Soubor = Absolutni(prvni, pracovniSlozka);
    }
    return radka;
}

QString PouzitiProgramu() {
    return QStringLiteral("Použití: diskotar [SOUBOR.dtb]");
}

}  // namespace diskotar
