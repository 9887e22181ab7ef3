/*
 * Paints a list cell in two steps that share the painter. PozadiSloupce fills the background and
 * leaves its pen set, then TextRec writes with that pen, so the background must come first.
 * PopisekSloupce and VyskaCary supply the header caption and line height.
 */
#include "gui/KresleniBunek.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>

#include "core/TNSloupce.h"
#include "gui/TextQt.h"

namespace diskotar {

void PozadiSloupce(QPainter& p, int x, int sirka, bool vybrany, bool fokus, bool raditPodle,
                   const QRect& radek) {
    QColor pozadi(Qt::white);
    QColor text(Qt::black);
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
    if (text.isEmpty() || sirka <= 6) {
        return;
    }
    // A text wider than its cell ends in "…" at the cell's right edge, whatever its
    // alignment: cut off at either edge it would lose letters without a mark.
    const QFontMetrics miry = p.fontMetrics();
    // With sirka 100, a left-aligned text has 95 pixels from x + 5; a right-aligned one has 94,
    // ending at x + 94.
    int misto = sirka - (vlevo ? 5 : 6);
    QString vidno = text;
    if (miry.horizontalAdvance(text) > misto) {
        misto = sirka - 5 - (vlevo ? 0 : 6);
        // A right-aligned cell 7 to 11 pixels wide leaves nothing here (11 - 5 - 6 = 0), so a text
        // that does not fit is skipped.
        if (misto <= 0) {
            return;
        }
        vidno = miry.elidedText(text, Qt::ElideRight, misto);
    }
    const int vpravo = x + sirka - (vlevo ? 0 : 6);
    p.drawText(QRect(vpravo - misto, y + 2, misto, vyska),
               (vlevo ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop | Qt::TextSingleLine, vidno);
}

QString PopisekSloupce(const TNSloupec& sloupec) {
    QString popisek = NaQString(sloupec.Titulek);
    if (sloupec.Raditelny && sloupec.RaditPodle) {
        popisek += sloupec.Vzestupne ? QLatin1Char('+') : QLatin1Char('-');
    }
    return popisek;
}

int VyskaCary(const QFont& pismo) {
    return QFontMetrics(pismo).size(Qt::TextSingleLine, Qs("AÁQqp[]{}()0123456789")).height() + 1;
}

}  // namespace diskotar
