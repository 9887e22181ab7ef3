/*
 * Helps the editors of sub-lists: it builds drop-down items, refills a list in place, switches the
 * delete and move buttons and reports a full list. The functions keep no state; widgets and counts
 * come from the caller. A refill does not announce the selection, so the caller shows the current
 * element itself.
 */
#include "dialog/zaznam/PrvkyPodseznamu.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <string>

#include "gui/OmezeniTextu.h"
#include "gui/TextQt.h"
#include "platform/IZpravy.h"

namespace diskotar {

QStringList PolozkyMoznosti(std::string_view (*text)(int32_t), int32_t pocet) {
    QStringList polozky{Qs("VYBERTE")};
    // Starts at 1 so that the position in the drop-down equals the option's number: pocet 3 gives
    // VYBERTE, text(1), text(2).
    for (int32_t i = 1; i < pocet; ++i) {
        polozky << QString::fromUtf8(text(i).data(), static_cast<qsizetype>(text(i).size()));
    }
    return polozky;
}

void VypisRadky(QListWidget& seznam, int32_t pocet,
                const std::function<void(QListWidgetItem&, int32_t)>& text) {
    const QSignalBlocker ticho(seznam);
    // Read before rows go, because taking out the current row makes Qt move it. With row 4 current
    // and a refill to 3 rows, min(4, 2) selects row 2.
    const int vybrany = seznam.currentRow();
    pocet = std::max(pocet, 0);
    while (seznam.count() > pocet) {
        delete seznam.takeItem(seznam.count() - 1);
    }
    while (seznam.count() < pocet) {
        seznam.addItem(QString());
    }
    for (int32_t i = 0; i < pocet; ++i) {
        text(*seznam.item(i), i);
    }
    if (pocet > 0) {
        seznam.setCurrentRow(vybrany < 0 ? 0 : std::min(vybrany, pocet - 1));
    }
    // Signals were blocked, so the view is not told about the current row's new look.
    seznam.viewport()->update();
}

void PovolTlacitka(QPushButton* smazat, QPushButton* vys, QPushButton* niz, int32_t vybrany, int32_t pocet) {
    const bool platny = vybrany >= 0 && vybrany < pocet;
    smazat->setEnabled(platny);
    // In a list of 3, row 0 can move only down and row 2 only up; without a selection (-1) all
    // three buttons are off.
    vys->setEnabled(platny && vybrany > 0);
    niz->setEnabled(platny && vybrany < pocet - 1);
}

void ZpravaPlno(IZpravy& zpravy, const char* coPridat, const char* ceho, int32_t limit) {
    zpravy.Zobraz("Nelze přidat " + std::string(coPridat) + ", databáze je plná!\nMaximální počet " + ceho +
                      " v jednom záznamu je " + std::to_string(limit) +
                      ".\n\nPokud Vám kapacita nestačí, kontaktujte, prosíme, naši technickou podporu.",
                  "Nelze přidat " + std::string(coPridat), TNIkona::Informace, TNTlacitka::OK);
}

}  // namespace diskotar
