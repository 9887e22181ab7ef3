/*
 * Reads a chosen file, lets the import page take its records over, and then shows where they
 * landed. Importovat keeps the job in one local object, which the page reaches through
 * m_dialogy->Import and from which the counts and the first new index are read afterwards.
 * NastavImport has to come first, as Importovat does nothing without m_dialogy.
 */
#include <string>
#include <utility>

#include "catalogue/TNMediaList.h"
#include "catalogue/Zalozky.h"
#include "dialog/NazvyStranek.h"
#include "dialog/TNProstrediDialogu.h"
#include "dialog/import/PripravaImportu.h"
#include "mainwindow/PrikazySouboru.h"
#include "mainwindow/PrikazyZalozek.h"
#include "mainwindow/TNProstredi.h"
#include "platform/IDialogySouboru.h"
#include "platform/IZpravy.h"
#include "settings/DialogySouboru.h"

namespace diskotar {

void PrikazySouboru::NastavImport(TNProstrediDialogu* dialogy, std::function<void(int32_t)> zobrazInformaci) {
    // The pointer is not owned: the object has to live as long as the commands use it.
    m_dialogy = dialogy;
    m_zobrazInformaci = std::move(zobrazInformaci);
}

void PrikazySouboru::Importovat() {
    if (!m_p.Platforma.Dialogy || m_dialogy == nullptr) {
        return;
    }
    TNDotazNaSoubor dotaz;
    dotaz.Titulek = "Importovat...";
    dotaz.Filtr =
        "Podporované soubory|*.tc;*.xml;*.csv|Sbírka Tellico|*.tc;*.xml|Tabulka CSV|*.csv|Všechny "
        "soubory|*.*";
    const auto volba = OtevritDialog(*m_p.Platforma.Dialogy, m_p.Setup, dotaz, TNDruhDialogu::DatovySoubor);
    if (!volba) {
        return;
    }
    TNPripravaImportu priprava;
    priprava.Soubor = volba->Cesta;
    {
        TNPresypaciHodiny hodiny(m_p.Platforma.Hodiny);
        priprava.Vstup = NactiImport(m_p.Setup, priprava.Soubor);
    }
    // A file that cannot be read ends here with its reason, before the page opens.
    if (!priprava.Vstup.Davka.Ok) {
        m_p.Zpravy().Chyba("Soubor nelze importovat.\n" + priprava.Vstup.Davka.Chyba, "Import");
        return;
    }
    m_dialogy->Import = &priprava;
    const bool ulozeno = m_otevri(stranka::Import, 0, 0);
    // Cleared before any return, because priprava ends with this method.
    m_dialogy->Import = nullptr;
    if (!ulozeno) {
        return;
    }
    std::string titulek = "Importováno záznamů: " + std::to_string(priprava.Pridano);
    // With 12 records and 2 contacts the title ends in "12, nových kontaktů: 2"; with no new
    // contact that part is left out.
    if (priprava.NovychKontaktu > 0) {
        titulek += ", nových kontaktů: " + std::to_string(priprava.NovychKontaktu);
    }
    const int32_t i = m_p.Global.Informace.PridejInformaci(
        TNString::ZUtf8(titulek), TNString::ZUtf8("Ze souboru " + priprava.Soubor.filename().string()), false,
        0, 7);
    if (i >= 0 && m_zobrazInformaci) {
        m_zobrazInformaci(i);
    }
    // The first new record becomes the current row of its tab (a wish-list book of a
    // library export stands on the wish list), so the user sees where the import went.
    int32_t zalozka = ZalozkaDatabaze;
    // A negative index, or one past the end, keeps the database tab; ZobrazZalozku then finds no
    // row to move to.
    if (priprava.PrvniNovy >= 0 && priprava.PrvniNovy < m_p.Db.Pocet()) {
        const TNMediaItem& z = m_p.Db.Zaznamy[static_cast<size_t>(priprava.PrvniNovy)];
        for (const int32_t t : {ZalozkaDatabaze, ZalozkaSeznamPrani, ZalozkaSmazane}) {
            if (PatriDoZalozky(z, t, false)) {
                zalozka = t;
                break;
            }
        }
    }
    m_zalozky.ZobrazZalozku(zalozka, priprava.PrvniNovy);
    if (m_poZmene) {
        m_poZmene();
    }
}

}  // namespace diskotar
