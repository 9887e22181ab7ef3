/*
 * Makes the labels of the information pages: shadowed headings, paragraphs and links. Each is
 * placed by fixed coordinates and belongs to the parent it is given, which deletes it.
 */
#include "dialog/volby/Informace.h"

#include <QLabel>

#include "gui/OdkazLabel.h"
#include "gui/TextQt.h"

namespace diskotar::informace {

namespace {

// One label of the pair that StinovanyNadpis builds. The size is in pixels to match the fixed
// rectangle, and the colour goes in through the palette's WindowText, which QLabel draws its text
// with.
QLabel* Nadpis(QWidget* rodic, const QString& jmeno, int pixelu, const QRect& misto, const QColor& barva) {
    auto* l = new QLabel(rodic);
    l->setObjectName(jmeno);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixelu);
    f.setBold(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, barva);
    l->setPalette(p);
    l->setGeometry(misto);
    return l;
}

}  // namespace

QLabel* StinovanyNadpis(QWidget* rodic, const char* jmeno, int pixelu, int x, int y, int sirka, int vyska,
                        const QColor& barva, const QColor& stin) {
    const QString nazev = QString::fromLatin1(jmeno);
    // The shadow first, so that the heading lies on top of it.
    Nadpis(rodic, nazev + QStringLiteral("Stin"), pixelu, QRect(x + 1, y + 1, sirka, vyska), stin);
    // Only the heading is returned; a heading "a" at (10, 20) has its shadow "aStin" at (11, 21).
    // A caller that moves or hides the heading must find the shadow by name and treat it alike.
    return Nadpis(rodic, nazev, pixelu, QRect(x, y, sirka, vyska), barva);
}

QLabel* Odstavec(QWidget* rodic, const char* text, int x, int y, int sirka, int vyska) {
    auto* l = new QLabel(Qs(text), rodic);
    // QLabel otherwise guesses the format, and a text that looks like HTML would be rendered
    // instead of shown as written.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setGeometry(x, y, sirka, vyska);
    return l;
}

OdkazLabel* Odkaz(QWidget* rodic, const char* jmeno, const char* text, int x, int y, int sirka) {
    auto* l = new OdkazLabel(Qs(text), rodic);
    l->setObjectName(jmeno);
    l->setGeometry(x, y, sirka, 16);
    return l;
}

}  // namespace diskotar::informace
