#pragma once

#include <QStringList>
#include <initializer_list>

#include "core/TNDatumCas.h"
#include "core/TNString.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace diskotar {

// Places the pages' labelled controls at their design positions, each under
// its designed object name and with the limit of what the database stores for it.
namespace formular {

QLabel* Popisek(QWidget* rodic, const char* text, int x, int y, int sirka = 100);
// A bold header line above a group of fields.
QLabel* Nadpis(QWidget* rodic, const char* text, int x, int y, int sirka);
QLineEdit* Edit(QWidget* rodic, const char* jmeno, int x, int y, int sirka, int maxZnaku = 255);
QPlainTextEdit* Memo(QWidget* rodic, const char* jmeno, int x, int y, int sirka, int vyska, int maxBajtu);
QPushButton* Tlacitko(QWidget* rodic, const char* jmeno, const char* text, int x, int y, int sirka,
                      int vyska = 25);
QCheckBox* Zaskrtavatko(QWidget* rodic, const char* jmeno, const char* text, int x, int y, int sirka);
QComboBox* Vyber(QWidget* rodic, const char* jmeno, const QStringList& polozky, int x, int y, int sirka);
QComboBox* Vyber(QWidget* rodic, const char* jmeno, std::initializer_list<const char*> polozky, int x, int y,
                 int sirka);
// A list of single selection with rows of one height.
QListWidget* Seznam(QWidget* rodic, const char* jmeno, int x, int y, int sirka, int vyska);
QDateEdit* Datum(QWidget* rodic, const char* jmeno, int x, int y, int sirka = 100);

// The date of a record field in a picker, and back. A date that no calendar has (year
// 0 of a release date not set, a damaged file) leaves the picker on today's date; one
// before the picker's year 100 is shown as its text. Either is given back as stored
// until the user picks another date.
void NastavDatum(QDateEdit& pole, const TNDatumCas& datum);
TNDatumCas VratDatum(const QDateEdit& pole, const TNDatumCas& puvodni);

// A field's text as the model stores it (the field lets through nothing Windows-1250
// cannot hold), and a model text shown from its start.
TNString TextPole(const QLineEdit& pole);
void ZobrazText(QLineEdit& pole, const TNString& text);

}  // namespace formular

}  // namespace diskotar
