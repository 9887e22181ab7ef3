/*
 * Manages the local accounts: loading and saving them, signing in, and creating, changing and
 * deleting them. The accounts lie in m_ucty and m_aktualni is the index of the current one, or -1.
 * ZajistiUcty loads the file when nothing has been loaded and falls back to a default account. The
 * dialog operations check their input, report through m_zpravy and leave creation and removal to
 * PridejUzivatele and VymazUzivatele. Changes stay in memory until UlozUzivatele is called, but
 * deleting an account removes its files at once and shifts the indexes behind it.
 */
#include "settings/TNUzivatele.h"

#include <algorithm>
#include <new>
#include <optional>
#include <system_error>
#include <utility>

#include "core/TNCommon.h"
#include "core/TNVystup.h"
#include "core/VymazTajne.h"
#include "platform/IZpravy.h"
#include "settings/KontrolyUctu.h"

namespace diskotar {

namespace {

// Put before the account name to form its folder, so the account admin has the folder
// diskotar1_admin.
constexpr const char* PredponaSlozky = "diskotar1_";
constexpr const char* PredponaSouboru = "diskotar1";

// Changes just the ASCII letters A to Z, independently of the locale; accented Windows-1250
// letters pass through as they are. "Admin" becomes "admin".
std::string MalaPismena(std::string_view s) {
    std::string v(s);
    for (char& c : v) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return v;
}

// True when the folder is gone.
bool VymazSouboryUctu(const std::filesystem::path& slozka) {
    // Only a real folder is entered: a link in its place is not followed out of the users
    // folder. The folder may also hold what the user keeps there himself (the default
    // database, its covers, backups): only the account's own files go.
    std::error_code chyba;
    const auto stav = std::filesystem::symlink_status(slozka, chyba);
    // Asked before the error code, because a missing path may set that as well. A folder that was
    // never created counts as successfully removed.
    if (stav.type() == std::filesystem::file_type::not_found) {
        return true;
    }
    if (chyba || stav.type() != std::filesystem::file_type::directory) {
        return false;
    }
    for (const char* soubor : {".archiv.dat", ".kontakty.dat", ".setup.dat", ".sms_log.txt"}) {
        // The outcome of each removal is ignored, since an account need not have all of these
        // files. What counts is whether the folder itself is gone at the end.
        std::filesystem::remove(slozka / (std::string(PredponaSouboru) + soubor), chyba);
    }
    // remove() takes a folder only when it is empty.
    std::filesystem::remove(slozka, chyba);
    // A folder that still holds other files survives the remove() above, and the result is then
    // false.
    return !std::filesystem::exists(std::filesystem::symlink_status(slozka, chyba));
}

}  // namespace

std::filesystem::path SlozkaUctu(const std::filesystem::path& slozkaUzivatelu, std::string_view jmeno) {
    // The empty path is the sign of a name that cannot serve as a folder name. Callers must test
    // for it before they delete or create anything.
    if (!JeBezpecneJmenoSlozky(jmeno)) {
        return {};
    }
    return slozkaUzivatelu / (std::string(PredponaSlozky) + std::string(jmeno));
}

TNUzivatele::TNUzivatele(IZpravy* zpravy, IOchranaDat* ochrana) : m_zpravy(zpravy), m_hesla(ochrana) {}

TNString TNUzivatele::JmenoAktualniho() const {
    return m_aktualni >= 0 && m_aktualni < Pocet() ? Uzivatel(m_aktualni).Jmeno : TNString();
}

// Without an IZpravy the text is dropped, so callers also signal the failure through their return
// value.
void TNUzivatele::Chyba(const std::string& text, const char* titulek) {
    if (m_zpravy) {
        m_zpravy->Chyba(text, titulek);
    }
}

void TNUzivatele::ZnamUdalost(const std::string& text, const char* titulek) {
    if (m_zpravy) {
        m_zpravy->Zobraz(text, titulek, TNIkona::Informace, TNTlacitka::OK);
    }
}

void TNUzivatele::Hotovo(const std::string& text) {
    ZnamUdalost(text, "Hotovo");
}

TNVysledekUzivatelu TNUzivatele::Precti(std::span<const uint8_t> data) {
    const TNVysledekUzivatelu v = TNSouborUzivatelu::Precti(data, m_ucty, m_aktualni, *this);
    // The flag is set on success and not cleared on failure: an unsuccessful read does not make
    // ZajistiUcty forget an earlier good one.
    if (v == TNVysledekUzivatelu::Nacteno) {
        m_nacteno = true;
    }
    return v;
}

TNVysledekUzivatelu TNUzivatele::NactiUzivatele(const std::filesystem::path& slozkaUzivatelu) {
    const TNVysledekUzivatelu vysledek = m_soubor.Nacti(slozkaUzivatelu, m_ucty, m_aktualni, *this);
    if (vysledek == TNVysledekUzivatelu::Nacteno) {
        m_nacteno = true;
    } else if (m_soubor.NacteniZachovaSoubor()) {
        Chyba(
            "Soubor uživatelských účtů \"" + (slozkaUzivatelu / TNSouborUzivatelu::NazevSouboru).string() +
            "\" je poškozený nebo patří jiné verzi programu a nelze ho načíst.\nProgram pokračuje s výchozím "
            "účtem admin; původní soubor zachová pod názvem \"" +
            std::string(TNSouborUzivatelu::NazevSouboru) + TNSouborUzivatelu::PriponaNenacteneho + "\".");
    }
    return vysledek;
}

bool TNUzivatele::Zapis(std::vector<uint8_t>& data) {
    for (TNUzivatel& u : m_ucty) {
        // One account that cannot be secured stops the whole save. Writing its field empty is no
        // way out here, because an empty field means an account without a password.
        if (!m_hesla.Zabezpec(u)) {
            Chyba("Heslo účtu " + u.Jmeno.Utf8() +
                  " nelze uložit chráněné, proto se soubor uživatelských účtů neuloží.\nPůvodní soubor "
                  "zůstává beze změny.");
            return false;
        }
    }
    TNVystup v;
    TNSouborUzivatelu::Zapis(m_ucty, m_aktualni, *this, v);
    if (v.Chyba()) {
        Chyba(ZpravaHodnoty(v.ChybaZapisu()));
        return false;
    }
    data = std::move(v.Data());
    return true;
}

bool TNUzivatele::UlozUzivatele(const std::filesystem::path& slozkaUzivatelu) {
    std::vector<uint8_t> data;
    // The file is touched only after Zapis has succeeded for all accounts.
    return Zapis(data) && m_soubor.Uloz(slozkaUzivatelu, data);
}

void TNUzivatele::ZajistiUcty(const std::filesystem::path& slozkaUzivatelu) {
    if (!m_nacteno) {
        NactiUzivatele(slozkaUzivatelu);
    }
    // A file that loaded correctly but holds no account is not enough; the default account is then
    // created as well.
    if (m_nacteno && !m_ucty.empty()) {
        return;
    }
    for (TNUzivatel& u : m_ucty) {
        VymazTajne(u.Heslo);
    }
    m_ucty.clear();
    // The default account has an empty password and both automatic sign-in and password
    // remembering switched on. Its index becomes the current one.
    m_aktualni =
        PridejUzivatele(TNString(VychoziJmeno), TNString("Admin"), true, true, TNString(), TNString());
    // If even this account could not be added, the flag stays false and the next call tries again.
    m_nacteno = m_aktualni >= 0;
}

// Lowers just the name being sought, relying on PridejUzivatele to store names in lower case.
// "ADMIN" therefore finds the account admin.
int TNUzivatele::NajdiUzivatele(std::string_view jmeno) const {
    const std::string hledane = MalaPismena(jmeno);
    for (int i = 0; i < Pocet(); ++i) {
        if (Uzivatel(i).Jmeno.Pohled() == hledane) {
            return i;
        }
    }
    return -1;
}

// Returns the index of the new account, -2 when the name is taken regardless of ASCII letter case,
// and -1 when a text cannot be stored or memory runs out. The account is completed in a local
// object and appended last, so a failure leaves the list as it was.
int TNUzivatele::PridejUzivatele(const TNString& jmeno, const TNString& celeJmeno,
                                 bool prihlasovatAutomaticky, bool pamatovatHeslo,
                                 const TNString& navodnyText, const TNString& heslo) {
    if (NajdiUzivatele(jmeno.Pohled()) >= 0) {
        return -2;
    }
    try {
        TNUzivatel u;
        if (!u.Jmeno.Prirad(MalaPismena(jmeno.Pohled())) || !u.CeleJmeno.Prirad(celeJmeno) ||
            !u.NavodnyText.Prirad(navodnyText) || !m_hesla.Pole(heslo.Pohled(), pamatovatHeslo, u.Heslo)) {
            return -1;
        }
        u.PamatovatHeslo = pamatovatHeslo;
        u.PrihlasovatAutomaticky = prihlasovatAutomaticky;
        m_ucty.push_back(std::move(u));
    } catch (const std::bad_alloc&) {
        return -1;
    }
    return Pocet() - 1;
}

bool TNUzivatele::VymazUzivatele(int index, const std::filesystem::path& slozkaUzivatelu,
                                 std::filesystem::path* zustala) {
    if (index < 0 || index >= Pocet()) {
        Chyba("Lokální uživatelský účet nemohl být vymazán, protože ID účtu nebylo nalezeno!\n");
        return false;
    }
    // The folder is worked out first, because the name it is built from disappears with the
    // account.
    const std::filesystem::path slozka = SlozkaUctu(slozkaUzivatelu, Uzivatel(index).Jmeno.Pohled());
    VymazTajne(m_ucty[static_cast<size_t>(index)].Heslo);
    m_ucty.erase(m_ucty.begin() + index);
    // Keeps m_aktualni on the same account: with 2 current, deleting account 0 makes it 1.
    // Deleting the current account selects the first remaining one, or -1 when none is left.
    if (m_aktualni == index) {
        m_aktualni = m_ucty.empty() ? -1 : 0;
    } else if (m_aktualni > index) {
        --m_aktualni;
    }
    // An account whose name gives no folder path has nothing deleted on disk. A folder that could
    // not be removed does not make the call fail; its path is handed out through zustala when the
    // caller asked for it.
    if (!slozka.empty() && !VymazSouboryUctu(slozka) && zustala) {
        *zustala = slozka;
    }
    return true;
}

// Gives the remembered password in UTF-8. The result is empty for a bad index and for an account
// that does not remember its password, so an empty string does not prove that the account has
// none; MaHeslo answers that.
std::string TNUzivatele::HesloProPrihlaseni(int index) const {
    if (index < 0 || index >= Pocet() || !Uzivatel(index).PamatovatHeslo) {
        return {};
    }
    std::optional<std::string> heslo = m_hesla.Zname(Uzivatel(index));
    if (!heslo) {
        return {};  // a copy this computer cannot read: the user types the password
    }
    std::string utf8 = TNString(*heslo).Utf8();
    // Wipes the decrypted original after the conversion. The returned string is a clear copy that
    // now belongs to the caller.
    VymazTajne(*heslo);
    return utf8;
}

bool TNUzivatele::MaHeslo(int index) const {
    return index >= 0 && index < Pocet() && !Uzivatel(index).Heslo.Prazdny();
}

bool TNUzivatele::Prihlas(int index, std::string_view heslo, bool pamatovatHeslo,
                          bool prihlasovatAutomaticky) {
    if (index < 0 || index >= Pocet()) {
        Chyba("Není vybrán žádný uživatel!");
        return false;
    }
    TNUzivatel& u = m_ucty[static_cast<size_t>(index)];
    // Neither the current account nor its flags change until the password has been confirmed, so a
    // failed attempt leaves the previous sign-in in force.
    if (!m_hesla.Sedi(u, heslo)) {
        Chyba("Zadali jste špatné heslo!");
        return false;
    }
    m_aktualni = index;
    u.PamatovatHeslo = pamatovatHeslo;
    u.PrihlasovatAutomaticky = prihlasovatAutomaticky;
    // Called after the flags are set, since it receives the whole account and with it the new
    // choice about remembering.
    m_hesla.Pamatuj(u, heslo);
    return true;
}

int TNUzivatele::VytvorUcet(std::string_view jmeno, std::string_view celeJmeno, std::string_view heslo,
                            std::string_view hesloZnovu, std::string_view navodnyText, TNChybnePole* pole) {
    TNChybnePole mistni = TNChybnePole::Zadne;
    // Bound to the caller's variable or to a local one, so the code below can record the faulty
    // field without testing the pointer each time.
    TNChybnePole& chybne = pole ? *pole : mistni;
    chybne = TNChybnePole::Zadne;
    // The checks below need an IZpravy to report to. Without one, no account is created, and the
    // field stays Zadne.
    if (!m_zpravy) {
        return -1;
    }
    chybne = OverUzivatelskeJmeno(jmeno, *m_zpravy);
    if (chybne != TNChybnePole::Zadne) {
        return -1;
    }
    // Two empty fields mean an account without a password and skip the check. If just one is
    // filled in, both are checked.
    if (!heslo.empty() || !hesloZnovu.empty()) {
        chybne = OverHesloNovehoUctu(heslo, hesloZnovu, *m_zpravy);
        if (chybne != TNChybnePole::Zadne) {
            return -1;
        }
    }
    TNString cele;
    TNString navod;
    // The conversion from UTF-8 fails on characters that Windows-1250 lacks, and the faulty field
    // is then reported before anything is added.
    if (!cele.PriradUtf8(celeJmeno)) {
        Chyba("Jméno nebo přezdívka obsahuje znaky, které program nedokáže uložit!");
        chybne = TNChybnePole::CeleJmeno;
        return -1;
    }
    if (!navod.PriradUtf8(navodnyText)) {
        Chyba("Návodný text obsahuje znaky, které program nedokáže uložit!");
        chybne = TNChybnePole::NavodnyText;
        return -1;
    }
    const int i = PridejUzivatele(TNString(jmeno), cele, true, false, navod, TNString(heslo));
    // The -2 is turned into its own message here; callers of this method get either an index or
    // -1.
    if (i == -2) {
        chybne = TNChybnePole::Jmeno;
        Chyba("Uživatelské jméno " + std::string(jmeno) +
                  " již existuje!\nZadejte jiné uživatelské jméno.\nPoznámka: Na velikosti písmen nezáleží!",
              "Uživatel již existuje");
        return -1;
    }
    if (i < 0) {
        chybne = TNChybnePole::Jmeno;
        Chyba(
            "Došlo k chybě při přidávání uživatele!\nProgram nemá pravděpodobně dostatek paměti pro svou "
            "práci.\nUkončete některé programy a opakujte akci. Případně restartujte počítač.");
        return -1;
    }
    ZnamUdalost("Nový lokální uživatelský účet " + std::string(jmeno) +
                    " byl úspěšně vytvořen.\nNyní se můžete přihlásit.",
                "Dokončeno");
    return i;
}

bool TNUzivatele::OverHesloUctu(int index, std::string_view heslo, const char* spatne) {
    if (index < 0 || index >= Pocet()) {
        Chyba("V aplikaci došlo k neznámé chybě!\nUkončete program a spusťte jej znovu.");
        return false;
    }
    // The form of the password is checked first, and OverHeslo reports its own complaint. An empty
    // password skips this and goes straight to the comparison, so that accounts without a password
    // can be confirmed too.
    if (!heslo.empty() && m_zpravy && OverHeslo(heslo, *m_zpravy) != TNChybnePole::Zadne) {
        return false;
    }
    if (!m_hesla.Sedi(Uzivatel(index), heslo)) {
        Chyba(spatne);
        return false;
    }
    return true;
}

bool TNUzivatele::ZmenHeslo(int index, std::string_view puvodni, std::string_view nove,
                            std::string_view noveZnovu, TNChybnePole* pole) {
    TNChybnePole mistni = TNChybnePole::Zadne;
    TNChybnePole& chybne = pole ? *pole : mistni;
    // Set in advance, so that a failure of the next check already points to the field with the
    // original password.
    chybne = TNChybnePole::PuvodniHeslo;
    if (!OverHesloUctu(index, puvodni, "Zadali jste špatné Původní heslo!")) {
        return false;
    }
    if (!nove.empty() || !noveZnovu.empty()) {
        // Without an IZpravy the new password cannot be checked and is refused. Two empty fields
        // do not get here and give the account an empty password.
        chybne = m_zpravy ? OverNoveHeslo(nove, noveZnovu, *m_zpravy) : TNChybnePole::Heslo;
        if (chybne != TNChybnePole::Zadne) {
            return false;
        }
    }
    chybne = TNChybnePole::Zadne;
    TNUzivatel& u = m_ucty[static_cast<size_t>(index)];
    // The account's existing choice about remembering is passed on, so changing the password does
    // not alter it.
    if (!m_hesla.Pole(nove, u.PamatovatHeslo, u.Heslo)) {
        Chyba(
            "Došlo k chybě při změně hesla!\nProgram nemá pravděpodobně dostatek paměti pro svou "
            "práci.\nUkončete některé programy a opakujte akci. Případně restartujte počítač.");
        return false;
    }
    Hotovo("Heslo bylo úspěšně změněno.");
    return true;
}

bool TNUzivatele::ZmenNavodnyText(int index, std::string_view heslo, std::string_view text) {
    if (!OverHesloUctu(index, heslo, "Zadali jste špatné heslo!")) {
        return false;
    }
    TNString t;
    // Converted into a separate text first; if a character cannot be stored, the account keeps its
    // present hint.
    if (!t.PriradUtf8(text)) {
        Chyba("Návodný text obsahuje znaky, které program nedokáže uložit!");
        return false;
    }
    m_ucty[static_cast<size_t>(index)].NavodnyText = std::move(t);
    Hotovo("Návodný text byl úspěšně změněn.");
    return true;
}

bool TNUzivatele::ZmenJmeno(int index, std::string_view heslo, std::string_view celeJmeno) {
    if (!OverHesloUctu(index, heslo, "Zadali jste špatné heslo!")) {
        return false;
    }
    TNString t;
    // As with the hint, the conversion goes to a separate text, and a failure leaves the present
    // name in place.
    if (!t.PriradUtf8(celeJmeno)) {
        Chyba("Jméno nebo přezdívka obsahuje znaky, které program nedokáže uložit!");
        return false;
    }
    m_ucty[static_cast<size_t>(index)].CeleJmeno = std::move(t);
    Hotovo("Jméno bylo úspěšně změněno.");
    return true;
}

bool TNUzivatele::VymazUcet(int index, std::string_view heslo, const std::filesystem::path& slozkaUzivatelu) {
    if (index < 0 || index >= Pocet()) {
        Chyba("V aplikaci došlo k neznámé chybě!\nUkončete program a spusťte jej znovu.");
        return false;
    }
    // Copied now, because the closing message needs the name after the account is gone.
    const std::string cele = Uzivatel(index).CeleJmeno.Utf8();
    // Deletion needs an explicit yes. Without an IZpravy nobody can be asked, and nothing is
    // deleted.
    if (!m_zpravy ||
        m_zpravy->Zobraz("Opravdu si přejete vymazat lokální uživatelský účet \"" + cele +
                             "\"?\nVeškeré nastavení a data ve složce tohoto uživatelského účtu budou "
                             "ztracena!",
                         "Vymazání uživatelského účtu", TNIkona::Otaznik,
                         TNTlacitka::AnoNe) != TNOdpoved::Ano) {
        return false;
    }
    // The password is asked for after the confirmation and before the removal, so a wrong one
    // leaves both the account and its folder intact.
    if (!OverHesloUctu(index, heslo, "Zadali jste špatné heslo!")) {
        return false;
    }
    std::filesystem::path zustala;
    if (!VymazUzivatele(index, slozkaUzivatelu, &zustala)) {
        Chyba("V aplikaci došlo k neznámé chybě!\nUkončete program a spusťte jej znovu.");
        return false;
    }
    std::string text = "Lokální uživatelský účet \"" + cele + "\" byl úspěšně vymazán.";
    // Files left in the folder do not count as a failure; the success message then also names the
    // place where they remain.
    if (!zustala.empty()) {
        text += "\nSoubory, které k účtu nepatří (databáze, obaly, zálohy), zůstaly ve složce:\n" +
                zustala.string();
    }
    Hotovo(text);
    return true;
}

}  // namespace diskotar
