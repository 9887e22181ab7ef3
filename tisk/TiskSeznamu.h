#pragma once

#include <QDate>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "tisk/PdfSeznamu.h"

class QPagedPaintDevice;

namespace diskotar {

class TNMediaList;

// A column of a printed table: its header, its width relative to the others (scaled to
// the page), its alignment and its lines of text (1 or 2).
struct TNSloupecTisku {
    QString Titulek;
    int32_t Sirka = 50;
    bool Vlevo = true;
    int Radku = 1;
};

// A table to print: the heading (a title, and a line that the date follows), the columns,
// the row count and the text of line radekBunky (1 or 2) of a cell.
struct TNTabulkaTisku {
    QString Nadpis;
    QString Popis;
    std::vector<TNSloupecTisku> Sloupce;
    int64_t Radku = 0;
    std::function<QString(int64_t radek, size_t sloupec, int radekBunky, bool& tucne)> Bunka;
};

// Prints the table: the heading on every page with the date, the header row on every page,
// whole rows only, and "Strana N z M" at the foot. False when prubeh stopped it or the
// device could not be painted on.
bool VytiskniTabulku(QPagedPaintDevice& zarizeni, const TNTabulkaTisku& tabulka,
                     const TNPrubehTisku& prubeh = {}, QDate datum = QDate::currentDate());

// The tab's caption as the tab strip shows it (" Databáze " and so on).
QString NazevZalozky(int32_t zalozka);

// Prints the shown lines of the current tab (db.Zalozka, already built and sorted as the
// list shows it) in the visible columns of display mode rezim, as VytiskniTabulku with
// the database's name and the tab as the heading. Widths follow the list's.
bool VytiskniSeznam(QPagedPaintDevice& zarizeni, const TNMediaList& db, int32_t rezim,
                    const TNPrubehTisku& prubeh = {}, QDate datum = QDate::currentDate());

}  // namespace diskotar
