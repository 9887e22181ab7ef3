/*
 * Draws small icons into transparent images with QPainter and hands them out by reference. Typ
 * paints all three on its first call and keeps them in static storage, so later calls only choose
 * one. The drawing coordinates are literals laid out for an 18-pixel square: a larger VelikostTypu
 * would enlarge the canvas, not the pictures.
 */
#include "gui/Obrazky.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "gui/ObrazekObalu.h"

namespace diskotar::Obrazky {

namespace {

QImage Platno(int sirka, int vyska) {
    QImage obrazek(sirka, vyska, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so the fill must come before any painting.
    obrazek.fill(Qt::transparent);
    return obrazek;
}

QImage Disk() {
    QImage obrazek = Platno(VelikostTypu, VelikostTypu);
    QPainter p(&obrazek);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF stred(9, 9);
    QRadialGradient lesk(QPointF(6, 5), 12);
    lesk.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    lesk.setColorAt(0.6, QColor(0xC9, 0xD1, 0xDE));
    lesk.setColorAt(1, QColor(0x8E, 0x9A, 0xAE));
    p.setPen(QPen(QColor(0x55, 0x60, 0x74), 1));
    p.setBrush(lesk);
    p.drawEllipse(stred, 8, 8);
    // The clear ring round the hole, then the hole.
    p.setPen(QPen(QColor(0x8E, 0x9A, 0xAE), 1));
    p.setBrush(QColor(0xE8, 0xEE, 0xF6));
    p.drawEllipse(stred, 3.5, 3.5);
    p.setBrush(Qt::white);
    p.drawEllipse(stred, 1.5, 1.5);
    // A light reflection across the surface.
    p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF, 0xC0), 1.2));
    p.setBrush(Qt::NoBrush);
    // Qt counts angles in sixteenths of a degree, counter-clockwise from three o'clock: this arc
    // runs from 100 to 160 degrees, at the upper left.
    p.drawArc(QRectF(3.5, 3.5, 11, 11), 100 * 16, 60 * 16);
    return obrazek;
}

QImage Film() {
    QImage obrazek = Platno(VelikostTypu, VelikostTypu);
    QPainter p(&obrazek);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1));
    p.setBrush(QColor(0x3A, 0x3A, 0x3A));
    p.drawRoundedRect(QRectF(0.5, 2.5, 17, 13), 1.5, 1.5);
    // Small rectangles need whole pixels: without smoothing and without a pen, each covers exactly
    // its given width and height.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF0, 0xF0, 0xF0));
    for (int x = 2; x <= 14; x += 4) {
        p.drawRect(x, 4, 2, 1);
        p.drawRect(x, 13, 2, 1);
    }
    // Two frames of the strip.
    p.setBrush(QColor(0x7F, 0xA8, 0xDC));
    p.drawRect(2, 6, 6, 6);
    p.drawRect(10, 6, 6, 6);
    p.setBrush(QColor(0xB9, 0xD3, 0xF2));
    p.drawRect(2, 6, 6, 2);
    p.drawRect(10, 6, 6, 2);
    return obrazek;
}

QImage Kniha() {
    QImage obrazek = Platno(VelikostTypu, VelikostTypu);
    QPainter p(&obrazek);
    // The pages, seen at the right and the bottom edge of the cover.
    p.setPen(QColor(0x90, 0x90, 0x90));
    p.setBrush(QColor(0xFA, 0xFA, 0xF2));
    // With a pen, drawRect covers one pixel more each way: columns 5 to 16 here, 2 to 13 for the
    // cover painted over it later.
    p.drawRect(5, 3, 11, 13);
    p.setPen(QColor(0xC8, 0xC8, 0xC0));
    p.drawLine(6, 14, 15, 14);
    p.drawLine(14, 4, 14, 13);
    // The cover with its darker spine.
    p.setPen(QColor(0x1C, 0x3D, 0x6E));
    p.setBrush(QColor(0x2F, 0x63, 0xB0));
    p.drawRect(2, 1, 11, 13);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1F, 0x47, 0x85));
    p.drawRect(3, 2, 2, 12);
    // The title on the cover.
    p.setBrush(QColor(0xDD, 0xE8, 0xF8));
    p.drawRect(7, 4, 5, 1);
    p.drawRect(7, 6, 4, 1);
    return obrazek;
}

}  // namespace

const QImage& Typ(int typ) {
    static const QImage audio = Disk();
    static const QImage video = Film();
    static const QImage kniha = Kniha();
    // Stays null; being static, it can be returned by reference like the others.
    static const QImage zadny;
    switch (typ) {
        case 1:
            return audio;
        case 2:
            return video;
        case 3:
            return kniha;
        default:
            return zadny;
    }
}

const QImage& BezObalu() {
    return ObrazekBezObalu();
}

}  // namespace diskotar::Obrazky
