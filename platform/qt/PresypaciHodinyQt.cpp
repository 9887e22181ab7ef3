/*
 * Puts up and takes back Qt's override cursor while counting this object's own calls, so the
 * destructor can undo just the unmatched ones.
 */
#include "platform/qt/PresypaciHodinyQt.h"

#include <QApplication>
#include <QCursor>

namespace diskotar {

PresypaciHodinyQt::~PresypaciHodinyQt() {
    while (m_hloubka > 0) {
        Skryj();
    }
}

void PresypaciHodinyQt::Zobraz() {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    ++m_hloubka;
}

void PresypaciHodinyQt::Skryj() {
    if (m_hloubka == 0) {
        return;
    }
    --m_hloubka;
    QApplication::restoreOverrideCursor();
}

}  // namespace diskotar
