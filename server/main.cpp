// diskotar-server: a small stand-in for the maker's web server, so that a household or a
// club can keep its own shared record database, news and program updates.

#include <arpa/inet.h>
#include <httplib.h>
#include <pthread.h>
#include <signal.h>
#include <sodium.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/Cp1250.h"
#include "core/VymazTajne.h"
#include "server/Aktualizace.h"
#include "server/ChranenyServer.h"
#include "server/Databaze.h"
#include "server/Odpoved.h"
#include "server/RozesilaniDoporuceni.h"
#include "server/Sluzba.h"
#include "server/Uloziste.h"
#include "server/ZaznamPozadavku.h"

namespace {

namespace fs = std::filesystem;
using namespace diskotar::server;

constexpr const char* kPouziti = R"(usage:
  diskotar-server serve --db DB [--listen ADDR] [--port N] [--updates DIR] [--homepage URL] [--sul TEXT]
      [--max-connections N] [--max-connections-per-address N] [--request-timeout SECONDS]
      [--threads N] [--trusted-proxy ADDR[,ADDR...]] [--new-installations-per-hour N]
      [--uploads-per-hour N] [--recommendations-per-hour N]
  diskotar-server keygen SECRETFILE
  diskotar-server sign-update --key SECRETFILE DIR
  diskotar-server news --db DB --title TEXT --text TEXT --link URL
  diskotar-server records --db DB
  diskotar-server pending --db DB
  diskotar-server approve --db DB ID
  diskotar-server reject --db DB ID
  diskotar-server stats --db DB
  diskotar-server send-recommendations --db DB --smtp smtp[s]://HOST[:PORT] --from ADDR
      [--user NAME --password-file FILE] [--ca-file FILE] [--max N]
  (DB: an SQLite file, or postgresql://USER@HOST:PORT/DBNAME)
)";

// "--name value" options and the plain arguments of one command.
struct Argumenty {
    std::map<std::string, std::string, std::less<>> Volby;
    std::vector<std::string> Pozicni;

    // Nothing means that the option was not given; an option given as "" comes back as an empty
    // string.
    [[nodiscard]] std::optional<std::string> Volba(std::string_view nazev) const {
        const auto it = Volby.find(nazev);
        return it == Volby.end() ? std::nullopt : std::optional(it->second);
    }
};

// Wrong use of the command line: main prints the message with the usage text and ends with 2,
// while other exceptions end with 1.
class ChybaPouziti : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Starts at 2, after the program's name and the command. povolene holds the names without "--",
// and pozicnich is the exact number of plain arguments.
Argumenty Rozeber(int argc, char** argv, std::initializer_list<std::string_view> povolene, size_t pozicnich) {
    Argumenty a;
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("--")) {
            // An option takes the next argument whatever it looks like, so "--title --text" sets
            // the title to "--text"; an option at the very end has no value and is refused.
            if (std::find(povolene.begin(), povolene.end(), arg.substr(2)) == povolene.end() ||
                i + 1 >= argc) {
                throw ChybaPouziti("unknown option or missing value: " + std::string(arg));
            }
            // A repeated option keeps its last value, unlike a repeated key in Dotaz.
            a.Volby[std::string(arg.substr(2))] = argv[++i];
        } else {
            a.Pozicni.emplace_back(arg);
        }
    }
    if (a.Pozicni.size() != pozicnich) {
        throw ChybaPouziti("wrong number of arguments");
    }
    return a;
}

// Only the presence is checked; an empty value passes.
std::string Povinna(const Argumenty& a, std::string_view nazev) {
    auto hodnota = a.Volba(nazev);
    if (!hodnota) {
        throw ChybaPouziti("--" + std::string(nazev) + " is required");
    }
    return *hodnota;
}

// Texts that the program will show must fit Windows-1250.
std::string TextProKlienta(const std::string& utf8, std::string_view co) {
    // The conversion serves only as a test. The text goes back as UTF-8, the form in which the
    // database and Odpoved take it.
    if (!diskotar::cp1250::ZUtf8(utf8)) {
        throw ChybaPouziti(std::string(co) + " holds a character that Windows-1250 cannot carry");
    }
    return utf8;
}

bool Adresa(std::string_view url, bool jenHttps) {
    return url.starts_with("https://") || (!jenHttps && url.starts_with("http://"));
}

