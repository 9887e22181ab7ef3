/*
 * Paints the tool pictures with QPainter on a transparent 20 by 20 pixmap and hands the result
 * back as a QIcon. IkonaNastroje prepares the pixmap and the painter, and Nakresli chooses the
 * shapes for the requested value, borrowing List for sheets of paper. Within a picture the later
 * shapes cover the earlier ones, so the drawing order is part of the design. Nothing is cached:
 * each call paints its picture anew.
 */
#include "gui/IkonyNastroju.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace diskotar {

namespace {

// The shapes below use absolute coordinates made for this side length, so changing it alone would
// crop them or leave a margin instead of scaling them.
constexpr int Velikost = 20;

// Draws a sheet whose top right corner is cut off by 4 pixels: for the rectangle (4.5, 2.5, 11,
// 15) the top edge stops at x = 11.5 and slants down to (15.5, 6.5). The brush and pen set here
// stay in the painter afterwards.
void List(QPainter& p, QRectF r, QColor vypln) {
    QPainterPath cesta;
    cesta.moveTo(r.topLeft());
    cesta.lineTo(r.right() - 4, r.top());
    cesta.lineTo(r.right(), r.top() + 4);
    cesta.lineTo(r.bottomRight());
    cesta.lineTo(r.bottomLeft());
    cesta.closeSubpath();
    p.setBrush(vypln);
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1));
    p.drawPath(cesta);
}

// The first line lies 5 pixels down, just below the cut corner of a sheet. For the rectangle (7.5,
// 5.5, 10, 12) the lines fall at y = 10.5 and 13.5; the next, 16.5, is past the limit of 15.5.
void Radky(QPainter& p, QRectF r) {
    p.setPen(QPen(QColor(0x99, 0x99, 0x99), 1));
    for (qreal y = r.top() + 5; y < r.bottom() - 2; y += 3) {
        p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
    }
}

