#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace diskotar {

// How a command opens a page of the universal dialog by its name: the window opens it
// modally over itself, a test answers in its place. True when the page was saved.
using OtevreniStranky = std::function<bool(const std::string& stranka, int32_t index, int32_t druh)>;

}  // namespace diskotar
