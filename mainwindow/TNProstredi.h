#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "catalogue/TNDatabaze.h"
#include "catalogue/TNMediaList.h"
#include "contacts/TNKontakty.h"
#include "core/TNCommon.h"
#include "mainwindow/TNGlobal.h"
#include "settings/TNDiskoveSlozky.h"
#include "settings/TNSetup.h"
#include "settings/TNUzivatele.h"
#include "settings/hodnoty/HodnotyDatabaze.h"
#include "settings/hodnoty/HodnotyKontaktu.h"

class QApplication;

namespace diskotar {

class IDialogySouboru;
class IOchranaDat;
class IPresypaciHodiny;
class IRegistr;
class IZpravy;
class OchranaDatSodium;
class RegistrQt;

// What the program takes from the platform. The program supplies the real services;
// the tests supply recorders and a temporary home.
struct TNPlatforma {
    IZpravy* Zpravy = nullptr;
    IDialogySouboru* Dialogy = nullptr;
    IRegistr* Registr = nullptr;
    IOchranaDat* Ochrana = nullptr;
    IPresypaciHodiny* Hodiny = nullptr;
    std::filesystem::path SlozkaProgramu;
    std::filesystem::path SlozkaAplikacnichDat;
    // Opens an address in the browser; false when it was refused or failed.
    std::function<bool(const std::string& adresa)> OtevriAdresu;
};

// What every start of the program on Qt takes from the platform alike: the registry
// record, the protection of the stored secrets and the folders. The services live as
// long as this object; the window's own ones (dialogs, the wait cursor, the browser) are
// the caller's to add.
class PlatformaQt {
public:
    PlatformaQt(IZpravy& zpravy, std::filesystem::path slozkaProgramu);
    PlatformaQt(const PlatformaQt&) = delete;
    PlatformaQt& operator=(const PlatformaQt&) = delete;
    ~PlatformaQt();

    TNPlatforma Platforma() const;
    RegistrQt& Registr() const { return *m_registr; }

private:
    IZpravy& m_zpravy;
    std::filesystem::path m_slozkaProgramu;
    std::unique_ptr<RegistrQt> m_registr;
    std::unique_ptr<OchranaDatSodium> m_ochrana;
};

// The look of the program's windows: their font, and Qt's own dialogs in Czech.
void NastavVzhledQt(QApplication& aplikace);

// The process-wide objects, built before the main window in the designed order and
// living until the process ends. Members are destroyed in reverse order.
class TNProstredi {
public:
    explicit TNProstredi(TNPlatforma platforma);
    TNProstredi(const TNProstredi&) = delete;
    TNProstredi& operator=(const TNProstredi&) = delete;

    IZpravy& Zpravy() const { return *Platforma.Zpravy; }
    // The user name of the current account ("" when none), for paths and the caption.
    std::string JmenoUzivatele() const;
    // Opens a web address (Windows-1250, like every model text), with the referrer code
    // when asked.
    bool OtevriWebovouStranku(const std::string& adresa, bool sReferentem) const;

    TNPlatforma Platforma;
    TNCommon Common;
    TNDiskoveSlozky Slozky;
    TNSetup Setup;
    TNUzivatele Uzivatele;
    HodnotyKontaktu HodnotyKontaktu_;
    TNKontakty Kontakty;
    TNMediaList Db;
    HodnotyDatabaze HodnotyDatabaze_;
    TNDatabaze Databaze;
    TNGlobal Global;
    // A database the program was given to open (on its command line, or by a later start)
    // in place of the last one; the next load of the user's files takes it, and so does
    // the window while a user is logged in.
    std::optional<std::filesystem::path> PredanySoubor;
    // Tells the worker threads to end; only ever changes from false to true.
    std::atomic<bool> Konec{false};
};

}  // namespace diskotar
