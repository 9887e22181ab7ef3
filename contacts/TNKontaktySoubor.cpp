/*
 * Reads and writes the contacts file and keeps the remembered path and the automatic backup in
 * step with it. Loading resolves the path, reads all bytes, parses them into a separate
 * ObsahSouboru and moves that into the address book only when the whole parse succeeded. Saving
 * runs the other way: the file is built in a memory buffer, written to disk, and then backed up
 * from the saved file. NactiObsah and Uloz must handle the fields in the same order and widths,
 * because apart from the header nothing in the file says which field comes next.
 */
#include <new>
#include <system_error>
#include <utility>

#include "contacts/IHodnotyKontaktu.h"
#include "contacts/TNKontakty.h"
#include "core/Soubor.h"
#include "core/TNCommon.h"
#include "core/TNDatumCas.h"
#include "core/TNVstup.h"
#include "core/TNVystup.h"
#include "core/ZalohaSouboru.h"
#include "platform/IZpravy.h"

namespace diskotar {

namespace fs = std::filesystem;

namespace {

// u8string gives char8_t text in C++20, which does not convert to std::string, so the bytes are
// copied over one by one.
std::string Utf8(const fs::path& cesta) {
    const auto u8 = cesta.u8string();
    return std::string(u8.begin(), u8.end());
}

// What a contacts file holds, parsed aside so that a damaged file changes nothing.
struct ObsahSouboru {
    TNString ZnackaSlozky;
    std::vector<TNKontakt> Kontakty;
    TNSkupinyKontaktu Skupiny;
    int32_t DalsiID = 1;
    TNSloupce Sloupce;
};

// On false, obsah may be half filled and must be thrown away. The fixed-size reads report a short
// file only through Preteceni, so it is tested before a value read that way is relied on.
bool NactiObsah(TNVstup& vstup, ObsahSouboru& obsah) {
    const TNHlavicka hlavicka = NactiHlavicku2(vstup, TNKontakty::Podpis);
    if (hlavicka.Verze != TNKontakty::Verze || vstup.Preteceni()) {
        return false;
    }
    if (!obsah.ZnackaSlozky.Nacti(vstup, true, 8, true)) {
        return false;
    }
    // The contact count stands before the groups but can be checked against the remaining bytes
    // only further down, when the extension length is known.
    const int32_t pocet = vstup.NactiCislo(4);
    if (vstup.Preteceni() || pocet < 0 || !obsah.Skupiny.Nacti(vstup)) {
        return false;
    }
    obsah.DalsiID = vstup.NactiCislo(4);
    if (vstup.Preteceni() || !obsah.Sloupce.NactiSloupce(vstup)) {
        return false;
    }
    const int32_t rozsireni = vstup.NactiCislo(4);
    const int32_t delka = vstup.NactiCislo(4);
    if (vstup.Preteceni()) {
        return false;
    }
    // Extension bytes follow each contact only when the flag is positive.
    size_t preskocit = 0;
    // With a flag of 0 or less the length is ignored, even a negative one.
    if (rozsireni > 0) {
        if (delka < 0) {
            return false;
        }
        preskocit = static_cast<size_t>(delka);
    }
    // Stops a damaged count from causing a huge allocation. With 7 extension bytes a contact takes
    // at least 93 + 7 = 100 bytes, so a count of 1000 needs 100,000 bytes still unread.
    if (!vstup.MuzeObsahovat(pocet, TNKontakt::MinVelikost + preskocit)) {
        return false;
    }
    try {
        obsah.Kontakty.resize(static_cast<size_t>(pocet));
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (auto& k : obsah.Kontakty) {
        if (!k.Nacti(vstup)) {
            return false;
        }
        // The extension bytes must be consumed even though nothing uses them, or the next contact
        // would be read from the wrong place.
        if (preskocit && vstup.Vezmi(preskocit).size() != preskocit) {
            return false;
        }
    }
    // A file cut short anywhere has been read past its end somewhere.
    if (vstup.Preteceni()) {
        return false;
    }
    // A damaged counter would hand out an ID that a contact already has.
    for (const auto& k : obsah.Kontakty) {
        // A stored counter of 5 with contact IDs 3, 9 and 7 becomes 10: 3 is below 5, 9 raises it,
        // and 7 is then below 10. INT32_MAX is left out because adding 1 would overflow.
        if (k.ID >= obsah.DalsiID && k.ID < INT32_MAX) {
            obsah.DalsiID = k.ID + 1;
        }
    }
    return true;
}

}  // namespace

namespace zpravy_kontaktu {

// Announces a new database because NactiSoubor empties the address book right after showing it.
// Poskozen makes no such promise, since there the current contacts stay.
std::string NelzeOtevrit(const fs::path& cesta) {
    return "Soubor kontaktů \"" + Utf8(cesta) +
           "\" se nepodařilo otevřít!\nPříkazem menu Kontakty - Otevřít soubor... otevřete jiný "
           "soubor.\nNyní "
           "bude vytvořena nová databáze kontaktů.";
}

std::string Poskozen(const fs::path& cesta) {
    return "Soubor kontaktů \"" + Utf8(cesta) +
           "\" nelze načíst.\nSoubor je poškozen nebo nejde o soubor kontaktů.";
}

}  // namespace zpravy_kontaktu

bool TNKontakty::Nacti(std::span<const uint8_t> soubor) {
    TNVstup vstup(soubor);
    ObsahSouboru obsah;
    if (!NactiObsah(vstup, obsah)) {
        return false;
    }
    // Must come before the moves, or it would wipe what was just loaded. It also resets the edit
    // buffer and the sort settings, so the Setrid below orders the loaded contacts by name,
    // ascending.
    Vycisti();
    ZnackaSlozky = std::move(obsah.ZnackaSlozky);
    Kontakty = std::move(obsah.Kontakty);
    Skupiny = std::move(obsah.Skupiny);
    DalsiID = obsah.DalsiID;
    Sloupce = std::move(obsah.Sloupce);
    // The extension bytes were skipped: the contacts in memory carry none, and the
    // file is written back without them.
    Rozsireni = 0;
    DelkaRozsireni = 0;
    Poradi.resize(Kontakty.size());
    Setrid(Trideni, Sestupne);
    return true;
}

// Later parts are still written after a failure; ok collects the results and the buffer is emptied
// once at the end.
bool TNKontakty::Uloz(TNVystup& vystup) const {
    UlozHlavicku2(vystup, Podpis, Verze, CisloProduktu);
    bool ok = ZnackaSlozky.Uloz(vystup, true, 8, true, "ZnackaSlozky");
    vystup.UlozCislo(Pocet(), 4);
    ok &= Skupiny.Uloz(vystup);
    vystup.UlozCislo(DalsiID, 4);
    ok &= Sloupce.UlozSloupce(vystup);
    // The extension flag and length: two zeros tell NactiObsah that no extra bytes follow the
    // contacts.
    vystup.UlozCislo(0, 4);
    vystup.UlozCislo(0, 4);
    for (const auto& k : Kontakty) {
        ok &= k.Uloz(vystup);
    }
    if (!ok || vystup.Chyba()) {
        // Nothing anybody could write by mistake.
        vystup.Data().clear();
        return false;
    }
    return true;
}

// In a portable installation a remembered file is placed in the data folder: only the file name of
// the given path is kept. Backup copies and restores, where zapamatovat is false, keep the folder
// they were given.
fs::path TNKontakty::Vyres(const fs::path& cesta, bool zapamatovat) const {
    fs::path vysledek = cesta;
    if (zapamatovat && m_hodnoty.PrenosnaInstalace() && !cesta.filename().empty()) {
        vysledek = m_hodnoty.SlozkaDat() / cesta.filename();
    }
    std::error_code ec;
    fs::path absolutni = fs::absolute(vysledek, ec);
    // The error-code overload does not throw on a file system error; the path is then used as it
    // stands.
    return ec ? vysledek : absolutni;
}

// The default path is returned without a check that the file exists; NactiSoubor deals with a
// missing one.
fs::path TNKontakty::UrciSouborKontaktu() {
    fs::path cesta = m_hodnoty.SouborKontakty();
    if (cesta.empty() || !TNCommon::SouborExistuje(cesta)) {
        cesta = m_hodnoty.SlozkaDat() / NazevSouboru;
        m_hodnoty.NastavSouborKontakty(cesta);
    }
    return cesta;
}

bool TNKontakty::NactiSoubor(const fs::path& zadana, bool zapamatovat) {
    // A path of up to 3 characters, such as a bare drive root like C:\, cannot name a usable file
    // and is handled as missing. A missing file leads to a new, empty address book, while one that
    // cannot be read or parsed leaves the current one in place.
    if (zadana.native().size() <= 3 || !TNCommon::SouborExistuje(Vyres(zadana, zapamatovat))) {
        // Before any file has ever been opened successfully, as on a first start, a missing file
        // is normal and gets no message.
        if (m_hodnoty.PrvniSouborKontaktyUspesneOtevren()) {
            const fs::path ukazat = zadana.native().size() <= 3 ? zadana : Vyres(zadana, zapamatovat);
            Zprava(zpravy_kontaktu::NelzeOtevrit(ukazat), zpravy_kontaktu::TitulekOtevreni);
        }
        Vycisti();
        // Set after Vycisti, which clears it.
        Zmeneno = true;
        return false;
    }
    const fs::path cesta = Vyres(zadana, zapamatovat);
    std::vector<uint8_t> data;
    if (!NactiCelySoubor(cesta, data)) {
        return false;
    }
    if (!Nacti(data)) {
        Zprava(zpravy_kontaktu::Poskozen(cesta), zpravy_kontaktu::TitulekOtevreni);
        return false;
    }
    m_hodnoty.NastavPrvniSouborKontaktyUspesneOtevren(true);
    PotrebaSetridit = true;
    if (zapamatovat) {
        Zmeneno = false;
        m_hodnoty.NastavSouborKontakty(cesta);
    } else {
        // A restored address book is a new one that the user must save under a name.
        Zmeneno = true;
        // With the path empty, UrciSouborKontaktu falls back to the default file.
        m_hodnoty.NastavSouborKontakty({});
    }
    return true;
}

bool TNKontakty::UlozSoubor(const fs::path& zadana, bool zapamatovat) {
    const fs::path cesta = Vyres(zadana, zapamatovat);
    TNVystup vystup;
    // The reservation only saves time, so running out of memory here is ignored and the buffer
    // grows as it is written. For 100 contacts it asks for 256 + 25,600 = 25,856 bytes.
    try {
        // Contacts are mostly short texts: a generous guess avoids most regrowth.
        vystup.Rezervuj(256 + Kontakty.size() * 256);
    } catch (const std::bad_alloc&) {
    }
    if (!Uloz(vystup)) {
        Zprava(ZpravaHodnoty(vystup.ChybaZapisu()), "Chyba");
        return false;
    }
    if (!UlozSouborBezpecne(cesta, vystup.Data()).Ok()) {
        return false;
    }
    // A one-time copy leaves Zmeneno and the remembered path alone, because the user's own file
    // has not been saved by it.
    if (zapamatovat) {
        Zmeneno = false;
        m_hodnoty.NastavSouborKontakty(cesta);
    }
    // The backup works from the file on disk, so it has to follow the write. Its failure does not
    // turn the finished save into a failed one.
    ZalohujSoubor(cesta);
    return true;
}

void TNKontakty::ZalohujSoubor(const fs::path& ulozeny) {
    if (!m_hodnoty.PovolitZalohovaniKontaktu()) {
        return;
    }
    const char* chyba = nullptr;
    switch (ZalohujSCasem(ulozeny, m_hodnoty.SlozkaZalohovaniKontaktu(), TNHodiny::Ted()).Vysledek) {
        case TNVysledekZalohy::Zalohovano:
            break;
        case TNVysledekZalohy::SlozkaChybi:
            chyba = zpravy_kontaktu::SlozkaZalohyChybi;
            break;
        case TNVysledekZalohy::KopieSelhala:
            chyba = zpravy_kontaktu::ZalohaSelhala;
            break;
    }
    // Both failures switch automatic backup off, so the message does not return at every later
    // save.
    if (chyba) {
        Zprava(chyba, "Chyba");
        m_hodnoty.NastavPovolitZalohovaniKontaktu(false);
        // Calling an empty std::function would throw.
        if (OdskrtniAutomatickeZalohovani) {
            OdskrtniAutomatickeZalohovani();
        }
    }
}

}  // namespace diskotar
