#include "settings/TNUzivatele.h"

#include <sodium.h>

#include <algorithm>
#include <new>
#include <optional>
#include <system_error>
#include <utility>

#include "core/Soubor.h"
#include "core/TNCommon.h"
#include "core/TNVstup.h"
#include "core/TNVystup.h"
#include "core/VymazTajne.h"
#include "platform/HesloHash.h"
#include "platform/IOchranaDat.h"
#include "platform/IZpravy.h"
#include "settings/KontrolyUctu.h"

namespace diskotar {

namespace {

// The password field of an account holds one of these forms, each inverted like every
// text of the file:
// - empty: the account has no password;
// - ZnackaHashe, the Argon2id hash text and, while the account remembers its password,
//   a byte 0 and the protected copy (the bytes of IOchranaDat) that fills the login box;
// - ZnackaKopie and a protected copy alone: what an earlier build of this program wrote;
// - the clear password: what the older program wrote.
// A typed password never holds the byte 0, nor does a hash text, so the markers cannot be
// mistaken for a clear password and the separator cannot occur inside the hash.
constexpr std::string_view ZnackaHashe{"\0OH1", 4};
constexpr std::string_view ZnackaKopie{"\0OU1", 4};
constexpr size_t MaxDelkaPole = 255;  // the field's 1-byte length prefix
// The longest account password the pages let through, and the longest protected copy
// of it (nonce and tag): with the longest hash text both forms fit the field.
constexpr size_t MaxDelkaHeslaUctu = 35;
constexpr size_t RezieKopie = 40;
static_assert(ZnackaHashe.size() + (crypto_pwhash_STRBYTES - 1) + 1 + RezieKopie + MaxDelkaHeslaUctu <=
              MaxDelkaPole);

enum class TNFormaHesla { Zadne, Hash, Kopie, Ciste, Nezname };

TNFormaHesla Forma(std::string_view pole) noexcept {
    if (pole.empty()) {
        return TNFormaHesla::Zadne;
    }
    if (pole.starts_with(ZnackaHashe)) {
        return TNFormaHesla::Hash;
    }
    if (pole.starts_with(ZnackaKopie)) {
        return TNFormaHesla::Kopie;
    }
    return pole.front() == '\0' ? TNFormaHesla::Nezname : TNFormaHesla::Ciste;
}

// The hash text and the protected copy (empty when none) of the hash form.
std::pair<std::string_view, std::string_view> CastiHashe(std::string_view pole) noexcept {
    pole.remove_prefix(ZnackaHashe.size());
    const size_t oddelovac = pole.find('\0');
    if (oddelovac == std::string_view::npos) {
        return {pole, {}};
    }
    return {pole.substr(0, oddelovac), pole.substr(oddelovac + 1)};
}

std::span<const uint8_t> Bajty(std::string_view s) noexcept {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// Four empty texts and two flags: the least an account takes in the file.
constexpr size_t MinVelikostUctu = 6;

constexpr const char* PredponaSlozky = "diskotar1_";

std::string MalaPismena(std::string_view s) {
    std::string v(s);
    for (char& c : v) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return v;
}

// Compares without leaking through time how much of the password was right.
bool StejnaHesla(std::string_view a, std::string_view b) noexcept {
    return a.size() == b.size() && (a.empty() || sodium_memcmp(a.data(), b.data(), a.size()) == 0);
}

bool NactiText(TNVstup& v, TNString& s) {
    return s.Nacti(v, true, 8, true) && !v.Preteceni();
}

}  // namespace

std::filesystem::path SlozkaUctu(const std::filesystem::path& slozkaUzivatelu, std::string_view jmeno) {
    if (!JeBezpecneJmenoSlozky(jmeno)) {
        return {};
    }
    return slozkaUzivatelu / (std::string(PredponaSlozky) + std::string(jmeno));
}

TNUzivatele::TNUzivatele(IZpravy* zpravy, IOchranaDat* ochrana) : m_zpravy(zpravy), m_ochrana(ochrana) {}

TNString TNUzivatele::JmenoAktualniho() const {
    return m_aktualni >= 0 && m_aktualni < Pocet() ? Uzivatel(m_aktualni).Jmeno : TNString();
}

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

std::optional<std::string> TNUzivatele::OdkryjKopii(std::string_view kopie) const {
    if (!m_ochrana || kopie.empty()) {
        return std::nullopt;
    }
    std::optional<std::vector<uint8_t>> cisty = m_ochrana->Desifruj(Bajty(kopie));
    if (!cisty) {
        return std::nullopt;
    }
    std::string heslo(reinterpret_cast<const char*>(cisty->data()), cisty->size());
    VymazTajne(*cisty);
    return heslo;
}

std::optional<std::string> TNUzivatele::ZnameHeslo(const TNUzivatel& u) const {
    const std::string_view pole = u.Heslo.Pohled();
    switch (Forma(pole)) {
        case TNFormaHesla::Zadne:
            return std::string();
        case TNFormaHesla::Ciste:
            return std::string(pole);
        case TNFormaHesla::Kopie:
            return OdkryjKopii(pole.substr(ZnackaKopie.size()));
        case TNFormaHesla::Hash:
            return OdkryjKopii(CastiHashe(pole).second);
        case TNFormaHesla::Nezname:
            break;
    }
    return std::nullopt;
}

bool TNUzivatele::SediHeslo(const TNUzivatel& u, std::string_view heslo) const {
    const std::string_view pole = u.Heslo.Pohled();
    switch (Forma(pole)) {
        case TNFormaHesla::Zadne:
            return heslo.empty();
        case TNFormaHesla::Hash:
            return !heslo.empty() && OverHeslo(CastiHashe(pole).first, heslo);
        case TNFormaHesla::Ciste:
        case TNFormaHesla::Kopie: {
            // Only a password this computer can read back is compared; one it cannot
            // read lets nobody in, least of all with an empty box.
            std::optional<std::string> zname = ZnameHeslo(u);
            const bool sedi = zname && !zname->empty() && StejnaHesla(*zname, heslo);
            if (zname) {
                VymazTajne(*zname);
            }
            return sedi;
        }
        case TNFormaHesla::Nezname:
            break;
    }
    return false;
}

bool TNUzivatele::PoleHesla(std::string_view heslo, bool pamatovat, TNString& pole) const {
    if (heslo.empty()) {
        VymazTajne(pole);
        return true;
    }
    std::string hodnota(ZnackaHashe);
    hodnota += HashHesla(heslo, m_narocnost);
    if (hodnota.size() == ZnackaHashe.size()) {
        return false;
    }
    // The copy is a convenience: without a key, or for a password too long for the
    // field (only an older file can hold one), the account keeps the hash alone.
    if (pamatovat && m_ochrana) {
        const std::vector<uint8_t> kopie = m_ochrana->Zasifruj(Bajty(heslo));
        if (!kopie.empty() && hodnota.size() + 1 + kopie.size() <= MaxDelkaPole) {
            hodnota += '\0';
            hodnota.append(reinterpret_cast<const char*>(kopie.data()), kopie.size());
        }
    }
    VymazTajne(pole);
    return pole.Prirad(hodnota);
}

bool TNUzivatele::Zabezpec(TNUzivatel& u) const {
    const std::string_view pole = u.Heslo.Pohled();
    const TNFormaHesla forma = Forma(pole);
    if (forma == TNFormaHesla::Hash) {
        if (!u.PamatovatHeslo && !CastiHashe(pole).second.empty()) {
            TNString jenHash;
            jenHash.Prirad(pole.substr(0, ZnackaHashe.size() + CastiHashe(pole).first.size()));
            VymazTajne(u.Heslo);
            u.Heslo = std::move(jenHash);
        }
        return true;
    }
    if (forma != TNFormaHesla::Ciste && forma != TNFormaHesla::Kopie) {
        return true;  // none, or one this computer cannot read: it stays as it came
    }
    std::optional<std::string> zname = ZnameHeslo(u);
    if (!zname) {
        return true;
    }
    TNString nove;
    const bool ok = PoleHesla(*zname, u.PamatovatHeslo, nove);
    VymazTajne(*zname);
    if (ok) {
        VymazTajne(u.Heslo);
        u.Heslo = std::move(nove);
    }
    return ok;
}

TNVysledekUzivatelu TNUzivatele::Precti(std::span<const uint8_t> data) {
    TNVstup v(data);
    if (NactiHlavicku(v, Podpis) != Verze) {
        return TNVysledekUzivatelu::CiziSoubor;
    }
    if (v.Preteceni()) {
        return TNVysledekUzivatelu::Poskozeny;
    }
    const int32_t aktualni = v.NactiCislo(4);
    const int64_t pocet = static_cast<uint32_t>(v.NactiCislo(4));
    if (v.Preteceni() || !v.MuzeObsahovat(pocet, MinVelikostUctu)) {
        return TNVysledekUzivatelu::Poskozeny;
    }
    std::vector<TNUzivatel> ucty;
    try {
        ucty.resize(static_cast<size_t>(pocet));
    } catch (const std::bad_alloc&) {
        return TNVysledekUzivatelu::Poskozeny;
    }
    auto zahod = [&ucty] {
        for (TNUzivatel& u : ucty) {
            VymazTajne(u.Heslo);
        }
    };
    for (TNUzivatel& u : ucty) {
        if (!NactiText(v, u.Jmeno) || !NactiText(v, u.CeleJmeno) || !NactiText(v, u.Heslo) ||
            !NactiText(v, u.NavodnyText)) {
            zahod();
            return TNVysledekUzivatelu::Poskozeny;
        }
        u.PamatovatHeslo = v.NactiBool();
        u.PrihlasovatAutomaticky = v.NactiBool();
        // The name becomes a folder name; one that could point anywhere else is no name
        // this program wrote.
        if (v.Preteceni() || !JeBezpecneJmenoSlozky(u.Jmeno.Pohled())) {
            zahod();
            return TNVysledekUzivatelu::Poskozeny;
        }
    }
    const int32_t id = v.NactiCislo(4);
    const auto r1 = static_cast<uint8_t>(v.NactiCislo(1));
    TNString r2;
    const bool textOk = NactiText(v, r2);
    const int32_t r3 = v.NactiCislo(4);
    const auto r4 = static_cast<uint8_t>(v.NactiCislo(1));
    const int32_t r5 = v.NactiCislo(4);
    if (!textOk || v.Preteceni()) {
        zahod();
        return TNVysledekUzivatelu::Poskozeny;
    }
    for (TNUzivatel& u : m_ucty) {
        VymazTajne(u.Heslo);
    }
    m_ucty = std::move(ucty);
    m_aktualni = aktualni >= 0 && aktualni < Pocet() ? aktualni : (m_ucty.empty() ? -1 : 0);
    IdInstalace = id;
    Rezerva1 = r1;
    Rezerva2 = std::move(r2);
    Rezerva3 = r3;
    Rezerva4 = r4;
    Rezerva5 = r5;
    m_nacteno = true;
    return TNVysledekUzivatelu::Nacteno;
}

TNVysledekUzivatelu TNUzivatele::NactiUzivatele(const std::filesystem::path& slozkaUzivatelu) {
    const std::filesystem::path cesta = slozkaUzivatelu / NazevSouboru;
    std::vector<uint8_t> data;
    const TNNacteniSouboru nacteni = NactiOmezenySoubor(cesta, MaxVelikostSouboru, data);
    const bool existuje = nacteni != TNNacteniSouboru::Chybi;
    TNVysledekUzivatelu vysledek = TNVysledekUzivatelu::ChybiSoubor;
    if (nacteni == TNNacteniSouboru::Nacteno) {
        vysledek = Precti(data);
    } else if (nacteni == TNNacteniSouboru::PrilisVelky) {
        vysledek = TNVysledekUzivatelu::Poskozeny;
    }
    m_nenacteny = existuje && vysledek != TNVysledekUzivatelu::Nacteno ? cesta : std::filesystem::path();
    if (existuje && vysledek != TNVysledekUzivatelu::Nacteno) {
        Chyba(
            "Soubor uživatelských účtů \"" + cesta.string() +
            "\" je poškozený nebo patří jiné verzi programu a nelze ho načíst.\nProgram pokračuje s výchozím "
            "účtem admin; původní soubor zachová pod názvem \"" +
            std::string(NazevSouboru) + PriponaNenacteneho + "\".");
    }
    return vysledek;
}

bool TNUzivatele::Zapis(std::vector<uint8_t>& data) {
    TNVystup v;
    UlozHlavicku(v, Podpis, Verze);
    v.UlozCislo(m_aktualni, 4);
    v.UlozCislo(static_cast<int64_t>(m_ucty.size()), 4);
    for (TNUzivatel& u : m_ucty) {
        if (!Zabezpec(u)) {
            Chyba("Heslo účtu " + u.Jmeno.Utf8() +
                  " nelze uložit chráněné, proto se soubor uživatelských účtů neuloží.\nPůvodní soubor "
                  "zůstává beze změny.");
            return false;
        }
        u.Jmeno.Uloz(v, true, 8, true, "Uživatelské jméno");
        u.CeleJmeno.Uloz(v, true, 8, true, "Jméno nebo přezdívka");
        u.Heslo.Uloz(v, true, 8, true, "Heslo");
        u.NavodnyText.Uloz(v, true, 8, true, "Návodný text");
        v.UlozBool(u.PamatovatHeslo);
        v.UlozBool(u.PrihlasovatAutomaticky);
    }
    v.UlozCislo(IdInstalace, 4);
    v.UlozCislo(Rezerva1, 1);
    Rezerva2.Uloz(v, true, 8, true, "Rezerva");
    v.UlozCislo(Rezerva3, 4);
    v.UlozCislo(Rezerva4, 1);
    v.UlozCislo(Rezerva5, 4);
    if (v.Chyba()) {
        Chyba(ZpravaHodnoty(v.ChybaZapisu()));
        return false;
    }
    data = std::move(v.Data());
    return true;
}

bool TNUzivatele::UlozUzivatele(const std::filesystem::path& slozkaUzivatelu) {
    std::vector<uint8_t> data;
    if (!Zapis(data)) {
        return false;
    }
    const std::filesystem::path cesta = slozkaUzivatelu / NazevSouboru;
    return UlozSOdlozenimNenacteneho(cesta, m_nenacteny, PriponaNenacteneho, data);
}

void TNUzivatele::ZajistiUcty(const std::filesystem::path& slozkaUzivatelu) {
    if (!m_nacteno) {
        NactiUzivatele(slozkaUzivatelu);
    }
    if (m_nacteno && !m_ucty.empty()) {
        return;
    }
    for (TNUzivatel& u : m_ucty) {
        VymazTajne(u.Heslo);
    }
    m_ucty.clear();
    m_aktualni =
        PridejUzivatele(TNString(VychoziJmeno), TNString("Admin"), true, true, TNString(), TNString());
    m_nacteno = m_aktualni >= 0;
}

int TNUzivatele::NajdiUzivatele(std::string_view jmeno) const {
    const std::string hledane = MalaPismena(jmeno);
    for (int i = 0; i < Pocet(); ++i) {
        if (Uzivatel(i).Jmeno.Pohled() == hledane) {
            return i;
        }
    }
    return -1;
}

int TNUzivatele::PridejUzivatele(const TNString& jmeno, const TNString& celeJmeno,
                                 bool prihlasovatAutomaticky, bool pamatovatHeslo,
                                 const TNString& navodnyText, const TNString& heslo) {
    if (NajdiUzivatele(jmeno.Pohled()) >= 0) {
        return -2;
    }
    try {
        TNUzivatel u;
        if (!u.Jmeno.Prirad(MalaPismena(jmeno.Pohled())) || !u.CeleJmeno.Prirad(celeJmeno) ||
            !u.NavodnyText.Prirad(navodnyText) || !PoleHesla(heslo.Pohled(), pamatovatHeslo, u.Heslo)) {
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

bool TNUzivatele::VymazUzivatele(int index, const std::filesystem::path& slozkaUzivatelu) {
    if (index < 0 || index >= Pocet()) {
        Chyba("Lokální uživatelský účet nemohl být vymazán, protože ID účtu nebylo nalezeno!\n");
        return false;
    }
    const std::filesystem::path slozka = SlozkaUctu(slozkaUzivatelu, Uzivatel(index).Jmeno.Pohled());
    VymazTajne(m_ucty[static_cast<size_t>(index)].Heslo);
    m_ucty.erase(m_ucty.begin() + index);
    if (m_aktualni == index) {
        m_aktualni = m_ucty.empty() ? -1 : 0;
    } else if (m_aktualni > index) {
        --m_aktualni;
    }
    if (slozka.empty()) {
        return true;
    }
    // Only a real folder is removed: a link in its place is not followed out of the users
    // folder, and remove_all never follows the links inside.
    std::error_code chyba;
    const auto stav = std::filesystem::symlink_status(slozka, chyba);
    if (!chyba && stav.type() == std::filesystem::file_type::directory) {
        std::filesystem::remove_all(slozka, chyba);
    }
    return true;
}

std::string TNUzivatele::HesloProPrihlaseni(int index) const {
    if (index < 0 || index >= Pocet() || !Uzivatel(index).PamatovatHeslo) {
        return {};
    }
    std::optional<std::string> heslo = ZnameHeslo(Uzivatel(index));
    if (!heslo) {
        return {};  // a copy this computer cannot read: the user types the password
    }
    std::string utf8 = TNString(*heslo).Utf8();
    VymazTajne(*heslo);
    return utf8;
}

bool TNUzivatele::MaHeslo(int index) const {
    return index >= 0 && index < Pocet() && !Uzivatel(index).Heslo.Prazdny();
}

void TNUzivatele::PamatujHeslo(TNUzivatel& u, std::string_view heslo) const {
    const std::string_view pole = u.Heslo.Pohled();
    if (Forma(pole) == TNFormaHesla::Hash) {
        // The checked hash stays; only the copy follows the remember switch.
        const std::string_view hash = CastiHashe(pole).first;
        std::string hodnota(pole.substr(0, ZnackaHashe.size() + hash.size()));
        if (u.PamatovatHeslo && m_ochrana) {
            const std::vector<uint8_t> kopie = m_ochrana->Zasifruj(Bajty(heslo));
            if (!kopie.empty() && hodnota.size() + 1 + kopie.size() <= MaxDelkaPole) {
                hodnota += '\0';
                hodnota.append(reinterpret_cast<const char*>(kopie.data()), kopie.size());
            }
        }
        TNString nove;
        if (nove.Prirad(hodnota)) {
            VymazTajne(u.Heslo);
            u.Heslo = std::move(nove);
        }
        return;
    }
    if (Forma(pole) == TNFormaHesla::Ciste || Forma(pole) == TNFormaHesla::Kopie) {
        TNString nove;
        if (PoleHesla(heslo, u.PamatovatHeslo, nove)) {
            VymazTajne(u.Heslo);
            u.Heslo = std::move(nove);
        }
    }
}

bool TNUzivatele::Prihlas(int index, std::string_view heslo, bool pamatovatHeslo,
                          bool prihlasovatAutomaticky) {
    if (index < 0 || index >= Pocet()) {
        Chyba("Není vybrán žádný uživatel!");
        return false;
    }
    TNUzivatel& u = m_ucty[static_cast<size_t>(index)];
    if (!SediHeslo(u, heslo)) {
        Chyba("Zadali jste špatné heslo!");
        return false;
    }
    m_aktualni = index;
    u.PamatovatHeslo = pamatovatHeslo;
    u.PrihlasovatAutomaticky = prihlasovatAutomaticky;
    PamatujHeslo(u, heslo);
    return true;
}

int TNUzivatele::VytvorUcet(std::string_view jmeno, std::string_view celeJmeno, std::string_view heslo,
                            std::string_view hesloZnovu, std::string_view navodnyText, TNChybnePole* pole) {
    TNChybnePole mistni = TNChybnePole::Zadne;
    TNChybnePole& chybne = pole ? *pole : mistni;
    chybne = TNChybnePole::Zadne;
    if (!m_zpravy) {
        return -1;
    }
    chybne = OverUzivatelskeJmeno(jmeno, *m_zpravy);
    if (chybne != TNChybnePole::Zadne) {
        return -1;
    }
    if (!heslo.empty() || !hesloZnovu.empty()) {
        chybne = OverHesloNovehoUctu(heslo, hesloZnovu, *m_zpravy);
        if (chybne != TNChybnePole::Zadne) {
            return -1;
        }
    }
    TNString cele;
    TNString navod;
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
    if (!heslo.empty() && m_zpravy && OverHeslo(heslo, *m_zpravy) != TNChybnePole::Zadne) {
        return false;
    }
    if (!SediHeslo(Uzivatel(index), heslo)) {
        Chyba(spatne);
        return false;
    }
    return true;
}

bool TNUzivatele::ZmenHeslo(int index, std::string_view puvodni, std::string_view nove,
                            std::string_view noveZnovu, TNChybnePole* pole) {
    TNChybnePole mistni = TNChybnePole::Zadne;
    TNChybnePole& chybne = pole ? *pole : mistni;
    chybne = TNChybnePole::PuvodniHeslo;
    if (!OverHesloUctu(index, puvodni, "Zadali jste špatné Původní heslo!")) {
        return false;
    }
    if (!nove.empty() || !noveZnovu.empty()) {
        chybne = m_zpravy ? OverNoveHeslo(nove, noveZnovu, *m_zpravy) : TNChybnePole::Heslo;
        if (chybne != TNChybnePole::Zadne) {
            return false;
        }
    }
    chybne = TNChybnePole::Zadne;
    TNUzivatel& u = m_ucty[static_cast<size_t>(index)];
    if (!PoleHesla(nove, u.PamatovatHeslo, u.Heslo)) {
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
    const std::string cele = Uzivatel(index).CeleJmeno.Utf8();
    if (!m_zpravy ||
        m_zpravy->Zobraz("Opravdu si přejete vymazat lokální uživatelský účet \"" + cele +
                             "\"?\nVeškeré nastavení a data ve složce tohoto uživatelského účtu budou "
                             "ztracena!",
                         "Vymazání uživatelského účtu", TNIkona::Otaznik,
                         TNTlacitka::AnoNe) != TNOdpoved::Ano) {
        return false;
    }
    if (!OverHesloUctu(index, heslo, "Zadali jste špatné heslo!")) {
        return false;
    }
    if (!VymazUzivatele(index, slozkaUzivatelu)) {
        Chyba("V aplikaci došlo k neznámé chybě!\nUkončete program a spusťte jej znovu.");
        return false;
    }
    Hotovo("Lokální uživatelský účet \"" + cele + "\" byl úspěšně vymazán.");
    return true;
}

}  // namespace diskotar
