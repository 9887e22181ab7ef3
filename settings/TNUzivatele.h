#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/TNString.h"
#include "platform/HesloHash.h"
#include "settings/HeslaUctu.h"
#include "settings/KontrolyUctu.h"
#include "settings/SouborUzivatelu.h"
#include "settings/TNUzivatel.h"

namespace diskotar {

class IZpravy;
class IOchranaDat;

// The account's data folder in the users folder: the application prefix, "_" and the name.
// Empty for a name that could lead anywhere else (see JeBezpecneJmenoSlozky).
std::filesystem::path SlozkaUctu(const std::filesystem::path& slozkaUzivatelu, std::string_view jmeno);

// The local user accounts and what is done with them: adding, finding, changing, removing,
// logging in. Their passwords are kept by TNHeslaUctu, their file by TNSouborUzivatelu; the
// values of that file beside the accounts (IdInstalace, ...) are members as they were.
class TNUzivatele : public TNHodnotySouboruUzivatelu {
public:
    static constexpr const char* VychoziJmeno = "admin";

    // zpravy shows the failures. A password is checked against its Argon2id hash only;
    // ochrana protects the copy an account keeps while it remembers its password, for
    // filling the login box. Without ochrana no copy is kept.
    explicit TNUzivatele(IZpravy* zpravy = nullptr, IOchranaDat* ochrana = nullptr);

    void NastavZpravy(IZpravy* zpravy) noexcept { m_zpravy = zpravy; }
    void NastavOchranu(IOchranaDat* ochrana) noexcept { m_hesla.NastavOchranu(ochrana); }
    void NastavNarocnostHashe(TNNarocnostHashe narocnost) noexcept { m_hesla.NastavNarocnost(narocnost); }

    // Reads slozkaUzivatelu/diskotar1.users.dat; the list is replaced only when the whole
    // file could be read.
    TNVysledekUzivatelu NactiUzivatele(const std::filesystem::path& slozkaUzivatelu);
    // Writes the whole file through a temporary file. A file found but not taken is moved
    // aside first, never overwritten.
    bool UlozUzivatele(const std::filesystem::path& slozkaUzivatelu);
    bool Zapis(std::vector<uint8_t>& data);
    TNVysledekUzivatelu Precti(std::span<const uint8_t> data);

    // The first need of the data folder: load the file if nothing is loaded yet, and when
    // that leaves no account, start over with the default account "admin" as current user.
    void ZajistiUcty(const std::filesystem::path& slozkaUzivatelu);

    // The new index, -2 when the name exists (regardless of case), -1 when memory runs out.
    int PridejUzivatele(const TNString& jmeno, const TNString& celeJmeno, bool prihlasovatAutomaticky,
                        bool pamatovatHeslo, const TNString& navodnyText, const TNString& heslo);
    int NajdiUzivatele(std::string_view jmeno) const;
    // Removes the account and its own files (settings, contacts, archive, SMS log), then its
    // data folder when nothing else is left in it; a database, covers or a backup kept there
    // stays, and zustala receives the folder that stays. False with a message for an invalid
    // index.
    bool VymazUzivatele(int index, const std::filesystem::path& slozkaUzivatelu,
                        std::filesystem::path* zustala = nullptr);

    int Pocet() const noexcept { return static_cast<int>(m_ucty.size()); }
    const TNUzivatel& Uzivatel(int i) const { return m_ucty[static_cast<size_t>(i)]; }
    bool Nacteno() const noexcept { return m_nacteno; }
    int AktualniUzivatel() const noexcept { return m_aktualni; }
    // Name of the logged-in account, empty when there is none.
    TNString JmenoAktualniho() const;

    // --- Rules of the login and account pages; texts are UTF-8 as typed. ---

    // What the login page puts into the password box when the account is chosen: the
    // remembered password, or nothing when the account does not remember it or its copy
    // does not open on this computer.
    std::string HesloProPrihlaseni(int index) const;
    bool MaHeslo(int index) const;
    // "Přihlásit": on success the account becomes current and takes the two checkboxes; the
    // caller then saves the list and reloads everything for the new user.
    bool Prihlas(int index, std::string_view heslo, bool pamatovatHeslo, bool prihlasovatAutomaticky);
    // "NovyUzivatel": the index of the new account, or -1 after a message; *pole names the
    // box to correct.
    int VytvorUcet(std::string_view jmeno, std::string_view celeJmeno, std::string_view heslo,
                   std::string_view hesloZnovu, std::string_view navodnyText = {},
                   TNChybnePole* pole = nullptr);
    // The tabs of "NastaveniUzivatele"; each checks the password typed on the tab first.
    bool ZmenHeslo(int index, std::string_view puvodni, std::string_view nove, std::string_view noveZnovu,
                   TNChybnePole* pole = nullptr);
    bool ZmenNavodnyText(int index, std::string_view heslo, std::string_view text);
    bool ZmenJmeno(int index, std::string_view heslo, std::string_view celeJmeno);
    // Asks first; false without a message when the user declines.
    bool VymazUcet(int index, std::string_view heslo, const std::filesystem::path& slozkaUzivatelu);

private:
    bool OverHesloUctu(int index, std::string_view heslo, const char* spatne);
    void Chyba(const std::string& text, const char* titulek = "Chyba");
    void Hotovo(const std::string& text);
    void ZnamUdalost(const std::string& text, const char* titulek);

    std::vector<TNUzivatel> m_ucty;
    int m_aktualni = -1;
    bool m_nacteno = false;
    IZpravy* m_zpravy = nullptr;
    TNHeslaUctu m_hesla;
    TNSouborUzivatelu m_soubor;
};

}  // namespace diskotar
