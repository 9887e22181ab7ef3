#pragma once

#include <cstdint>
#include <new>
#include <vector>

namespace diskotar {

// The resize of every owned array of the model: grows with default elements or
// shrinks; false (array unchanged) for a negative count or exhausted memory.
template <class T>
bool NastavPocet(std::vector<T>& prvky, int64_t n) {
    if (n < 0) {
        return false;
    }
    try {
        prvky.resize(static_cast<size_t>(n));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

}  // namespace diskotar
