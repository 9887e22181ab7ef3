#pragma once

#include <QDate>
#include <QImage>

class QPagedPaintDevice;

namespace diskotar {

class TNMediaItem;
class TNMediaList;

// Prints one record as a card: the database's name and the record's title as the heading,
// its first cover (obal, null when it has none) at the top right, its main fields with the
// labels of the preview panel, then its sub-lists (the media with their tracks, the cast,
// the chapters) as tables. Rows are never split; a page that is full goes on to the next,
// and each page carries the heading and "Strana N z M". False when the device could not be
// painted on.
bool VytiskniKartu(QPagedPaintDevice& zarizeni, const TNMediaList& db, const TNMediaItem& zaznam,
                   const QImage& obal, QDate datum = QDate::currentDate());

}  // namespace diskotar
