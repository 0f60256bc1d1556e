#pragma once

#include <string>
#include <vector>

namespace zel::log {

/// The distinct error lines of this run.
std::vector<std::string> errors();

}  // namespace zel::log
