#include "cli/cli_args.h"

#include <algorithm>
#include <cctype>

namespace tw::cli {

std::string UsageText() {
    return R"usage(Usage:
  tintwise-cli contrast FOREGROUND BACKGROUND [--cvd] [CRITERION] [--format text|json]
  tintwise-cli contrast --batch FILE|- [--cvd] [CRITERION] [--format text|json]
  tintwise-cli suggest FOREGROUND BACKGROUND CRITERION [--format text|json]
  tintwise-cli simulate MODE INPUT OUTPUT
  tintwise-cli --help
  tintwise-cli --version

Commands:
  contrast   Prints the WCAG 2.0 contrast report of a text colour on a background
             colour: both colours, the contrast ratio and pass or fail for normal and
             large text at levels AA and AAA.
  suggest    Prints the foreground nearest to FOREGROUND that meets CRITERION on
             BACKGROUND, and the background nearest to BACKGROUND that meets it under
             FOREGROUND. Nearest means the smallest CIEDE2000 difference in CIELAB; the
             hue stays (only tints and shades of the colour are tried) unless none of
             them passes. A colour that passes already is printed unchanged; "none" when
             no colour at all can pass (7:1 against a middle grey).
  simulate   Writes OUTPUT: the image file INPUT (BMP, JPEG or PNG) as seen in MODE, one
             of protanopia, deuteranopia, tritanopia, grayscale, invert and cataracts.
             OUTPUT is written as BMP (24 bits) when it ends in .bmp, as JPEG (quality 75)
             when it ends in .jpg or .jpeg, and as PNG when it ends in .png (a PNG keeps
             the transparency of a PNG input).

Colours are hex text as the hex fields of Tintwise take them: #RRGGBB or RRGGBB, or the
short form #RGB or RGB (#F80 is #FF8800); digits of either case. Quote a colour that
starts with "#" in a shell.

Criterion (contrast: the gate; suggest: the target, required):
  --level LEVEL  AA (4.5:1) or AAA (7:1) for normal text.
  --large        Large text instead: AA 3:1, AAA 4.5:1. Alone, large text at level AA.
  --non-text     Non-text contrast of user-interface components and graphics, 3:1
                 (level AA only; not with --large or --level AAA).

Options of contrast:
  --cvd          Also print the ratio as people with protanopia, deuteranopia and
                 tritanopia see the pair, one "Label-ratio line" per view.
  --format FMT   text (the default) or json. JSON gives the pair, the ratio (unrounded
                 and as text), whether it is just below a threshold, every verdict
                 (textAA, textAAA, largeTextAA, largeTextAAA, nonText), the three
                 simulated pairs with their ratios and, with a criterion, "gate".
  --batch FILE   Checks every pair in FILE ("-" reads standard input) and prints one
                 result per line, as text or as one JSON object a line. A line holds
                 FOREGROUND BACKGROUND, optionally followed by a comment, which is
                 printed with the result. Blank lines and comment lines are skipped; a
                 comment starts with ";", "//" or "# " (a hash and a space). Text lines
                 read "LINE: FG on BG: RATIO; verdicts (comment)", led by PASS or FAIL
                 when a criterion is given. Every line is checked even after a bad one;
                 a line longer than 4096 characters, or 100 bad lines in a row, end the
                 batch. Control characters of the file are printed as \xNN. FILE is a
                 regular file or a pipe, never a device; like cat, a named pipe that no
                 program writes to waits for one.

Options of suggest:
  --format FMT   text (the default) or json.

Option values (AA, json, Deuteranopia, ...) are read in any case. The ratio in text
output uses the decimal separator of the environment's locale (LC_NUMERIC); JSON always
uses a point.

Exit status:
  0  success; the pair passes the criterion; every pair of a batch passes it.
  1  the pair fails the criterion; a pair of a batch fails it.
  2  bad input: an invalid colour, a missing argument, an unknown option or value, a
     batch file that cannot be read or holds a bad line, or an image file that cannot
     be read or written. The message on standard error says which.

Example, a CI gate over design tokens:
  tintwise-cli contrast --batch tokens.txt --level AA --format json
)usage";
}

std::string VersionText() {
    return std::string("tintwise-cli ") + TINTWISE_VERSION + "\n";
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

std::string Lowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

TColor ParseColorArgument(const std::string& text) {
    const bool hash = !text.empty() && text.front() == '#';
    const std::string digits = text.substr(hash ? 1 : 0);
    const bool allHex = std::all_of(digits.begin(), digits.end(),
                                    [](unsigned char c) { return std::isxdigit(c) != 0; });
    if (allHex && digits.size() == 3) {
        return HexToColor(
            std::string{digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]});
    }
    // The hex fields take exactly "#" and six digits; here the "#" may be left out.
    if (!allHex || digits.size() != 6) {
        throw EConvertError("This value is invalid hex value.: " + text);
    }
    return HexToColor(text);
}

CriterionOptions ReadCriterionOptions(const ParsedArgs& parsed) {
    std::string level;
    bool large = false;
    bool nonText = false;
    CriterionOptions options;
    for (const auto& [name, value] : parsed.options) {
        if (name == "--large") {
            large = true;
        } else if (name == "--non-text") {
            nonText = true;
        } else if (name == "--level") {
            level = Lowercase(value);
            if (level != "aa" && level != "aaa") {
                throw UsageError("--level takes AA or AAA, not: " + value);
            }
        } else if (name == "--format") {
            const std::string format = Lowercase(value);
            if (format != "text" && format != "json") {
                throw UsageError("--format takes text or json, not: " + value);
            }
            options.json = format == "json";
        }
    }
    if (nonText) {
        if (large || level == "aaa") {
            throw UsageError("--non-text is a criterion of its own (3:1, level AA): it does not "
                             "go with --large or --level AAA.");
        }
        options.target = ContrastTarget::NonText;
    } else if (level == "aaa") {
        options.target = large ? ContrastTarget::LargeTextAAA : ContrastTarget::TextAAA;
    } else if (level == "aa" || large) {
        options.target = large ? ContrastTarget::LargeTextAA : ContrastTarget::TextAA;
    }
    return options;
}

} // namespace tw::cli
