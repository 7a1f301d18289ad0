#pragma once

#include <string>
#include <vector>

namespace tw::cli {

// `contrast FG BG [--cvd] [--level AA|AAA] [--large]`; returns the exit status.
int RunContrast(const std::vector<std::string>& args);

} // namespace tw::cli
