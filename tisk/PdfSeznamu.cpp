/*
 * Draws the list report into memory as an A4 PDF and writes the bytes to disk only once the
 * drawing has succeeded, so a stopped or failed drawing never reaches the target file.
 * UlozSeznamDoPdf expects a tab that is already built; UlozSeznamSbirkyDoPdf builds the collection
 * tab first, starts Qt's GUI side if nothing has, and hands over to it. An error leaves a Czech
 * message in chyba, a stop by the caller does not.
 */
#include "tisk/PdfSeznamu.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPdfWriter>
#include <memory>
#include <span>

#include "catalogue/TNMediaList.h"
#include "catalogue/Zalozky.h"
#include "core/Soubor.h"
#include "tisk/TiskSeznamu.h"

namespace diskotar {

TNVysledekTisku UlozSeznamDoPdf(const TNMediaList& db, int32_t rezim, const std::filesystem::path& soubor,
                                std::string& chyba, const TNPrubehTisku& prubeh) {
    QByteArray data;
    {
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setTitle(QString::fromUtf8("Seznam záznamů"));
        pdf.setCreator(QStringLiteral("Diskotar"));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        bool zastaveno = false;
        // VytiskniSeznam returns false for a stop as well as for a device error, so the wrapper
        // remembers which it was. An empty prubeh means go on.
        const TNPrubehTisku hlidac = [&](int64_t hotovo, int64_t celkem) {
            zastaveno = prubeh && !prubeh(hotovo, celkem);
            return !zastaveno;
        };
        if (!VytiskniSeznam(pdf, db, rezim, hlidac)) {
            if (zastaveno) {
                return TNVysledekTisku::Zruseno;
            }
            chyba = "Sestavu se nepodařilo vykreslit.";
            return TNVysledekTisku::Chyba;
        }
    }
    BezpecnyZapis zapis(soubor);
    zapis.Zapis(
        std::span(reinterpret_cast<const uint8_t*>(data.constData()), static_cast<size_t>(data.size())));
    if (!zapis.Dokonci().Ok()) {
        chyba = "Soubor PDF se nepodařilo zapsat.";
        return TNVysledekTisku::Chyba;
    }
    return TNVysledekTisku::Hotovo;
}

bool UlozSeznamSbirkyDoPdf(TNMediaList& db, const std::filesystem::path& soubor, std::string& chyba) {
    // Fonts and painting need Qt's GUI side; the tool has no window, so it draws offscreen.
    std::unique_ptr<QGuiApplication> aplikace;
    if (QGuiApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // QGuiApplication keeps using argc and argv for as long as it lives, hence the static
        // storage.
        static int argc = 1;
        static char nazev[] = "diskotar-cli";
        static char* argv[] = {nazev, nullptr};
        aplikace = std::make_unique<QGuiApplication>(argc, argv);
    }
    // The report reads db.Zalozka and that tab's filter, so both are set up before drawing; db
    // stays on this tab afterwards.
    db.Zalozka = ZalozkaDatabaze;
    db.Filtry[ZalozkaDatabaze].Zastaraly = true;
    if (!SestavZalozku(db, 0, nullptr)) {
        chyba = "Seznam záznamů se nepodařilo sestavit (nedostatek paměti).";
        return false;
    }
    return UlozSeznamDoPdf(db, 0, soubor, chyba) == TNVysledekTisku::Hotovo;
}

}  // namespace diskotar
