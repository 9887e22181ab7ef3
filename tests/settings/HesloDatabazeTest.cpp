/*
 * Checks the rules around the database password: whether a candidate opens the database, what is
 * stored after the user enters a password, and how it is set, changed or removed. The functions
 * under test work on an IHesloDatabaze, a TNSetup and a message recorder, so each result is read
 * from the password in the database, the settings and the recorded messages.
 */
#include <gtest/gtest.h>

#include <string>

#include "settings/HesloDatabaze.h"
#include "settings/TNSetup.h"
#include "tests/support/ZaznamZprav.h"

namespace diskotar {
namespace {

using test::ZaznamZprav;

// A database that keeps its password as given; the real one compares against a hash.
class Databaze final : public IHesloDatabaze {
public:
    std::string heslo;
    int zmen = 0;
    bool JeChranena() const override { return !heslo.empty(); }
    // With no password set, the empty string matches. That is why the rows below that give an
    // empty old password get past the old-password check.
    bool OverHeslo(std::string_view h) const override { return h == heslo; }
    void NastavHeslo(std::string_view h) override {
        heslo = h;
        ++zmen;
    }
};

class HesloDatabazeTest : public ::testing::Test {
protected:
    TNSetup setup;
    ZaznamZprav zpravy;
    Databaze db;
};

// Which candidate an open takes is the catalogue's rule (VezmiKandidataHesla); here only
// what follows the read.
TEST_F(HesloDatabazeTest, PlanovaniDotazu) {
    EXPECT_EQ(OverKandidata(db, ""), TNOtevreniChranene::Otevrit);
    // An unprotected database opens whatever the candidate is, although OverHeslo("cokoli") would
    // say no, so JeChranena has to decide first.
    EXPECT_EQ(OverKandidata(db, "cokoli"), TNOtevreniChranene::Otevrit);
    db.heslo = "Tajne1";
    EXPECT_EQ(OverKandidata(db, "Tajne1"), TNOtevreniChranene::Otevrit);
    EXPECT_EQ(OverKandidata(db, "tajne1"), TNOtevreniChranene::ZeptatSe);
    EXPECT_EQ(OverKandidata(db, ""), TNOtevreniChranene::ZeptatSe);
}

TEST_F(HesloDatabazeTest, ZadaneHesloSeUlozi) {
    db.heslo = "Tajne1";
    setup.Nastav(nastaveni::VlozeneHesloDB, TNString("stare"));
    // Clears the password left from an earlier entry before the question is asked, so "stare"
    // cannot linger if the user gives none.
    PripravDotazNaHeslo(setup);
    EXPECT_EQ(setup.DelkaTextu(nastaveni::VlozeneHesloDB), 0);

    EXPECT_FALSE(PotvrdHesloDatabaze(setup, db, "spatne", true, zpravy));
    ASSERT_EQ(zpravy.Zpravy().size(), 1u);
    EXPECT_EQ(zpravy.Zpravy()[0], test::OcekavanaZprava("Zadali jste nesprávné heslo!", "Chybné heslo"));
    // The remember choice is stored even when the password is wrong, but the password itself is
    // not.
    EXPECT_TRUE(setup.Vrat(nastaveni::PamatovatHesloDB));
    EXPECT_EQ(setup.DelkaTextu(nastaveni::ZapamatovaneHesloDB), 0);

    ASSERT_TRUE(PotvrdHesloDatabaze(setup, db, "Tajne1", false, zpravy));
    EXPECT_FALSE(setup.Vrat(nastaveni::PamatovatHesloDB));
    EXPECT_EQ(setup.Vrat(nastaveni::VlozeneHesloDB).Pohled(), "Tajne1");
    // The right password without remembering goes only to VlozeneHesloDB; the next call, with
    // true, fills ZapamatovaneHesloDB as well.
    EXPECT_EQ(setup.DelkaTextu(nastaveni::ZapamatovaneHesloDB), 0);
    ASSERT_TRUE(PotvrdHesloDatabaze(setup, db, "Tajne1", true, zpravy));
    EXPECT_EQ(setup.Vrat(nastaveni::ZapamatovaneHesloDB).Pohled(), "Tajne1");

    // The entered password is always dropped, the remembered one only once PamatovatHesloDB is
    // off, as the second call shows.
    ZapomenHeslaDatabaze(setup);
    EXPECT_EQ(setup.DelkaTextu(nastaveni::VlozeneHesloDB), 0);
    EXPECT_EQ(setup.Vrat(nastaveni::ZapamatovaneHesloDB).Pohled(), "Tajne1");
    setup.Nastav(nastaveni::PamatovatHesloDB, false);
    ZapomenHeslaDatabaze(setup);
    EXPECT_EQ(setup.DelkaTextu(nastaveni::ZapamatovaneHesloDB), 0);
}

TEST_F(HesloDatabazeTest, NastaveniNovehoHesla) {
    struct Pripad {
        const char* nazev;
        std::string stare, nove, znovu;
        const char* zprava;
        const char* titulek;
    };
    const std::string dlouhe(100, 'a');
    // Each refused row breaks one rule and passes those before it: "ab c" is long enough but has a
    // space, and "abc" with "abd" is valid but differs. The 100-character row shows that such a
    // length is still accepted.
    const std::vector<Pripad> pripady = {
        {"spatne stare", "x", "abc", "abc", "Zadali jste špatné Staré heslo!", "Špatné heslo"},
        {"kratke", "", "ab", "ab", "Délka nového hesla musí být nejméně 3 znaky!", "Chyba"},
        {"znaky", "", "ab c", "ab c",
         "Nové heslo obsahuje nepovolené znaky!\nPovolené znaky jsou pouze malá a VELKÁ písmena bez háčků a "
         "čárek a "
         "čísla.",
         "Chyba"},
        {"hacky", "", "žluť", "žluť",
         "Nové heslo obsahuje nepovolené znaky!\nPovolené znaky jsou pouze malá a VELKÁ písmena bez háčků a "
         "čárek a "
         "čísla.",
         "Chyba"},
        {"ruzna", "", "abc", "abd", "Nové heslo a Nové heslo (znovu) nejsou stejná!", "Chyba"},
        {"100 znaku", "", dlouhe, dlouhe,
         "Nové heslo bylo úspěšně nastaveno.\nPři načítání databáze budete nyní dotazováni na toto heslo.",
         "Nastavení hesla"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Databaze d;
        ZaznamZprav z;
        const bool ok = NastavHesloDatabaze(d, p.stare, p.nove, p.znovu, z);
        // There is exactly one message per attempt, on refusal and on success alike. Its title
        // tells them apart.
        ASSERT_EQ(z.Zpravy().size(), 1u);
        EXPECT_EQ(z.Zpravy()[0], test::OcekavanaZprava(p.zprava, p.titulek));
        EXPECT_EQ(ok, std::string(p.titulek) == "Nastavení hesla");
        EXPECT_EQ(d.heslo, ok ? p.nove : "");
    }
}

TEST_F(HesloDatabazeTest, VymazaniHesla) {
    db.heslo = "Tajne1";
    // An empty old password does not match "Tajne1", so nothing is removed.
    EXPECT_FALSE(VymazHesloDatabaze(db, "", zpravy));
    EXPECT_EQ(db.heslo, "Tajne1");
    EXPECT_EQ(zpravy.Zpravy().back().Text, "Zadali jste špatné Staré heslo!");
    ASSERT_TRUE(VymazHesloDatabaze(db, "Tajne1", zpravy));
    EXPECT_EQ(db.heslo, "");
    EXPECT_EQ(
        zpravy.Zpravy().back(),
        test::OcekavanaZprava(
            "Heslo bylo úspěšně vymazáno.\nKlikněte na Uložit a můžete pokračovat v používání programu.",
            "Vymazání hesla"));
}

TEST_F(HesloDatabazeTest, ZavreniBezHeslaSeZepta) {
    // The answer is given before the question is asked. Ne keeps the window open, Ano lets it
    // close without a password.
    zpravy.Odpovez(TNOdpoved::Ne);
    EXPECT_FALSE(ZavritBezHesla(zpravy));
    zpravy.Odpovez(TNOdpoved::Ano);
    EXPECT_TRUE(ZavritBezHesla(zpravy));
    ASSERT_EQ(zpravy.Zpravy().size(), 2u);
    EXPECT_EQ(zpravy.Zpravy()[0].Tlacitka, TNTlacitka::AnoNe);
    EXPECT_EQ(zpravy.Zpravy()[0].Titulek, "Heslo nezadáno");
}

}  // namespace
}  // namespace diskotar
