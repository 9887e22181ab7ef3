#include "core/VelkaPamet.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace diskotar {

void PoradVelkouPamet(void* blok, size_t velikost) noexcept {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    const auto zacatek = reinterpret_cast<uintptr_t>(blok);
    const uintptr_t od = (zacatek + VelkaStranka - 1) & ~(uintptr_t{VelkaStranka} - 1);
    const uintptr_t po = (zacatek + velikost) & ~(uintptr_t{VelkaStranka} - 1);
    if (blok && po > od) {
        ::madvise(reinterpret_cast<void*>(od), po - od, MADV_HUGEPAGE);
    }
#else
    (void)blok;
    (void)velikost;
#endif
}

#if defined(__GLIBC__) && defined(__linux__) && defined(MADV_HUGEPAGE)

namespace {
// The allocator's own defaults, restored afterwards.
constexpr int VychoziPrahMmap = 128 * 1024;
constexpr int VychoziPrahVraceni = 128 * 1024;
// Below the largest mmap threshold glibc accepts, so the pieces come from the heap.
constexpr size_t Kus = size_t{30} << 20;
constexpr size_t MaxHalda = size_t{1} << 30;
}  // namespace

TNHaldaProNacteni::TNHaldaProNacteni(size_t velikost) noexcept {
    velikost = std::min(velikost, MaxHalda);
    if (velikost < 4 * VelkaStranka) {
        return;
    }
    // The freed pieces must stay with the process until the load has used them.
    if (mallopt(M_TRIM_THRESHOLD, static_cast<int>(velikost + Kus)) != 1 ||
        mallopt(M_MMAP_THRESHOLD, static_cast<int>(Kus + VelkaStranka)) != 1) {
        mallopt(M_TRIM_THRESHOLD, VychoziPrahVraceni);
        return;
    }
    m_pripravena = true;
    std::vector<void*> kusy;
    try {
        kusy.reserve(velikost / Kus + 1);
    } catch (...) {
        mallopt(M_MMAP_THRESHOLD, VychoziPrahMmap);
        return;
    }
    for (size_t mame = 0; mame < velikost; mame += Kus) {
        void* p = std::malloc(Kus);
        if (!p) {
            break;
        }
        kusy.push_back(p);
    }
    // Pieces that follow one another (the usual case: the heap grew by each) are one
    // stretch, and the joins between them are advised too; nothing between them that
    // is not theirs.
    std::sort(kusy.begin(), kusy.end(), [](void* a, void* b) {
        return reinterpret_cast<uintptr_t>(a) < reinterpret_cast<uintptr_t>(b);
    });
    for (size_t i = 0; i < kusy.size();) {
        size_t j = i + 1;
        while (j < kusy.size() &&
               reinterpret_cast<uintptr_t>(kusy[j]) - reinterpret_cast<uintptr_t>(kusy[j - 1]) <= Kus + 64) {
            ++j;
        }
        const auto od = reinterpret_cast<uintptr_t>(kusy[i]);
        PoradVelkouPamet(kusy[i], reinterpret_cast<uintptr_t>(kusy[j - 1]) + Kus - od);
        i = j;
    }
    for (void* p : kusy) {
        std::free(p);
    }
    mallopt(M_MMAP_THRESHOLD, VychoziPrahMmap);
}

TNHaldaProNacteni::~TNHaldaProNacteni() {
    if (m_pripravena) {
        mallopt(M_TRIM_THRESHOLD, VychoziPrahVraceni);
    }
}

#else

TNHaldaProNacteni::TNHaldaProNacteni(size_t) noexcept {}
TNHaldaProNacteni::~TNHaldaProNacteni() = default;

#endif

}  // namespace diskotar
