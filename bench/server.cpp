// The service server under load, as a community meets it: N installations at once, each a
// thread of its own that logs in and then keeps sending a mix of requests (lookups most, then
// news, uploads and logins again), each on a new connection as the program sends them.
// Three set-ups in one run: one server on an SQLite file, one server on PostgreSQL, and two
// servers on one PostgreSQL database (the installations spread over both). Prints requests
// per second and the 50th and 99th percentile of the latency for each.
//
// Run: build/bin/bench_server [--clients N] [--seconds S] [--records R]
// (defaults 50, 10 and 2000). PostgreSQL is Debian's (see tests/server/Postgres.h); as root
// it runs as nobody. Every phase is bounded by S, every request by a 5-second timeout.
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/TNCommon.h"
#include "online/TNWebData.h"
#include "tests/server/Postgres.h"
#include "tests/server/Proces.h"
#include "tests/support/DocasnaSlozka.h"

namespace {

using namespace diskotar;
using Hodiny = std::chrono::steady_clock;

// Dotaz appends the script name straight to this prefix, so the closing slash has to stay.
constexpr const char* kCesta = "/produkty/software/diskotar/app/";

// Counts must be at least 1: Zatez takes a random number modulo Zaznamu, which would divide by
// zero at 0. The defaults satisfy this, and main raises smaller input to 1.
struct Volby {
    int Klientu = 50;
    int Sekund = 10;
    int Zaznamu = 2000;
};

// Builds the path and query of a GET: the first pair is joined by '?', the later ones by '&'. Only
// values are URL-encoded; keys go in as written, so they must be plain names. The views may point
// to temporaries of the call, such as Nazev(i), because those live until the full expression ends
// and the result is a string of its own.
std::string Dotaz(std::string_view skript,
                  std::initializer_list<std::pair<std::string_view, std::string_view>> h) {
    std::string cesta = std::string(kCesta) + std::string(skript);
    char oddelovac = '?';
    for (const auto& [klic, hodnota] : h) {
        cesta += oddelovac;
        cesta += klic;
        cesta += '=';
        cesta += TNCommon::ZakodujUrl(hodnota);
        oddelovac = '&';
    }
    return cesta;
}

// One request on a new connection; the answer's items, or nothing when it failed.
std::optional<TNWebData> Posli(int port, const std::string& cesta) {
    httplib::Client klient("127.0.0.1", port);
    // The two limits count separately, one for connecting and one for waiting on data.
    klient.set_connection_timeout(5, 0);
    klient.set_read_timeout(5, 0);
    const auto odpoved = klient.Get(cesta);
    // A transport failure leaves no response to look into, so that test has to come before the
    // status.
    if (!odpoved || odpoved->status != 200) {
        return std::nullopt;
    }
    TNWebData polozky;
    polozky.Precti(odpoved->body);
    return polozky;
}

// A missing item and an empty one both come back as an empty string. Prihlas uses this for the
// token; where presence itself matters, callers ask NajdiPolozku.
std::string Hodnota(const TNWebData& d, std::string_view nazev) {
    const int i = d.NajdiPolozku(nazev);
    return i < 0 ? std::string() : d.Polozka(i).Hodnota;
}

struct Instalace {
    std::string Id;
    std::string Token;
};

// Logs in with the given identity and returns the one to use from then on. Zatez passes the id
// "-1" with an empty token for a client that has no identity yet, and the real pair for a repeated
// login. An answer without IDInstalace counts as a failed login even with status 200.
std::optional<Instalace> Prihlas(int port, const Instalace& kdo) {
    const auto o = Posli(port, Dotaz("login.php", {{"appid", "4"},
                                                   {"appprefix", "diskotar1"},
                                                   {"idinst", kdo.Id},
                                                   {"verze", "110"},
                                                   {"sul", "qhz"},
                                                   {"token", kdo.Token}}));
    if (!o || o->NajdiPolozku("IDInstalace") < 0) {
        return std::nullopt;
    }
    const std::string token = Hodnota(*o, "Token");
    // An answer without a token, or with an empty one, keeps the token that was sent.
    return Instalace{Hodnota(*o, "IDInstalace"), token.empty() ? kdo.Token : token};
}

// Sends one record with the id "-1" and takes the presence of IDZaznamu in the answer as success;
// its value is not looked at.
bool Nahraj(int port, const Instalace& kdo, const std::string& nazev, const std::string& interpret) {
    const auto o = Posli(port, Dotaz("uloz-mediaitem.php", {{"appid", "4"},
                                                            {"appprefix", "diskotar1"},
                                                            {"idinst", kdo.Id},
                                                            {"verze", "110"},
                                                            {"token", kdo.Token},
                                                            {"IDZaznamu", "-1"},
                                                            {"Typ", "1"},
                                                            {"Nazev", nazev},
                                                            {"Interpret", interpret},
                                                            {"DatumVydaniRok", "1999"},
                                                            {"Jazyk", "cestina"},
                                                            {"Poznamka", "nahrano pri zatezi"},
                                                            {"Kategorie", "Rock;Pop;"}}));
    return o && o->NajdiPolozku("IDZaznamu") >= 0;
}

// Shared by the filling and the lookups, so that a lookup for any i below Zaznamu asks for exactly
// the title that was uploaded.
std::string Nazev(int i) {
    return "Deska cislo " + std::to_string(i);
}

struct Vysledek {
    std::string Nazev;
    double ZaSekundu = 0;
    double P50 = 0;  // ms
    double P99 = 0;
    long Pozadavku = 0;
    long Chyb = 0;
};

// The load on the servers at the ports, which share one database.
Vysledek Zatez(const std::string& nazev, const std::vector<int>& porty, const Volby& v) {
    // The records the lookups find: one installation uploads them before the clock starts.
    const auto naplneni = Prihlas(porty[0], {"-1", ""});
    if (!naplneni) {
        std::cerr << nazev << ": the server does not answer the login\n";
        // Only the name is set, so the set-up still gets its row in the table, with zeros.
        return {nazev};
    }
    // The uploads take turns over the ports: with two servers the even records go to the first and
    // the odd ones to the second. Performers repeat after 97, so 2000 records give each of them 20
    // or 21 titles.
    for (int i = 0; i < v.Zaznamu; ++i) {
        Nahraj(porty[static_cast<size_t>(i) % porty.size()], *naplneni, Nazev(i),
               "Interpret " + std::to_string(i % 97));
    }

    std::atomic<bool> konec = false;
    std::atomic<long> chyb = 0;
    // Numbers for titles uploaded during the load, shared by all clients so that no two of them
    // send the same one. With 2000 records the first is "Nova deska 2000".
    std::atomic<long> noveZaznamy = v.Zaznamu;
    // One list per client, all made before the first thread starts: the outer vector does not move
    // any more and each thread appends only to its own list, so no lock is needed.
    std::vector<std::vector<double>> casy(static_cast<size_t>(v.Klientu));
    std::vector<std::thread> klienti;
    const auto start = Hodiny::now();
    for (int k = 0; k < v.Klientu; ++k) {
        // The client's number is copied because the loop changes it; the rest is taken by
        // reference, which holds because every thread is joined before this function returns.
        klienti.emplace_back([&, k] {
            const int port = porty[static_cast<size_t>(k) % porty.size()];
            // A fixed seed per client: client k draws the same sequence in every set-up and run,
            // while the clients differ from each other.
            std::mt19937 nahoda(static_cast<unsigned>(k) + 1);
            std::optional<Instalace> ja = Prihlas(port, {"-1", ""});
            // A client that cannot log in adds one failure and sends nothing more; this login has
            // no entry among the timed requests.
            if (!ja) {
                ++chyb;
                return;
            }
            auto& moje = casy[static_cast<size_t>(k)];
            std::string novinky = "-1";
            // Relaxed order is enough, as the flag announces no other data; the measured times are
            // handed over by join.
            while (!konec.load(std::memory_order_relaxed)) {
                // One draw picks the request: 0-59 lookup, 60-84 news, 85-94 upload, 95-99 login,
                // that is 60, 25, 10 and 5 percent.
                const int druh = static_cast<int>(nahoda() % 100);
                const auto od = Hodiny::now();
                bool dobre = true;
                if (druh < 60) {
                    // Lookups: most by an existing title, some by a performer, some that miss.
                    const int i = static_cast<int>(nahoda() % static_cast<unsigned>(v.Zaznamu));
                    // The same draw splits the lookups: 0-5 ask for an unknown title, 6-49 for an
                    // existing one and 50-59 send an empty title with a performer.
                    const bool minout = druh < 6;
                    const auto o = Posli(
                        port, Dotaz("automaticky-vyplnit.php",
                                    {{"idinst", ja->Id},
                                     {"OdPozice", "-1"},
                                     {"Typ", "1"},
                                     {"Nazev", minout      ? "Neznama deska"
                                               : druh < 50 ? Nazev(i)
                                                           : std::string()},
                                     {"PuvodniNazev", ""},
                                     {"Interpret", druh >= 50 ? "interpret " + std::to_string(i % 97) : ""},
                                     {"appid", "4"},
                                     {"appprefix", "diskotar1"},
                                     {"idinst", ja->Id},
                                     {"verze", "110"},
                                     {"sul", "qhz"}}));
                    // The count only has to be present; a lookup meant to miss is a good answer
                    // too.
                    dobre = o && o->NajdiPolozku("PocetNalezenych") >= 0;
                } else if (druh < 85) {
                    const auto o = Posli(port, Dotaz("novinky.php", {{"appid", "4"},
                                                                     {"idinst", ja->Id},
                                                                     {"verze", "110"},
                                                                     {"cas", "-1"},
                                                                     {"id", novinky}}));
                    dobre = o.has_value();
                } else if (druh < 95) {
                    const long n = noveZaznamy++;
                    dobre = Nahraj(port, *ja, "Nova deska " + std::to_string(n), "Novy interpret");
                } else {
                    const auto znovu = Prihlas(port, *ja);
                    // A repeated login has to return the same installation; a different id counts
                    // as a failure.
                    dobre = znovu && znovu->Id == ja->Id;
                }
                // Failed requests are timed as well, so a timeout shows in the percentiles and in
                // the request count.
                moje.push_back(std::chrono::duration<double, std::milli>(Hodiny::now() - od).count());
                if (!dobre) {
                    ++chyb;
                }
            }
        });
    }
    std::this_thread::sleep_for(std::chrono::seconds(v.Sekund));
    // Clients look at the flag between requests, so each one finishes the request it has begun.
    konec = true;
    for (auto& t : klienti) {
        t.join();
    }
    // Taken after the joins, because the requests finished after the stop are counted too. Reading
    // the lists below also needs the threads to be gone.
    const double sekund = std::chrono::duration<double>(Hodiny::now() - start).count();
    std::vector<double> vse;
    for (const auto& c : casy) {
        vse.insert(vse.end(), c.begin(), c.end());
    }
    Vysledek r{nazev};
    r.Pozadavku = static_cast<long>(vse.size());
    r.Chyb = chyb.load();
    r.ZaSekundu = static_cast<double>(vse.size()) / sekund;
    // With no samples, size() - 1 would wrap around to a huge index.
    if (!vse.empty()) {
        // The index is rounded down: of 1000 samples, p50 takes index 499 and p99 index 989.
        // nth_element only reorders the values, so the second call can work on what the first one
        // left.
        const auto percentil = [&](double p) {
            const auto i = static_cast<size_t>(p * static_cast<double>(vse.size() - 1));
            std::nth_element(vse.begin(), vse.begin() + static_cast<std::ptrdiff_t>(i), vse.end());
            return vse[i];
        };
        r.P50 = percentil(0.50);
        r.P99 = percentil(0.99);
    }
    return r;
}

// Every client of the benchmark comes from 127.0.0.1, so the bounds per address would throttle
// the load they are meant to spread: they are raised above what the clients can reach.
std::vector<std::unique_ptr<test::BeziciServer>> Servery(const std::string& db, int kolik, const Volby& v) {
    // Twice the clients plus a reserve, but at least 512: 50 clients get 512, 400 clients get 816.
    const std::string spojeni = std::to_string(std::max(512, 2 * v.Klientu + 16));
    const std::string zaHodinu = "100000000";
    const std::vector<std::string> volby{"--db",
                                         db,
                                         "--max-connections",
                                         spojeni,
                                         "--max-connections-per-address",
                                         spojeni,
                                         "--new-installations-per-hour",
                                         zaHodinu,
                                         "--uploads-per-hour",
                                         zaHodinu};
    std::vector<std::unique_ptr<test::BeziciServer>> servery;
    for (int i = 0; i < kolik; ++i) {
        servery.push_back(std::make_unique<test::BeziciServer>(volby));
        if (!servery.back()->Bezi()) {
            std::cerr << "bench_server: diskotar-server does not start on " << db << '\n';
            std::exit(1);
        }
    }
    return servery;
}

// Keeps the order of the servers; Zatez assigns client k to the port at k modulo their number.
std::vector<int> Porty(const std::vector<std::unique_ptr<test::BeziciServer>>& servery) {
    std::vector<int> porty;
    for (const auto& s : servery) {
        porty.push_back(s->Port());
    }
    return porty;
}

}  // namespace

