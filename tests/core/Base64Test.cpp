#include <gtest/gtest.h>

#include "core/Base64.h"

namespace diskotar::test {
namespace {

TEST(Base64Test, TestVectorsOfRfc4648GoBothWays) {
    const std::pair<std::string_view, std::string_view> pripady[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string_view("\x00\xff\x10", 3), "AP8Q"},
    };
    for (const auto& [bajty, text] : pripady) {
        SCOPED_TRACE(text);
        EXPECT_EQ(base64::Zakoduj(bajty), text);
        EXPECT_EQ(base64::Dekoduj(text), std::string(bajty));
    }
}

TEST(Base64Test, EveryByteValueSurvives) {
    std::string bajty;
    for (int i = 0; i < 3 * 256 + 1; ++i) {
        bajty.push_back(static_cast<char>(i * 7));
    }
    EXPECT_EQ(base64::Dekoduj(base64::Zakoduj(bajty)), bajty);
}

// Only the canonical form is taken, so a decoded thumbnail is always written back
// as the same text and a database round trip stays byte for byte.
TEST(Base64Test, RefusesAnythingButTheCanonicalForm) {
    const std::string_view chybne[] = {
        "Zg",        // length not a multiple of four
        "Zg=",       // likewise
        "Zh==",      // bits set after the last byte
        "Zm9=",      // likewise with one pad
        "Zm9v!A==",  // character outside the alphabet
        "=Zg=",      // padding at the start
        "Zg==Zg==",  // padding in the middle
        "Z===",      // too much padding
        "Zm 9",      // whitespace
    };
    for (std::string_view text : chybne) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(base64::Dekoduj(text).has_value());
    }
}

}  // namespace
}  // namespace diskotar::test
