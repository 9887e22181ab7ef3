#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

#include "tisk/PdfSeznamu.h"

class QPagedPaintDevice;

namespace diskotar {

class TNMediaList;

// The tab's caption as the tab strip shows it (" Databáze " and so on).
QString NazevZalozky(int32_t zalozka);

// Prints the shown lines of the current tab (db.Zalozka, already built and sorted as the
// list shows it) in the visible columns of display mode rezim: a heading with the
// database's name, the tab and the date, the header row on every page, whole rows only,
// and "Strana N z M" at the foot. Widths follow the list's, scaled to the page. False
// when prubeh stopped it (the device then holds the pages begun) or the device could not
// be painted on.
bool VytiskniSeznam(QPagedPaintDevice& zarizeni, const TNMediaList& db, int32_t rezim,
                    const TNPrubehTisku& prubeh = {}, QDate datum = QDate::currentDate());

}  // namespace diskotar
