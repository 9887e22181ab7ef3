#pragma once

class QCoreApplication;

namespace diskotar {

// Makes Czech the program's locale (QLocale's default) and installs Qt's own Czech texts
// for its dialogs and buttons (the file dialogs' "Uložit", "Zrušit", "Název souboru:"),
// from the translations installed with Qt. False when they are not installed; Qt then
// keeps its English texts, the locale is Czech all the same.
bool NactiCeskyPrekladQt(QCoreApplication& aplikace);

}  // namespace diskotar
