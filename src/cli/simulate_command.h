#pragma once

#include <string>
#include <vector>

namespace tw::cli {

// `simulate MODE INPUT OUTPUT`; returns the exit status.
int RunSimulate(const std::vector<std::string>& args);

} // namespace tw::cli
