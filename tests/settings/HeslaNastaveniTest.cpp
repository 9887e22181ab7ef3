/*
 * Checks how passwords in the settings reach the file and come back: encrypted under a key kept in
 * a separate folder, never in clear or merely inverted. Most tests save through one TNSetup,
 * search the raw bytes of the file, then load it through a second TNSetup with the same key,
 * another key or no protection. Old files with inverted values are built record by record to test
 * their conversion. The rest covers values that cannot be opened here and passwords too long to
 * fit once protected.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Soubor.h"
#include "core/TNCommon.h"
#include "core/TNVystup.h"
#include "platform/OchranaDatSodium.h"
#include "settings/TNSetup.h"
#include "tests/support/DocasnaSlozka.h"
#include "tests/support/ZaznamZprav.h"

namespace diskotar {
namespace {

namespace T = TypNastaveni;
using test::DocasnaSlozka;
using test::ZaznamZprav;

struct Heslo {
    const KlicTextu& klic;
    std::string hodnota;
};

// The settings that must be protected, each with a different value so that a byte search points at
// one of them. Other tests rely on the order and the texts: the first entry is the one looked for
// in the old file, and "Zapamatovane-1" is expected by name later on.
const std::vector<Heslo>& Hesla() {
    static const std::vector<Heslo> h = {
        {nastaveni::ZapamatovaneHesloDB, "Zapamatovane-1"},
        {nastaveni::VlozeneHesloDB, "Vlozene-2"},
        {nastaveni::Proxy_Pass, "proxy-heslo-3"},
        {nastaveni::EmailovyUcet_Pass, "posta-4"},
        {nastaveni::EmailovyUcet_SMTP_Pass, "smtp-5"},
        {nastaveni::TokenInstalace, "12:0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"},
    };
    return h;
}

// Flips every bit of every byte, so 0x61 becomes 0x9E, and a second pass gives the original back.
// This is how old settings files hold their passwords.
std::string Invertuj(std::string s) {
    for (char& c : s) {
        c = static_cast<char>(~static_cast<unsigned char>(c));
    }
    return s;
}

// The view is built with an explicit length, so zero bytes in the file do not end the search
// early.
bool Obsahuje(const std::vector<uint8_t>& data, const std::string& co) {
    const std::string_view d(reinterpret_cast<const char*>(data.data()), data.size());
    return d.find(co) != std::string_view::npos;
}

// A failed read is reported here, because the callers mostly check that something is absent, and
// empty data would pass that check. It is EXPECT since ASSERT cannot be used in a function that
// returns a value.
std::vector<uint8_t> Obsah(const std::filesystem::path& p) {
    std::vector<uint8_t> d;
    EXPECT_TRUE(NactiCelySoubor(p, d));
    return d;
}

class HeslaNastaveni : public ::testing::Test {
protected:
    DocasnaSlozka data;
    DocasnaSlozka konfigurace;
    // Built from konfigurace, so it has to be declared after it. The key lives apart from the
    // settings in data, which lets a test pair the same file with another key.
    OchranaDatSodium ochrana{konfigurace.Cesta()};
    std::filesystem::path Soubor() const { return data / TNSetup::NazevSouboru; }
};

TEST_F(HeslaNastaveni, NeverClearInFileAndReadBackWithTheSameKey) {
    TNSetup s(nullptr, &ochrana);
    for (const Heslo& h : Hesla()) {
        ASSERT_GE(s.Nastav(h.klic, TNString(h.hodnota)), 0);
    }
    ASSERT_TRUE(s.Uloz(data.Cesta()));
    const std::vector<uint8_t> bajty = Obsah(Soubor());
    for (const Heslo& h : Hesla()) {
        SCOPED_TRACE(h.klic.Nazev);
        EXPECT_FALSE(Obsahuje(bajty, h.hodnota));
        EXPECT_FALSE(Obsahuje(bajty, Invertuj(h.hodnota)));
    }
    // A second object on the same folder has to take the key from the key file, as a new run of
    // the program would.
    OchranaDatSodium stejnyKlic(konfigurace.Cesta());
    TNSetup znovu(nullptr, &stejnyKlic);
    ASSERT_EQ(znovu.Nacti(data.Cesta()), TNVysledekNastaveni::Nacteno);
    for (const Heslo& h : Hesla()) {
        SCOPED_TRACE(h.klic.Nazev);
        EXPECT_EQ(znovu.Vrat(h.klic).Pohled(), h.hodnota);
    }
}

TEST_F(HeslaNastaveni, OldInvertedValuesAreReadAndRewrittenProtected) {
    TNVystup v;
    // An old file laid out by hand: header, record count in 4 bytes, then for each record a type
    // byte, the name and the value. The value's length prefix is 8 bits wide for Text1 and 16 for
    // the other type used here.
    UlozHlavicku(v, TNSetup::Podpis, 1);
    v.UlozCislo(static_cast<int64_t>(Hesla().size()), 4);
    for (const Heslo& h : Hesla()) {
        v.UlozCislo(h.klic.Typ, 1);
        ASSERT_TRUE(TNString(h.klic.Nazev).Uloz(v, true, 8, true));
        ASSERT_TRUE(TNString(h.hodnota).Uloz(v, true, h.klic.Typ == T::Text1 ? 8 : 16, true));
    }
    ASSERT_TRUE(UlozSouborBezpecne(Soubor(), v.Data()).Ok());
    // Proves that the inverted form really is in the old file. Without this, not finding it after
    // the save would say nothing.
    ASSERT_TRUE(Obsahuje(Obsah(Soubor()), Invertuj(Hesla()[0].hodnota)));

    TNSetup s(nullptr, &ochrana);
    ASSERT_EQ(s.Nacti(data.Cesta()), TNVysledekNastaveni::Nacteno);
    for (const Heslo& h : Hesla()) {
        EXPECT_EQ(s.Vrat(h.klic).Pohled(), h.hodnota);
    }
    // Loading and saving is all the conversion takes; no value is set again in between.
    ASSERT_TRUE(s.Uloz(data.Cesta()));
    const std::vector<uint8_t> bajty = Obsah(Soubor());
    TNSetup znovu(nullptr, &ochrana);
    ASSERT_EQ(znovu.Nacti(data.Cesta()), TNVysledekNastaveni::Nacteno);
    for (const Heslo& h : Hesla()) {
        SCOPED_TRACE(h.klic.Nazev);
        EXPECT_FALSE(Obsahuje(bajty, Invertuj(h.hodnota)));
        EXPECT_FALSE(Obsahuje(bajty, h.hodnota));
        EXPECT_EQ(znovu.Vrat(h.klic).Pohled(), h.hodnota);
    }
}

TEST_F(HeslaNastaveni, ValueProtectedUnderAnotherKeyReadsAsEmpty) {
    TNSetup s(nullptr, &ochrana);
    s.Nastav(nastaveni::Proxy_Pass, TNString("tajne"));
    // An unprotected neighbour, which shows that the file as a whole still loads when one value
    // does not open.
    s.Nastav(nastaveni::Proxy_Host, TNString("proxy.example"));
    ASSERT_TRUE(s.Uloz(data.Cesta()));

    DocasnaSlozka jinyUcet;
    OchranaDatSodium jinyKlic(jinyUcet.Cesta());
    TNSetup jiny(nullptr, &jinyKlic);
    ASSERT_EQ(jiny.Nacti(data.Cesta()), TNVysledekNastaveni::Nacteno);
    EXPECT_EQ(jiny.DelkaTextu(nastaveni::Proxy_Pass), 0);
    EXPECT_EQ(jiny.Vrat(nastaveni::Proxy_Host).Pohled(), "proxy.example");

    // Without any protection at hand the value is not opened either.
    TNSetup bez;
    ASSERT_EQ(bez.Nacti(data.Cesta()), TNVysledekNastaveni::Nacteno);
    EXPECT_EQ(bez.DelkaTextu(nastaveni::Proxy_Pass), 0);
}

// Every protected value that does not open here (another computer's key) is absent for
// the run but goes back to the file as it came; only a value set anew replaces it.
TEST_F(HeslaNastaveni, UnreadableValueIsKeptInTheFileUntilReplaced) {
    TNSetup s(nullptr, &ochrana);
    for (const Heslo& h : Hesla()) {
        s.Nastav(h.klic, TNString(h.hodnota));
    }
    ASSERT_TRUE(s.Uloz(data.Cesta()));

    DocasnaSlozka jinyUcet;
    OchranaDatSodium jinyKlic(jinyUcet.Cesta());
    // The casts give both elements one type, which the braced list needs to be deduced. The null
    // entry is a run with no protection at all.
    for (IOchranaDat* jina : {static_cast<IOchranaDat*>(&jinyKlic), static_cast<IOchranaDat*>(nullptr)}) {
        TNSetup jinde(nullptr, jina);
        ASSERT_EQ(jinde.Nacti(data.Cesta()), TNVysledekNastaveni::Nacteno);
        for (const Heslo& h : Hesla()) {
            SCOPED_TRACE(h.klic.Nazev);
            EXPECT_EQ(jinde.DelkaTextu(h.klic), 0);
            EXPECT_TRUE(jinde.JeNecitelne(h.klic));
        }
        // Saves over the same file, so the second pass reads what the first one wrote and the kept
        // values have to survive both.
        ASSERT_TRUE(jinde.Uloz(data.Cesta()));
    }
    TNSetup doma(nullptr, &ochrana);
    ASSERT_EQ(doma.Nacti(data.Cesta()), TNVysledekNastaveni::Nacteno);
    for (const Heslo& h : Hesla()) {
        SCOPED_TRACE(h.klic.Nazev);
        EXPECT_EQ(doma.Vrat(h.klic).Pohled(), h.hodnota);
    }

    // A new value, even an empty one, is the user's choice and replaces the kept one.
    TNSetup jinde(nullptr, &jinyKlic);
    ASSERT_EQ(jinde.Nacti(data.Cesta()), TNVysledekNastaveni::Nacteno);
    jinde.Nastav(nastaveni::Proxy_Pass, TNString("nove"));
    // Length 0 alone cannot tell an empty password from an unreadable one. JeNecitelne makes the
    // difference, and setting a value, even an empty one, ends the unreadable state.
    jinde.Nastav(nastaveni::VlozeneHesloDB, TNString());
    EXPECT_FALSE(jinde.JeNecitelne(nastaveni::Proxy_Pass));
    ASSERT_TRUE(jinde.Uloz(data.Cesta()));
    TNSetup znovu(nullptr, &ochrana);
    ASSERT_EQ(znovu.Nacti(data.Cesta()), TNVysledekNastaveni::Nacteno);
    EXPECT_EQ(znovu.DelkaTextu(nastaveni::VlozeneHesloDB), 0);
    // The new password was protected under the other key, so now this side cannot open it, while
    // the untouched ZapamatovaneHesloDB still opens.
    EXPECT_TRUE(znovu.JeNecitelne(nastaveni::Proxy_Pass));
    EXPECT_EQ(znovu.Vrat(nastaveni::ZapamatovaneHesloDB).Pohled(), "Zapamatovane-1");
}

TEST_F(HeslaNastaveni, WithoutProtectionPasswordsAreNotWritten) {
    TNSetup s;
    s.Nastav(nastaveni::EmailovyUcet_Pass, TNString("bez-ochrany"));
    // The save succeeds and just leaves the password out; a missing protection does not block the
    // other settings.
    ASSERT_TRUE(s.Uloz(data.Cesta()));
    const std::vector<uint8_t> bajty = Obsah(Soubor());
    EXPECT_FALSE(Obsahuje(bajty, "bez-ochrany"));
    EXPECT_FALSE(Obsahuje(bajty, Invertuj("bez-ochrany")));
    TNSetup znovu(nullptr, &ochrana);
    ASSERT_EQ(znovu.Nacti(data.Cesta()), TNVysledekNastaveni::Nacteno);
    EXPECT_EQ(znovu.DelkaTextu(nastaveni::EmailovyUcet_Pass), 0);
}

TEST_F(HeslaNastaveni, PasswordWhoseProtectedFormWouldNotFitIsRefused) {
    ZaznamZprav zpravy;
    TNSetup s(&zpravy, &ochrana);
    // 255 bytes of a 1-byte prefix less the marker, the nonce and the tag.
    EXPECT_EQ(s.Nastav(nastaveni::EmailovyUcet_Pass, TNString(std::string(212, 'h'))), -1);
    ASSERT_EQ(zpravy.Zpravy().size(), 1u);
    EXPECT_NE(zpravy.Zpravy()[0].Text.find("EmailovyUcet_Pass"), std::string::npos);
    // The message may name the setting but must not quote the password, not even 20 characters of
    // it.
    EXPECT_EQ(zpravy.Zpravy()[0].Text.find(std::string(20, 'h')), std::string::npos);

    ASSERT_GE(s.Nastav(nastaveni::EmailovyUcet_Pass, TNString(std::string(211, 'h'))), 0);
    ASSERT_TRUE(s.Uloz(data.Cesta()));
    TNSetup znovu(nullptr, &ochrana);
    ASSERT_EQ(znovu.Nacti(data.Cesta()), TNVysledekNastaveni::Nacteno);
    EXPECT_EQ(znovu.Vrat(nastaveni::EmailovyUcet_Pass).Pohled(), std::string(211, 'h'));
}

TEST_F(HeslaNastaveni, LongOldValueIsDroppedWithMessageAndTheRestSaved) {
    // An old file may hold a password that fits inverted but not protected.
    TNVystup v;
    UlozHlavicku(v, TNSetup::Podpis, 1);
    v.UlozCislo(2, 4);
    v.UlozCislo(T::Text1, 1);
    ASSERT_TRUE(TNString("VlozeneHesloDB").Uloz(v, true, 8, true));
    // 250 bytes fit a 1-byte length when inverted, but 250 + 44 = 294 do not when protected.
    ASSERT_TRUE(TNString(std::string(250, 'w')).Uloz(v, true, 8, true));
    // Placed after the password on purpose: reading it back as 12 shows that dropping the long
    // value did not cost the records behind it.
    v.UlozCislo(T::Cislo4, 1);
    ASSERT_TRUE(TNString("PocetSpusteni").Uloz(v, true, 8, true));
    v.UlozCislo(12, 4);
    ASSERT_TRUE(UlozSouborBezpecne(Soubor(), v.Data()).Ok());

    ZaznamZprav zpravy;
    TNSetup s(&zpravy, &ochrana);
    ASSERT_EQ(s.Nacti(data.Cesta()), TNVysledekNastaveni::Nacteno);
    ASSERT_TRUE(s.Uloz(data.Cesta()));
    ASSERT_EQ(zpravy.Zpravy().size(), 1u);
    EXPECT_NE(zpravy.Zpravy()[0].Text.find("VlozeneHesloDB"), std::string::npos);
    // A value that cannot be protected must not go back to the file in its old inverted form.
    EXPECT_FALSE(Obsahuje(Obsah(Soubor()), Invertuj(std::string(250, 'w'))));
    TNSetup znovu(nullptr, &ochrana);
    ASSERT_EQ(znovu.Nacti(data.Cesta()), TNVysledekNastaveni::Nacteno);
    EXPECT_EQ(znovu.DelkaTextu(nastaveni::VlozeneHesloDB), 0);
    EXPECT_EQ(znovu.Vrat(nastaveni::PocetSpusteni), 12);
}

}  // namespace
}  // namespace diskotar
