/*
 * Paints the small pictures of the information and status bars at run time with QPainter. Every
 * public function starts from the same blank transparent image, opens an antialiasing painter on
 * it and draws the shape, either inline or through one of the Kresli helpers. The two image-list
 * functions pick the drawing by index and hand back the blank image for an index outside their
 * list. Nothing is cached: each call paints and returns a new image.
 */
#include "mainwindow/informace/IkonyInformaci.h"

#include <QPainter>
#include <QPolygonF>

namespace diskotar {

namespace {

constexpr int Rozmer = 16;

QImage PrazdnaIkona() {
    QImage obraz(Rozmer, Rozmer, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before anything is drawn over it.
    obraz.fill(Qt::transparent);
    return obraz;
}

// A globe: a filled disc with a meridian, the equator and two parallels.
void KresliGlobus(QPainter& p, QColor vypln, QColor cary) {
    p.setPen(QPen(cary.darker(140), 1));
    p.setBrush(vypln);
    // With antialiasing, a pen of width 1 centred on a half coordinate covers whole pixels: 1.5
    // paints 1 to 2, so the disc spans 1 to 15 and keeps a free pixel on each side.
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setPen(QPen(cary, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(5.5, 1.5, 5, 13));
    p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
    // The parallels are shorter than the equator to stay inside the disc: 3.5 above the centre a
    // circle of radius 6.5 is about 5.5 wide on each side, so 3 to 13 fits.
    p.drawLine(QPointF(3, 4.5), QPointF(13, 4.5));
    p.drawLine(QPointF(3, 11.5), QPointF(13, 11.5));
}

void KresliPresypaciHodiny(QPainter& p) {
    const QColor ram(0x6B, 0x4A, 0x1E);
    p.setPen(QPen(ram, 1.5));
    p.drawLine(QPointF(3, 1.5), QPointF(13, 1.5));
    p.drawLine(QPointF(3, 14.5), QPointF(13, 14.5));
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    p.setBrush(QColor(0xF4, 0xF4, 0xF4));
    // One closed outline forms both bulbs; the points at x 7.4 and 8.6 leave a neck 1.2 wide at
    // half height.
    const QPolygonF sklo({QPointF(4, 2.5), QPointF(12, 2.5), QPointF(8.6, 8), QPointF(12, 13.5),
                          QPointF(4, 13.5), QPointF(7.4, 8)});
    p.drawPolygon(sklo);
    // The sand: a little left above, a heap below.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE0, 0xA8, 0x30));
    p.drawPolygon(QPolygonF({QPointF(6, 5), QPointF(10, 5), QPointF(8, 7.5)}));
    p.drawPolygon(QPolygonF({QPointF(5, 13), QPointF(11, 13), QPointF(8, 10)}));
}

void KresliStahovani(QPainter& p) {
    const QColor zelena(0x1F, 0x8A, 0x2E);
    p.setPen(QPen(zelena.darker(130), 1));
    p.setBrush(zelena);
    const QPolygonF sipka({QPointF(6, 1.5), QPointF(10, 1.5), QPointF(10, 7), QPointF(13, 7), QPointF(8, 12),
                           QPointF(3, 7), QPointF(6, 7)});
    p.drawPolygon(sipka);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.5));
    p.drawLine(QPointF(2, 14.5), QPointF(14, 14.5));
}

void KresliObalku(QPainter& p) {
    p.setPen(QPen(QColor(0x30, 0x50, 0x90), 1));
    p.setBrush(QColor(0xFF, 0xF8, 0xDC));
    p.drawRect(QRectF(1.5, 3.5, 13, 9));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(1.5, 3.5), QPointF(8, 9), QPointF(14.5, 3.5)}));
}

}  // namespace

QImage IkonaInformace() {
    QImage obraz = PrazdnaIkona();
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor modra(0x00, 0x40, 0x80);
    p.setPen(QPen(QColor(0xC8, 0xD8, 0xF0), 1));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    p.setPen(Qt::NoPen);
    p.setBrush(modra);
    p.drawEllipse(QRectF(6.75, 3, 2.5, 2.5));
    p.drawRect(QRectF(7, 6.5, 2, 6.5));
    return obraz;
}

QImage IkonaOnline(int index) {
    QImage obraz = PrazdnaIkona();
    if (index < 0 || index >= PocetIkonOnline) {
        return obraz;
    }
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    if (index == 1) {
        KresliGlobus(p, QColor(0x2E, 0xA0, 0x3C), QColor(0xD8, 0xF5, 0xD8));
    } else {
        KresliGlobus(p, QColor(0xA0, 0xA0, 0xA0), QColor(0xE8, 0xE8, 0xE8));
        // The stroke comes after the globe so that it crosses it out; this is what marks the not
        // connected state.
        p.setPen(QPen(QColor(0xD0, 0x10, 0x10), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3, 13), QPointF(13, 3));
    }
    return obraz;
}

QImage IkonaAkce(int index) {
    QImage obraz = PrazdnaIkona();
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    switch (index) {
        case 0:
            KresliPresypaciHodiny(p);
            break;
        case 1:
            KresliStahovani(p);
            break;
        case 2:
            KresliObalku(p);
            break;
        // The image is still blank here, so an unknown index yields a transparent picture.
        default:
            break;
    }
    return obraz;
}

}  // namespace diskotar