int64_t KladneCislo(const Argumenty& a, std::string_view nazev, int64_t vychozi, int64_t nejvic) {
    const auto text = a.Volba(nazev);
    if (!text) {
        return vychozi;
    }
    const auto cislo = Cislo(*text, 1, nejvic);
    if (!cislo) {
        throw ChybaPouziti("--" + std::string(nazev) + " must be a number from 1 to " +
                           std::to_string(nejvic));
    }
    return *cislo;
}

bool JeAdresaIp(const std::string& text) {
    std::array<unsigned char, sizeof(in6_addr)> adresa{};
    return inet_pton(AF_INET, text.c_str(), adresa.data()) == 1 ||
           inet_pton(AF_INET6, text.c_str(), adresa.data()) == 1;
}

LimitySpojeni LimityZVoleb(const Argumenty& a) {
    LimitySpojeni l;
    l.MaxSpojeni =
        static_cast<size_t>(KladneCislo(a, "max-connections", static_cast<int64_t>(l.MaxSpojeni), 65536));
    l.MaxSpojeniNaAdresu = static_cast<size_t>(
        KladneCislo(a, "max-connections-per-address", static_cast<int64_t>(l.MaxSpojeniNaAdresu), 65536));
    l.CasPozadavku = std::chrono::seconds(KladneCislo(a, "request-timeout", l.CasPozadavku.count(), 3600));
    l.VlaknaNaZacatku =
        static_cast<size_t>(KladneCislo(a, "threads", static_cast<int64_t>(l.VlaknaNaZacatku), 1024));
    if (const auto proxy = a.Volba("trusted-proxy")) {
        std::string_view zbyva = *proxy;
        while (!zbyva.empty()) {
            const size_t carka = zbyva.find(',');
            std::string adresa(zbyva.substr(0, carka));
            if (!JeAdresaIp(adresa)) {
                throw ChybaPouziti("--trusted-proxy takes IP addresses separated by commas");
            }
            l.DuveryhodneProxy.push_back(std::move(adresa));
            zbyva = carka == std::string_view::npos ? std::string_view() : zbyva.substr(carka + 1);
        }
    }
    return l;
}

void OmezeniZVoleb(const Argumenty& a, NastaveniSluzby& n) {
    n.NovychInstalaciZaHodinu =
        KladneCislo(a, "new-installations-per-hour", n.NovychInstalaciZaHodinu, INT32_MAX);
    n.NahraniZaHodinu = KladneCislo(a, "uploads-per-hour", n.NahraniZaHodinu, INT32_MAX);
    n.DoporuceniZaHodinu = KladneCislo(a, "recommendations-per-hour", n.DoporuceniZaHodinu, INT32_MAX);
}

// The client's address: the connection's, or the one a trusted reverse proxy names for it.
std::string AdresaKlienta(const ChranenyServer& server, const httplib::Request& req) {
    if (server.JeDuveryhodnaProxy(req.remote_addr)) {
        std::string udana = req.get_header_value("X-Real-IP");
        if (JeAdresaIp(udana)) {
            return udana;
        }
    }
    return req.remote_addr;
}

void ZapisDoLogu(const httplib::Request& req, const httplib::Response& res) {
    // The path only: the query carries e-mail addresses and the users' texts. One write per
    // line, so that the lines of parallel requests do not mix.
    const std::string radek =
        ProZaznam(req.method) + ' ' + ProZaznam(req.path) + ' ' + std::to_string(res.status) + '\n';
    std::cerr << radek << std::flush;
}

