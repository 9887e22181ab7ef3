/*
 * Stores, changes, searches and serialises texts of Windows-1250 bytes. A short text lies inside
 * the object, a longer one in a separate block followed by two zero bytes; that block comes from
 * malloc or, during reading with an active pool, from the pool. Changes of content therefore first
 * prepare the new bytes and only then give up the old storage, which may be their source. In files
 * a text may have a length prefix and may have its bytes complemented.
 */
#include "core/TNString.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>

#include "core/Cp1250.h"
#include "core/TNVstup.h"
#include "core/TNVystup.h"
#include "core/TNZasobnikTextu.h"

namespace diskotar {

namespace {

// Complements n bytes, eight at a time: most of a database file is inverted text.
void Invertuj(void* cil, const void* zdroj, size_t n) noexcept {
    auto* c = static_cast<unsigned char*>(cil);
    const auto* z = static_cast<const unsigned char*>(zdroj);
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t w;
        // Copying through memcpy allows addresses that are not aligned to 8 bytes. Complementing
        // twice gives the original back, so reading and writing share this function.
        std::memcpy(&w, z + i, 8);
        w = ~w;
        std::memcpy(c + i, &w, 8);
    }
    // Handles the remainder: of 19 bytes, 16 are done above and 3 here.
    for (; i < n; ++i) {
        c[i] = static_cast<unsigned char>(~z[i]);
    }
}

}  // namespace

bool TNString::NastavDelku(int64_t n) {
    // The limit leaves room for the two closing zero bytes within 32 bits.
    if (n < 0 || n > INT32_MAX - 2) {
        return false;
    }
    const auto nova = static_cast<int32_t>(n);
    const int32_t stara = Delka();
    if (nova == stara) {
        return true;
    }
    if (nova <= MaxVnitrni) {
        // Saved aside first, because Vyprazdni gives up the storage that Data points to. The
        // zeroed buffer also supplies the added bytes and the terminator.
        char tmp[MaxVnitrni + 2] = {};
        std::memcpy(tmp, Data(), static_cast<size_t>(std::min(stara, nova)));
        Vyprazdni();
        std::memcpy(Vnitrni(), tmp, sizeof tmp);
        NastavDelkuPole(nova);
        return true;
    }
    char* p = nullptr;
    // Only a block this text owns may go to realloc. An inline or borrowed text is copied to a new
    // block instead. When memory runs out, either way leaves the old text intact.
    if (stara > MaxVnitrni && !Pujceny()) {
        p = static_cast<char*>(std::realloc(Halda(), static_cast<size_t>(nova) + 2));
        if (!p) {
            return false;
        }
    } else {
        p = static_cast<char*>(std::malloc(static_cast<size_t>(nova) + 2));
        if (!p) {
            return false;
        }
        std::memcpy(p, Data(), static_cast<size_t>(std::min(stara, nova)));
    }
    if (nova > stara) {
        std::memset(p + stara, 0, static_cast<size_t>(nova - stara));
    }
    p[nova] = 0;
    p[nova + 1] = 0;
    // Nothing is left to free here: realloc has already taken over an owned block, and an inline
    // or borrowed text had none.
    Nuluj();
    NastavHaldu(p);
    NastavDelkuPole(nova);
    return true;
}

// A null pointer is refused and the present text stays; an empty string is a valid value and
// clears it.
bool TNString::Prirad(const char* text) {
    if (!text) {
        return false;
    }
    return Prirad(std::string_view(text));
}

bool TNString::Prirad(std::string_view bajty) {
    if (bajty.size() > static_cast<size_t>(INT32_MAX - 2)) {
        return false;
    }
    // A copy first: the source may live inside this text.
    if (bajty.size() <= static_cast<size_t>(MaxVnitrni)) {
        char tmp[MaxVnitrni + 2] = {};
        std::memcpy(tmp, bajty.data(), bajty.size());
        Vyprazdni();
        std::memcpy(Vnitrni(), tmp, sizeof tmp);
        NastavDelkuPole(static_cast<int32_t>(bajty.size()));
        return true;
    }
    auto* p = static_cast<char*>(std::malloc(bajty.size() + 2));
    if (!p) {
        return false;
    }
    std::memcpy(p, bajty.data(), bajty.size());
    p[bajty.size()] = 0;
    p[bajty.size() + 1] = 0;
    Vyprazdni();
    NastavHaldu(p);
    NastavDelkuPole(static_cast<int32_t>(bajty.size()));
    return true;
}

bool TNString::PriradUtf8(std::string_view utf8) {
    auto text = cp1250::ZUtf8(utf8);
    // Input that cannot be converted leaves the present text unchanged.
    return text && Prirad(std::string_view(*text));
}

TNString TNString::ZUtf8(std::string_view utf8) {
    TNString s;
    // The result of the conversion is not reported, so a failed one gives an empty text.
    s.PriradUtf8(utf8);
    return s;
}

std::string TNString::Utf8() const {
    return cp1250::DoUtf8(Pohled());
}

