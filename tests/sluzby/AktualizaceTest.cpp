/*
 * Exercises TNAktualizace from the check for a newer version, through the download in chunks, to
 * the installation at program end. A fixture keeps a temporary program folder, a key pair and an
 * in-memory service; Nova() joins a new updater to them, so one object finds on disk what the
 * previous one left. Requests go through a replaced sender to FalesnyServer, which builds and
 * signs the answers, records what was asked and can spoil a chosen answer. A complete
 * ZkontrolujAktualizaci must come before DokonciAktualizaci has something to install, and tests
 * inspect files, saved state and counted events between the two.
 */
#include <gtest/gtest.h>
#include <sodium.h>

#include <array>
#include <atomic>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/Cp1250.h"
#include "core/Soubor.h"
#include "sluzby/Aktualizace.h"
#include "tests/online/LoopbackServer.h"
#include "tests/support/DocasnaSlozka.h"

namespace diskotar {
namespace {

namespace fs = std::filesystem;

// Offers in the tests are placed around this number: 111 and 112 count as newer, while 110 and 109
// must not lead to a download.
constexpr int32_t VerzeProgramu = 110;

// Binary mode keeps the bytes as they are for exact comparison. A missing file reads as an empty
// string, so comparing with empty content would not prove that the file exists.
std::string Precti(const fs::path& cesta) {
    std::ifstream f(cesta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Creates the missing parent folders first, so a test can place a file deep in the Update folder
// before any updater has run. An existing file is truncated, not appended to.
void Zapis(const fs::path& cesta, const std::string& obsah) {
    fs::create_directories(cesta.parent_path());
    std::ofstream(cesta, std::ios::binary) << obsah;
}

// Bytes that exercise the answer format: brackets, colons, backslashes and NUL.
std::string Obsah(size_t velikost, uint8_t seminko) {
    std::string s(velikost, '\0');
    for (size_t i = 0; i < velikost; ++i) {
        // 31 is odd, so any 256 neighbouring positions take every byte value once. The seed shifts
        // the sequence, which makes files with different seeds differ from their first generated
        // byte.
        s[i] = static_cast<char>((i * 31 + seminko) % 256);
    }
    // The start is overwritten with the six characters that look most like the end and the
    // beginning of an item. Shorter contents keep the plain sequence, because the replacement
    // would otherwise change their length.
    if (velikost >= 6) {
        s.replace(0, 6, ":]\\]:[");
    }
    return s;
}

// The value as the service escapes it.
std::string Escape(std::string_view hodnota) {
    std::string s;
    for (char c : hodnota) {
        // The colon stays bare. An item ends with a colon followed by a bracket, and since a
        // bracket inside the value always gets a backslash, the two can meet unescaped only at the
        // real end: x:]y becomes x:\]y.
        if (c == '\\' || c == ']') {
            s.push_back('\\');
        }
        s.push_back(c);
    }
    return s;
}

// Only the value is escaped, so the name must not hold a colon or a bracket itself. An empty value
// gives [Data::].
std::string Polozka(std::string_view nazev, std::string_view hodnota) {
    return "[" + std::string(nazev) + ":" + Escape(hodnota) + ":]";
}

// The query value back from its form encoding.
std::string Hodnota(const std::string& adresa, const std::string& klic) {
    // The key is searched together with its separator and equals sign, so a key that is merely the
    // tail of another one does not match. A missing key gives an empty string, the same as an
    // empty value.
    size_t zacatek = adresa.find('?' + klic + '=');
    if (zacatek == std::string::npos) {
        zacatek = adresa.find('&' + klic + '=');
    }
    if (zacatek == std::string::npos) {
        return {};
    }
    std::string vysledek;
    // The 2 skips the separator and the equals sign around the key. For ?soubor=b%2Edll&verze=111
    // reading starts at b and stops before &verze, giving b.dll.
    for (size_t i = zacatek + klic.size() + 2; i < adresa.size() && adresa[i] != '&'; ++i) {
        // A percent sign needs two more characters after it; at the very end of the address it is
        // taken as an ordinary character. The extra step of 2 jumps over the hex digits just
        // decoded.
        if (adresa[i] == '%' && i + 2 < adresa.size()) {
            vysledek.push_back(static_cast<char>(std::stoi(adresa.substr(i + 1, 2), nullptr, 16)));
            i += 2;
        } else {
            vysledek.push_back(adresa[i] == '+' ? ' ' : adresa[i]);
        }
    }
    return vysledek;
}

// A new pair is generated for each object, so a signature made by one object does not verify with
// the public key of another.
struct Klice {
    std::array<uint8_t, crypto_sign_PUBLICKEYBYTES> verejny{};
    std::array<uint8_t, crypto_sign_SECRETKEYBYTES> tajny{};
    Klice() {
        // sodium_init returns 0 the first time and 1 when the library is already set up, which
        // happens as soon as a second pair is made in the process. Only a negative result is a
        // failure.
        EXPECT_GE(sodium_init(), 0);
        crypto_sign_keypair(verejny.data(), tajny.data());
    }
    std::string VerejnyHex() const {
        // sodium_bin2hex writes two digits for each byte and a closing NUL, so the buffer needs
        // one place more than the digits. That NUL is then removed, or it would become part of the
        // string.
        std::string hex(2 * verejny.size() + 1, '\0');
        sodium_bin2hex(hex.data(), hex.size(), verejny.data(), verejny.size());
        hex.pop_back();
        return hex;
    }
    // Signs the bytes with a detached Ed25519 signature and returns it as lowercase hex: 64 bytes
    // give 128 digits. The data itself is not included in the result.
    std::string Podpis(const std::string& data) const {
        std::array<uint8_t, crypto_sign_BYTES> podpis{};
        crypto_sign_detached(podpis.data(), nullptr, reinterpret_cast<const uint8_t*>(data.data()),
                             data.size(), tajny.data());
        std::string hex(2 * podpis.size() + 1, '\0');
        sodium_bin2hex(hex.data(), hex.size(), podpis.data(), podpis.size());
        hex.pop_back();
        return hex;
    }
};

// The two scripts of the service, answering from files in memory.
struct FalesnyServer {
    std::string Aktualizace;  // the whole answer of aktualizace.php
    // Keyed by the bare file name without the target folder, because that is all a download
    // request carries.
    std::map<std::string, std::string> Soubory;
    std::map<std::string, std::string> Podpisy;  // a file's Podpis when set, else the true one
    // The bytes the maker signed in the manifest for a file when set, else the ones sent.
    std::map<std::string, std::string> Podepsane;
    std::function<std::string(const std::string&)> UpravManifest;  // applied before signing
    std::optional<std::string> PodpisManifestu;                    // replaces the true one
    // The most that one answer carries, whatever maxlength the request names. With 65536, a file
    // of 150000 bytes needs answers of 65536, 65536 and 18928 bytes.
    size_t Usek = 65536;
    // Replaces the nth answer of download.php (counted from 0) by its result.
    std::map<size_t, std::function<std::string(const std::string& spravna)>> Poskodit;
    // Not owned. It must be set before the first request, since the manifest and the chunks are
    // signed with it; the fixture does this in its constructor.
    const Klice* klice = nullptr;

    std::vector<std::string> Adresy;
    std::vector<std::pair<std::string, int64_t>> Stahovani;  // file name and odkud of each request

    // The manifest of the announced version as the maker signs it, with its signature.
    std::string ManifestNabidky() const {
        TNWebData nabidka;
        nabidka.Precti(Aktualizace);
        const int verze = nabidka.NajdiPolozku("NovaVerze");
        const int soubory = nabidka.NajdiPolozku("SeznamSouboru");
        const int slozky = nabidka.NajdiPolozku("SeznamSlozek");
        // An offer without one of the three items gets no manifest at all, which lets tests send
        // broken or empty offers through the same path.
        if (verze < 0 || soubory < 0 || slozky < 0) {
            return {};
        }
        std::string manifest = "diskotar-manifest\t1\t" + nabidka.Polozka(verze).Hodnota + '\n';
        std::istringstream nazvy(nabidka.Polozka(soubory).Hodnota);
        std::istringstream cile(nabidka.Polozka(slozky).Hodnota);
        std::string nazev;
        std::string cil;
        // Names and folders are read in pairs and the shorter list ends the loop. For a.exe;b.dll;
        // with ?;lib; this gives a.exe with ? and b.dll with lib.
        while (std::getline(nazvy, nazev, ';') && std::getline(cile, cil, ';')) {
            const auto podepsany = Podepsane.find(nazev);
            const auto soubor = Soubory.find(nazev);
            // The bytes set in Podepsane come first, then the ones the server sends. A file known
            // to neither is described as empty, so the manifest still lists it although its
            // download will answer with an error.
            const std::string data = podepsany != Podepsane.end() ? podepsany->second
                                     : soubor != Soubory.end()    ? soubor->second
                                                                  : std::string();
            std::array<uint8_t, crypto_generichash_BYTES> hash{};
            // An unkeyed BLAKE2b hash of the default 32 bytes, written below as 64 lowercase hex
            // digits.
            crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const uint8_t*>(data.data()),
                               data.size(), nullptr, 0);
            std::string hex(2 * hash.size() + 1, '\0');
            sodium_bin2hex(hex.data(), hex.size(), hash.data(), hash.size());
            hex.pop_back();
            // The lists in the answer are in Windows-1250 while the manifest is UTF-8, hence the
            // conversion of both names. The hash is taken from the raw file bytes and is not
            // affected.
            manifest += cp1250::DoUtf8(nazev) + '\t' + cp1250::DoUtf8(cil) + '\t' +
                        std::to_string(data.size()) + '\t' + hex + '\n';
        }
        // The edit comes before the signature is made, so an edited manifest still carries a valid
        // one. A refusal then has to come from what the manifest says.
        if (UpravManifest) {
            manifest = UpravManifest(manifest);
        }
        return Polozka("Manifest", manifest) +
               Polozka("PodpisManifestu", PodpisManifestu.value_or(klice->Podpis(manifest)));
    }

    TNOdpovedSluzby operator()(const std::string& adresa) {
        // Both scripts are recorded here, while Stahovani holds downloads only. In a normal run
        // Adresy[0] is the check and Adresy[1] the first chunk request.
        Adresy.push_back(adresa);
        std::string telo;
        if (adresa.find("/aktualizace.php?") != std::string::npos) {
            telo = Aktualizace + ManifestNabidky();
        } else if (adresa.find("/download.php?") != std::string::npos) {
            const std::string nazev = Hodnota(adresa, "soubor");
            const int64_t odkud = std::stoll(Hodnota(adresa, "odkud"));
            // The number is read before the request is added, so the first download is 0. Clearing
            // Stahovani starts the numbering again, and entries left in Poskodit would then fire a
            // second time.
            const size_t poradi = Stahovani.size();
            Stahovani.emplace_back(nazev, odkud);
            const auto soubor = Soubory.find(nazev);
            // An offset equal to the size is still answered, with empty data and StazenoVse set to
            // 1. Only an offset past the end is an error; this also keeps substr from throwing.
            if (soubor == Soubory.end() || odkud > static_cast<int64_t>(soubor->second.size())) {
                telo = Polozka("ErrorCode", "Neznámý soubor");
            } else {
                const std::string data = soubor->second.substr(static_cast<size_t>(odkud), Usek);
                // For 150000 bytes the third request starts at 131072 and gets 18928, which
                // reaches the total and sets the flag. An empty file is complete with its first
                // answer.
                const bool vse = static_cast<size_t>(odkud) + data.size() >= soubor->second.size();
                const auto podpis = Podpisy.find(nazev);
                telo = Polozka("Velikost", std::to_string(soubor->second.size())) +
                       Polozka("Delka", std::to_string(data.size())) +
                       Polozka("StazenoVse", vse ? "1" : "0") + Polozka("Data", data) +
                       Polozka("Podpis",
                               podpis != Podpisy.end() ? podpis->second : klice->Podpis(soubor->second));
            }
            // The handler gets the finished correct answer and may change it or return it
            // untouched. Some tests use it only for its side effect, as a hook that runs before
            // the updater sees the chunk.
            if (const auto poskozeni = Poskodit.find(poradi); poskozeni != Poskodit.end()) {
                telo = poskozeni->second(telo);
            }
        }
        TNOdpovedSluzby odpoved;
        // The raw text and the parsed items must come from the same bytes, therefore the parsing
        // waits until a spoiled answer has replaced the original.
        odpoved.Text = telo;
        odpoved.Polozky.Precti(telo);
        return odpoved;
    }
};

// The signed manifest is not part of this text; the server adds it when the check is asked for.
// Each list entry ends with a semicolon, including the last one.
std::string Nabidka(int32_t verze, const std::string& soubory, const std::string& slozky) {
    return Polozka("NovaVerze", std::to_string(verze)) + Polozka("SeznamSouboru", soubory) +
           Polozka("SeznamSlozek", slozky);
}

// Each test gets its own folder, keys and server. Objects made by Nova() share the fixture's flag
// and counters, so a test with several runs must reset those it wants to count separately.
class Aktualizace : public ::testing::Test {
protected:
    Aktualizace() {
        server.klice = &klice;
        // The large file needs three chunks and the small one fits into one, so the default offer
        // covers both paths. The folder ? means the program folder itself.
        server.Soubory["a.exe"] = Obsah(150'000, 1);
        server.Soubory["b.dll"] = Obsah(1'000, 2);
        server.Aktualizace = Nabidka(111, "a.exe;b.dll;", "?;lib;");
    }

    // A fresh object as each program run makes one.
    TNAktualizace Nova() {
        TNAktualizace akt(program.Cesta(), "http://127.0.0.1:1/app/", VerzeProgramu, klice.VerejnyHex(),
                          &zavira);
        // Replaces the network entirely, so nothing connects to the address given above. It only
        // serves to check how request addresses are put together.
        akt.Pozadavek = [this](const std::string& adresa, const TNProxy&, const std::atomic<bool>*) {
            return server(adresa);
        };
        // Pauses cost no time here. The counter is not reset by Nova(), so the fifth pause of the
        // whole test sets the closing flag, and a later run in that test needs both cekani and
        // zavira put back.
        akt.Cekej = [this](std::chrono::milliseconds) {
            // A worker that would retry for ever is ended as the program end ends it. The worker
            // also pauses between the chunks of a file.
            if (++cekani >= 5) {
                zavira = true;
            }
        };
        akt.Udalosti.Chyba = [this](const std::string& text) { chyby.push_back(text); };
        akt.Udalosti.NovaVerze = [this] { ++novaVerze; };
        akt.Udalosti.Stazeno = [this] { ++stazeno; };
        akt.Udalosti.ZnackaStahovani = [this](bool viditelna) { znacka.push_back(viditelna); };
        akt.Udalosti.Instalace = [this](bool probiha) { instalace.push_back(probiha); };
        return akt;
    }

    size_t PocetStahovani() const { return server.Stahovani.size(); }
    // Looks at version 111 only, so after an offer of 112 it tells whether the older download was
    // removed.
    bool ExistujeStazene() const { return fs::exists(program / "Update" / "111"); }
    bool ExistujeStav() const { return fs::exists(program / TNUpdate::NazevSouboru); }

    test::DocasnaSlozka program;
    Klice klice;
    FalesnyServer server;
    // The updater receives a pointer to this flag, so setting it in the middle of a request is
    // seen by the object that is running.
    std::atomic<bool> zavira{false};
    int cekani = 0;
    std::vector<std::string> chyby;
    int novaVerze = 0;
    int stazeno = 0;
    std::vector<bool> znacka;
    std::vector<bool> instalace;
};

TEST_F(Aktualizace, FilesInTheirFoldersAreDownloadedAndInstalledAtProgramEnd) {
    Zapis(program / "a.exe", "stará verze");
    // An empty file has no bytes to append, so it shows that a file is created and counted as
    // complete even when its only chunk is empty.
    server.Soubory["prazdny.txt"] = "";
    server.Aktualizace = Nabidka(111, "a.exe;b.dll;prazdny.txt;", "?;lib;lib\\data;");
    TNAktualizace akt = Nova();
    ASSERT_TRUE(akt.ZkontrolujAktualizaci());
    EXPECT_EQ(stazeno, 1);
    EXPECT_EQ(novaVerze, 0);
    EXPECT_EQ(server.Adresy.front(), "http://127.0.0.1:1/app/aktualizace.php?verze=110");
    // 150 000 bytes come in three chunks, each request starting where the file ends.
    const std::vector<std::pair<std::string, int64_t>> ocekavane{
        {"a.exe", 0}, {"a.exe", 65536}, {"a.exe", 131072}, {"b.dll", 0}, {"prazdny.txt", 0}};
    EXPECT_EQ(server.Stahovani, ocekavane);
    EXPECT_NE(server.Adresy[1].find("&maxlength=65536"), std::string::npos);
    // The marker has to be shown at least once and its last change must hide it; how often it
    // changes in between is left open.
    ASSERT_FALSE(znacka.empty());
    EXPECT_FALSE(znacka.back());
    EXPECT_EQ(Precti(program / "a.exe"), "stará verze");  // nothing is installed while the program runs

    // The state is read from disk by a separate object, which shows that it was really saved and
    // not just held in the memory of akt.
    TNUpdate stav;
    ASSERT_TRUE(stav.NactiAktualizaci(program.Cesta()));
    EXPECT_TRUE(stav.Pripraveno && stav.Dokonceno);
    EXPECT_EQ(stav.NovaVerze, 111);

    // Another object does the installation, as after a restart, so everything it needs must come
    // from the program folder.
    ASSERT_TRUE(Nova().DokonciAktualizaci());
    EXPECT_EQ(Precti(program / "a.exe"), server.Soubory["a.exe"]);
    EXPECT_EQ(Precti(program / "lib" / "b.dll"), server.Soubory["b.dll"]);
    EXPECT_TRUE(fs::is_regular_file(program / "lib" / "data" / "prazdny.txt"));
    EXPECT_EQ(instalace, (std::vector<bool>{true, false}));
    EXPECT_FALSE(ExistujeStav());
    EXPECT_FALSE(ExistujeStazene());
}

TEST_F(Aktualizace, PartialFileIsResumedFromItsSize) {
    // Only the partial file is prepared, with no saved state beside it. The size on disk alone
    // decides that the first request asks from 1000.
    Zapis(program / "Update" / "111" / "a.exe", server.Soubory["a.exe"].substr(0, 1000));
    ASSERT_TRUE(Nova().ZkontrolujAktualizaci());
    ASSERT_FALSE(server.Stahovani.empty());
    EXPECT_EQ(server.Stahovani.front(), (std::pair<std::string, int64_t>{"a.exe", 1000}));
    ASSERT_TRUE(Nova().DokonciAktualizaci());
    EXPECT_EQ(Precti(program / "a.exe"), server.Soubory["a.exe"]);
}

TEST_F(Aktualizace, FileOnDiskLargerThanTheTotalIsStartedAgain) {
    // The text added makes the file longer than the 1000 bytes the server has. An offset past the
    // end gets an error answer, so resuming could never finish and the next request has to start
    // from 0.
    Zapis(program / "Update" / "111" / "b.dll", server.Soubory["b.dll"] + "navíc");
    server.Aktualizace = Nabidka(111, "b.dll;", "?;");
    ASSERT_TRUE(Nova().ZkontrolujAktualizaci());
    ASSERT_EQ(server.Stahovani.size(), 2u);
    EXPECT_EQ(server.Stahovani[1].second, 0);
    ASSERT_TRUE(Nova().DokonciAktualizaci());
    EXPECT_EQ(Precti(program / "b.dll"), server.Soubory["b.dll"]);
}

TEST_F(Aktualizace, NewVersionDuringAnUnfinishedDownloadStartsOver) {
    // An unfinished download of version 111 from an earlier run.
    server.Aktualizace = Nabidka(111, "stary.dll;", "?;");
    server.Soubory["stary.dll"] = Obsah(100'000, 3);
    // The first chunk of 65536 out of 100000 bytes is returned unharmed, so it is still written,
    // but the flag stops the worker before the second request.
    server.Poskodit[0] = [this](const std::string& telo) {
        zavira = true;  // the program ends after the first chunk
        return telo;
    };
    EXPECT_FALSE(Nova().ZkontrolujAktualizaci());
    ASSERT_TRUE(fs::exists(program / "Update" / "111" / "stary.dll"));
    zavira = false;
    // The handler must go before the request list is emptied: numbering restarts at 0 and it would
    // end the new download as well.
    server.Poskodit.clear();
    server.Stahovani.clear();
    server.Aktualizace = Nabidka(112, "b.dll;", "lib;");
    ASSERT_TRUE(Nova().ZkontrolujAktualizaci());
    EXPECT_EQ(server.Stahovani, (std::vector<std::pair<std::string, int64_t>>{{"b.dll", 0}}));
    EXPECT_FALSE(ExistujeStazene());
    TNUpdate stav;
    ASSERT_TRUE(stav.NactiAktualizaci(program.Cesta()));
    EXPECT_EQ(stav.NovaVerze, 112);
    ASSERT_EQ(stav.Soubory.size(), 1u);
    ASSERT_TRUE(Nova().DokonciAktualizaci());
    EXPECT_EQ(Precti(program / "lib" / "b.dll"), server.Soubory["b.dll"]);
    // The file of the dropped offer must not be installed: the new state lists b.dll alone.
    EXPECT_FALSE(fs::exists(program / "stary.dll"));
}

TEST_F(Aktualizace, CompleteDownloadIsNotDownloadedAgainAndIsInstalledAtTheEnd) {
    ASSERT_TRUE(Nova().ZkontrolujAktualizaci());
    server.Stahovani.clear();
    // Reset so that the second run has to raise the event itself: the user is told about a
    // prepared update even when nothing was fetched.
    stazeno = 0;
    ASSERT_TRUE(Nova().ZkontrolujAktualizaci());
    EXPECT_TRUE(server.Stahovani.empty());
    EXPECT_EQ(stazeno, 1);
    ASSERT_TRUE(Nova().DokonciAktualizaci());
    EXPECT_EQ(Precti(program / "lib" / "b.dll"), server.Soubory["b.dll"]);
}

TEST_F(Aktualizace, EscapedColonAndBracketAreAppendedAsThemselves) {
    // On the wire the value is x:\]y\\z. The file must hold the six characters without the added
    // backslashes, and the colon with its bracket must not end the item early.
    server.Soubory["b.dll"] = "x:]y\\z";
    server.Aktualizace = Nabidka(111, "b.dll;", "?;");
    TNAktualizace akt = Nova();
    ASSERT_TRUE(akt.ZkontrolujAktualizaci());
    ASSERT_FALSE(server.Adresy.empty());
    EXPECT_EQ(Precti(program / "Update" / "111" / "b.dll"), "x:]y\\z");
}

// A chunk answer that does not fit the file is not appended; the next answer continues.
struct PoskozenyUsek {
    // Used as the name of the test case, so it has to be unique in the suite and made of letters,
    // digits or underscores.
    const char* nazev;
    std::function<std::string(const std::string&)> poskodit;
};

class PoskozeneUseky : public Aktualizace, public ::testing::WithParamInterface<PoskozenyUsek> {};

TEST_P(PoskozeneUseky, AreSkippedAndTheFileStillComesWhole) {
    server.Aktualizace = Nabidka(111, "a.exe;", "?;");
    // Only the second request is spoiled. The repeated one has number 2 and gets the correct
    // answer, so the download can finish.
    server.Poskodit[1] = GetParam().poskodit;
    ASSERT_TRUE(Nova().ZkontrolujAktualizaci());
    // The second chunk is asked for again: nothing of the faulty answer went to the file.
    ASSERT_GE(server.Stahovani.size(), 3u);
    EXPECT_EQ(server.Stahovani[2].second, 65536);
    ASSERT_TRUE(Nova().DokonciAktualizaci());
    EXPECT_EQ(Precti(program / "a.exe"), server.Soubory["a.exe"]);
    // One faulty answer is a reason to ask again, not to send the user to the manual download.
    EXPECT_EQ(novaVerze, 0);
}

// Replaces the first occurrence only. The text must be present: otherwise replace gets npos as its
// position and throws, so a changed answer format cannot quietly turn a case into an unspoiled
// answer.
std::string Nahrad(std::string telo, const std::string& co, const std::string& cim) {
    telo.replace(telo.find(co), co.size(), cim);
    return telo;
}

// The spoiled answer carries bytes 65536 to 131071 of 150000. A stated length of 65535 disagrees
// with the 65536 bytes sent, and a total of 70000 is less than the 131072 the file would reach.
// The last three cases lose the data item or the whole format.
INSTANTIATE_TEST_SUITE_P(
    Aktualizace, PoskozeneUseky,
    ::testing::Values(
        PoskozenyUsek{
            "DelkaNotTheDataLength",
            [](const std::string& telo) { return Nahrad(telo, "[Delka:65536:]", "[Delka:65535:]"); }},
        PoskozenyUsek{
            "ChunkPastTheTotal",
            [](const std::string& telo) { return Nahrad(telo, "[Velikost:150000:]", "[Velikost:70000:]"); }},
        PoskozenyUsek{
            "SizeNotANumber",
            [](const std::string& telo) { return Nahrad(telo, "[Velikost:150000:]", "[Velikost:-1:]"); }},
        PoskozenyUsek{"SizeOverTheBound",
                      [](const std::string& telo) {
                          return Nahrad(telo, "[Velikost:150000:]", "[Velikost:999999999:]");
                      }},
        PoskozenyUsek{"NoData", [](const std::string& telo) { return telo.substr(0, telo.find("[Data:")); }},
        PoskozenyUsek{"EmptyAnswer", [](const std::string&) { return std::string(); }},
        PoskozenyUsek{"StrangePage", [](const std::string&) { return std::string("<html>chyba</html>"); }}),
    [](const auto& parametr) { return std::string(parametr.param.nazev); });

TEST_F(Aktualizace, BadSignatureAfterDownloadKeepsNothingAndOffersTheManualDownload) {
    // A proper signature of other content, no signature, and a text with the right length of 128
    // characters that is not hex. The manifest stays correct, so the refusal comes from the file's
    // own signature.
    for (const std::string& podpis : {klice.Podpis("jiný obsah"), std::string(), std::string(128, 'g')}) {
        SCOPED_TRACE(podpis);
        server.Podpisy["b.dll"] = podpis;
        server.Stahovani.clear();
        novaVerze = 0;
        TNAktualizace akt = Nova();
        EXPECT_FALSE(akt.ZkontrolujAktualizaci());
        EXPECT_EQ(stazeno, 0);
        EXPECT_EQ(novaVerze, 1);
        EXPECT_FALSE(fs::exists(program / "Update" / "111" / "b.dll"));
        // The signatures are kept in a folder beside the downloaded files; the one for a refused
        // file must not stay there either.
        EXPECT_FALSE(fs::exists(program / "Update" / "111.podpisy" / "b.dll"));
        EXPECT_TRUE(Nova().DokonciAktualizaci());  // nothing complete: nothing to install
        // The signature of a.exe was in order, yet it is not installed alone: an update goes in
        // whole or not at all.
        EXPECT_FALSE(fs::exists(program / "a.exe"));
    }
}

TEST_F(Aktualizace, FileChangedBeforeProgramEndInstallsNothingAndDiscardsTheDownload) {
    ASSERT_TRUE(Nova().ZkontrolujAktualizaci());
    // The second file is changed on disk; the first one, sound, must not be installed either.
    std::string b = server.Soubory["b.dll"];
    // One bit changes and the length stays 1000, so a comparison of sizes would not notice it.
    b[500] = static_cast<char>(b[500] ^ 1);
    Zapis(program / "Update" / "111" / "b.dll", b);
    EXPECT_FALSE(Nova().DokonciAktualizaci());
    EXPECT_FALSE(fs::exists(program / "a.exe"));
    EXPECT_FALSE(fs::exists(program / "lib" / "b.dll"));
    // Content that does not verify is thrown away with its state, so the next run starts clean. A
    // copy that merely fails keeps both for another try.
    EXPECT_FALSE(ExistujeStav());
    EXPECT_FALSE(ExistujeStazene());
    EXPECT_FALSE(fs::exists(program / "Update" / "111.podpisy"));
}

TEST_F(Aktualizace, WrongPublicKeyInstallsNothing) {
    ASSERT_TRUE(Nova().ZkontrolujAktualizaci());
    Klice jine;
    // Built by hand because Nova() passes the key that signed the download. The address and folder
    // are the same, so the public key is the only difference.
    TNAktualizace akt(program.Cesta(), "http://127.0.0.1:1/app/", VerzeProgramu, jine.VerejnyHex(), &zavira);
    EXPECT_FALSE(akt.DokonciAktualizaci());
    EXPECT_FALSE(fs::exists(program / "a.exe"));
    EXPECT_FALSE(ExistujeStav());
}

struct OdmitnutyManifest {
    const char* nazev;
    // Runs before the check, so the offer, the manifest and the files are already changed when the
    // first request arrives.
    std::function<void(FalesnyServer&)> uprav;
};

// Removes the text from the match up to and including its newline. The match is not tied to the
// start of a line, so the text given should be one that only begins a line; a manifest without it
// comes back unchanged.
std::string BezRadku(std::string manifest, const std::string& zacatek) {
    const size_t od = manifest.find(zacatek);
    return od == std::string::npos ? manifest : manifest.erase(od, manifest.find('\n', od) + 1 - od);
}

class OdmitnuteManifesty : public Aktualizace, public ::testing::WithParamInterface<OdmitnutyManifest> {};

TEST_P(OdmitnuteManifesty, InstallNothing) {
    GetParam().uprav(server);
    EXPECT_FALSE(Nova().ZkontrolujAktualizaci());
    EXPECT_EQ(stazeno, 0);
    // A refused manifest still tells the user about the new version, since it can be fetched by
    // hand.
    EXPECT_EQ(novaVerze, 1);
    EXPECT_FALSE(fs::exists(program / "Update" / "111" / "b.dll"));
    EXPECT_TRUE(Nova().DokonciAktualizaci());  // nothing complete: nothing to install
    EXPECT_FALSE(fs::exists(program / "a.exe"));
    EXPECT_FALSE(fs::exists(program / "lib" / "b.dll"));
}

INSTANTIATE_TEST_SUITE_P(
    Aktualizace, OdmitnuteManifesty,
    ::testing::Values(
        // The per-file signatures hold in every case: only the manifest tells.
        OdmitnutyManifest{"FileSignedUnderAnotherName",
                          [](FalesnyServer& s) {
                              // The manifest keeps describing the original a.exe while the server
                              // sends the content of b.dll with a valid signature for it. The
                              // order matters: the original has to be saved before it is
                              // overwritten.
                              s.Podepsane["a.exe"] = s.Soubory["a.exe"];
                              s.Soubory["a.exe"] = s.Soubory["b.dll"];
                          }},
        OdmitnutyManifest{"TamperedByte",
                          [](FalesnyServer& s) {
                              s.Podepsane["b.dll"] = s.Soubory["b.dll"];
                              // The server signs what it sends, so the changed byte gets a valid
                              // file signature and the size is unchanged. Only the hash in the
                              // manifest differs.
                              s.Soubory["b.dll"][10] = static_cast<char>(s.Soubory["b.dll"][10] ^ 1);
                          }},
        OdmitnutyManifest{"IntoAnotherFolder",
                          [](FalesnyServer& s) {
                              s.UpravManifest = [](const std::string& m) {
                                  // The signed manifest says bin while the list in the answer says
                                  // lib; the two must name the same folder for each file.
                                  return Nahrad(m, "b.dll\tlib\t", "b.dll\tbin\t");
                              };
                          }},
        OdmitnutyManifest{"OlderVersionAnnouncedAsNewer",
                          [](FalesnyServer& s) {
                              s.UpravManifest = [](const std::string& m) {
                                  // The answer still announces 111, but the signed version is 109.
                                  // An older signed release must not pass as an update under a
                                  // higher number.
                                  return Nahrad(m, "\t1\t111\n", "\t1\t109\n");
                              };
                          }},
        OdmitnutyManifest{"ProgramsOwnVersion",
                          [](FalesnyServer& s) {
                              s.UpravManifest = [](const std::string& m) {
                                  return Nahrad(m, "\t1\t111\n", "\t1\t110\n");
                              };
                          }},
        OdmitnutyManifest{"FileMissingFromManifest",
                          [](FalesnyServer& s) {
                              s.UpravManifest = [](const std::string& m) { return BezRadku(m, "b.dll\t"); };
                          }},
        OdmitnutyManifest{"FileOnlyInManifest",
                          [](FalesnyServer& s) {
                              s.UpravManifest = [](const std::string& m) {
                                  // The added line has the right form, with a size of 0 and 64 hex
                                  // digits, so the refusal comes from a file that the offer does
                                  // not list.
                                  return m + "c.dll\t?\t0\t" + std::string(64, '0') + '\n';
                              };
                          }},
        OdmitnutyManifest{"BadSignature",
                          [](FalesnyServer& s) { s.PodpisManifestu = s.klice->Podpis("jiný"); }},
        OdmitnutyManifest{"NoManifest",
                          [](FalesnyServer& s) {
                              s.UpravManifest = [](const std::string&) { return std::string(); };
                              // An empty text has to be set explicitly. With the optional left
                              // unset, the server would sign the empty manifest and send a valid
                              // signature.
                              s.PodpisManifestu = "";
                          }}),
    [](const auto& parametr) { return std::string(parametr.param.nazev); });

TEST_F(Aktualizace, ManifestChangedBeforeProgramEndInstallsNothingAndDiscardsTheDownload) {
    ASSERT_TRUE(Nova().ZkontrolujAktualizaci());
    const fs::path manifest = program / "Update" / "111.manifest";
    // The new folder name has the same length, so the size of the manifest file does not change.
    // Its stored signature no longer fits, and b.dll must not end up in bin.
    Zapis(manifest, Nahrad(Precti(manifest), "b.dll\tlib\t", "b.dll\tbin\t"));
    EXPECT_FALSE(Nova().DokonciAktualizaci());
    EXPECT_FALSE(fs::exists(program / "a.exe"));
    EXPECT_FALSE(fs::exists(program / "bin" / "b.dll"));
    EXPECT_FALSE(ExistujeStav());
    EXPECT_FALSE(fs::exists(manifest));
}

// One set of values has exactly one accepted text. The example is changed in one place at a time,
// so each refusal has a single cause.
TEST(PrectiManifest, TakesOnlyTheCanonicalForm) {
    const std::string hash(64, 'a');
    const std::string dobry =
        "diskotar-manifest\t1\t111\na.exe\t?\t12\t" + hash + "\nb.dll\tlib\\x\t0\t" + hash + '\n';
    const auto manifest = PrectiManifest(dobry);
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->Verze, 111);
    ASSERT_EQ(manifest->Soubory.size(), 2u);
    EXPECT_EQ(manifest->Soubory[1].Slozka, "lib\\x");
    EXPECT_EQ(manifest->Soubory[0].Velikost, 12);
    // Two hex digits make one byte, so the pair aa at the start becomes 0xAA.
    EXPECT_EQ(manifest->Soubory[0].Hash[0], 0xAA);
    // Refused here are a missing last newline, a carriage return, leading zeros, a negative size,
    // uppercase hash digits, another format number, an extra field, a path in a name, a list
    // without files and an empty text. A.EXE beside a.exe counts as the same name twice.
    for (const std::string& spatny :
         {dobry.substr(0, dobry.size() - 1), Nahrad(dobry, "\n", "\r\n"), Nahrad(dobry, "\t111", "\t0111"),
          Nahrad(dobry, "\t12\t", "\t012\t"), Nahrad(dobry, "\t12\t", "\t-1\t"),
          Nahrad(dobry, hash + "\nb", "AA" + hash.substr(2) + "\nb"), Nahrad(dobry, "b.dll", "A.EXE"),
          Nahrad(dobry, "\t1\t111", "\t2\t111"), Nahrad(dobry, "b.dll\t", "b.dll\tx\t"),
          Nahrad(dobry, "b.dll", "..\\b.dll"), std::string("diskotar-manifest\t1\t111\n"), std::string()}) {
        SCOPED_TRACE(spatny);
        EXPECT_FALSE(PrectiManifest(spatny));
    }
    std::string mnoho = "diskotar-manifest\t1\t111\n";
    // The condition includes the limit itself, so the text has one file more than allowed. The
    // names differ and each line is correct, which leaves the count as the only reason to refuse.
    for (size_t i = 0; i <= TNAktualizace::MaxPocetSouboru; ++i) {
        mnoho += "f" + std::to_string(i) + "\t?\t0\t" + hash + '\n';
    }
    EXPECT_FALSE(PrectiManifest(mnoho));
}

std::string Opakuj(const std::string& text, int kolikrat) {
    std::string s;
    for (int i = 0; i < kolikrat; ++i) {
        s += text;
    }
    return s;
}

// The names are all different, for example f0;f1; for 2, so a long list is not refused for a
// repeated name instead of its length.
std::string RuznaJmena(int kolik) {
    std::string s;
    for (int i = 0; i < kolik; ++i) {
        s += "f" + std::to_string(i) + ";";
    }
    return s;
}

struct OdmitnutySeznam {
    const char* nazev;
    std::string soubory;
    std::string slozky;
};

class OdmitnuteSeznamy : public Aktualizace, public ::testing::WithParamInterface<OdmitnutySeznam> {};

TEST_P(OdmitnuteSeznamy, RefuseTheWholeListBeforeAnythingIsCreated) {
    server.Aktualizace = Nabidka(111, GetParam().soubory, GetParam().slozky);
    // The first file of the list exists on the server, so a request for it would succeed. No
    // download can therefore be missing merely because the server had nothing to send.
    server.Soubory[GetParam().soubory.substr(0, GetParam().soubory.find(';'))] = "x";
    EXPECT_FALSE(Nova().ZkontrolujAktualizaci());
    EXPECT_EQ(PocetStahovani(), 0u);
    // The check of the lists comes before any folder is made, so a refused offer leaves no trace
    // in the program folder.
    EXPECT_FALSE(fs::exists(program / "Update"));
    EXPECT_FALSE(ExistujeStav());
}

INSTANTIATE_TEST_SUITE_P(
    Aktualizace, OdmitnuteSeznamy,
    ::testing::Values(OdmitnutySeznam{"NameWithSlash", "a.exe;../x;", "?;?;"},
                      OdmitnutySeznam{"NameWithBackslash", "a.exe;lib\\x;", "?;?;"},
                      OdmitnutySeznam{"NameDotDot", "..;", "?;"}, OdmitnutySeznam{"NameDot", ".;", "?;"},
                      OdmitnutySeznam{"EmptyName", "a.exe;;", "?;?;"},
                      OdmitnutySeznam{"NameWithNul", std::string("a\0b;", 4), "?;"},
                      OdmitnutySeznam{"NameWithStream", "a.exe:x;", "?;"},
                      OdmitnutySeznam{"NameTooLong", std::string(1024, 'n') + ";", "?;"},
                      OdmitnutySeznam{"SameNameTwice", "a.dll;A.DLL;", "?;lib;"},
                      OdmitnutySeznam{"NoFiles", "", ""},
                      OdmitnutySeznam{"FileWithoutFolder", "a.exe;b.dll;", "?;"},
                      OdmitnutySeznam{"FolderUp", "a.exe;", "..;"},
                      OdmitnutySeznam{"FolderUpInside", "a.exe;", "lib\\..\\..;"},
                      OdmitnutySeznam{"FolderDot", "a.exe;", "lib\\.;"},
                      OdmitnutySeznam{"FolderAbsolute", "a.exe;", "\\Windows;"},
                      OdmitnutySeznam{"FolderAbsoluteSlash", "a.exe;", "/etc;"},
                      OdmitnutySeznam{"FolderDrive", "a.exe;", "C:\\Windows;"},
                      OdmitnutySeznam{"FolderEmptyPart", "a.exe;", "lib\\\\x;"},
                      OdmitnutySeznam{"FolderTrailingSeparator", "a.exe;", "lib\\;"},
                      OdmitnutySeznam{"FolderEmpty", "a.exe;", ";"},
                      OdmitnutySeznam{"FolderTheDownloadFolder", "a.exe;", "update\\111;"},
                      OdmitnutySeznam{"TooManyFiles", RuznaJmena(1001), Opakuj("?;", 1001)}),
    [](const auto& parametr) { return std::string(parametr.param.nazev); });

TEST(RozdelSeznamy, TextAfterTheLastSeparatorAndSurplusFoldersAreIgnored) {
    std::vector<TNSouborAktualizace> soubory;
    // An entry counts only when its semicolon is there, so zbytek is dropped and two files remain.
    // The third folder has no file to belong to and is ignored, while a file without a folder
    // would refuse the list.
    ASSERT_TRUE(RozdelSeznamy("a.exe;b.dll;zbytek", "?;lib\\x86;navíc;", soubory));
    ASSERT_EQ(soubory.size(), 2u);
    EXPECT_EQ(soubory[1].NazevSouboru.Pohled(), "b.dll");
    EXPECT_EQ(soubory[1].CilovaSlozka.Pohled(), "lib\\x86");
    // The backslash in the list separates folders on every platform, and ? becomes an empty path,
    // which joined to the program folder leaves it as it is.
    EXPECT_EQ(CilovaCesta("lib\\x86"), fs::path("lib") / "x86");
    EXPECT_EQ(CilovaCesta("?"), fs::path());
}

TEST_F(Aktualizace, ErrorCodeOfTheCheckIsShownAndNothingIsDownloaded) {
    // The service sends the message in Windows-1250, but the event is expected to hand it over in
    // UTF-8, as the next comparison shows.
    server.Aktualizace = "[ErrorCode:" + *cp1250::ZUtf8("Server je přetížen, zkuste to později.") + ":]";
    EXPECT_FALSE(Nova().ZkontrolujAktualizaci());
    EXPECT_EQ(chyby, (std::vector<std::string>{"Server je přetížen, zkuste to později."}));
    EXPECT_EQ(PocetStahovani(), 0u);
    EXPECT_EQ(novaVerze, 0);
}

TEST_F(Aktualizace, NoNewerVersionOrMissingItemDownloadsNothing) {
    // An empty answer, a text without items, the program's own version and an offer without the
    // folder list. They end quietly: no file is requested and no error is shown.
    for (const std::string& odpoved : {std::string(), std::string("OK"), Nabidka(110, "a.exe;", "?;"),
                                       Polozka("NovaVerze", "111") + Polozka("SeznamSouboru", "a.exe;")}) {
        server.Aktualizace = odpoved;
        EXPECT_FALSE(Nova().ZkontrolujAktualizaci());
    }
    EXPECT_EQ(PocetStahovani(), 0u);
    EXPECT_TRUE(chyby.empty());
    EXPECT_EQ(stazeno, 0);
}

TEST_F(Aktualizace, ErrorCodeOfADownloadOffersTheManualDownloadOnceAndKeepsTrying) {
    // The manifest still lists b.dll, described as empty, so the offer is accepted and the error
    // comes only with the download request.
    server.Soubory.erase("b.dll");
    EXPECT_FALSE(Nova().ZkontrolujAktualizaci());
    EXPECT_EQ(novaVerze, 1);
    // The pauses between the chunks of a.exe count too; the rest went to retrying b.dll.
    EXPECT_EQ(cekani, 5);
    EXPECT_EQ(std::count(server.Stahovani.begin(), server.Stahovani.end(),
                         std::pair<std::string, int64_t>{"b.dll", 0}),
              3);
    TNUpdate stav;
    ASSERT_TRUE(stav.NactiAktualizaci(program.Cesta()));
    EXPECT_FALSE(stav.Dokonceno);
    ASSERT_EQ(stav.Soubory.size(), 2u);
    EXPECT_TRUE(stav.Soubory[0].Stazeno);  // a.exe is kept for the next run
    // An unfinished download is forgotten at program end; the files stay to be resumed.
    EXPECT_TRUE(Nova().DokonciAktualizaci());
    EXPECT_FALSE(ExistujeStav());
    EXPECT_FALSE(fs::exists(program / "a.exe"));
    EXPECT_TRUE(fs::exists(program / "Update" / "111" / "a.exe"));
}

TEST_F(Aktualizace, ReadOnlyProgramFolderDownloadsNothingAndOffersTheNewVersion) {
    // The folder refuses a file to be made in it, as a read-only disk or a folder without the
    // right does, whoever runs the test.
    const TNSelhaniSouboru selhani(TNKrokSouboru::OtevreniZapisu, EROFS, program.Cesta());
    EXPECT_FALSE(Nova().ZkontrolujAktualizaci());
    EXPECT_EQ(novaVerze, 1);
    // Whether the folder can be written to is found out before downloading, so the user gets the
    // manual download without first waiting for files that could not be stored.
    EXPECT_EQ(PocetStahovani(), 0u);
    EXPECT_FALSE(fs::exists(program / "Update"));
    EXPECT_FALSE(ExistujeStav());
}

TEST(ZapisovatelnaSlozka, AsksTheFolderItselfAndLeavesNothingInIt) {
    test::DocasnaSlozka slozka;
    EXPECT_TRUE(ZapisovatelnaSlozka(slozka.Cesta()));
    // The question is answered by trying to make a file, so the folder must be empty again
    // afterwards.
    EXPECT_TRUE(fs::is_empty(slozka.Cesta()));
    EXPECT_FALSE(ZapisovatelnaSlozka(slozka / "chybi"));
    {
        // The inner block ends this failure before the next part, which expects the same folder to
        // be writable again.
        const TNSelhaniSouboru selhani(TNKrokSouboru::OtevreniZapisu, EACCES, slozka.Cesta());
        EXPECT_FALSE(ZapisovatelnaSlozka(slozka.Cesta()));
    }
    // Only the folder's own answer counts: a failure elsewhere leaves it writable.
    test::DocasnaSlozka jinde;
    const TNSelhaniSouboru selhani(TNKrokSouboru::OtevreniZapisu, EACCES, jinde.Cesta());
    EXPECT_TRUE(ZapisovatelnaSlozka(slozka.Cesta()));
    EXPECT_TRUE(fs::is_empty(slozka.Cesta()));
}

TEST_F(Aktualizace, WriteFailureMidDownloadKeepsOnlyWholeChunksAndOffersTheManualDownload) {
    // The reference stays valid for the whole test, because a std::map does not move its values
    // and this entry is never erased.
    const std::string& a = server.Soubory["a.exe"];
    // The disk fills up while the second chunk is written: half of it goes out before the
    // write fails, as on a real disk.
    std::optional<TNSelhaniSouboru> plnyDisk;
    server.Poskodit[1] = [&](const std::string& telo) {
        // The hook runs before the second chunk is written, and the failure then lasts through the
        // retries until it is reset. It is limited to Update, so the saved state, which lies
        // directly in the program folder, can still be written.
        plnyDisk.emplace(TNKrokSouboru::Zapis, ENOSPC, program / "Update");
        return telo;
    };
    EXPECT_FALSE(Nova().ZkontrolujAktualizaci());
    EXPECT_EQ(novaVerze, 1);
    EXPECT_EQ(stazeno, 0);
    // Every retry asks from the end of the first chunk: nothing of the failed one counts.
    ASSERT_GE(server.Stahovani.size(), 3u);
    for (size_t i = 1; i < server.Stahovani.size(); ++i) {
        EXPECT_EQ(server.Stahovani[i], (std::pair<std::string, int64_t>{"a.exe", 65536}));
    }
    // Half of the failed chunk had reached the file, so it must be cut back to 65536. A longer
    // file would be resumed from the wrong place.
    EXPECT_EQ(Precti(program / "Update" / "111" / "a.exe"), a.substr(0, 65536));
    TNUpdate stav;
    ASSERT_TRUE(stav.NactiAktualizaci(program.Cesta()));
    EXPECT_FALSE(stav.Dokonceno);
    ASSERT_FALSE(stav.Soubory.empty());
    EXPECT_FALSE(stav.Soubory[0].Stazeno);

    // With room on the disk again, the next run resumes the file and installs it whole.
    plnyDisk.reset();
    // All of this has to be undone before the second run. A hook left under number 1 would fill
    // the disk again once the cleared list restarts the numbering, and the retries had already
    // used up the pauses and set the closing flag.
    server.Poskodit.clear();
    server.Stahovani.clear();
    zavira = false;
    cekani = 0;
    ASSERT_TRUE(Nova().ZkontrolujAktualizaci());
    ASSERT_FALSE(server.Stahovani.empty());
    EXPECT_EQ(server.Stahovani.front(), (std::pair<std::string, int64_t>{"a.exe", 65536}));
    ASSERT_TRUE(Nova().DokonciAktualizaci());
    EXPECT_EQ(Precti(program / "a.exe"), a);
}

TEST_F(Aktualizace, FailingCopyAtProgramEndKeepsTheOldFileAndTriesAgainNextTime) {
    Zapis(program / "lib" / "b.dll", "stará knihovna");
    ASSERT_TRUE(Nova().ZkontrolujAktualizaci());
    // Each step of writing the new file fails in turn: opening, writing, flushing to disk and
    // renaming. In every case the old library has to stay complete.
    for (const TNKrokSouboru krok : {TNKrokSouboru::OtevreniZapisu, TNKrokSouboru::Zapis,
                                     TNKrokSouboru::Synchronizace, TNKrokSouboru::Prejmenovani}) {
        SCOPED_TRACE(static_cast<int>(krok));
        // Each round must add exactly one start and one end of the installation, even when it
        // fails.
        instalace.clear();
        const TNSelhaniSouboru selhani(krok, EIO, program / "lib");
        EXPECT_FALSE(Nova().DokonciAktualizaci());
        EXPECT_EQ(instalace, (std::vector<bool>{true, false}));
        EXPECT_EQ(Precti(program / "lib" / "b.dll"), "stará knihovna");
        // The old library is the only entry left in the folder, so no half-written file stays
        // beside it after the failure.
        EXPECT_EQ(std::distance(fs::directory_iterator(program / "lib"), fs::directory_iterator{}), 1);
        // Unlike with damaged content, the download itself is in order, so the state and files are
        // kept and the run after the loop can install them.
        EXPECT_TRUE(ExistujeStav());
        EXPECT_TRUE(ExistujeStazene());
    }
    ASSERT_TRUE(Nova().DokonciAktualizaci());
    EXPECT_EQ(Precti(program / "a.exe"), server.Soubory["a.exe"]);
    EXPECT_EQ(Precti(program / "lib" / "b.dll"), server.Soubory["b.dll"]);
    EXPECT_FALSE(ExistujeStav());
}

TEST_F(Aktualizace, ClosingProgramSetsUpNoDownload) {
    // Set before the check begins, as when the program is closed right after it starts. No state
    // may be saved, or the next program end would find a download that never ran.
    zavira = true;
    EXPECT_FALSE(Nova().ZkontrolujAktualizaci());
    EXPECT_EQ(PocetStahovani(), 0u);
    EXPECT_FALSE(ExistujeStav());
    EXPECT_EQ(stazeno, 0);
}

TEST_F(Aktualizace, LinkInTheDownloadFolderIsNotFollowed) {
    test::DocasnaSlozka venku;
    Zapis(venku / "b.dll", "cizí");
    fs::create_directories(program / "Update" / "111");
    // Writing through this link would overwrite the file outside the program folder. The download
    // must succeed all the same, so the link has to give way to a real file.
    fs::create_symlink(venku / "b.dll", program / "Update" / "111" / "b.dll");
    // The second link stands in place of the target folder and matters only during the
    // installation, after the download has succeeded.
    fs::create_directory_symlink(venku.Cesta(), program / "lib");
    server.Aktualizace = Nabidka(111, "b.dll;", "lib;");
    ASSERT_TRUE(Nova().ZkontrolujAktualizaci());
    EXPECT_EQ(Precti(venku / "b.dll"), "cizí");
    // The target folder is a link out of the program folder: the copy fails and is retried.
    EXPECT_FALSE(Nova().DokonciAktualizaci());
    EXPECT_EQ(Precti(venku / "b.dll"), "cizí");
    // This counts as a failed copy and not as damaged content, so the state stays for another try.
    EXPECT_TRUE(ExistujeStav());
}

// Through the real form client: one page that answers both scripts, so the loopback server can
// serve it to every request.
TEST_F(Aktualizace, WebSenderCarriesBinaryChunksWhole) {
    // The length of 10 is needed because the text holds a NUL. It also has a colon with a bracket,
    // a backslash and an opening bracket, so it tests both the escaping and the transport of
    // binary data.
    const std::string obsah("a:]b\\c\0d[e", 10);
    server.Soubory = {{"b.dll", obsah}};
    server.Aktualizace = Nabidka(111, "b.dll;", "?;");
    // The items of the check and of the chunk have different names, so each request picks its own
    // from the one common answer. The manifest is computed after the files and the offer were set,
    // since it is made from them.
    const std::string telo = server.Aktualizace + server.ManifestNabidky() + Polozka("Velikost", "10") +
                             Polozka("Delka", "10") + Polozka("StazenoVse", "1") + Polozka("Data", obsah) +
                             Polozka("Podpis", klice.Podpis(obsah));
    test::LoopbackServer sluzba(test::LoopbackServer::Chovani::Odpovez, telo);
    TNAktualizace akt(program.Cesta(), sluzba.Adresa(), VerzeProgramu, klice.VerejnyHex(), &zavira);
    // Only the waiting is replaced. Pozadavek keeps its own sender, which is what this test is
    // about, and there is no pause counter to end the run.
    akt.Cekej = [](std::chrono::milliseconds) {};
    ASSERT_TRUE(akt.ZkontrolujAktualizaci());
    // The dot in the name is sent as %2E. The space at the end of the expected text closes the
    // address in the request line, so nothing may follow maxlength.
    EXPECT_NE(sluzba.Pozadavek().find("GET /download.php?soubor=b%2Edll&verze=111&odkud=0&maxlength=65536 "),
              std::string::npos);
    ASSERT_TRUE(akt.DokonciAktualizaci());
    EXPECT_EQ(Precti(program / "b.dll"), obsah);
}

}  // namespace
}  // namespace diskotar
