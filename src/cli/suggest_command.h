#pragma once

#include <string>
#include <vector>

namespace tw::cli {

// `suggest FG BG --level AA|AAA [--large] [--non-text] [--format text|json]`; returns the exit
// status.
int RunSuggest(const std::vector<std::string>& args);

} // namespace tw::cli
