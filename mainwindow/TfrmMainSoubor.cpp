// The file, backup and contacts-file commands of the main window.
#include <QAction>
#include <cstdio>
#include <mutex>

#include "dialog/Stranky.h"
#include "gui/TextQt.h"
#include "mainwindow/TNProstredi.h"
#include "mainwindow/TfrmMain.h"
#include "platform/IDialogySouboru.h"
#include "platform/IZpravy.h"
#include "settings/DialogySouboru.h"
#include "settings/PrenosnaInstalace.h"

namespace diskotar {

namespace {

// Runs the menu commands that create, open, save, back up and restore the database and the
// contacts, with a few commands for paths and the home page beside them. A command that would
// replace loaded data first asks about unsaved changes and stops when the answer is false. The
// file commands then fill a TNDotazNaSoubor, show an open or save dialog and hand the chosen path
// to the database or contacts object. The dialog service may be null, so it is tested before it is
// dereferenced, and a dismissed dialog gives an empty result that ends the command. The save
// commands return bool so that a caller can tell whether the data was written.
std::string NazevSouboru(const std::filesystem::path& cesta) {
    return cesta.filename().string();
}

}  // namespace

void TfrmMain::mnuNovyClick() {
    // A false result ends the command before anything is touched, so the open database and its
    // stored path stay as they were.
    if (!ZeptejSeNaUlozeniDatabaze("Databáze byla změněna.\nPřejete si soubor uložit?")) {
        return;
    }
    m_p.Setup.Nastav(nastaveni::SouborMediaList, TNString());
    {
        // The lock covers just the swap to the empty database. The block releases it before
        // PouzijSloupce rebuilds the list and before a dialog can open and wait for the user.
        std::unique_lock zamek(m_p.Db.Zamek);
        m_p.Db.NovaDatabaze();
    }
    PouzijSloupce();
    if (JeStrankaRegistrovana("VlastnostiDatabaze")) {
        UniDialog("VlastnostiDatabaze", 0, 0);
    }
}

void TfrmMain::mnuOtevritClick() {
    // The question comes before the file dialog, so the old data is already dealt with when a new
    // file is picked. Cancelling the dialog afterwards still leaves the current database open.
    if (!ZeptejSeNaUlozeniDatabaze("Databáze byla změněna.\nPřejete si soubor uložit?") ||
        !m_p.Platforma.Dialogy) {
        return;
    }
    TNDotazNaSoubor dotaz;
    dotaz.Titulek = "Otevřít databázi...";
    dotaz.Filtr = "Kavilon Diskotar|*.dtb|Všechny soubory|*.*";
    dotaz.NazevSouboru = NazevSouboru(m_p.HodnotyDatabaze_.SouborMediaList());
    dotaz.VychoziPripona = "dtb";
    const auto volba = OtevritDialog(*m_p.Platforma.Dialogy, m_p.Setup, dotaz, TNDruhDialogu::DatovySoubor);
    if (!volba) {
        return;
    }
    // Opening applies the columns and shows the list.
    OtevriDatabazi(volba->Cesta);
}

bool TfrmMain::mnuUlozitClick() {
    // A path shorter than 4 characters counts as no file yet. Length 3, as in a bare "C:\", goes
    // to Save As, while length 4 is saved in place without asking.
    if (m_p.Db.SouborDatabaze.Delka() < 4) {
        return mnuUlozitJakoClick();
    }
    TNPresypaciHodiny hodiny(m_p.Platforma.Hodiny);
    const bool ulozeno =
        m_p.Databaze.UlozDatabazi(std::filesystem::path(m_p.Db.SouborDatabaze.Utf8()), true, true);
    AktualizujStav();
    return ulozeno;
}

// False covers a missing dialog service, a cancelled dialog and a failed write alike, so a caller
// must read it as "not saved" and not as "cancelled".
bool TfrmMain::mnuUlozitJakoClick() {
    if (!m_p.Platforma.Dialogy) {
        return false;
    }
    TNDotazNaSoubor dotaz;
    dotaz.Titulek = "Uložit databázi jako...";
    dotaz.Filtr = "Kavilon Diskotar|*.dtb";
    dotaz.NazevSouboru = NazevSouboru(m_p.HodnotyDatabaze_.SouborMediaList());
    dotaz.VychoziPripona = "dtb";
    const auto volba =
        UlozitJakoDialog(*m_p.Platforma.Dialogy, m_p.Setup, dotaz, TNDruhDialogu::DatovySoubor);
    if (!volba) {
        return false;
    }
    TNPresypaciHodiny hodiny(m_p.Platforma.Hodiny);
    const bool ulozeno = m_p.Databaze.UlozDatabazi(volba->Cesta, true, true);
    AktualizujStav();
    return ulozeno;
}

void TfrmMain::mnuFlashDiskClick() {
    // PrepniPrenosnouInstalaci reaches back into the window through these two callbacks. They
    // capture this and live in a local object, so they are meant for use during the call.
    TNDopadyPrenosneInstalace dopady;
    dopady.NastavZaskrtnuti = [this](bool zapnuto) { Akce("mnuFlashDisk")->setChecked(zapnuto); };
    dopady.OznacDataZmenena = [this] {
        // Contacts and database are both flagged as unsaved. The false asks for no new build of
        // the tabs, since no record has changed.
        m_p.Kontakty.Zmeneno = true;
        m_p.Db.NastavZmeny(false, true);
    };
    PrepniPrenosnouInstalaci(m_p.Slozky, m_p.Setup, m_p.Uzivatele, m_p.Zpravy(), dopady);
    // Qt flips a checkable action by itself when it is clicked. Reading the state back from Slozky
    // puts the mark right when the switch did not take place.
    Akce("mnuFlashDisk")->setChecked(m_p.Slozky.Prenosna());
}

void TfrmMain::mnuAktualniSouborDatabazeClick() {
    UkazCestuDatabaze(m_p.Setup, m_p.Zpravy());
}

void TfrmMain::mnuHomepageClick() {
    m_p.OtevriWebovouStranku(std::string(m_p.Setup.Vrat(nastaveni::Homepage).Pohled()), true);
}

// --- backups ---

void TfrmMain::mnuZalohovatDBClick() {
    if (!m_p.Platforma.Dialogy) {
        return;
    }
    TNDotazNaSoubor dotaz;
    dotaz.Titulek = "Zálohovat databázi Kavilon Diskotar...";
    dotaz.Filtr = "Kavilon Diskotar|*.dtb";
    dotaz.VychoziPripona = "dtb";
    const TNDatumCas dnes = TNHodiny::Ted();
    char navrh[160];
    // The proposed name puts the date before the current file name, padded with zeros (month 5
    // prints as 05) so that backups sort by date in a folder. snprintf keeps the result within the
    // 160 bytes, terminator included.
    std::snprintf(navrh, sizeof navrh, "Záloha %04u-%02u-%02u %s", static_cast<unsigned>(dnes.Rok),
                  static_cast<unsigned>(dnes.Mesic), static_cast<unsigned>(dnes.Den),
                  m_p.HodnotyDatabaze_.SouborMediaList().filename().string().c_str());
    dotaz.NazevSouboru = navrh;
    const auto volba = UlozitJakoDialog(*m_p.Platforma.Dialogy, m_p.Setup, dotaz, TNDruhDialogu::Zaloha);
    if (volba) {
        TNPresypaciHodiny hodiny(m_p.Platforma.Hodiny);
        m_p.Databaze.ZalohujJednorazove(volba->Cesta);
    }
}

void TfrmMain::mnuObnovitDBClick() {
    if (!ZeptejSeNaUlozeniDatabaze("Právě otevřená databáze byla změněna.\nPřejete si soubor uložit?") ||
        !m_p.Platforma.Dialogy) {
        return;
    }
    TNDotazNaSoubor dotaz;
    dotaz.Titulek = "Obnovit databázi Kavilon Diskotar...";
    dotaz.Filtr = "Kavilon Diskotar|*.dtb|Všechny soubory|*.*";
    dotaz.VychoziPripona = "dtb";
    const auto volba = OtevritDialog(*m_p.Platforma.Dialogy, m_p.Setup, dotaz, TNDruhDialogu::Zaloha);
    if (!volba) {
        return;
    }
    // Opening the backup applies the columns and shows the list.
    TNPresypaciHodiny hodiny(m_p.Platforma.Hodiny);
    std::unique_lock zamek(m_p.Db.Zamek);
    m_p.Databaze.ObnovZeZalohy(volba->Cesta);
}

void TfrmMain::mnuPovolitAutomatickeZalohovaniDBClick() {
    // The new value is the opposite of the stored setting, not of the action's check mark. Writing
    // it to both keeps the two in step.
    const bool zapnuto = !m_p.Setup.Vrat(nastaveni::PovolitZalohovaniMediaListu);
    m_p.Setup.Nastav(nastaveni::PovolitZalohovaniMediaListu, zapnuto);
    Akce("mnuPovolitAutomatickeZalohovaniDB")->setChecked(zapnuto);
    // The settings page opens just on switching on; switching off needs no further input.
    if (zapnuto && JeStrankaRegistrovana("AutomatickeZalohovani")) {
        UniDialog("AutomatickeZalohovani", 0, 0);
    }
}

void TfrmMain::mnuPovolitAutomatickeZalohovaniKontaktuClick() {
    const bool zapnuto = !m_p.Setup.Vrat(nastaveni::PovolitZalohovaniKontaktu);
    m_p.Setup.Nastav(nastaveni::PovolitZalohovaniKontaktu, zapnuto);
    Akce("mnuPovolitAutomatickeZalohovaniKontaktu")->setChecked(zapnuto);
    if (zapnuto && JeStrankaRegistrovana("AutomatickeZalohovani")) {
        // The same page serves both kinds of backup. Index 1 is passed for the contacts, where the
        // database command passes 0.
        UniDialog("AutomatickeZalohovani", 1, 0);
    }
}

void TfrmMain::mnuZalohovatKontaktyClick() {
    if (!m_p.Platforma.Dialogy) {
        return;
    }
    TNDotazNaSoubor dotaz;
    dotaz.Titulek = "Zálohovat kontakty...";
    dotaz.Filtr = "Kontakty|*.dat";
    dotaz.VychoziPripona = "dat";
    dotaz.NazevSouboru = NazevSouboru(m_p.HodnotyKontaktu_.SouborKontakty());
    const auto volba = UlozitJakoDialog(*m_p.Platforma.Dialogy, m_p.Setup, dotaz, TNDruhDialogu::Zaloha);
    if (!volba) {
        return;
    }
    bool ulozeno = false;
    {
        // The inner block ends the hourglass object before the message below opens, so it does not
        // last while the user reads.
        TNPresypaciHodiny hodiny(m_p.Platforma.Hodiny);
        // Backing up and restoring pass false here, while the ordinary open and save of the
        // contacts pass true. Keep the difference when copying these calls.
        ulozeno = m_p.Kontakty.UlozSoubor(volba->Cesta, false);
    }
    // Success alone is announced here; a failed write brings no message from this method.
    if (ulozeno) {
        m_p.Zpravy().Zobraz(
            "Databáze kontaktů byla úspěšně zálohována do souboru " + NazevSouboru(volba->Cesta),
            "Zálohováno", TNIkona::Informace, TNTlacitka::OK);
    }
}

void TfrmMain::mnuObnovitKontaktyClick() {
    if (!ZeptejSeNaUlozeniKontaktu() || !m_p.Platforma.Dialogy) {
        return;
    }
    TNDotazNaSoubor dotaz;
    dotaz.Titulek = "Obnovit kontakty ze zálohy...";
    dotaz.Filtr = "Kontakty|*.dat|Všechny soubory|*.*";
    dotaz.VychoziPripona = "dat";
    const auto volba = OtevritDialog(*m_p.Platforma.Dialogy, m_p.Setup, dotaz, TNDruhDialogu::Zaloha);
    if (volba) {
        TNPresypaciHodiny hodiny(m_p.Platforma.Hodiny);
        m_p.Kontakty.NactiSoubor(volba->Cesta, false);
    }
}

// --- the contacts file ---

void TfrmMain::mnuSouborKontaktuNovyClick() {
    if (!ZeptejSeNaUlozeniKontaktu()) {
        return;
    }
    // The stored path is cleared together with the list, so the setting does not go on naming the
    // old file once the contacts are empty.
    m_p.Setup.Nastav(nastaveni::SouborKontakty, TNString());
    m_p.Kontakty.Vycisti();
}

void TfrmMain::mnuSouborKontaktuOtevritClick() {
    if (!ZeptejSeNaUlozeniKontaktu() || !m_p.Platforma.Dialogy) {
        return;
    }
    TNDotazNaSoubor dotaz;
    dotaz.Titulek = "Otevřít kontakty...";
    dotaz.Filtr = "Kontakty|*.dat|Všechny soubory|*.*";
    dotaz.VychoziPripona = "dat";
    dotaz.NazevSouboru = NazevSouboru(m_p.HodnotyKontaktu_.SouborKontakty());
    if (const auto volba =
            OtevritDialog(*m_p.Platforma.Dialogy, m_p.Setup, dotaz, TNDruhDialogu::DatovySoubor)) {
        TNPresypaciHodiny hodiny(m_p.Platforma.Hodiny);
        m_p.Kontakty.NactiSoubor(volba->Cesta, true);
    }
}

bool TfrmMain::mnuSouborKontaktuUlozitClick() {
    const std::filesystem::path cesta = m_p.HodnotyKontaktu_.SouborKontakty();
    // The same limit as for the database, written the other way round: 3 characters or fewer go to
    // Save As, 4 or more are saved directly.
    if (cesta.native().size() <= 3) {
        return mnuSouborKontaktuUlozitJakoClick();
    }
    TNPresypaciHodiny hodiny(m_p.Platforma.Hodiny);
    return m_p.Kontakty.UlozSoubor(cesta, true);
}

bool TfrmMain::mnuSouborKontaktuUlozitJakoClick() {
    if (!m_p.Platforma.Dialogy) {
        return false;
    }
    TNDotazNaSoubor dotaz;
    dotaz.Titulek = "Uložit kontakty jako...";
    dotaz.Filtr = "Kontakty|*.dat";
    dotaz.VychoziPripona = "dat";
    dotaz.NazevSouboru = NazevSouboru(m_p.HodnotyKontaktu_.SouborKontakty());
    const auto volba =
        UlozitJakoDialog(*m_p.Platforma.Dialogy, m_p.Setup, dotaz, TNDruhDialogu::DatovySoubor);
    if (!volba) {
        return false;
    }
    TNPresypaciHodiny hodiny(m_p.Platforma.Hodiny);
    // The result of the write is passed on unchanged, so mnuSouborKontaktuUlozitClick returns the
    // same answer when it falls through to this method.
    return m_p.Kontakty.UlozSoubor(volba->Cesta, true);
}

void TfrmMain::mnuCestaKontaktuClick() {
    const std::filesystem::path cesta = m_p.HodnotyKontaktu_.SouborKontakty();
    m_p.Zpravy().Zobraz("Aktuální soubor kontaktů: \n" + cesta.string(), "Cesta souboru kontaktů",
                        TNIkona::Informace, TNTlacitka::OK);
}

}  // namespace diskotar
