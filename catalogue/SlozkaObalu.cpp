/*
 * Looks after the folder of cover pictures that belongs to a database: finds it, takes in new
 * pictures with their thumbnails, copies or moves them when the database is saved elsewhere and
 * deletes those no record uses. The folder is worked out from m_db.SouborDatabaze at each call, so
 * it changes as soon as the database is renamed, and PoUlozeniJakoAktualni has to be told the old
 * one. Two things wait for that call: the backup whose pictures are still to be fetched and the
 * list of marked pictures. A name taken from a record passes JeBezpecnyNazevObalu before it is
 * joined to a folder.
 */
#include "catalogue/SlozkaObalu.h"

#include <chrono>
#include <new>
#include <string>
#include <system_error>

#include "catalogue/IHodnotyDatabaze.h"
#include "catalogue/TNMediaList.h"
#include "core/Soubor.h"
#include "core/TNCommon.h"
#include "core/TNDatumCas.h"
#include "platform/IZpravy.h"

namespace diskotar {

namespace fs = std::filesystem;

namespace {

// A picture file larger than this is not read as a cover.
constexpr size_t MaxVelikostObrazku = 256u << 20;

// u8string gives char8_t, which does not turn into std::string by itself, so the bytes are copied
// over unchanged.
std::string Utf8(const fs::path& cesta) {
    const auto u8 = cesta.u8string();
    return std::string(u8.begin(), u8.end());
}

// Going through char8_t makes the path read the bytes as UTF-8; on Windows plain char would be
// read in the system's code page.
fs::path CestaZUtf8(const std::string& utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

fs::path Cesta(const TNString& text) {
    return CestaZUtf8(text.Utf8());
}

std::string NazevSouboru(const fs::path& cesta) {
    return Utf8(cesta.filename());
}

// The error_code form does not throw for a file system error: a path that cannot be examined
// counts as no file.
bool JeSouborem(const fs::path& cesta) {
    std::error_code ec;
    return fs::is_regular_file(cesta, ec);
}

bool JeSlozkou(const fs::path& cesta) {
    std::error_code ec;
    return !cesta.empty() && fs::is_directory(cesta, ec);
}

// create_directories also returns false for a folder that is already there, so the answer comes
// from looking at the disk afterwards.
bool VytvorSlozku(const fs::path& slozka) {
    std::error_code ec;
    fs::create_directories(slozka, ec);
    return JeSlozkou(slozka);
}

// Seconds since 1.1.1970 of the model's clock, for picture file names.
int64_t SekundyOd1970(const TNDatumCas& t) {
    using namespace std::chrono;
    // Whole days since 1970 come first, then the time of day: 2.1.1970 1:00:05 gives 86400 + 3600
    // + 5 = 90005. The int64_t factor keeps the product in 64 bits.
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
    // C3 A1 is "á" in UTF-8, the form in which NazevSouboru delivers the name.
    const std::string_view zaloha = "Z\xC3\xA1loha ";
    if (n.starts_with(zaloha)) {
        const std::string_view zbytek = n.substr(zaloha.size());
        // Ten characters of date and a space precede the name, and at least one character must
        // follow: "Záloha 2024-05-01 filmy.dat" gives "filmy.dat". Only the shape is tested, not
        // whether the date exists.
        if (zbytek.size() > 11 && JsouCislice(zbytek.substr(0, 4)) && zbytek[4] == '-' &&
            JsouCislice(zbytek.substr(5, 2)) && zbytek[7] == '-' && JsouCislice(zbytek.substr(8, 2)) &&
            zbytek[10] == ' ') {
            return std::string(zbytek.substr(11));
        }
    }
    // Here the prefix takes 8 + 1 + 4 + 1 = 14 characters: "20240501_1230_filmy.dat" gives
    // "filmy.dat".
    if (n.size() > 14 && JsouCislice(n.substr(0, 8)) && n[8] == '_' && JsouCislice(n.substr(9, 4)) &&
        n[13] == '_') {
        return std::string(n.substr(14));
    }
    // Empty means that the name has neither form; SlozkyObnovenychObalu then leaves that folder
    // out.
    return {};
}

constexpr const char* ChybaJpeg = "Chyba při načítání obrázku!\nObrázek není v podporovaném formátu JPG.";

}  // namespace

SlozkaObalu::SlozkaObalu(const TNMediaList& db, IHodnotyDatabaze& hodnoty, IZpravy& zpravy)
    : m_db(db), m_hodnoty(hodnoty), m_zpravy(zpravy) {}

// Only notes the backup. Its pictures are copied at the next PoUlozeniJakoAktualni; until then
// ZkopirujObalyK searches its folders as well.
void SlozkaObalu::NastavZdrojObnovenych(const fs::path& zaloha) {
    m_zdrojObalu = zaloha;
}

// Expects m_db to carry the new file name already, with drivSlozka holding what Slozka() returned
// before the save.
void SlozkaObalu::PoUlozeniJakoAktualni(const fs::path& drivSlozka) {
    // The backup's pictures go first and overwrite. The later steps leave existing files alone, so
    // where both sources have a name, the backup's picture stays.
    if (!m_zdrojObalu.empty()) {
        ZkopirujObalyZ(m_zdrojObalu);
        m_zdrojObalu.clear();
    }
    // Under a new name the database has a new covers folder: its pictures go with it.
    const fs::path slozka = Slozka();
    if (slozka != drivSlozka) {
        if (drivSlozka == SlozkaBezNazvu()) {
            PresunObalyBezNazvu(slozka);
        } else {
            // The file under the old name still names the old folder's pictures: they are copied.
            KopirujObaly({drivSlozka}, slozka, false);
        }
    }
    SmazOznaceneObrazky();
}

fs::path SlozkaObalu::SlozkaBezNazvu() const {
    // The working folder of the program is the user's data folder.
    return m_hodnoty.SlozkaDat() / "obaly_";
}

void SlozkaObalu::PresunObalyBezNazvu(const fs::path& cil) {
    // No file names the pictures of the folder without a name, and the next unnamed
    // database would find them there: the database's pictures move into its own folder.
    // A file of the same name already there is never overwritten; the picture then stays
    // where it was, and so does the folder.
    const fs::path zdroj = SlozkaBezNazvu();
    // The folder is made only once there is a picture to move, so a database without covers gets
    // no empty folder.
    bool cilExistuje = JeSlozkou(cil);
    for (const auto& zaznam : m_db.Zaznamy) {
        for (int32_t i = 0; i < zaznam.Obaly.Pocet(); ++i) {
            const std::string nazev = zaznam.Obaly[i].Soubor.Utf8();
            if (nazev.empty() || !JeBezpecnyNazevObalu(nazev)) {
                continue;
            }
            const fs::path jmeno = CestaZUtf8(nazev);
            std::error_code ec;
            // symlink_status does not follow a link, so even a link pointing nowhere counts as a
            // taken name. A picture named by two records is moved at the first one and skipped at
            // the second, its source being gone.
            if (!JeSouborem(zdroj / jmeno) || fs::exists(fs::symlink_status(cil / jmeno, ec))) {
                continue;
            }
            if (!cilExistuje) {
                cilExistuje = VytvorSlozku(cil);
                if (!cilExistuje) {
                    return;
                }
            }
            fs::rename(zdroj / jmeno, cil / jmeno, ec);
            // Another disk (a portable installation's data folder) takes a copy.
            if (ec && TNCommon::ZkopirujSoubor(zdroj / jmeno, cil / jmeno)) {
                // The source goes only after the copy has succeeded, so a failed copy loses
                // nothing.
                fs::remove(zdroj / jmeno, ec);
            }
        }
    }
    std::error_code ec;
    fs::remove(zdroj, ec);  // only an empty folder goes
}

// A database /data/filmy.dat has its covers in /data/obaly_filmy.dat; a portable installation puts
// the same folder name in its data folder instead.
fs::path SlozkaObalu::Slozka() const {
    if (m_db.SouborDatabaze.Prazdny()) {
        return SlozkaBezNazvu();
    }
    const fs::path soubor = Cesta(m_db.SouborDatabaze);
    const fs::path nazev = "obaly_" + NazevSouboru(soubor);
    const fs::path slozka = m_hodnoty.PrenosnaInstalace() ? m_hodnoty.SlozkaDat() : soubor.parent_path();
    return slozka / CestaZUtf8(Utf8(nazev));
}

// The path is returned whether or not the folder could be made, so a caller must test its own file
// operation.
fs::path SlozkaObalu::VratSlozkuObalu() const {
    fs::path slozka = Slozka();
    VytvorSlozku(slozka);
    return slozka;
}

fs::path SlozkaObalu::SlozkaObaluVedle(const fs::path& cesta) const {
    const std::string nazev =
        m_db.SouborDatabaze.Prazdny() ? std::string() : NazevSouboru(Cesta(m_db.SouborDatabaze));
    return cesta.parent_path() / CestaZUtf8("obaly_" + nazev);
}

fs::path SlozkaObalu::SlozkaObaluPro(const fs::path& cesta) const {
    fs::path slozka = SlozkaObaluVedle(cesta);
    VytvorSlozku(slozka);
    return slozka;
}

std::vector<fs::path> SlozkaObalu::SlozkyObnovenychObalu(const fs::path& zaloha) const {
    // A backup's pictures lie in the folder named after the database that was backed
    // up; the backup's own name usually still carries that name.
    std::vector<fs::path> slozky;
    // Two of the guesses can name one folder, for example when the open database has the name
    // found in the backup's; it is then listed once.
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
    // The order is a preference, because KopirujObaly takes each picture from the first folder
    // that has it.
    if (!puvodni.empty()) {
        pridej(slozka / CestaZUtf8("obaly_" + puvodni));
    }
    pridej(slozka / CestaZUtf8("obaly_" + nazev));
    pridej(SlozkaObaluVedle(zaloha));
    return slozky;
}

// For each cover the sources are tried in order and the first one holding the file decides. The
// result counts copies made, not different pictures: with prepsat, a picture named by two records
// is copied and counted twice.
int32_t SlozkaObalu::KopirujObaly(const std::vector<fs::path>& zdroje, const fs::path& cil, bool prepsat) {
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
                // When both paths lead to the same file there is nothing to copy, and copying
                // would have the file overwrite itself. A target that does not exist yet gives
                // false here and the copy goes on.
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
                // The search ends here even if the copy failed; a later source might hold a
                // different picture under the same name.
                break;
            }
        }
    }
    return pocet;
}

