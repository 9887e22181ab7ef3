/*
 * Turns a command row into a QAction: VytvorAkci copies the fixed properties and connects the
 * trigger, then lets PouzijPravidla evaluate the rules, which can be repeated later on the same
 * action.
 */
#include "gui/Prikaz.h"

#include <QAction>

#include "gui/TextQt.h"

namespace diskotar {

QAction* VytvorAkci(const TNPrikaz& prikaz, QObject* rodic, bool sIkonou, std::function<void()> poProvedeni) {
    auto* akce = new QAction(Qs(prikaz.Titulek), rodic);
    akce->setObjectName(Qs(prikaz.Jmeno));
    // DalsiZkratky takes effect only together with a main shortcut, which goes first in the list.
    if (!prikaz.Zkratka.isEmpty()) {
        akce->setShortcuts(QList<QKeySequence>{prikaz.Zkratka} + prikaz.DalsiZkratky);
    }
    if (sIkonou && prikaz.Ikona) {
        akce->setIcon(IkonaNastroje(*prikaz.Ikona));
    }
    akce->setCheckable(static_cast<bool>(prikaz.Zaskrtnuto));
    akce->setVisible(!prikaz.Skryty);
    QObject::connect(akce, &QAction::triggered, rodic,
                     [obsluha = prikaz.Obsluha, po = std::move(poProvedeni)] {
                         if (obsluha) {
                             obsluha();
                         }
                         if (po) {
                             po();
                         }
                     });
    PouzijPravidla(prikaz, *akce);
    return akce;
}

void PouzijPravidla(const TNPrikaz& prikaz, QAction& akce) {
    if (prikaz.Povoleno) {
        akce.setEnabled(prikaz.Povoleno());
    }
    if (prikaz.Zaskrtnuto) {
        // setChecked does not emit triggered, so applying the rules never runs the handler.
        akce.setChecked(prikaz.Zaskrtnuto());
    }
}

}  // namespace diskotar
