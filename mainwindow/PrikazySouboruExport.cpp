/*
 * Hands the selected or shown records of the current tab to the export page and reports the
 * outcome in the information bar. The page finds its data through m_dialogy->Export, which points
 * to a local object and is therefore set only while the page is open.
 */
#include <string>

#include "catalogue/TNMediaList.h"
#include "dialog/NazvyStranek.h"
#include "dialog/TNProstrediDialogu.h"
#include "dialog/export/PripravaExportu.h"
#include "mainwindow/PrikazySouboru.h"
#include "mainwindow/PrikazyZalozek.h"
#include "mainwindow/TNProstredi.h"
#include "platform/IZpravy.h"
#include "tisk/TiskSeznamu.h"

namespace diskotar {

void PrikazySouboru::Exportovat() {
    if (m_dialogy == nullptr) {
        return;
    }
    TNPripravaExportu ex;
    ex.Zaznamy = m_zalozky.ZobrazeneZaznamy();
    if (ex.Zaznamy.empty()) {
        m_p.Zpravy().Zobraz("Záložka neobsahuje žádný záznam, který by bylo možné exportovat.", "Export",
                            TNIkona::Informace, TNTlacitka::OK);
        return;
    }
    const std::string zalozka = NazevZalozky(m_p.Db.Zalozka).trimmed().toStdString();
    const size_t naZalozce = m_p.Db.Filtry[static_cast<size_t>(m_p.Db.Zalozka)].Polozky.size();
    // Fewer records than the tab holds means a selection: 3 of 10 are described as selected
    // records, while 10 selected of 10 read as the whole tab.
    ex.Popis = ex.Zaznamy.size() < naZalozce ? "vybrané záznamy záložky „" + zalozka + "“"
                                             : "záložka „" + zalozka + "“";
    ex.NazevSouboru = zalozka;
    m_dialogy->Export = &ex;
    const bool ulozeno = m_otevri(stranka::Export, 0, 0);
    m_dialogy->Export = nullptr;
    if (!ulozeno) {
        return;
    }
    const int32_t i = m_p.Global.Informace.PridejInformaci(
        TNString::ZUtf8("Exportováno záznamů: " + std::to_string(ex.Zaznamy.size())),
        TNString::ZUtf8("Do souboru " + ex.Ulozeno.filename().string()), false, 0, 7);
    if (i >= 0 && m_zobrazInformaci) {
        m_zobrazInformaci(i);
    }
}

}  // namespace diskotar
