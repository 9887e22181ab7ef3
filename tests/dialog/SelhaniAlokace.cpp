/*
 * Replaces the program's unaligned new and delete with malloc and free, and makes requests of one
 * chosen byte size fail. The guard object stores that size in a process-wide atomic which the
 * allocation functions read through AlokujNeboNic, and refusals are counted in a second one. Both
 * are shared by all threads, so one guard at a time can be in use.
 */
#include "tests/dialog/SelhaniAlokace.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<size_t> g_velikost{0};
std::atomic<int> g_odmitnuto{0};

void* AlokujNeboNic(size_t n) noexcept {
    const size_t zakazana = g_velikost.load(std::memory_order_relaxed);
    // Zero means that no size is chosen, so a request for 0 bytes is not refused.
    if (zakazana != 0 && n == zakazana) {
        g_odmitnuto.fetch_add(1, std::memory_order_relaxed);
        return nullptr;
    }
    // malloc(0) may return null, which Alokuj would report as bad_alloc.
    return std::malloc(n ? n : 1);
}

void* Alokuj(size_t n) {
    if (void* p = AlokujNeboNic(n)) {
        return p;
    }
    throw std::bad_alloc();
}

}  // namespace

// The test program's replacement of every unaligned allocation function, so that
// memory always goes back to the allocator it came from.
void* operator new(size_t n) {
    return Alokuj(n);
}
void* operator new[](size_t n) {
    return Alokuj(n);
}
void* operator new(size_t n, const std::nothrow_t&) noexcept {
    return AlokujNeboNic(n);
}
void* operator new[](size_t n, const std::nothrow_t&) noexcept {
    return AlokujNeboNic(n);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace diskotar::test {

SelhaniAlokace::SelhaniAlokace(size_t velikost) {
    // The count is cleared before the size is set, so it starts from this guard's own refusals.
    g_odmitnuto.store(0);
    g_velikost.store(velikost);
}

SelhaniAlokace::~SelhaniAlokace() {
    g_velikost.store(0);
}

int SelhaniAlokace::Odmitnuto() const {
    return g_odmitnuto.load();
}

}  // namespace diskotar::test
