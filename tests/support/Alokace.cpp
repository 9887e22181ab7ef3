/*
 * Replaces the global unaligned operator new and delete with malloc and free, and sends each new
 * through one function that can record the requested size or refuse the request. The guard objects
 * only set and reset the atomics below, so guards of one kind do not nest: when an inner one ends,
 * the outer one is switched off too. Both failure guards count into the same refusal counter,
 * which each of their constructors resets.
 */
#include "tests/support/Alokace.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> g_sonda{false};
std::atomic<size_t> g_nejvetsi{0};
std::atomic<size_t> g_odMinima{0};        // 0: no minimum
std::atomic<size_t> g_presneVelikost{0};  // 0: no exact size
std::atomic<size_t> g_odmitnuto{0};

void* AlokujNeboNic(size_t n) noexcept {
    // The size is recorded before the refusal check, so a refused request counts towards the
    // maximum too.
    if (g_sonda.load(std::memory_order_relaxed)) {
        size_t dosud = g_nejvetsi.load(std::memory_order_relaxed);
        // A failed exchange reloads dosud, so the loop ends once n is stored or the recorded
        // maximum is at least n.
        while (n > dosud && !g_nejvetsi.compare_exchange_weak(dosud, n, std::memory_order_relaxed)) {
        }
    }
    const size_t minimum = g_odMinima.load(std::memory_order_relaxed);
    const size_t presne = g_presneVelikost.load(std::memory_order_relaxed);
    if ((minimum != 0 && n >= minimum) || (presne != 0 && n == presne)) {
        g_odmitnuto.fetch_add(1, std::memory_order_relaxed);
        return nullptr;
    }
    // malloc(0) may return null, which Alokuj would take for a failure.
    return std::malloc(n ? n : 1);
}

void* Alokuj(size_t n) {
    if (void* p = AlokujNeboNic(n)) {
        return p;
    }
    throw std::bad_alloc();
}

}  // namespace

// Every unaligned form is replaced, so that memory taken by one form always goes back
// to the same allocator (the sanitizers check the pairs).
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

SondaAlokaci::SondaAlokaci() {
    g_nejvetsi.store(0);
    g_sonda.store(true);
}
SondaAlokaci::~SondaAlokaci() {
    g_sonda.store(false);
}
size_t SondaAlokaci::Nejvetsi() const {
    return g_nejvetsi.load();
}

SelhaniAlokaci::SelhaniAlokaci(size_t minimum) {
    g_odmitnuto.store(0);
    // Zero would switch the guard off, so it becomes 1, which refuses all but zero-size requests.
    g_odMinima.store(minimum == 0 ? 1 : minimum);
}
SelhaniAlokaci::~SelhaniAlokaci() {
    g_odMinima.store(0);
}
size_t SelhaniAlokaci::Odmitnuto() const {
    return g_odmitnuto.load();
}

SelhaniAlokace::SelhaniAlokace(size_t velikost) {
    g_odmitnuto.store(0);
    g_presneVelikost.store(velikost);
}
SelhaniAlokace::~SelhaniAlokace() {
    g_presneVelikost.store(0);
}
int SelhaniAlokace::Odmitnuto() const {
    return static_cast<int>(g_odmitnuto.load());
}

}  // namespace diskotar::test
