/*
 * Makes a QLabel act as a link: entering and leaving switch its look through NastavVzhled, and a
 * left-button release emits Kliknuto.
 */
#include "gui/OdkazLabel.h"

#include <QMouseEvent>

namespace diskotar {

OdkazLabel::OdkazLabel(const QString& text, QWidget* rodic) : QLabel(text, rodic) {
    setCursor(Qt::PointingHandCursor);
    // Sets the resting look at once, since no leave event comes before the first hover.
    NastavVzhled(false);
}

void OdkazLabel::NastavVzhled(bool nad) {
    QFont f = font();
    f.setUnderline(!nad);
    setFont(f);
    QPalette paleta = palette();
    paleta.setColor(QPalette::WindowText, nad ? Qt::red : Qt::blue);
    setPalette(paleta);
}

void OdkazLabel::enterEvent(QEnterEvent* udalost) {
    NastavVzhled(true);
    QLabel::enterEvent(udalost);
}

void OdkazLabel::leaveEvent(QEvent* udalost) {
    NastavVzhled(false);
    QLabel::leaveEvent(udalost);
}

void OdkazLabel::mouseReleaseEvent(QMouseEvent* udalost) {
    // The release also arrives when the pointer was dragged off the label after the press; the
    // rectangle test lets the user cancel a click that way.
    if (udalost->button() == Qt::LeftButton && rect().contains(udalost->position().toPoint())) {
        emit Kliknuto();
    }
    QLabel::mouseReleaseEvent(udalost);
}

}  // namespace diskotar
