#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "catalogue/BinarniPole.h"
#include "catalogue/TNMediaItem.h"
#include "catalogue/TNMediaPujcky.h"

namespace diskotar {
namespace {

// The smallest-size count bounds how many elements a reader allocates before it
// reads them; it must be the size of the smallest element that really reads, or
// valid files are refused (too large) or counts go unchecked (too small).

template <class T>
constexpr bool KonciKolekci = false;
template <>
constexpr bool KonciKolekci<TNMediaAudioMedium> = true;
template <>
constexpr bool KonciKolekci<TNMediaVideoMedium> = true;

template <class T>
class NejmensiPrvek : public ::testing::Test {};

using Prvky = ::testing::Types<TNMediaAudioStopa, TNMediaAudioMedium, TNMediaVideoStopa, TNMediaVideoMedium,
                               TNMediaVideoPostava, TNMediaKnihaKapitola, TNMediaObal>;
TYPED_TEST_SUITE(NejmensiPrvek, Prvky);

TYPED_TEST(NejmensiPrvek, PopisDavaNejmensiZapisKteryJdePrecist) {
    TNVystup vystup;
    ASSERT_TRUE(TypeParam().Uloz(vystup));
    std::vector<uint8_t> bajty = vystup.Data();
    if constexpr (KonciKolekci<TypeParam>) {
        // The smallest collection is a block of a version that is skipped: the version alone.
        ASSERT_GE(bajty.size(), 6u);
        bajty.resize(bajty.size() - 6);
        bajty.insert(bajty.end(), {0, 0});
    }
    EXPECT_EQ(pole::MinVelikost<TypeParam>(), TypeParam::MinVelikost);
    EXPECT_EQ(bajty.size(), TypeParam::MinVelikost);

    TNVstup vstup(bajty);
    TypeParam prvek;
    EXPECT_TRUE(prvek.Nacti(vstup));
    EXPECT_TRUE(vstup.NaKonci());

    bajty.pop_back();
    TNVstup kratky(bajty);
    EXPECT_FALSE(TypeParam().Nacti(kratky));
}

TEST(NejmensiZaznam, OdpovidaZapsanemuPrazdnemuZaznamu) {
    // Typ 0 has no kind part and a record not lent stores no loan ID; the written
    // covers block holds its count, which the smallest block of a skipped version lacks.
    TNVystup vystup;
    ASSERT_TRUE(TNMediaItem().Uloz(vystup));
    EXPECT_EQ(pole::MinVelikost<TNMediaItem>(2), 80u);
    EXPECT_EQ(vystup.Velikost(), pole::MinVelikost<TNMediaItem>(2) + 4);
    // Version 1 lacks MamShlednuto, PorizovaciCena, Popis, Odeslano, Rezerva3, the covers and Umisteni.
    EXPECT_EQ(pole::MinVelikost<TNMediaItem>(1), 80u - 1 - 2 - 2 - 4 - 4 - 2 - 1);
}

TEST(NejmensiPujcka, PodleVerzeBloku) {
    TNVystup vystup;
    ASSERT_TRUE(TNMediaPujcka().Uloz(vystup));
    EXPECT_EQ(vystup.Velikost(), pole::MinVelikost<TNMediaPujcka>(TNMediaPujcky::VerzeZapisu));
    EXPECT_EQ(pole::MinVelikost<TNMediaPujcka>(3), 56u);
    EXPECT_EQ(pole::MinVelikost<TNMediaPujcka>(2), 55u);  // no Vraceno
    EXPECT_EQ(pole::MinVelikost<TNMediaPujcka>(1), 56u);  // no Kod, titles with 2-byte lengths
    EXPECT_EQ(pole::MinVelikost<TNPolozkaCiselniku>(), 5u);
}

}  // namespace
}  // namespace diskotar
