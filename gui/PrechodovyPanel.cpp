/*
 * Paints two kinds of widget, a gradient panel and a heading with a shadow. Their setters only
 * store values and request a repaint; the drawing happens later in paintEvent from the stored
 * fields.
 */
#include "gui/PrechodovyPanel.h"

#include <QLinearGradient>
#include <QPainter>

namespace diskotar {

PrechodovyPanel::PrechodovyPanel(QColor nahore, QColor dole, int kroku, QWidget* rodic)
    : QWidget(rodic), m_nahore(nahore), m_dole(dole), m_kroku(kroku) {}

void PrechodovyPanel::NastavBarvy(QColor nahore, QColor dole, int kroku) {
    m_nahore = nahore;
    m_dole = dole;
    m_kroku = kroku;
    update();
}

void PrechodovyPanel::NastavHorniLinku(bool linka) {
    m_horniLinka = linka;
    update();
}

void PrechodovyPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    // A single step is drawn smoothly too, which also keeps the divisor m_kroku - 1 below from
    // being zero.
    if (m_kroku <= 1) {
        QLinearGradient prechod(r.topLeft(), r.bottomLeft());
        prechod.setColorAt(0, m_nahore);
        prechod.setColorAt(1, m_dole);
        p.fillRect(r, prechod);
    } else {
        // Bands of flat colour; band i covers rows [h*i/n, h*(i+1)/n).
        const int h = r.height();
        for (int i = 0; i < m_kroku; ++i) {
            // Each band ends where the next begins, so rounding leaves no gaps: height 10 in 4
            // steps gives the edges 0, 2, 5, 7 and 10.
            const int y0 = h * i / m_kroku;
            const int y1 = h * (i + 1) / m_kroku;
            // With more steps than pixel rows some bands have no height.
            if (y1 <= y0) {
                continue;
            }
            // Dividing by m_kroku - 1 makes the last band exactly m_dole: from 0 to 100 in 5 steps
            // the values are 0, 25, 50, 75 and 100.
            const auto mix = [&](int a, int b) { return a + (b - a) * i / (m_kroku - 1); };
            const QColor barva(mix(m_nahore.red(), m_dole.red()), mix(m_nahore.green(), m_dole.green()),
                               mix(m_nahore.blue(), m_dole.blue()));
            p.fillRect(QRect(r.left(), r.top() + y0, r.width(), y1 - y0), barva);
        }
    }
    if (m_horniLinka) {
        p.setPen(Qt::white);
        p.drawLine(r.topLeft(), r.topRight());
    }
}

StinovanyNadpis::StinovanyNadpis(QColor barva, QColor stin, QWidget* rodic)
    : QWidget(rodic), m_barva(barva), m_stin(stin) {
    // Lets the gradient of the panel behind show through around the letters.
    setAttribute(Qt::WA_TranslucentBackground);
}

void StinovanyNadpis::NastavText(const QString& text) {
    m_text = text;
    // The size hint depends on the text, so the layout has to ask for it again.
    updateGeometry();
    update();
}

void StinovanyNadpis::NastavZarovnani(Qt::Alignment zarovnani) {
    m_zarovnani = zarovnani;
    update();
}

QSize StinovanyNadpis::sizeHint() const {
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(m_text) + 2, fm.height() + 1};
}

void StinovanyNadpis::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    // One pixel is kept free at the right and bottom so that the shifted shadow stays inside the
    // widget.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    p.setPen(m_stin);
    p.drawText(r.translated(1, 1), static_cast<int>(m_zarovnani), m_text);
    p.setPen(m_barva);
    p.drawText(r, static_cast<int>(m_zarovnani), m_text);
}

}  // namespace diskotar
