/*
 * Shows a print preview of the current record's card. The record and its first cover are fetched
 * once, and the preview's paint requests then draw the card from them onto the printer they hand
 * over.
 */
#include <QApplication>
#include <QImage>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "catalogue/TNMediaList.h"
#include "core/Cp1250.h"
#include "mainwindow/PrikazyZaznamu.h"
#include "mainwindow/TNProstredi.h"
#include "tisk/KartaZaznamu.h"

namespace diskotar {

namespace {

// The first cover's picture from the covers folder; its thumbnail when the file is gone.
QImage PrvniObal(TNProstredi& p, const TNMediaItem& z) {
    // A record without covers gives a null image.
    if (z.Obaly.Pocet() == 0) {
        return {};
    }
    const TNMediaObal& obal = z.Obaly[0];
    QImage obrazek;
    if (const auto soubor = p.Databaze.Obaly.SouborObrazku(obal)) {
        obrazek.load(QString::fromStdString(soubor->string()));
    }
    // Reached with a null image both when no path was found and when the file could not be loaded.
    if (obrazek.isNull() && !obal.Nahled.Pohled().empty()) {
        const std::string_view data = obal.Nahled.Pohled();
        obrazek.loadFromData(QByteArrayView(data.data(), static_cast<qsizetype>(data.size())));
    }
    return obrazek;
}

}  // namespace

void PrikazyZaznamu::VytisknoutKartu() {
    const int32_t index = AktualniIndex();
    if (index < 0) {
        return;
    }
    const TNMediaItem& zaznam = m_p.Db.Zaznamy[static_cast<size_t>(index)];
    const QImage obal = PrvniObal(m_p, zaznam);
    QPrinter tiskarna(QPrinter::HighResolution);
    tiskarna.setDocName(QString::fromStdString(cp1250::DoUtf8(zaznam.Nazev.Pohled())));
    tiskarna.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    QPrintPreviewDialog nahled(&tiskarna, QApplication::activeWindow());
    nahled.setObjectName(QStringLiteral("frmNahledKarty"));
    nahled.setWindowTitle(QString::fromUtf8("Karta záznamu"));
    // The lambda holds references to the local cover and the catalogue's record. exec blocks until
    // the preview closes, so the cover outlives every paint request.
    QObject::connect(&nahled, &QPrintPreviewDialog::paintRequested, &nahled,
                     [this, &zaznam, &obal](QPrinter* t) { VytiskniKartu(*t, m_p.Db, zaznam, obal); });
    nahled.exec();
}

}  // namespace diskotar
