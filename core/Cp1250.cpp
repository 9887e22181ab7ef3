/*
 * Converts text between Windows-1250 bytes and Unicode through one forward table and a reverse
 * table derived from it, so the two directions cannot disagree. Reading UTF-8 goes through a
 * single strict decoder that advances a caller's index; its result is then looked up in the
 * reverse table. The strict conversion gives up at the first character it cannot map, while the
 * lenient one substitutes and carries on. The tables are constants, so the functions share no
 * mutable state.
 */
#include "core/Cp1250.h"

#include <array>

namespace diskotar::cp1250 {

namespace {

// Unicode of every Windows-1250 byte. The five bytes the code page leaves
// undefined map to the C1 controls of the same number, as Windows itself does,
// so every byte sequence survives a round trip through Unicode.
constexpr std::array<char16_t, 256> kUnicode = {
    0x0000, 0x0001, 0x0002, 0x0003, 0x0004, 0x0005, 0x0006, 0x0007, 0x0008, 0x0009, 0x000A, 0x000B, 0x000C,
    0x000D, 0x000E, 0x000F, 0x0010, 0x0011, 0x0012, 0x0013, 0x0014, 0x0015, 0x0016, 0x0017, 0x0018, 0x0019,
    0x001A, 0x001B, 0x001C, 0x001D, 0x001E, 0x001F, 0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026,
    0x0027, 0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F, 0x0030, 0x0031, 0x0032, 0x0033,
    0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F, 0x0040,
    0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047, 0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D,
    0x004E, 0x004F, 0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057, 0x0058, 0x0059, 0x005A,
    0x005B, 0x005C, 0x005D, 0x005E, 0x005F, 0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F, 0x0070, 0x0071, 0x0072, 0x0073, 0x0074,
    0x0075, 0x0076, 0x0077, 0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x007F, 0x20AC, 0x0081,
    0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D,
    0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122, 0x0161, 0x203A,
    0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8,
    0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5,
    0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2,
    0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC,
    0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9,
    0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6,
    0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

struct ZpetnaTabulka {
    // Unicode below U+2200 to byte + 1 (0 = not representable).
    std::array<uint16_t, 0x2200> bajt{};
    // Runs at compile time, where an index outside the array is a compile error; the largest code
    // in the table, U+2122, fits below the 0x2200 limit.
    constexpr ZpetnaTabulka() {
        for (int b = 0; b < 256; ++b) {
            // The shift by one keeps byte 0 apart from an empty slot: U+0160 is byte 0x8A and is
            // stored as 0x8B.
            bajt[kUnicode[b]] = static_cast<uint16_t>(b + 1);
        }
    }
};
constexpr ZpetnaTabulka kZpet;

// Three bytes are enough because the characters passed in come from kUnicode, none above U+FFFF.
// The euro sign U+20AC becomes E2 82 AC.
void PridejUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace

char16_t NaUnicode(uint8_t bajt) {
    return kUnicode[bajt];
}

int ZUnicode(char32_t znak) {
    // Must come before the lookup, since a decoded character can be as high as U+10FFFF.
    if (znak >= kZpet.bajt.size()) {
        return -1;
    }
    return static_cast<int>(kZpet.bajt[znak]) - 1;
}

std::string DoUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (char ch : text) {
        // Where char is signed, bytes from 0x80 up would be negative indexes without the cast.
        PridejUtf8(out, kUnicode[static_cast<uint8_t>(ch)]);
    }
    return out;
}

// The lead byte gives the number of continuation bytes and the top bits of the character; each
// continuation byte then adds six bits. For C4 8C, c starts as 4 and ends as 0x10C. C0 and C1
// could only begin overlong forms, and F5 and above only values past U+10FFFF, so they are refused
// at once.
std::optional<char32_t> DalsiZnak(std::string_view utf8, size_t& i) {
    const auto b0 = static_cast<uint8_t>(utf8[i]);
    char32_t c = 0;
    int dalsi = 0;
    if (b0 < 0x80) {
        c = b0;
    } else if ((b0 & 0xE0) == 0xC0 && b0 >= 0xC2) {
        c = b0 & 0x1F;
        dalsi = 1;
    } else if ((b0 & 0xF0) == 0xE0) {
        c = b0 & 0x0F;
        dalsi = 2;
    } else if ((b0 & 0xF8) == 0xF0 && b0 <= 0xF4) {
        c = b0 & 0x07;
        dalsi = 3;
    } else {
        dalsi = -1;
    }
    // Moving on even for a bad lead byte guarantees progress, which the loops of the callers
    // depend on to end.
    ++i;
    if (dalsi < 0) {
        return std::nullopt;
    }
    for (int k = 0; k < dalsi; ++k, ++i) {
        // The offending byte is not consumed, so the next call reads it as a lead byte: C3
        // followed by "A" fails once and then yields "A".
        if (i >= utf8.size() || (static_cast<uint8_t>(utf8[i]) & 0xC0) != 0x80) {
            return std::nullopt;
        }
        c = (c << 6) | (static_cast<uint8_t>(utf8[i]) & 0x3F);
    }
    // Overlong forms and surrogates are not characters.
    if ((dalsi == 2 && (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))) ||
        (dalsi == 3 && (c < 0x10000 || c > 0x10FFFF))) {
        return std::nullopt;
    }
    return c;
}

std::optional<std::string> ZUtf8(std::string_view utf8, size_t* chybnaPozice) {
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        // Kept because the decoder moves i even when it fails, and the reported offset has to be
        // where the character starts.
        const size_t zacatek = i;
        const std::optional<char32_t> c = DalsiZnak(utf8, i);
        // Malformed input and an unmappable character both end as -1; a zero byte is a valid
        // result, hence the test for below zero.
        const int b = c ? ZUnicode(*c) : -1;
        if (b < 0) {
            if (chybnaPozice) {
                *chybnaPozice = zacatek;
            }
            return std::nullopt;
        }
        out.push_back(static_cast<char>(b));
    }
    return out;
}

// Exact matches are copied, and the base-letter table is consulted only when the reverse lookup
// fails. The flag is only ever set, so the caller must clear it beforehand.
std::string ZUtf8Nejblizsi(std::string_view utf8, bool* zmeneno) {
    // The base letter of each Latin letter from U+00C0 to U+017F; "?" for the signs among them.
    constexpr std::string_view kZaklad =
        "AAAAAAACEEEEIIIIDNOOOOO?OUUUUY?saaaaaaaceeeeiiiidnooooo?ouuuuy?y"
        "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiIiJjKkkLlLlLlL"
        "lLlNnNnNnnNnOoOoOoOoRrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
    // Guards the index below: a letter missing from the string would shift the ones after it and
    // let the last index run past the end.
    static_assert(kZaklad.size() == 0x180 - 0xC0);
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const std::optional<char32_t> c = DalsiZnak(utf8, i);
        const int b = c ? ZUnicode(*c) : -1;
        if (b >= 0) {
            out.push_back(static_cast<char>(b));
            continue;
        }
        if (zmeneno) {
            *zmeneno = true;
        }
        // U+00F1 gives index 0x31, which holds "n"; the check on c comes first because a malformed
        // sequence has no value to compare.
        out.push_back(c && *c >= 0xC0 && *c < 0x180 ? kZaklad[*c - 0xC0] : '?');
    }
    return out;
}

}  // namespace diskotar::cp1250
