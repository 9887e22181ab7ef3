#pragma once

class QCoreApplication;

namespace diskotar {

// Qt's own Czech texts for its dialogs and buttons (the file dialogs' "Uložit",
// "Zrušit", "Název souboru:"), from the translations installed with Qt. False when
// they are not installed; Qt then keeps its English texts.
bool NactiCeskyPrekladQt(QCoreApplication& aplikace);

}  // namespace diskotar