// Coordinates ending in .5 centre a one-pixel pen on a pixel, which keeps straight edges sharp
// under antialiasing. A value that matches no case draws nothing and leaves the picture
// transparent.
void Nakresli(QPainter& p, TNIkonaNastroje ikona) {
    switch (ikona) {
        case TNIkonaNastroje::NovySoubor: {
            List(p, QRectF(4.5, 2.5, 11, 15), Qt::white);
            p.setPen(QPen(QColor(0xE0, 0xA0, 0x00), 2));
            // A pen 2 wide is centred on a whole coordinate instead: at x = 14 it fills the
            // columns from 13 to 15.
            p.drawLine(QPointF(14, 1), QPointF(14, 7));
            p.drawLine(QPointF(11, 4), QPointF(17, 4));
            break;
        }
        case TNIkonaNastroje::Otevrit: {
            p.setPen(QPen(QColor(0x8A, 0x6A, 0x10), 1));
            p.setBrush(QColor(0xF2, 0xCC, 0x5C));
            p.drawRect(QRectF(2.5, 5.5, 14, 11));
            p.setBrush(QColor(0xFA, 0xE0, 0x8A));
            // The slanted front shares the bottom edge y = 16.5 with the body but starts 3 pixels
            // lower, so a strip of the body stays visible behind it.
            QPolygonF vicko;
            vicko << QPointF(4.5, 8.5) << QPointF(18.5, 8.5) << QPointF(16.5, 16.5) << QPointF(2.5, 16.5);
            p.drawPolygon(vicko);
            break;
        }
        case TNIkonaNastroje::Ulozit: {
            p.setPen(QPen(QColor(0x1F, 0x3A, 0x6B), 1));
            p.setBrush(QColor(0x3F, 0x6F, 0xB5));
            p.drawRoundedRect(QRectF(2.5, 2.5, 15, 15), 1.5, 1.5);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(5.5, 2.5, 9, 6));
            p.setBrush(QColor(0xC8, 0xD4, 0xE8));
            p.drawRect(QRectF(5.5, 11.5, 9, 6));
            break;
        }
        case TNIkonaNastroje::Kopirovat: {
            List(p, QRectF(2.5, 2.5, 10, 12), QColor(0xF4, 0xF4, 0xF4));
            // The front sheet is shifted 5 right and 3 down and has to come second to cover the
            // back one.
            List(p, QRectF(7.5, 5.5, 10, 12), Qt::white);
            Radky(p, QRectF(7.5, 5.5, 10, 12));
            break;
        }
        case TNIkonaNastroje::Vyjmout: {
            p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.5));
            p.drawLine(QPointF(6, 2), QPointF(12.5, 12));
            p.drawLine(QPointF(14, 2), QPointF(7.5, 12));
            // Without a fill the two circles stay open rings; their tops reach y = 12, the height
            // where the blades end.
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(0xC0, 0x20, 0x20), 1.5));
            p.drawEllipse(QPointF(6, 15), 3, 3);
            p.drawEllipse(QPointF(14, 15), 3, 3);
            break;
        }
        case TNIkonaNastroje::Vlozit: {
            p.setPen(QPen(QColor(0x6B, 0x4A, 0x1F), 1));
            p.setBrush(QColor(0xC8, 0x96, 0x50));
            p.drawRoundedRect(QRectF(3.5, 3.5, 12, 15), 1.5, 1.5);
            p.setBrush(QColor(0xB0, 0xB0, 0xB0));
            p.drawRect(QRectF(7.5, 1.5, 4, 3));
            List(p, QRectF(8.5, 7.5, 9, 11), Qt::white);
            break;
        }
        case TNIkonaNastroje::Odstranit: {
            p.setPen(QPen(QColor(0xC8, 0x1E, 0x1E), 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(5, 5), QPointF(15, 15));
            p.drawLine(QPointF(15, 5), QPointF(5, 15));
            break;
        }
        case TNIkonaNastroje::NovyZaznam: {
            p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
            p.setBrush(QColor(0xE8, 0xE8, 0xE8));
            p.drawEllipse(QPointF(9, 10), 7.5, 7.5);
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(9, 10), 2, 2);
            p.setPen(QPen(QColor(0x20, 0x90, 0x20), 2.5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(16, 2), QPointF(16, 9));
            p.drawLine(QPointF(12.5, 5.5), QPointF(19.5, 5.5));
            break;
        }
        case TNIkonaNastroje::Kontakty: {
            p.setPen(QPen(QColor(0x5A, 0x3A, 0x1A), 1));
            p.setBrush(QColor(0xB5, 0x6A, 0x2A));
            p.drawRoundedRect(QRectF(3.5, 1.5, 13, 17), 1.5, 1.5);
            p.setBrush(QColor(0xFF, 0xE8, 0xC8));
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPointF(10, 7), 2.5, 2.5);
            // Angles are in sixteenths of a degree, so 180 * 16 is a half turn from the right-hand
            // side over the top: the upper half of the ellipse, closed by a flat edge at y = 14.
            p.drawChord(QRectF(5.5, 10, 9, 8), 0, 180 * 16);
            break;
        }
        case TNIkonaNastroje::Napoveda: {
            p.setPen(QPen(QColor(0x1F, 0x3A, 0x8B), 1));
            p.setBrush(QColor(0x3F, 0x6F, 0xD5));
            p.drawEllipse(QPointF(10, 10), 8, 8);
            QFont f(QStringLiteral("Arial"));
            // A size in pixels, not points, keeps the sign inside its 16-pixel box at every screen
            // resolution.
            f.setPixelSize(13);
            f.setBold(true);
            p.setFont(f);
            p.setPen(Qt::white);
            p.drawText(QRectF(2, 2, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
            break;
        }
    }
}

}  // namespace

QIcon IkonaNastroje(TNIkonaNastroje ikona) {
    QPixmap obrazek(Velikost, Velikost);
    // A new QPixmap has undefined contents, so it must be cleared before painting.
    obrazek.fill(Qt::transparent);
    {
        // The inner block destroys the painter, and so ends the painting, before the pixmap is put
        // into the icon.
        QPainter p(&obrazek);
        p.setRenderHint(QPainter::Antialiasing);
        Nakresli(p, ikona);
    }
    QIcon vysledek(obrazek);
    return vysledek;
}

}  // namespace diskotar
