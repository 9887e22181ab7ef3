#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

#include "catalogue/Hledani.h"
#include "catalogue/THledani.h"
#include "catalogue/TNMediaList.h"
#include "tests/catalogue/Pomocne.h"

namespace diskotar {
namespace {

using namespace std::chrono_literals;
using test::T;

// Every wait of these tests ends after this long at the latest.
constexpr auto kLimit = 20s;

// Records what the search thread reports, on which thread, and can hold a
// search at its start until the test lets it go on.
class Prijemce final : public IPrijemceHledani {
public:
    struct Hledani {
        int32_t Maximum = -1;
        std::vector<int32_t> Pozice;
        std::vector<int32_t> Ids;
        bool Hotovo = false;
    };

    void ZacatekHledani(int32_t maximum) override {
        std::unique_lock<std::mutex> zamek(m_mutex);
        Vlakno(std::this_thread::get_id());
        if (m_selhat) {
            throw std::runtime_error("receiver failed");
        }
        m_hledani.push_back({maximum, {}, {}, false});
        m_podminka.notify_all();
        m_podminka.wait_for(zamek, kLimit, [this] { return !m_zdrzet; });
    }
    void PrubehHledani(int32_t pozice) override {
        std::lock_guard<std::mutex> zamek(m_mutex);
        Vlakno(std::this_thread::get_id());
        m_hledani.back().Pozice.push_back(pozice);
    }
    void KonecHledani(std::vector<int32_t> ids) override {
        std::lock_guard<std::mutex> zamek(m_mutex);
        Vlakno(std::this_thread::get_id());
        m_hledani.back().Ids = std::move(ids);
        m_hledani.back().Hotovo = true;
        ++m_konce;
        m_podminka.notify_all();
    }
    void ChybaHledani() override {
        std::lock_guard<std::mutex> zamek(m_mutex);
        ++m_chyby;
        m_podminka.notify_all();
    }

    void Zdrzet(bool zdrzet) {
        {
            std::lock_guard<std::mutex> zamek(m_mutex);
            m_zdrzet = zdrzet;
        }
        m_podminka.notify_all();
    }
    void Selhat(bool selhat) {
        std::lock_guard<std::mutex> zamek(m_mutex);
        m_selhat = selhat;
    }
    // Waits (bounded) until the condition on the record holds; whether it did.
    bool Cekej(const std::function<bool(const Prijemce&)>& podminka) {
        std::unique_lock<std::mutex> zamek(m_mutex);
        return m_podminka.wait_for(zamek, kLimit, [&] { return podminka(*this); });
    }
    std::vector<Hledani> Zaznam() {
        std::lock_guard<std::mutex> zamek(m_mutex);
        return m_hledani;
    }
    int PocetKoncu() {
        std::lock_guard<std::mutex> zamek(m_mutex);
        return m_konce;
    }
    std::vector<std::thread::id> Vlakna() {
        std::lock_guard<std::mutex> zamek(m_mutex);
        return m_vlakna;
    }