bool TNString::Nacti(TNVstup& vstup, bool sPrefixem, int bity, bool invertovany, int32_t delka) {
    int32_t n = delka;
    if (sPrefixem) {
        // A negative maximum means a prefix width that is not supported; it is refused before
        // anything is read.
        if (MaxDelka(bity) < 0) {
            return false;
        }
        n = vstup.NactiCislo(bity / 8);
    }
    // Covers both a negative prefix from the file and a negative delka from the caller.
    if (n < 0) {
        return false;
    }
    // A length beyond the bytes that remain cannot be a real text: refuse it
    // rather than allocate for it, so a damaged file never exhausts memory.
    auto bajty = vstup.Vezmi(static_cast<size_t>(n));
    if (bajty.size() != static_cast<size_t>(n)) {
        return false;
    }
    // Straight into fresh storage: reading a catalogue fills millions of texts,
    // and while it reads, long ones come from its pool.
    char* d = nullptr;
    if (n <= MaxVnitrni) {
        Vyprazdni();
        d = Vnitrni();
    } else {
        TNZasobnikTextu* zasobnik = TNZasobnikTextu::Aktualni();
        const size_t velikost = static_cast<size_t>(n) + 2;
        d = zasobnik ? zasobnik->Alokuj(velikost) : static_cast<char*>(std::malloc(velikost));
        if (!d) {
            return false;
        }
        d[n] = 0;
        d[n + 1] = 0;
        Vyprazdni();
        NastavHaldu(d);
        // Marks a block from the pool as borrowed, because such a block must not go to realloc or
        // free.
        m_s[4] = zasobnik ? 1 : 0;
    }
    NastavDelkuPole(n);
    const uint8_t* zdroj = bajty.data();
    if (invertovany) {
        Invertuj(d, zdroj, static_cast<size_t>(n));
    } else if (n) {
        std::memcpy(d, zdroj, static_cast<size_t>(n));
    }
    return true;
}

bool TNString::Uloz(TNVystup& vystup, bool sPrefixem, int bity, bool invertovany, const char* pole) const {
    const int32_t n = Delka();
    if (sPrefixem) {
        const int64_t maximum = MaxDelka(bity);
        if (maximum < 0) {
            return false;
        }
        // A text too long for its prefix is refused whole: the error is recorded and neither
        // prefix nor bytes are written.
        if (n > maximum) {
            vystup.NastavChybu(pole, maximum, true);
            return false;
        }
        vystup.UlozCislo(n, bity / 8);
    }
    const char* d = Data();
    if (invertovany) {
        // The bytes are complemented straight into the space added to the output, without a
        // temporary copy.
        Invertuj(vystup.Pripoj(static_cast<size_t>(n)), d, static_cast<size_t>(n));
    } else {
        vystup.UlozBajty(d, static_cast<size_t>(n));
    }
    return true;
}

TNNalez TNString::Najdi(const TNString& vzor, int32_t start, bool zaVyskytem, bool velikostPismen) const {
    const int32_t m = vzor.Delka();
    const int32_t n = Delka();
    // Subtracting from n avoids the overflow that start + m could cause. An empty pattern finds
    // nothing.
    if (start < 0 || m == 0 || start > n || m > n - start) {
        return {};
    }
    const auto* t = reinterpret_cast<const uint8_t*>(Data());
    const auto* v = reinterpret_cast<const uint8_t*>(vzor.Data());
    // Folds only A to Z, so letters with diacritics match only in the same case even when case is
    // ignored.
    auto mala = [](uint8_t c) -> uint8_t {
        return (c >= 'A' && c <= 'Z') ? static_cast<uint8_t>(c + 32) : c;
    };
    for (int32_t i = start; i <= n - m; ++i) {
        int32_t k = 0;
        if (velikostPismen) {
            while (k < m && t[i + k] == v[k]) {
                ++k;
            }
        } else {
            while (k < m && mala(t[i + k]) == mala(v[k])) {
                ++k;
            }
        }
        if (k == m) {
            // Searching "abcabc" for "ca" gives 2, or 4 with zaVyskytem, which can serve as the
            // start of the next search.
            return {true, zaVyskytem ? i + m : i};
        }
    }
    return {};
}

void TNString::OdstranDiakritiku() noexcept {
    // Windows-1250 letters with diacritics of Czech and their base letters.
    static constexpr struct {
        uint8_t z, na;
    } kTabulka[] = {
        {0xE1, 'a'}, {0xE8, 'c'}, {0xEF, 'd'}, {0xE9, 'e'}, {0xEC, 'e'}, {0xED, 'i'},
        {0xF2, 'n'}, {0xF3, 'o'}, {0xF8, 'r'}, {0x9A, 's'}, {0x9D, 't'}, {0xFA, 'u'},
        {0xF9, 'u'}, {0xFD, 'y'}, {0x9E, 'z'}, {0xC1, 'A'}, {0xC8, 'C'}, {0xCF, 'D'},
        {0xC9, 'E'}, {0xCC, 'E'}, {0xCD, 'I'}, {0xD2, 'N'}, {0xD3, 'O'}, {0xD8, 'R'},
        {0x8A, 'S'}, {0x8D, 'T'}, {0xDA, 'U'}, {0xD9, 'U'}, {0xDD, 'Y'}, {0x8E, 'Z'},
    };
    // Built once, on first use. It starts as the identity, so bytes not in the table stay as they
    // are.
    static const auto kMapa = [] {
        std::array<uint8_t, 256> m{};
        for (int i = 0; i < 256; ++i) {
            m[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
        }
        for (const auto& p : kTabulka) {
            m[p.z] = p.na;
        }
        return m;
    }();
    char* d = Data();
    for (int32_t i = 0, n = Delka(); i < n; ++i) {
        // One byte replaces one byte, so the length stays. The cast matters where char is signed:
        // 0xE1 would otherwise be a negative index.
        d[i] = static_cast<char>(kMapa[static_cast<uint8_t>(d[i])]);
    }
}

}  // namespace diskotar
