#pragma once

#include "cli/contrast_options.h"

#include <string>
#include <vector>

namespace tw::cli {

// `contrast TEXT --over PICTURE [--area X,Y,W,H] [--cvd] [criterion] [--format text|json]`: the
// text colour against every pixel of the picture or of an area of it. Returns the exit status.
int RunOverPicture(const std::vector<std::string>& positional, const ContrastOptions& options);

} // namespace tw::cli
