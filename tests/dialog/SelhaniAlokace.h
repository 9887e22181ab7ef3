#pragma once

#include <cstddef>

namespace diskotar::test {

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
