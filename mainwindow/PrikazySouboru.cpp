/*
 * Runs the commands that replace, save or back up the database file. A command that replaces the
 * open database first passes ZeptejSeNaUlozeni and stops when that returns false; an open or a
 * restore then ends in PouzijOtevreni, which brings the window in line with the result. Ulozit and
 * UlozitJako meet in UlozDo, where the callbacks refresh the status and the check marks, while
 * closing saves through a callback of its own. The platform's dialogs may be absent, and a command
 * that needs one then stops.
 */
#include "mainwindow/PrikazySouboru.h"

#include "catalogue/TNDatabaze.h"
#include "core/ZalohaSouboru.h"
#include "dialog/NazvyStranek.h"
#include "mainwindow/OtazkyUlozeni.h"
#include "mainwindow/PrikazyZalozek.h"
#include "mainwindow/TNProstredi.h"
#include "platform/IDialogySouboru.h"
#include "platform/IZpravy.h"
#include "settings/DialogySouboru.h"
#include "settings/KliceNastaveni.h"
#include "settings/PrenosnaInstalace.h"

namespace diskotar {

namespace {

constexpr const char* DatabazeZmenena = "Databáze byla změněna.\nPřejete si soubor uložit?";

TNDotazNaSoubor DotazDatabaze(const char* titulek, const char* filtr) {
    TNDotazNaSoubor dotaz;
    dotaz.Titulek = titulek;
    dotaz.Filtr = filtr;
    dotaz.VychoziPripona = "dtb";
    return dotaz;
}

// The name a save dialog proposes: the database's own, or after a restore the backup's.
std::string NavrhovanyNazev(TNProstredi& p) {
    // An empty path has an empty filename(), and the name then comes from the backup the covers
    // were restored from. A path D:/data/filmy.dtb proposes filmy.dtb; with neither source the
    // proposal is empty.
    const std::filesystem::path soubor = p.HodnotyDatabaze_.SouborMediaList();
    return (soubor.filename().empty() ? p.Databaze.Obaly.ZdrojObnovenychObalu() : soubor).filename().string();
}

}  // namespace

// poUlozeni, poZmene and zadatHeslo may be empty, as they are tested before a call; otevri is
// called without a test and has to be set.
PrikazySouboru::PrikazySouboru(TNProstredi& p, PrikazyZalozek& zalozky, OtevreniStranky otevri,
                               std::function<void()> poUlozeni, std::function<void()> poZmene,
                               std::function<void()> zadatHeslo)
    : m_p(p),
      m_zalozky(zalozky),
      m_otevri(std::move(otevri)),
      m_poUlozeni(std::move(poUlozeni)),
      m_poZmene(std::move(poZmene)),
      m_zadatHeslo(std::move(zadatHeslo)) {}

bool PrikazySouboru::ZeptejSeNaUlozeni(const char* text, bool* odmitnuto) {
    // The qualified name is needed because this member hides the free function. Saving goes
    // through Ulozit, so a database without a file gets the save dialog.
    return diskotar::ZeptejSeNaUlozeni(
        m_p, m_p.Db.Zmenena, text, "Uložení databáze", [this] { Ulozit(); }, odmitnuto);
}

void PrikazySouboru::Novy() {
    if (!ZeptejSeNaUlozeni(DatabazeZmenena)) {
        return;
    }
    // The old path is dropped only after the question, because the old database may still be saved
    // there.
    m_p.Setup.Nastav(nastaveni::SouborMediaList, TNString());
    m_p.Db.Vyprazdni();
    m_zalozky.PouzijSloupce();
    Vlastnosti();
}

void PrikazySouboru::Vlastnosti() {
    if (m_otevri(stranka::VlastnostiDatabaze, 0, 0)) {
        // The rebuilt tab also renews the heading, which carries the database's name.
        m_zalozky.ObnovPohled();
    }
}

void PrikazySouboru::Otevrit() {
    // The question comes before the dialog, so cancelling the dialog afterwards still leaves the
    // current database open.
    if (!ZeptejSeNaUlozeni(DatabazeZmenena) || !m_p.Platforma.Dialogy) {
        return;
    }
    TNDotazNaSoubor dotaz =
        DotazDatabaze("Otevřít databázi...", "Kavilon Diskotar|*.dtb|Všechny soubory|*.*");
    dotaz.NazevSouboru = m_p.HodnotyDatabaze_.SouborMediaList().filename().string();
    if (const auto volba =
            OtevritDialog(*m_p.Platforma.Dialogy, m_p.Setup, dotaz, TNDruhDialogu::DatovySoubor)) {
        // Opening applies the columns and shows the list.
        OtevriDatabazi(volba->Cesta);
    }
}

bool PrikazySouboru::OtevritSoubor(const std::filesystem::path& cesta) {
    if (!ZeptejSeNaUlozeni(DatabazeZmenena)) {
        return false;
    }
    OtevriDatabazi(cesta);
    return true;
}

void PrikazySouboru::OtevriDatabazi(const std::filesystem::path& cesta) {
    TNVysledekOtevreni otevreni;
    {
        // The inner block takes the hourglass down before PouzijOtevreni, which may show a message
        // or ask for the password.
        TNPresypaciHodiny hodiny(m_p.Platforma.Hodiny);
        otevreni = m_p.Databaze.OtevriDatabazi(cesta, true);
    }
    PouzijOtevreni(otevreni);
}

void PrikazySouboru::PouzijOtevreni(const TNVysledekOtevreni& otevreni) {
    // The rows refer to records by index, so the old ones go before the message appears;
    // PouzijSloupce then fills the list from the new state. The password comes last, over a window
    // that is already up to date.
    m_zalozky.VyprazdniSeznam();
    otevreni.ZobrazZpravu(m_p.Zpravy());
    m_zalozky.PouzijSloupce();
    if (otevreni.Stav == TNStavOtevreni::CekaNaHeslo && m_zadatHeslo) {
        m_zadatHeslo();
    }
}

bool PrikazySouboru::Ulozit() {
    // A path under four characters counts as no file: an empty one, or a bare "C:\" with its
    // three, turns the command into a save under a new name.
    if (m_p.Db.SouborDatabaze.Delka() < 4) {
        return UlozitJako();
    }
    return UlozDo(std::filesystem::path(m_p.Db.SouborDatabaze.Utf8()));
}

bool PrikazySouboru::UlozDo(const std::filesystem::path& cesta) {
    bool ulozeno = false;
    {
        TNPresypaciHodiny hodiny(m_p.Platforma.Hodiny);
        ulozeno = m_p.Databaze.UlozDatabazi(cesta, true, true);
    }
    // Both callbacks run after a failed save as well, so the window follows the real state; the
    // result is returned only after them.
    if (m_poUlozeni) {
        m_poUlozeni();
    }
    // A failed automatic backup has switched its setting off; the check mark follows.
    if (m_poZmene) {
        m_poZmene();
    }
    return ulozeno;
}

bool PrikazySouboru::UlozitJako() {
    if (!m_p.Platforma.Dialogy) {
        return false;
    }
    TNDotazNaSoubor dotaz = DotazDatabaze("Uložit databázi jako...", "Kavilon Diskotar|*.dtb");
    dotaz.NazevSouboru = NavrhovanyNazev(m_p);
    const auto volba =
        UlozitJakoDialog(*m_p.Platforma.Dialogy, m_p.Setup, dotaz, TNDruhDialogu::DatovySoubor);
    // A cancelled dialog leaves volba empty, and the command reports false without saving.
    return volba && UlozDo(volba->Cesta);
}

void PrikazySouboru::PrepniFlashDisk() {
    TNDopadyPrenosneInstalace dopady;
    // The new state passed in is not used: m_poZmene takes no argument, so its handler reads the
    // state itself.
    dopady.NastavZaskrtnuti = [this](bool) {
        if (m_poZmene) {
            m_poZmene();
        }
    };
    dopady.OznacDataZmenena = [this] {
        // The address book keeps its own changed flag, so it has to be marked beside the database.
        m_p.Kontakty.Zmeneno = true;
        m_p.Db.NastavZmeny(false, true);
    };
    PrepniPrenosnouInstalaci(m_p.Slozky, m_p.Setup, m_p.Uzivatele, m_p.Zpravy(), dopady);
}

void PrikazySouboru::UkazCestu() {
    UkazCestuDatabaze(m_p.Setup, m_p.Zpravy());
}

void PrikazySouboru::Zalohovat() {
    if (!m_p.Platforma.Dialogy) {
        return;
    }
    TNDotazNaSoubor dotaz = DotazDatabaze("Zálohovat databázi Kavilon Diskotar...", "Kavilon Diskotar|*.dtb");
    // The proposed name is built from the current file and the present time.
    dotaz.NazevSouboru = NazevJednorazoveZalohy(m_p.HodnotyDatabaze_.SouborMediaList(), TNHodiny::Ted());
    dotaz.PocatecniSlozka = m_p.HodnotyDatabaze_.SlozkaDat();
    if (const auto volba =
            UlozitJakoDialog(*m_p.Platforma.Dialogy, m_p.Setup, dotaz, TNDruhDialogu::Zaloha)) {
        TNPresypaciHodiny hodiny(m_p.Platforma.Hodiny);
        m_p.Databaze.ZalohujJednorazove(volba->Cesta);
    }
}

void PrikazySouboru::ObnovitZeZalohy() {
    if (!ZeptejSeNaUlozeni("Právě otevřená databáze byla změněna.\nPřejete si soubor uložit?") ||
        !m_p.Platforma.Dialogy) {
        return;
    }
    TNDotazNaSoubor dotaz =
        DotazDatabaze("Obnovit databázi Kavilon Diskotar...", "Kavilon Diskotar|*.dtb|Všechny soubory|*.*");
    dotaz.PocatecniSlozka = m_p.HodnotyDatabaze_.SlozkaDat();
    if (const auto volba = OtevritDialog(*m_p.Platforma.Dialogy, m_p.Setup, dotaz, TNDruhDialogu::Zaloha)) {
        // Opening the backup applies the columns and shows the list.
        TNVysledekOtevreni otevreni;
        {
            TNPresypaciHodiny hodiny(m_p.Platforma.Hodiny);
            otevreni = m_p.Databaze.ObnovZeZalohy(volba->Cesta);
        }
        // A restored backup takes the same path as an opened file, the password request included.
        PouzijOtevreni(otevreni);
    }
}

void PrikazySouboru::PrepniAutomatickeZalohovani() {
    const bool zapnuto = !m_p.Setup.Vrat(nastaveni::PovolitZalohovaniMediaListu);
    m_p.Setup.Nastav(nastaveni::PovolitZalohovaniMediaListu, zapnuto);
    // Only switching on opens the page. Its result is not read, so leaving the page without saving
    // does not take the switch back here.
    if (zapnuto) {
        m_otevri(stranka::AutomatickeZalohovani, 0, 0);
    }
}

bool PrikazySouboru::UlozPriZavreni(bool odmitnuto) {
    // Only the texts, paths and the save itself are supplied here; the shared routine decides what
    // to ask and whether closing may go on.
    TNUlozeniPriZavreni soubor;
    soubor.Zmeneno = m_p.Db.Zmenena;
    soubor.Odmitnuto = odmitnuto;
    soubor.Cesta = m_p.HodnotyDatabaze_.SouborMediaList();
    soubor.NazevSouboru = m_p.Db.SouborDatabaze.Utf8();
    soubor.OtazkaNeulozeno = "Databáze není uložena.\nPřejete si ji uložit do souboru?";
    soubor.TitulekNeulozeno = "Neuloženo";
    soubor.Dotaz = DotazDatabaze("Uložit databázi jako...", "Kavilon Diskotar|*.dtb");
    soubor.Dotaz.NazevSouboru = NavrhovanyNazev(m_p);
    soubor.KlicCesty = &nastaveni::SouborMediaList;
    // UlozDo is bypassed, so the status and check mark callbacks do not run for a window that is
    // closing.
    soubor.Uloz = [this](const std::filesystem::path& cesta) {
        return m_p.Databaze.UlozDatabazi(cesta, true, true);
    };
    soubor.OtazkaPoChybe =
        "Při ukládání datového souboru došlo k chybě a ukončením programu může dojít ke ztrátě dat!\n"
        "Opravdu si přejete program ukončit bez uložení?\nDoporučujeme zvolit NE a poté v menu Soubor "
        "příkaz Uložit jako...";
    return diskotar::UlozPriZavreni(m_p, soubor);
}

}  // namespace diskotar
