#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/ObrazkyObalu.h"
#include "catalogue/TNMediaList.h"
#include "core/Soubor.h"

namespace diskotar {

class IHodnotyDatabaze;
class IZpravy;

// What opening a database came to. The catalogue has always been replaced (by the
// file's records, an empty one waiting for the password, or a new database), so the
// window applies its columns again, shows the message, if any, and on CekaNaHeslo
// starts the password page.
enum class TNStavOtevreni {
    Otevrena,     // loaded; a restored backup as an unnamed, changed database
    CekaNaHeslo,  // a protected file: an empty catalogue waits for OtevriZnovu
    Nova,         // no file of that name: a new database takes its place
    Neotevrena,   // not a database, damaged, or unreadable: a new, unnamed database
};

struct TNVysledekOtevreni {
    TNStavOtevreni Stav = TNStavOtevreni::Neotevrena;
    // The error message to show (after the open, with the catalogue unlocked).
    std::optional<TNZprava> Zprava;

    // Loaded, or waits for its password.
    explicit operator bool() const noexcept {
        return Stav == TNStavOtevreni::Otevrena || Stav == TNStavOtevreni::CekaNaHeslo;
    }
    // Shows the message, if any, as an error with the OK button.
    void ZobrazZpravu(IZpravy& zpravy) const;
};

// The user's operations on the database file of the one catalogue: opening,
// saving, the automatic and one-time backups, restoring, and the cover pictures
// that live in a folder beside the file. Nothing here shows a message while the
// catalogue is locked.
class TNDatabaze {
public:
    TNDatabaze(TNMediaList& db, IHodnotyDatabaze& hodnoty, IZpravy& zpravy);

    // Reads the database file and the cover pictures.
    TNCteniSouboru CtiSoubor = &NactiCelySoubor;

    // With jakoAktualni false the file is loaded as an unnamed, changed database.
    TNVysledekOtevreni OtevriDatabazi(const std::filesystem::path& cesta, bool jakoAktualni);
    // Set while a protected file waits for its password; the password page opens
    // that file again with OtevriZnovu once a candidate has been entered.
    bool CekaNaHeslo() const noexcept { return m_cekaNaHeslo; }
    TNVysledekOtevreni OtevriZnovu();
    // The prompt was left without the password: a new, unnamed database takes the place
    // of the waiting one; the protected file and the path of the setting stay as they are.
    // False when nothing waited.
    bool ZrusCekaniNaHeslo();

    // With jakoAktualni false a copy is written and the current file name and the
    // changed state stay as they are. A file that another program has written since it
    // was opened or last saved here is replaced only when the user agrees; without
    // that the save is false and the file stays as it is.
    bool UlozDatabazi(const std::filesystem::path& cesta, bool zobrazitChyby, bool jakoAktualni);
    // The automatic backup after a save, when switched on. A failed one switches its
    // setting off (the window's check mark follows after the save).
    void ZalohujDatabazi();
    // One-time backup: a copy with the covers, and the program's confirmation.
    bool ZalohujJednorazove(const std::filesystem::path& cesta);
    // Restore: the backup becomes an unnamed, changed database; the file itself is
    // never written.
    TNVysledekOtevreni ObnovZeZalohy(const std::filesystem::path& cesta);

    // --- covers ---
    // The covers folder of the open database, created if missing.
    std::filesystem::path VratSlozkuObalu() const;
    // The covers folder beside another database file (a backup), created if missing.
    std::filesystem::path SlozkaObaluPro(const std::filesystem::path& cesta) const;
    // The cover's picture file in the covers folder; nothing when the cover has no
    // picture or names one by anything but a plain file name of that folder.
    std::optional<std::filesystem::path> SouborObrazku(const TNMediaObal& obal) const;
    // Takes a JPEG picture into the cover: copies it into the covers folder and
    // makes the thumbnail. On failure the cover has neither and no copy remains.
    bool NactiObrazek(TNMediaObal& obal, const std::filesystem::path& zdroj);
    // Makes Nahled from the cover's picture file.
    bool VytvorNahled(TNMediaObal& obal, int32_t velikost = VelikostNahledu);
    // A preview of 135 or 40 pixels made from Nahled; nothing when there is none.
    std::optional<TNObrazekRGB> VytvorPrehled(const TNMediaObal& obal, int32_t velikost);
    // Removes the cover and deletes its picture file (only a file of a safe name).
    bool OdeberObal(TNMediaObaly& obaly, int32_t index);
    // Deletes from the covers folder each of the named pictures that no record names
    // any more: no record of the catalogue (those in the bin included) and not the
    // working record. Names that could reach outside the folder are skipped. The
    // number of files deleted.
    int32_t SmazOpusteneObrazky(const std::vector<std::string>& soubory);
    // Pictures that a saved record no longer names (its covers removed or given another
    // picture). The database file on disk still names them until it is saved, and a
    // program closed without saving must find them, so they are deleted (as by
    // SmazOpusteneObrazky) only when the database is next saved as the current file
    // into the same covers folder.
    void OznacOpusteneObrazky(const std::vector<std::string>& soubory);
    // Copies the pictures of every cover into the covers folder of a backup at
    // cesta, never over a file already there; the number of files copied.
    int32_t ZkopirujObalyK(const std::filesystem::path& cesta);
    // Takes the pictures of a restored backup at cesta into the covers folder,
    // replacing files of the same name; the number of files copied.
    int32_t ZkopirujObalyZ(const std::filesystem::path& cesta);
    // The backup the current database was restored from; empty otherwise.
    const std::filesystem::path& ZdrojObnovenychObalu() const noexcept { return m_zdrojObalu; }

private:
    std::filesystem::path Vyres(const std::filesystem::path& cesta, bool jakoAktualni) const;
    std::filesystem::path SlozkaObaluBezVytvoreni() const;
    std::filesystem::path SlozkaObaluVedle(const std::filesystem::path& cesta) const;
    std::vector<std::filesystem::path> SlozkyObnovenychObalu(const std::filesystem::path& zaloha) const;
    int32_t KopirujObaly(const std::vector<std::filesystem::path>& zdroje, const std::filesystem::path& cil,
                         bool prepsat);
    bool ZmenenJinymProgramem(const std::filesystem::path& cesta) const;
    void ZapamatujSoubor(const std::filesystem::path& cesta);
    void SmazOznaceneObrazky();

    TNMediaList& m_db;
    IHodnotyDatabaze& m_hodnoty;
    IZpravy& m_zpravy;
    bool m_cekaNaHeslo = false;
    std::filesystem::path m_cekajiciCesta;
    bool m_cekajiciJakoAktualni = true;
    std::filesystem::path m_zdrojObalu;
    // The current file as it was opened or last saved here.
    std::filesystem::path m_soubor;
    std::optional<TNIdentitaSouboru> m_identita;
    struct TNOpustenyObrazek {
        std::filesystem::path Slozka;
        std::string Soubor;
    };
    std::vector<TNOpustenyObrazek> m_opusteneObrazky;
};

}  // namespace diskotar
