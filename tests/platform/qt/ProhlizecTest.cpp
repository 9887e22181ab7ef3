#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TNString.h"
#include "platform/qt/Prohlizec.h"

namespace diskotar {
namespace {

// The model's texts are Windows-1250; the cases are written in UTF-8 and converted.
std::string Cp(const char* utf8) {
    // The text is copied into a string of its own, so the result does not depend on how long the
    // TNString lives.
    return std::string(TNString::ZUtf8(utf8).Pohled());
}

// The code is joined with "?" or, if the address already has a query, with "&". A question mark
// after "#" belongs to the fragment, so "/#x?y" still gets "?rf=7" in front of the "#". In a code,
// "&" and "=" are escaped, which keeps "1&x=2" one value, and an empty code still leaves "rf=".
TEST(Prohlizec, ReferrerGoesIntoTheQueryBeforeAnyFragment) {
    struct Pripad {
        const char* url;
        bool pridat;
        const char* kod;
        const char* ocekavana;
    };
    const Pripad pripady[] = {
        {"http://www.example.cz/", false, "123", "http://www.example.cz/"},
        {"http://www.example.cz/", true, "123", "http://www.example.cz/?rf=123"},
        {"http://www.example.cz/a.php?id=5", true, "123", "http://www.example.cz/a.php?id=5&rf=123"},
        {"http://www.example.cz", true, "", "http://www.example.cz?rf="},
        {"http://www.example.cz/n#dole", true, "7", "http://www.example.cz/n?rf=7#dole"},
        {"http://www.example.cz/#x?y", true, "7", "http://www.example.cz/?rf=7#x?y"},
        {"http://www.example.cz/", true, "1&x=2", "http://www.example.cz/?rf=1%26x%3D2"},
    };
    for (const Pripad& p : pripady) {
        // Names the failing row, as all the rows share the same source line.
        SCOPED_TRACE(p.ocekavana);
        EXPECT_EQ(AdresaSReferentem(p.url, p.pridat, p.kod), p.ocekavana);
    }
}

// The single Windows-1250 byte of č must become the two UTF-8 bytes %C4%8D. A space turns into
// "+", a hyphen is escaped as %2D, and "&", "=" and "#" are escaped so that they cannot end the q
// value early.
TEST(Prohlizec, SearchAddressCarriesTheTextAsUtf8) {
    struct Pripad {
        const char* text;  // UTF-8 here, Windows-1250 when passed
        const char* q;
    };
    const Pripad pripady[] = {
        {"", ""},
        {"a b-č", "a+b%2D%C4%8D"},
        {"Žluťoučký kůň", "%C5%BDlu%C5%A5ou%C4%8Dk%C3%BD+k%C5%AF%C5%88"},
        {"a&q=b#c", "a%26q%3Db%23c"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.text);
        EXPECT_EQ(AdresaVyhledavani(Cp(p.text)),
                  std::string("https://www.google.com/search?hl=cs&q=") + p.q + "&lr=");
    }
}

TEST(Prohlizec, OnlyWebAndMailAddressesAreHandedToTheDesktop) {
    struct Pripad {
        const char* url;        // UTF-8 here, Windows-1250 when passed
        const char* ocekavana;  // nullptr: refused
    };
    const Pripad pripady[] = {
        {"http://www.example.cz/a?b=1", "http://www.example.cz/a?b=1"},
        {"https://example.cz", "https://example.cz"},
        {"HTTP://WWW.EXAMPLE.CZ/", "http://www.example.cz/"},
        {"www.example.cz", "http://www.example.cz"},
        {"www.example.cz:8080/x", "http://www.example.cz:8080/x"},
        {"localhost:8080", "http://localhost:8080"},
        {"  https://example.cz/  ", "https://example.cz/"},
        {"mailto:eva@example.cz", "mailto:eva@example.cz"},
        {"http://example.cz/kůň", "http://example.cz/k%C5%AF%C5%88"},
        {"file:///etc/passwd", nullptr},
        {"FILE:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"JavaScript:alert(1)", nullptr},
        {"data:text/html,<b>x</b>", nullptr},
        {"vbscript:msgbox", nullptr},
        {"ftp://example.cz/", nullptr},
        {"smb://server/share", nullptr},
        {"mailto:", nullptr},
        {"http://", nullptr},
        {"http:example.cz", nullptr},
        {"", nullptr},
        {"   ", nullptr},
        {"http://example.cz/\nSet-Cookie: x", nullptr},
        {"http://example.cz/\x7F", nullptr},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.url);
        const std::optional<QUrl> adresa = BezpecnaAdresa(Cp(p.url));
        // ASSERT ends the test on a mismatch, so the comparison below never gets a null ocekavana.
        ASSERT_EQ(adresa.has_value(), p.ocekavana != nullptr);
        if (adresa) {
            EXPECT_EQ(adresa->toEncoded().toStdString(), p.ocekavana);
        }
    }
}

TEST(Prohlizec, OpeningHandsOnlyAllowedAddressesOnAndReportsTheDesktopsAnswer) {
    std::vector<std::string> otevrene;
    bool odpoved = true;
    NahradaOtevreniAdresy nahrada([&](const QUrl& url) {
        otevrene.push_back(url.toEncoded().toStdString());
        return odpoved;
    });

    EXPECT_TRUE(OtevriWebovouStranku("www.example.cz/novinky?id=3", true, "42"));
    // odpoved is still true here, so false can only come from the refusal of the address.
    EXPECT_FALSE(OtevriWebovouStranku("javascript:alert(1)", true, "42"));
    EXPECT_FALSE(OtevriWebovouStranku("file:///etc/passwd", false, ""));
    odpoved = false;
    EXPECT_FALSE(OtevriWebovouStranku("https://example.cz/", false, "42"));
    const std::vector<std::string> ocekavane = {"http://www.example.cz/novinky?id=3&rf=42",
                                                "https://example.cz/"};
    EXPECT_EQ(otevrene, ocekavane);
}

// Replacements nest: the inner one takes the first call, and its end brings the outer one back
// instead of the real desktop, which gives 2 and then 1.
TEST(Prohlizec, ReplacementEndsWithItsScope) {
    std::vector<int> kdo;
    NahradaOtevreniAdresy vnejsi([&](const QUrl&) {
        kdo.push_back(1);
        return true;
    });
    {
        NahradaOtevreniAdresy vnitrni([&](const QUrl&) {
            kdo.push_back(2);
            return true;
        });
        OtevriWebovouStranku("https://example.cz/", false, "");
    }
    OtevriWebovouStranku("https://example.cz/", false, "");
    EXPECT_EQ(kdo, (std::vector<int>{2, 1}));
}

}  // namespace
}  // namespace diskotar
