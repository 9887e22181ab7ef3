#pragma once

#include <cstddef>

namespace diskotar::test {

// While it lives, every allocation through operator new of at least minimum
// bytes fails with std::bad_alloc, as it would on a machine out of memory;
// smaller ones still succeed, so the code under test can report the failure.
class SelhaniAlokaci {
public:
    explicit SelhaniAlokaci(size_t minimum);
    ~SelhaniAlokaci();
    SelhaniAlokaci(const SelhaniAlokaci&) = delete;
    SelhaniAlokaci& operator=(const SelhaniAlokaci&) = delete;
    // How many allocations were refused.
    size_t Odmitnuto() const;
};

}  // namespace diskotar::test