int32_t SlozkaObalu::ZkopirujObalyK(const fs::path& cesta) {
    std::vector<fs::path> zdroje{Slozka()};
    // The pictures of a restored backup not taken over yet go with the copy too.
    if (!m_zdrojObalu.empty()) {
        for (auto& s : SlozkyObnovenychObalu(m_zdrojObalu)) {
            zdroje.push_back(std::move(s));
        }
    }
    return KopirujObaly(zdroje, SlozkaObaluVedle(cesta), false);
}

int32_t SlozkaObalu::ZkopirujObalyZ(const fs::path& cesta) {
    // Overwriting is on, so that a restored record gets the picture it was backed up with, not a
    // newer one of the same name.
    return KopirujObaly(SlozkyObnovenychObalu(cesta), Slozka(), true);
}

// A path in the result does not mean that the file exists, only that its name is acceptable. The
// call also creates the covers folder when it is missing.
std::optional<fs::path> SlozkaObalu::SouborObrazku(const TNMediaObal& obal) const {
    // The name comes from the database file: it decides nothing outside the folder.
    const std::string nazev = obal.Soubor.Utf8();
    if (!JeBezpecnyNazevObalu(nazev)) {
        return std::nullopt;
    }
    return VratSlozkuObalu() / CestaZUtf8(nazev);
}

