/*
 * Drives the account list of the program against a real temporary folder: first start, load and
 * save of the users file, logins, account changes and deletion. Most tests write a file with
 * StavitelSouboru or save a list, then load it through a second TNUzivatele over the same folder,
 * so what is checked is what reached the disk and not what was left in memory. Messages go to a
 * recording ZaznamZprav, which also supplies the answers to questions; a test that counts messages
 * first has to clear what its own preparation left there. The key for stored passwords lives under
 * a separate configuration folder, so a different folder stands for another computer. Account
 * indices shift on deletion, and -1 means that no account is current.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/Soubor.h"
#include "core/TNCommon.h"
#include "core/TNVystup.h"
#include "platform/HesloHash.h"
#include "platform/OchranaDatSodium.h"
#include "settings/KontrolyUctu.h"
#include "settings/TNUzivatele.h"
#include "tests/support/DocasnaSlozka.h"
#include "tests/support/ZaznamZprav.h"

namespace diskotar {
namespace {

using test::DocasnaSlozka;
using test::ZaznamZprav;

// Flips every bit, so applying it twice gives the input back: 'e' is 0x65 and becomes 0x9A. The
// same function therefore both writes a text field and yields the pattern to look for in a saved
// file. The cast back to char cuts off the high bits that the integer promotion of ~ sets.
std::string Invertuj(std::string s) {
    for (char& c : s) {
        c = static_cast<char>(~static_cast<unsigned char>(c));
    }
    return s;
}

// Bytes of a users file built field by field, as an older program wrote it.
struct StavitelSouboru {
    // Grows with each call, and Konec appends the closing fields to it too, so Konec has to come
    // last and once per builder.
    TNVystup v;
    // The count is written as given and is not tied to the number of Ucet calls. That lets a test
    // declare two accounts and supply one, or declare 0xFFFFFFFF and supply none. An empty list
    // goes with a current index of -1.
    StavitelSouboru(int32_t aktualni, uint32_t pocet) {
        UlozHlavicku(v, TNSouborUzivatelu::Podpis, TNSouborUzivatelu::Verze);
        v.UlozCislo(aktualni, 4);
        v.UlozCislo(pocet, 4);
    }
    // The length goes first, in one byte and not inverted, then the inverted characters: "eva"
    // becomes 03 9A 89 9E. One byte for the length means that a text here has to stay under 256
    // bytes. Returning the builder lets the calls be chained.
    StavitelSouboru& Text(const std::string& s) {
        v.UlozCislo(static_cast<int64_t>(s.size()), 1);
        const std::string i = Invertuj(s);
        v.UlozBajty(i.data(), i.size());
        return *this;
    }
    // Four texts and then two flags. The order is the file layout, so swapping two arguments still
    // gives a readable file, but with the wrong meaning.
    StavitelSouboru& Ucet(const std::string& jmeno, const std::string& cele, const std::string& heslo,
                          const std::string& navod, bool pamatovat, bool automaticky) {
        Text(jmeno).Text(cele).Text(heslo).Text(navod);
        v.UlozBool(pamatovat);
        v.UlozBool(automaticky);
        return *this;
    }
    // Appends what follows the last account. The id comes back as IdInstalace; the other values
    // are there so that the byte-for-byte test notices if a load and save drops or resets one of
    // them.
    std::vector<uint8_t> Konec(int32_t id = 77) {
        v.UlozCislo(id, 4);
        v.UlozCislo(1, 1);
        Text("rezerva");
        v.UlozCislo(-5, 4);
        v.UlozCislo(0, 1);
        v.UlozCislo(9, 4);
        return v.Data();
    }
};

// Searches by length and not up to a terminator, because the file holds zero bytes and inverted
// text. An empty pattern would be found in any file, so pass a real one.
bool Obsahuje(const std::vector<uint8_t>& data, const std::string& co) {
    const std::string_view d(reinterpret_cast<const char*>(data.data()), data.size());
    return d.find(co) != std::string_view::npos;
}

// The order of the members matters: the key store is built from the path of konfigurace, and the
// account list keeps working with pointers to zpravy and ochrana. They have to be constructed
// before it and, as destruction runs backwards, they outlive it.
class Uzivatele : public ::testing::Test {
protected:
    DocasnaSlozka slozka;
    DocasnaSlozka konfigurace;
    ZaznamZprav zpravy;
    OchranaDatSodium ochrana{konfigurace.Cesta()};
    TNUzivatele uzivatele{&zpravy, &ochrana};

    // The lowest cost keeps the many hashes and logins in these tests quick. Lists made inside a
    // test do not pass through here, so those that hash set the cost themselves.
    void SetUp() override { uzivatele.NastavNarocnostHashe(TNNarocnostHashe::Nejnizsi()); }
    // Another list over the same folder, as the next start reads it.
    std::unique_ptr<TNUzivatele> Znovu(IOchranaDat* o) {
        auto u = std::make_unique<TNUzivatele>(&zpravy, o);
        u->NastavNarocnostHashe(TNNarocnostHashe::Nejnizsi());
        // ASSERT macros leave with a plain return and so do not compile in a function that returns
        // a value; EXPECT records the failure and the list is returned anyway. A users file has to
        // be in the folder before this is called.
        EXPECT_EQ(u->NactiUzivatele(slozka.Cesta()), TNVysledekUzivatelu::Nacteno);
        return u;
    }

    std::filesystem::path Soubor() const { return slozka / TNSouborUzivatelu::NazevSouboru; }
    std::vector<uint8_t> Obsah() const {
        std::vector<uint8_t> d;
        EXPECT_TRUE(NactiCelySoubor(Soubor(), d));
        return d;
    }
    // A failed ASSERT leaves just this helper, not the test that called it; the failure is
    // recorded and the test runs on.
    void Zapis(const std::vector<uint8_t>& d) const { ASSERT_TRUE(UlozSouborBezpecne(Soubor(), d).Ok()); }
};

// With no file in the folder, ZajistiUcty makes one account without a password and selects it. A
// missing file is the normal first start, so no message may appear, in contrast to a damaged file,
// which is reported.
TEST_F(Uzivatele, PrvniStartBezSouboruVytvoriAdmina) {
    uzivatele.ZajistiUcty(slozka.Cesta());
    ASSERT_EQ(uzivatele.Pocet(), 1);
    const TNUzivatel& a = uzivatele.Uzivatel(0);
    EXPECT_EQ(a.Jmeno.Pohled(), "admin");
    EXPECT_EQ(a.CeleJmeno.Pohled(), "Admin");
    EXPECT_TRUE(a.Heslo.Prazdny());
    EXPECT_TRUE(a.PamatovatHeslo);
    EXPECT_TRUE(a.PrihlasovatAutomaticky);
    EXPECT_EQ(uzivatele.AktualniUzivatel(), 0);
    EXPECT_TRUE(uzivatele.Nacteno());
    EXPECT_TRUE(zpravy.Zpravy().empty());
    EXPECT_EQ(uzivatele.IdInstalace, -1);
    EXPECT_EQ(uzivatele.Rezerva3, -1);
}

TEST_F(Uzivatele, SouborBezHeselProjdeTamAZpetBajtProBajt) {
    // Names sit in the file with one byte per letter, so \xE1 has to come back as the UTF-8 letter
    // á. A hex escape runs on as long as hex digits follow; here k and v end it. The passwords are
    // empty because a stored plain one would be rewritten on save and the bytes would differ.
    const std::vector<uint8_t> puvodni = StavitelSouboru(1, 2)
                                             .Ucet("admin", "Admin", "", "", true, true)
                                             .Ucet("eva", "Eva Nov\xE1kov\xE1", "", "n\xE1vod", false, true)
                                             .Konec(1234);
    Zapis(puvodni);
    ASSERT_EQ(uzivatele.NactiUzivatele(slozka.Cesta()), TNVysledekUzivatelu::Nacteno);
    EXPECT_EQ(uzivatele.AktualniUzivatel(), 1);
    EXPECT_EQ(uzivatele.IdInstalace, 1234);
    EXPECT_EQ(uzivatele.Uzivatel(1).CeleJmeno.Utf8(), "Eva Nováková");
    ASSERT_TRUE(uzivatele.UlozUzivatele(slozka.Cesta()));
    EXPECT_EQ(Obsah(), puvodni);
}

TEST_F(Uzivatele, HesloUctuNeniVSouboruCitelne) {
    ASSERT_EQ(uzivatele.PridejUzivatele(TNString("eva"), TNString("Eva"), true, true, TNString(),
                                        TNString("TajneHeslo42")),
              0);
    ASSERT_TRUE(uzivatele.UlozUzivatele(slozka.Cesta()));
    const std::vector<uint8_t> d = Obsah();
    EXPECT_FALSE(Obsahuje(d, "TajneHeslo42"));
    // Text fields are stored inverted, so the search for the plain password alone would pass even
    // if the password were simply written as a text field.
    EXPECT_FALSE(Obsahuje(d, Invertuj("TajneHeslo42")));

    // What the account is checked against is an Argon2id hash.
    EXPECT_TRUE(Obsahuje(d, Invertuj("$argon2id$")));

    auto znovu = Znovu(&ochrana);
    EXPECT_EQ(znovu->HesloProPrihlaseni(0), "TajneHeslo42");
    // One character short of the real password: a login that compared just a prefix would let it
    // through.
    EXPECT_FALSE(znovu->Prihlas(0, "TajneHeslo4", true, true));
    EXPECT_TRUE(znovu->Prihlas(0, "TajneHeslo42", true, true));
}

// A field without a leading mark is taken as the password itself. Loading keeps it usable at once,
// and the next save replaces it, so the inverted text is gone from the file while the password
// still logs in. The empty password must stay refused after that conversion.
TEST_F(Uzivatele, StareInvertovaneHesloSeNacteAUlozi_Chranene) {
    Zapis(StavitelSouboru(0, 1).Ucet("eva", "Eva", "stare123", "", true, false).Konec());
    ASSERT_EQ(uzivatele.NactiUzivatele(slozka.Cesta()), TNVysledekUzivatelu::Nacteno);
    EXPECT_EQ(uzivatele.HesloProPrihlaseni(0), "stare123");
    ASSERT_TRUE(uzivatele.UlozUzivatele(slozka.Cesta()));
    EXPECT_FALSE(Obsahuje(Obsah(), Invertuj("stare123")));
    auto znovu = Znovu(&ochrana);
    EXPECT_FALSE(znovu->Prihlas(0, "", false, false));
    EXPECT_TRUE(znovu->Prihlas(0, "stare123", false, false));
}

// A users file carried to another computer: the remembered copy does not open there,
// so the box stays empty, yet the account still takes only its own password (its hash
// travels with the file), never the empty box.
TEST_F(Uzivatele, HesloJinehoKliceNepustiPrazdne) {
    ASSERT_EQ(uzivatele.PridejUzivatele(TNString("eva"), TNString("Eva"), true, true, TNString(),
                                        TNString("heslo1")),
              0);
    ASSERT_TRUE(uzivatele.Prihlas(0, "heslo1", true, true));
    ASSERT_TRUE(uzivatele.UlozUzivatele(slozka.Cesta()));
    const std::vector<uint8_t> puvodni = Obsah();
    // A second configuration folder gives a key of its own, while the users file is still read
    // from the shared slozka. That is the situation of a file copied to another computer.
    DocasnaSlozka jinaKonfigurace;
    OchranaDatSodium jinaOchrana(jinaKonfigurace.Cesta());
    auto jinde = Znovu(&jinaOchrana);
    EXPECT_EQ(jinde->HesloProPrihlaseni(0), "");
    EXPECT_TRUE(jinde->MaHeslo(0));
    EXPECT_FALSE(jinde->Prihlas(0, "", true, true));
    // Lists made by Znovu report to the same recorder as the fixture, so the refusal by the other
    // list shows up here.
    EXPECT_EQ(zpravy.Zpravy().back().Text, "Zadali jste špatné heslo!");
    // Saved there unchanged: back home the box fills again.
    ASSERT_TRUE(jinde->UlozUzivatele(slozka.Cesta()));
    // Equal bytes show that the copy that could not be opened was carried through the save, not
    // dropped or sealed again with the other key. The successful login comes after this
    // comparison, since a login may change what the list would store.
    EXPECT_EQ(Obsah(), puvodni);
    EXPECT_EQ(Znovu(&ochrana)->HesloProPrihlaseni(0), "heslo1");
    EXPECT_TRUE(jinde->Prihlas(0, "heslo1", true, true));
}

// The protected copy alone, as an earlier build wrote it: where it does not open, nobody
// gets in, and the value goes back to the file as it came.
TEST_F(Uzivatele, NecitelnaKopieSeZachovaANikohoNepusti) {
    const std::vector<uint8_t> cista = {'h', 'e', 's', 'l', 'o', '1'};
    const std::vector<uint8_t> sifra = ochrana.Zasifruj(cista);
    ASSERT_FALSE(sifra.empty());
    // The field is a four-byte mark followed by the sealed password. The mark begins with a zero
    // byte, so its length has to be passed; without it std::string would stop at that byte and be
    // empty.
    const std::string pole = std::string("\0OU1", 4) + std::string(sifra.begin(), sifra.end());
    const std::vector<uint8_t> soubor = StavitelSouboru(0, 2)
                                            .Ucet("admin", "Admin", "", "", true, true)
                                            .Ucet("eva", "Eva", pole, "", true, false)
                                            .Konec();
    Zapis(soubor);

    DocasnaSlozka jinaKonfigurace;
    OchranaDatSodium jinaOchrana(jinaKonfigurace.Cesta());
    struct Pripad {
        const char* nazev;
        IOchranaDat* ochrana;
    };
    // Two ways for the copy to stay closed: a key that does not match and no key store at all.
    // Each round saves over the file and expects the same bytes, so the second round starts from
    // the same input as the first.
    for (const Pripad& p : {Pripad{"jiny klic", &jinaOchrana}, Pripad{"bez klice", nullptr}}) {
        SCOPED_TRACE(p.nazev);
        auto jinde = Znovu(p.ochrana);
        EXPECT_EQ(jinde->HesloProPrihlaseni(1), "");
        EXPECT_FALSE(jinde->Prihlas(1, "", true, false));
        // Even the right password is refused here: the field carries no hash to compare with, and
        // the sealed copy cannot be opened to compare with either.
        EXPECT_FALSE(jinde->Prihlas(1, "heslo1", true, false));
        ASSERT_TRUE(jinde->UlozUzivatele(slozka.Cesta()));
        EXPECT_EQ(Obsah(), soubor);
    }
    // With the key the copy opens, and the next save keeps a hash in its place.
    auto doma = Znovu(&ochrana);
    EXPECT_EQ(doma->HesloProPrihlaseni(1), "heslo1");
    EXPECT_FALSE(doma->Prihlas(1, "", true, false));
    ASSERT_TRUE(doma->Prihlas(1, "heslo1", true, false));
    ASSERT_TRUE(doma->UlozUzivatele(slozka.Cesta()));
    EXPECT_TRUE(Obsahuje(Obsah(), Invertuj("$argon2id$")));
    EXPECT_TRUE(Znovu(&ochrana)->Prihlas(1, "heslo1", true, false));
}

// The copy for the login box is kept only while the account remembers its password; the
// longest password the pages allow fits the field with both.
TEST_F(Uzivatele, KopieJenPriPamatovaniHesla) {
    // 35 characters is the upper limit for a password; one more is refused by the checks when an
    // account is created.
    const std::string nejdelsi(35, 'Z');
    ASSERT_EQ(uzivatele.VytvorUcet("eva", "Eva", nejdelsi, nejdelsi), 0);
    struct Krok {
        bool pamatovat;
        std::string ocekavane;
    };
    // The middle step must remove the copy and the last one must bring it back. That works because
    // a login is given the password in plain form, so the copy can be made anew even after a save
    // without it. Starting with true shows that the empty box in the middle comes from the flag.
    for (const Krok& k : {Krok{true, nejdelsi}, Krok{false, ""}, Krok{true, nejdelsi}}) {
        SCOPED_TRACE(k.pamatovat);
        ASSERT_TRUE(uzivatele.Prihlas(0, nejdelsi, k.pamatovat, true));
        ASSERT_TRUE(uzivatele.UlozUzivatele(slozka.Cesta()));
        EXPECT_EQ(Znovu(&ochrana)->HesloProPrihlaseni(0), k.ocekavane);
        EXPECT_FALSE(Obsahuje(Obsah(), Invertuj(nejdelsi)));
    }
}

// A missing key store is not an error: the save succeeds without a message and writes no copy for
// the login box. A later list that does have the key therefore shows an empty box, yet accepts the
// password through the hash.
TEST_F(Uzivatele, BezOchranySeUloziJenHash) {
    TNUzivatele bezOchrany(&zpravy, nullptr);
    bezOchrany.NastavNarocnostHashe(TNNarocnostHashe::Nejnizsi());
    ASSERT_EQ(bezOchrany.PridejUzivatele(TNString("eva"), TNString("Eva"), true, true, TNString(),
                                         TNString("heslo1")),
              0);
    ASSERT_TRUE(bezOchrany.UlozUzivatele(slozka.Cesta()));
    EXPECT_FALSE(Obsahuje(Obsah(), "heslo1"));
    EXPECT_FALSE(Obsahuje(Obsah(), Invertuj("heslo1")));
    EXPECT_TRUE(zpravy.Zpravy().empty());
    auto znovu = Znovu(&ochrana);
    EXPECT_EQ(znovu->HesloProPrihlaseni(0), "");
    EXPECT_TRUE(znovu->Prihlas(0, "heslo1", true, true));
}

// Every cut of a valid file: the list is not adopted, the file is kept aside at the next
// save and never replaced by the default list.
TEST_F(Uzivatele, ZkracenySouborSeNeprevezme) {
    const std::vector<uint8_t> cely = StavitelSouboru(0, 2)
                                          .Ucet("admin", "Admin", "", "", true, true)
                                          .Ucet("eva", "Eva", "", "", false, false)
                                          .Konec();
    // Runs from the empty file to one byte short of the whole; the full length is left out because
    // it loads. Any result other than Nacteno will do, since a cut inside the header and a cut
    // inside an account need not be reported alike.
    for (size_t delka = 0; delka < cely.size(); ++delka) {
        SCOPED_TRACE(delka);
        const std::vector<uint8_t> kus(cely.begin(), cely.begin() + static_cast<std::ptrdiff_t>(delka));
        TNUzivatele u(&zpravy, &ochrana);
        EXPECT_NE(u.Precti(kus), TNVysledekUzivatelu::Nacteno);
        EXPECT_FALSE(u.Nacteno());
        EXPECT_EQ(u.Pocet(), 0);
    }
}

TEST_F(Uzivatele, PoskozenySouborZustanePoUlozeniStranou) {
    std::vector<uint8_t> poskozeny = StavitelSouboru(0, 1).Ucet("eva", "Eva", "", "", true, true).Konec();
    // Three bytes less cuts into the last four-byte number. The account itself is still complete
    // in the file, which shows that a list is not adopted in part: admin appears and eva does not.
    poskozeny.resize(poskozeny.size() - 3);
    Zapis(poskozeny);
    uzivatele.ZajistiUcty(slozka.Cesta());
    ASSERT_EQ(uzivatele.Pocet(), 1);
    EXPECT_EQ(uzivatele.Uzivatel(0).Jmeno.Pohled(), "admin");
    ASSERT_EQ(zpravy.Zpravy().size(), 1u);
    EXPECT_EQ(zpravy.Zpravy()[0].Ikona, TNIkona::Chyba);

    ASSERT_TRUE(uzivatele.UlozUzivatele(slozka.Cesta()));
    std::vector<uint8_t> stranou;
    // The save must not destroy data that could not be read, so the damaged bytes move to a
    // neighbouring name with the suffix and the new list takes the normal name. The default-built
    // list below then reads it without a recorder or a key store.
    ASSERT_TRUE(NactiCelySoubor(Soubor().string() + TNSouborUzivatelu::PriponaNenacteneho, stranou));
    EXPECT_EQ(stranou, poskozeny);
    TNUzivatele znovu;
    EXPECT_EQ(znovu.NactiUzivatele(slozka.Cesta()), TNVysledekUzivatelu::Nacteno);
}

// A users file that is there but cannot be read (whoever runs the test) is kept aside at
// the next save, and a save that fails at any step keeps the file as it was.
TEST_F(Uzivatele, NecitelnySouborZustaneStranouANeulozenyBezeZmeny) {
    const std::vector<uint8_t> puvodni = StavitelSouboru(0, 1).Ucet("eva", "Eva", "", "", true, true).Konec();
    Zapis(puvodni);
    {
        // The simulated read error lasts as long as this object, so the braces matter: the reads
        // further down have to work again. A file that cannot be read gives the same result as a
        // missing one, yet the save after it still has to keep the old bytes aside.
        const TNSelhaniSouboru selhani(TNKrokSouboru::Cteni, EIO, slozka.Cesta());
        EXPECT_EQ(uzivatele.NactiUzivatele(slozka.Cesta()), TNVysledekUzivatelu::ChybiSoubor);
    }
    ASSERT_TRUE(uzivatele.UlozUzivatele(slozka.Cesta()));
    std::vector<uint8_t> stranou;
    ASSERT_TRUE(NactiCelySoubor(Soubor().string() + TNSouborUzivatelu::PriponaNenacteneho, stranou));
    EXPECT_EQ(stranou, puvodni);

    // The save above replaced the file, so the original goes back before the second half.
    Zapis(puvodni);
    ASSERT_EQ(uzivatele.NactiUzivatele(slozka.Cesta()), TNVysledekUzivatelu::Nacteno);
    // Makes the list in memory differ from the file. Without the extra account a save that wrongly
    // went through could leave the same bytes and pass unnoticed.
    ASSERT_EQ(uzivatele.PridejUzivatele(TNString("jan"), TNString("Jan"), true, true, TNString(), TNString()),
              1);
    // One round for each step of a save: opening, writing, syncing and renaming. Just the named
    // step fails, so Obsah can still read the file inside the loop, and the failure ends with each
    // round before the next is set up.
    for (const TNKrokSouboru krok : {TNKrokSouboru::OtevreniZapisu, TNKrokSouboru::Zapis,
                                     TNKrokSouboru::Synchronizace, TNKrokSouboru::Prejmenovani}) {
        SCOPED_TRACE(static_cast<int>(krok));
        const TNSelhaniSouboru selhani(krok, ENOSPC, slozka.Cesta());
        EXPECT_FALSE(uzivatele.UlozUzivatele(slozka.Cesta()));
        EXPECT_EQ(Obsah(), puvodni);
    }
}

TEST_F(Uzivatele, JinyPodpisNeboVerzeSeNeprevezme) {
    std::vector<uint8_t> d = StavitelSouboru(0, 1).Ucet("eva", "Eva", "", "", true, true).Konec();
    std::vector<uint8_t> verze2 = d;
    // Index 16 lies in the version and index 2 in the signature; everything else stays valid. The
    // expected CiziSoubor thus comes from the header alone and is kept apart from Poskozeny, which
    // stands for a known header with bad content.
    verze2[16] = 2;
    std::vector<uint8_t> podpis = d;
    podpis[2] = 'X';
    for (const auto& data : {verze2, podpis}) {
        TNUzivatele u;
        EXPECT_EQ(u.Precti(data), TNVysledekUzivatelu::CiziSoubor);
        EXPECT_FALSE(u.Nacteno());
    }
}

TEST_F(Uzivatele, NepratelskePoctyANazvy) {
    struct Pripad {
        const char* nazev;
        std::vector<uint8_t> data;
    };
    // Headers are valid here, so the refusal must come from the content. The huge counts have no
    // accounts behind them, and the count that is one too high makes the reader take the closing
    // fields for a second account. Names matter because an account's folder is named after it: a
    // slash or "../" would lead out of the program's folder. The zeros stand for false in both
    // flags.
    const std::vector<Pripad> pripady = {
        {"pocet 0xFFFFFFFF", StavitelSouboru(0, 0xFFFFFFFFu).Konec()},
        {"pocet 0x7FFFFFFF", StavitelSouboru(0, 0x7FFFFFFFu).Konec()},
        {"pocet o jeden vetsi", StavitelSouboru(0, 2).Ucet("eva", "", "", "", 0, 0).Konec()},
        {"jmeno s lomitkem", StavitelSouboru(0, 1).Ucet("../../etc", "", "", "", 0, 0).Konec()},
        {"prazdne jmeno", StavitelSouboru(0, 1).Ucet("", "", "", "", 0, 0).Konec()},
        {"jmeno se zpetnym lomitkem", StavitelSouboru(0, 1).Ucet("a\\b", "", "", "", 0, 0).Konec()},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TNUzivatele u;
        EXPECT_EQ(u.Precti(p.data), TNVysledekUzivatelu::Poskozeny);
        EXPECT_EQ(u.Pocet(), 0);
    }
}

// A count of 0 with current index -1 is a well-formed file, but the program needs an account to
// log in with, so ZajistiUcty adds the default one and selects it.
TEST_F(Uzivatele, PrazdnySeznamVSouboruDaAdmina) {
    Zapis(StavitelSouboru(-1, 0).Konec(55));
    uzivatele.ZajistiUcty(slozka.Cesta());
    ASSERT_EQ(uzivatele.Pocet(), 1);
    EXPECT_EQ(uzivatele.Uzivatel(0).Jmeno.Pohled(), "admin");
    EXPECT_EQ(uzivatele.AktualniUzivatel(), 0);
}

// The name is lowered when it is added, "Eva" becoming "eva", so both the duplicate check and the
// search ignore case. A duplicate gives -2 here, while a search without a match gives -1.
TEST_F(Uzivatele, PridaniANalezeniBezOhleduNaVelikost) {
    EXPECT_EQ(
        uzivatele.PridejUzivatele(TNString("Eva"), TNString("Eva"), true, false, TNString(), TNString()), 0);
    EXPECT_EQ(uzivatele.Uzivatel(0).Jmeno.Pohled(), "eva");
    EXPECT_EQ(uzivatele.PridejUzivatele(TNString("EVA"), TNString(), true, false, TNString(), TNString()),
              -2);
    EXPECT_EQ(uzivatele.NajdiUzivatele("eVa"), 0);
    EXPECT_EQ(uzivatele.NajdiUzivatele("adam"), -1);
}

TEST_F(Uzivatele, VytvoreniUctuKdyzJmenoExistuje) {
    ASSERT_EQ(uzivatele.VytvorUcet("eva", "Eva", "", ""), 0);
    EXPECT_EQ(zpravy.Zpravy().back(),
              test::OcekavanaZprava(
                  "Nový lokální uživatelský účet eva byl úspěšně vytvořen.\nNyní se můžete přihlásit.",
                  "Dokončeno"));
    EXPECT_FALSE(uzivatele.Uzivatel(0).PamatovatHeslo);
    EXPECT_TRUE(uzivatele.Uzivatel(0).PrihlasovatAutomaticky);
    // The duplicate is reported by a message and -1, not by the -2 of PridejUzivatele. The message
    // repeats the name as typed, "Eva", although the stored one is "eva".
    EXPECT_EQ(uzivatele.VytvorUcet("Eva", "Eva 2", "", ""), -1);
    EXPECT_EQ(
        zpravy.Zpravy().back(),
        test::OcekavanaZprava(
            "Uživatelské jméno Eva již existuje!\nZadejte jiné uživatelské jméno.\nPoznámka: Na velikosti "
            "písmen nezáleží!",
            "Uživatel již existuje"));
    EXPECT_EQ(uzivatele.Pocet(), 1);
}

// One row of the table below. The nazev becomes part of the test's name, so it has to be unique
// and made of ASCII letters, digits and underscores.
struct PripadKontroly {
    const char* nazev;
    std::string jmeno;
    std::string heslo;
    std::string znovu;
    const char* zprava;  // nullptr: the account is created
};

class KontrolyNovehoUctu : public ::testing::TestWithParam<PripadKontroly> {};

TEST_P(KontrolyNovehoUctu, ZpravaAZadnaZmena) {
    const PripadKontroly& p = GetParam();
    ZaznamZprav zpravy;
    DocasnaSlozka konfigurace;
    OchranaDatSodium ochrana(konfigurace.Cesta());
    TNUzivatele u(&zpravy, &ochrana);
    u.NastavNarocnostHashe(TNNarocnostHashe::Nejnizsi());
    const int i = u.VytvorUcet(p.jmeno, "Jméno", p.heslo, p.znovu);
    // Success also leaves a message, so an empty record is wrong in both branches.
    ASSERT_FALSE(zpravy.Zpravy().empty());
    if (p.zprava) {
        EXPECT_EQ(i, -1);
        EXPECT_EQ(u.Pocet(), 0);
        EXPECT_EQ(zpravy.Zpravy()[0], test::OcekavanaZprava(p.zprava, "Chyba", TNIkona::Chyba));
    } else {
        EXPECT_EQ(i, 0);
        EXPECT_EQ(u.MaHeslo(0), !p.heslo.empty());
        // An empty password has to log in exactly when the account was created without one. With a
        // password set, this call must fail and the next one succeed.
        EXPECT_EQ(u.Prihlas(0, "", false, true), p.heslo.empty());
        EXPECT_TRUE(u.Prihlas(0, p.heslo, false, true));
    }
}

const char* const KratkeJmeno =
    "Uživatelské jméno je příliš krátké!\nMinimální délka Uživatelského jména jsou 3 znaky.";
const char* const DlouheJmeno =
    "Uživatelské jméno je příliš dlouhé!\nMaximální délka Uživatelského jména je 128 znaků.";
const char* const ZnakyJmena =
    "Uživatelské jméno obsahuje nepovolené znaky!\nPovolené znaky jsou: písmena bez háčků a čárek, čísla, "
    "podtržítko, pomlčka a tečka.";
const char* const KratkeHeslo = "Heslo je příliš krátké!\nMinimální délka hesla jsou 3 znaky.";
const char* const DlouheHeslo = "Heslo je příliš dlouhé!\nMaximální délka hesla je 35 znaků.";
const char* const ZnakyHesla =
    "Heslo obsahuje nepovolené znaky!\nPovolené znaky jsou: písmena bez háčků a čárek a čísla.";
const char* const RuznaHesla =
    "Heslo a Heslo (znovu) nejsou stejná!\nObsah polí \"Nové heslo\" a \"Heslo (znovu)\" musí být shodný!";

// Limits are tested from both sides: 2 and 3, 128 and 129, 35 and 36. "éé" takes four bytes in
// UTF-8 but counts as two characters, so it is too short. An empty password with "abc" as the
// repeat is reported as too short and not as different, which fixes the order of the checks. A
// dash is accepted in a name but not in a password.
INSTANTIATE_TEST_SUITE_P(
    Pravidla, KontrolyNovehoUctu,
    ::testing::Values(PripadKontroly{"jmeno2", "ev", "", "", KratkeJmeno},
                      PripadKontroly{"jmenoCeska2", "éé", "", "", KratkeJmeno},
                      PripadKontroly{"jmeno3", "eva", "", "", nullptr},
                      PripadKontroly{"jmeno128", std::string(128, 'a'), "", "", nullptr},
                      PripadKontroly{"jmeno129", std::string(129, 'a'), "", "", DlouheJmeno},
                      PripadKontroly{"jmenoHacek", "evička", "", "", ZnakyJmena},
                      PripadKontroly{"jmenoLomitko", "a/b", "", "", ZnakyJmena},
                      PripadKontroly{"jmenoMezera", "a b", "", "", ZnakyJmena},
                      PripadKontroly{"jmenoPovolene", "A-b_c.d9", "", "", nullptr},
                      PripadKontroly{"heslo2", "eva", "ab", "ab", KratkeHeslo},
                      PripadKontroly{"hesloJenZnovu", "eva", "", "abc", KratkeHeslo},
                      PripadKontroly{"heslo35", "eva", std::string(35, 'x'), std::string(35, 'x'), nullptr},
                      PripadKontroly{"heslo36", "eva", std::string(36, 'x'), std::string(36, 'x'),
                                     DlouheHeslo},
                      PripadKontroly{"hesloPomlcka", "eva", "ab-c", "ab-c", ZnakyHesla},
                      PripadKontroly{"hesloRuzne", "eva", "abc1", "abc2", RuznaHesla}),
    [](const auto& pripad) { return std::string(pripad.param.nazev); });

TEST(KontrolyHesla, JednoPoleANovaDvojice) {
    struct Pripad {
        std::string heslo;
        std::string znovu;
        // Message expected from the check of a single field, or nullptr where the password is fine
        // on its own and just the repeat differs.
        const char* jedno;
        const char* nove;
        TNChybnePole pole;
    };
    const std::vector<Pripad> pripady = {
        {"ab", "ab", "Heslo je příliš krátké!\nMinimální délka Hesla jsou 3 znaky.",
         "Nové heslo je příliš krátké!\nMinimální délka hesla jsou 3 znaky.", TNChybnePole::Heslo},
        {std::string(36, 'a'), std::string(36, 'a'),
         "Heslo je příliš dlouhé!\nMaximální délka Hesla je 35 znaků.",
         "Nové heslo je příliš dlouhé!\nMaximální délka hesla je 35 znaků.", TNChybnePole::Heslo},
        {"ab_c", "ab_c",
         "Heslo obsahuje nepovolené znaky!\nPovolené znaky jsou: písmena bez háčků a čárek a čísla.",
         "Nové heslo obsahuje nepovolené znaky!\nPovolené znaky jsou: písmena bez háčků a čárek a čísla.",
         TNChybnePole::Heslo},
        {"abc", "abd", nullptr,
         "Nové heslo a Nové heslo (znovu) nejsou stejná!\nObsah polí \"Nové heslo\" a \"Nové heslo (znovu)\" "
         "musí "
         "být shodný!",
         TNChybnePole::HesloZnovu},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.heslo);
        ZaznamZprav z;
        EXPECT_EQ(OverHeslo(p.heslo, z), p.jedno ? TNChybnePole::Heslo : TNChybnePole::Zadne);
        EXPECT_EQ(OverNoveHeslo(p.heslo, p.znovu, z), p.pole);
        std::vector<std::string> texty;
        // Both checks report to the same recorder, so the texts come in call order: the single
        // field first, then the pair. For "abc" and "abd" the first check is silent and one text
        // remains.
        for (const auto& m : z.Zpravy()) {
            texty.push_back(m.Text);
        }
        std::vector<std::string> ocekavane;
        if (p.jedno) {
            ocekavane.push_back(p.jedno);
        }
        ocekavane.push_back(p.nove);
        EXPECT_EQ(texty, ocekavane);
    }
}

TEST_F(Uzivatele, PrihlaseniPodleHesla) {
    ASSERT_EQ(uzivatele.VytvorUcet("bez", "Bez hesla", "", ""), 0);
    ASSERT_EQ(uzivatele.VytvorUcet("eva", "Eva", "Heslo1", "Heslo1"), 1);
    struct Pripad {
        int index;
        const char* heslo;
        const char* zprava;
    };
    // An account without a password refuses "x" too, so empty does not mean that anything goes.
    // "heslo1" against "Heslo1" shows that case counts in passwords. The row with -1 expects the
    // message about no selection, not the one about a wrong password.
    const std::vector<Pripad> pripady = {
        {0, "", nullptr},
        {0, "x", "Zadali jste špatné heslo!"},
        {1, "heslo1", "Zadali jste špatné heslo!"},
        {1, "", "Zadali jste špatné heslo!"},
        {-1, "", "Není vybrán žádný uživatel!"},
        {1, "Heslo1", nullptr},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::to_string(p.index) + p.heslo);
        // Clears what creating the accounts and the previous row left behind, so the count of one
        // below belongs to this login.
        zpravy.Vymaz();
        EXPECT_EQ(uzivatele.Prihlas(p.index, p.heslo, false, true), p.zprava == nullptr);
        if (p.zprava) {
            ASSERT_EQ(zpravy.Zpravy().size(), 1u);
            EXPECT_EQ(zpravy.Zpravy()[0], test::OcekavanaZprava(p.zprava, "Chyba"));
        } else {
            EXPECT_EQ(uzivatele.AktualniUzivatel(), p.index);
        }
    }
    // Remember-password off: choosing the account later leaves the box empty.
    EXPECT_EQ(uzivatele.HesloProPrihlaseni(1), "");
    // A login stores both flags along with selecting the account: true fills the box next time,
    // false turns automatic login off.
    ASSERT_TRUE(uzivatele.Prihlas(1, "Heslo1", true, false));
    EXPECT_EQ(uzivatele.HesloProPrihlaseni(1), "Heslo1");
    EXPECT_FALSE(uzivatele.Uzivatel(1).PrihlasovatAutomaticky);
}

// A users file is outside input: a hash in it that asks for more work than the program
// ever spends is a wrong password, refused at once, even for the password it was made of.
TEST_F(Uzivatele, PrilisNakladnyHashJeSpatneHeslo) {
    const TNNarocnostHashe nejmene = TNNarocnostHashe::Nejnizsi();
    struct Pripad {
        const char* nazev;
        TNNarocnostHashe narocnost;
        bool prihlasi;
    };
    // The first row is the control: the same file layout with an affordable hash logs in. The
    // refusal in the second row can then come just from the operation count, one above the
    // interactive level, as its memory stays at the lowest.
    const std::vector<Pripad> pripady = {
        {"vlastni", nejmene, true},
        {"pruchody navic", {TNNarocnostHashe::Interaktivni().Operace + 1, nejmene.Pamet}, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const std::string hash = HashHesla("Heslo1", p.narocnost);
        ASSERT_FALSE(hash.empty());
        // A field with this mark holds a hash and no copy for the login box. The length 4 is
        // needed for the leading zero byte. The file has to be built by hand, since the costly
        // hash is not one the list under test made.
        Zapis(StavitelSouboru(0, 2)
                  .Ucet("admin", "Admin", "", "", true, true)
                  .Ucet("eva", "Eva", std::string("\0OH1", 4) + hash, "", false, false)
                  .Konec());
        TNUzivatele u(&zpravy, &ochrana);
        ASSERT_EQ(u.NactiUzivatele(slozka.Cesta()), TNVysledekUzivatelu::Nacteno);
        zpravy.Vymaz();
        EXPECT_EQ(u.Prihlas(1, "Heslo1", false, true), p.prihlasi);
        if (!p.prihlasi) {
            ASSERT_EQ(zpravy.Zpravy().size(), 1u);
            EXPECT_EQ(zpravy.Zpravy()[0].Text, "Zadali jste špatné heslo!");
        }
    }
}

TEST_F(Uzivatele, ZmenyUctuOveriHeslo) {
    ASSERT_EQ(uzivatele.VytvorUcet("eva", "Eva", "Heslo1", "Heslo1"), 0);
    zpravy.Vymaz();
    // Three refusals by different routes: "Heslo2" has a valid form but does not match, "zz" is
    // stopped by the length check before any comparison, and "" passes the form check, as an
    // account may have no password, and then fails to match.
    EXPECT_FALSE(uzivatele.ZmenHeslo(0, "Heslo2", "Nove1", "Nove1"));
    EXPECT_EQ(zpravy.Zpravy().back().Text, "Zadali jste špatné Původní heslo!");
    EXPECT_FALSE(uzivatele.ZmenJmeno(0, "zz", "Evka"));
    EXPECT_EQ(zpravy.Zpravy().back().Text, "Heslo je příliš krátké!\nMinimální délka Hesla jsou 3 znaky.");
    EXPECT_FALSE(uzivatele.ZmenNavodnyText(0, "", "pes"));
    EXPECT_EQ(zpravy.Zpravy().back().Text, "Zadali jste špatné heslo!");
    EXPECT_EQ(uzivatele.Uzivatel(0).CeleJmeno.Pohled(), "Eva");

    ASSERT_TRUE(uzivatele.ZmenNavodnyText(0, "Heslo1", "jméno psa"));
    EXPECT_EQ(uzivatele.Uzivatel(0).NavodnyText.Utf8(), "jméno psa");
    EXPECT_EQ(zpravy.Zpravy().back().Text, "Návodný text byl úspěšně změněn.");
    ASSERT_TRUE(uzivatele.ZmenJmeno(0, "Heslo1", "Eva Černá"));
    EXPECT_EQ(zpravy.Zpravy().back().Titulek, "Hotovo");
    // An empty new password is allowed and leaves the stored field truly empty, so the account has
    // no password from then on.
    ASSERT_TRUE(uzivatele.ZmenHeslo(0, "Heslo1", "", ""));
    EXPECT_TRUE(uzivatele.Uzivatel(0).Heslo.Prazdny());
    EXPECT_EQ(zpravy.Zpravy().back().Text, "Heslo bylo úspěšně změněno.");
}

class MazaniUctu : public Uzivatele {
protected:
    std::filesystem::path SlozkaEvy() const { return SlozkaUctu(slozka.Cesta(), "eva"); }
    // Puts admin at index 0 and eva at index 1, with the four account files in eva's folder and
    // one file in admin's to show that a neighbour is left alone. The folder has to exist before
    // the streams open, as they do not create it. Clearing the messages at the end lets the tests
    // count from zero.
    void SetUp() override {
        ASSERT_EQ(uzivatele.VytvorUcet("admin", "Admin", "", ""), 0);
        ASSERT_EQ(uzivatele.VytvorUcet("eva", "Eva", "Heslo1", "Heslo1"), 1);
        for (const char* n : {"archiv.dat", "kontakty.dat", "setup.dat", "sms_log.txt"}) {
            std::filesystem::create_directories(SlozkaEvy());
            std::ofstream(SlozkaEvy() / (std::string("diskotar1.") + n)) << "x";
        }
        std::filesystem::create_directories(slozka / "diskotar1_admin");
        std::ofstream(slozka / "diskotar1_admin" / "diskotar1.setup.dat") << "admin";
        zpravy.Vymaz();
    }
};

TEST_F(MazaniUctu, SmazeJenSvouSlozku) {
    // The answer has to be ready before the call, because VymazUcet asks while it runs. Two
    // messages result: the question and then the outcome, which uses the full name "Eva" and not
    // the account name.
    zpravy.Odpovez(TNOdpoved::Ano);
    ASSERT_TRUE(uzivatele.VymazUcet(1, "Heslo1", slozka.Cesta()));
    EXPECT_FALSE(std::filesystem::exists(SlozkaEvy()));
    EXPECT_TRUE(std::filesystem::exists(slozka / "diskotar1_admin" / "diskotar1.setup.dat"));
    EXPECT_EQ(uzivatele.Pocet(), 1);
    EXPECT_EQ(uzivatele.NajdiUzivatele("eva"), -1);
    ASSERT_EQ(zpravy.Zpravy().size(), 2u);
    EXPECT_EQ(zpravy.Zpravy()[0].Titulek, "Vymazání uživatelského účtu");
    EXPECT_EQ(zpravy.Zpravy()[1].Text, "Lokální uživatelský účet \"Eva\" byl úspěšně vymazán.");
}

// Deletion goes by the account's own files and not by the whole folder. The database, cover and
// backup therefore survive, the folder stays because of them, and the closing message says where
// they are.
TEST_F(MazaniUctu, DatabazeObalyAZalohaVeSlozceZustanou) {
    const std::filesystem::path databaze = SlozkaEvy() / "diskotar1.diskotar.dtb";
    const std::filesystem::path obal = SlozkaEvy() / "obaly_diskotar1.diskotar" / "1.jpg";
    const std::filesystem::path zaloha = SlozkaEvy() / "20270102_1200_filmy.dtb";
    std::filesystem::create_directories(obal.parent_path());
    for (const auto& p : {databaze, obal, zaloha}) {
        std::ofstream(p) << "data";
    }
    zpravy.Odpovez(TNOdpoved::Ano);
    ASSERT_TRUE(uzivatele.VymazUcet(1, "Heslo1", slozka.Cesta()));
    EXPECT_EQ(uzivatele.NajdiUzivatele("eva"), -1);
    for (const auto& p : {databaze, obal, zaloha}) {
        EXPECT_TRUE(std::filesystem::exists(p)) << p;
    }
    for (const char* n : {"archiv.dat", "kontakty.dat", "setup.dat", "sms_log.txt"}) {
        EXPECT_FALSE(std::filesystem::exists(SlozkaEvy() / (std::string("diskotar1.") + n))) << n;
    }
    ASSERT_EQ(zpravy.Zpravy().size(), 2u);
    EXPECT_EQ(zpravy.Zpravy()[1].Text,
              "Lokální uživatelský účet \"Eva\" byl úspěšně vymazán.\nSoubory, které k účtu nepatří "
              "(databáze, obaly, zálohy), zůstaly ve složce:\n" +
                  SlozkaEvy().string());
}

TEST_F(MazaniUctu, OdkazMistoSlozkySeNesleduje) {
    DocasnaSlozka venku;
    std::ofstream(venku / "cenne.dat") << "data";
    std::filesystem::remove_all(SlozkaEvy());
    // The first argument is the target and the second the link. The link takes the place of eva's
    // folder, so a deletion that followed it would reach the file in venku.
    std::filesystem::create_directory_symlink(venku.Cesta(), SlozkaEvy());
    ASSERT_TRUE(uzivatele.VymazUzivatele(1, slozka.Cesta()));
    EXPECT_TRUE(std::filesystem::exists(venku / "cenne.dat"));
}

TEST_F(MazaniUctu, OdmitnutiSpatneHesloANeplatnyIndex) {
    zpravy.Odpovez(TNOdpoved::Ne);
    EXPECT_FALSE(uzivatele.VymazUcet(1, "Heslo1", slozka.Cesta()));
    // Declining leaves just the question in the record: no error and no outcome.
    EXPECT_EQ(zpravy.Zpravy().size(), 1u);
    zpravy.Odpovez(TNOdpoved::Ano);
    EXPECT_FALSE(uzivatele.VymazUcet(1, "Heslo2", slozka.Cesta()));
    EXPECT_EQ(zpravy.Zpravy().back().Text, "Zadali jste špatné heslo!");
    EXPECT_TRUE(std::filesystem::exists(SlozkaEvy()));
    EXPECT_EQ(uzivatele.Pocet(), 2);

    // VymazUzivatele asks nothing and takes no password. With two accounts index 5 is out of
    // range, so it must report that and return false.
    EXPECT_FALSE(uzivatele.VymazUzivatele(5, slozka.Cesta()));
    EXPECT_EQ(zpravy.Zpravy().back().Text,
              "Lokální uživatelský účet nemohl být vymazán, protože ID účtu nebylo nalezeno!\n");
}

TEST_F(MazaniUctu, UcetBezSlozkySeSmazeTakeAAktualniSePosune) {
    std::filesystem::remove_all(SlozkaEvy());
    // Makes index 1 the current one. Removing index 0 then moves eva from 1 to 0, and the current
    // index has to follow her; left at 1 it would point past the end. Removing the last account,
    // whose folder is already gone, must still succeed and set the current index to -1.
    ASSERT_TRUE(uzivatele.Prihlas(1, "Heslo1", false, false));
    ASSERT_TRUE(uzivatele.VymazUzivatele(0, slozka.Cesta()));
    EXPECT_FALSE(std::filesystem::exists(slozka / "diskotar1_admin"));
    EXPECT_EQ(uzivatele.AktualniUzivatel(), 0);
    EXPECT_EQ(uzivatele.JmenoAktualniho().Pohled(), "eva");
    ASSERT_TRUE(uzivatele.VymazUzivatele(0, slozka.Cesta()));
    EXPECT_EQ(uzivatele.Pocet(), 0);
    EXPECT_EQ(uzivatele.AktualniUzivatel(), -1);
}

}  // namespace
}  // namespace diskotar