int main(int argc, char** argv) {
    Volby v;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view volba = argv[i];
        // atoi gives 0 for text that is no number, which becomes 1 here like any smaller value.
        const int hodnota = std::max(1, std::atoi(argv[i + 1]));
        if (volba == "--clients") {
            v.Klientu = hodnota;
        } else if (volba == "--seconds") {
            v.Sekund = hodnota;
        } else if (volba == "--records") {
            v.Zaznamu = hodnota;
        } else {
            std::cerr << "usage: bench_server [--clients N] [--seconds S] [--records R]\n";
            return 2;
        }
    }
    std::vector<Vysledek> vysledky;
    // Declared outside the block below so that the folder outlives the server whose database file
    // lies in it.
    test::DocasnaSlozka slozka;
    {
        const auto servery = Servery((slozka / "sdileni.db").string(), 1, v);
        vysledky.push_back(Zatez("SQLite, 1 server", Porty(servery), v));
    }
    test::BeziciPostgres postgres;
    if (!postgres.Bezi()) {
        std::cerr << "bench_server: " << postgres.Chyba() << '\n';
        return 1;
    }
    for (const int kolik : {1, 2}) {
        // One new database per pass, so the second pass does not start with the records of the
        // first; both of its servers receive the same one.
        const auto servery = Servery(postgres.NovaDatabaze(), kolik, v);
        vysledky.push_back(
            Zatez("PostgreSQL, " + std::to_string(kolik) + (kolik == 1 ? " server" : " servers"),
                  Porty(servery), v));
    }
    std::printf("%d clients, %d s per set-up, %d records to look up\n\n", v.Klientu, v.Sekund, v.Zaznamu);
    std::printf("| Set-up | requests/s | p50 ms | p99 ms | requests | failed |\n|---|---|---|---|---|---|\n");
    for (const auto& r : vysledky) {
        std::printf("| %s | %.0f | %.2f | %.2f | %ld | %ld |\n", r.Nazev.c_str(), r.ZaSekundu, r.P50, r.P99,
                    r.Pozadavku, r.Chyb);
    }
    return 0;
}
