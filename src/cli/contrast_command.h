#pragma once

#include <string>
#include <vector>

namespace tw::cli {

// `contrast FG BG [--cvd] [criterion] [--format text|json]` and
// `contrast --batch FILE|- ...`; returns the exit status.
int RunContrast(const std::vector<std::string>& args);

} // namespace tw::cli
