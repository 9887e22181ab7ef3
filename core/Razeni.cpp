#include "core/Razeni.h"

#include <algorithm>
#include <bit>
#include <future>
#include <system_error>
#include <thread>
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

// How many consecutive parts a set of n texts is worked on in: one below 40 000, otherwise
// one per 20 000, at most four and at most the computer's threads.
size_t PocetCasti(size_t n) {
    constexpr size_t kNaCast = 20000;
    const size_t vlaken = std::max(1u, std::thread::hardware_concurrency());
    return std::clamp<size_t>(std::min(n / kNaCast, vlaken), 1, 4);
}

// prace(od, po) for the parts of 0 .. n - 1, the first on this thread, the others on threads of
// their own (here, where none can be started); returns when every part is done.
template <class Prace>
void VeCastech(size_t n, const Prace& prace) {
    const size_t casti = PocetCasti(n);
    // A future of std::async waits for its thread when destroyed.
    std::vector<std::future<void>> ostatni;
    for (size_t k = 1; k < casti; ++k) {
        const size_t od = n * k / casti;
        const size_t po = n * (k + 1) / casti;
        try {
            ostatni.push_back(std::async(std::launch::async, prace, od, po));
        } catch (const std::system_error&) {
            ostatni.push_back(std::async(std::launch::deferred, prace, od, po));
        }
    }
    prace(0, n / casti);
    for (auto& f : ostatni) {
        f.get();
    }
}

// The packed keys and weights of a set of texts, with the comparison that settles every tie
// exactly as TNCommon::PorovnejTexty would.
class KliceTextu {
public:
    KliceTextu(const TNCommon& common, std::span<const int32_t> poradi,
               const std::function<std::string_view(int32_t)>& text) {
        // Where each text's weights go is known first, so that the weights of parts of a
        // large set can be written on threads side by side.
        std::vector<std::string_view> texty(poradi.size());
        m_klice.resize(poradi.size());
        size_t vahy = 0;
        for (size_t j = 0; j < poradi.size(); ++j) {
            texty[j] = text(poradi[j]);
            m_klice[j] = {0, static_cast<int32_t>(texty[j].size()), poradi[j], vahy};
            vahy += texty[j].size() + 1;
        }
        m_vahy.resize(vahy);
        VeCastech(poradi.size(), [&](size_t od, size_t po) {
            for (size_t j = od; j < po; ++j) {
                const std::string_view t = texty[j];
                m_klice[j].predpona = Predpona(common, t);
                int16_t* v = m_vahy.data() + m_klice[j].vahy;
                for (const char ch : t) {
                    *v++ = static_cast<int16_t>(common.Vaha(static_cast<uint8_t>(ch)));
                }
                *v = static_cast<int16_t>(common.Vaha(0));
            }
        });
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

    // Stable, so equal texts keep their order in both directions. A large set (a start sorts
    // the whole catalogue's first tab here) is sorted in consecutive parts on threads and the
    // parts merged, each merge taking the earlier part's text first among equal ones: the
    // same order as one stable sort.
    void Serad(bool vzestupne) {
        const auto drive = [this, vzestupne](const Klic& a, const Klic& b) {
            const int r = Porovnej(a, b);
            return vzestupne ? r < 0 : r > 0;
        };
        const size_t casti = PocetCasti(m_klice.size());
        const auto misto = [&](size_t k) {
            return m_klice.begin() + static_cast<std::ptrdiff_t>(m_klice.size() * std::min(k, casti) / casti);
        };
        VeCastech(m_klice.size(), [&](size_t od, size_t po) {
            std::stable_sort(m_klice.begin() + static_cast<std::ptrdiff_t>(od),
                             m_klice.begin() + static_cast<std::ptrdiff_t>(po), drive);
        });
        for (size_t sirka = 2; sirka / 2 < casti; sirka *= 2) {
            for (size_t od = 0; od + sirka / 2 < casti; od += sirka) {
                std::inplace_merge(misto(od), misto(od + sirka / 2), misto(od + sirka), drive);
            }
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
