#include "core/VelkaPamet.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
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
constexpr int VychoziPridavek = 128 * 1024;
// The largest mmap threshold glibc accepts.
constexpr int MaxPrahMmap = 32 * 1024 * 1024;
constexpr size_t MaxHalda = size_t{1} << 30;
}  // namespace

TNHaldaProNacteni::TNHaldaProNacteni(size_t velikost) noexcept {
    velikost = std::min(velikost, MaxHalda);
    if (velikost < 4 * VelkaStranka) {
        return;
    }
    // The heap grows by the whole size at once (the allocator's pad) and is advised
    // before anything in it is touched: a page the allocator wrote to first would keep
    // its 2 MiB stretch on small pages. It stays with the process until the load has
    // used it (the return threshold), and is then carved into the records' pieces.
    const size_t volnaNahore = mallinfo2().keepcost;
    if (volnaNahore + 65536 >= static_cast<size_t>(MaxPrahMmap) ||
        mallopt(M_TRIM_THRESHOLD, static_cast<int>(velikost + velikost / 2)) != 1) {
        return;
    }
    m_pripravena = true;
    if (mallopt(M_TOP_PAD, static_cast<int>(velikost)) != 1 || mallopt(M_MMAP_THRESHOLD, MaxPrahMmap) != 1) {
        mallopt(M_TOP_PAD, VychoziPridavek);
        return;
    }
    const auto konecPred = reinterpret_cast<uintptr_t>(sbrk(0));
    void* p = std::malloc(volnaNahore + 65536);
    const auto konecPo = reinterpret_cast<uintptr_t>(sbrk(0));
    // Only where the heap really grew by about that much (it may have had to move
    // elsewhere): from the end of the block that made it grow.
    if (p && konecPo >= konecPred + velikost / 2) {
        const uintptr_t od = reinterpret_cast<uintptr_t>(p) + volnaNahore + 65536 + 64;
        if (konecPo > od) {
            PoradVelkouPamet(reinterpret_cast<void*>(od), konecPo - od);
        }
    }
    std::free(p);
    mallopt(M_TOP_PAD, VychoziPridavek);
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
