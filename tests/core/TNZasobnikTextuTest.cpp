#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TNString.h"
#include "core/TNVstup.h"
#include "core/TNVystup.h"
#include "core/TNZasobnikTextu.h"

namespace diskotar {
namespace {

// Texts read while a pool is active borrow their bytes; everything done to them
// afterwards (copy, change, growth, destruction) must leave the pool's memory
// alone and give owned texts. ASan checks that nothing borrowed is ever freed.
TEST(TNZasobnikTextu, BorrowedTextsBehaveLikeOwnedOnes) {
    TNVystup w;
    const std::string dlouhy(40, 'x'), kratky = "kratky";
    TNString(dlouhy).Uloz(w, true, 8, true);
    TNString(kratky).Uloz(w, true, 8, true);
    TNString(std::string(300000, 'y')).Uloz(w, true, 32, false);  // larger than a quarter block

    TNZasobnikTextu zasobnik;
    std::vector<TNString> texty(3);
    {
        const TNZasobnikTextu::Aktivni aktivni(zasobnik);
        TNVstup r(w.Data());
        ASSERT_TRUE(texty[0].Nacti(r, true, 8, true));
        ASSERT_TRUE(texty[1].Nacti(r, true, 8, true));
        ASSERT_TRUE(texty[2].Nacti(r, true, 32, false));
    }
    EXPECT_EQ(TNZasobnikTextu::Aktualni(), nullptr);
    EXPECT_GE(zasobnik.Obsazeno(), 300000u);
    EXPECT_EQ(texty[0].Pohled(), dlouhy);
    EXPECT_EQ(texty[1].Pohled(), kratky);
    EXPECT_EQ(texty[2].Delka(), 300000);

    TNString kopie = texty[0];
    TNString presun = std::move(texty[2]);
    texty[0].Prirad("jiny");
    EXPECT_EQ(kopie.Pohled(), dlouhy);
    ASSERT_TRUE(kopie.NastavDelku(100));
    EXPECT_EQ(kopie.Pohled().substr(0, 40), dlouhy);
    TNString roste = texty[1];
    ASSERT_TRUE(presun.NastavDelku(5));
    EXPECT_EQ(presun.Pohled(), "yyyyy");
    texty.clear();
    kopie.Vyprazdni();
    zasobnik.Vymaz();
    EXPECT_EQ(zasobnik.Obsazeno(), 0u);
    EXPECT_EQ(roste.Pohled(), kratky);
}

TEST(TNZasobnikTextu, TextsReadWithoutAnActivePoolOwnTheirBytes) {
    TNVystup w;
    TNString(std::string(50, 'a')).Uloz(w, true, 8, false);
    TNZasobnikTextu zasobnik;
    TNString t;
    TNVstup r(w.Data());
    ASSERT_TRUE(t.Nacti(r, true, 8, false));
    EXPECT_EQ(zasobnik.Obsazeno(), 0u);
    EXPECT_EQ(t.Delka(), 50);
}

}  // namespace
}  // namespace diskotar
