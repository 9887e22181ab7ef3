/*
 * Tests the server from outside: each fixture test starts it as a process of its own, sends
 * requests through the project's own client and runs the administration commands on the same
 * database while the server is up. ServerTest prepares that world in a fixed order: database,
 * published version folders, key pair, signature, server. Requests go through Posli and PosliNa,
 * which return an Odpoved holding both the raw text and the parsed items, and the narrower helpers
 * build on them. The tables of cases derive from the same fixture, so every row gets a fresh
 * server and database. The last tests run only keygen and sign-update and need no server.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <sodium.h>
#include <sys/stat.h>

#include <array>
#include <ctime>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/Cp1250.h"
#include "core/TNCommon.h"
#include "online/TNWeb.h"
#include "tests/server/Postgres.h"
#include "tests/server/Proces.h"
#include "tests/support/DocasnaSlozka.h"

namespace diskotar {
namespace {

namespace fs = std::filesystem;
using test::BeziciServer;
using test::DocasnaSlozka;

// Windows-1250 of a UTF-8 literal, as the client holds its texts.
std::string W(std::string_view utf8) {
    // The text must fit into Windows-1250, because the converted value is unwrapped right here.
    return cp1250::ZUtf8(utf8).value();
}

// Creates the parent folders first, so a test can write straight into a version folder that does
// not exist yet. Binary mode keeps NUL bytes and line ends as they are, which the sizes, hashes
// and signatures depend on. The stream is a temporary and closes at the end of its statement, so a
// command started next reads the whole file.
void Zapis(const fs::path& soubor, std::string_view obsah) {
    fs::create_directories(soubor.parent_path());
    std::ofstream(soubor, std::ios::binary) << obsah;
}

// A file that cannot be opened gives an empty string, the same as an empty file, so callers
// compare the result with content they know.
std::string Precti(const fs::path& soubor) {
    std::ifstream in(soubor, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A file over two chunks long that starts with every byte the answer format treats specially.
std::string ObsahProgramu() {
    // The length is given because the literal starts with a NUL, at which the constructor without
    // a length would stop. The 16 bytes hold closing marks, escaped and bare, and a piece that
    // looks like a whole item.
    std::string data("\0]:]\\:\\]\\\\[X:y:]", 16);
    // The seed is fixed, so each call returns the same bytes: SetUp writes them to disk and later
    // tests call the function again to compare.
    uint32_t x = 12345;
    while (data.size() < 150'000) {
        x = x * 1103515245u + 12345u;
        // Takes the top byte, since the low bits of such a generator repeat in short cycles. The
        // multiplication wraps modulo 2^32, which is defined for an unsigned type.
        data.push_back(static_cast<char>(x >> 24));
    }
    // With parts of 65536 bytes the 150000 bytes take three requests: 65536, 65536 and 18928.
    return data;
}

// One answer of the server, read by the project's own client.
struct Odpoved {
    // What TNWeb::Posli returned; the login test expects 1 for a good request.
    int Vysledek = 0;
    // The answer before parsing, needed where a test checks the escaping itself and for messages
    // of failed checks.
    std::string Text;
    TNWebData Polozky;

    [[nodiscard]] bool Ma(std::string_view nazev) const { return Polozky.NajdiPolozku(nazev) >= 0; }
    // A missing item reads as "<missing>", so a failed comparison shows whether the item was
    // absent or just empty.
    [[nodiscard]] std::string Hodnota(std::string_view nazev) const {
        const int i = Polozky.NajdiPolozku(nazev);
        return i < 0 ? "<missing>" : Polozky.Polozka(i).Hodnota;
    }
    // A missing item reads as -1. A check that two IDs differ would therefore pass on an answer
    // without any ID, which is why the tests pair it with a check that the ID is above zero.
    [[nodiscard]] int32_t Cislo(std::string_view nazev) const {
        const int i = Polozky.NajdiPolozku(nazev);
        return i < 0 ? -1 : Polozky.Polozka(i).Cislo;
    }
};

using Hodnoty = std::vector<std::pair<std::string, std::string>>;

// The case tables print by their names.
template <typename Pripad>
requires requires(const Pripad& p) {
    p.Jmeno;
}
// GoogleTest finds this overload through the namespace of the printed type, so it has to stay in
// the same namespace as the case structs. The requirement on Jmeno leaves other types to the
// default printing. Without it a failed case would be shown as a dump of its bytes, pointers
// included.
void PrintTo(const Pripad& pripad, std::ostream* os) {
    *os << pripad.Jmeno;
}

// GoogleTest creates a new fixture object for every test and every row of a table. Each therefore
// starts with no installations, records or news, and tests may rely on exact counts and on the
// first pending record being their own.
class ServerTest : public testing::Test {
protected:
    // The order matters: the version files are written before signing, because a change after it
    // makes the version invalid, and the key must exist before it can sign. A failed assertion or
    // a skip here leaves m_server null, and GoogleTest then does not run the test body.
    void SetUp() override {
        if (test::TestujePostgres()) {
            test::BeziciPostgres& postgres = test::SpolecnyPostgres();
            if (!postgres.Bezi()) {
                // CI installs PostgreSQL: there a missing one is a fault, not a reason to skip.
                if (std::getenv("CI")) {
                    FAIL() << postgres.Chyba();
                }
                GTEST_SKIP() << "the PostgreSQL variant is skipped: " << postgres.Chyba();
            }
            m_databaze = postgres.NovaDatabaze();
            // An empty name means that no database could be made.
            ASSERT_FALSE(m_databaze.empty());
        } else {
            m_databaze = (m_slozka / "sdileni.db").string();
        }
        // The published versions: 120 signed, 130 listed but never signed.
        const fs::path v120 = m_slozka / "updates" / "120";
        // The two listed files cover both ways of downloading: a.exe needs several parts, while
        // b.dll has 8 bytes and fits into one. The file tajne.txt lies in the same folder but is
        // not in soubory.txt, so a download has to refuse it.
        Zapis(v120 / "a.exe", ObsahProgramu());
        Zapis(v120 / "b.dll", "knihovna");
        Zapis(v120 / "tajne.txt", "not published");
        // Each line holds a file name, a tab and a folder. The same pairs come back in the update
        // answer and in the manifest.
        Zapis(v120 / "soubory.txt", "a.exe\t?\nb.dll\tlib\\plug\n");
        Zapis(m_slozka / "updates" / "130" / "a.exe", "novejsi");
        Zapis(m_slozka / "updates" / "130" / "soubory.txt", "a.exe\t?\n");
        const auto klic = test::Spust({"keygen", (m_slozka / "klic").string()});
        ASSERT_EQ(klic.Kod, 0);
        // The command prints the public key as 64 hexadecimal digits and a line feed.
        ASSERT_EQ(klic.Vystup.size(), 65u);
        m_verejnyKlic.resize(crypto_sign_PUBLICKEYBYTES);
        // Decodes 64 characters and leaves out the line feed: with no characters to ignore and no
        // end pointer, sodium_hex2bin reports an error for any character it cannot use.
        ASSERT_EQ(sodium_hex2bin(m_verejnyKlic.data(), m_verejnyKlic.size(), klic.Vystup.data(), 64, nullptr,
                                 nullptr, nullptr),
                  0);
        ASSERT_EQ(test::Spust({"sign-update", "--key", (m_slozka / "klic").string(), v120.string()}).Kod, 0);
        m_server = std::make_unique<BeziciServer>(
            std::vector<std::string>{"--db", Databaze(), "--updates", (m_slozka / "updates").string()});
        ASSERT_TRUE(m_server->Bezi());
    }

    // An SQLite file or a postgresql:// URI.
    const std::string& Databaze() const { return m_databaze; }

    Odpoved Posli(std::string_view skript, const Hodnoty& hodnoty) const {
        return PosliNa(*m_server, skript, hodnoty);
    }

    // Static and with a client object of its own for each call, so threads can use it at the same
    // time and against a second server.
    static Odpoved PosliNa(const BeziciServer& server, std::string_view skript, const Hodnoty& hodnoty) {
        // The client's own encoding of every key and value.
        std::string adresa = AdresaSkriptu(server.Zaklad(), skript, {});
        // The first pair follows a question mark and the others an ampersand, as in
        // login.php?appid=4&appprefix=diskotar1.
        char oddelovac = '?';
        for (const auto& [klic, hodnota] : hodnoty) {
            adresa += oddelovac + TNCommon::ZakodujUrl(klic) + '=' + TNCommon::ZakodujUrl(hodnota);
            oddelovac = '&';
        }
        TNWeb web;
        Odpoved o;
        o.Vysledek = web.Posli(adresa, true);
        o.Text = web.Odpoved;
        o.Polozky = web.Polozky;
        return o;
    }

    // The idinst "-1" asks for a new installation. An empty token is left out of the request
    // altogether instead of being sent as an empty value.
    Odpoved Prihlas(const std::string& idinst, const std::string& token = {}) const {
        Hodnoty hodnoty{
            {"appid", "4"}, {"appprefix", "diskotar1"}, {"idinst", idinst}, {"verze", "110"}, {"sul", "qhz"}};
        if (!token.empty()) {
            hodnoty.emplace_back("token", token);
        }
        return Posli("login.php", hodnoty);
    }

    // The installation's ID and its secret, as the program keeps them.
    struct Instalace {
        std::string Id;
        std::string Token;
    };

    // Does not check the login itself. If it fails, the result is the ID "-1" with the token
    // "<missing>", and the upload that uses it is what fails the test.
    Instalace NovaInstalace() const {
        const Odpoved o = Prihlas("-1");
        return {std::to_string(o.Cislo("IDInstalace")), o.Hodnota("Token")};
    }

    // Puts the identity of the installation in front of the fields of the record. IDZaznamu "-1"
    // means a new record, another number a change of that one. The answer carries the ID of the
    // record or, when the upload is refused, an ErrorCode without an ID.
    Odpoved Nahraj(const Instalace& instalace, Hodnoty zaznam) const {
        Hodnoty hodnoty{{"appid", "4"},
                        {"appprefix", "diskotar1"},
                        {"idinst", instalace.Id},
                        {"verze", "110"},
                        {"token", instalace.Token}};
        hodnoty.insert(hodnoty.end(), zaznam.begin(), zaznam.end());
        return Posli("uloz-mediaitem.php", hodnoty);
    }

    // The IDs that "pending" lists, in its order.
    std::vector<std::string> Cekajici() const {
        // Runs the command beside the live server, so it sees what the server has already stored.
        const auto vypis = test::Spust({"pending", "--db", Databaze()});
        std::vector<std::string> id;
        std::istringstream radky(vypis.Vystup);
        std::string radek;
        std::getline(radky, radek);  // the header
        while (std::getline(radky, radek)) {
            // The ID is the first column, up to the first tab.
            id.push_back(radek.substr(0, radek.find('\t')));
        }
        return id;
    }

    // Needs no token. One answer carries at most one record together with the number of all
    // matches, and odPozice picks which: positions count from zero, so "1" gives the second match,
    // and "-1" gives the first.
    Odpoved Hledej(const std::string& typ, const std::string& nazev, const std::string& puvodni = {},
                   const std::string& interpret = {}, const std::string& odPozice = "-1") const {
        return Posli("automaticky-vyplnit.php", {{"idinst", "1"},
                                                 {"OdPozice", odPozice},
                                                 {"Typ", typ},
                                                 {"Nazev", nazev},
                                                 {"PuvodniNazev", puvodni},
                                                 {"Interpret", interpret},
                                                 {"appid", "4"},
                                                 {"appprefix", "diskotar1"},
                                                 {"idinst", "1"},
                                                 {"verze", "110"},
                                                 {"sul", "qhz"}});
    }

    // Here odkud is the offset in bytes from which to continue and maxlength the most the caller
    // wants. The latter is text, like the other values of the request.
    Odpoved Stahni(const std::string& soubor, const std::string& verze, int64_t odkud,
                   const std::string& maxlength = "65536") const {
        return Posli("download.php", {{"soubor", soubor},
                                      {"verze", verze},
                                      {"odkud", std::to_string(odkud)},
                                      {"maxlength", maxlength}});
    }

    // Members are destroyed in reverse order, so the server object goes before the folder that
    // holds its files. Keep m_slozka declared ahead of m_server.
    DocasnaSlozka m_slozka;
    std::string m_databaze;
    std::vector<unsigned char> m_verejnyKlic;
    std::unique_ptr<BeziciServer> m_server;
};

TEST_F(ServerTest, PrihlaseniPrideliIdATokenAIdDrziJenSTokenem) {
    const Odpoved prvni = Prihlas("-1");
    ASSERT_EQ(prvni.Vysledek, 1);
    EXPECT_EQ(prvni.Cislo("Login"), 1);
    const int32_t id = prvni.Cislo("IDInstalace");
    EXPECT_GT(id, 0);
    EXPECT_EQ(prvni.Cislo("Verze"), 120);  // the newest signed version, not the unsigned 130
    EXPECT_EQ(prvni.Hodnota("Homepage"), "https://diskotar.pelmora.example/");
    const std::string token = prvni.Hodnota("Token");
    // The token is 32 bytes written as 64 lower-case hexadecimal digits.
    EXPECT_EQ(token.size(), 64u);
    EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(NovaInstalace().Token, token);

    const Odpoved znovu = Prihlas(std::to_string(id), token);
    EXPECT_EQ(znovu.Cislo("IDInstalace"), id);
    EXPECT_FALSE(znovu.Ma("Token"));  // the secret travels once

    // Whoever names a known or unknown ID without its token gets an installation of its own.
    std::string jinyToken = token;
    // Changes one digit into another valid one, so the token keeps its form and is wrong only in
    // its value.
    jinyToken[0] = jinyToken[0] == 'a' ? 'b' : 'a';
    // Three attempts: a known ID without a token, a known ID with a wrong token, and an unknown ID
    // with a token that belongs to someone else. None is an error for the client. Each gets a new
    // ID and a new token.
    for (const auto& [idinst, t] :
         {std::pair{std::to_string(id), std::string()}, std::pair{std::to_string(id), jinyToken},
          std::pair{std::string("987654"), token}}) {
        SCOPED_TRACE(idinst + " " + t);
        const Odpoved cizi = Prihlas(idinst, t);
        EXPECT_GT(cizi.Cislo("IDInstalace"), 0);
        EXPECT_NE(cizi.Cislo("IDInstalace"), id);
        EXPECT_NE(cizi.Cislo("IDInstalace"), 987654);
        EXPECT_EQ(cizi.Hodnota("Token").size(), 64u);
    }
    // The attempts above must not have replaced or cancelled the token of the real owner.
    EXPECT_EQ(Prihlas(std::to_string(id), token).Cislo("IDInstalace"), id);
}

struct SpatnePrihlaseni {
    const char* Jmeno;
    Hodnoty Dotaz;
};

// Takes the running server from ServerTest and adds just the parameter, as the other tables below
// do.
class SpatnePrihlaseniTest : public ServerTest, public testing::WithParamInterface<SpatnePrihlaseni> {};

TEST_P(SpatnePrihlaseniTest, DavaLoginNulaABezId) {
    const Odpoved o = Posli("login.php", GetParam().Dotaz);
    EXPECT_EQ(o.Cislo("Login"), 0);
    EXPECT_FALSE(o.Ma("IDInstalace"));
}

// Each row differs from the good request in Prihlas by a single field: a wrong or missing sul,
// another appid, another appprefix. The refusal can thus be put down to that field.
INSTANTIATE_TEST_SUITE_P(
    Server, SpatnePrihlaseniTest,
    testing::Values(
        SpatnePrihlaseni{
            "SpatnaSul",
            {{"appid", "4"}, {"appprefix", "diskotar1"}, {"idinst", "-1"}, {"verze", "110"}, {"sul", "abc"}}},
        SpatnePrihlaseni{"BezSoli",
                         {{"appid", "4"}, {"appprefix", "diskotar1"}, {"idinst", "-1"}, {"verze", "110"}}},
        SpatnePrihlaseni{
            "CiziAplikace",
            {{"appid", "5"}, {"appprefix", "diskotar1"}, {"idinst", "-1"}, {"verze", "110"}, {"sul", "qhz"}}},
        SpatnePrihlaseni{"CiziPrefix",
                         {{"appid", "4"},
                          {"appprefix", "diskotar2"},
                          {"idinst", "-1"},
                          {"verze", "110"},
                          {"sul", "qhz"}}}),
    [](const auto& pripad) { return std::string(pripad.param.Jmeno); });

// The program sends the ID of the last news it knows and gets the newest one if that is newer,
// otherwise an answer with no items.
TEST_F(ServerTest, NovinkyDavajiNejnovejsiNovejsiNezId) {
    const Hodnoty dotaz{{"appid", "4"}, {"idinst", "1"}, {"verze", "110"}, {"cas", "-1"}, {"id", "-1"}};
    EXPECT_EQ(Posli("novinky.php", dotaz).Polozky.Pocet(), 0);

    const auto prvni = test::Spust(
        {"news", "--db", Databaze(), "--title", "Stará", "--text", "t", "--link", "https://example.org/1"});
    const auto druha = test::Spust({"news", "--db", Databaze(), "--title", "Nová verze je tu", "--text",
                                    "Přehrávač umí víc.", "--link", "https://example.org/2"});
    ASSERT_EQ(prvni.Kod, 0);
    ASSERT_EQ(druha.Kod, 0);
    // The command prints the ID of the new entry on its first line.
    const std::string idPrvni = prvni.Vystup.substr(0, prvni.Vystup.find('\n'));
    const std::string idDruhe = druha.Vystup.substr(0, druha.Vystup.find('\n'));

    // Both a program that has seen nothing and one that knows the older entry get the newest
    // directly, not the next in order.
    for (const std::string& id : {std::string("-1"), idPrvni}) {
        SCOPED_TRACE(id);
        const Odpoved o = Posli(
            "novinky.php", {{"appid", "4"}, {"idinst", "1"}, {"verze", "110"}, {"cas", "0"}, {"id", id}});
        EXPECT_EQ(std::to_string(o.Cislo("Novinky_ID")), idDruhe);
        EXPECT_GT(o.Cislo("Novinky_Cas"), 0);
        EXPECT_EQ(o.Hodnota("Novinky_Nadpis"), W("Nová verze je tu"));
        EXPECT_EQ(o.Hodnota("Novinky_Text"), W("Přehrávač umí víc."));
        EXPECT_EQ(o.Hodnota("Novinky_Odkaz"), "https://example.org/2");
    }
    const Odpoved aktualni = Posli(
        "novinky.php", {{"appid", "4"}, {"idinst", "1"}, {"verze", "110"}, {"cas", "0"}, {"id", idDruhe}});
    EXPECT_EQ(aktualni.Polozky.Pocet(), 0);
    // The command takes UTF-8, but the answers to the program are in Windows-1250. A title that
    // the code page cannot hold is refused when it is entered, not when a program asks for it.
    EXPECT_NE(
        test::Spust({"news", "--db", Databaze(), "--title", "日本", "--text", "t", "--link", "https://x.cz/"})
            .Kod,
        0);
}

// Follows one record all the way: upload by the client, search, approval by a command and the
// listing.
TEST_F(ServerTest, NahranyZaznamSeNajdeSCeskymTextem) {
    const Instalace idinst = NovaInstalace();
    const Odpoved nahrani = Nahraj(idinst, {{"IDZaznamu", "-1"},
                                            {"Typ", "1"},
                                            {"Nazev", W("Černý Petr")},
                                            {"PuvodniNazev", "Black Peter"},
                                            {"Interpret", "Olympic"},
                                            {"DatumVydaniRok", "1963"},
                                            {"Jazyk", W("čeština")},
                                            {"Kategorie", "Rock;Pop;;X"},
                                            {"Keywords", W("šedesátá léta;")},
                                            {"Vydavatel", "Supraphon"},
                                            {"Distributor", "not a field of audio"}});
    ASSERT_GT(nahrani.Cislo("IDZaznamu"), 0) << nahrani.Text;

    // The search ignores surrounding spaces and the case of letters, including the accented ones,
    // and the answer still returns the title as it was uploaded.
    const Odpoved o = Hledej("1", W("  černý PETR "));
    EXPECT_EQ(o.Cislo("PocetNalezenych"), 1);
    EXPECT_EQ(o.Cislo("Schvaleno"), 0);
    EXPECT_EQ(o.Hodnota("HledanoPodle"), W("Název"));
    EXPECT_EQ(o.Hodnota("Nazev"), W("Černý Petr"));
    EXPECT_EQ(o.Hodnota("PuvodniNazev"), "Black Peter");
    EXPECT_EQ(o.Hodnota("Interpret"), "Olympic");
    EXPECT_EQ(o.Cislo("DatumVydaniRok"), 1963);
    EXPECT_EQ(o.Hodnota("Jazyk"), W("čeština"));
    EXPECT_EQ(o.Hodnota("Vydavatel"), "Supraphon");
    // Of the uploaded Rock;Pop;;X only the first two entries come back. Neither the empty entry
    // nor the X after it is kept.
    EXPECT_EQ(o.Hodnota("Kategorie"), "Rock;Pop;");
    EXPECT_EQ(o.Hodnota("Keywords"), W("šedesátá léta;"));
    // The fields depend on Typ: one that does not belong to the type is dropped and the rest of
    // the upload is still accepted.
    EXPECT_FALSE(o.Ma("Distributor"));

    ASSERT_EQ(test::Spust({"approve", "--db", Databaze(), std::to_string(nahrani.Cislo("IDZaznamu"))}).Kod,
              0);
    EXPECT_EQ(Hledej("1", W("Černý Petr")).Cislo("Schvaleno"), 1);
    const auto vypis = test::Spust({"records", "--db", Databaze()});
    // The listing prints UTF-8, so the text is compared without W.
    EXPECT_NE(vypis.Vystup.find("Černý Petr"), std::string::npos);
}

TEST_F(ServerTest, ZmenaZaznamuPatriJenInstalaciKteraHoNahrala) {
    const Instalace moje = NovaInstalace();
    const Instalace cizi = NovaInstalace();
    const int32_t id =
        Nahraj(moje, {{"IDZaznamu", "-1"}, {"Typ", "2"}, {"Nazev", "Pelisky"}}).Cislo("IDZaznamu");
    ASSERT_GT(id, 0);
    // Not approved yet: the installation's own record changes in place.
    EXPECT_EQ(Nahraj(moje, {{"IDZaznamu", std::to_string(id)}, {"Typ", "2"}, {"Nazev", W("Vratné lahve")}})
                  .Cislo("IDZaznamu"),
              id);
    // The search without accents finds the new title and the next one no longer finds the old, so
    // a change has to update what the search compares as well as the stored text.
    const Odpoved zmeneny = Hledej("2", "vratne LAHVE");
    EXPECT_EQ(zmeneny.Hodnota("Nazev"), W("Vratné lahve"));
    EXPECT_EQ(zmeneny.Cislo("Schvaleno"), 0);
    EXPECT_EQ(Hledej("2", "Pelisky").Cislo("PocetNalezenych"), 0);

    // Another installation that names this ID is not refused. Its upload becomes a new record with
    // a new ID, and the original stays as it was.
    const int32_t kopie =
        Nahraj(cizi, {{"IDZaznamu", std::to_string(id)}, {"Typ", "2"}, {"Nazev", "Jiny"}}).Cislo("IDZaznamu");
    EXPECT_GT(kopie, 0);
    EXPECT_NE(kopie, id);
    EXPECT_EQ(Hledej("2", W("Vratné lahve")).Cislo("PocetNalezenych"), 1);
}

struct SpatnyToken {
    const char* Jmeno;
    const char* Id;     // "moje", "cizi" or a number
    const char* Token;  // "moje", "cizi" or the text sent
};

class SpatnyTokenTest : public ServerTest, public testing::WithParamInterface<SpatnyToken> {};

// An upload with a wrong identity must store nothing and must not harm the installation it named.
TEST_P(SpatnyTokenTest, NahraniSeOdmitne) {
    const Instalace moje = NovaInstalace();
    const Instalace cizi = NovaInstalace();
    // The table is built before any installation exists, so it names values by the words "moje"
    // and "cizi". This turns a word into the real ID or token, as chosen by the pointer to member.
    // Any other text is sent as it stands.
    const auto vyber = [&](std::string_view co, std::string(Instalace::*clen)) {
        return co == "moje" ? moje.*clen : co == "cizi" ? cizi.*clen : std::string(co);
    };
    const Odpoved o =
        Nahraj({vyber(GetParam().Id, &Instalace::Id), vyber(GetParam().Token, &Instalace::Token)},
               {{"IDZaznamu", "-1"}, {"Typ", "2"}, {"Nazev", "Pelisky"}});
    EXPECT_FALSE(o.Ma("IDZaznamu"));
    // The same message answers an unknown ID and a wrong token, so it does not tell which of the
    // two was at fault.
    EXPECT_EQ(o.Hodnota("ErrorCode"), W("Neznámá instalace, přihlaste se prosím znovu."));
    EXPECT_EQ(Hledej("2", "Pelisky").Cislo("PocetNalezenych"), 0);
    // The rightful owner can still upload the same title after the refused attempt.
    EXPECT_GT(Nahraj(moje, {{"IDZaznamu", "-1"}, {"Typ", "2"}, {"Nazev", "Pelisky"}}).Cislo("IDZaznamu"), 0);
}

// BezTokenu sends the token parameter with an empty value, since Nahraj puts it into every
// request. The ID 4242 is unknown because the fresh database holds just the two installations of
// the test.
INSTANTIATE_TEST_SUITE_P(
    Server, SpatnyTokenTest,
    testing::Values(SpatnyToken{"BezTokenu", "moje", ""}, SpatnyToken{"TokenJineInstalace", "moje", "cizi"},
                    SpatnyToken{"VymyslenyToken", "moje",
                                "0000000000000000000000000000000000000000000000000000000000000000"},
                    SpatnyToken{"NeznamaInstalace", "4242", "moje"},
                    SpatnyToken{"ZapornaInstalace", "-1", "moje"}),
    [](const auto& pripad) { return std::string(pripad.param.Jmeno); });

// What fault the token closes: an approved record is never changed by an upload, only by an
// administrator approving the revision the upload became.
TEST_F(ServerTest, SchvalenyZaznamMeniJenSchvalenaRevize) {
    const Instalace moje = NovaInstalace();
    const int32_t id =
        Nahraj(moje, {{"IDZaznamu", "-1"}, {"Typ", "2"}, {"Nazev", "Pelisky"}, {"Delka", "112"}})
            .Cislo("IDZaznamu");
    ASSERT_GT(id, 0);
    // A new record waits for approval under its own ID.
    ASSERT_EQ(Cekajici(), std::vector<std::string>{std::to_string(id)});
    ASSERT_EQ(test::Spust({"approve", "--db", Databaze(), std::to_string(id)}).Kod, 0);
    EXPECT_TRUE(Cekajici().empty());

    // Both uploads answer with the ID of the approved record, although their content goes into a
    // separate revision. The client goes on using one ID and need not know about revisions.
    for (const char* nazev : {"Pelisky 2", "Pelisky (director's cut)"}) {
        EXPECT_EQ(
            Nahraj(moje,
                   {{"IDZaznamu", std::to_string(id)}, {"Typ", "2"}, {"Nazev", nazev}, {"Delka", "130"}})
                .Cislo("IDZaznamu"),
            id);
    }
    // Until the revision is approved, the search returns the old title and the old length of 112.
    // The titles of the revision must not be found either, whether whole or by their beginning.
    const Odpoved schvaleny = Hledej("2", "Pelisky");
    EXPECT_EQ(schvaleny.Cislo("PocetNalezenych"), 1);
    EXPECT_EQ(schvaleny.Cislo("Schvaleno"), 1);
    EXPECT_EQ(schvaleny.Hodnota("Nazev"), "Pelisky");
    EXPECT_EQ(schvaleny.Cislo("Delka"), 112);
    EXPECT_EQ(Hledej("2", "Pelisky 2").Cislo("PocetNalezenych"), 0);
    EXPECT_EQ(Hledej("2", "Pelisky (director").Cislo("PocetNalezenych"), 0);

    // The second upload updated the one revision instead of adding another.
    const std::vector<std::string> revize = Cekajici();
    ASSERT_EQ(revize.size(), 1u);
    // The revision has an ID of its own, and that one is what the administrator approves or
    // rejects.
    EXPECT_NE(revize[0], std::to_string(id));
    EXPECT_NE(test::Spust({"reject", "--db", Databaze(), std::to_string(id)}).Kod, 0);  // approved
    // Approval moves the content of the revision into the approved record. Its length changes from
    // 112 to 130 and nothing remains pending.
    ASSERT_EQ(test::Spust({"approve", "--db", Databaze(), revize[0]}).Kod, 0);
    EXPECT_TRUE(Cekajici().empty());
    const Odpoved novy = Hledej("2", "pelisky (DIRECTOR'S CUT)");
    EXPECT_EQ(novy.Cislo("PocetNalezenych"), 1);
    EXPECT_EQ(novy.Cislo("Schvaleno"), 1);
    EXPECT_EQ(novy.Cislo("Delka"), 130);
    EXPECT_EQ(Hledej("2", "Pelisky").Hodnota("Nazev"),
              "Pelisky (director's cut)");  // the same record, by prefix
    // The ID of the revision is used up by the approval, so approving it again has to fail.
    EXPECT_NE(test::Spust({"approve", "--db", Databaze(), revize[0]}).Kod, 0);

    // A rejected revision goes and the approved record stays.
    ASSERT_EQ(Nahraj(moje, {{"IDZaznamu", std::to_string(id)}, {"Typ", "2"}, {"Nazev", "Spatne"}})
                  .Cislo("IDZaznamu"),
              id);
    ASSERT_EQ(Cekajici().size(), 1u);
    ASSERT_EQ(test::Spust({"reject", "--db", Databaze(), Cekajici()[0]}).Kod, 0);
    EXPECT_TRUE(Cekajici().empty());
    EXPECT_EQ(Hledej("2", "Spatne").Cislo("PocetNalezenych"), 0);
    EXPECT_EQ(Hledej("2", "pelisky (director's cut)").Cislo("Delka"), 130);
}

TEST_F(ServerTest, StatistikyPocitajiInstalaceZaznamyANahrani) {
    const Instalace moje = NovaInstalace();
    // This installation uploads nothing and still counts, hence 2 installations in the output.
    NovaInstalace();
    for (const char* nazev : {"A1", "A2", "A3"}) {
        ASSERT_GT(Nahraj(moje, {{"IDZaznamu", "-1"}, {"Typ", "1"}, {"Nazev", nazev}}).Cislo("IDZaznamu"), 0);
    }
    ASSERT_EQ(test::Spust({"approve", "--db", Databaze(), Cekajici()[0]}).Kod, 0);
    const auto vypis = test::Spust({"stats", "--db", Databaze()});
    ASSERT_EQ(vypis.Kod, 0);
    const std::time_t ted = std::time(nullptr);
    std::array<char, 16> dnes{};
    // The days are kept in UTC, so the expected date comes from gmtime and not from local time.
    std::strftime(dnes.data(), dnes.size(), "%Y-%m-%d", std::gmtime(&ted));
    // The whole output is compared, so a change of its format shows here too. The three records
    // split into one approved and two pending, while the uploads of the day stay at three.
    EXPECT_EQ(vypis.Vystup, "installations\t2\nrecords\t3\napproved\t1\npending\t2\n\nday\tuploads\n" +
                                std::string(dnes.data()) + "\t3\n");
}

struct Hledani {
    const char* Jmeno;
    const char* Typ;
    const char* Nazev;
    const char* Puvodni;
    const char* Interpret;
    const char* OdPozice;
    // The number of all matches, not of the records in the answer, which holds one at most.
    int32_t Pocet;
    const char* Podle;     // UTF-8; empty when nothing is answered
    const char* Nalezeny;  // UTF-8
};

class HledaniTest : public ServerTest, public testing::WithParamInterface<Hledani> {};

TEST_P(HledaniTest, VybereNejlepsiShodu) {
    // The four records are chosen to collide: Olympic is both a title and the performer of two
    // others, two titles begin with the same four letters, and one contains a percent sign.
    const Instalace idinst = NovaInstalace();
    for (const auto& [nazev, puvodni, interpret] :
         {std::tuple{"Černý Petr", "Black Peter", "Olympic"}, std::tuple{"Černá hodinka", "", "Olympic"},
          std::tuple{"100% Rock", "", "Various"}, std::tuple{"Olympic", "", "Jiní"}}) {
        ASSERT_GT(Nahraj(idinst, {{"IDZaznamu", "-1"},
                                  {"Typ", "1"},
                                  {"Nazev", W(nazev)},
                                  {"PuvodniNazev", W(puvodni)},
                                  {"Interpret", W(interpret)}})
                      .Cislo("IDZaznamu"),
                  0);
    }
    const Hledani& h = GetParam();
    const Odpoved o = Hledej(h.Typ, W(h.Nazev), W(h.Puvodni), W(h.Interpret), h.OdPozice);
    // No match must be answered by an explicit zero. A missing item would read as -1 and fail.
    EXPECT_EQ(o.Cislo("PocetNalezenych"), h.Pocet) << o.Text;
    // An empty text in the table means that there is nothing to compare. The row ZaPosledni has 2
    // matches but no record, as its position lies behind the last one.
    if (*h.Podle) {
        EXPECT_EQ(o.Hodnota("HledanoPodle"), W(h.Podle));
    }
    if (*h.Nalezeny) {
        EXPECT_EQ(o.Hodnota("Nazev"), W(h.Nalezeny));
    } else {
        EXPECT_FALSE(o.Ma("Nazev"));
        EXPECT_FALSE(o.Ma("Schvaleno"));
    }
}

// The ways of searching are tried in turn and the first that finds something decides: "olympic" as
// a title gives 1 match, although 2 records have that performer. Several matches come ordered by
// title, so Černá hodinka precedes Černý Petr, which was uploaded earlier. The signs % and _ stand
// for themselves: as an SQL pattern, "10_" would match "100% Rock". A single character is too
// short for a search by beginning.
INSTANTIATE_TEST_SUITE_P(
    Server, HledaniTest,
    testing::Values(
        // The exact title wins over a performer of the same name.
        Hledani{"PresnyNazev", "1", "olympic", "", "olympic", "-1", 1, "Název", "Olympic"},
        Hledani{"BezDiakritiky", "1", "CERNY petr", "", "", "-1", 1, "Název", "Černý Petr"},
        Hledani{"PuvodniNazev", "1", "", "black peter", "", "-1", 1, "Původní název", "Černý Petr"},
        Hledani{"Interpret", "1", "", "", "OLYMPIC", "-1", 2, "Interpret", "Černá hodinka"},
        Hledani{"InterpretDalsi", "1", "", "", "Olympic", "1", 2, "Interpret", "Černý Petr"},
        Hledani{"ZaPosledni", "1", "", "", "Olympic", "2", 2, "", ""},
        Hledani{"ZacatekNazvu", "1", "čern", "", "", "-1", 2, "Začátek názvu", "Černá hodinka"},
        Hledani{"ProcentoJeZnak", "1", "100%", "", "", "-1", 1, "Začátek názvu", "100% Rock"},
        Hledani{"PodtrzitkoJeZnak", "1", "10_", "", "", "-1", 0, "", ""},
        Hledani{"JedenZnakNeniZacatek", "1", "%", "", "", "-1", 0, "", ""},
        Hledani{"JinyDruh", "2", "Černý Petr", "", "", "-1", 0, "", ""}),
    [](const auto& pripad) { return std::string(pripad.param.Jmeno); });

TEST_F(ServerTest, HodnotaSeZavorkamiAZpetnymLomitkemProjdeBezeZmeny) {
    // Holds what could end an item early: closing brackets with and without a colon, backslashes
    // before them, text that looks like another item, and a backslash at the very end.
    const std::string hodnota = "a]b:]c\\d:\\]e [X:y:] \\";
    ASSERT_GT(
        Nahraj(NovaInstalace(),
               {{"IDZaznamu", "-1"}, {"Typ", "3"}, {"Nazev", "Kniha"}, {"Poznamka", hodnota}, {"ISBN", ":]"}})
            .Cislo("IDZaznamu"),
        0);
    const Odpoved o = Hledej("3", "Kniha");
    EXPECT_EQ(o.Hodnota("Poznamka"), hodnota);
    EXPECT_EQ(o.Hodnota("ISBN"), ":]");
    // On the way a backslash and a closing bracket each get a backslash in front, while the
    // opening bracket and the colon stay plain. The last backslash is doubled, otherwise it would
    // join the mark that ends the item.
    EXPECT_NE(o.Text.find("[Poznamka:a\\]b:\\]c\\\\d:\\\\\\]e [X:y:\\] \\\\:]"), std::string::npos) << o.Text;
}

// Two server processes on one database, each installation uploading through both at once:
// every upload keeps its own ID and its fields, none overwrites another.
TEST_F(ServerTest, DvaServeryNadJednouDatabaziNeztratiZadneNahrani) {
    const BeziciServer druhy({"--db", Databaze()});
    ASSERT_TRUE(druhy.Bezi());
    constexpr int kInstalaci = 6;
    constexpr int kNahrani = 20;
    // Sized in advance, and each thread appends just to its own element, so no lock is needed.
    std::vector<std::vector<int32_t>> id(kInstalaci);
    std::vector<std::thread> vlakna;
    for (int i = 0; i < kInstalaci; ++i) {
        // The index is captured by value because the loop goes on changing it. The rest is
        // captured by reference and outlives the threads, which are joined below.
        vlakna.emplace_back([&, i] {
            const Odpoved prihlaseni = PosliNa(i % 2 ? druhy : *m_server, "login.php",
                                               {{"appid", "4"},
                                                {"appprefix", "diskotar1"},
                                                {"idinst", "-1"},
                                                {"verze", "110"},
                                                {"sul", "qhz"}});
            const std::string idinst = std::to_string(prihlaseni.Cislo("IDInstalace"));
            for (int n = 0; n < kNahrani; ++n) {
                const std::string jmeno = "Deska " + std::to_string(i) + "-" + std::to_string(n);
                // The uploads alternate between the servers, so a token issued by one has to be
                // accepted by the other at once.
                id[static_cast<size_t>(i)].push_back(PosliNa(n % 2 ? druhy : *m_server, "uloz-mediaitem.php",
                                                             {{"appid", "4"},
                                                              {"appprefix", "diskotar1"},
                                                              {"idinst", idinst},
                                                              {"verze", "110"},
                                                              {"token", prihlaseni.Hodnota("Token")},
                                                              {"IDZaznamu", "-1"},
                                                              {"Typ", "1"},
                                                              {"Nazev", jmeno},
                                                              {"Poznamka", jmeno}})
                                                         .Cislo("IDZaznamu"));
            }
        });
    }
    for (auto& v : vlakna) {
        v.join();
    }
    std::set<int32_t> ruzna;
    for (const auto& ids : id) {
        for (const int32_t cislo : ids) {
            EXPECT_GT(cislo, 0);
            ruzna.insert(cislo);
        }
    }
    // 6 installations with 20 uploads each must give 120 different IDs. An ID given out twice
    // would make the set smaller.
    EXPECT_EQ(ruzna.size(), size_t{kInstalaci * kNahrani});
    for (int i = 0; i < kInstalaci; ++i) {
        // Looks up the last upload of each installation, such as Deska 0-19. The note repeats the
        // title, so fields mixed between two uploads would show.
        const std::string jmeno = "Deska " + std::to_string(i) + "-" + std::to_string(kNahrani - 1);
        const Odpoved o = Hledej("1", jmeno);
        EXPECT_EQ(o.Cislo("PocetNalezenych"), 1) << jmeno;
        EXPECT_EQ(o.Hodnota("Poznamka"), jmeno);
    }
    // The uploads per day are counted by both servers into one row: none is lost either.
    const auto statistiky = test::Spust({"stats", "--db", Databaze()});
    // Skips the heading of the table, which is 12 characters long with its tab and line feed. The
    // counts of all days are then added up, so it does not matter if the uploads fall into two
    // days.
    std::istringstream radky(statistiky.Vystup.substr(statistiky.Vystup.find("day\tuploads\n") + 12));
    int nahrani = 0;
    for (std::string den, pocet; radky >> den >> pocet;) {
        nahrani += std::stoi(pocet);
    }
    EXPECT_EQ(nahrani, kInstalaci * kNahrani) << statistiky.Vystup;
}

// Two servers started at once on a new database: one makes the schema, the other waits for it.
TEST_F(ServerTest, DvaServerySeNarazSpustiNadNovouDatabazi) {
    const std::string nova =
        test::TestujePostgres() ? test::SpolecnyPostgres().NovaDatabaze() : (m_slozka / "nova.db").string();
    ASSERT_FALSE(nova.empty());
    std::unique_ptr<BeziciServer> prvni;
    // One server starts in this thread and the other in the main one, so both meet the empty
    // database at about the same time.
    std::thread vedle([&] {
        prvni = std::make_unique<BeziciServer>(std::vector<std::string>{"--db", nova});
    });
    const BeziciServer druhy({"--db", nova});
    // Has to come before prvni is read, and before any assertion that could leave the test:
    // destroying a thread that was not joined ends the whole program.
    vedle.join();
    ASSERT_TRUE(prvni->Bezi());
    ASSERT_TRUE(druhy.Bezi());
    const Hodnoty prihlaseni{
        {"appid", "4"}, {"appprefix", "diskotar1"}, {"idinst", "-1"}, {"verze", "110"}, {"sul", "qhz"}};
    // Different IDs show that both servers count in the same database, not each in its own.
    const int32_t a = PosliNa(*prvni, "login.php", prihlaseni).Cislo("IDInstalace");
    const int32_t b = PosliNa(druhy, "login.php", prihlaseni).Cislo("IDInstalace");
    EXPECT_GT(a, 0);
    EXPECT_GT(b, 0);
    EXPECT_NE(a, b);
}

// A password in --db would stand in the process list and the service's unit: it is refused,
// even where the database would take it (the tests' PostgreSQL trusts any).
TEST_F(ServerTest, HesloVAdreseDatabazeSeOdmitne) {
    if (!test::TestujePostgres()) {
        GTEST_SKIP() << "a postgresql:// address needs the PostgreSQL variant";
    }
    const std::string& uri = Databaze();
    // The same address without a password works, so the failures below are due to the password
    // alone.
    ASSERT_EQ(test::Spust({"records", "--db", uri}).Kod, 0);
    // Splits the address after the user name to build user:tajne@host. The second form gives the
    // password as a parameter of the address, and both have to be refused.
    const size_t zavinac = uri.find('@');
    for (const std::string& sHeslem :
         {uri.substr(0, zavinac) + ":tajne" + uri.substr(zavinac), uri + "?password=tajne"}) {
        SCOPED_TRACE(sHeslem);
        EXPECT_EQ(test::Spust({"records", "--db", sHeslem}).Kod, 1);
    }
}

TEST_F(ServerTest, TitulJakoSqlSeUloziJakoText) {
    const Instalace idinst = NovaInstalace();
    const std::string titul = "x'); DROP TABLE records;--";
    ASSERT_GT(
        Nahraj(idinst, {{"IDZaznamu", "-1"}, {"Typ", "1"}, {"Nazev", titul}, {"Interpret", "' OR '1'='1"}})
            .Cislo("IDZaznamu"),
        0);
    // A second record makes the last check meaningful: if the performer's text were taken as a
    // condition, it would match both records and the count would be 2, not 1.
    ASSERT_GT(Nahraj(idinst, {{"IDZaznamu", "-1"}, {"Typ", "1"}, {"Nazev", "Jiny"}, {"Interpret", "Jiny"}})
                  .Cislo("IDZaznamu"),
              0);
    EXPECT_EQ(Hledej("1", titul).Hodnota("Nazev"), titul);
    const Odpoved podleInterpreta = Hledej("1", "", "", "' OR '1'='1");
    EXPECT_EQ(podleInterpreta.Cislo("PocetNalezenych"), 1);
    EXPECT_EQ(podleInterpreta.Hodnota("Nazev"), titul);
}

TEST_F(ServerTest, AktualizaceOhlasiNejvyssiPodepsanouVerzi) {
    const Odpoved o = Posli("aktualizace.php", {{"verze", "110"}});
    EXPECT_EQ(o.Cislo("NovaVerze"), 120);
    // The two lists run in parallel: the first folder belongs to the first file, the second to the
    // second. Each entry ends with a semicolon.
    EXPECT_EQ(o.Hodnota("SeznamSouboru"), "a.exe;b.dll;");
    EXPECT_EQ(o.Hodnota("SeznamSlozek"), "?;lib\\plug;");
    // A program that already has the announced version gets an answer with no items.
    EXPECT_EQ(Posli("aktualizace.php", {{"verze", "120"}}).Polozky.Pocet(), 0);
}

// The hash as the manifest writes it: 32 bytes without a key, in lower-case hexadecimal.
std::string Blake2b(const std::string& data) {
    std::array<unsigned char, crypto_generichash_BYTES> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(data.data()),
                       data.size(), nullptr, 0);
    // sodium_bin2hex also writes a terminating NUL, so the buffer has 65 characters and the last
    // one is removed afterwards.
    std::string hex(2 * hash.size() + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), hash.data(), hash.size());
    hex.pop_back();
    return hex;
}

TEST_F(ServerTest, AktualizaceNeseManifestVerzePodepsanyKlicem) {
    const Odpoved o = Posli("aktualizace.php", {{"verze", "110"}});
    const std::string manifest = o.Hodnota("Manifest");
    // The first line gives the kind of file, the number 1 and the version. Each further line has
    // name, folder, size in bytes and hash, separated by tabs.
    EXPECT_EQ(manifest, "diskotar-manifest\t1\t120\na.exe\t?\t" + std::to_string(ObsahProgramu().size()) +
                            '\t' + Blake2b(ObsahProgramu()) + "\nb.dll\tlib\\plug\t8\t" +
                            Blake2b("knihovna") + '\n');
    // The server sends the file byte for byte. The signature covers exactly these bytes, so even a
    // changed line end would make it invalid.
    EXPECT_EQ(manifest, Precti(m_slozka / "updates" / "120" / "manifest.txt"));
    const std::string podpis = o.Hodnota("PodpisManifestu");
    std::array<unsigned char, crypto_sign_BYTES> bajty{};
    ASSERT_EQ(
        sodium_hex2bin(bajty.data(), bajty.size(), podpis.data(), podpis.size(), nullptr, nullptr, nullptr),
        0);
    EXPECT_EQ(
        crypto_sign_verify_detached(bajty.data(), reinterpret_cast<const unsigned char*>(manifest.data()),
                                    manifest.size(), m_verejnyKlic.data()),
        0);
    // A folder signed before manifests existed is not announced: no current client would take it.
    fs::remove(m_slozka / "updates" / "120" / "manifest.sig");
    // With the signature of 120 gone and 130 unsigned, no version is left to announce.
    EXPECT_EQ(Posli("aktualizace.php", {{"verze", "110"}}).Polozky.Pocet(), 0);
}

TEST_F(ServerTest, VerzeZmenenaPoPodpisuSeNeohlasiANestahuje) {
    const fs::path v130 = m_slozka / "updates" / "130";
    // Changed after signing, as every program would find it: the next lower version is announced.
    for (const auto& [soubor, obsah] : {std::pair<const char*, const char*>{"a.exe", "jiny obsah"},
                                        std::pair<const char*, const char*>{"soubory.txt", "a.exe\tlib\n"}}) {
        SCOPED_TRACE(soubor);
        // Signs anew in each round, because the previous one ended with a changed file. The
        // signature then covers the current content and 130 is announced again.
        ASSERT_EQ(test::Spust({"sign-update", "--key", (m_slozka / "klic").string(), v130.string()}).Kod, 0);
        EXPECT_EQ(Posli("aktualizace.php", {{"verze", "110"}}).Cislo("NovaVerze"), 130);
        Zapis(v130 / soubor, obsah);
        EXPECT_EQ(Posli("aktualizace.php", {{"verze", "110"}}).Cislo("NovaVerze"), 120);
        // The changed version is refused for download as well, even to a client that asks for it
        // by number.
        EXPECT_TRUE(Stahni("a.exe", "130", 0, "100").Ma("ErrorCode"));
    }
}

TEST_F(ServerTest, StazeniPoCastechSkladaSouborAPodpisPlati) {
    for (const auto& [nazev, obsah] : {std::pair<std::string, std::string>{"a.exe", ObsahProgramu()},
                                       std::pair<std::string, std::string>{"b.dll", "knihovna"}}) {
        SCOPED_TRACE(nazev);
        std::string stazeno;
        std::string podpis;
        // The limit on rounds keeps a server that returns no data from holding the test forever.
        // The larger file needs three rounds, at offsets 0, 65536 and 131072.
        for (int cast = 0; cast < 10; ++cast) {
            // Asking for more than a chunk still gives at most 65536 bytes.
            const Odpoved o = Stahni(nazev, "120", static_cast<int64_t>(stazeno.size()), "1000000");
            ASSERT_FALSE(o.Ma("ErrorCode")) << o.Hodnota("ErrorCode");
            // Velikost is the size of the whole file in every part, while Delka is the size of the
            // part just sent.
            ASSERT_EQ(o.Cislo("Velikost"), static_cast<int32_t>(obsah.size()));
            ASSERT_LE(o.Cislo("Delka"), 65536);
            ASSERT_EQ(o.Hodnota("Data").size(), static_cast<size_t>(o.Cislo("Delka")));
            stazeno += o.Hodnota("Data");
            podpis = o.Hodnota("Podpis");
            // The end is reported with the part that completes the file, so no extra empty request
            // is needed.
            EXPECT_EQ(o.Cislo("StazenoVse"), stazeno.size() == obsah.size() ? 1 : 0);
            if (o.Cislo("StazenoVse") == 1) {
                break;
            }
        }
        ASSERT_EQ(stazeno, obsah);
        // The signature has 64 bytes, that is 128 digits. It covers the whole file, not a part,
        // and can be checked once everything is joined.
        ASSERT_EQ(podpis.size(), 2u * crypto_sign_BYTES);
        std::array<unsigned char, crypto_sign_BYTES> bajty{};
        ASSERT_EQ(sodium_hex2bin(bajty.data(), bajty.size(), podpis.data(), podpis.size(), nullptr, nullptr,
                                 nullptr),
                  0);
        EXPECT_EQ(
            crypto_sign_verify_detached(bajty.data(), reinterpret_cast<const unsigned char*>(stazeno.data()),
                                        stazeno.size(), m_verejnyKlic.data()),
            0);
    }
}

struct SpatneStazeni {
    const char* Jmeno;
    const char* Soubor;
    const char* Verze;
    // Offset in bytes; the row ZaKoncem asks for 9 in a file of 8 bytes.
    int64_t Odkud;
};

class SpatneStazeniTest : public ServerTest, public testing::WithParamInterface<SpatneStazeni> {};

TEST_P(SpatneStazeniTest, DavaErrorCodeBezDat) {
    const Odpoved o = Stahni(GetParam().Soubor, GetParam().Verze, GetParam().Odkud);
    EXPECT_TRUE(o.Ma("ErrorCode")) << o.Text;
    EXPECT_FALSE(o.Ma("Data"));
}

// The rows try names with a path in both styles of slash, files that lie in the folder but are not
// in its list, including the list and the signatures themselves, and versions that are unknown or
// unsigned. A valid request needs a signed version, a listed name and an offset inside the file.
INSTANTIATE_TEST_SUITE_P(Server, SpatneStazeniTest,
                         testing::Values(SpatneStazeni{"NahoruDoJineVerze", "../120/a.exe", "120", 0},
                                         SpatneStazeni{"DveTecky", "..", "120", 0},
                                         SpatneStazeni{"Lomitko", "lib/b.dll", "120", 0},
                                         SpatneStazeni{"ZpetneLomitko", "lib\\b.dll", "120", 0},
                                         SpatneStazeni{"AbsolutniCesta", "/etc/passwd", "120", 0},
                                         SpatneStazeni{"NeniVSeznamu", "tajne.txt", "120", 0},
                                         SpatneStazeni{"SeznamSamotny", "soubory.txt", "120", 0},
                                         SpatneStazeni{"Podpisy", "podpisy.txt", "120", 0},
                                         SpatneStazeni{"NeznamaVerze", "a.exe", "999", 0},
                                         SpatneStazeni{"NepodepsanaVerze", "a.exe", "130", 0},
                                         SpatneStazeni{"ZaKoncem", "b.dll", "120", 9}),
                         [](const auto& pripad) { return std::string(pripad.param.Jmeno); });

struct Doporuceni {
    const char* Jmeno;
    const char* Email;
    const char* Prijemce;
    const char* Zprava;
    // 1 when the recommendation was accepted, 2 when the addresses or the message are refused.
    int32_t Kod;
};

class DoporuceniTest : public ServerTest, public testing::WithParamInterface<Doporuceni> {};

TEST_P(DoporuceniTest, OdpoviKodem) {
    const Doporuceni& d = GetParam();
    const Odpoved o =
        Posli("odeslat-doporuceni.php",
              {{"idinst", "1"}, {"email", d.Email}, {"email_prijemce", d.Prijemce}, {"zprava", d.Zprava}});
    EXPECT_EQ(o.Cislo("ReturnCode"), d.Kod);
    if (d.Kod == 1) {
        EXPECT_EQ(o.Hodnota("ReturnText"), W("Doporučení bylo odesláno. Děkujeme!"));
    } else {
        EXPECT_TRUE(o.Ma("ReturnText"));
    }
}

// The shortest accepted message has 20 characters: the row with 20 passes and the one with 19 gets
// 2. The address rows use a message of sufficient length, so just the address can be the reason.
INSTANTIATE_TEST_SUITE_P(
    Server, DoporuceniTest,
    testing::Values(Doporuceni{"Odeslano", "jan.novak@seznam.cz", "petr@example.org",
                               "Zkus Diskotar, je fajn", 1},
                    Doporuceni{"DvacetZnaku", "jan@a.cz", "petr@b.cz", "12345678901234567890", 1},
                    Doporuceni{"DevatenactZnaku", "jan@a.cz", "petr@b.cz", "1234567890123456789", 2},
                    Doporuceni{"SpatnyOdesilatel", "jan.novak", "petr@b.cz", "12345678901234567890", 2},
                    Doporuceni{"SpatnyPrijemce", "jan@a.cz", "petr@b@c.cz", "12345678901234567890", 2}),
    [](const auto& pripad) { return std::string(pripad.param.Jmeno); });

TEST_F(ServerTest, NeznamaCestaAPrilisDlouhyDotazSeOdmitnou) {
    // Uses a plain HTTP client, because the test needs status codes and headers and sends requests
    // that the project's client would not build.
    httplib::Client klient("127.0.0.1", m_server->Port());
    klient.set_read_timeout(5, 0);
    const auto proxy = klient.Get("/system/funkce/test-proxy.php");
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->body, "[ProxyTest:1:]");
    EXPECT_EQ(proxy->get_header_value("Content-Type"), "text/html; charset=windows-1250");

    // An unknown script, a known one outside its folder, a path with two dots that would lead back
    // to a known script, and the root. Paths have to match as written.
    for (const char* cesta : {"/produkty/software/diskotar/app/neznamy.php", "/login.php",
                              "/produkty/software/diskotar/app/../app/login.php", "/"}) {
        SCOPED_TRACE(cesta);
        const auto r = klient.Get(cesta);
        // Without a response there is nothing to dereference, so this has to stop the test.
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 404);
    }
    // The query has over 300 KiB and gets its own status, 414. The two requests after it, with an
    // unfinished percent escape and a number followed by a letter, get 400 and are not read as far
    // as they make sense.
    const auto dlouhy =
        klient.Get("/produkty/software/diskotar/app/login.php?x=" + std::string(300 * 1024, 'a'));
    ASSERT_TRUE(dlouhy);
    EXPECT_EQ(dlouhy->status, 414);
    const auto spatneKodovani = klient.Get("/produkty/software/diskotar/app/login.php?appid=%4");
    ASSERT_TRUE(spatneKodovani);
    EXPECT_EQ(spatneKodovani->status, 400);
    const auto spatneCislo =
        klient.Get("/produkty/software/diskotar/app/login.php?appid=4&appprefix=diskotar1&sul=qhz&idinst=1x");
    ASSERT_TRUE(spatneCislo);
    EXPECT_EQ(spatneCislo->status, 400);
}

TEST_F(ServerTest, SigtermUkonciServerCiste) {
    EXPECT_EQ(m_server->Zastav(), 0);
}

TEST(ServerPrikazy, KeygenNeprepiseKlicATenPatriJenVlastnikovi) {
    DocasnaSlozka slozka;
    const std::string klic = (slozka / "klic").string();
    const auto prvni = test::Spust({"keygen", klic});
    ASSERT_EQ(prvni.Kod, 0);
    // The first character that is not a digit of the key is the line feed at position 64.
    EXPECT_EQ(prvni.Vystup.find_first_not_of("0123456789abcdef"), 64u);
    struct stat info {};
    ASSERT_EQ(stat(klic.c_str(), &info), 0);
    // Masks out the file type and compares the permissions: reading and writing for the owner,
    // nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const std::string obsah = Precti(klic);
    EXPECT_EQ(obsah.size(), 64u);
    // A second run has to fail and leave the file alone, since overwriting the key would lose it
    // for signing further versions.
    EXPECT_NE(test::Spust({"keygen", klic}).Kod, 0);
    EXPECT_EQ(Precti(klic), obsah);
}

struct SpatnySeznam {
    const char* Jmeno;
    const char* Seznam;
};

class SpatnySeznamTest : public testing::TestWithParam<SpatnySeznam> {};

// The folder and the key are good in every row, so a refusal comes from the list alone. It must
// also come before any signature is written, which the missing podpisy.txt shows.
TEST_P(SpatnySeznamTest, SeNepodepise) {
    DocasnaSlozka slozka;
    ASSERT_EQ(test::Spust({"keygen", (slozka / "klic").string()}).Kod, 0);
    Zapis(slozka / "140" / "a.exe", "a");
    Zapis(slozka / "140" / "soubory.txt", GetParam().Seznam);
    EXPECT_NE(
        test::Spust({"sign-update", "--key", (slozka / "klic").string(), (slozka / "140").string()}).Kod, 0);
    EXPECT_FALSE(fs::exists(slozka / "140" / "podpisy.txt"));
}

// A list is refused as a whole for one bad line. Folders must stay below the program: no steps
// upwards, no absolute path and no drive. A semicolon in a name would split it in two in the
// update answer, where it ends each entry. The folder named update is refused in any case of
// letters, and so are its subfolders.
INSTANTIATE_TEST_SUITE_P(Server, SpatnySeznamTest,
                         testing::Values(SpatnySeznam{"SouborNahoru", "../a.exe\t?\n"},
                                         SpatnySeznam{"SlozkaNahoru", "a.exe\tlib\\..\\..\n"},
                                         SpatnySeznam{"AbsolutniSlozka", "a.exe\t/usr/bin\n"},
                                         SpatnySeznam{"Disk", "a.exe\tC:\\Windows\n"},
                                         SpatnySeznam{"StrednikVeJmenu", "a;b.exe\t?\n"},
                                         SpatnySeznam{"ChybiSoubor", "a.exe\t?\nb.exe\t?\n"},
                                         SpatnySeznam{"BezTabulatoru", "a.exe ?\n"},
                                         SpatnySeznam{"DoSlozkyStahovani", "a.exe\tupdate\\x\n"},
                                         SpatnySeznam{"SlozkaStahovani", "a.exe\tUpdate\n"},
                                         SpatnySeznam{"Prazdny", ""}),
                         [](const auto& pripad) { return std::string(pripad.param.Jmeno); });

// The version number comes from the name of the folder. With these endings the last part of the
// path is a dot or empty, and the manifest must still say 140.
TEST(Server, PodepiseSlozkuZadanouTeckouILomitkem) {
    for (const std::string konec : {"/.", "/"}) {
        SCOPED_TRACE(konec);
        DocasnaSlozka slozka;
        ASSERT_EQ(test::Spust({"keygen", (slozka / "klic").string()}).Kod, 0);
        Zapis(slozka / "140" / "a.exe", "a");
        Zapis(slozka / "140" / "soubory.txt", "a.exe\t?\n");
        EXPECT_EQ(test::Spust(
                      {"sign-update", "--key", (slozka / "klic").string(), (slozka / "140").string() + konec})
                      .Kod,
                  0);
        EXPECT_TRUE(Precti(slozka / "140" / "manifest.txt").starts_with("diskotar-manifest\t1\t140\n"));
    }
}

TEST(Server, NepodepiseViceSouboruNezProgramPrijme) {
    DocasnaSlozka slozka;
    ASSERT_EQ(test::Spust({"keygen", (slozka / "klic").string()}).Kod, 0);
    std::string seznam;
    // Counts to 1000 inclusive, which makes 1001 files, one more than the limit. Each exists and
    // is listed correctly, so the count is the only reason to refuse.
    for (int i = 0; i <= 1000; ++i) {
        Zapis(slozka / "140" / ("f" + std::to_string(i)), "");
        seznam += "f" + std::to_string(i) + "\t?\n";
    }
    Zapis(slozka / "140" / "soubory.txt", seznam);
    EXPECT_NE(
        test::Spust({"sign-update", "--key", (slozka / "klic").string(), (slozka / "140").string()}).Kod, 0);
    EXPECT_FALSE(fs::exists(slozka / "140" / "manifest.txt"));
}

}  // namespace
}  // namespace diskotar
