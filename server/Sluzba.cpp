/*
 * Answers the client program's HTTP requests. Obsluz picks the script method by the path, decodes
 * the query and turns exceptions into error pages. The methods read their values through
 * CisloKlice and TextKlice, ask the database, the update folder or the hourly limits, and fill an
 * Odpoved that goes back with a status. Login hands out the installation ID and token that
 * UlozMediaItem demands, so an upload needs an earlier login. Request texts are Windows-1250,
 * while the database and the update folder work with UTF-8.
 */
#include "server/Sluzba.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "core/Cp1250.h"
#include "core/TNCommon.h"
#include "core/TNString.h"
#include "server/Aktualizace.h"

namespace diskotar::server {

namespace {

constexpr int64_t kMaxCast = 65536;  // the largest download chunk
// The refusal in OdeslatDoporuceni spells this number out, so the two must change together.
constexpr int kMinDelkaDoporuceni = 20;

// A value the request cannot mean: the whole request is refused with 400.
class NeplatnaHodnota : public std::runtime_error {
public:
    // Carries the key's name, which Obsluz puts into its answer.
    explicit NeplatnaHodnota(std::string_view klic) : std::runtime_error(std::string(klic)) {}
};

int64_t Ted() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A number of the request; vychozi when the key is missing or empty.
int64_t CisloKlice(const Dotaz& d, std::string_view klic, int64_t od, int64_t do_, int64_t vychozi) {
    const std::string_view text = d.Text(klic);
    // The default is not checked against the range, so a caller can pick one outside it to
    // recognise a missing key, as the Typ readers do with 0 for 1 to 3. With a range from 0,
    // "verze=" gives the default, while "verze=12x" and "verze=-1" throw.
    if (text.empty()) {
        return vychozi;
    }
    const auto cislo = Cislo(text, od, do_);
    if (!cislo) {
        throw NeplatnaHodnota(klic);
    }
    return *cislo;
}

// A text of the request as the database keeps it.
std::string TextKlice(const Dotaz& d, std::string_view klic) {
    return cp1250::DoUtf8(BezRidicichZnaku(d.Text(klic)));
}

// Some scripts call this with status 200; the ErrorCode item alone then tells the client that
// something failed.
VysledekSluzby Chyba(int status, std::string_view utf8) {
    Odpoved o;
    o.Text("ErrorCode", utf8);
    return {status, o.Telo()};
}

VysledekSluzby Hotovo(const Odpoved& o) {
    return {200, o.Telo()};
}

}  // namespace

VysledekSluzby Sluzba::Obsluz(std::string_view cesta, std::string_view dotaz, const std::string& klient) {
    // Answered before anything else, without the database or the query.
    if (cesta == CestaTestuProxy) {
        return {200, "[ProxyTest:1:]"};
    }
    if (!cesta.starts_with(CestaSluzby)) {
        return {404, {}};
    }
    // klient: the address that the limits per address count.
    using Skript = VysledekSluzby (Sluzba::*)(const Dotaz&, const std::string& klient);
    // A new script needs a line here and a method of this signature. The rest of the path must
    // equal the name exactly, including upper and lower case.
    static constexpr std::pair<std::string_view, Skript> kSkripty[] = {
        {"login.php", &Sluzba::Login},
        {"novinky.php", &Sluzba::Novinky},
        {"automaticky-vyplnit.php", &Sluzba::AutomatickyVyplnit},
        {"uloz-mediaitem.php", &Sluzba::UlozMediaItem},
        {"aktualizace.php", &Sluzba::Aktualizace},
        {"download.php", &Sluzba::Download},
        {"odeslat-doporuceni.php", &Sluzba::OdeslatDoporuceni},
    };
    const std::string_view jmeno = cesta.substr(std::string_view(CestaSluzby).size());
    const auto* skript = std::find_if(std::begin(kSkripty), std::end(kSkripty),
                                      [&](const auto& s) { return s.first == jmeno; });
    if (skript == std::end(kSkripty)) {
        return {404, {}};
    }
    // Rozeber refuses such a length too, but that would come out as 400 instead of 414.
    if (dotaz.size() > MaxDotaz) {
        return Chyba(414, "Požadavek je příliš dlouhý.");
    }
    const auto hodnoty = Dotaz::Rozeber(dotaz);
    if (!hodnoty) {
        return Chyba(400, "Neplatný požadavek.");
    }
    try {
        // NeplatnaHodnota is itself a std::exception, so its handler must stand first or a bad
        // value would be answered with 500. For other exceptions the details go to the log and the
        // client gets a general sentence.
        return (this->*skript->second)(*hodnoty, klient);
    } catch (const NeplatnaHodnota& e) {
        return Chyba(400, std::string("Neplatná hodnota ") + e.what() + ".");
    } catch (const std::exception& e) {
        std::cerr << "diskotar-server: " << jmeno << ": " << e.what() << std::endl;
        return Chyba(500, "Chyba serveru, zkuste to prosím později.");
    }
}

// The values are compared as text, so an appid of "04" does not match.
bool Sluzba::ZnamaAplikace(const Dotaz& d) const {
    return d.Text("appid") == "4" && d.Text("appprefix") == "diskotar1";
}

VysledekSluzby Sluzba::Login(const Dotaz& d, const std::string& klient) {
    Odpoved o;
    if (!ZnamaAplikace(d) || d.Text("sul") != m_nastaveni.Sul) {
        o.Cislo("Login", 0);
        return Hotovo(o);
    }
    const int64_t idinst = CisloKlice(d, "idinst", INT32_MIN, INT32_MAX, -1);
    const int64_t verze = CisloKlice(d, "verze", 0, INT32_MAX, 0);
    // The limit is asked only when the ID and token do not match a known installation, so repeated
    // logins of a known one use up nothing of their address's hour.
    if (!m_db.OverInstalaci(idinst, d.Text("token")) && !m_noveInstalace.Povol(klient, Ted())) {
        // The program takes Login 0 as "not connected" and tries again later.
        o.Cislo("Login", 0);
        o.Text("ErrorCode", "Z této adresy přibylo příliš mnoho nových instalací, zkuste to prosím později.");
        return {429, o.Telo()};
    }
    // Starts as the client's own number, which is sent back when no update folder is set, it
    // cannot be read or no version is found.
    int64_t nejnovejsi = verze;
    if (!m_nastaveni.Aktualizace.empty()) {
        try {
            if (const auto v = NejnovejsiVerze(m_nastaveni.Aktualizace, 0, m_overene)) {
                nejnovejsi = v->Cislo;
            }
        } catch (const std::filesystem::filesystem_error&) {
            // Without a readable update folder the login still works; it only announces nothing.
        }
    }
    const Prihlaseni prihlaseni = m_db.Prihlas(idinst, d.Text("token"), verze, Ted());
    o.Cislo("Login", 1);
    o.Cislo("IDInstalace", prihlaseni.Id);
    o.Cislo("Verze", nejnovejsi);
    o.Text("Homepage", m_nastaveni.Homepage);
    // An item more, so that a client that does not know it reads the rest as before; only a
    // new installation gets one.
    if (!prihlaseni.Token.empty()) {
        o.Text("Token", prihlaseni.Token);
    }
    return Hotovo(o);
}

VysledekSluzby Sluzba::Novinky(const Dotaz& d, const std::string& /*klient*/) {
    Odpoved o;
    // One news item per answer; an empty page with status 200 means there is none after the given
    // ID. A negative time is sent as 0.
    if (const auto n = m_db.NovinkaPo(CisloKlice(d, "id", INT32_MIN, INT32_MAX, -1))) {
        o.Cislo("Novinky_ID", n->Id);
        o.Cislo("Novinky_Cas", std::max<int64_t>(n->Cas, 0));
        o.Text("Novinky_Nadpis", n->Nadpis);
        o.Text("Novinky_Text", n->Text);
        o.Text("Novinky_Odkaz", n->Odkaz);
    }
    return Hotovo(o);
}

VysledekSluzby Sluzba::AutomatickyVyplnit(const Dotaz& d, const std::string& /*klient*/) {
    if (!ZnamaAplikace(d) || d.Text("sul") != m_nastaveni.Sul) {
        return Chyba(403, "Neznámá aplikace.");
    }
    const int typ = static_cast<int>(CisloKlice(d, "Typ", 1, 3, 0));
    // 0 lies outside the accepted range, so here it can only mean that the key was missing or
    // empty.
    if (typ == 0) {
        throw NeplatnaHodnota("Typ");
    }
    // A negative position counts as 0: OdPozice=-5 searches from the start.
    const int64_t odPozice = std::max<int64_t>(CisloKlice(d, "OdPozice", INT32_MIN, INT32_MAX, 0), 0);
    const Nalez nalez = m_db.Vyhledej(typ, TextKlice(d, "Nazev"), TextKlice(d, "PuvodniNazev"),
                                      TextKlice(d, "Interpret"), odPozice);
    Odpoved o;
    // Sent also when no record follows, so the client learns the count in either case.
    o.Cislo("PocetNalezenych", nalez.Pocet);
    if (!nalez.Nalezeny) {
        return Hotovo(o);
    }
    const Zaznam& z = *nalez.Nalezeny;
    o.Cislo("Schvaleno", z.Schvaleno ? 1 : 0);
    o.Text("HledanoPodle", nalez.Podle);
    // The pairs refer to the strings inside nalez and copy nothing, so nalez has to stay alive
    // through the loop. Empty names are left out of the answer.
    for (const auto& [klic, hodnota] : {std::pair<const char*, const std::string&>{"Nazev", z.Nazev},
                                        {"PuvodniNazev", z.PuvodniNazev},
                                        {"Interpret", z.Interpret}}) {
        if (!hodnota.empty()) {
            o.Text(klic, hodnota);
        }
    }
    for (const auto& [klic, hodnota] : z.Pole) {
        o.Text(klic, hodnota);
    }
    if (!z.Kategorie.empty()) {
        o.Text("Kategorie", z.Kategorie);
    }
    if (!z.KlicovaSlova.empty()) {
        o.Text("Keywords", z.KlicovaSlova);
    }
    return Hotovo(o);
}

VysledekSluzby Sluzba::UlozMediaItem(const Dotaz& d, const std::string& /*klient*/) {
    if (!ZnamaAplikace(d)) {
        return Chyba(403, "Neznámá aplikace.");
    }
    const int64_t idinst = CisloKlice(d, "idinst", INT32_MIN, INT32_MAX, -1);
    // The ID alone is not enough: the token must belong to it. This comes before the record is
    // read, so a stranger's request is refused whatever else it holds.
    if (!m_db.OverInstalaci(idinst, d.Text("token"))) {
        return Chyba(403, "Neznámá instalace, přihlaste se prosím znovu.");
    }
    Zaznam z;
    z.Typ = static_cast<int>(CisloKlice(d, "Typ", 1, 3, 0));
    if (z.Typ == 0) {
        throw NeplatnaHodnota("Typ");
    }
    z.Nazev = TextKlice(d, "Nazev");
    // A name can hold characters and still yield no search key, so the key is tested and not the
    // name.
    if (KlicHledani(z.Nazev).empty()) {
        throw NeplatnaHodnota("Nazev");
    }
    z.PuvodniNazev = TextKlice(d, "PuvodniNazev");
    z.Interpret = TextKlice(d, "Interpret");
    // The list is put in order on the Windows-1250 bytes and converted afterwards; SeznamJmen must
    // not be given UTF-8 here.
    z.Kategorie = cp1250::DoUtf8(SeznamJmen(BezRidicichZnaku(d.Text("Kategorie"))));
    z.KlicovaSlova = cp1250::DoUtf8(SeznamJmen(BezRidicichZnaku(d.Text("Keywords"))));
    for (const auto& popis : PoleZaznamu()) {
        // Fields described with Typ 0 belong to each type. For a record of Typ 2, those described
        // with 1 or 3 are skipped even when the client sent them, and so are empty ones.
        if ((popis.Typ != 0 && popis.Typ != z.Typ) || d.Text(popis.Klic).empty()) {
            continue;
        }
        if (popis.Cislo) {
            // The client's own numbers are never negative on purpose; a damaged one is
            // kept as 0 rather than sent back negative.
            const int64_t cislo = CisloKlice(d, popis.Klic, INT32_MIN, INT32_MAX, 0);
            // A value of -7 is stored as "0", while "abc" has already thrown in CisloKlice and
            // refuses the whole request.
            z.Pole.emplace_back(popis.Klic, std::to_string(std::max<int64_t>(cislo, 0)));
        } else {
            z.Pole.emplace_back(popis.Klic, TextKlice(d, popis.Klic));
        }
    }
    const int64_t id = CisloKlice(d, "IDZaznamu", INT32_MIN, INT32_MAX, -1);
    // Asked after the values were read, so a request refused with 400 uses up nothing. The key is
    // the installation, not the address, so clients behind one address do not share a limit.
    if (!m_nahrani.Povol(std::to_string(idinst), Ted())) {
        // Without IDZaznamu the program keeps the record and sends it again later.
        return Chyba(
            429, "Tato instalace nahrála za poslední hodinu příliš mnoho záznamů, zkuste to prosím později.");
    }
    Odpoved o;
    o.Cislo("IDZaznamu", m_db.UlozZaznam(z, id, idinst, Ted()));
    return Hotovo(o);
}

void Sluzba::VypisNeoverene(std::ostream& out) {
    if (m_nastaveni.Aktualizace.empty()) {
        return;
    }
    try {
        // The server:: prefix is needed because the method of the same name hides the free
        // function.
        server::VypisNeoverene(m_nastaveni.Aktualizace, m_overene, out);
    } catch (const std::filesystem::filesystem_error& e) {
        out << "diskotar-server: " << e.what() << '\n';
    }
}

VysledekSluzby Sluzba::Aktualizace(const Dotaz& d, const std::string& /*klient*/) {
    const int64_t verze = CisloKlice(d, "verze", 0, INT32_MAX, 0);
    Odpoved o;
    // An answer without items means that there is nothing new; it is the same when no folder is
    // set and when no newer version is found.
    if (m_nastaveni.Aktualizace.empty()) {
        return Hotovo(o);
    }
    std::optional<Verze> nova;
    try {
        nova = NejnovejsiVerze(m_nastaveni.Aktualizace, verze, m_overene);
    } catch (const std::filesystem::filesystem_error& e) {
        std::cerr << "diskotar-server: aktualizace.php: " << e.what() << std::endl;
        return Chyba(200, "Aktualizace nyní nejsou k dispozici, zkuste to prosím později.");
    }
    if (nova) {
        // Two parallel lists: the first name goes with the first folder, and so on. Each entry
        // ends with ";" even when empty, which keeps the positions aligned: a.exe in no folder and
        // b.dll in lib give "a.exe;b.dll;" and ";lib;".
        std::string soubory;
        std::string slozky;
        for (const auto& s : nova->Soubory) {
            soubory += s.Nazev + ';';
            slozky += s.Slozka + ';';
        }
        o.Cislo("NovaVerze", nova->Cislo);
        o.Text("SeznamSouboru", soubory);
        o.Text("SeznamSlozek", slozky);
        // Beside the items every client reads: what a current client checks each file against.
        o.Bajty("Manifest", nova->Manifest);
        o.Text("PodpisManifestu", nova->PodpisManifestu);
    }
    return Hotovo(o);
}

VysledekSluzby Sluzba::Download(const Dotaz& d, const std::string& /*klient*/) {
    const std::string nazev = cp1250::DoUtf8(d.Text("soubor"));
    const int64_t cisloVerze = CisloKlice(d, "verze", 0, INT32_MAX, 0);
    const int64_t odkud = CisloKlice(d, "odkud", 0, INT32_MAX, 0);
    // A missing maxlength means 65536 and a larger one is cut to it, so one answer carries at most
    // that many bytes of the file. Zero is refused with 400.
    const int64_t maxDelka = std::min(CisloKlice(d, "maxlength", 1, INT32_MAX, kMaxCast), kMaxCast);
    if (!PlatneJmeno(nazev)) {
        return Chyba(200, "Neplatný název souboru.");
    }
    std::string chyba;
    // The folder is named by the number as we write it, never by the request's text.
    const auto verze = m_nastaveni.Aktualizace.empty() || cisloVerze < 1
                           ? std::nullopt
                           : NactiVerzi(m_nastaveni.Aktualizace / std::to_string(cisloVerze), chyba);
    // The order matters: the version must have loaded before it is asked for its signature, and
    // Overena comes last. The reason in chyba is not passed on; the client gets one sentence for
    // all these cases.
    if (!verze || !verze->Podepsana() || !m_overene.Overena(*verze, chyba)) {
        return Chyba(200, "Tato verze aplikace není k dispozici.");
    }
    // The file must be listed in the version, and its path is built from that entry, not from the
    // request.
    const SouborVerze* soubor = verze->Najdi(nazev);
    if (!soubor) {
        return Chyba(200, "Soubor není součástí této verze aplikace.");
    }
    // Opened at its end, so that tellg gives the size; a file that cannot be opened gets -1 and is
    // refused below.
    std::ifstream in(verze->Cesta(*soubor), std::ios::binary | std::ios::ate);
    const std::streamoff velikost = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (velikost < 0 || velikost > MaxVelikostSouboru) {
        return Chyba(200, "Soubor aktualizace nelze přečíst.");
    }
    // A start exactly at the end is allowed and gives zero bytes with StazenoVse 1.
    if (odkud > velikost) {
        return Chyba(200, "Požadovaná část je za koncem souboru.");
    }
    // For a file of 100000 bytes read from 65536, 34464 remain, so the part is that long and
    // StazenoVse is 1.
    std::string data(static_cast<size_t>(std::min<int64_t>(maxDelka, velikost - odkud)), '\0');
    in.seekg(odkud);
    in.read(data.data(), static_cast<std::streamsize>(data.size()));
    // Reading fewer bytes than asked sets the stream's fail state, for example when the file
    // shrank after its size was taken. Without this test the rest of the part would go out as
    // zeros.
    if (!in) {
        return Chyba(200, "Soubor aktualizace nelze přečíst.");
    }
    Odpoved o;
    o.Cislo("Velikost", velikost);
    o.Cislo("Delka", static_cast<int64_t>(data.size()));
    o.Cislo("StazenoVse", odkud + static_cast<int64_t>(data.size()) >= velikost ? 1 : 0);
    // Written as raw bytes, because Text would convert them from UTF-8 and change the file.
    o.Bajty("Data", data);
    o.Text("Podpis", soubor->Podpis);
    return Hotovo(o);
}

VysledekSluzby Sluzba::OdeslatDoporuceni(const Dotaz& d, const std::string& klient) {
    Odpoved o;
    // Writes into the shared o and returns it with status 200. The limit below uses it for the
    // writing alone and returns its own 429.
    const auto odmitni = [&o](const char* proc) {
        o.Cislo("ReturnCode", 2);
        o.Text("ReturnText", proc);
        return Hotovo(o);
    };
    const TNString odesilatel(d.Text("email"));
    const TNString prijemce(d.Text("email_prijemce"));
    if (TNCommon::OverEmail(&odesilatel, nullptr) != 1) {
        return odmitni("E-mailová adresa odesílatele není platná.");
    }
    if (TNCommon::OverEmail(&prijemce, nullptr) != 1) {
        return odmitni("E-mailová adresa příjemce není platná.");
    }
    // Windows-1250 has one byte per character.
    if (d.Text("zprava").size() < kMinDelkaDoporuceni) {
        // The length is taken from the raw bytes, before TextKlice removes or converts anything.
        return odmitni("Text zprávy musí být nejméně 20 znaků dlouhý.");
    }
    // send-recommendations mails whomever a recommendation names: without a limit anyone
    // could send their own mail through the relay.
    if (!m_doporuceni.Povol(klient, Ted())) {
        odmitni(
            "Z této adresy bylo za poslední hodinu odesláno příliš mnoho doporučení, zkuste to prosím "
            "později.");
        return {429, o.Telo()};
    }
    // This stores the recommendation for a later run of the sender, so success here does not mean
    // that the relay has taken the mail. A missing idinst is stored as 0, and no token is asked
    // for.
    m_db.PridejDoporuceni({CisloKlice(d, "idinst", INT32_MIN, INT32_MAX, 0), TextKlice(d, "email"),
                           TextKlice(d, "email_prijemce"), TextKlice(d, "zprava")},
                          Ted());
    o.Cislo("ReturnCode", 1);
    o.Text("ReturnText", "Doporučení bylo odesláno. Děkujeme!");
    return Hotovo(o);
}

}  // namespace diskotar::server
