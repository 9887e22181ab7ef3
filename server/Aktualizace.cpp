/*
 * Reads folders of program versions, decides which may be announced, and signs them. NactiVerzi
 * turns a folder into a Verze after checking its name, links, list and listed files; signatures
 * may still be absent then. Signing and checking share SestavManifest: PodepisVerzi stores the
 * text it builds along with the signatures, while OverovaneVerze::Overena builds it again and
 * compares. A folder therefore has to be signed after its last change, or NejnovejsiVerze passes
 * over it and VypisNeoverene prints the reason. Results of the comparison are kept in
 * OverovaneVerze under its mutex.
 */
#include "server/Aktualizace.h"

#include <sodium.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/Cp1250.h"
#include "server/Odpoved.h"

namespace diskotar::server {

namespace fs = std::filesystem;

// Splits each line at its first tab; later tabs stay in the second part. Empty lines and those
// starting with "#" are skipped, and a CR left by Windows line ends is cut off. One line without a
// tab refuses the whole input, so a damaged list is not taken in part.
std::optional<std::vector<std::pair<std::string, std::string>>> NactiDvojice(std::istream& in) {
    std::vector<std::pair<std::string, std::string>> dvojice;
    std::string radek;
    while (std::getline(in, radek)) {
        if (!radek.empty() && radek.back() == '\r') {
            radek.pop_back();
        }
        if (radek.empty() || radek.front() == '#') {
            continue;
        }
        const size_t tab = radek.find('\t');
        if (tab == std::string::npos) {
            return std::nullopt;
        }
        dvojice.emplace_back(radek.substr(0, tab), radek.substr(tab + 1));
    }
    return dvojice;
}

namespace {

std::optional<std::vector<std::pair<std::string, std::string>>> NactiSeznam(const fs::path& soubor) {
    std::ifstream in(soubor, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return NactiDvojice(in);
}

// Going through u8string makes the path read the bytes as UTF-8 whatever the platform's narrow
// encoding is.
fs::path CestaZUtf8(std::string_view utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

// A whole file of at most limit bytes; empty when it is missing, unreadable or larger.
std::string NactiMalySoubor(const fs::path& cesta, size_t limit) {
    std::ifstream in(cesta, std::ios::binary);
    // One byte more than allowed is asked for, which tells a file of exactly limit bytes from a
    // larger one: with a limit of 130, reading 131 bytes means refusal. A missing file yields a
    // count of 0 and so an empty text.
    std::string obsah(limit + 1, '\0');
    in.read(obsah.data(), static_cast<std::streamsize>(obsah.size()));
    const auto precteno = static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0));
    if (in.bad() || precteno > limit) {
        return {};
    }
    obsah.resize(precteno);
    return obsah;
}

std::string Hex(const unsigned char* data, size_t delka) {
    // sodium_bin2hex also writes a terminating zero, hence the extra character, which is removed
    // again below.
    std::string hex(2 * delka + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), data, delka);
    hex.pop_back();
    return hex;
}

std::string Podpis(std::string_view data, const std::array<unsigned char, 64>& klic) {
    std::array<unsigned char, crypto_sign_BYTES> podpis{};
    crypto_sign_detached(podpis.data(), nullptr, reinterpret_cast<const unsigned char*>(data.data()),
                         data.size(), klic.data());
    return Hex(podpis.data(), podpis.size());
}

// Writes beside the target and renames over it, so a reader meets the old content or the new, not
// a half-written file. The inner block closes the stream before the rename, since Windows does not
// rename a file held open this way.
bool ZapisAtomicky(const fs::path& cil, const std::string& obsah, std::string& chyba) {
    fs::path docasny = cil;
    docasny += ".novy";
    {
        std::ofstream out(docasny, std::ios::binary | std::ios::trunc);
        out << obsah;
        out.flush();
        if (!out) {
            chyba = "cannot write " + docasny.string();
            return false;
        }
    }
    std::error_code ec;
    fs::rename(docasny, cil, ec);
    if (ec) {
        chyba = "cannot write " + cil.string() + ": " + ec.message();
        return false;
    }
    return true;
}

// The program downloads into its folder "Update" and refuses a list that installs into it.
bool JeSlozkaStahovani(std::string_view slozka) {
    // Compares the first component as a whole and without regard to ASCII case: "Update\x"
    // matches, "Updates" does not because the lengths differ.
    const std::string_view prvni = slozka.substr(0, slozka.find('\\'));
    return std::equal(prvni.begin(), prvni.end(), std::string_view("update").begin(),
                      std::string_view("update").end(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// Whether the canonical path cesta is koren or lies below it (an empty one, from a failed
// resolution, never does).
bool LeziUvnitr(const fs::path& cesta, const fs::path& koren) {
    if (cesta.empty() || koren.empty()) {
        return false;
    }
    // Paths are compared component by component, not as text, so "/v/120" does not count as lying
    // inside "/v/12".
    return std::mismatch(koren.begin(), koren.end(), cesta.begin(), cesta.end()).first == koren.end();
}

// Checks the form alone, 128 lowercase hex digits as Hex writes them; no key takes part.
bool PlatnyPodpis(std::string_view hex) {
    return hex.size() == 2 * crypto_sign_BYTES &&
           hex.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// The manifest of the version as its files lie now, with, given a key, the lines of
// "podpisy.txt"; nothing when a file cannot be read or the manifest would be too long.
std::optional<std::string> SestavManifest(const Verze& verze, const std::array<unsigned char, 64>* klic,
                                          std::string* podpisy, std::string& chyba) {
    // Overena compares this text byte for byte with the stored one. Any change of layout, number
    // format or file order here makes the versions already signed fail until they are signed
    // again.
    std::string manifest = "diskotar-manifest\t1\t" + std::to_string(verze.Cislo) + '\n';
    for (const auto& s : verze.Soubory) {
        std::ifstream in(verze.Cesta(s), std::ios::binary);
        // Signature, size and hash are all taken from this one reading, so they describe the same
        // bytes even if the file changes meanwhile.
        const std::string data = in ? std::string(std::istreambuf_iterator<char>(in), {}) : std::string();
        if (!in.is_open() || in.bad()) {
            chyba = "cannot read " + s.Nazev;
            return std::nullopt;
        }
        if (klic != nullptr && podpisy != nullptr) {
            *podpisy += s.Nazev + '\t' + Podpis(data, *klic) + '\n';
        }
        std::array<unsigned char, crypto_generichash_BYTES> hash{};
        crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(data.data()),
                           data.size(), nullptr, 0);
        manifest += s.Nazev + '\t' + s.Slozka + '\t' + std::to_string(data.size()) + '\t' +
                    Hex(hash.data(), hash.size()) + '\n';
    }
    if (manifest.size() > MaxVelikostManifestu) {
        chyba = "the list is too long for one manifest";
        return std::nullopt;
    }
    return manifest;
}

}  // namespace

// The pointer leads into Soubory and is valid until that vector changes.
const SouborVerze* Verze::Najdi(std::string_view nazev) const {
    for (const auto& s : Soubory) {
        if (s.Nazev == nazev) {
            return &s;
        }
    }
    return nullptr;
}

// True when the list is not empty and both the manifest and the signatures are present in the
// right form. Whether the manifest fits the files is Overena's question.
bool Verze::Podepsana() const {
    for (const auto& s : Soubory) {
        if (!PlatnyPodpis(s.Podpis)) {
            return false;
        }
    }
    return !Soubory.empty() && !Manifest.empty() && PlatnyPodpis(PodpisManifestu);
}

fs::path Verze::Cesta(const SouborVerze& soubor) const {
    return Slozka / CestaZUtf8(soubor.Nazev);
}

bool PlatneJmeno(std::string_view nazev) {
    // The length counts UTF-8 bytes, not characters. ".." is refused anywhere in the name, so
    // "a..b" fails too.
    if (nazev.empty() || nazev.size() > 255 || nazev == "." || nazev.find("..") != std::string_view::npos ||
        nazev.front() == ' ' || nazev.back() == ' ' || nazev.back() == '.') {
        return false;
    }
    for (const char c : nazev) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F || std::string_view("/\\:;*?\"<>|").find(c) != std::string_view::npos) {
            return false;
        }
    }
    // Bytes from 0x80 up pass the loop above; the name as a whole must still convert through
    // cp1250::ZUtf8.
    return cp1250::ZUtf8(nazev).has_value();
}

// Accepts "?" or names joined by backslashes, each held to the rules of PlatneJmeno. An empty part
// fails there, which rules out an empty text, a leading, trailing or doubled backslash; "C:\x"
// fails on its colon.
bool PlatnaSlozka(std::string_view slozka) {
    if (slozka == "?") {
        return true;
    }
    size_t od = 0;
    while (true) {
        const size_t konec = slozka.find('\\', od);
        if (!PlatneJmeno(
                slozka.substr(od, konec == std::string_view::npos ? std::string_view::npos : konec - od))) {
            return false;
        }
        if (konec == std::string_view::npos) {
            return true;
        }
        od = konec + 1;
    }
}

std::optional<Verze> NactiVerzi(const fs::path& slozka, std::string& chyba) {
    Verze verze;
    verze.Slozka = slozka;
    // "DIR/120/." and "DIR/120/" (or "." inside it) name the folder 120 too.
    std::error_code ec;
    const fs::path plna = fs::absolute(slozka, ec).lexically_normal();
    // "DIR/120/." is normalized to "DIR/120/", which has no file name, so the number comes from
    // the parent path "DIR/120".
    const auto cislo =
        Cislo((plna.has_filename() ? plna.filename() : plna.parent_path().filename()).string(), 1, INT32_MAX);
    if (!cislo) {
        chyba = "the folder name is not a version number";
        return std::nullopt;
    }
    verze.Cislo = *cislo;
    // A link may point anywhere: a version folder that lies outside the folder of versions, or
    // a file outside its version folder, is neither announced nor served.
    const fs::path vlastni = plna.has_filename() ? plna : plna.parent_path();
    // Both sides are resolved before they are compared, so a link counts by where it leads. A
    // failed resolution gives an empty path, which LeziUvnitr refuses.
    const fs::path skutecna = fs::canonical(vlastni, ec);
    std::error_code ecKorene;
    if (ec || !LeziUvnitr(skutecna, fs::canonical(vlastni.parent_path(), ecKorene)) || ecKorene) {
        chyba = "the folder is a link out of the folder of versions";
        return std::nullopt;
    }
    const auto uvnitr = [&skutecna](const fs::path& cesta) {
        std::error_code ecCesty;
        // symlink_status does not follow a link, so a name that is not there passes and is left to
        // the later steps, while a dangling link exists, cannot be resolved and is refused.
        return !fs::exists(fs::symlink_status(cesta, ecCesty)) ||
               LeziUvnitr(fs::canonical(cesta, ecCesty), skutecna);
    };
    for (const char* vlastniSoubor : {SeznamSouboru, SeznamPodpisu, Manifest, PodpisManifestu}) {
        if (!uvnitr(slozka / vlastniSoubor)) {
            chyba = std::string(vlastniSoubor) + " is a link out of the version folder";
            return std::nullopt;
        }
    }
    const auto seznam = NactiSeznam(slozka / SeznamSouboru);
    if (!seznam) {
        chyba = std::string(SeznamSouboru) + " is missing or has a line without a tab";
        return std::nullopt;
    }
    for (const auto& [nazev, cil] : *seznam) {
        // The version's own four files cannot be listed: signing rewrites three of them, which
        // would make their recorded hashes out of date at once.
        if (!PlatneJmeno(nazev) || nazev == SeznamSouboru || nazev == SeznamPodpisu || nazev == Manifest ||
            nazev == PodpisManifestu) {
            chyba = "the file name \"" + nazev + "\" cannot be published";
            return std::nullopt;
        }
        if (!PlatnaSlozka(cil)) {
            chyba = "the target folder \"" + cil + "\" of " + nazev + " is not \"?\" or a relative folder";
            return std::nullopt;
        }
        if (JeSlozkaStahovani(cil)) {
            chyba = "the target folder \"" + cil + "\" of " + nazev + " is the program's download folder";
            return std::nullopt;
        }
        // Tested before the file is added, so exactly MaxPocetSouboru files are accepted and the
        // next one is refused.
        if (verze.Soubory.size() == MaxPocetSouboru) {
            chyba =
                std::string(SeznamSouboru) + " lists more than " + std::to_string(MaxPocetSouboru) + " files";
            return std::nullopt;
        }
        if (verze.Najdi(nazev)) {
            chyba = nazev + " is listed twice";
            return std::nullopt;
        }
        const fs::path cesta = slozka / CestaZUtf8(nazev);
        if (!uvnitr(cesta)) {
            chyba = nazev + " is a link out of the version folder";
            return std::nullopt;
        }
        // The size is asked for after the file is known to be a regular one, and ec is read last,
        // when it holds the outcome of file_size.
        if (!fs::is_regular_file(cesta, ec) ||
            fs::file_size(cesta, ec) > static_cast<uintmax_t>(MaxVelikostSouboru) || ec) {
            chyba = nazev + " is missing, not a plain file or larger than 512 MiB";
            return std::nullopt;
        }
        verze.Soubory.push_back({nazev, cil, {}});
    }
    if (verze.Soubory.empty()) {
        chyba = std::string(SeznamSouboru) + " lists no file";
        return std::nullopt;
    }
    // Signatures are optional at this point, because PodepisVerzi loads a version that has none
    // yet. A missing or malformed list, an unlisted name or a signature of the wrong form leaves
    // Podpis empty, and Podepsana then says no.
    if (const auto podpisy = NactiSeznam(slozka / SeznamPodpisu)) {
        for (const auto& [nazev, podpis] : *podpisy) {
            for (auto& s : verze.Soubory) {
                if (s.Nazev == nazev && PlatnyPodpis(podpis)) {
                    s.Podpis = podpis;
                }
            }
        }
    }
    verze.Manifest = NactiMalySoubor(slozka / Manifest, MaxVelikostManifestu);
    // The limit is 2 * 64 + 2 = 130 bytes: 128 hex digits and a CR LF. Line ends are stripped
    // below, and whatever is then not a well-formed signature is cleared.
    verze.PodpisManifestu = NactiMalySoubor(slozka / PodpisManifestu, 2 * crypto_sign_BYTES + 2);
    while (!verze.PodpisManifestu.empty() &&
           (verze.PodpisManifestu.back() == '\n' || verze.PodpisManifestu.back() == '\r')) {
        verze.PodpisManifestu.pop_back();
    }
    if (!PlatnyPodpis(verze.PodpisManifestu)) {
        verze.PodpisManifestu.clear();
    }
    return verze;
}

bool OverovaneVerze::Overena(const Verze& verze, std::string& chyba) {
    // The stamp stands for the state that was checked: manifest, its signature, and each file's
    // name, target folder, size and time of change. While it stays the same, the files are not
    // read and hashed again.
    std::string razitko = verze.Manifest + verze.PodpisManifestu;
    for (const auto& s : verze.Soubory) {
        std::error_code ec;
        const auto cas = fs::last_write_time(verze.Cesta(s), ec);
        razitko += '\n' + s.Nazev + '\t' + s.Slozka + '\t' +
                   std::to_string(fs::file_size(verze.Cesta(s), ec)) + ' ' +
                   std::to_string(cas.time_since_epoch().count());
    }
    {
        std::lock_guard zamek(m_zamek);
        const auto stav = m_stav.find(verze.Slozka);
        if (stav != m_stav.end() && stav->second.Razitko == razitko) {
            // Failures are remembered as well, with their message, so a bad folder is not hashed
            // anew at each request.
            chyba = stav->second.Chyba;
            return stav->second.Overena;
        }
    }
    // Read outside the lock: other requests go on meanwhile, at worst checking the same folder.
    chyba.clear();
    // Without a key the manifest is built but nothing is signed. If a file cannot be read, the
    // message set there is kept rather than replaced by the one below.
    const auto manifest = SestavManifest(verze, nullptr, nullptr, chyba);
    const bool overena = manifest && *manifest == verze.Manifest;
    if (manifest && !overena) {
        chyba = std::string(Manifest) + " does not state the files as they are: sign the version again";
    }
    std::lock_guard zamek(m_zamek);
    m_stav[verze.Slozka] = {razitko, overena, chyba};
    return overena;
}

// Returns the highest version above nad that is signed and matches its manifest, or nothing. With
// nad 118 and folders 119, 120 and an unsigned 121, the result is 120. The folder aktualizace must
// be readable, because the iterator's constructor throws otherwise.
std::optional<Verze> NejnovejsiVerze(const fs::path& aktualizace, int64_t nad, OverovaneVerze& overene) {
    std::optional<Verze> nejnovejsi;
    for (const auto& polozka : fs::directory_iterator(aktualizace)) {
        std::string chyba;
        std::error_code ec;
        if (!polozka.is_directory(ec)) {
            continue;
        }
        auto verze = NactiVerzi(polozka.path(), chyba);
        // Overena stands last since it may read whole files; a version that could not win anyway
        // is not hashed.
        if (verze && verze->Cislo > nad && verze->Podepsana() &&
            (!nejnovejsi || verze->Cislo > nejnovejsi->Cislo) && overene.Overena(*verze, chyba)) {
            nejnovejsi = std::move(verze);
        }
    }
    return nejnovejsi;
}

// Writes one line for each folder that cannot be announced. The checks go through overene, so
// their results are already there for a later NejnovejsiVerze given the same object.
void VypisNeoverene(const fs::path& aktualizace, OverovaneVerze& overene, std::ostream& out) {
    for (const auto& polozka : fs::directory_iterator(aktualizace)) {
        std::error_code ec;
        std::string chyba;
        if (!polozka.is_directory(ec)) {
            continue;
        }
        const auto verze = NactiVerzi(polozka.path(), chyba);
        if (verze && !verze->Podepsana()) {
            chyba = "not signed";
        } else if (verze) {
            (void)overene.Overena(*verze, chyba);
        }
        // Overena leaves chyba empty on success, also when it answers from memory, so a text here
        // means a refusal.
        if (!chyba.empty()) {
            out << "diskotar-server: " << polozka.path().string() << " is not announced: " << chyba << '\n';
        }
    }
}

// Loading first means that a folder the server would refuse is not signed. Old signatures may be
// missing or outdated, as the new ones are computed from the files alone.
bool PodepisVerzi(const fs::path& slozka, const std::array<unsigned char, 64>& klic, std::string& chyba) {
    auto verze = NactiVerzi(slozka, chyba);
    if (!verze) {
        return false;
    }
    std::string podpisy;
    const auto manifest = SestavManifest(*verze, &klic, &podpisy, chyba);
    // The files are replaced one after another, and the first failure stops the rest; those
    // written before it stay. After a false result the signing has to be repeated.
    return manifest && ZapisAtomicky(slozka / SeznamPodpisu, podpisy, chyba) &&
           ZapisAtomicky(slozka / Manifest, *manifest, chyba) &&
           ZapisAtomicky(slozka / PodpisManifestu, Podpis(*manifest, klic) + '\n', chyba);
}

}  // namespace diskotar::server
