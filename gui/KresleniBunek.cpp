/*
 * Paints one list cell in two steps that share the painter: PozadiSloupce fills the background and
 * leaves a readable text colour in the pen, and TextRec then writes with the pen it finds. TextRec
 * sets no colour itself, so the background has to come first.
 */
#include "gui/KresleniBunek.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>

#include "gui/TextQt.h"

namespace diskotar {

void PozadiSloupce(QPainter& p, int x, int sirka, bool vybrany, bool fokus, bool raditPodle,
                   const QRect& radek) {
    QColor pozadi(Qt::white);
    QColor text(Qt::black);
    // Selection wins over the sort column. White text is used only on the dark focused colour; the
    // unfocused one is light and keeps black.
    if (vybrany) {
        pozadi = QColor(fokus ? BarvaVyberu : BarvaVyberuBezFokusu);
        text = fokus ? QColor(Qt::white) : QColor(Qt::black);
    } else if (raditPodle) {
        pozadi = QColor(BarvaRazeni);
    }
    p.fillRect(QRect(x, radek.top(), sirka, radek.height()), pozadi);
    p.setPen(text);
}

void TextRec(QPainter& p, int x, int y, bool vlevo, const QString& text, int vyska, int sirka) {
    if (text.isEmpty()) {
        return;
    }
    // drawText clips to the rectangle whenever the text does not fit it.
    if (vlevo) {
        // At a width of 5 or less the inset would leave an empty or negative rectangle.
        if (sirka > 5) {
            p.drawText(QRect(x + 5, y + 2, sirka - 5, vyska),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
        }
    } else if (sirka > 6) {
        p.drawText(QRect(x, y + 2, sirka - 6, vyska), Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine,
                   text);
    }
}

// The sample holds an accented capital, descenders and brackets, so the height does not depend on
// the texts actually shown.
int VyskaCary(const QFont& pismo) {
    return QFontMetrics(pismo).size(Qt::TextSingleLine, Qs("AÁQqp[]{}()0123456789")).height() + 1;
}

}  // namespace diskotar
