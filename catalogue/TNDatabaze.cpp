/*
 * Opens, saves and backs up the catalogue's file and keeps the catalogue, the settings and the
 * covers folder in step with it. An opening ends with a loaded catalogue, a new one, one that
 * waits for a password, or an empty one with a message. After a current file is opened or saved,
 * its path and identity are remembered, so that the next save can notice a change by another
 * program. The flag jakoAktualni runs through it all: when false, the file is a backup being
 * written or restored and does not become the current file.
 */
#include "catalogue/TNDatabaze.h"

#include <mutex>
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

// Enough for the signature header of every database file.
constexpr size_t DelkaHlavicky = 64;

std::string Utf8(const fs::path& cesta) {
    // In C++20 u8string gives char8_t, which a std::string does not take directly, so it is built
    // from the range.
    const auto u8 = cesta.u8string();
    return std::string(u8.begin(), u8.end());
}

std::string NazevSouboru(const fs::path& cesta) {
    return Utf8(cesta.filename());
}

bool JeSouborem(const fs::path& cesta) {
    // With an error code, a path that cannot be examined counts as no file instead of throwing.
    std::error_code ec;
    return fs::is_regular_file(cesta, ec);
}

constexpr const char* SlozkaZalohyChybi =
    "Složka pro automatické zálohování databáze Kavilon Diskotar neexistuje!\nAutomatické zálohování bude "
    "nyní "
    "vypnuto.";
constexpr const char* ZalohaSelhala =
    "Automatické zálohování databáze Kavilon Diskotar se nezdařilo!\nDisk může být plný nebo nemáte "
    "dostatečná "
    "přístupová práva do složky pro zálohování.Automatické zálohování bude nyní vypnuto.";
}  // namespace

TNDatabaze::TNDatabaze(TNMediaList& db, IHodnotyDatabaze& hodnoty, IZpravy& zpravy)
    : Obaly(db, hodnoty, zpravy), m_db(db), m_hodnoty(hodnoty), m_zpravy(zpravy) {}

