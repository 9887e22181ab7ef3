#include "tests/catalogue/SelhaniAlokaci.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// SIZE_MAX: nothing is refused.
std::atomic<size_t> g_minimum{static_cast<size_t>(-1)};
std::atomic<size_t> g_odmitnuto{0};

void* AlokujNeboNic(size_t n) noexcept {
    if (n >= g_minimum.load(std::memory_order_relaxed)) {
        g_odmitnuto.fetch_add(1, std::memory_order_relaxed);
        return nullptr;
    }
    return std::malloc(n ? n : 1);
}

void* Alokuj(size_t n) {
    if (void* p = AlokujNeboNic(n)) {
        return p;
    }
    throw std::bad_alloc();
}

}  // namespace

// The test program's replacement of the global allocation functions, every
// unaligned form, so that memory taken by one form is always given back to the
// same allocator (the sanitizers check the pairs).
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

SelhaniAlokaci::SelhaniAlokaci(size_t minimum) {
    g_odmitnuto.store(0);
    g_minimum.store(minimum);
}

SelhaniAlokaci::~SelhaniAlokaci() {
    g_minimum.store(static_cast<size_t>(-1));
}

size_t SelhaniAlokaci::Odmitnuto() const {
    return g_odmitnuto.load();
}

}  // namespace diskotar::test
