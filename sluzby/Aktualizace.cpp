#include "sluzby/Aktualizace.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <system_error>
#include <thread>
#include <utility>

#include "core/Cp1250.h"
#include "core/Soubor.h"

namespace diskotar {

namespace fs = std::filesystem;

namespace {

constexpr std::chrono::milliseconds PauzaMeziPokusy{700};
constexpr size_t DelkaPodpisuHex = 2 * crypto_sign_BYTES;

// A name of the server's list (Windows-1250 bytes) as a path part.
fs::path Cesta(std::string_view cp1250) {
    const std::string utf8 = cp1250::DoUtf8(cp1250);
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

// One path part as the server may name it: no separator, no drive or stream, no control
// character, nothing that walks up or stays in place.
bool PlatnaCast(std::string_view cast) {
    if (cast.empty() || cast.size() > TNAktualizace::MaxDelkaNazvu || cast == "." || cast == "..") {
        return false;
    }
    return std::none_of(cast.begin(), cast.end(), [](char c) {
        return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20;
    });
}

bool StejnyNazev(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Every name once (the download folder holds them side by side, and Windows does not tell
// upper from lower case) and every file with an allowed name and target folder.
bool PlatnySeznam(const std::vector<TNSouborAktualizace>& soubory) {
    if (soubory.empty() || soubory.size() > TNAktualizace::MaxPocetSouboru) {
        return false;
    }
    for (size_t i = 0; i < soubory.size(); ++i) {
        const std::string_view nazev = soubory[i].NazevSouboru.Pohled();
        if (!PlatnaCast(nazev) || !CilovaCesta(soubory[i].CilovaSlozka.Pohled())) {
            return false;
        }
        for (size_t j = 0; j < i; ++j) {
            if (StejnyNazev(nazev, soubory[j].NazevSouboru.Pohled())) {
                return false;
            }
        }
    }
    return true;
}

// The parts of a list, each ended by ";"; what follows the last ";" is not an entry.
std::vector<std::string_view> Casti(std::string_view seznam, size_t maxCasti) {
    std::vector<std::string_view> casti;
    for (size_t konec = seznam.find(';'); konec != std::string_view::npos && casti.size() <= maxCasti;
         konec = seznam.find(';')) {
        casti.push_back(seznam.substr(0, konec));
        seznam.remove_prefix(konec + 1);
    }
    return casti;
}

// Exactly 2 × n hex digits into n bytes.
bool ZHex(std::string_view hex, uint8_t* bajty, size_t n) {
    size_t delka = 0;
    const char* konec = nullptr;
    return hex.size() == 2 * n &&
           sodium_hex2bin(bajty, n, hex.data(), hex.size(), nullptr, &delka, &konec) == 0 && delka == n &&
           konec == hex.data() + hex.size();
}

// A folder that exists as itself, not through a link that could lead out of the program folder.
bool JeSkutecnaSlozka(const fs::path& cesta) {
    std::error_code chyba;
    return fs::symlink_status(cesta, chyba).type() == fs::file_type::directory;
}

bool ZajistiSlozku(const fs::path& cesta) {
    std::error_code chyba;
    if (fs::symlink_status(cesta, chyba).type() == fs::file_type::not_found) {
        fs::create_directory(cesta, chyba);
    }
    return JeSkutecnaSlozka(cesta);
}

// The size of a partial download; whatever stands there that is not a plain file is removed
// (a link is not followed), -1 when that fails.
int64_t VelikostNaDisku(const fs::path& cesta) {
    std::error_code chyba;
    const fs::file_type typ = fs::symlink_status(cesta, chyba).type();
    if (typ == fs::file_type::regular) {
        const uintmax_t velikost = fs::file_size(cesta, chyba);
        return chyba ? -1 : static_cast<int64_t>(velikost);
    }
    if (typ != fs::file_type::not_found && (!fs::remove(cesta, chyba) || chyba)) {
        return -1;
    }
    return 0;
}

bool Pripoj(const fs::path& cesta, std::string_view data) {
    return PripojKSouboru(cesta, {reinterpret_cast<const uint8_t*>(data.data()), data.size()});
}

// Digits only and no leading zero, so that one number has one text; within [od, do_].
std::optional<int64_t> KanonickeCislo(std::string_view text, int64_t od, int64_t do_) {
    if (text.empty() || text.size() > 10 || (text.size() > 1 && text.front() == '0') ||
        text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    int64_t cislo = 0;
    for (const char c : text) {
        cislo = cislo * 10 + (c - '0');
    }
    if (cislo < od || cislo > do_) {
        return std::nullopt;
    }
    return cislo;
}

// The fields of a line split at tabs; more than maxPoli fields give maxPoli + 1.
std::vector<std::string_view> Pole(std::string_view radek, size_t maxPoli) {
    std::vector<std::string_view> pole;
    while (pole.size() <= maxPoli) {
        const size_t tab = radek.find('\t');
        pole.push_back(radek.substr(0, tab));
        if (tab == std::string_view::npos) {
            break;
        }
        radek.remove_prefix(tab + 1);
    }
    return pole;
}

bool BezRidicichZnaku(std::string_view text) {
    return std::none_of(text.begin(), text.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

}  // namespace

const TNPolozkaManifestu* TNManifest::Najdi(std::string_view nazev) const {
    const auto polozka =
        std::find_if(Soubory.begin(), Soubory.end(), [nazev](const auto& p) { return p.Nazev == nazev; });
    return polozka == Soubory.end() ? nullptr : &*polozka;
}

std::optional<TNManifest> PrectiManifest(std::string_view text) {
    if (text.empty() || text.size() > TNAktualizace::MaxDelkaManifestu || text.back() != '\n') {
        return std::nullopt;
    }
    TNManifest manifest;
    bool hlavicka = true;
    while (!text.empty()) {
        const size_t konec = text.find('\n');
        const std::string_view radek = text.substr(0, konec);
        text.remove_prefix(konec + 1);
        const std::vector<std::string_view> pole = Pole(radek, 4);
        if (hlavicka) {
            const auto verze = pole.size() == 3 && pole[0] == "diskotar-manifest" && pole[1] == "1"
                                   ? KanonickeCislo(pole[2], 1, INT32_MAX)
                                   : std::nullopt;
            if (!verze) {
                return std::nullopt;
            }
            manifest.Verze = static_cast<int32_t>(*verze);
            hlavicka = false;
            continue;
        }
        if (pole.size() != 4 || manifest.Soubory.size() >= TNAktualizace::MaxPocetSouboru) {
            return std::nullopt;
        }
        TNPolozkaManifestu polozka;
        const auto velikost = KanonickeCislo(pole[2], 0, TNAktualizace::MaxVelikostSouboru);
        if (!velikost || !PlatnaCast(pole[0]) || pole[1].empty() ||
            pole[1].size() > TNAktualizace::MaxDelkaNazvu || !BezRidicichZnaku(pole[1]) ||
            pole[3].find_first_not_of("0123456789abcdef") != std::string_view::npos ||
            !ZHex(pole[3], polozka.Hash.data(), polozka.Hash.size())) {
            return std::nullopt;
        }
        for (const auto& p : manifest.Soubory) {
            if (StejnyNazev(p.Nazev, pole[0])) {
                return std::nullopt;
            }
        }
        polozka.Nazev = std::string(pole[0]);
        polozka.Slozka = std::string(pole[1]);
        polozka.Velikost = static_cast<int32_t>(*velikost);
        manifest.Soubory.push_back(std::move(polozka));
    }
    if (manifest.Soubory.empty()) {
        return std::nullopt;
    }
    return manifest;
}

bool ZapisovatelnaSlozka(const fs::path& slozka) {
    // A save that is begun and never finished asks the system itself, and leaves nothing: the
    // mode bits would not tell a read-only disk, an access list or Windows' protected folders,
    // and root writes into a folder of mode 0555 all the same.
    const BezpecnyZapis zkouska(slozka / TNUpdate::NazevSouboru);
    return zkouska.Ok();
}

namespace {

// Digits only; "0" is a number, an empty or signed value is not.
bool Cislo(const TNWebDataItem& polozka, int64_t& cislo) {
    if (polozka.Hodnota.empty() ||
        (polozka.Cislo == 0 && polozka.Hodnota.find_first_not_of('0') != std::string::npos)) {
        return false;
    }
    cislo = polozka.Cislo;
    return true;
}

}  // namespace

std::optional<fs::path> CilovaCesta(std::string_view slozka) {
    if (slozka == "?") {
        return fs::path();
    }
    if (slozka.size() > TNAktualizace::MaxDelkaNazvu) {
        return std::nullopt;
    }
    fs::path cesta;
    bool prvni = true;
    while (true) {
        const size_t oddelovac = slozka.find('\\');
        const std::string_view cast = slozka.substr(0, oddelovac);
        // The download folder is the program's own; a list cannot install into it.
        if (!PlatnaCast(cast) || (prvni && StejnyNazev(cast, TNAktualizace::SlozkaStahovani))) {
            return std::nullopt;
        }
        cesta /= Cesta(cast);
        prvni = false;
        if (oddelovac == std::string_view::npos) {
            return cesta;
        }
        slozka.remove_prefix(oddelovac + 1);
    }
}

bool RozdelSeznamy(const std::string& seznamSouboru, const std::string& seznamSlozek,
                   std::vector<TNSouborAktualizace>& soubory) {
    const std::vector<std::string_view> nazvy = Casti(seznamSouboru, TNAktualizace::MaxPocetSouboru);
    const std::vector<std::string_view> slozky = Casti(seznamSlozek, nazvy.size());
    // Every file needs its folder: one without would land wherever a default put it.
    if (slozky.size() < nazvy.size()) {
        return false;
    }
    std::vector<TNSouborAktualizace> nove(nazvy.size());
    for (size_t i = 0; i < nove.size(); ++i) {
        nove[i].NazevSouboru = TNString(nazvy[i]);
        nove[i].CilovaSlozka = TNString(slozky[i]);
    }
    if (!PlatnySeznam(nove)) {
        return false;
    }
    soubory = std::move(nove);
    return true;
}

TNAktualizace::TNAktualizace(fs::path slozkaProgramu, std::string zaklad, int32_t verzeProgramu,
                             std::string verejnyKlic, const std::atomic<bool>* zavira)
    : Pozadavek(&PosliPozadavek),
      Cekej([](std::chrono::milliseconds doba) { std::this_thread::sleep_for(doba); }),
      m_slozkaProgramu(std::move(slozkaProgramu)),
      m_zaklad(std::move(zaklad)),
      m_verzeProgramu(verzeProgramu),
      m_verejnyKlic(std::move(verejnyKlic)),
      m_zavira(zavira) {
    // Safe to call from every thread and more than once. Should it fail, the verification still
    // refuses every file it cannot prove, so nothing unchecked is installed.
    if (sodium_init() < 0) {
        m_verejnyKlic.clear();
    }
}

bool TNAktualizace::Zavira() const noexcept {
    return m_zavira != nullptr && m_zavira->load();
}

void TNAktualizace::UpozorniNaNovouVerzi() {
    if (!m_upozorneno && Udalosti.NovaVerze) {
        Udalosti.NovaVerze();
    }
    m_upozorneno = true;
}

fs::path TNAktualizace::SlozkaVerze(int32_t verze) const {
    return m_slozkaProgramu / SlozkaStahovani / std::to_string(verze);
}

fs::path TNAktualizace::SlozkaPodpisu(int32_t verze) const {
    return m_slozkaProgramu / SlozkaStahovani / (std::to_string(verze) + ".podpisy");
}

void TNAktualizace::ZahodStazene(int32_t verze) const {
    // Through a linked download folder the removal would reach outside the program folder.
    if (!JeSkutecnaSlozka(m_slozkaProgramu / SlozkaStahovani)) {
        return;
    }
    std::error_code chyba;
    fs::remove_all(SlozkaVerze(verze), chyba);
    fs::remove_all(SlozkaPodpisu(verze), chyba);
    fs::remove(CestaManifestu(verze, ".manifest"), chyba);
    fs::remove(CestaManifestu(verze, ".manifest.sig"), chyba);
}

fs::path TNAktualizace::CestaManifestu(int32_t verze, const char* pripona) const {
    return m_slozkaProgramu / SlozkaStahovani / (std::to_string(verze) + pripona);
}

std::optional<TNManifest> TNAktualizace::OverManifest(std::string_view text, std::string_view podpis,
                                                      int32_t verze,
                                                      const std::vector<TNSouborAktualizace>& soubory) const {
    std::array<uint8_t, crypto_sign_PUBLICKEYBYTES> klic{};
    std::array<uint8_t, crypto_sign_BYTES> bajty{};
    if (!ZHex(m_verejnyKlic, klic.data(), klic.size()) || !ZHex(podpis, bajty.data(), bajty.size()) ||
        text.size() > MaxDelkaManifestu ||
        crypto_sign_verify_detached(bajty.data(), reinterpret_cast<const uint8_t*>(text.data()), text.size(),
                                    klic.data()) != 0) {
        return std::nullopt;
    }
    std::optional<TNManifest> manifest = PrectiManifest(text);
    // An older or the same version is never installed, whatever the list says it is.
    if (!manifest || manifest->Verze != verze || verze <= m_verzeProgramu ||
        manifest->Soubory.size() != soubory.size()) {
        return std::nullopt;
    }
    // The names are unique on both sides and as many: every file of the list found is all of them.
    for (const auto& soubor : soubory) {
        const TNPolozkaManifestu* polozka = manifest->Najdi(cp1250::DoUtf8(soubor.NazevSouboru.Pohled()));
        if (polozka == nullptr || polozka->Slozka != cp1250::DoUtf8(soubor.CilovaSlozka.Pohled())) {
            return std::nullopt;
        }
    }
    return manifest;
}

std::optional<TNManifest> TNAktualizace::NactiManifest(
    int32_t verze, const std::vector<TNSouborAktualizace>& soubory) const {
    const fs::path cesta = CestaManifestu(verze, ".manifest");
    const fs::path cestaPodpisu = CestaManifestu(verze, ".manifest.sig");
    std::error_code chyba;
    std::vector<uint8_t> text;
    std::vector<uint8_t> podpis;
    if (fs::symlink_status(cesta, chyba).type() != fs::file_type::regular ||
        fs::symlink_status(cestaPodpisu, chyba).type() != fs::file_type::regular ||
        !NactiCelySoubor(cesta, text, MaxDelkaManifestu + 1) ||
        !NactiCelySoubor(cestaPodpisu, podpis, DelkaPodpisuHex + 1)) {
        return std::nullopt;
    }
    return OverManifest({reinterpret_cast<const char*>(text.data()), text.size()},
                        {reinterpret_cast<const char*>(podpis.data()), podpis.size()}, verze, soubory);
}

bool TNAktualizace::OverSoubor(const TNSouborAktualizace& soubor, int32_t verze, const TNManifest& manifest,
                               std::vector<uint8_t>* obsah) const {
    std::array<uint8_t, crypto_sign_PUBLICKEYBYTES> klic{};
    std::array<uint8_t, crypto_sign_BYTES> podpis{};
    if (!ZHex(m_verejnyKlic, klic.data(), klic.size()) || soubor.CelkovaVelikost < 0 ||
        soubor.CelkovaVelikost > MaxVelikostSouboru) {
        return false;
    }
    const fs::path nazev = Cesta(soubor.NazevSouboru.Pohled());
    const fs::path cestaPodpisu = SlozkaPodpisu(verze) / nazev;
    const fs::path cesta = SlozkaVerze(verze) / nazev;
    std::error_code chyba;
    if (fs::symlink_status(cestaPodpisu, chyba).type() != fs::file_type::regular ||
        fs::symlink_status(cesta, chyba).type() != fs::file_type::regular) {
        return false;
    }
    std::vector<uint8_t> text;
    if (!NactiCelySoubor(cestaPodpisu, text, DelkaPodpisuHex + 1) ||
        !ZHex({reinterpret_cast<const char*>(text.data()), text.size()}, podpis.data(), podpis.size())) {
        return false;
    }
    std::vector<uint8_t> data;
    if (!NactiCelySoubor(cesta, data, static_cast<size_t>(soubor.CelkovaVelikost) + 1) ||
        data.size() != static_cast<size_t>(soubor.CelkovaVelikost) ||
        crypto_sign_verify_detached(podpis.data(), data.data(), data.size(), klic.data()) != 0) {
        return false;
    }
    // The signature proves the bytes; the manifest proves that they are this version's file of
    // this name, for this folder.
    const TNPolozkaManifestu* polozka = manifest.Najdi(cp1250::DoUtf8(soubor.NazevSouboru.Pohled()));
    std::array<uint8_t, crypto_generichash_BYTES> hash{};
    crypto_generichash(hash.data(), hash.size(), data.data(), data.size(), nullptr, 0);
    if (polozka == nullptr || polozka->Slozka != cp1250::DoUtf8(soubor.CilovaSlozka.Pohled()) ||
        static_cast<size_t>(polozka->Velikost) != data.size() || polozka->Hash != hash) {
        return false;
    }
    if (obsah != nullptr) {
        *obsah = std::move(data);
    }
    return true;
}

bool TNAktualizace::ZkontrolujAktualizaci() {
    const TNOdpovedSluzby odpoved =
        Pozadavek(AdresaSkriptu(m_zaklad, "aktualizace.php", {{"verze", std::to_string(m_verzeProgramu)}}),
                  Proxy, m_zavira);
    if (odpoved.Text.empty()) {
        return false;
    }
    const TNWebData& polozky = odpoved.Polozky;
    if (const int chyba = polozky.NajdiPolozku("ErrorCode"); chyba >= 0) {
        if (Udalosti.Chyba) {
            Udalosti.Chyba(cp1250::DoUtf8(polozky.Polozka(chyba).Hodnota));
        }
        return false;
    }
    const int nova = polozky.NajdiPolozku("NovaVerze");
    const int soubory = polozky.NajdiPolozku("SeznamSouboru");
    const int slozky = polozky.NajdiPolozku("SeznamSlozek");
    // An older or the same version is never "new": a faulty server cannot downgrade us.
    if (nova < 0 || soubory < 0 || slozky < 0 || polozky.Polozka(nova).Cislo <= m_verzeProgramu || Zavira()) {
        return false;
    }
    const int manifest = polozky.NajdiPolozku("Manifest");
    const int podpis = polozky.NajdiPolozku("PodpisManifestu");
    if (!PripravAktualizaci(polozky.Polozka(nova).Cislo, m_zaklad, polozky.Polozka(slozky).Hodnota,
                            polozky.Polozka(soubory).Hodnota,
                            manifest >= 0 ? polozky.Polozka(manifest).Hodnota : std::string(),
                            podpis >= 0 ? polozky.Polozka(podpis).Hodnota : std::string())) {
        return false;
    }
    if (Udalosti.Stazeno) {
        Udalosti.Stazeno();
    }
    return true;
}

bool TNAktualizace::PripravAktualizaci(int32_t novaVerze, const std::string& zakladniAdresa,
                                       const std::string& seznamSlozek, const std::string& seznamSouboru,
                                       const std::string& manifest, const std::string& podpisManifestu) {
    std::array<uint8_t, crypto_sign_PUBLICKEYBYTES> klic{};
    // Without a place to install into or a key to check the files with, downloading is pointless:
    // the user gets the new-version entry and updates by hand (or through the package manager).
    if (!ZapisovatelnaSlozka(m_slozkaProgramu) || !ZHex(m_verejnyKlic, klic.data(), klic.size())) {
        UpozorniNaNovouVerzi();
        return false;
    }
    if (novaVerze <= 0) {
        return false;
    }
    TNUpdate stav;
    (void)stav.NactiAktualizaci(m_slozkaProgramu);
    if (stav.Pripraveno && stav.Dokonceno && PlatnySeznam(stav.Soubory)) {
        m_stav = std::move(stav);
        return true;
    }
    std::vector<TNSouborAktualizace> soubory;
    if (!RozdelSeznamy(seznamSouboru, seznamSlozek, soubory)) {
        return false;
    }
    // Refused before anything is downloaded, as a file that fails its signature is.
    if (!OverManifest(manifest, podpisManifestu, novaVerze, soubory)) {
        UpozorniNaNovouVerzi();
        return false;
    }
    if (stav.NovaVerze != novaVerze || !PlatnySeznam(stav.Soubory)) {
        if (stav.NovaVerze != novaVerze) {
            ZahodStazene(stav.NovaVerze);
        }
        stav = TNUpdate();
        stav.NovaVerze = novaVerze;
        stav.ZakladniAdresa = TNString(zakladniAdresa);
        stav.SeznamSouboru = TNString(seznamSouboru);
        stav.SeznamSlozek = TNString(seznamSlozek);
        stav.Soubory = std::move(soubory);
        if (!stav.UlozAktualizaci(m_slozkaProgramu)) {
            UpozorniNaNovouVerzi();
            return false;
        }
    }
    m_stav = std::move(stav);
    m_stav.Pripraveno = true;
    m_stav.Dokonceno = false;
    // Kept beside the download, so that a later run's check and the installation hold the files
    // against the very text that was verified; read back, so the kept copy is what is checked.
    const auto ulozeno = [&](const char* pripona, const std::string& obsah) {
        return UlozSouborBezpecne(CestaManifestu(m_stav.NovaVerze, pripona),
                                  {reinterpret_cast<const uint8_t*>(obsah.data()), obsah.size()})
            .Ok();
    };
    if (!ZajistiSlozku(m_slozkaProgramu / SlozkaStahovani) || !ulozeno(".manifest", manifest) ||
        !ulozeno(".manifest.sig", podpisManifestu) ||
        !(m_manifest = NactiManifest(m_stav.NovaVerze, m_stav.Soubory))) {
        UpozorniNaNovouVerzi();
        return false;
    }
    for (size_t i = 0; i < m_stav.Soubory.size(); ++i) {
        if (!StahniSoubor(i)) {
            return false;
        }
    }
    m_stav.Dokonceno = true;
    return m_stav.UlozAktualizaci(m_slozkaProgramu);
}

bool TNAktualizace::StahniSoubor(size_t index) {
    if (index >= m_stav.Soubory.size()) {
        return false;
    }
    TNSouborAktualizace& soubor = m_stav.Soubory[index];
    if (soubor.Stazeno) {
        return true;
    }
    const fs::path cesta = SlozkaVerze(m_stav.NovaVerze) / Cesta(soubor.NazevSouboru.Pohled());
    std::string podpis;
    // The loop leaves when the program closes, so that the end of the program does not wait for
    // a server that keeps failing; the partial file is resumed by the next run.
    while (!Zavira()) {
        const int64_t stazeno = StazenoNaDisku(cesta);
        if (stazeno < 0) {
            UpozorniNaNovouVerzi();
        } else {
            if (Udalosti.ZnackaStahovani) {
                Udalosti.ZnackaStahovani(true);
            }
            const bool hotovo = PouzijUsek(soubor, cesta, stazeno, PozadejUsek(soubor, stazeno), podpis);
            if (Udalosti.ZnackaStahovani) {
                Udalosti.ZnackaStahovani(false);
            }
            if (hotovo) {
                return OverStazeny(soubor, cesta, podpis);
            }
        }
        Cekej(PauzaMeziPokusy);
    }
    return false;
}

int64_t TNAktualizace::StazenoNaDisku(const fs::path& cesta) const {
    if (!ZajistiSlozku(m_slozkaProgramu / SlozkaStahovani) || !ZajistiSlozku(cesta.parent_path())) {
        return -1;
    }
    return VelikostNaDisku(cesta);
}

TNOdpovedSluzby TNAktualizace::PozadejUsek(const TNSouborAktualizace& soubor, int64_t odkud) const {
    return Pozadavek(AdresaSkriptu(m_zaklad, "download.php",
                                   {{"soubor", soubor.NazevSouboru.Pohled()},
                                    {"verze", std::to_string(m_stav.NovaVerze)},
                                    {"odkud", std::to_string(odkud)},
                                    {"maxlength", std::to_string(DelkaUseku)}}),
                     Proxy, m_zavira);
}

bool TNAktualizace::PouzijUsek(TNSouborAktualizace& soubor, const fs::path& cesta, int64_t stazeno,
                               const TNOdpovedSluzby& odpoved, std::string& podpis) {
    const TNWebData& p = odpoved.Polozky;
    if (odpoved.Text.empty()) {
        return false;  // no answer: try again
    }
    if (p.NajdiPolozku("ErrorCode") >= 0) {
        // The service refuses a start beyond the file's end, which is what a partial file that is
        // longer than the file (a changed file on the server) leads to: such a file is started
        // again, and only an error from its beginning goes to the user.
        if (stazeno > 0) {
            std::error_code chyba;
            fs::remove(cesta, chyba);
        } else {
            UpozorniNaNovouVerzi();
        }
        return false;
    }
    const int iVelikost = p.NajdiPolozku("Velikost");
    const int iDelka = p.NajdiPolozku("Delka");
    const int iVse = p.NajdiPolozku("StazenoVse");
    const int iData = p.NajdiPolozku("Data");
    int64_t celkem = 0;
    int64_t delka = 0;
    if (iVelikost < 0 || iDelka < 0 || iVse < 0 || iData < 0 || !Cislo(p.Polozka(iVelikost), celkem) ||
        celkem > MaxVelikostSouboru || !Cislo(p.Polozka(iDelka), delka)) {
        return false;
    }
    soubor.CelkovaVelikost = static_cast<int32_t>(celkem);
    const std::string& data = p.Polozka(iData).Hodnota;
    if (stazeno > celkem) {
        // Not a part of this file: start it again.
        std::error_code chyba;
        fs::remove(cesta, chyba);
    } else if (stazeno < celkem && !data.empty() && static_cast<size_t>(delka) == data.size() &&
               stazeno + delka <= celkem) {
        if (!Pripoj(cesta, data)) {
            UpozorniNaNovouVerzi();
        }
    }
    if (celkem == 0 && stazeno == 0) {
        (void)Pripoj(cesta, {});  // an empty file has no chunk that would create it
    }
    stazeno = VelikostNaDisku(cesta);
    soubor.StazenaVelikost = static_cast<int32_t>(std::clamp<int64_t>(stazeno, 0, celkem));
    if (p.Polozka(iVse).Cislo == 0 || stazeno != celkem) {
        return false;
    }
    const int iPodpis = p.NajdiPolozku("Podpis");
    podpis = iPodpis >= 0 ? p.Polozka(iPodpis).Hodnota : std::string();
    return true;
}

bool TNAktualizace::OverStazeny(TNSouborAktualizace& soubor, const fs::path& cesta,
                                const std::string& podpis) {
    // The file is checked at once, so a damaged or forged one is not kept until program end.
    const int32_t verze = m_stav.NovaVerze;
    std::array<uint8_t, crypto_sign_BYTES> bajty{};
    const fs::path cestaPodpisu = SlozkaPodpisu(verze) / Cesta(soubor.NazevSouboru.Pohled());
    const bool platny =
        ZHex(podpis, bajty.data(), bajty.size()) && ZajistiSlozku(SlozkaPodpisu(verze)) &&
        UlozSouborBezpecne(cestaPodpisu, {reinterpret_cast<const uint8_t*>(podpis.data()), podpis.size()})
            .Ok() &&
        m_manifest && OverSoubor(soubor, verze, *m_manifest, nullptr);
    if (!platny) {
        std::error_code chyba;
        fs::remove(cesta, chyba);
        fs::remove(cestaPodpisu, chyba);
        UpozorniNaNovouVerzi();
        return false;
    }
    soubor.Stazeno = true;
    return m_stav.UlozAktualizaci(m_slozkaProgramu);
}

bool TNAktualizace::DokonciAktualizaci() {
    // Read from the file, so that a download finished in an earlier run is installed too.
    TNUpdate stav;
    const bool precteno = stav.NactiAktualizaci(m_slozkaProgramu);
    bool vysledek = true;
    if (precteno && stav.Pripraveno && stav.Dokonceno) {
        if (Udalosti.Instalace) {
            Udalosti.Instalace(true);
        }
        const int32_t verze = stav.NovaVerze;
        const std::optional<TNManifest> manifest = NactiManifest(verze, stav.Soubory);
        bool platne = manifest && PlatnySeznam(stav.Soubory);
        for (size_t i = 0; platne && i < stav.Soubory.size(); ++i) {
            platne = OverSoubor(stav.Soubory[i], verze, *manifest, nullptr);
        }
        for (size_t i = 0; platne && i < stav.Soubory.size(); ++i) {
            TNSouborAktualizace& soubor = stav.Soubory[i];
            // The bytes written are the bytes just checked, not a second read of the file.
            std::vector<uint8_t> obsah;
            fs::path slozka = m_slozkaProgramu;
            const std::optional<fs::path> cilova = CilovaCesta(soubor.CilovaSlozka.Pohled());
            bool ok = cilova && OverSoubor(soubor, verze, *manifest, &obsah);
            if (ok) {
                for (const fs::path& cast : *cilova) {
                    slozka /= cast;
                    ok = ok && ZajistiSlozku(slozka);
                }
            }
            std::error_code chyba;
            const fs::path cil = slozka / Cesta(soubor.NazevSouboru.Pohled());
            ok = ok && fs::symlink_status(cil, chyba).type() != fs::file_type::directory &&
                 UlozSouborBezpecne(cil, obsah).Ok();
            if (!ok) {
                // update.dat stays: the next program end starts the installation again.
                if (Udalosti.Instalace) {
                    Udalosti.Instalace(false);
                }
                m_stav = std::move(stav);
                return false;
            }
            soubor.Nainstalovano = true;
            (void)stav.UlozAktualizaci(m_slozkaProgramu);
        }
        vysledek = platne;
        ZahodStazene(verze);
        if (Udalosti.Instalace) {
            Udalosti.Instalace(false);
        }
    }
    std::error_code chyba;
    fs::remove(m_slozkaProgramu / TNUpdate::NazevSouboru, chyba);
    m_stav = TNUpdate();
    return vysledek;
}

}  // namespace diskotar