int Serve(const Argumenty& a) {
    NastaveniSluzby nastaveni;
    if (const auto homepage = a.Volba("homepage")) {
        if (!Adresa(*homepage, true)) {
            throw ChybaPouziti("--homepage must be an https address");
        }
        nastaveni.Homepage = TextProKlienta(*homepage, "--homepage");
    }
    if (const auto sul = a.Volba("sul")) {
        nastaveni.Sul = *diskotar::cp1250::ZUtf8(TextProKlienta(*sul, "--sul"));
    }
    if (const auto aktualizace = a.Volba("updates")) {
        nastaveni.Aktualizace = *aktualizace;
        if (!fs::is_directory(nastaveni.Aktualizace)) {
            throw ChybaPouziti("--updates is not a folder: " + *aktualizace);
        }
    }
    const std::string adresa = a.Volba("listen").value_or("127.0.0.1");
    const auto port = Cislo(a.Volba("port").value_or("0"), 0, 65535);
    if (!port) {
        throw ChybaPouziti("--port must be a number from 0 to 65535");
    }

    OmezeniZVoleb(a, nastaveni);
    const LimitySpojeni limity = LimityZVoleb(a);

    const auto databaze = OtevriUloziste(Povinna(a, "db"));
    Sluzba sluzba(*databaze, nastaveni);
    sluzba.VypisNeoverene(std::cerr);

    // The signals are taken by sigwait below, so every thread of the server blocks them.
    sigset_t signaly;
    sigemptyset(&signaly);
    sigaddset(&signaly, SIGINT);
    sigaddset(&signaly, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signaly, nullptr);

    ChranenyServer server(limity);
    server.set_payload_max_length(MaxDotaz);
    // Reading is bounded by the limits' request time, which covers a whole request.
    server.set_write_timeout(std::chrono::seconds(10));
    server.set_logger(&ZapisDoLogu);
    server.Get(".*", [&sluzba, &server](const httplib::Request& req, httplib::Response& res) {
        const size_t otaznik = req.target.find('?');
        const std::string_view dotaz = otaznik == std::string::npos
                                           ? std::string_view()
                                           : std::string_view(req.target).substr(otaznik + 1);
        const VysledekSluzby vysledek = sluzba.Obsluz(req.path, dotaz, AdresaKlienta(server, req));
        res.status = vysledek.Status;
        if (!vysledek.Telo.empty()) {
            res.set_content(vysledek.Telo, TypObsahu);
        }
    });

    const int skutecnyPort =
        *port == 0 ? server.bind_to_any_port(adresa)
                   : (server.bind_to_port(adresa, static_cast<int>(*port)) ? static_cast<int>(*port) : -1);
    if (skutecnyPort <= 0) {
        std::cerr << "diskotar-server: cannot listen on " << adresa << ':' << *port << '\n';
        return 1;
    }
    std::atomic<bool> skoncil = false;
    std::thread obsluha([&] {
        server.listen_after_bind();
        skoncil = true;
        kill(getpid(), SIGTERM);  // wakes the sigwait below when the server ends on its own
    });
    while (!server.is_running() && !skoncil) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::cout << "listening on " << adresa << ':' << skutecnyPort << std::endl;
    int signal = 0;
    sigwait(&signaly, &signal);
    const bool sam = skoncil;
    server.stop();
    obsluha.join();
    return sam ? 1 : 0;
}

