#include "catalogue/TNDatabaze.h"

#include <chrono>
#include <mutex>
#include <new>
#include <string>
#include <system_error>

#include "catalogue/IHodnotyDatabaze.h"
#include "core/Soubor.h"
#include "core/TNCommon.h"
#include "core/TNDatumCas.h"
#include "core/TNVstup.h"
#include "core/TNVystup.h"
#include "core/VymazTajne.h"
#include "core/ZalohaSouboru.h"
#include "platform/IZpravy.h"

namespace diskotar {

namespace fs = std::filesystem;

namespace {

// A picture file larger than this is not read as a cover.
constexpr size_t MaxVelikostObrazku = 256u << 20;
// Enough for the signature header of every database file.
constexpr size_t DelkaHlavicky = 64;

std::string Utf8(const fs::path& cesta) {
    const auto u8 = cesta.u8string();
    return std::string(u8.begin(), u8.end());
}

fs::path CestaZUtf8(const std::string& utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

fs::path Cesta(const TNString& text) {
    return CestaZUtf8(text.Utf8());
}

std::string NazevSouboru(const fs::path& cesta) {
    return Utf8(cesta.filename());
}

bool JeSouborem(const fs::path& cesta) {
    std::error_code ec;
    return fs::is_regular_file(cesta, ec);
}

bool JeSlozkou(const fs::path& cesta) {
    std::error_code ec;
    return !cesta.empty() && fs::is_directory(cesta, ec);
}

bool VytvorSlozku(const fs::path& slozka) {
    std::error_code ec;
    fs::create_directories(slozka, ec);
    return JeSlozkou(slozka);
}

// Seconds since 1.1.1970 of the model's clock, for picture file names.
int64_t SekundyOd1970(const TNDatumCas& t) {
    using namespace std::chrono;
    const sys_days den{year{t.Rok} / month{t.Mesic} / day{t.Den}};
    return den.time_since_epoch().count() * int64_t{86400} + t.Hodina * 3600 + t.Minuta * 60 + t.Sekunda;
}

bool JeCislice(char c) {
    return c >= '0' && c <= '9';
}

bool JsouCislice(std::string_view s) {
    for (const char c : s) {
        if (!JeCislice(c)) {
            return false;
        }
    }
    return true;
}

// The database file name inside a backup's name: the program names one-time
// backups "Záloha YYYY-MM-DD name" and automatic ones "YYYYMMDD_HHMM_name".
std::string PuvodniNazev(const std::string& nazev) {
    const std::string_view n = nazev;
    const std::string_view zaloha = "Z\xC3\xA1loha ";
    if (n.starts_with(zaloha)) {
        const std::string_view zbytek = n.substr(zaloha.size());
        if (zbytek.size() > 11 && JsouCislice(zbytek.substr(0, 4)) && zbytek[4] == '-' &&
            JsouCislice(zbytek.substr(5, 2)) && zbytek[7] == '-' && JsouCislice(zbytek.substr(8, 2)) &&
            zbytek[10] == ' ') {
            return std::string(zbytek.substr(11));
        }
    }
    if (n.size() > 14 && JsouCislice(n.substr(0, 8)) && n[8] == '_' && JsouCislice(n.substr(9, 4)) &&
        n[13] == '_') {
        return std::string(n.substr(14));
    }
    return {};
}

constexpr const char* SlozkaZalohyChybi =
    "Složka pro automatické zálohování databáze Kavilon Diskotar neexistuje!\nAutomatické zálohování bude "
    "nyní "
    "vypnuto.";
constexpr const char* ZalohaSelhala =
    "Automatické zálohování databáze Kavilon Diskotar se nezdařilo!\nDisk může být plný nebo nemáte "
    "dostatečná "
    "přístupová práva do složky pro zálohování.Automatické zálohování bude nyní vypnuto.";
constexpr const char* ChybaJpeg = "Chyba při načítání obrázku!\nObrázek není v podporovaném formátu JPG.";

}  // namespace

TNDatabaze::TNDatabaze(TNMediaList& db, IHodnotyDatabaze& hodnoty, IZpravy& zpravy)
    : m_db(db), m_hodnoty(hodnoty), m_zpravy(zpravy) {}

fs::path TNDatabaze::Vyres(const fs::path& cesta, bool jakoAktualni) const {
    if (jakoAktualni && m_hodnoty.PrenosnaInstalace() && !cesta.filename().empty()) {
        return m_hodnoty.SlozkaDat() / cesta.filename();
    }
    return cesta;
}

// --- opening ---

void TNVysledekOtevreni::ZobrazZpravu(IZpravy& zpravy) const {
    if (Zprava) {
        zpravy.Zobraz(Zprava->Text, Zprava->Titulek, TNIkona::Chyba, TNTlacitka::OK);
    }
}

TNVysledekOtevreni TNDatabaze::OtevriDatabazi(const fs::path& zadana, bool jakoAktualni) {
    m_cekaNaHeslo = false;
    m_soubor.clear();
    m_identita.reset();
    const fs::path cesta = Vyres(zadana, jakoAktualni);
    TNVysledekOtevreni otevreni;

    if (zadana.native().size() <= 3 || !JeSouborem(cesta)) {
        otevreni.Stav = TNStavOtevreni::Nova;
        if (m_hodnoty.PrvniSouborMediaListUspesneOtevren()) {
            otevreni.Zprava =
                TNZprava{"Soubor " + Utf8(cesta) +
                             " se nepodařilo otevřít!\nPříkazem menu Soubor - Otevřít... otevřete "
                             "jiný soubor.\nNyní bude vytvořena nová databáze.",
                         "Databázi nelze otevřít"};
        }
        {
            std::unique_lock zamek(m_db.Zamek);
            m_db.NovaDatabaze();
            if (m_hodnoty.PocetSpusteni() == 0 && m_db.Pocet() == 0) {
                m_db.VytvorUkazku();
            }
            m_db.NastavZmeny(true, true);
        }
        m_zdrojObalu.clear();
        m_hodnoty.NastavZalozkaMediaListu(0);
        return otevreni;
    }

    TNVysledekNacteni vysledek = TNVysledekNacteni::NelzeOtevrit;
    // The signature decides before the catalogue is given up; the rest is read through
    // a window of the file.
    std::vector<uint8_t> data;
    std::unique_lock zamek(m_db.Zamek, std::defer_lock);
    if (CtiSoubor(cesta, data, DelkaHlavicky)) {
        TNVstup hlavicka(data);
        const int32_t verze = NactiHlavicku2(hlavicka, TNMediaList::Podpis).Verze;
        if (verze != 1 && verze != 2) {
            vysledek = TNVysledekNacteni::ChybnaVerze;
        } else {
            zamek.lock();
            m_db.NovaDatabaze();
            m_zdrojObalu.clear();
            if (jakoAktualni) {
                m_db.SouborDatabaze = TNString::ZUtf8(Utf8(cesta));
                m_hodnoty.NastavSouborMediaList(cesta);
            } else {
                m_db.SouborDatabaze.Vyprazdni();
                m_hodnoty.NastavSouborMediaList({});
            }
            TNString kandidat = VezmiKandidataHesla(m_hodnoty);
            vysledek = m_db.NactiSoubor(cesta, kandidat);
            VymazTajne(kandidat);
        }
    }
    if (!zamek.owns_lock()) {
        zamek.lock();
    }

    if (vysledek == TNVysledekNacteni::SpatneHeslo) {
        // The empty catalogue that waits for the password has no file: no save, whether
        // asked for or at the end of the program, can put it in place of the protected
        // one. The setting keeps the path, so the next start asks again.
        m_db.SouborDatabaze.Vyprazdni();
        m_db.Zmenena = false;
        m_cekaNaHeslo = true;
        m_cekajiciCesta = zadana;
        m_cekajiciJakoAktualni = jakoAktualni;
        otevreni.Stav = TNStavOtevreni::CekaNaHeslo;
    } else if (vysledek == TNVysledekNacteni::Uspech) {
        otevreni.Stav = TNStavOtevreni::Otevrena;
        m_db.Zmenena = !jakoAktualni;
        if (jakoAktualni) {
            ZapamatujSoubor(cesta);
        } else {
            m_zdrojObalu = cesta;
        }
        m_db.NastavZmeny(true, false);
        m_hodnoty.NastavPrvniSouborMediaListUspesneOtevren(true);
        m_db.DoplnID();
        // A plain password of an older file stays in memory only as its hash.
        if (!m_db.Heslo.Prazdny() && !m_db.HesloJeHash()) {
            TNString plne = m_db.Heslo;
            m_db.NastavHeslo(plne.Pohled());
            VymazTajne(plne);
        }
    } else {
        // No name either: a save must not replace a damaged file by an empty database.
        m_db.NovaDatabaze();
        m_zdrojObalu.clear();
        otevreni.Zprava = ZpravaNacteni(vysledek, Utf8(cesta));
    }
    // The samples are not shown in place of a database that waits for its password.
    if (!m_cekaNaHeslo && m_hodnoty.PocetSpusteni() == 0 && m_db.Pocet() == 0) {
        m_db.VytvorUkazku();
        m_db.NastavZmeny(true, true);
    }
    zamek.unlock();
    m_hodnoty.NastavZalozkaMediaListu(0);
    return otevreni;
}

bool TNDatabaze::ZrusCekaniNaHeslo() {
    if (!m_cekaNaHeslo) {
        return false;
    }
    m_cekaNaHeslo = false;
    m_db.Vyprazdni();
    m_zdrojObalu.clear();
    return true;
}

TNVysledekOtevreni TNDatabaze::OtevriZnovu() {
    if (!m_cekaNaHeslo) {
        return {};
    }
    const fs::path cesta = m_cekajiciCesta;
    return OtevriDatabazi(cesta, m_cekajiciJakoAktualni);
}

void TNDatabaze::ZapamatujSoubor(const fs::path& cesta) {
    m_soubor = cesta;
    m_identita = IdentitaSouboru(cesta);
}

bool TNDatabaze::ZmenenJinymProgramem(const fs::path& cesta) const {
    if (m_soubor.empty() || cesta != m_soubor) {
        return false;
    }
    // A file gone since is not overwritten over anyone's changes.
    const std::optional<TNIdentitaSouboru> ted = IdentitaSouboru(cesta);
    return ted && ted != m_identita;
}

// --- saving ---

bool TNDatabaze::UlozDatabazi(const fs::path& zadana, bool zobrazitChyby, bool jakoAktualni) {
    const fs::path cesta = Vyres(zadana, jakoAktualni);
    auto nelzeZapsat = [&] {
        if (zobrazitChyby) {
            const TNZprava z = ZpravaUlozeni(Utf8(cesta));
            m_zpravy.Zobraz(z.Text, z.Titulek, TNIkona::Chyba, TNTlacitka::OK);
        }
        return false;
    };
    if (zadana.native().size() <= 3 || cesta.filename().empty()) {
        return nelzeZapsat();
    }
    if (jakoAktualni && ZmenenJinymProgramem(cesta) &&
        m_zpravy.Zobraz("Soubor " + Utf8(cesta) + " byl mezitím změněn jiným programem. Přepsat jej?",
                        "Uložení databáze", TNIkona::Otaznik, TNTlacitka::AnoNe) != TNOdpoved::Ano) {
        return false;
    }
    const fs::path drivSlozkaObalu = SlozkaObaluBezVytvoreni();

    // Written aside as it is made and renamed: a failed save leaves the previous file whole.
    TNVystupDoSouboru vystup(cesta);
    if (!m_db.Uloz(vystup)) {
        if (zobrazitChyby) {
            m_zpravy.Chyba(ZpravaHodnoty(vystup.ChybaZapisu()));
        }
        return false;
    }
    if (!vystup.DokonciZapis().Ok()) {
        return nelzeZapsat();
    }

    if (jakoAktualni) {
        m_db.SouborDatabaze = TNString::ZUtf8(Utf8(cesta));
        m_hodnoty.NastavSouborMediaList(cesta);
        m_db.Zmenena = false;
        ZapamatujSoubor(cesta);
        if (!m_zdrojObalu.empty()) {
            ZkopirujObalyZ(m_zdrojObalu);
            m_zdrojObalu.clear();
        }
        // Under a new name the database has a new covers folder: its pictures go with it.
        const fs::path slozka = SlozkaObaluBezVytvoreni();
        if (slozka != drivSlozkaObalu) {
            KopirujObaly({drivSlozkaObalu}, slozka, false);
        }
        SmazOznaceneObrazky();
    } else {
        ZkopirujObalyK(cesta);
    }

    if (m_hodnoty.PovolitZalohovaniMediaListu()) {
        ZalohujDatabazi();
    }
    return true;
}

void TNDatabaze::ZalohujDatabazi() {
    if (!m_hodnoty.PovolitZalohovaniMediaListu()) {
        return;
    }
    const fs::path zdroj = m_hodnoty.SouborMediaList();
    if (zdroj.filename().empty()) {
        // An unnamed database has no file to copy yet; that is no reason to switch
        // the backup off.
        return;
    }
    const TNZaloha zaloha = ZalohujSCasem(zdroj, m_hodnoty.SlozkaZalohovaniMediaListu(), TNHodiny::Ted());
    const char* chyba = nullptr;
    switch (zaloha.Vysledek) {
        case TNVysledekZalohy::Zalohovano:
            ZkopirujObalyK(zaloha.Kopie);
            break;
        case TNVysledekZalohy::SlozkaChybi:
            chyba = SlozkaZalohyChybi;
            break;
        case TNVysledekZalohy::KopieSelhala:
            chyba = ZalohaSelhala;
            break;
    }
    if (chyba) {
        m_zpravy.Chyba(chyba);
        m_hodnoty.NastavPovolitZalohovaniMediaListu(false);
    }
}

bool TNDatabaze::ZalohujJednorazove(const fs::path& cesta) {
    if (!UlozDatabazi(cesta, true, false)) {
        return false;
    }
    m_zpravy.Zobraz(
        "Databáze aplikace Kavilon Diskotar byla úspěšně zálohována do souboru " + NazevSouboru(cesta),
        "Zálohováno", TNIkona::Informace, TNTlacitka::OK);
    return true;
}

TNVysledekOtevreni TNDatabaze::ObnovZeZalohy(const fs::path& cesta) {
    return OtevriDatabazi(cesta, false);
}

// --- covers ---

fs::path TNDatabaze::SlozkaObaluBezVytvoreni() const {
    if (m_db.SouborDatabaze.Prazdny()) {
        // The working folder of the program is the user's data folder.
        return m_hodnoty.SlozkaDat() / "obaly_";
    }
    const fs::path soubor = Cesta(m_db.SouborDatabaze);
    const fs::path nazev = "obaly_" + NazevSouboru(soubor);
    const fs::path slozka = m_hodnoty.PrenosnaInstalace() ? m_hodnoty.SlozkaDat() : soubor.parent_path();
    return slozka / CestaZUtf8(Utf8(nazev));
}

fs::path TNDatabaze::VratSlozkuObalu() const {
    fs::path slozka = SlozkaObaluBezVytvoreni();
    VytvorSlozku(slozka);
    return slozka;
}

fs::path TNDatabaze::SlozkaObaluVedle(const fs::path& cesta) const {
    const std::string nazev =
        m_db.SouborDatabaze.Prazdny() ? std::string() : NazevSouboru(Cesta(m_db.SouborDatabaze));
    return cesta.parent_path() / CestaZUtf8("obaly_" + nazev);
}

fs::path TNDatabaze::SlozkaObaluPro(const fs::path& cesta) const {
    fs::path slozka = SlozkaObaluVedle(cesta);
    VytvorSlozku(slozka);
    return slozka;
}

std::vector<fs::path> TNDatabaze::SlozkyObnovenychObalu(const fs::path& zaloha) const {
    // A backup's pictures lie in the folder named after the database that was backed
    // up; the backup's own name usually still carries that name.
    std::vector<fs::path> slozky;
    auto pridej = [&](const fs::path& s) {
        for (const auto& p : slozky) {
            if (p == s) {
                return;
            }
        }
        slozky.push_back(s);
    };
    const fs::path slozka = zaloha.parent_path();
    const std::string nazev = NazevSouboru(zaloha);
    const std::string puvodni = PuvodniNazev(nazev);
    if (!puvodni.empty()) {
        pridej(slozka / CestaZUtf8("obaly_" + puvodni));
    }
    pridej(slozka / CestaZUtf8("obaly_" + nazev));
    pridej(SlozkaObaluVedle(zaloha));
    return slozky;
}

int32_t TNDatabaze::KopirujObaly(const std::vector<fs::path>& zdroje, const fs::path& cil, bool prepsat) {
    int32_t pocet = 0;
    bool cilExistuje = JeSlozkou(cil);
    for (const auto& zaznam : m_db.Zaznamy) {
        for (int32_t i = 0; i < zaznam.Obaly.Pocet(); ++i) {
            const TNString& soubor = zaznam.Obaly[i].Soubor;
            if (soubor.Prazdny()) {
                continue;
            }
            const std::string nazev = soubor.Utf8();
            // A name from the file decides nothing outside the covers folders.
            if (!JeBezpecnyNazevObalu(nazev)) {
                continue;
            }
            const fs::path jmeno = CestaZUtf8(nazev);
            const fs::path cilovy = cil / jmeno;
            for (const auto& zdroj : zdroje) {
                const fs::path zdrojovy = zdroj / jmeno;
                if (!JeSouborem(zdrojovy)) {
                    continue;
                }
                std::error_code ec;
                if (fs::equivalent(zdrojovy, cilovy, ec)) {
                    break;
                }
                if (!prepsat && JeSouborem(cilovy)) {
                    break;
                }
                if (!cilExistuje) {
                    cilExistuje = VytvorSlozku(cil);
                }
                if (cilExistuje && TNCommon::ZkopirujSoubor(zdrojovy, cilovy)) {
                    ++pocet;
                }
                break;
            }
        }
    }
    return pocet;
}

int32_t TNDatabaze::ZkopirujObalyK(const fs::path& cesta) {
    std::vector<fs::path> zdroje{SlozkaObaluBezVytvoreni()};
    // The pictures of a restored backup not taken over yet go with the copy too.
    if (!m_zdrojObalu.empty()) {
        for (auto& s : SlozkyObnovenychObalu(m_zdrojObalu)) {
            zdroje.push_back(std::move(s));
        }
    }
    return KopirujObaly(zdroje, SlozkaObaluVedle(cesta), false);
}

int32_t TNDatabaze::ZkopirujObalyZ(const fs::path& cesta) {
    return KopirujObaly(SlozkyObnovenychObalu(cesta), SlozkaObaluBezVytvoreni(), true);
}

std::optional<fs::path> TNDatabaze::SouborObrazku(const TNMediaObal& obal) const {
    // The name comes from the database file: it decides nothing outside the folder.
    const std::string nazev = obal.Soubor.Utf8();
    if (!JeBezpecnyNazevObalu(nazev)) {
        return std::nullopt;
    }
    return VratSlozkuObalu() / CestaZUtf8(nazev);
}

bool TNDatabaze::NactiObrazek(TNMediaObal& obal, const fs::path& zdroj) {
    auto selhani = [&obal] {
        obal.Soubor.Vyprazdni();
        obal.Nahled.Vyprazdni();
        return false;
    };
    std::vector<uint8_t> data;
    if (!JeSouborem(zdroj) || !CtiSoubor(zdroj, data, MaxVelikostObrazku + 1) ||
        data.size() > MaxVelikostObrazku) {
        return selhani();
    }
    const fs::path slozka = VratSlozkuObalu();
    // Two pictures taken in within one second would share the time's name.
    const std::string zaklad = "img" + std::to_string(SekundyOd1970(TNHodiny::Ted()));
    std::string nazev = zaklad + ".jpg";
    std::error_code ec;
    for (int n = 1; fs::exists(slozka / nazev, ec); ++n) {
        nazev = zaklad + "_" + std::to_string(n) + ".jpg";
    }
    const fs::path cil = slozka / nazev;
    if (!UlozSouborBezpecne(cil, data).Ok()) {
        return selhani();
    }
    obal.Soubor.Prirad(nazev);
    if (!VytvorNahled(obal, VelikostNahledu)) {
        // A picture that is not taken in leaves no copy behind.
        fs::remove(cil, ec);
        return selhani();
    }
    return true;
}

bool TNDatabaze::VytvorNahled(TNMediaObal& obal, int32_t velikost) {
    const std::string nazev = obal.Soubor.Utf8();
    const fs::path slozka = SlozkaObaluBezVytvoreni();
    const bool bezpecny = JeBezpecnyNazevObalu(nazev);
    std::vector<uint8_t> data;
    if (!bezpecny || !JeSouborem(slozka / CestaZUtf8(nazev))) {
        m_zpravy.Chyba("Chyba při načítání obalu!\nSoubor " + nazev + " neexistuje!");
        return false;
    }
    if (!CtiSoubor(slozka / CestaZUtf8(nazev), data, MaxVelikostObrazku + 1) ||
        data.size() > MaxVelikostObrazku) {
        m_zpravy.Chyba(ChybaJpeg, "CHYBA");
        return false;
    }
    std::optional<std::vector<uint8_t>> nahled;
    try {
        nahled = NahledJpeg(data, velikost);
    } catch (const std::bad_alloc&) {
        m_zpravy.Chyba(
            "Nedostatek paměti pro zpracování příkazu (1)!\nUkončete některé programy a opakujte akci.");
        return false;
    }
    if (!nahled) {
        m_zpravy.Chyba(ChybaJpeg, "CHYBA");
        return false;
    }
    obal.Nahled.Prirad(std::string_view(reinterpret_cast<const char*>(nahled->data()), nahled->size()));
    return true;
}

std::optional<TNObrazekRGB> TNDatabaze::VytvorPrehled(const TNMediaObal& obal, int32_t velikost) {
    if (obal.Nahled.Prazdny()) {
        return std::nullopt;
    }
    const auto* bajty = reinterpret_cast<const uint8_t*>(obal.Nahled.Data());
    std::optional<TNObrazekRGB> prehled;
    try {
        prehled = ZmensenyObrazek({bajty, static_cast<size_t>(obal.Nahled.Delka())}, velikost);
    } catch (const std::bad_alloc&) {
    }
    if (!prehled) {
        m_zpravy.Chyba(ChybaJpeg, "CHYBA");
    }
    return prehled;
}

bool TNDatabaze::OdeberObal(TNMediaObaly& obaly, int32_t index) {
    if (index < 0 || index >= obaly.Pocet()) {
        return false;
    }
    const std::string nazev = obaly[index].Soubor.Utf8();
    obaly.Odeber(index);
    if (JeBezpecnyNazevObalu(nazev)) {
        std::error_code ec;
        fs::remove(SlozkaObaluBezVytvoreni() / CestaZUtf8(nazev), ec);
    }
    return true;
}

int32_t TNDatabaze::SmazOpusteneObrazky(const std::vector<std::string>& soubory) {
    auto jePouzit = [](const TNMediaItem& zaznam, const std::string& nazev) {
        for (const auto& obal : zaznam.Obaly.Polozky) {
            if (obal.Soubor.Utf8() == nazev) {
                return true;
            }
        }
        return false;
    };
    const fs::path slozka = SlozkaObaluBezVytvoreni();
    int32_t smazano = 0;
    for (const std::string& nazev : soubory) {
        if (!JeBezpecnyNazevObalu(nazev) || jePouzit(m_db.AktivniZaznam, nazev)) {
            continue;
        }
        bool pouzit = false;
        for (const auto& zaznam : m_db.Zaznamy) {
            if (jePouzit(zaznam, nazev)) {
                pouzit = true;
                break;
            }
        }
        std::error_code ec;
        if (!pouzit && fs::remove(slozka / CestaZUtf8(nazev), ec)) {
            ++smazano;
        }
    }
    return smazano;
}

void TNDatabaze::OznacOpusteneObrazky(const std::vector<std::string>& soubory) {
    const fs::path slozka = SlozkaObaluBezVytvoreni();
    for (const std::string& nazev : soubory) {
        m_opusteneObrazky.push_back({slozka, nazev});
    }
}

void TNDatabaze::SmazOznaceneObrazky() {
    // Only pictures of this covers folder: a database saved under another name still
    // leaves the old file naming the pictures of the old folder.
    const fs::path slozka = SlozkaObaluBezVytvoreni();
    std::vector<std::string> soubory;
    std::erase_if(m_opusteneObrazky, [&](const TNOpustenyObrazek& o) {
        if (o.Slozka != slozka) {
            return false;
        }
        soubory.push_back(o.Soubor);
        return true;
    });
    SmazOpusteneObrazky(soubory);
}

}  // namespace diskotar
