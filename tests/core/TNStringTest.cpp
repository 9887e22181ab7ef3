/*
 * Checks the text type that holds Windows-1250 bytes, together with the conversions between that
 * code page and UTF-8. Texts are written to an in-memory writer behind a length prefix and read
 * back from the bytes it collected, so most storage tests cover both directions at once. Refusals
 * count as much as successes: a bad length, a null pointer, a damaged prefix or an unmappable
 * character has to be reported by the return value. The conversion tests use tables of cases, each
 * run under a trace that names the failing row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Cp1250.h"
#include "core/TNString.h"
#include "core/TNVstup.h"
#include "core/TNVystup.h"

namespace diskotar {
namespace {

std::vector<uint8_t> Bajty(std::initializer_list<int> b) {
    std::vector<uint8_t> v;
    for (int x : b) {
        v.push_back(static_cast<uint8_t>(x));
    }
    return v;
}

TEST(TNString, EmptyAndShortAndLongTextsKeepTheirBytesAndTwoZeros) {
    for (int n : {0, 1, 9, 10, 11, 12, 100, 70000}) {
        SCOPED_TRACE(n);
        std::string s;
        for (int i = 0; i < n; ++i) {
            // The factor 7 puts a zero at i = 0 and then at each multiple of 256, since 256 * 7 is
            // 0 in the low byte. A length found by searching for the first zero would therefore
            // come out as 0.
            s.push_back(static_cast<char>(i * 7));  // zero bytes inside the text too
        }
        TNString t(s);
        EXPECT_EQ(t.Delka(), n);
        EXPECT_EQ(t.Pohled(), s);
        // These two reads lie past the counted length on purpose: the terminator is two zero bytes
        // and is not part of Delka().
        EXPECT_EQ(t.Data()[n], 0);
        EXPECT_EQ(t.Data()[n + 1], 0);
        TNString kopie = t;
        TNString presun = std::move(kopie);
        EXPECT_EQ(presun, t);
        EXPECT_TRUE(kopie.Prazdny());  // NOLINT(bugprone-use-after-move): a moved-from text is empty
    }
}

TEST(TNString, NastavDelkuKeepsPrefixAcrossStorageKindsAndRefusesNegative) {
    TNString t("abcdefghijklmnop");
    ASSERT_TRUE(t.NastavDelku(5));
    EXPECT_EQ(t.Pohled(), "abcde");
    ASSERT_TRUE(t.NastavDelku(14));
    // The text had 16 characters before it was cut to 5, so growing to 14 must give 9 zeros and
    // not the old "fghij...". The explicit 14 is needed because a view built from the bare literal
    // would end at the first zero.
    EXPECT_EQ(t.Pohled(), std::string_view("abcde\0\0\0\0\0\0\0\0\0", 14));
    EXPECT_FALSE(t.NastavDelku(-1));
    EXPECT_EQ(t.Delka(), 14);
    // The cast selects the pointer overload. The length checked two lines below shows that neither
    // this refusal nor the self-assignment lost the text.
    EXPECT_FALSE(t.Prirad(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(t.Prirad(t));  // self-assignment keeps the text
    EXPECT_EQ(t.Delka(), 14);
}

TEST(TNString, EvaAsInvertedText16IsTheDocumentedBytes) {
    TNVystup w;
    ASSERT_TRUE(TNString("Eva").Uloz(w, true, 16, true));
    // The 16-bit count 3 comes first, low byte first, and is not inverted. Only the text is: 'E'
    // 0x45 becomes 0xBA, 'v' 0x76 becomes 0x89, 'a' 0x61 becomes 0x9E.
    EXPECT_EQ(w.Data(), Bajty({0x03, 0x00, 0xBA, 0x89, 0x9E}));

    TNVstup r(w.Data());
    TNString t;
    ASSERT_TRUE(t.Nacti(r, true, 16, true));
    EXPECT_EQ(t.Pohled(), "Eva");
}

TEST(TNString, RoundTripOverEveryPrefixWidth) {
    for (int bity : {8, 16, 24, 32}) {
        for (bool inv : {false, true}) {
            SCOPED_TRACE(testing::Message() << bity << " inverted " << inv);
            TNVystup w;
            ASSERT_TRUE(TNString().Uloz(w, true, bity, inv));
            ASSERT_TRUE(TNString("P\xF8\xED"
                                 "li\x9A")
                            .Uloz(w, true, bity, inv));
            // Two prefixes and six text bytes, the empty text adding only its prefix: 16 bits give
            // 2 * 2 + 6 = 10, 32 bits give 14.
            EXPECT_EQ(w.Velikost(), static_cast<size_t>(bity / 8 * 2 + 6));
            TNVstup r(w.Data());
            // The first target starts non-empty, so reading a zero length has to clear it and not
            // just leave it alone.
            TNString a("x"), b;
            ASSERT_TRUE(a.Nacti(r, true, bity, inv));
            ASSERT_TRUE(b.Nacti(r, true, bity, inv));
            EXPECT_TRUE(a.Prazdny());
            EXPECT_EQ(b.Pohled(),
                      "P\xF8\xED"
                      "li\x9A");
            EXPECT_FALSE(r.Preteceni());
        }
    }
}

TEST(TNString, Prefix16Of65535ReadsWholeAndTooLongTextIsRefusedByTheWriter) {
    TNString dlouhy;
    // 65535 is 0xFFFF, the largest count a 16-bit prefix holds; taken as a signed number it would
    // be -1 and be refused.
    ASSERT_TRUE(dlouhy.NastavDelku(65535));
    TNVystup w;
    ASSERT_TRUE(dlouhy.Uloz(w, true, 16, false));
    TNVstup r(w.Data());
    TNString t;
    ASSERT_TRUE(t.Nacti(r, true, 16, false));
    EXPECT_EQ(t.Delka(), 65535);

    TNString prilis(std::string(256, 'a'));
    TNVystup w8;
    // 256 characters are one more than an 8-bit prefix can count. The last argument is the field
    // name that the writer's error record carries.
    EXPECT_FALSE(prilis.Uloz(w8, true, 8, true, "Nazev"));
    EXPECT_TRUE(w8.Chyba());
    EXPECT_EQ(w8.ChybaZapisu().Pole, "Nazev");
    EXPECT_EQ(w8.ChybaZapisu().Maximum, 255);
    EXPECT_TRUE(w8.ChybaZapisu().Text);
    EXPECT_EQ(w8.Velikost(), 0u);  // never a count that differs from the bytes that follow
}

TEST(TNString, ReadingRefusesBadPrefixesAndBodiesBeyondTheFile) {
    struct Pripad {
        const char* nazev;
        std::vector<uint8_t> data;
        int bity;
    };
    // Prefixes are low byte first, so FE FF FF 7F is 2147483646, a positive length with a single
    // byte behind it. The last row has enough data and fails for its width alone.
    const Pripad pripady[] = {
        {"prefix at the end of the file", {}, 16},
        {"negative 32-bit length", Bajty({0xFF, 0xFF, 0xFF, 0xFF}), 32},
        {"length beyond the remaining bytes", Bajty({0x05, 'a', 'b'}), 8},
        {"huge length that must not be allocated", Bajty({0xFE, 0xFF, 0xFF, 0x7F, 'a'}), 32},
        {"prefix width not in 8/16/24/32", Bajty({0x01, 'a'}), 12},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TNVstup r(p.data);
        TNString t("keep");
        EXPECT_FALSE(t.Nacti(r, true, p.bity, true));
    }
}

TEST(TNString, NajdiFoldsOnlyAsciiAndReportsPositions) {
    // Each letter is one byte here, so positions equal letter indexes: "ROCK" starts at 7 and
    // "rock" at 14, in a text of 18.
    const TNString text("Kr\xE1sn\xE9 ROCK a rock");  // "Krásné ROCK a rock"
    struct Pripad {
        const char* vzor;
        int32_t start;
        bool za;
        bool velikost;
        bool nalezeno;
        int32_t pozice;
    };
    // With za set the position is the one just after the match, 7 + 4 = 11. Starting at 8 skips
    // the first match and finds 14. A search that fails, an empty pattern included, reports
    // position 0.
    const Pripad pripady[] = {
        {"rock", 0, false, false, true, 7},
        {"rock", 0, false, true, true, 14},
        {"rock", 0, true, false, true, 11},
        {"rock", 8, false, false, true, 14},
        {"KR\xC1SN\xC9", 0, false, false, false, 0},  // letters with diacritics do not fold
        {"", 0, false, false, false, 0},
        {"rock!", 14, false, false, false, 0},  // longer than the rest
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.vzor);
        const TNNalez n = text.Najdi(TNString(p.vzor), p.start, p.za, p.velikost);
        EXPECT_EQ(n.Nalezeno, p.nalezeno);
        EXPECT_EQ(n.Pozice, p.pozice);
    }
}

TEST(TNString, OdstranDiakritikuMapsCzechLettersOnly) {
    TNString t = TNString::ZUtf8("Příliš žluťoučký kůň úpěl ďábelské ódy ŇŤĎŮÚÉĚÍÓÁŘŠŽČÝ ä");
    t.OdstranDiakritiku();
    // The final "ä" has to survive: it exists in the code page but is not a Czech letter, so it is
    // no part of the mapping.
    EXPECT_EQ(t.Utf8(), "Prilis zlutoucky kun upel dabelske ody NTDUUEEIOARSZCY ä");
}

TEST(Cp1250, EveryByteSurvivesUnicodeAndBack) {
    std::string vse;
    // All 256 values are covered, also those to which Windows-1250 assigns no character, such as
    // 0x81. Each needs a code point of its own or the way back would lose it.
    for (int b = 0; b < 256; ++b) {
        vse.push_back(static_cast<char>(b));
    }
    const std::string utf8 = cp1250::DoUtf8(vse);
    const auto zpet = cp1250::ZUtf8(utf8);
    ASSERT_TRUE(zpet.has_value());
    EXPECT_EQ(*zpet, vse);
    EXPECT_EQ(cp1250::DoUtf8("\x8A\x9E\x80"), "Šž€");
}

TEST(Cp1250, CharactersOutsideTheCodePageAndMalformedUtf8AreRefused) {
    struct Pripad {
        const char* nazev;
        std::string utf8;
        size_t pozice;
    };
    // The position is the byte offset where the offending sequence starts: "ab" followed by a
    // Cyrillic letter gives 2. C0 AF is a two-byte form of "/", and ED A0 80 encodes U+D800, which
    // is no character.
    const Pripad pripady[] = {
        {"Cyrillic", "ab\xD0\x96", 2},         {"emoji", "x\xF0\x9F\x98\x80", 1},
        {"lone continuation byte", "\x80", 0}, {"truncated sequence", "ok\xC5", 2},
        {"overlong slash", "\xC0\xAF", 0},     {"surrogate", "\xED\xA0\x80", 0},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // No case expects 99, so a refusal that forgot to set the position would show.
        size_t poz = 99;
        EXPECT_FALSE(cp1250::ZUtf8(p.utf8, &poz).has_value());
        EXPECT_EQ(poz, p.pozice);
        TNString t("keep");
        EXPECT_FALSE(t.PriradUtf8(p.utf8));
        EXPECT_EQ(t.Pohled(), "keep");
    }
}

TEST(Cp1250, NejblizsiFormaNechaZakladniPismenoAJinakOtaznik) {
    struct Pripad {
        const char* utf8;
        const char* cp1250;  // as UTF-8 again
        bool zmeneno;
    };
    // Characters that the code page has, "ł", "ß" and "×" among them, stay as they are. Others
    // fall back to one base letter, so "Œ" gives "O" and not "OE", or to one "?" per character:
    // the four-byte emoji gives a single mark. Each broken sequence in "ok\xC5 \x80" also gives
    // one, and the space between them is kept.
    const Pripad pripady[] = {
        {"Žluťoučký kůň, łódź, Straße, ľad", "Žluťoučký kůň, łódź, Straße, ľad", false},
        {"Ångström, Señor, Øresund, Œuvre", "Angström, Senor, Oresund, Ouvre", true},
        {"Ŧ ſ İ", "T s I", true},
        {"Жук 😀 × ∞", "??? ? × ?", true},
        {"ok\xC5 \x80", "ok? ?", true},
        {"", "", false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.utf8);
        bool zmeneno = false;
        // The result is converted back to UTF-8 so that the table can hold readable text on both
        // sides.
        EXPECT_EQ(cp1250::DoUtf8(cp1250::ZUtf8Nejblizsi(p.utf8, &zmeneno)), p.cp1250);
        EXPECT_EQ(zmeneno, p.zmeneno);
    }
}

}  // namespace
}  // namespace diskotar
