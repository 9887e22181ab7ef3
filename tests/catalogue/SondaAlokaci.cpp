#include "tests/catalogue/SondaAlokaci.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> g_aktivni{false};
std::atomic<size_t> g_nejvetsi{0};

void* AlokujNeboNic(size_t n) noexcept {
    if (g_aktivni.load(std::memory_order_relaxed)) {
        size_t dosud = g_nejvetsi.load(std::memory_order_relaxed);
        while (n > dosud && !g_nejvetsi.compare_exchange_weak(dosud, n, std::memory_order_relaxed)) {
        }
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

SondaAlokaci::SondaAlokaci() {
    g_nejvetsi.store(0);
    g_aktivni.store(true);
}

SondaAlokaci::~SondaAlokaci() {
    g_aktivni.store(false);
}

size_t SondaAlokaci::Nejvetsi() const {
    return g_nejvetsi.load();
}

}  // namespace diskotar::test