bool SlozkaObalu::NactiObrazek(TNMediaObal& obal, const fs::path& zdroj) {
    // Each failure leaves the cover empty, including a name and thumbnail it had before the call.
    auto selhani = [&obal] {
        obal.Soubor.Vyprazdni();
        obal.Nahled.Vyprazdni();
        return false;
    };
    std::vector<uint8_t> data;
    // Asking for one byte more than allowed lets the size test tell a file of exactly 256 MB,
    // which passes, from a larger one.
    if (!JeSouborem(zdroj) || !NactiCelySoubor(zdroj, data, MaxVelikostObrazku + 1) ||
        data.size() > MaxVelikostObrazku) {
        return selhani();
    }
    const fs::path slozka = VratSlozkuObalu();
    const std::string nazev = NovyNazevObrazku(slozka);
    std::error_code ec;
    const fs::path cil = slozka / nazev;
    if (!UlozSouborBezpecne(cil, data).Ok()) {
        return selhani();
    }
    // The name must be set before VytvorNahled, which finds the new copy in the folder through
    // obal.Soubor.
    obal.Soubor.Prirad(nazev);
    if (!VytvorNahled(obal, VelikostNahledu)) {
        // A picture that is not taken in leaves no copy behind.
        fs::remove(cil, ec);
        return selhani();
    }
    return true;
}

// The first picture of second 90005 becomes img90005.jpg, the next img90005_1.jpg. Nothing
// reserves the name, so the picture must be saved before another name is asked for.
std::string SlozkaObalu::NovyNazevObrazku(const fs::path& slozka) {
    // Two pictures taken in within one second would share the time's name.
    const std::string zaklad = "img" + std::to_string(SekundyOd1970(TNHodiny::Ted()));
    std::string nazev = zaklad + ".jpg";
    std::error_code ec;
    for (int n = 1; fs::exists(slozka / nazev, ec); ++n) {
        nazev = zaklad + "_" + std::to_string(n) + ".jpg";
    }
    return nazev;
}

