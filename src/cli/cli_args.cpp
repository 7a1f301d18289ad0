#include "cli/cli_args.h"

#include <algorithm>

namespace tw::cli {

std::string UsageText() {
    return R"(Usage:
  tintwise-cli contrast FOREGROUND BACKGROUND [--cvd] [--level AA|AAA] [--large]
  tintwise-cli simulate MODE INPUT OUTPUT
  tintwise-cli --help

Commands:
  contrast   Prints the WCAG 2.0 contrast report of a text colour on a background
             colour: both colours, the contrast ratio and pass or fail for normal and
             large text at levels AA and AAA.
  simulate   Writes OUTPUT: the image file INPUT (BMP or JPEG) as seen in MODE, one of
             protanopia, deuteranopia, tritanopia, grayscale, invert and cataracts. OUTPUT
             is written as BMP (24 bits) when it ends in .bmp and as JPEG (quality 75) when
             it ends in .jpg or .jpeg.

Colours are hex text as the hex fields of Tintwise take them: #RRGGBB or RRGGBB,
digits of either case.

Options of contrast:
  --cvd          Also print the ratio as people with protanopia, deuteranopia and
                 tritanopia see the pair, one "Label-ratio line" per view.
  --level LEVEL  Gate on a criterion: AA or AAA for normal text. The exit status is 0
                 when the pair passes it and 1 when it fails.
  --large        With --level, gate on the large-text criterion of that level;
                 alone, it gates on large text at level AA.

The ratio uses the decimal separator of the environment's locale (LC_NUMERIC).

Exit status: 0 success (or the pair passes the gate), 1 the pair fails the gate,
2 bad input: an invalid colour, a missing argument, an unknown option, or an image file that
cannot be read or written.
)";
}

ParsedArgs ParseArgs(const std::vector<std::string>& args,
                     const std::vector<std::string>& flagOptions,
                     const std::vector<std::string>& valueOptions) {
    auto contains = [](const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    ParsedArgs parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.rfind("--", 0) != 0) {
            parsed.positional.push_back(arg);
        } else if (contains(flagOptions, arg)) {
            parsed.options.emplace_back(arg, "");
        } else if (contains(valueOptions, arg)) {
            if (i + 1 >= args.size()) {
                throw UsageError("Option " + arg + " needs a value.");
            }
            parsed.options.emplace_back(arg, args[++i]);
        } else {
            throw UsageError("Unknown option: " + arg);
        }
    }
    return parsed;
}

} // namespace tw::cli
