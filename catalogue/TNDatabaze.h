#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/SlozkaObalu.h"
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
// saving, the automatic and one-time backups and restoring; the covers folder beside
// the file (Obaly) follows it. Nothing here shows a message while the catalogue is
// locked.
class TNDatabaze {
public:
    TNDatabaze(TNMediaList& db, IHodnotyDatabaze& hodnoty, IZpravy& zpravy);

    // The covers folder beside the file.
    SlozkaObalu Obaly;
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

private:
    std::filesystem::path Vyres(const std::filesystem::path& cesta, bool jakoAktualni) const;
    bool ZmenenJinymProgramem(const std::filesystem::path& cesta) const;
    void ZapamatujSoubor(const std::filesystem::path& cesta);

    TNMediaList& m_db;
    IHodnotyDatabaze& m_hodnoty;
    IZpravy& m_zpravy;
    bool m_cekaNaHeslo = false;
    std::filesystem::path m_cekajiciCesta;
    bool m_cekajiciJakoAktualni = true;
    // The current file as it was opened or last saved here.
    std::filesystem::path m_soubor;
    std::optional<TNIdentitaSouboru> m_identita;
};

}  // namespace diskotar
