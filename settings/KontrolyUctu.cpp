/*
 * Judges user names and passwords typed on the account pages, shows a message for the first rule
 * broken and returns the box to correct. A check counts characters by decoding the UTF-8 text,
 * compares the count with the limits, and then decodes the text again to test its characters
 * against the allowed set. The two-box password checks judge the first box fully before comparing
 * it with the repetition. No state is kept between calls.
 */
#include "settings/KontrolyUctu.h"

#include <string>

#include "platform/IZpravy.h"

namespace diskotar {

namespace {

// The limits are inclusive and count characters, not bytes. The message texts below spell out the
// same numbers, so both have to change together.
constexpr size_t MinDelkaJmena = 3;
constexpr size_t MaxDelkaJmena = 128;
constexpr size_t MinDelkaHesla = 3;
constexpr size_t MaxDelkaHesla = 35;

bool JeAsciiPismenoCislo(char32_t z) noexcept {
    return (z >= U'a' && z <= U'z') || (z >= U'A' && z <= U'Z') || (z >= U'0' && z <= U'9');
}

// Decodes the next character; a byte that does not start a valid sequence stands for itself,
// so it still fails the character checks.
char32_t DalsiZnak(std::string_view s, size_t& i) noexcept {
    const auto b = static_cast<unsigned char>(s[i]);
    // The top bits of the lead byte give the length of the sequence. For C4 8D, 0xC4 >> 5 is 6, so
    // n is 2; the mask 0x7F >> 2 keeps the value 4, and (4 << 6) | 0x0D gives U+010D.
    size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t z = n == 1 ? b : b & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        // A wrong continuation byte moves i on by one byte, not by n, so the bytes after the lead
        // byte are decoded again as possible starts of their own.
        if ((c >> 6) != 2) {
            ++i;
            return 0xFFFD;
        }
        z = (z << 6) | (c & 0x3F);
    }
    i += n;
    return z;
}

// DalsiZnak advances i by at least one byte, so the loop ends without a step of its own. Empty
// text passes; callers catch it by the minimum length or by a separate test.
template <typename Povoleny>
bool VseZnakyPovolene(std::string_view s, Povoleny povoleny) noexcept {
    for (size_t i = 0; i < s.size();) {
        if (!povoleny(DalsiZnak(s, i))) {
            return false;
        }
    }
    return true;
}

struct ZpravyHesla {
    const char* kratke;
    const char* dlouhe;
    const char* znaky;
};

TNChybnePole OverJednoHeslo(std::string_view heslo, const ZpravyHesla& z, IZpravy& zpravy) {
    const size_t n = PocetZnaku(heslo);
    // Length is judged before the characters, and one message at most is shown: "a" is too short,
    // while "ab!" has the 3 characters needed and fails on the exclamation mark.
    const char* chyba = n < MinDelkaHesla                               ? z.kratke
                        : n > MaxDelkaHesla                             ? z.dlouhe
                        : !VseZnakyPovolene(heslo, JePovolenyZnakHesla) ? z.znaky
                                                                        : nullptr;
    if (chyba) {
        zpravy.Chyba(chyba);
        return TNChybnePole::Heslo;
    }
    return TNChybnePole::Zadne;
}

TNChybnePole OverDvojici(std::string_view heslo, std::string_view znovu, const ZpravyHesla& z,
                         const char* ruzna, IZpravy& zpravy) {
    if (OverJednoHeslo(heslo, z, zpravy) != TNChybnePole::Zadne) {
        return TNChybnePole::Heslo;
    }
    // Reached only with an acceptable first password, so the user is not told of a mismatch while
    // the password itself still breaks a rule.
    if (heslo != znovu) {
        zpravy.Chyba(ruzna);
        return TNChybnePole::HesloZnovu;
    }
    return TNChybnePole::Zadne;
}

}  // namespace

