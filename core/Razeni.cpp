#include "core/Razeni.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "core/TNCommon.h"

namespace diskotar {

namespace {

constexpr int kPozic = 7;  // 7 positions of 9 bits fill 63 bits
constexpr int kBitu = 9;

struct Klic {
    uint64_t predpona;
    int32_t delka;
    int32_t pozice;
    size_t vahy;  // where the text's weights start in the shared weight array
};

// Each position holds the weight + 2 of the byte there (weights run from -1 to
// 267), the terminating zero of the text at its end, and 0 after it.
uint64_t Predpona(const TNCommon& common, std::string_view t) {
    uint64_t p = 0;
    for (int i = 0; i < kPozic; ++i) {
        uint64_t e = 0;
        if (static_cast<size_t>(i) < t.size()) {
            e = static_cast<uint64_t>(common.Vaha(static_cast<uint8_t>(t[static_cast<size_t>(i)])) + 2);
        } else if (static_cast<size_t>(i) == t.size()) {
            e = static_cast<uint64_t>(common.Vaha(0) + 2);
        }
        p |= e << (kBitu * (kPozic - 1 - i));
    }
    return p;
}

// The packed keys and weights of a set of texts, with the comparison that settles every tie
// exactly as TNCommon::PorovnejTexty would.
class KliceTextu {
public:
    KliceTextu(const TNCommon& common, std::span<const int32_t> poradi,
               const std::function<std::string_view(int32_t)>& text) {
        m_klice.reserve(poradi.size());
        for (const int32_t p : poradi) {
            const std::string_view t = text(p);
            m_klice.push_back({Predpona(common, t), static_cast<int32_t>(t.size()), p, m_vahy.size()});
            for (const char ch : t) {
                m_vahy.push_back(static_cast<int16_t>(common.Vaha(static_cast<uint8_t>(ch))));
            }
            m_vahy.push_back(static_cast<int16_t>(common.Vaha(0)));
        }
    }

    // Negative, zero or positive exactly as TNCommon::PorovnejTexty of the two texts.
    int Porovnej(const Klic& a, const Klic& b) const {
        // Positions the full comparison looks at: one more than the shorter text
        // when the lengths differ (its terminating zero takes part).
        const int32_t n = a.delka == b.delka ? a.delka : std::min(a.delka, b.delka) + 1;
        if (a.predpona != b.predpona) {
            const int nejvyssi = 63 - std::countl_zero(a.predpona ^ b.predpona);
            const int prvniRozdil = kPozic - 1 - nejvyssi / kBitu;
            if (prvniRozdil >= n) {
                return 0;  // the texts agree on every position that is compared
            }
            return a.predpona < b.predpona ? -1 : 1;
        }
        const int16_t* va = m_vahy.data() + a.vahy;
        const int16_t* vb = m_vahy.data() + b.vahy;
        for (int32_t i = kPozic; i < n; ++i) {
            if (va[i] != vb[i]) {
                return va[i] - vb[i];
            }
        }
        return 0;
    }

    // Stable, so equal texts keep their order in both directions.
    void Serad(bool vzestupne) {
        if (vzestupne) {
            std::stable_sort(m_klice.begin(), m_klice.end(),
                             [this](const Klic& a, const Klic& b) { return Porovnej(a, b) < 0; });
        } else {
            std::stable_sort(m_klice.begin(), m_klice.end(),
                             [this](const Klic& a, const Klic& b) { return Porovnej(a, b) > 0; });
        }
    }

    const std::vector<Klic>& Klice() const noexcept { return m_klice; }

private:
    std::vector<Klic> m_klice;
    // Every text's weights with its terminating zero, side by side, so that ties
    // of the packed prefix are settled without going back to the texts.
    std::vector<int16_t> m_vahy;
};

}  // namespace

void SeradPodleTextu(const TNCommon& common, std::span<int32_t> poradi,
                     const std::function<std::string_view(int32_t)>& text, bool vzestupne) {
    KliceTextu klice(common, poradi, text);
    klice.Serad(vzestupne);
    for (size_t i = 0; i < poradi.size(); ++i) {
        poradi[i] = klice.Klice()[i].pozice;
    }
}

std::vector<uint32_t> PoradiTextu(const TNCommon& common, int32_t pocet,
                                  const std::function<std::string_view(int32_t)>& text) {
    std::vector<int32_t> pozice(static_cast<size_t>(std::max(pocet, 0)));
    for (size_t i = 0; i < pozice.size(); ++i) {
        pozice[i] = static_cast<int32_t>(i);
    }
    KliceTextu klice(common, pozice, text);
    klice.Serad(true);
    std::vector<uint32_t> poradi(pozice.size());
    uint32_t cislo = 0;
    const std::vector<Klic>& k = klice.Klice();
    for (size_t i = 0; i < k.size(); ++i) {
        if (i > 0 && klice.Porovnej(k[i - 1], k[i]) != 0) {
            ++cislo;
        }
        poradi[static_cast<size_t>(k[i].pozice)] = cislo;
    }
    return poradi;
}

}  // namespace diskotar
