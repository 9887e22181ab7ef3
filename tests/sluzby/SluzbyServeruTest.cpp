// The lookup and the upload against our own diskotar-server: a record the program uploads
// through one server is found by the lookup through another on the same database once it is
// approved, and using it fills a record of this catalogue.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>

#include "catalogue/TNMediaList.h"
#include "core/TNCommon.h"
#include "sluzby/Odesilani.h"
#include "sluzby/Pozadavek.h"
#include "sluzby/Pracovnik.h"
#include "sluzby/Vyhledani.h"
#include "tests/server/Postgres.h"
#include "tests/server/Proces.h"
#include "tests/support/DocasnaSlozka.h"

namespace diskotar {
namespace {

using namespace std::chrono_literals;

TNString T(std::string_view utf8) {
    return TNString::ZUtf8(utf8);
}

TEST(SluzbyServeru, NahranyASchvalenyZaznamNajdeVyhledaniNaPracovnikovi) {
    test::DocasnaSlozka slozka;
    std::string databaze = (slozka / "sdileni.db").string();
    if (test::TestujePostgres()) {
        test::BeziciPostgres& postgres = test::SpolecnyPostgres();
        if (!postgres.Bezi()) {
            if (std::getenv("CI")) {
                FAIL() << postgres.Chyba();
            }
            GTEST_SKIP() << "the PostgreSQL variant is skipped: " << postgres.Chyba();
        }
        databaze = postgres.NovaDatabaze();
    }
    test::BeziciServer server({"--db", databaze});
    test::BeziciServer druhy({"--db", databaze});
    ASSERT_TRUE(server.Bezi());
    ASSERT_TRUE(druhy.Bezi());

    TNSpojeniSluzby spojeni;
    spojeni.Nastaveni.Zaklad = server.Zaklad();
    spojeni.Nastaveni.Sul = "qhz";
    const TNOdpovedSluzby prihlaseni = PosliPozadavek(
        AdresaSkriptu(
            spojeni.Nastaveni.Zaklad, "login.php",
            {{"appid", "4"}, {"appprefix", "diskotar1"}, {"idinst", "-1"}, {"verze", "110"}, {"sul", "qhz"}}),
        {}, nullptr);
    const int i = prihlaseni.Polozky.NajdiPolozku("IDInstalace");
    ASSERT_GE(i, 0) << prihlaseni.Text;
    spojeni.IDInstalace = prihlaseni.Polozky.Polozka(i).Cislo;
    const int token = prihlaseni.Polozky.NajdiPolozku("Token");
    ASSERT_GE(token, 0) << prihlaseni.Text;
    spojeni.Token = prihlaseni.Polozky.Polozka(token).Hodnota;

    // Upload one film of a catalogue, with a category and a keyword of its own.
    TNCommon common;
    TNMediaList db(common);
    db.NovaDatabaze();
    const int32_t index = db.Pridej(TypVideo);
    TNMediaItem& z = db.Zaznamy[static_cast<size_t>(index)];
    z.Nazev = T("Černý Petr");
    z.PuvodniNazev = T("Black Peter");
    z.UpravVideo()->Kamera = T("Jan Němec");
    z.Kategorie = {db.Kategorie.IDNaPozici(db.Kategorie.Pridej(T("Nová vlna")))};
    z.KlicovaSlova = {db.KlicovaSlova.IDNaPozici(db.KlicovaSlova.Pridej(T("šedesátá léta")))};
    const std::optional<TNOdesilanyZaznam> k = VyberKOdeslani(db, spojeni);
    ASSERT_TRUE(k);
    const std::optional<int32_t> idSdileny = PosliZaznam(*k);
    ASSERT_TRUE(idSdileny);
    ASSERT_GT(*idSdileny, 0);
    ASSERT_EQ(test::Spust({"approve", "--db", databaze, std::to_string(*idSdileny)}).Kod, 0);

    // The lookup, as the editor runs it: on the worker, its answer delivered to this thread.
    std::mutex zamek;
    std::deque<std::function<void()>> fronta;
    TNPracovnik pracovnik([&](std::function<void()> f) {
        std::lock_guard l(zamek);
        fronta.push_back(std::move(f));
    });
    pracovnik.Spust();
    TNVyhledavani vyhledavani(pracovnik);
    TNSpojeniSluzby jinde = spojeni;
    jinde.Nastaveni.Zaklad = druhy.Zaklad();
    TNDotazVyhledani dotaz{jinde, TypVideo, -1, T("cerny PETR"), {}, {}};
    std::optional<TNOdpovedVyhledani> odpoved;
    (void)vyhledavani.Vyhledej(dotaz, [&](TNOdpovedVyhledani o) { odpoved = std::move(o); });
    for (int n = 0; n < 500 && !odpoved; ++n) {
        std::this_thread::sleep_for(10ms);
        std::lock_guard l(zamek);
        while (!fronta.empty()) {
            fronta.front()();
            fronta.pop_front();
        }
    }
    ASSERT_TRUE(odpoved);
    ASSERT_EQ(odpoved->Stav, TNStavVyhledani::Nalezeno);
    EXPECT_EQ(odpoved->Nalezeny.Vysledek, 1);
    EXPECT_EQ(odpoved->Nalezeny.Zaznam.PuvodniNazev, T("Black Peter"));

    // Used in another catalogue: the values and the two new names arrive.
    TNMediaList jina(common);
    jina.NovaDatabaze();
    const int32_t kategorii = jina.Kategorie.Pocet();
    TNMediaItem novy;
    novy.Obnov();
    novy.NastavTyp(TypVideo);
    PouzijNalezenyZaznam(odpoved->Nalezeny, jina.Kategorie, jina.KlicovaSlova, novy);
    EXPECT_EQ(novy.Nazev, T("Černý Petr"));
    ASSERT_TRUE(novy.Video());
    EXPECT_EQ(novy.Video()->Kamera, T("Jan Němec"));
    EXPECT_EQ(jina.Kategorie.Pocet(), kategorii + 1);
    ASSERT_EQ(novy.Kategorie.size(), 1u);
    EXPECT_EQ(novy.Kategorie[0], jina.Kategorie.IDNaPozici(jina.Kategorie.NajdiNazev(T("Nová vlna"), false)));
    ASSERT_EQ(novy.KlicovaSlova.size(), 1u);
    EXPECT_EQ(jina.KlicovaSlova.Pocet(), 1);
}

}  // namespace
}  // namespace diskotar
