#pragma once

#include <string>

namespace diskotar {

// The desktop's proxy for an address as "host:port", or "" when it connects directly.
std::string ProxySystemuQt(const std::string& adresa);

}  // namespace diskotar