// Writes the secret key as raw bytes to the file and prints the public key in hex. The secret in
// memory is wiped on both the failing and the successful way out.
int Keygen(const Argumenty& a) {
    const fs::path soubor = a.Pozicni.at(0);
    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> verejny{};
    std::array<unsigned char, crypto_sign_SECRETKEYBYTES> tajny{};
    crypto_sign_keypair(verejny.data(), tajny.data());
    // "x": never replace a key that signed updates the installations already trust.
    std::FILE* f = std::fopen(soubor.c_str(), "wbx");
    if (!f) {
        sodium_memzero(tajny.data(), tajny.size());
        std::cerr << "diskotar-server: " << soubor << " exists or cannot be created; it is not overwritten\n";
        return 1;
    }
    std::error_code ec;
    // The rights are narrowed while the file is still empty, before any byte of the key is
    // written; if that fails, ec keeps the write from happening.
    fs::permissions(soubor, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
    const bool zapsano = !ec && std::fwrite(tajny.data(), 1, tajny.size(), f) == tajny.size();
    sodium_memzero(tajny.data(), tajny.size());
    // fclose comes first in the condition so that the file is closed in either case, and because
    // buffered data may fail to be written only then. The incomplete file is removed, or the "x"
    // above would refuse the next attempt.
    if (std::fclose(f) != 0 || !zapsano) {
        std::cerr << "diskotar-server: cannot write " << soubor << '\n';
        fs::remove(soubor, ec);
        return 1;
    }
    // Two digits for each byte and the closing zero: 2 * 32 + 1 = 65.
    std::array<char, 2 * crypto_sign_PUBLICKEYBYTES + 1> hex{};
    sodium_bin2hex(hex.data(), hex.size(), verejny.data(), verejny.size());
    std::cout << hex.data() << std::endl;
    return 0;
}

int SignUpdate(const Argumenty& a) {
    const fs::path soubor = Povinna(a, "key");
    std::array<unsigned char, crypto_sign_SECRETKEYBYTES> klic{};
    std::ifstream in(soubor, std::ios::binary);
    in.read(reinterpret_cast<char*>(klic.data()), klic.size());
    const bool cely = in.gcount() == static_cast<std::streamsize>(klic.size()) && in.get() == EOF;
    if (!cely) {
        sodium_memzero(klic.data(), klic.size());
        std::cerr << "diskotar-server: " << soubor << " is not a secret key of " << klic.size() << " bytes\n";
        return 1;
    }
    std::string chyba;
    const bool podepsano = PodepisVerzi(a.Pozicni.at(0), klic, chyba);
    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> verejny{};
    crypto_sign_ed25519_sk_to_pk(verejny.data(), klic.data());
    sodium_memzero(klic.data(), klic.size());
    if (!podepsano) {
        std::cerr << "diskotar-server: " << a.Pozicni.at(0) << ": " << chyba << '\n';
        return 1;
    }
    std::array<char, 2 * crypto_sign_PUBLICKEYBYTES + 1> hex{};
    sodium_bin2hex(hex.data(), hex.size(), verejny.data(), verejny.size());
    std::cout << "signed " << (fs::path(a.Pozicni.at(0)) / Manifest).string() << " for the public key "
              << hex.data() << std::endl;
    return 0;
}

int News(const Argumenty& a) {
    Novinka n;
    n.Nadpis = TextProKlienta(Povinna(a, "title"), "--title");
    n.Text = TextProKlienta(Povinna(a, "text"), "--text");
    n.Odkaz = TextProKlienta(Povinna(a, "link"), "--link");
    if (!Adresa(n.Odkaz, false)) {
        throw ChybaPouziti("--link must be an http or https address");
    }
    n.Cas =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const auto databaze = OtevriUloziste(Povinna(a, "db"));
    std::cout << databaze->PridejNovinku(n) << std::endl;
    return 0;
}

int Records(const Argumenty& a) {
    const auto databaze = OtevriUloziste(Povinna(a, "db"));
    std::cout << "id\tkind\tapproved\ttitle\toriginal title\tperformer\tcategories\tkeywords\n";
    for (const Zaznam& z : databaze->Zaznamy()) {
        std::cout << z.Id << '\t' << z.Typ << '\t' << (z.Schvaleno ? 1 : 0) << '\t' << z.Nazev << '\t'
                  << z.PuvodniNazev << '\t' << z.Interpret << '\t' << z.Kategorie << '\t' << z.KlicovaSlova
                  << '\n';
    }
    return 0;
}

int64_t IdZaznamu(const Argumenty& a) {
    const auto id = Cislo(a.Pozicni.at(0), 1, INT64_MAX);
    if (!id) {
        throw ChybaPouziti("ID must be a positive number");
    }
    return *id;
}

std::string Datum(int64_t sekundy) {
    const std::chrono::year_month_day den{
        std::chrono::floor<std::chrono::days>(std::chrono::sys_seconds(std::chrono::seconds(sekundy)))};
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%04d-%02u-%02u", static_cast<int>(den.year()),
                  static_cast<unsigned>(den.month()), static_cast<unsigned>(den.day()));
    return text.data();
}

int Pending(const Argumenty& a) {
    const auto databaze = OtevriUloziste(Povinna(a, "db"));
    std::cout << "id\treplaces\tinstallation\tuploaded\tkind\ttitle\n";
    for (const Cekajici& c : databaze->CekajiciZaznamy()) {
        std::cout << c.Id << '\t' << (c.Revize > 0 ? std::to_string(c.Revize) : "-") << '\t' << c.Instalace
                  << '\t' << Datum(c.Cas) << '\t' << c.Typ << '\t' << c.Nazev << '\n';
    }
    return 0;
}

int Approve(const Argumenty& a) {
    const int64_t id = IdZaznamu(a);
    const auto databaze = OtevriUloziste(Povinna(a, "db"));
    if (!databaze->Schval(id)) {
        std::cerr << "diskotar-server: nothing with ID " << id << " waits for approval\n";
        return 1;
    }
    return 0;
}

// The first line of the file: the relay's password, kept out of the command line and the
// environment, where other users of the machine could read it.
std::string HesloZeSouboru(const fs::path& soubor) {
    std::ifstream in(soubor, std::ios::binary);
    std::string heslo;
    if (!in || !std::getline(in, heslo)) {
        throw ChybaPouziti("--password-file cannot be read: " + soubor.string());
    }
    if (!heslo.empty() && heslo.back() == '\r') {
        heslo.pop_back();
    }
    return heslo;
}

