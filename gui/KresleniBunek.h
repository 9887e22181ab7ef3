#pragma once

#include <QColor>
#include <QString>

class QFont;
class QPainter;
class QRect;

namespace diskotar {

class TNSloupec;

// The cell drawing of the program's owner-drawn lists: the record list of the main
// window and the sub-lists of the record editor look alike.
inline constexpr QRgb BarvaVyberu = 0x316AC5;
inline constexpr QRgb BarvaVyberuBezFokusu = 0xEFEBD7;
inline constexpr QRgb BarvaRazeni = 0xF5F5F5;
inline constexpr QRgb BarvaOddelovace = 0xEFEBD7;

// Fills the cell from x over its width and the row's height in the colour its state
// gives (the sort column's colour only in a row that is neither selected nor current)
// and leaves the text colour in the painter's pen.
void PozadiSloupce(QPainter& p, int x, int sirka, bool vybrany, bool fokus, bool raditPodle,
                   const QRect& radek);

// Writes a text at y + 2: from x + 5 when left-aligned, else ending 6 pixels before
// the cell's right edge. A text too wide for its cell starts at x + 5 and is cut at
// its end with "…".
void TextRec(QPainter& p, int x, int y, bool vlevo, const QString& text, int vyska, int sirka);

// The header caption of a column; the sort column's ends in "+" when ascending and "-"
// when descending, in every list that shows a column set.
QString PopisekSloupce(const TNSloupec& sloupec);

// The line height of a list: the second line of a two-line cell starts this much lower.
int VyskaCary(const QFont& pismo);

}  // namespace diskotar
