#pragma once

#include <QColor>

class QLabel;
class QWidget;

namespace diskotar {

class OdkazLabel;

// The parts the information pages (about, maker, tips) are made of.
namespace informace {

// A bold heading over its shadow, one pixel down and right: the shadow is named
// jmeno + "Stin" and lies under the heading.
QLabel* StinovanyNadpis(QWidget* rodic, const char* jmeno, int pixelu, int x, int y, int sirka, int vyska,
                        const QColor& barva, const QColor& stin);
// A wrapped paragraph of plain text.
QLabel* Odstavec(QWidget* rodic, const char* text, int x, int y, int sirka, int vyska);
// A link label with its designed name.
OdkazLabel* Odkaz(QWidget* rodic, const char* jmeno, const char* text, int x, int y, int sirka);

}  // namespace informace

}  // namespace diskotar
