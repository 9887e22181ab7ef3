#pragma once

#include <cstddef>

// The test program's own global allocation functions, with three guards over them.
// Link tests/support/Alokace.cpp into a test executable to use them; a program holds
// only one replacement of operator new.
namespace diskotar::test {

// Records the largest single allocation made through operator new while the probe
// lives, so a test can show that a reader did not size anything from a count the
// file cannot back.
class SondaAlokaci {
public:
    SondaAlokaci();
    ~SondaAlokaci();
    SondaAlokaci(const SondaAlokaci&) = delete;
    SondaAlokaci& operator=(const SondaAlokaci&) = delete;
    size_t Nejvetsi() const;
};

// While it lives, every allocation through operator new of at least minimum bytes
// fails with std::bad_alloc, as it would on a machine out of memory; smaller ones
// still succeed, so the code under test can report the failure.
class SelhaniAlokaci {
public:
    explicit SelhaniAlokaci(size_t minimum);
    ~SelhaniAlokaci();
    SelhaniAlokaci(const SelhaniAlokaci&) = delete;
    SelhaniAlokaci& operator=(const SelhaniAlokaci&) = delete;
    // How many allocations were refused.
    size_t Odmitnuto() const;
};

// While it lives, every allocation of exactly the given size fails with
// std::bad_alloc, so a test can starve one array of known size and nothing else.
class SelhaniAlokace {
public:
    explicit SelhaniAlokace(size_t velikost);
    ~SelhaniAlokace();
    SelhaniAlokace(const SelhaniAlokace&) = delete;
    SelhaniAlokace& operator=(const SelhaniAlokace&) = delete;
    // How many allocations were refused.
    int Odmitnuto() const;
};

}  // namespace diskotar::test
