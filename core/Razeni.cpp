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

}  // namespace

void SeradPodleTextu(const TNCommon& common, std::span<int32_t> poradi,
                     const std::function<std::string_view(int32_t)>& text, bool vzestupne) {
    std::vector<Klic> klice;
    klice.reserve(poradi.size());
    // Every text's weights with its terminating zero, side by side, so that ties
    // of the packed prefix are settled without going back to the texts.
    std::vector<int16_t> vahy;
    for (const int32_t p : poradi) {
        const std::string_view t = text(p);
        klice.push_back({Predpona(common, t), static_cast<int32_t>(t.size()), p, vahy.size()});
        for (const char ch : t) {
            vahy.push_back(static_cast<int16_t>(common.Vaha(static_cast<uint8_t>(ch))));
        }
        vahy.push_back(static_cast<int16_t>(common.Vaha(0)));
    }
    // Negative, zero or positive exactly as TNCommon::PorovnejTexty of the two texts.
    auto porovnej = [&](const Klic& a, const Klic& b) -> int {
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
        const int16_t* va = vahy.data() + a.vahy;
        const int16_t* vb = vahy.data() + b.vahy;
        for (int32_t i = kPozic; i < n; ++i) {
            if (va[i] != vb[i]) {
                return va[i] - vb[i];
            }
        }
        return 0;
    };
    if (vzestupne) {
        std::stable_sort(klice.begin(), klice.end(),
                         [&](const Klic& a, const Klic& b) { return porovnej(a, b) < 0; });
    } else {
        std::stable_sort(klice.begin(), klice.end(),
                         [&](const Klic& a, const Klic& b) { return porovnej(a, b) > 0; });
    }
    for (size_t i = 0; i < klice.size(); ++i) {
        poradi[i] = klice[i].pozice;
    }
}

}  // namespace diskotar
