#pragma once

#include <filesystem>
#include <functional>

#include "mainwindow/OtevreniStranky.h"

namespace diskotar {

class PrikazyZalozek;
class TNProstredi;
struct TNProstrediDialogu;
struct TNVysledekOtevreni;

// The commands on the database file: new, open, save, save as, the portable-mode
// switch, the path of the current file, and the database's backups. Also the
// database's part of closing the program.
class PrikazySouboru {
public:
    // poUlozeni runs after a save command (the status bar shows the saved state);
    // poZmene after a change the commands' check marks follow; zadatHeslo when an
    // opened database waits for its password.
    PrikazySouboru(TNProstredi& p, PrikazyZalozek& zalozky, OtevreniStranky otevri,
                   std::function<void()> poUlozeni, std::function<void()> poZmene,
                   std::function<void()> zadatHeslo = {});

    void Novy();
    void Otevrit();
    // "Otevřít..." on a file chosen outside the program (given to it at start or by a later
    // start): the question about the changed database, then the open; false when the
    // question stopped it.
    bool OtevritSoubor(const std::filesystem::path& cesta);
    bool Ulozit();
    bool UlozitJako();
    // The current tab in the columns of the current display mode, as the list shows it:
    // on a printer, in Qt's print preview, or as a PDF (PrikazySouboruTisk.cpp).
    void Tisk();
    void NahledTisku();
    bool ExportovatDoPdf();
    // "Importovat...": a file chosen and read, then page "Import" with what it will add; the
    // records added are shown in the database tab and counted in the information bar
    // (PrikazySouboruImport.cpp).
    void Importovat();
    // "Exportovat...": the current tab's records, or the selected ones when several are
    // selected, through page "Export" into a CSV, JSON or HTML file (PrikazySouboruExport.cpp).
    void Exportovat();
    // Where pages "Import" and "Export" find what the commands hand them, and how the
    // information bar shows a message.
    void NastavImport(TNProstrediDialogu* dialogy, std::function<void(int32_t informace)> zobrazInformaci);
    void PrepniFlashDisk();
    void UkazCestu();
    // The database's properties page; a saved change of the name shows in the heading.
    void Vlastnosti();

    void Zalohovat();
    void ObnovitZeZalohy();
    void PrepniAutomatickeZalohovani();

    // Opens a database as the current file under the hourglass, then shows it.
    void OtevriDatabazi(const std::filesystem::path& cesta);
    // After any open: the message of a failed open over the emptied list, the new
    // catalogue shown, and the password page planned for a protected file.
    void PouzijOtevreni(const TNVysledekOtevreni& otevreni);
    // The question before the current database is replaced; false when the command
    // must stop. A No sets *odmitnuto when given.
    bool ZeptejSeNaUlozeni(const char* text, bool* odmitnuto = nullptr);
    // Saves a changed database at closing, unless odmitnuto; false refuses closing.
    bool UlozPriZavreni(bool odmitnuto);

private:
    // Saves the database as that file, under the hourglass; the status follows.
    bool UlozDo(const std::filesystem::path& cesta);

    TNProstredi& m_p;
    PrikazyZalozek& m_zalozky;
    OtevreniStranky m_otevri;
    std::function<void()> m_poUlozeni;
    std::function<void()> m_poZmene;
    std::function<void()> m_zadatHeslo;
    TNProstrediDialogu* m_dialogy = nullptr;
    std::function<void(int32_t)> m_zobrazInformaci;
};

}  // namespace diskotar
