#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TNString.h"
#include "core/TNVstup.h"
#include "core/TNVystup.h"
#include "core/TNZasobnikTextu.h"
#include "core/VymazTajne.h"

namespace diskotar {
namespace {

// A password read from a database file borrows its bytes from the catalogue's text
// pool, which frees nothing until the catalogue goes: the wipe is all that clears them.
TEST(VymazTajne, BorrowedTextClearsThePoolsBytes) {
    const std::string heslo(40, 'h');
    TNVystup w;
    ASSERT_TRUE(TNString(heslo).Uloz(w, true, 8, false));
    TNZasobnikTextu zasobnik;
    TNString text;
    {
        const TNZasobnikTextu::Aktivni aktivni(zasobnik);
        TNVstup r(w.Data());
        ASSERT_TRUE(text.Nacti(r, true, 8, false));
    }
    const char* bajty = text.Data();
    ASSERT_EQ(std::string_view(bajty, heslo.size()), heslo);
    VymazTajne(text);
    EXPECT_TRUE(text.Prazdny());
    EXPECT_EQ(std::string_view(bajty, heslo.size()), std::string(heslo.size(), '\0'));
}

TEST(VymazTajne, ShortAndEmptyTextsEndEmpty) {
    for (const char* s : {"", "kratke", "dlouhe heslo mimo objekt"}) {
        SCOPED_TRACE(s);
        TNString text{std::string_view(s)};
        VymazTajne(text);
        EXPECT_TRUE(text.Prazdny());
        EXPECT_EQ(text.Data()[0], 0);
    }
}

TEST(VymazTajne, ByteBufferKeepsItsSize) {
    std::vector<uint8_t> data{1, 2, 3, 0, 255};
    VymazTajne(data);
    EXPECT_EQ(data, std::vector<uint8_t>(5, 0));
    std::vector<uint8_t> prazdna;
    VymazTajne(prazdna);
    EXPECT_TRUE(prazdna.empty());
}

// The tool keeps a password in one reserved buffer so that no copy is left behind
// by a reallocation: the wipe must neither shrink nor move it.
TEST(VymazTajne, StringKeepsItsBuffer) {
    std::string heslo;
    heslo.reserve(1025);
    heslo = "Tajne123";
    const char* buffer = heslo.data();
    const size_t kapacita = heslo.capacity();
    VymazTajne(heslo);
    EXPECT_TRUE(heslo.empty());
    EXPECT_EQ(heslo.data(), buffer);
    EXPECT_EQ(heslo.capacity(), kapacita);
    EXPECT_EQ(std::string_view(buffer, 8), std::string(8, '\0'));
}

}  // namespace
}  // namespace diskotar
