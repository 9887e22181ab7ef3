#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/TNString.h"

namespace diskotar {

// Secrets (passwords, their protected copies, buffers of whole files that hold them)
// are overwritten before their memory is reused or released. Every layer wipes through
// these, so the stores cannot be dropped as dead by the compiler anywhere.

// The bytes are zeroed; the buffer keeps its size.
void VymazTajne(std::span<uint8_t> bajty) noexcept;
// The bytes are zeroed and the text is emptied.
void VymazTajne(TNString& text) noexcept;
// The whole capacity is zeroed, so no byte of an earlier, longer value stays behind,
// and the string is emptied.
void VymazTajne(std::string& text) noexcept;

}  // namespace diskotar
