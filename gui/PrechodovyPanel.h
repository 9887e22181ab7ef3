#pragma once

#include <QColor>
#include <QWidget>

namespace diskotar {

// A panel filled with a vertical colour gradient, the background of the program's
// headings, bars and boxes. With a number of steps the gradient is drawn as that many
// bands of flat colour, as the program's title bands are; 0 draws it smoothly.
class PrechodovyPanel : public QWidget {
    Q_OBJECT
public:
    PrechodovyPanel(QColor nahore, QColor dole, int kroku = 0, QWidget* rodic = nullptr);

    void NastavBarvy(QColor nahore, QColor dole, int kroku = 0);
    // A light line along the top edge, like a raised bevel.
    void NastavHorniLinku(bool linka);

protected:
    void paintEvent(QPaintEvent* udalost) override;

private:
    QColor m_nahore;
    QColor m_dole;
    int m_kroku = 0;
    bool m_horniLinka = false;
};

// A heading drawn twice, in the shadow colour one pixel lower right and in the text
// colour on top, as every box heading and title of the program is.
class StinovanyNadpis : public QWidget {
    Q_OBJECT
public:
    StinovanyNadpis(QColor barva, QColor stin, QWidget* rodic = nullptr);
    void NastavText(const QString& text);
    QString Text() const { return m_text; }
    void NastavZarovnani(Qt::Alignment zarovnani);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* udalost) override;

private:
    QString m_text;
    QColor m_barva;
    QColor m_stin;
    Qt::Alignment m_zarovnani = Qt::AlignLeft | Qt::AlignVCenter;
};

}  // namespace diskotar
