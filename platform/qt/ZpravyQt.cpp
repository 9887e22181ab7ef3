/*
 * Shows a modal message and turns the pressed button into the program's own answer value. Zobraz
 * builds the box, adds the requested buttons and runs a nested event loop, so it belongs on the
 * GUI thread, and other events are still handled before it returns. The final switch goes by each
 * button's Qt standard identity, not by its caption.
 */
#include "platform/qt/ZpravyQt.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QPushButton>
#include <QString>

namespace diskotar {

namespace {

// The return after the switch covers a value outside the enumeration, which shows no icon.
QMessageBox::Icon IkonaQt(TNIkona ikona) {
    switch (ikona) {
        case TNIkona::Zadna:
            return QMessageBox::NoIcon;
        case TNIkona::Informace:
            return QMessageBox::Information;
        case TNIkona::Varovani:
            return QMessageBox::Warning;
        case TNIkona::Chyba:
            return QMessageBox::Critical;
        case TNIkona::Otaznik:
            return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// Qt gives a standard button a caption of its own, so the text is replaced after adding. The box
// owns the button.
QPushButton* PridejTlacitko(QMessageBox& box, QMessageBox::StandardButton druh, const char* popisek) {
    QPushButton* tlacitko = box.addButton(druh);
    tlacitko->setText(QString::fromUtf8(popisek));
    return tlacitko;
}

}  // namespace

TNOdpoved ZpravyQt::Zobraz(const std::string& text, const std::string& titulek, TNIkona ikona,
                           TNTlacitka tlacitka) {
    QMessageBox box(IkonaQt(ikona), QString::fromStdString(titulek), QString::fromStdString(text),
                    QMessageBox::NoButton, QApplication::activeWindow());
    // Messages quote file names and typed texts; none of them may turn into markup.
    box.setTextFormat(Qt::PlainText);

    // The answer when no button was recorded; it has to agree with the escape button set in each
    // case below.
    TNOdpoved priUniku = TNOdpoved::OK;
    switch (tlacitka) {
        case TNTlacitka::OK: {
            QPushButton* ok = PridejTlacitko(box, QMessageBox::Ok, "OK");
            box.setDefaultButton(ok);
            box.setEscapeButton(ok);
            break;
        }
        case TNTlacitka::AnoNe: {
            box.setDefaultButton(PridejTlacitko(box, QMessageBox::Yes, "Ano"));
            box.setEscapeButton(PridejTlacitko(box, QMessageBox::No, "Ne"));
            priUniku = TNOdpoved::Ne;
            break;
        }
        case TNTlacitka::AnoNeZrusit: {
            box.setDefaultButton(PridejTlacitko(box, QMessageBox::Yes, "Ano"));
            PridejTlacitko(box, QMessageBox::No, "Ne");
            box.setEscapeButton(PridejTlacitko(box, QMessageBox::Cancel, "Zrušit"));
            priUniku = TNOdpoved::Zrusit;
            break;
        }
    }
    // A message of a long operation comes under its hourglass; the box is answered with
    // the normal pointer all the same.
    const bool hodiny = QApplication::overrideCursor() != nullptr;
    // Override cursors form a stack: the arrow covers the hourglass and one restore uncovers it
    // again.
    if (hodiny) {
        QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    }
    box.exec();
    if (hodiny) {
        QApplication::restoreOverrideCursor();
    }

    // Without a clicked button standardButton gives NoButton, which ends in the default branch.
    switch (box.standardButton(box.clickedButton())) {
        case QMessageBox::Ok:
            return TNOdpoved::OK;
        case QMessageBox::Yes:
            return TNOdpoved::Ano;
        case QMessageBox::No:
            return TNOdpoved::Ne;
        case QMessageBox::Cancel:
            return TNOdpoved::Zrusit;
        default:
            return priUniku;
    }
}

}  // namespace diskotar
