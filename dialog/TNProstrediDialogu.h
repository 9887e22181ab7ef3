#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <QString>

#include "sluzby/Vyhledani.h"

class QWidget;

namespace diskotar {

class IDialogySouboru;
class IPresypaciHodiny;
class IZpravy;
class TNDatabaze;
class TNKontakty;
class TNMediaList;
class TNRegistrStranek;
class TNSetup;
class TNUzivatele;
struct TNPripravaExportu;
struct TNPripravaImportu;

// What a page hands back to the code that opened it, read after the dialog is gone.
struct TNVysledekDialogu {
    int32_t DruhZaznamu = 0;            // page "PridatZaznam": 1 audio, 2 video, 3 book; 0 none
    bool HesloDatabazePrijato = false;  // Save on page "ZadatHesloDatabaze"
    int32_t VybranyKontakt = -1;        // Save on page "Adresar": the contact index
    bool PouzitNalezenyZaznam = false;  // "Použít" on page "AutomatickyZaznam"
    bool ZaznamUlozen = false;          // a successful Save of the record editor
};

// The product as the information pages name it (UTF-8).
struct TNOProduktu {
    std::string Nazev;          // the product's name, as the about page's caption has it
    std::string Titulek;        // the name with the major and minor version and the edition
    std::string Verze;          // the version text
    std::string Vyrobce;        // the maker's name
    std::string RadekVyrobce;   // the maker's line under the title
    std::string AdresaVyrobce;  // the maker's web address
};

// The process-wide objects a page may need and the window's services, filled and
// owned by the main window. Hooks left empty do nothing, so a caller (or a test)
// plugs in only what its pages use.
struct TNProstrediDialogu {
    TNProstrediDialogu(TNMediaList& db, TNSetup& setup, IZpravy& zpravy)
        : Db(db), Setup(setup), Zpravy(zpravy) {}
    TNProstrediDialogu(const TNProstrediDialogu&) = delete;
    TNProstrediDialogu& operator=(const TNProstrediDialogu&) = delete;

    TNMediaList& Db;
    TNSetup& Setup;
    IZpravy& Zpravy;
    // Every dialog is centred over it; the focus returns to it when the last dialog closes.
    QWidget* HlavniOkno = nullptr;
    // Shown while a dialog is being set up; may be null.
    IPresypaciHodiny* PresypaciHodiny = nullptr;
    // The database file's operations (the covers folder and its pictures); may be null.
    TNDatabaze* Databaze = nullptr;
    // The open and save dialogs (a cover's picture); may be null.
    IDialogySouboru* DialogySouboru = nullptr;
    // The local accounts (the login and account pages) and the folder of the users file,
    // which the portable mode moves; may be null and empty.
    TNUzivatele* Uzivatele = nullptr;
    std::function<std::filesystem::path()> SlozkaUzivatelu;
    // The address book (the contact pages and the loan page's contact search); may be null.
    TNKontakty* Kontakty = nullptr;
    // The pages that can be opened; null means the program's own (StrankyProgramu()).
    const TNRegistrStranek* Stranky = nullptr;

    TNVysledekDialogu VysledekDialogu;

    // The address of the product's discussion forum (Help menu of the dialog).
    std::string AdresaFora;
    TNOProduktu Produkt;

    // Opens the web search for a text ("Vyhledat Googlem...").
    std::function<void(const QString& text)> VyhledatNaWebu;
    // Opens an address in the browser, with the referrer parameter when referent is set.
    std::function<void(std::string url, bool referent)> OtevriAdresu;
    // Opens a file with the application the desktop gives its type (a cover's picture).
    std::function<void(const std::filesystem::path& soubor)> OtevriSoubor;
    // After page "Proxy": collect the window's settings values and write the settings file.
    std::function<void()> UlozNastaveni;
    // After pages "NovyKontakt" and "SkupinyKontaktu": save the address book if it changed.
    std::function<void()> UlozKontaktyPokudZmeneny;
    // Closing page "Login" without logging in ends the program.
    std::function<void()> UkonciProgram;
    // The installation ID the server gave (page "DoporucitProgram"); empty counts as -1,
    // no ID yet.
    std::function<int32_t()> IDInstalace;
    // The desktop's proxy for an address as "host:port", or "" (page "Proxy"); empty means
    // the desktop's own settings as the toolkit reads them.
    std::function<std::string(const std::string& adresa)> ProxySystemu;
    // What the record editor's online lookup sends: the service settings as the settings store
    // has them now, the installation ID of the last login and the version. Without it the
    // editor offers no lookup.
    std::function<TNSpojeniSluzby()> SpojeniSluzby;
    // The online lookup, run off the window's thread; without it the editor offers no lookup.
    TNVyhledavani* Vyhledavani = nullptr;
    // The lookup page "AutomatickyZaznam" is to send, set by the editor just before it opens it.
    std::optional<TNDotazVyhledani> DotazVyhledani;
    // The last online lookup's found record, whose summary page "AutomatickyZaznam" shows.
    TNNalezenyZaznam NalezenyZaznam;
    // The file page "Import" shows, set by the import command while the page is open.
    TNPripravaImportu* Import = nullptr;
    // The records page "Export" writes, set by the export command while the page is open.
    TNPripravaExportu* Export = nullptr;
};

}  // namespace diskotar