// In a portable installation only the file name of a current database counts: films.dat given in
// any folder becomes films.dat in the data folder. Backups keep the path they were given, and so
// does a path without a file name.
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
    // What belongs to the previous file is dropped first, so whatever the outcome, a later save is
    // not checked against an old identity.
    m_cekaNaHeslo = false;
    m_soubor.clear();
    m_identita.reset();
    const fs::path cesta = Vyres(zadana, jakoAktualni);
    TNVysledekOtevreni otevreni;

    // A path of three characters or fewer, such as a bare drive root, is not tried as a file. The
    // message appears only if a database has been opened successfully before, so a first start is
    // silent.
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
        Obaly.NastavZdrojObnovenych({});
        m_hodnoty.NastavZalozkaMediaListu(0);
        return otevreni;
    }

    TNVysledekNacteni vysledek = TNVysledekNacteni::NelzeOtevrit;
    // The signature decides before the catalogue is given up; the rest is read through
    // a window of the file.
    std::vector<uint8_t> data;
    // Taken only once the signature is accepted, or further below for the other outcomes, then
    // held until the result is settled. A search, which reads under the shared lock, thus never
    // sees a half-loaded catalogue.
    std::unique_lock zamek(m_db.Zamek, std::defer_lock);
    if (NactiCelySoubor(cesta, data, DelkaHlavicky)) {
        TNVstup hlavicka(data);
        const int32_t verze = NactiHlavicku2(hlavicka, TNMediaList::Podpis).Verze;
        if (verze != 1 && verze != 2) {
            vysledek = TNVysledekNacteni::ChybnaVerze;
        } else {
            zamek.lock();
            m_db.NovaDatabaze();
            // Otherwise the next save would take over pictures of a backup restored earlier into
            // this database's folder.
            Obaly.NastavZdrojObnovenych({});
            if (jakoAktualni) {
                m_db.SouborDatabaze = TNString::ZUtf8(Utf8(cesta));
                m_hodnoty.NastavSouborMediaList(cesta);
            } else {
                // A restored backup has no current file, so neither the catalogue nor the settings
                // keep its path.
                m_db.SouborDatabaze.Vyprazdni();
                m_hodnoty.NastavSouborMediaList({});
            }
            TNString kandidat = VezmiKandidataHesla(m_hodnoty);
            vysledek = m_db.NactiSoubor(cesta, kandidat);
            VymazTajne(kandidat);
        }
    }
    // A file that could not be read or has another version did not take the lock above, yet each
    // branch below changes the catalogue.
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
        // The path is kept as it was given, because OtevriZnovu sends it through OtevriDatabazi,
        // which resolves it again.
        m_cekajiciCesta = zadana;
        m_cekajiciJakoAktualni = jakoAktualni;
        otevreni.Stav = TNStavOtevreni::CekaNaHeslo;
    } else if (vysledek == TNVysledekNacteni::Uspech) {
        otevreni.Stav = TNStavOtevreni::Otevrena;
        // A restored backup counts as changed from the start, since it is not yet saved as a
        // current file.
        m_db.Zmenena = !jakoAktualni;
        if (jakoAktualni) {
            ZapamatujSoubor(cesta);
        } else {
            // The backup's pictures are not copied now; PoUlozeniJakoAktualni takes them over at
            // the next save as the current file.
            Obaly.NastavZdrojObnovenych(cesta);
        }
        m_db.NastavZmeny(true, false);
        m_hodnoty.NastavPrvniSouborMediaListUspesneOtevren(true);
        m_db.DoplnID();
        // A plain password of an older file stays in memory only as its hash.
        if (!m_db.Heslo.Prazdny() && !m_db.HesloJeHash()) {
            // NastavHeslo gets a view of this copy, because a view of m_db.Heslo would point into
            // the very text being replaced.
            TNString plne = m_db.Heslo;
            m_db.NastavHeslo(plne.Pohled());
            VymazTajne(plne);
        }
    } else {
        // No name either: a save must not replace a damaged file by an empty database.
        m_db.NovaDatabaze();
        Obaly.NastavZdrojObnovenych({});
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

// Gives up waiting and leaves an empty catalogue. When nothing waits it returns false and touches
// nothing, so an open database is not lost.
bool TNDatabaze::ZrusCekaniNaHeslo() {
    if (!m_cekaNaHeslo) {
        return false;
    }
    m_cekaNaHeslo = false;
    m_db.Vyprazdni();
    Obaly.NastavZdrojObnovenych({});
    return true;
}

// The password is no argument here: OtevriDatabazi takes it from m_hodnoty, so it must be there
// before this call. Another wrong one leads back to waiting.
TNVysledekOtevreni TNDatabaze::OtevriZnovu() {
    if (!m_cekaNaHeslo) {
        return {};
    }
    // A copy, because OtevriDatabazi takes its path by reference and assigns m_cekajiciCesta while
    // it still uses it.
    const fs::path cesta = m_cekajiciCesta;
    return OtevriDatabazi(cesta, m_cekajiciJakoAktualni);
}

// Call this only once the file is fully loaded or written, or the program's own save would look
// like a change by another.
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
    // If no identity could be had when the file was remembered, m_identita is empty and a file
    // found now counts as changed.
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
    // Any answer but Ano ends the save before anything is written.
    if (jakoAktualni && ZmenenJinymProgramem(cesta) &&
        m_zpravy.Zobraz("Soubor " + Utf8(cesta) + " byl mezitím změněn jiným programem. Přepsat jej?",
                        "Uložení databáze", TNIkona::Otaznik, TNTlacitka::AnoNe) != TNOdpoved::Ano) {
        return false;
    }
    // Read before the save gives the database its new name, since the covers folder follows that
    // name.
    const fs::path drivSlozkaObalu = Obaly.Slozka();

    // Written aside as it is made and renamed: a failed save leaves the previous file whole.
    TNVystupDoSouboru vystup(cesta);
    if (!m_db.Uloz(vystup)) {
        if (zobrazitChyby && m_db.CastiNecitelne()) {
            // The message names the remembered file, which need not be the target of this save.
            const TNZprava z = ZpravaZmenenehoSouboru(Utf8(m_soubor));
            m_zpravy.Zobraz(z.Text, z.Titulek, TNIkona::Chyba, TNTlacitka::OK);
        } else if (zobrazitChyby) {
            m_zpravy.Chyba(ZpravaHodnoty(vystup.ChybaZapisu()));
        }
        return false;
    }
    // The name, the change flag and the covers are touched only after this succeeds, so a failed
    // save leaves them as they were.
    if (!vystup.DokonciZapis().Ok()) {
        return nelzeZapsat();
    }

    if (jakoAktualni) {
        m_db.SouborDatabaze = TNString::ZUtf8(Utf8(cesta));
        m_hodnoty.NastavSouborMediaList(cesta);
        m_db.Zmenena = false;
        ZapamatujSoubor(cesta);
        // Comes after the new name is set, because the pictures move from the old folder to the
        // one that name gives.
        Obaly.PoUlozeniJakoAktualni(drivSlozkaObalu);
    } else {
        // Writing a copy leaves the name, Zmenena and the identity alone, so unsaved changes of
        // the open database still count as unsaved.
        Obaly.ZkopirujObalyK(cesta);
    }

    // This runs after a copy is saved too, and what it backs up is the current file on disk, not
    // cesta. Its failure does not change the result of the save.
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
            Obaly.ZkopirujObalyK(zaloha.Kopie);
            break;
        case TNVysledekZalohy::SlozkaChybi:
            chyba = SlozkaZalohyChybi;
            break;
        case TNVysledekZalohy::KopieSelhala:
            chyba = ZalohaSelhala;
            break;
    }
    // One message, then the backup is switched off, so that the same failure is not reported after
    // each save.
    if (chyba) {
        m_zpravy.Chyba(chyba);
        m_hodnoty.NastavPovolitZalohovaniMediaListu(false);
    }
}

// Writes the catalogue as it stands in memory, unsaved changes included, rather than copying the
// file on disk. UlozDatabazi reports a failure itself, so only success is announced here.
bool TNDatabaze::ZalohujJednorazove(const fs::path& cesta) {
    if (!UlozDatabazi(cesta, true, false)) {
        return false;
    }
    m_zpravy.Zobraz(
        "Databáze aplikace Kavilon Diskotar byla úspěšně zálohována do souboru " + NazevSouboru(cesta),
        "Zálohováno", TNIkona::Informace, TNTlacitka::OK);
    return true;
}

// The same path as any opening, so a protected backup can also end up waiting for its password,
// and OtevriZnovu then continues it as a restore.
TNVysledekOtevreni TNDatabaze::ObnovZeZalohy(const fs::path& cesta) {
    return OtevriDatabazi(cesta, false);
}

}  // namespace diskotar
