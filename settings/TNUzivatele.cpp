#include "settings/TNUzivatele.h"

#include <sodium.h>

#include <algorithm>
#include <new>
#include <optional>
#include <system_error>

#include "core/Soubor.h"
#include "core/TNCommon.h"
#include "core/TNVstup.h"
#include "core/TNVystup.h"
#include "core/VymazTajne.h"
#include "platform/IOchranaDat.h"
#include "platform/IZpravy.h"
#include "settings/KontrolyUctu.h"

namespace diskotar {

namespace {

// A protected password is this marker followed by the bytes of IOchranaDat, and like every
// text of the file it is then inverted. A typed password never holds the byte 0, so an old
// inverted password can never start with the marker. The protected form of the longest
// password an account may have (35) is 79 bytes and fits the 1-byte length prefix.
constexpr std::string_view ZnackaOchrany{"\0OU1", 4};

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

void TNUzivatele::Odkryj(TNString& heslo) {
    if (!heslo.Pohled().starts_with(ZnackaOchrany)) {
        return;  // the old inverted form: clear already; the next save protects it
    }
    std::optional<std::vector<uint8_t>> cisty;
    if (m_ochrana) {
        const auto* b = reinterpret_cast<const uint8_t*>(heslo.Data()) + ZnackaOchrany.size();
        cisty = m_ochrana->Desifruj({b, static_cast<size_t>(heslo.Delka()) - ZnackaOchrany.size()});
    }
    VymazTajne(heslo);
    if (cisty) {
        heslo.Prirad(std::string_view(reinterpret_cast<const char*>(cisty->data()), cisty->size()));
        VymazTajne(*cisty);
    }
}

bool TNUzivatele::Zakryj(const TNString& heslo, TNString& vystup) {
    vystup.Vyprazdni();
    if (heslo.Prazdny()) {
        return true;
    }
    if (!m_ochrana) {
        return false;
    }
    const std::vector<uint8_t> sifra = m_ochrana->Zasifruj(
        {reinterpret_cast<const uint8_t*>(heslo.Data()), static_cast<size_t>(heslo.Delka())});
    if (sifra.empty() || ZnackaOchrany.size() + sifra.size() > static_cast<size_t>(TNString::MaxDelka(8))) {
        return false;
    }
    std::string bajty(ZnackaOchrany);
    bajty.append(reinterpret_cast<const char*>(sifra.data()), sifra.size());
    return vystup.Prirad(bajty);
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
    for (TNUzivatel& u : ucty) {
        Odkryj(u.Heslo);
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
    std::error_code chyba;
    const bool existuje = std::filesystem::exists(cesta, chyba);
    std::vector<uint8_t> data;
    TNVysledekUzivatelu vysledek = TNVysledekUzivatelu::ChybiSoubor;
    if (existuje && NactiCelySoubor(cesta, data, MaxVelikostSouboru + 1)) {
        vysledek = data.size() > MaxVelikostSouboru ? TNVysledekUzivatelu::Poskozeny : Precti(data);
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
    for (const TNUzivatel& u : m_ucty) {
        const std::string jmeno = u.Jmeno.Utf8();
        TNString chranene;
        if (!Zakryj(u.Heslo, chranene)) {
            Chyba("Heslo účtu " + jmeno +
                  " nelze uložit chráněné, proto se soubor uživatelských účtů neuloží.\nPůvodní soubor "
                  "zůstává beze "
                  "změny.");
            return false;
        }
        u.Jmeno.Uloz(v, true, 8, true, "Uživatelské jméno");
        u.CeleJmeno.Uloz(v, true, 8, true, "Jméno nebo přezdívka");
        chranene.Uloz(v, true, 8, true, "Heslo");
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
            !u.NavodnyText.Prirad(navodnyText) || !u.Heslo.Prirad(heslo)) {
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
    return Uzivatel(index).Heslo.Utf8();
}

bool TNUzivatele::Prihlas(int index, std::string_view heslo, bool pamatovatHeslo,
                          bool prihlasovatAutomaticky) {
    if (index < 0 || index >= Pocet()) {
        Chyba("Není vybrán žádný uživatel!");
        return false;
    }
    TNUzivatel& u = m_ucty[static_cast<size_t>(index)];
    if (!StejnaHesla(u.Heslo.Pohled(), heslo)) {
        Chyba("Zadali jste špatné heslo!");
        return false;
    }
    m_aktualni = index;
    u.PamatovatHeslo = pamatovatHeslo;
    u.PrihlasovatAutomaticky = prihlasovatAutomaticky;
    return true;
}

int TNUzivatele::VytvorUcet(std::string_view jmeno, std::string_view celeJmeno, std::string_view heslo,
                            std::string_view hesloZnovu) {
    if (!m_zpravy) {
        return -1;
    }
    if (OverUzivatelskeJmeno(jmeno, *m_zpravy) != TNChybnePole::Zadne) {
        return -1;
    }
    if ((!heslo.empty() || !hesloZnovu.empty()) &&
        OverHesloNovehoUctu(heslo, hesloZnovu, *m_zpravy) != TNChybnePole::Zadne) {
        return -1;
    }
    TNString cele;
    if (!cele.PriradUtf8(celeJmeno)) {
        Chyba("Jméno nebo přezdívka obsahuje znaky, které program nedokáže uložit!");
        return -1;
    }
    const int i = PridejUzivatele(TNString(jmeno), cele, true, false, TNString(), TNString(heslo));
    if (i == -2) {
        Chyba("Uživatelské jméno " + std::string(jmeno) +
                  " již existuje!\nZadejte jiné uživatelské jméno.\nPoznámka: Na velikosti písmen nezáleží!",
              "Uživatel již existuje");
        return -1;
    }
    if (i < 0) {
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
    if (!StejnaHesla(Uzivatel(index).Heslo.Pohled(), heslo)) {
        Chyba(spatne);
        return false;
    }
    return true;
}

bool TNUzivatele::ZmenHeslo(int index, std::string_view puvodni, std::string_view nove,
                            std::string_view noveZnovu) {
    if (!OverHesloUctu(index, puvodni, "Zadali jste špatné Původní heslo!")) {
        return false;
    }
    if ((!nove.empty() || !noveZnovu.empty()) &&
        (!m_zpravy || OverNoveHeslo(nove, noveZnovu, *m_zpravy) != TNChybnePole::Zadne)) {
        return false;
    }
    TNString& h = m_ucty[static_cast<size_t>(index)].Heslo;
    VymazTajne(h);
    h.Prirad(nove);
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