size_t PocetZnaku(std::string_view utf8) noexcept {
    size_t n = 0;
    // Each decoding step counts as one character while DalsiZnak moves i: "Žák" takes 5 bytes and
    // gives 3.
    for (size_t i = 0; i < utf8.size(); ++n) {
        DalsiZnak(utf8, i);
    }
    return n;
}

bool JePovolenyZnakJmena(char32_t z) noexcept {
    return JeAsciiPismenoCislo(z) || z == U'_' || z == U'-' || z == U'.';
}

// With ASCII letters and digits alone, an accepted password has as many bytes as characters, at
// most 35.
bool JePovolenyZnakHesla(char32_t z) noexcept {
    return JeAsciiPismenoCislo(z);
}

bool JeBezpecneJmenoSlozky(std::string_view jmeno) noexcept {
    return !jmeno.empty() && VseZnakyPovolene(jmeno, JePovolenyZnakJmena);
}

TNChybnePole OverUzivatelskeJmeno(std::string_view jmeno, IZpravy& zpravy) {
    const size_t n = PocetZnaku(jmeno);
    const char* chyba =
        n < MinDelkaJmena
            ? "Uživatelské jméno je příliš krátké!\nMinimální délka Uživatelského jména jsou 3 znaky."
        : n > MaxDelkaJmena
            ? "Uživatelské jméno je příliš dlouhé!\nMaximální délka Uživatelského jména je 128 znaků."
        : !VseZnakyPovolene(jmeno, JePovolenyZnakJmena)
            ? "Uživatelské jméno obsahuje nepovolené znaky!\nPovolené znaky jsou: písmena bez háčků a čárek, "
              "čísla, "
              "podtržítko, pomlčka a tečka."
            : nullptr;
    if (chyba) {
        zpravy.Chyba(chyba);
        return TNChybnePole::Jmeno;
    }
    return TNChybnePole::Zadne;
}

TNChybnePole OverHeslo(std::string_view heslo, IZpravy& zpravy) {
    static constexpr ZpravyHesla z{
        "Heslo je příliš krátké!\nMinimální délka Hesla jsou 3 znaky.",
        "Heslo je příliš dlouhé!\nMaximální délka Hesla je 35 znaků.",
        "Heslo obsahuje nepovolené znaky!\nPovolené znaky jsou: písmena bez háčků a čárek a čísla.",
    };
    return OverJednoHeslo(heslo, z, zpravy);
}

TNChybnePole OverNoveHeslo(std::string_view heslo, std::string_view znovu, IZpravy& zpravy) {
    static constexpr ZpravyHesla z{
        "Nové heslo je příliš krátké!\nMinimální délka hesla jsou 3 znaky.",
        "Nové heslo je příliš dlouhé!\nMaximální délka hesla je 35 znaků.",
        "Nové heslo obsahuje nepovolené znaky!\nPovolené znaky jsou: písmena bez háčků a čárek a čísla.",
    };
    return OverDvojici(
        heslo, znovu, z,
        "Nové heslo a Nové heslo (znovu) nejsou stejná!\nObsah polí \"Nové heslo\" a \"Nové heslo "
        "(znovu)\" musí být shodný!",
        zpravy);
}

TNChybnePole OverHesloNovehoUctu(std::string_view heslo, std::string_view znovu, IZpravy& zpravy) {
    static constexpr ZpravyHesla z{
        "Heslo je příliš krátké!\nMinimální délka hesla jsou 3 znaky.",
        "Heslo je příliš dlouhé!\nMaximální délka hesla je 35 znaků.",
        "Heslo obsahuje nepovolené znaky!\nPovolené znaky jsou: písmena bez háčků a čárek a čísla.",
    };
    return OverDvojici(
        heslo, znovu, z,
        "Heslo a Heslo (znovu) nejsou stejná!\nObsah polí \"Nové heslo\" a \"Heslo (znovu)\" musí být "
        "shodný!",
        zpravy);
}

}  // namespace diskotar