    // Read inside Cekej only, under the lock.
    size_t Zacatky() const { return m_hledani.size(); }
    int Konce() const { return m_konce; }
    int Chyby() const { return m_chyby; }

private:
    void Vlakno(std::thread::id id) {
        if (m_vlakna.empty() || m_vlakna.back() != id) {
            m_vlakna.push_back(id);
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_podminka;
    std::vector<Hledani> m_hledani;
    std::vector<std::thread::id> m_vlakna;
    int m_konce = 0;
    int m_chyby = 0;
    bool m_zdrzet = false;
    bool m_selhat = false;
};

// Waits (bounded) for a state of the search thread that no receiver call shows.
bool CekejNa(const std::function<bool()>& podminka) {
    const auto konec = std::chrono::steady_clock::now() + kLimit;
    while (!podminka()) {
        if (std::chrono::steady_clock::now() > konec) {
            return false;
        }
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Records named by the words; the ID of each record is its index + 1.
void Katalog(TNMediaList& db, const std::vector<const char*>& nazvy) {
    for (const char* n : nazvy) {
        db.Zaznamy[static_cast<size_t>(db.Pridej(TypAudio))].Nazev = T(n);
    }
}

TEST(THledani, SearchRunsOnItsThreadAndReportsStartProgressAndHits) {
    TNMediaList db(test::Common());
    std::vector<const char*> nazvy;
    for (int i = 0; i < 500; ++i) {
        nazvy.push_back(i % 100 == 7 ? "ABBA" : i % 100 == 50 ? "Abeceda" : "Zima");
    }
    Katalog(db, nazvy);
    Prijemce prijemce;
    THledani hledani(db, prijemce);
    ASSERT_TRUE(hledani.Spust());
    EXPECT_TRUE(hledani.BeziVlakno());

    hledani.Pozadej(T("ab"), HledatNazev);
    ASSERT_TRUE(prijemce.Cekej([](const Prijemce& p) { return p.Konce() == 1; }));

    const auto zaznam = prijemce.Zaznam();
    ASSERT_EQ(zaznam.size(), 1u);
    const auto& h = zaznam[0];
    EXPECT_EQ(h.Maximum, 500);
    EXPECT_EQ(h.Ids, (std::vector<int32_t>{8, 51, 108, 151, 208, 251, 308, 351, 408, 451}));
    ASSERT_FALSE(h.Pozice.empty());
    EXPECT_LE(h.Pozice.size(), 101u);
    EXPECT_TRUE(std::is_sorted(h.Pozice.begin(), h.Pozice.end()));
    EXPECT_EQ(h.Pozice.back(), 500);
    EXPECT_EQ(hledani.Stav(), THledani::Necinny);
    EXPECT_FALSE(hledani.ChceRestart());

    const auto vlakna = prijemce.Vlakna();
    ASSERT_EQ(vlakna.size(), 1u);
    EXPECT_NE(vlakna[0], std::this_thread::get_id());
}

TEST(THledani, RequestDuringASearchRunsAfterIt) {
    TNMediaList db(test::Common());
    Katalog(db, {"alfa", "beta", "gama", "alfa beta"});
    Prijemce prijemce;
    THledani hledani(db, prijemce);
    ASSERT_TRUE(hledani.Spust());

    prijemce.Zdrzet(true);
    hledani.Pozadej(T("alfa"), HledatNazev);
    ASSERT_TRUE(prijemce.Cekej([](const Prijemce& p) { return p.Zacatky() == 1; }));
    EXPECT_EQ(hledani.Stav(), THledani::Bezi);

    // Two requests while it runs: the newer one replaces the waiting one.
    hledani.Pozadej(T("beta"), HledatNazev);
    EXPECT_EQ(hledani.Stav(), THledani::Pozadano);
    hledani.Pozadej(T("gama"), HledatVsude);
    prijemce.Zdrzet(false);
    ASSERT_TRUE(prijemce.Cekej([](const Prijemce& p) { return p.Konce() == 2; }));
    ASSERT_TRUE(CekejNa([&] { return hledani.Stav() == THledani::Necinny; }));

    const auto zaznam = prijemce.Zaznam();
    ASSERT_EQ(zaznam.size(), 2u);
    EXPECT_EQ(zaznam[0].Ids, (std::vector<int32_t>{1, 4}));
    EXPECT_EQ(zaznam[1].Ids, (std::vector<int32_t>{3}));
}

TEST(THledani, StopEndsTheThreadAndARunningSearchDeliversNothing) {
    TNMediaList db(test::Common());
    Katalog(db, {"ABBA"});
    Prijemce prijemce;
    THledani hledani(db, prijemce);

    // An idle thread stops without waiting for its next poll to find nothing to do.
    ASSERT_TRUE(hledani.Spust());
    auto zastaveni = std::async(std::launch::async, [&] { hledani.Zastav(); });
    ASSERT_EQ(zastaveni.wait_for(kLimit), std::future_status::ready);
    EXPECT_FALSE(hledani.BeziVlakno());

    // A running search cannot be cancelled; it ends, but its hits are not delivered.
    ASSERT_TRUE(hledani.Spust());
    prijemce.Zdrzet(true);
    hledani.Pozadej(T("ab"), HledatNazev);
    ASSERT_TRUE(prijemce.Cekej([](const Prijemce& p) { return p.Zacatky() == 1; }));
    hledani.PozadejZastaveni();
    prijemce.Zdrzet(false);
    zastaveni = std::async(std::launch::async, [&] { hledani.Zastav(); });
    ASSERT_EQ(zastaveni.wait_for(kLimit), std::future_status::ready);
    EXPECT_FALSE(hledani.BeziVlakno());
    const auto zaznam = prijemce.Zaznam();
    ASSERT_EQ(zaznam.size(), 1u);
    EXPECT_FALSE(zaznam[0].Hotovo);

    // Started again, it serves requests as before.
    ASSERT_TRUE(hledani.Spust());
    hledani.Pozadej(T("BB"), HledatNazev);
    ASSERT_TRUE(prijemce.Cekej([](const Prijemce& p) { return p.Konce() == 1; }));
}

TEST(THledani, FailureEndsTheThreadAndAsksForARestart) {
    TNMediaList db(test::Common());
    Katalog(db, {"ABBA"});
    Prijemce prijemce;
    THledani hledani(db, prijemce);
    ASSERT_TRUE(hledani.Spust());

    prijemce.Selhat(true);
    hledani.Pozadej(T("ab"), HledatNazev);
    ASSERT_TRUE(prijemce.Cekej([](const Prijemce& p) { return p.Chyby() == 1; }));
    ASSERT_TRUE(CekejNa([&] { return hledani.ChceRestart(); }));
    EXPECT_FALSE(hledani.BeziVlakno());
    EXPECT_EQ(hledani.Stav(), THledani::Necinny);

    // What the clock timer does.
    prijemce.Selhat(false);
    ASSERT_TRUE(hledani.Spust());
    EXPECT_FALSE(hledani.ChceRestart());
    hledani.Pozadej(T("ab"), HledatNazev);
    ASSERT_TRUE(prijemce.Cekej([](const Prijemce& p) { return p.Konce() == 1; }));
    EXPECT_EQ(prijemce.Zaznam().back().Ids, std::vector<int32_t>{1});
}

// Under the thread sanitizer this shows that the catalogue's own operations keep
// the main thread's changes of records apart from the search that reads them.
TEST(THledani, ChangesUnderTheExclusiveLockDoNotRaceTheSearch) {
    TNMediaList db(test::Common());
    std::vector<const char*> nazvy(300, "Zima");
    Katalog(db, nazvy);
    Prijemce prijemce;
    THledani hledani(db, prijemce);
    ASSERT_TRUE(hledani.Spust());

    for (int kolo = 0; kolo < 10; ++kolo) {
        const int pred = prijemce.PocetKoncu();
        hledani.Pozadej(T("ab"), HledatVsude);
        // The main thread keeps editing and adding records while the search runs.
        for (int k = 0; k < 2000 && prijemce.PocetKoncu() == pred; ++k) {
            const int32_t i = static_cast<int32_t>(static_cast<size_t>(k) % db.Zaznamy.size());
            TNMediaItem z;
            ASSERT_TRUE(z.Kopiruj(db.Zaznamy[static_cast<size_t>(i)], false));
            z.Nazev = T(k % 2 == 0 ? "ABBA" : "Zima");
            z.Popis = T("dlouhý popis, který se nevejde do textu uvnitř objektu");
            ASSERT_TRUE(db.UlozUpraveny(i, z).Zmeneno);
            if (k % 100 == 0) {
                ASSERT_TRUE(db.PridejKopii(TypKniha, z).Zmeneno);
            }
        }
        ASSERT_TRUE(prijemce.Cekej([pred](const Prijemce& p) { return p.Konce() > pred; }));
    }

    // Once the changes stop, a search sees the records as they are.
    hledani.Pozadej(T("ab"), HledatVsude);
    ASSERT_TRUE(prijemce.Cekej([](const Prijemce& p) { return p.Konce() == 11; }));
    EXPECT_EQ(prijemce.Zaznam().back().Ids, NajdiZaznamy(db, T("ab"), HledatVsude));
}

}  // namespace
}  // namespace diskotar
