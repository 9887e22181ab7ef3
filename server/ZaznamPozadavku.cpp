#include "server/ZaznamPozadavku.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>

namespace diskotar::server {

namespace {

void Hex(std::string& cil, const char* format, uint32_t hodnota) {
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), format, hodnota);
    cil += text.data();
}

// The length of the valid UTF-8 sequence at the start of text and its code point; 0 when the
// bytes are no UTF-8 (also an overlong form, a surrogate or a value above U+10FFFF).
size_t Znak(std::string_view text, uint32_t& kod) {
    const auto b = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char prvni = b(0);
    struct Tvar {
        unsigned char Od, Do, Maska;
        size_t Delka;
        uint32_t Nejmensi;
    };
    static constexpr std::array<Tvar, 3> kTvary{{
        {0xC2, 0xDF, 0x1F, 2, 0x80},
        {0xE0, 0xEF, 0x0F, 3, 0x800},
        {0xF0, 0xF4, 0x07, 4, 0x10000},
    }};
    const auto* tvar = std::find_if(kTvary.begin(), kTvary.end(),
                                    [prvni](const Tvar& t) { return prvni >= t.Od && prvni <= t.Do; });
    if (tvar == kTvary.end()) {
        return 0;
    }
    const size_t delka = tvar->Delka;
    const uint32_t nejmensi = tvar->Nejmensi;
    kod = prvni & tvar->Maska;
    if (text.size() < delka) {
        return 0;
    }
    for (size_t i = 1; i < delka; ++i) {
        if ((b(i) & 0xC0u) != 0x80u) {
            return 0;
        }
        kod = (kod << 6) | (b(i) & 0x3Fu);
    }
    if (kod < nejmensi || kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF)) {
        return 0;
    }
    return delka;
}

bool Neviditelny(uint32_t kod) {
    return (kod >= 0x80 && kod <= 0x9F) || kod == 0x2028 || kod == 0x2029 || kod == 0x200E || kod == 0x200F ||
           (kod >= 0x202A && kod <= 0x202E) || (kod >= 0x2066 && kod <= 0x2069) || kod == 0xFEFF;
}

}  // namespace

std::string ProZaznam(std::string_view text) {
    std::string vysledek;
    vysledek.reserve(text.size());
    while (!text.empty()) {
        const auto bajt = static_cast<unsigned char>(text.front());
        if (bajt > 0x20 && bajt < 0x7F) {
            if (bajt == '\\') {
                vysledek += '\\';
            }
            vysledek += static_cast<char>(bajt);
            text.remove_prefix(1);
            continue;
        }
        uint32_t kod = 0;
        const size_t delka = bajt < 0x80 ? 0 : Znak(text, kod);
        if (delka == 0) {
            Hex(vysledek, "\\x%02X", bajt);
            text.remove_prefix(1);
        } else {
            if (Neviditelny(kod)) {
                Hex(vysledek, "\\u{%04X}", kod);
            } else {
                vysledek.append(text.substr(0, delka));
            }
            text.remove_prefix(delka);
        }
    }
    return vysledek;
}

}  // namespace diskotar::server