int SendRecommendations(const Argumenty& a) {
    NastaveniPosty posta;
    posta.Smtp = Povinna(a, "smtp");
    posta.Odesilatel = Povinna(a, "from");
    posta.Uzivatel = a.Volba("user").value_or("");
    if (const auto soubor = a.Volba("password-file")) {
        if (posta.Uzivatel.empty()) {
            throw ChybaPouziti("--password-file needs --user");
        }
        posta.Heslo = HesloZeSouboru(*soubor);
    }
    posta.CertifikatyCA = a.Volba("ca-file").value_or("");
    const int64_t nejvic = KladneCislo(a, "max", 100, 100000);
    std::optional<RozesilaniDoporuceni> rozesilani;
    try {
        rozesilani.emplace(posta);
        diskotar::VymazTajne(posta.Heslo);
    } catch (const std::invalid_argument& e) {
        diskotar::VymazTajne(posta.Heslo);
        throw ChybaPouziti(e.what());
    }
    const auto databaze = OtevriUloziste(Povinna(a, "db"));
    const VysledekRozesilani v = rozesilani->Rozesli(*databaze, nejvic, std::cerr);
    std::cout << "sent " << v.Odeslano << ", failed " << v.Selhalo << std::endl;
    return v.Selhalo == 0 ? 0 : 1;
}

int Reject(const Argumenty& a) {
    const int64_t id = IdZaznamu(a);
    const auto databaze = OtevriUloziste(Povinna(a, "db"));
    if (!databaze->Zamitni(id)) {
        std::cerr << "diskotar-server: nothing with ID " << id << " waits for approval\n";
        return 1;
    }
    return 0;
}

int Stats(const Argumenty& a) {
    constexpr int kDnu = 30;
    const auto databaze = OtevriUloziste(Povinna(a, "db"));
    const Statistika st = databaze->Statistiky(kDnu);
    std::cout << "installations\t" << st.Instalaci << "\nrecords\t" << st.Zaznamu << "\napproved\t"
              << st.Schvalenych << "\npending\t" << st.Cekajicich << "\n\nday\tuploads\n";
    for (const auto& [den, pocet] : st.NahraniZaDen) {
        std::cout << Datum(den * 86400) << '\t' << pocet << '\n';
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (sodium_init() < 0) {
        std::cerr << "diskotar-server: libsodium cannot start\n";
        return 1;
    }
    const std::string_view prikaz = argc > 1 ? argv[1] : "";
    try {
        if (prikaz == "serve") {
            return Serve(
                Rozeber(argc, argv,
                        {"db", "listen", "port", "updates", "homepage", "sul", "max-connections",
                         "max-connections-per-address", "request-timeout", "threads", "trusted-proxy",
                         "new-installations-per-hour", "uploads-per-hour", "recommendations-per-hour"},
                        0));
        }
        if (prikaz == "keygen") {
            return Keygen(Rozeber(argc, argv, {}, 1));
        }
        if (prikaz == "sign-update") {
            return SignUpdate(Rozeber(argc, argv, {"key"}, 1));
        }
        if (prikaz == "news") {
            return News(Rozeber(argc, argv, {"db", "title", "text", "link"}, 0));
        }
        if (prikaz == "records") {
            return Records(Rozeber(argc, argv, {"db"}, 0));
        }
        if (prikaz == "pending") {
            return Pending(Rozeber(argc, argv, {"db"}, 0));
        }
        if (prikaz == "approve") {
            return Approve(Rozeber(argc, argv, {"db"}, 1));
        }
        if (prikaz == "send-recommendations") {
            return SendRecommendations(
                Rozeber(argc, argv, {"db", "smtp", "from", "user", "password-file", "ca-file", "max"}, 0));
        }
        if (prikaz == "reject") {
            return Reject(Rozeber(argc, argv, {"db"}, 1));
        }
        if (prikaz == "stats") {
            return Stats(Rozeber(argc, argv, {"db"}, 0));
        }
        std::cerr << kPouziti;
        return 2;
    } catch (const ChybaPouziti& e) {
        std::cerr << "diskotar-server: " << e.what() << '\n' << kPouziti;
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "diskotar-server: " << e.what() << '\n';
        return 1;
    }
}
