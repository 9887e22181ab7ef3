/*
 * Lets the user pick a file format and writes the handed-over catalogue records to a file in it.
 * The constructor builds three radio buttons; Otevri then checks that the export command left its
 * data in the dialog's environment and shows what will be written. Uloz turns the checked button
 * into a format, asks for the target and runs the export under a progress dialog. The written path
 * goes back to the command in the same structure, so Uloz may run only after Otevri has succeeded.
 */
#include "dialog/export/StrankaExportu.h"

#include <QLabel>
#include <QProgressDialog>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "catalogue/UlozeniExportu.h"
#include "dialog/TNProstrediDialogu.h"
#include "dialog/export/PripravaExportu.h"
#include "gui/TextQt.h"
#include "platform/IDialogySouboru.h"
#include "platform/IZpravy.h"
#include "settings/DialogySouboru.h"

namespace diskotar {

StrankaExportu::StrankaExportu(TfrmUnidlg& dialog) : TNStrankaDialogu(dialog) {
    auto* svisle = new QVBoxLayout(this);
    svisle->setContentsMargins(16, 10, 16, 10);
    m_label38Zaznamy = new QLabel(this);
    m_label38Zaznamy->setObjectName(QStringLiteral("label38Zaznamy"));
    QFont tucne = m_label38Zaznamy->font();
    tucne.setBold(true);
    m_label38Zaznamy->setFont(tucne);
    svisle->addWidget(m_label38Zaznamy);
    svisle->addSpacing(6);
    svisle->addWidget(new QLabel(Qs("Formát souboru:"), this));
    // The buttons stand on the page in the order of these calls. They share one parent, so Qt
    // makes them mutually exclusive without a button group.
    const auto volba = [&](const char* jmeno, const char* text) {
        auto* r = new QRadioButton(Qs(text), this);
        r->setObjectName(QString::fromLatin1(jmeno));
        svisle->addWidget(r);
        return r;
    };
    m_radio38Csv = volba("radio38Csv", "Tabulka &CSV pro tabulkový procesor (jako příkaz export-csv)");
    m_radio38Json = volba("radio38Json", "Dokument &JSON se všemi poli záznamů (jako příkaz dump)");
    m_radio38Html = volba("radio38Html", "Katalog &HTML: jedna stránka s tabulkou záznamů a náhledy obalů");
    m_radio38Csv->setChecked(true);
    svisle->addStretch(1);
}

TNNadpisyStranky StrankaExportu::Nadpisy(int32_t, int32_t) const {
    return {Qs("Export"), Qs("Export záznamů"), Qs("Záznamy do souboru pro jiný program nebo ke čtení")};
}

void StrankaExportu::UpravTlacitka(TNTlacitkaDialogu& tlacitka, const QString&) const {
    tlacitka.UlozitTitulek = Qs("&Exportovat...");
    tlacitka.UlozitNapoveda = Qs("Zeptá se na soubor a zapíše do něj záznamy");
    tlacitka.UlozitSirka = 110;
    tlacitka.ZavritTitulek = Qs("Zrušit");
    tlacitka.ZavritNapoveda = Qs("Zavře okno a nezapíše nic");
}

// Dereferences without a test; Otevri returning true is the precondition.
TNPripravaExportu& StrankaExportu::Export() const {
    return *Prostredi().Export;
}

bool StrankaExportu::Otevri() {
    if (Prostredi().Export == nullptr) {
        return false;
    }
    m_label38Zaznamy->setText(Qs("Co se exportuje: %1, záznamů: %2")
                                  .arg(QString::fromStdString(Export().Popis))
                                  .arg(Export().Zaznamy.size()));
    return true;
}

// Returns true only once the file is written; a missing file dialog, no chosen target, a stopped
// export and a failed one all give false.
bool StrankaExportu::Uloz() {
    TNPripravaExportu& ex = Export();
    if (Prostredi().DialogySouboru == nullptr) {
        return false;
    }
    struct Format {
        QRadioButton* Volba;
        TNFormatExportu Kod;
        const char* Filtr;
        const char* Pripona;
    };
    const Format formaty[] = {
        {m_radio38Csv, TNFormatExportu::Csv, "Tabulka CSV|*.csv", "csv"},
        {m_radio38Json, TNFormatExportu::JsonDump, "Dokument JSON|*.json", "json"},
        {m_radio38Html, TNFormatExportu::Html, "Stránka HTML|*.html;*.htm", "html"},
    };
    // The search stops before the last row, so the result can be dereferenced whatever is checked.
    // With HTML chosen, CSV and JSON fail the test and the end of the range, which is the HTML
    // row, comes back.
    const Format& f = *std::find_if(std::begin(formaty), std::end(formaty) - 1,
                                    [](const Format& x) { return x.Volba->isChecked(); });
    TNDotazNaSoubor dotaz;
    dotaz.Titulek = "Exportovat...";
    dotaz.Filtr = f.Filtr;
    dotaz.VychoziPripona = f.Pripona;
    dotaz.NazevSouboru = ex.NazevSouboru + "." + f.Pripona;
    const auto cil =
        UlozitJakoDialog(*Prostredi().DialogySouboru, Prostredi().Setup, dotaz, TNDruhDialogu::DatovySoubor);
    if (!cil) {
        return false;
    }
    // A large catalogue takes a while: after half a second the progress shows, and its
    // "Zrušit" stops the export with the previous file left as it was.
    QProgressDialog prubeh(Qs("Exportují se záznamy..."), Qs("Zrušit"), 0,
                           std::max(1, static_cast<int>(ex.Zaznamy.size())), this);
    prubeh.setWindowTitle(Qs("Export"));
    prubeh.setWindowModality(Qt::WindowModal);
    prubeh.setMinimumDuration(500);
    // With auto reset the dialog would reset and hide on reaching its maximum, even if the export
    // still had work to do.
    prubeh.setAutoReset(false);
    prubeh.setValue(0);
    const TNVysledekExportu v =
        UlozExport(Prostredi().Db, ex.Zaznamy, f.Kod, cil->Cesta, [&prubeh](int64_t hotovo, int64_t celkem) {
            // A range of 0 to 0 would turn the bar into a busy indicator, hence at least 1.
            // Setting the value of a modal progress dialog also processes events, which lets a
            // click on "Zrušit" be noticed.
            prubeh.setMaximum(static_cast<int>(std::max<int64_t>(celkem, 1)));
            prubeh.setValue(static_cast<int>(hotovo));
            return !prubeh.wasCanceled();
        });
    // Tested before Ok, so a stop by the user ends without an error message.
    if (v.Zruseno) {
        return false;
    }
    if (!v.Ok) {
        Prostredi().Zpravy.Chyba(v.Chyba);
        return false;
    }
    ex.Ulozeno = cil->Cesta;
    return true;
}

}  // namespace diskotar
