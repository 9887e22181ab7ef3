/*
 * Supplies cover pictures as RGB32 images: NaQImage converts decoded pixels, and ObrazekBezObalu
 * hands out one shared placeholder that Prazdny paints on the first request.
 */
#include "gui/ObrazekObalu.h"

#include <QPainter>
#include <QPolygonF>

#include "catalogue/ObrazkyObalu.h"

namespace diskotar {

namespace {

QImage Prazdny() {
    constexpr int strana = VelikostNahledu;
    QImage obrazek(strana, strana, QImage::Format_RGB32);
    obrazek.fill(QColor(0xF6, 0xF6, 0xF4));
    QPainter p(&obrazek);
    p.setPen(QColor(0xC4, 0xC4, 0xBC));
    p.setBrush(Qt::NoBrush);
    // With a one-pixel pen drawRect covers one pixel more than the given size, hence strana - 1.
    p.drawRect(0, 0, strana - 1, strana - 1);
    // A framed landscape: the common sign of "a picture belongs here".
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF ramecek(32.5, 40.5, 70, 54);
    p.setPen(QPen(QColor(0xB4, 0xB4, 0xAC), 2));
    p.setBrush(QColor(0xEC, 0xEC, 0xE8));
    p.drawRoundedRect(ramecek, 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC8, 0xC8, 0xC0));
    p.drawEllipse(QPointF(84, 56), 6, 6);
    QPolygonF hory;
    hory << QPointF(35, 92) << QPointF(55, 64) << QPointF(68, 80) << QPointF(77, 70) << QPointF(100, 92);
    p.setBrush(QColor(0xB4, 0xB4, 0xAC));
    p.drawPolygon(hory);
    return obrazek;
}

}  // namespace

QImage NaQImage(const TNObrazekRGB& obrazek) {
    // This QImage only borrows the caller's pixels, in rows of Sirka * 3 bytes without padding.
    // The conversion below allocates its own, so the result may outlive obrazek.
    const QImage rgb(obrazek.Pixely.data(), obrazek.Sirka, obrazek.Vyska, obrazek.Sirka * 3,
                     QImage::Format_RGB888);
    return rgb.convertToFormat(QImage::Format_RGB32);
}

const QImage& ObrazekBezObalu() {
    // Painted once; the returned reference stays valid until static objects are destroyed.
    static const QImage obrazek = Prazdny();
    return obrazek;
}

}  // namespace diskotar
