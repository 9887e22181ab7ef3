#pragma once

#include <cstddef>

namespace diskotar::test {

// Records the largest single allocation made through operator new while the
// probe lives, so a test can show that a reader did not size anything from a
// count the file cannot back.
class SondaAlokaci {
public:
    SondaAlokaci();
    ~SondaAlokaci();
    SondaAlokaci(const SondaAlokaci&) = delete;
    SondaAlokaci& operator=(const SondaAlokaci&) = delete;
    size_t Nejvetsi() const;
};

}  // namespace diskotar::test
