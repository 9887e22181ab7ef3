/*
 * Prints the current tab, previews it or writes it to a PDF, in the display mode the list uses.
 * Each command gives the shared print routines a guard from PrubehTisku, which receives the amount
 * done and asks for a stop by returning false. The print and preview commands prepare their
 * printer in NastavDokument, while the PDF needs only a path and brings its error back as text.
 */
#include <QApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <algorithm>
#include <functional>
#include <optional>

#include "catalogue/TNMediaList.h"
#include "mainwindow/PrikazySouboru.h"
#include "mainwindow/RezimyOkna.h"
#include "mainwindow/TNProstredi.h"
#include "platform/IDialogySouboru.h"
#include "platform/IZpravy.h"
#include "settings/DialogySouboru.h"
#include "tisk/TiskSeznamu.h"

namespace diskotar {

namespace {

// A long list takes a while to lay out: after half a second a window-modal progress
// dialog shows how far it got, and its "Zrušit" stops the report.
class PrubehTisku {
public:
    PrubehTisku()
        : m_dialog(QString::fromUtf8("Připravuje se tisk seznamu záznamů..."), QString::fromUtf8("Zrušit"), 0,
                   1, QApplication::activeWindow()) {
        m_dialog.setWindowTitle(QString::fromUtf8("Tisk"));
        m_dialog.setWindowModality(Qt::WindowModal);
        m_dialog.setMinimumDuration(500);
        // Otherwise the dialog would reset and hide itself on reaching the maximum, which can come
        // before the report ends.
        m_dialog.setAutoReset(false);
        m_dialog.setValue(0);
    }
    // poZruseni runs once the user stopped it, while the report is still being painted.
    TNPrubehTisku Hlidac(std::function<void()> poZruseni = {}) {
        // The guard refers to this object, so the PrubehTisku has to outlive the print call, as
        // the local ones below do.
        return [this, poZruseni = std::move(poZruseni)](int64_t hotovo, int64_t celkem) {
            // A maximum of 0 would turn the bar into Qt's busy indicator, so an empty report
            // counts as 1.
            m_dialog.setMaximum(static_cast<int>(std::max<int64_t>(celkem, 1)));
            // For a modal dialog setValue also processes events; that is how a click on the cancel
            // button gets noticed by the next line.
            m_dialog.setValue(static_cast<int>(hotovo));
            if (m_dialog.wasCanceled() && poZruseni) {
                poZruseni();
            }
            return !m_dialog.wasCanceled();
        };
    }

private:
    QProgressDialog m_dialog;
};

int32_t Rezim(TNProstredi& p) {
    return Cislo(RezimZobrazeni(p.Setup));
}

void NastavDokument(QPrinter& tiskarna, const TNMediaList& db) {
    tiskarna.setDocName(NazevZalozky(db.Zalozka).trimmed());
    // Set before the dialog opens, so a page setup the user chooses there comes later and wins.
    tiskarna.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

}  // namespace

void PrikazySouboru::Tisk() {
    QPrinter tiskarna(QPrinter::HighResolution);
    NastavDokument(tiskarna, m_p.Db);
    QPrintDialog dialog(&tiskarna, QApplication::activeWindow());
    dialog.setWindowTitle(QString::fromUtf8("Tisk"));
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    PrubehTisku prubeh;
    // A stopped job is withdrawn from the printer, not sent half.
    VytiskniSeznam(tiskarna, m_p.Db, Rezim(m_p), prubeh.Hlidac([&tiskarna] { tiskarna.abort(); }));
}

void PrikazySouboru::NahledTisku() {
    QPrinter tiskarna(QPrinter::HighResolution);
    NastavDokument(tiskarna, m_p.Db);
    QPrintPreviewDialog nahled(&tiskarna, QApplication::activeWindow());
    nahled.setWindowTitle(QString::fromUtf8("Náhled tisku"));
    // The preview asks for painting again whenever its page settings change, so each run gets a
    // fresh progress dialog. Nothing goes to a printer here, hence no abort.
    QObject::connect(&nahled, &QPrintPreviewDialog::paintRequested, &nahled, [this](QPrinter* t) {
        PrubehTisku prubeh;
        VytiskniSeznam(*t, m_p.Db, Rezim(m_p), prubeh.Hlidac());
    });
    nahled.exec();
}

bool PrikazySouboru::ExportovatDoPdf() {
    if (!m_p.Platforma.Dialogy) {
        return false;
    }
    TNDotazNaSoubor dotaz;
    dotaz.Titulek = "Exportovat do PDF...";
    dotaz.Filtr = "Dokument PDF|*.pdf";
    dotaz.VychoziPripona = "pdf";
    dotaz.NazevSouboru = NazevZalozky(m_p.Db.Zalozka).trimmed().toStdString() + ".pdf";
    const auto volba =
        UlozitJakoDialog(*m_p.Platforma.Dialogy, m_p.Setup, dotaz, TNDruhDialogu::DatovySoubor);
    if (!volba) {
        return false;
    }
    PrubehTisku prubeh;
    std::string chyba;
    switch (UlozSeznamDoPdf(m_p.Db, Rezim(m_p), volba->Cesta, chyba, prubeh.Hlidac())) {
        case TNVysledekTisku::Hotovo:
            return true;
        // The user stopped it, so no message follows; only an error leaves the switch and is
        // shown.
        case TNVysledekTisku::Zruseno:
            return false;
        case TNVysledekTisku::Chyba:
            break;
    }
    m_p.Zpravy().Chyba(chyba);
    return false;
}

}  // namespace diskotar
