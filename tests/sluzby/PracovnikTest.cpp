#include "sluzby/Pracovnik.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "sluzby/Vyhledani.h"
#include "tests/online/LoopbackServer.h"

namespace diskotar {
namespace {

using namespace std::chrono_literals;
using test::LoopbackServer;

// The owner's thread as the tests play it: deliveries wait in a queue until the test runs them.
struct Vlastnik {
    std::mutex ZamekVysledku;
    std::deque<std::function<void()>> Fronta;
    TNPracovnik Pracovnik{[this](std::function<void()> f) {
        std::lock_guard z(ZamekVysledku);
        Fronta.push_back(std::move(f));
    }};

    // Runs what was delivered, waiting up to five seconds for the first delivery.
    size_t Dorucene() {
        for (int i = 0; i < 500; ++i) {
            std::deque<std::function<void()>> f;
            {
                std::lock_guard z(ZamekVysledku);
                f.swap(Fronta);
            }
            if (!f.empty()) {
                for (auto& d : f) {
                    d();
                }
                return f.size();
            }
            std::this_thread::sleep_for(10ms);
        }
        return 0;
    }
};

TEST(TNPracovnik, VysledekPrijdeNaVlaknoVlastnika) {
    Vlastnik v;
    v.Pracovnik.Spust();
    std::thread::id vlaknoPrace;
    std::thread::id vlaknoVysledku;
    int vysledek = 0;
    (void)v.Pracovnik.Zarad<int>(
        [&](const std::atomic<bool>&) {
            vlaknoPrace = std::this_thread::get_id();
            return 42;
        },
        [&](int x) {
            vlaknoVysledku = std::this_thread::get_id();
            vysledek = x;
        });
    ASSERT_EQ(v.Dorucene(), 1u);
    EXPECT_EQ(vysledek, 42);
    EXPECT_EQ(vlaknoVysledku, std::this_thread::get_id());
    EXPECT_NE(vlaknoPrace, std::this_thread::get_id());
}

// A job cancelled after it finished but before its result is run (an answer on its way when the
// user presses "Zrušit") never hands the result over.
TEST(TNPracovnik, ZrusenaPraceNicNepreda) {
    Vlastnik v;
    v.Pracovnik.Spust();
    bool predano = false;
    TNZruseni z =
        v.Pracovnik.Zarad<int>([](const std::atomic<bool>&) { return 1; }, [&](int) { predano = true; });
    bool ceka = false;
    for (int i = 0; i < 500 && !ceka; ++i) {
        std::this_thread::sleep_for(10ms);
        std::lock_guard l(v.ZamekVysledku);
        ceka = !v.Fronta.empty();
    }
    ASSERT_TRUE(ceka);
    z->store(true);
    EXPECT_EQ(v.Dorucene(), 1u);
    EXPECT_FALSE(predano);
}

// Stopping the worker sets the flag of the job in progress and waits for it.
TEST(TNPracovnik, UkonceniZrusiBeziciPraci) {
    Vlastnik v;
    v.Pracovnik.Spust();
    std::atomic<bool> zacala{false};
    std::atomic<bool> videlaZruseni{false};
    (void)v.Pracovnik.Zarad<int>(
        [&](const std::atomic<bool>& zruseno) {
            zacala = true;
            for (int i = 0; i < 500 && !zruseno.load(); ++i) {
                std::this_thread::sleep_for(10ms);
            }
            videlaZruseni = zruseno.load();
            return 0;
        },
        [](int) {});
    bool cekajici = false;
    (void)v.Pracovnik.Zarad<int>([](const std::atomic<bool>&) { return 0; }, [&](int) { cekajici = true; });
    while (!zacala.load()) {
        std::this_thread::sleep_for(1ms);
    }
    v.Pracovnik.Ukonci();
    EXPECT_TRUE(videlaZruseni.load());
    std::lock_guard l(v.ZamekVysledku);
    for (auto& d : v.Fronta) {
        d();
    }
    EXPECT_FALSE(cekajici);
}

// A lookup to a server that never answers ends as soon as it is cancelled: the next lookup is
// answered while the silent server still holds the first connection (it would for 10 s).
TEST(TNPracovnik, ZrusenyDotazUvolniPracovnikaHned) {
    Vlastnik v;
    v.Pracovnik.Spust();
    TNVyhledavani vyhledavani(v.Pracovnik);
    LoopbackServer tichy(LoopbackServer::Chovani::Mlci);
    LoopbackServer server(LoopbackServer::Chovani::Odpovez, "[PocetNalezenych:1:][Schvaleno:1:][Nazev:A:]");
    TNDotazVyhledani d;
    d.Druh = TypAudio;
    d.Nazev = TNString("Ab");
    d.Spojeni.Nastaveni.Zaklad = tichy.Adresa();
    bool prvni = false;
    TNZruseni z = vyhledavani.Vyhledej(d, [&](TNOdpovedVyhledani) { prvni = true; });
    for (int i = 0; i < 500 && tichy.PocetSpojeni() == 0; ++i) {
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_EQ(tichy.PocetSpojeni(), 1);
    z->store(true);
    d.Spojeni.Nastaveni.Zaklad = server.Adresa();
    TNOdpovedVyhledani druha;
    (void)vyhledavani.Vyhledej(d, [&](TNOdpovedVyhledani o) { druha = std::move(o); });
    size_t doruceno = 0;
    for (int i = 0; i < 2 && druha.Stav != TNStavVyhledani::Nalezeno; ++i) {
        doruceno += v.Dorucene();
    }
    EXPECT_GE(doruceno, 1u);
    EXPECT_FALSE(prvni);
    EXPECT_EQ(druha.Stav, TNStavVyhledani::Nalezeno);
    EXPECT_EQ(druha.Nalezeny.Zaznam.Nazev, TNString("A"));
}

}  // namespace
}  // namespace diskotar
