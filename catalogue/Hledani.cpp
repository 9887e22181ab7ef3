#include "catalogue/Hledani.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "catalogue/TNMediaList.h"
#include "catalogue/Zalozky.h"

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define DISKOTAR_SSE2 1
#endif

namespace diskotar {

namespace {

constexpr bool JePismeno(uint8_t c) noexcept {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// How common a byte (lower case) is in Czech text, most common first; bytes not
// listed are the rarest. Only the speed of the scan depends on it.
constexpr std::array<uint8_t, 256> Cetnosti() {
    constexpr std::string_view kPoradi =
        " eoainstrvlkdmpucyzhjb\xED\xE1\xE9\xEC\xFD\xF8\xE8\x9E\x9A\xF9\xFAgfwxq,.-0123456789";
    std::array<uint8_t, 256> c{};
    for (auto& x : c) {
        x = 255;
    }
    for (size_t i = 0; i < kPoradi.size(); ++i) {
        c[static_cast<uint8_t>(kPoradi[i])] = static_cast<uint8_t>(i);
    }
    return c;
}

constexpr std::array<uint8_t, 256> kCetnost = Cetnosti();

const TNString& PoleZaznamu(const TNMediaItem& z, int32_t pole) noexcept {
    switch (pole) {
        case HledatNazev:
            return z.Nazev;
        case HledatPuvodniNazev:
            return z.PuvodniNazev;
        case HledatInterpret:
            return z.Interpret;
        case HledatPopis:
            return z.Popis;
        case HledatPoznamka:
            return z.Poznamka;
        case HledatJazyk:
            return z.Jazyk;
        default:
            return z.ZemePuvodu;
    }
}

}  // namespace

TNHledanyText::TNHledanyText(std::string_view text) : m_vzor(text), m_maska(text.size(), '\0') {
    for (size_t i = 0; i < m_vzor.size(); ++i) {
        const auto c = static_cast<uint8_t>(m_vzor[i]);
        if (JePismeno(c)) {
            m_vzor[i] = static_cast<char>(c | 0x20);
            m_maska[i] = 0x20;
        }
    }
    auto vzacnost = [this](size_t i) { return kCetnost[static_cast<uint8_t>(m_vzor[i])]; };
    for (size_t i = 1; i < m_vzor.size(); ++i) {
        if (vzacnost(i) > vzacnost(m_kotva)) {
            m_kotva = i;
        }
    }
    m_kotva2 = m_kotva;
    for (size_t i = 0; i < m_vzor.size(); ++i) {
        if (i != m_kotva && (m_kotva2 == m_kotva || vzacnost(i) > vzacnost(m_kotva2))) {
            m_kotva2 = i;
        }
    }
}

// For a lower-case letter p, (b | 0x20) == p holds exactly for b == p and for its
// upper case (p - 0x20): the fold of A-Z without a table. Other bytes carry the
// mask 0 and must be equal.
bool TNHledanyText::ZbytekSouhlasi(const uint8_t* zacatek) const noexcept {
    const auto* v = reinterpret_cast<const uint8_t*>(m_vzor.data());
    const auto* m = reinterpret_cast<const uint8_t*>(m_maska.data());
    for (size_t i = 0; i < m_vzor.size(); ++i) {
        if ((zacatek[i] | m[i]) != v[i]) {
            return false;
        }
    }
    return true;
}

bool TNHledanyText::Vyskyt(std::string_view pole) const noexcept {
    const size_t m = m_vzor.size();
    const size_t n = pole.size();
    if (m == 0 || n < m) {
        return false;
    }
    const auto* t = reinterpret_cast<const uint8_t*>(pole.data());
    const size_t konec = n - m + 1;  // match starts lie in [0, konec)
#ifdef DISKOTAR_SSE2
    // Sixteen starts at a time, by their two anchor bytes t[start + k] and
    // t[start + k2]. A block at start i reads t[i + k .. i + k + 15] (k2 alike),
    // inside the field while i + 16 <= konec.
    const size_t k = m_kotva;
    const size_t k2 = m_kotva2;
    const __m128i hledany = _mm_set1_epi8(m_vzor[k]);
    const __m128i maska = _mm_set1_epi8(m_maska[k]);
    const __m128i hledany2 = _mm_set1_epi8(m_vzor[k2]);
    const __m128i maska2 = _mm_set1_epi8(m_maska[k2]);
    auto kandidati = [&](const uint8_t* blok, const uint8_t* blok2) {
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(blok));
        const __m128i b2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(blok2));
        return static_cast<uint32_t>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(b, maska), hledany),
                                            _mm_cmpeq_epi8(_mm_or_si128(b2, maska2), hledany2))));
    };
    auto over = [&](size_t i, uint32_t bity) {
        for (; bity != 0; bity &= bity - 1) {
            if (ZbytekSouhlasi(t + i + static_cast<size_t>(std::countr_zero(bity)))) {
                return true;
            }
        }
        return false;
    };
    if (konec < 16) {
        // A short field: its anchor bytes copied into blocks, the rest masked
        // off, instead of a byte loop whose end is hard to predict.
        alignas(16) uint8_t blok[16] = {};
        alignas(16) uint8_t blok2[16] = {};
        std::memcpy(blok, t + k, konec);
        std::memcpy(blok2, t + k2, konec);
        return over(0, kandidati(blok, blok2) & ((1u << konec) - 1));
    }
    size_t i = 0;
    for (; i + 16 <= konec; i += 16) {
        if (over(i, kandidati(t + i + k, t + i + k2))) {
            return true;
        }
    }
    if (i == konec) {
        return false;
    }
    // The last starts: one block ending at the last start, without the starts
    // the loop has tested already.
    const size_t posledni = konec - 16;
    return over(posledni, kandidati(t + posledni + k, t + posledni + k2) & ~((1u << (i - posledni)) - 1));
