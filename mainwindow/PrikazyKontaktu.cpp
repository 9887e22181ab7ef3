/*
 * Runs the commands on the address book's file, from the menu as well as at closing. Commands that
 * replace the book first go through ZeptejSeNaUlozeni, whose Yes leads back to Ulozit, and that
 * turns to UlozitJako when no usable path is set. Loading and saving are done by m_p.Kontakty,
 * while the current path comes from m_p.HodnotyKontaktu_. Backups use the same calls with false as
 * the last argument, where the working file passes true.
 */
#include "mainwindow/PrikazyKontaktu.h"

#include "core/ZalohaSouboru.h"
#include "dialog/NazvyStranek.h"
#include "mainwindow/OtazkyUlozeni.h"
#include "mainwindow/TNProstredi.h"
#include "platform/IDialogySouboru.h"
#include "platform/IZpravy.h"
#include "settings/DialogySouboru.h"
#include "settings/KliceNastaveni.h"

namespace diskotar {

namespace {

TNDotazNaSoubor DotazKontaktu(const char* titulek, const char* filtr) {
    TNDotazNaSoubor dotaz;
    dotaz.Titulek = titulek;
    dotaz.Filtr = filtr;
    dotaz.VychoziPripona = "dat";
    return dotaz;
}

}  // namespace

PrikazyKontaktu::PrikazyKontaktu(TNProstredi& p, OtevreniStranky otevri)
    : m_p(p), m_otevri(std::move(otevri)) {}

// The namespace prefix is needed: without it the name would find this member, which hides the free
// function with the other parameters.
bool PrikazyKontaktu::ZeptejSeNaUlozeni(bool* odmitnuto) {
    return diskotar::ZeptejSeNaUlozeni(
        m_p, m_p.Kontakty.Zmeneno, "Kontakty byly změněny.\nPřejete si soubor uložit?", "Uložení kontaktů",
        [this] { Ulozit(); }, odmitnuto);
}

int32_t PrikazyKontaktu::OznamNarozeniny() {
    int32_t posledni = -1;
    for (const TNNarozeniny& n : m_p.Kontakty.Narozeniny()) {
        const int32_t i = m_p.Global.Informace.PridejInformaci(
            TNString::ZUtf8(n.Text), TNString::ZUtf8(n.DruhyText), false, n.Index, 1);
        // An entry that was not accepted gives a negative index and leaves the earlier one in
        // place: results 4, -1 return 4, and results 4, -1, 5 return 5.
        if (i >= 0) {
            posledni = i;
        }
    }
    return posledni;
}

void PrikazyKontaktu::Novy() {
    if (!ZeptejSeNaUlozeni()) {
        return;
    }
    // Both steps wait for the question, since a Yes still saves the old contacts to the old path.
    // Cancel leaves path and contacts as they were.
    m_p.Setup.Nastav(nastaveni::SouborKontakty, TNString());
    m_p.Kontakty.Vycisti();
}

void PrikazyKontaktu::Otevrit() {
    if (!ZeptejSeNaUlozeni() || !m_p.Platforma.Dialogy) {
        return;
    }
    TNDotazNaSoubor dotaz = DotazKontaktu("Otevřít kontakty...", "Kontakty|*.dat|Všechny soubory|*.*");
    // Only the file name is offered, without its folder.
    dotaz.NazevSouboru = m_p.HodnotyKontaktu_.SouborKontakty().filename().string();
    // A cancelled dialog gives no volba, and the contacts in memory stay as they are.
    if (const auto volba =
            OtevritDialog(*m_p.Platforma.Dialogy, m_p.Setup, dotaz, TNDruhDialogu::DatovySoubor)) {
        TNPresypaciHodiny hodiny(m_p.Platforma.Hodiny);
        m_p.Kontakty.NactiSoubor(volba->Cesta, true);
    }
}

bool PrikazyKontaktu::Ulozit() {
    const std::filesystem::path cesta = m_p.HodnotyKontaktu_.SouborKontakty();
    // A path of three characters or fewer, such as "C:\", names no file, so the user has to choose
    // one. The closing query uses the same limit.
    if (cesta.native().size() <= 3) {
        return UlozitJako();
    }
    TNPresypaciHodiny hodiny(m_p.Platforma.Hodiny);
    return m_p.Kontakty.UlozSoubor(cesta, true);
}

bool PrikazyKontaktu::UlozitJako() {
    // Without a dialog service there is no way to get a path, so this counts as not saved, just
    // like a cancelled dialog.
    if (!m_p.Platforma.Dialogy) {
        return false;
    }
    TNDotazNaSoubor dotaz = DotazKontaktu("Uložit kontakty jako...", "Kontakty|*.dat");
    dotaz.NazevSouboru = m_p.HodnotyKontaktu_.SouborKontakty().filename().string();
    const auto volba =
        UlozitJakoDialog(*m_p.Platforma.Dialogy, m_p.Setup, dotaz, TNDruhDialogu::DatovySoubor);
    if (!volba) {
        return false;
    }
    TNPresypaciHodiny hodiny(m_p.Platforma.Hodiny);
    return m_p.Kontakty.UlozSoubor(volba->Cesta, true);
}

void PrikazyKontaktu::UkazCestu() {
    m_p.Zpravy().Zobraz("Aktuální soubor kontaktů: \n" + m_p.HodnotyKontaktu_.SouborKontakty().string(),
                        "Cesta souboru kontaktů", TNIkona::Informace, TNTlacitka::OK);
}

void PrikazyKontaktu::Zalohovat() {
    if (!m_p.Platforma.Dialogy) {
        return;
    }
    TNDotazNaSoubor dotaz = DotazKontaktu("Zálohovat kontakty...", "Kontakty|*.dat");
    // The suggested name is made from the current file and the present time, and the dialog starts
    // in the data folder.
    dotaz.NazevSouboru = NazevJednorazoveZalohy(m_p.HodnotyKontaktu_.SouborKontakty(), TNHodiny::Ted());
    dotaz.PocatecniSlozka = m_p.HodnotyKontaktu_.SlozkaDat();
    const auto volba = UlozitJakoDialog(*m_p.Platforma.Dialogy, m_p.Setup, dotaz, TNDruhDialogu::Zaloha);
    if (!volba) {
        return;
    }
    // The inner block destroys hodiny before either message opens, so the wait indication does not
    // last while the user reads it. The result is declared outside to survive the block.
    bool ulozeno = false;
    {
        TNPresypaciHodiny hodiny(m_p.Platforma.Hodiny);
        ulozeno = m_p.Kontakty.UlozSoubor(volba->Cesta, false);
    }
    // u8string gives UTF-8 on every platform, whereas string() on Windows uses the native narrow
    // encoding. The bytes are copied because std::u8string does not convert to std::string.
    const std::u8string nazev = volba->Cesta.filename().u8string();
    if (ulozeno) {
        m_p.Zpravy().Zobraz(
            "Databáze kontaktů byla úspěšně zálohována do souboru " + std::string(nazev.begin(), nazev.end()),
            "Zálohováno", TNIkona::Informace, TNTlacitka::OK);
    } else {
        // The address book's save reports no failed write of its own; a backup the user
        // asked for must not fail in silence.
        const std::u8string cesta = volba->Cesta.u8string();
        m_p.Zpravy().Zobraz("Soubor \"" + std::string(cesta.begin(), cesta.end()) +
                                "\" nelze otevřít pro zápis!\nDisk může být plný, chráněn proti zápisu nebo "
                                "nemáte právo zápisu do dané složky.",
                            "Soubor nelze uložit", TNIkona::Chyba, TNTlacitka::OK);
    }
}

void PrikazyKontaktu::ObnovitZeZalohy() {
    // Restoring replaces the contacts in memory just as opening does, hence the same question
    // first.
    if (!ZeptejSeNaUlozeni() || !m_p.Platforma.Dialogy) {
        return;
    }
    TNDotazNaSoubor dotaz =
        DotazKontaktu("Obnovit kontakty ze zálohy...", "Kontakty|*.dat|Všechny soubory|*.*");
    dotaz.PocatecniSlozka = m_p.HodnotyKontaktu_.SlozkaDat();
    if (const auto volba = OtevritDialog(*m_p.Platforma.Dialogy, m_p.Setup, dotaz, TNDruhDialogu::Zaloha)) {
        TNPresypaciHodiny hodiny(m_p.Platforma.Hodiny);
        m_p.Kontakty.NactiSoubor(volba->Cesta, false);
    }
}

// The new value is stored before the page opens, so the page already finds backups switched on.
// Switching off opens nothing.
void PrikazyKontaktu::PrepniAutomatickeZalohovani() {
    const bool zapnuto = !m_p.Setup.Vrat(nastaveni::PovolitZalohovaniKontaktu);
    m_p.Setup.Nastav(nastaveni::PovolitZalohovaniKontaktu, zapnuto);
    if (zapnuto) {
        m_otevri(stranka::AutomatickeZalohovani, 1, 0);
    }
}

// Works without question or dialog and writes straight to the current path; unchanged contacts
// cause no write.
void PrikazyKontaktu::UlozZmenene() {
    if (m_p.Kontakty.Zmeneno) {
        m_p.Kontakty.UlozSoubor(m_p.HodnotyKontaktu_.SouborKontakty(), true);
    }
}

// Only fills in the description of the address book; the questions, the dialog and the decision to
// refuse closing are in the shared function called at the end.
bool PrikazyKontaktu::UlozPriZavreni(bool odmitnuto) {
    TNUlozeniPriZavreni soubor;
    soubor.Zmeneno = m_p.Kontakty.Zmeneno;
    soubor.Odmitnuto = odmitnuto;
    soubor.Cesta = m_p.HodnotyKontaktu_.SouborKontakty();
    // This takes the whole path, as its length tells whether the file was ever saved. The dialog's
    // own NazevSouboru below takes just the last part.
    soubor.NazevSouboru = soubor.Cesta.string();
    soubor.OtazkaNeulozeno = "Kontakty nejsou uloženy.\nPřejete si soubor uložit?";
    soubor.TitulekNeulozeno = "Uložení kontaktů";
    soubor.Dotaz = DotazKontaktu("Uložit kontakty jako...", "Kontakty|*.dat");
    soubor.Dotaz.NazevSouboru = soubor.Cesta.filename().string();
    soubor.KlicCesty = &nastaveni::SouborKontakty;
    // The path comes in as a parameter because it may be the current one or one just chosen in the
    // dialog. The true matches what Ulozit passes.
    soubor.Uloz = [this](const std::filesystem::path& cesta) { return m_p.Kontakty.UlozSoubor(cesta, true); };
    soubor.OtazkaPoChybe =
        "Při ukládání souboru kontaktů došlo k chybě a ukončením programu může dojít ke ztrátě dat!\n"
        "Opravdu si přejete program ukončit bez uložení?\nDoporučujeme zvolit NE a poté v menu Kontakty "
        "příkaz Soubor kontaktů - Uložit jako...";
    return diskotar::UlozPriZavreni(m_p, soubor);
}

}  // namespace diskotar
