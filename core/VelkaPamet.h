#pragma once

#include <cstddef>

namespace diskotar {

// Alignment at which a block can be backed by the kernel's huge pages.
inline constexpr size_t VelkaStranka = size_t{2} << 20;

// Asks the kernel to back the whole huge pages inside a large block with huge pages,
// before the block is first touched. A catalogue of 100 000 records touches hundreds of
// megabytes while it loads, and on many machines (virtual ones above all) the cost of
// that is the page faults, one per 4 KiB page; a huge page takes one fault for 2 MiB.
// Only a hint: where the system has no such pages, nothing changes.
void PoradVelkouPamet(void* blok, size_t velikost) noexcept;

// While it lives, about velikost bytes of this thread's small allocations (the short
// lists and parts of records being loaded) come from heap memory advised for huge
// pages: the heap is grown by that much at once, advised, and handed back to the
// allocator, which then carves the records' pieces from it. A loaded catalogue is
// millions of such pieces. Only a hint: with another allocator nothing changes.
class TNHaldaProNacteni {
public:
    explicit TNHaldaProNacteni(size_t velikost) noexcept;
    ~TNHaldaProNacteni();
    TNHaldaProNacteni(const TNHaldaProNacteni&) = delete;
    TNHaldaProNacteni& operator=(const TNHaldaProNacteni&) = delete;

private:
    bool m_pripravena = false;
};

}  // namespace diskotar