#else
    const size_t k = m_kotva;
    const auto vk = static_cast<uint8_t>(m_vzor[k]);
    const auto mk = static_cast<uint8_t>(m_maska[k]);
    for (size_t i = 0; i < konec; ++i) {
        if ((t[i + k] | mk) == vk && ZbytekSouhlasi(t + i)) {
            return true;
        }
    }
    return false;
#endif
}

bool TNHledanyText::Vyskyt(const TNMediaItem& zaznam, int32_t pole) const noexcept {
    if (pole >= HledatNazev && pole <= HledatZemePuvodu) {
        return Vyskyt(PoleZaznamu(zaznam, pole).Pohled());
    }
    if (pole == HledatVsude) {
        for (int32_t p = HledatNazev; p <= HledatZemePuvodu; ++p) {
            if (Vyskyt(PoleZaznamu(zaznam, p).Pohled())) {
                return true;
            }
        }
    }
    return false;
}

bool ShodujeSe(const TNMediaItem& zaznam, const TNString& hledany, int32_t pole) {
    return TNHledanyText(hledany.Pohled()).Vyskyt(zaznam, pole);
}

std::vector<int32_t> NajdiZaznamy(const TNMediaList& db, const TNString& hledany, int32_t pole,
                                  const std::function<void(int32_t)>& prubeh) {
    const TNHledanyText text(hledany.Pohled());
    const int32_t pocet = db.Pocet();
    const int32_t krok = std::max(1, (pocet + 99) / 100);
    // A large catalogue is searched in parts on threads, each waiting for its own memory.
    const int32_t casti = PocetCasti(pocet);
    // The scan itself is quick; what it waits for is memory: the records' fields and
    // their texts elsewhere. Asking for them a few records ahead lets those waits overlap.
    constexpr int32_t kZaznamNapred = 8;
    constexpr int32_t kTextNapred = 4;
    const int32_t prvniPole = pole == HledatVsude ? HledatNazev : pole;
    const int32_t posledniPole = pole == HledatVsude ? HledatZemePuvodu : pole;
    // The records od .. po - 1; the first part reports the progress of all, as the parts
    // advance alike.
    const auto hledej = [&](int32_t od, int32_t po) {
        const bool hlasi = od == 0;
        std::vector<int32_t> ids;
        int32_t dalsiHlaseni = 0;
        for (int32_t i = od; i < po; ++i) {
            if (const int32_t dosazeno = (i - od) * casti; hlasi && prubeh && dosazeno >= dalsiHlaseni) {
                prubeh(std::min(pocet - 1, dosazeno));
                dalsiHlaseni += krok;
            }
#if defined(__GNUC__)
            if (i + kZaznamNapred < po && prvniPole >= HledatNazev && posledniPole <= HledatZemePuvodu) {
                const TNMediaItem& dalsi = db.Zaznamy[static_cast<size_t>(i + kZaznamNapred)];
                for (int32_t p = prvniPole; p <= posledniPole; ++p) {
                    __builtin_prefetch(&PoleZaznamu(dalsi, p));
                }
                const TNMediaItem& blizsi = db.Zaznamy[static_cast<size_t>(i + kTextNapred)];
                for (int32_t p = prvniPole; p <= posledniPole; ++p) {
                    __builtin_prefetch(PoleZaznamu(blizsi, p).Data());
                }
            }
#endif
            const TNMediaItem& z = db.Zaznamy[static_cast<size_t>(i)];
            if (text.Vyskyt(z, pole)) {
                ids.push_back(z.ID);
            }
        }
        return ids;
    };
    std::vector<int32_t> ids;
    for (const std::vector<int32_t>& cast : PoCastech(pocet, hledej)) {
        ids.insert(ids.end(), cast.begin(), cast.end());
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

void PouzijVysledek(TNMediaList& db, std::span<const int32_t> ids) {
    std::vector<int32_t> serazene;
    if (!std::is_sorted(ids.begin(), ids.end())) {
        serazene.assign(ids.begin(), ids.end());
        std::sort(serazene.begin(), serazene.end());
        ids = serazene;
    }
    // IDs are mostly 1 .. the number of records ever made: a mark per ID in their range
    // answers each record at once. A range far wider than the catalogue is searched instead.
    const int64_t nejmensi = ids.empty() ? 0 : ids.front();
    const int64_t rozsah = ids.empty() ? 0 : int64_t{ids.back()} - nejmensi + 1;
    if (rozsah > 0 && rozsah <= 8 * static_cast<int64_t>(db.Zaznamy.size()) + 64) {
        std::vector<bool> nalezene(static_cast<size_t>(rozsah));
        for (const int32_t id : ids) {
            nalezene[static_cast<size_t>(id - nejmensi)] = true;
        }
        for (auto& z : db.Zaznamy) {
            const int64_t misto = z.ID - nejmensi;
            z.Nalezeny = misto >= 0 && misto < rozsah && nalezene[static_cast<size_t>(misto)];
        }
    } else {
        for (auto& z : db.Zaznamy) {
            z.Nalezeny = std::binary_search(ids.begin(), ids.end(), z.ID);
        }
    }
    db.HledaniAktivni = true;
    db.Filtry[ZalozkaHledani].Zastaraly = true;
}

}  // namespace diskotar