// Unlike NactiObrazek, this makes the thumbnail from memory before anything is written, so a
// picture that cannot be decoded never reaches the folder. It shows no message itself; the caller
// has only the result.
bool SlozkaObalu::PridejObrazek(TNMediaObal& obal, std::span<const uint8_t> jpeg) {
    obal.Soubor.Vyprazdni();
    obal.Nahled.Vyprazdni();
    if (jpeg.size() > MaxVelikostObrazku) {
        return false;
    }
    std::optional<std::vector<uint8_t>> nahled;
    try {
        nahled = NahledJpeg(jpeg, VelikostNahledu);
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (!nahled) {
        return false;
    }
    const fs::path slozka = VratSlozkuObalu();
    const std::string nazev = NovyNazevObrazku(slozka);
    if (!UlozSouborBezpecne(slozka / nazev, jpeg).Ok()) {
        return false;
    }
    obal.Soubor.Prirad(nazev);
    // TNString serves as a plain byte container here; the length is passed along because JPEG data
    // contains zero bytes.
    obal.Nahled.Prirad(std::string_view(reinterpret_cast<const char*>(nahled->data()), nahled->size()));
    return true;
}

// Replaces only the thumbnail, and only on success: after a failure the old one is still there,
// and clearing it is left to the caller. Each failure is reported to the user here.
bool SlozkaObalu::VytvorNahled(TNMediaObal& obal, int32_t velikost) {
    const std::string nazev = obal.Soubor.Utf8();
    const fs::path slozka = Slozka();
    const bool bezpecny = JeBezpecnyNazevObalu(nazev);
    std::vector<uint8_t> data;
    // A refused name is reported just like a missing file, and the disk is not touched for it.
    if (!bezpecny || !JeSouborem(slozka / CestaZUtf8(nazev))) {
        m_zpravy.Chyba("Chyba při načítání obalu!\nSoubor " + nazev + " neexistuje!");
        return false;
    }
    if (!NactiCelySoubor(slozka / CestaZUtf8(nazev), data, MaxVelikostObrazku + 1) ||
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

// Works from the stored thumbnail, not the picture file, so it needs no covers folder. A cover
// without a thumbnail gives nothing and no message; a failed decoding and a lack of memory share
// one message.
std::optional<TNObrazekRGB> SlozkaObalu::VytvorPrehled(const TNMediaObal& obal, int32_t velikost) {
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

bool SlozkaObalu::OdeberObal(TNMediaObaly& obaly, int32_t index) {
    if (index < 0 || index >= obaly.Pocet()) {
        return false;
    }
    // The name is copied out first, because Odeber removes the entry that holds it.
    const std::string nazev = obaly[index].Soubor.Utf8();
    obaly.Odeber(index);
    if (JeBezpecnyNazevObalu(nazev)) {
        std::error_code ec;
        fs::remove(Slozka() / CestaZUtf8(nazev), ec);
    }
    // True says that the entry is gone from the list, even if its file could not be deleted.
    return true;
}

int32_t SlozkaObalu::SmazOpusteneObrazky(const std::vector<std::string>& soubory) {
    auto jePouzit = [](const TNMediaItem& zaznam, const std::string& nazev) {
        for (const auto& obal : zaznam.Obaly.Polozky) {
            if (obal.Soubor.Utf8() == nazev) {
                return true;
            }
        }
        return false;
    };
    const fs::path slozka = Slozka();
    int32_t smazano = 0;
    for (const std::string& nazev : soubory) {
        // AktivniZaznam is held apart from Zaznamy and may name a picture that no listed record
        // has, so it is asked as well.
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
        // remove returns false for a file that was not there, so a name given twice is counted
        // once.
        if (!pouzit && fs::remove(slozka / CestaZUtf8(nazev), ec)) {
            ++smazano;
        }
    }
    return smazano;
}

// The folder is stored with each name because Slozka() may give another one by the time the
// pictures are deleted.
void SlozkaObalu::OznacOpusteneObrazky(const std::vector<std::string>& soubory) {
    const fs::path slozka = Slozka();
    for (const std::string& nazev : soubory) {
        m_opusteneObrazky.push_back({slozka, nazev});
    }
}

void SlozkaObalu::SmazOznaceneObrazky() {
    // Only pictures of this covers folder: a database saved under another name still
    // leaves the old file naming the pictures of the old folder.
    const fs::path slozka = Slozka();
    std::vector<std::string> soubory;
    // Entries of the current folder leave the list as they are collected, so each is tried once;
    // those of other folders wait until that folder is current again.
    std::erase_if(m_opusteneObrazky, [&](const TNOpustenyObrazek& o) {
        if (o.Slozka != slozka) {
            return false;
        }
        soubory.push_back(o.Soubor);
        return true;
    });
    // Use is tested only now, so a picture that a record took up again after the marking stays.
    SmazOpusteneObrazky(soubory);
}

}  // namespace diskotar
