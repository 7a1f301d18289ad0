#include "cli/cli_args.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace tw::cli {

std::string UsageText() {
    return R"usage(Usage:
  tintwise-cli contrast FOREGROUND BACKGROUND [--cvd] [CRITERION] [--format text|json]
  tintwise-cli contrast --batch FILE|- [--cvd] [CRITERION] [--format text|json]
  tintwise-cli contrast TEXT --over PICTURE [--area X,Y,W,H] [--cvd] [CRITERION]
               [--format text|json]
  tintwise-cli suggest FOREGROUND BACKGROUND CRITERION [--format text|json]
  tintwise-cli simulate MODE INPUT OUTPUT [--severity S]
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

Colours are written as in CSS, in any case: hex #RRGGBB or #RGB (#F80 is #FF8800), with
an alpha as #RRGGBBAA or #RGBA, the "#" optional; rgb(255 128 0), rgb(100% 50% 0% / 50%),
rgba(255, 128, 0, 0.5); hsl(30 100% 50%), hsla(30, 100%, 50%, 0.5) (hue in deg, grad, rad
or turn); a CSS colour name such as rebeccapurple, or transparent. Output names colours
as #RRGGBB, and as #RRGGBBAA when they are not opaque. Quote colours in a shell; in a
batch line a colour may hold blanks within its parentheses.

Translucent colours are drawn as a browser draws them (source-over in sRGB): a translucent
text colour is composited onto the background and judged as the result. Behind a
translucent background anything may lie: the ratio is then a range over every opaque
backdrop, found exactly, and the verdicts go by its lowest end. The report names the
composited colours (over the backdrop of the lowest ratio) and the range.

Criterion (contrast: the gate; suggest: the target, required):
  --level LEVEL  AA (4.5:1) or AAA (7:1) for normal text.
  --large        Large text instead: AA 3:1, AAA 4.5:1. Alone, large text at level AA.
  --non-text     Non-text contrast of user-interface components and graphics, 3:1
                 (level AA only; not with --large or --level AAA).

Options of contrast:
  --cvd          Also print the ratio as people with protanopia, deuteranopia and
                 tritanopia see the pair, one "Label-ratio line" per view.
  --severity S   How strong the deficiency of the simulated views is, from 0 to 1
                 (default 1, the dichromacies). Below 1 the views are named protanomaly,
                 deuteranomaly and tritanomaly: an approximation of anomalous
                 trichromacy that blends the colour with its dichromat simulation in
                 linear light by S, as libDaltonLens does for severities.
  --format FMT   text (the default) or json. JSON gives the pair, the ratio (unrounded
                 and as text), whether it is just below a threshold, every verdict
                 (textAA, textAAA, largeTextAA, largeTextAAA, nonText), the three
                 simulated pairs with their ratios and, with a criterion, "gate". With
                 a translucent colour also "composited" (and "backdrop"), with a
                 translucent background "ratioRange" (lowest, highest and their
                 backdrops); with --severity below 1 "severity".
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
  --over PICTURE Judges the text colour TEXT against every pixel of PICTURE (BMP, JPEG
                 or PNG; a PNG's transparency is not looked at): the ratio that 95 % of
                 the pixels meet, by which the verdicts and the gate go (so a few
                 anti-aliased edges do not decide alone), the lowest ratio with the
                 place (x,y from the top left) and colour of the first such pixel, the
                 median and the highest. With --cvd the same for each simulated view.
                 JSON: text, picture, width, height, area, pixels, ratio (the 95 %
                 ratio), lowest, median, highest (each also as ...Text), worst (x, y,
                 color), verdicts, with --cvd "simulations" (the same for each view),
                 with a criterion "gate".
  --area X,Y,W,H Only the pixels of that rectangle of the picture.

Options of suggest:
  --format FMT   text (the default) or json.

With a translucent colour, suggest judges the pair as contrast does, and its suggestions
are opaque colours (said so; "alpha": "opaque" in JSON) that pass by the same rule: a
text colour for the background as given, a background for the text as given. A side of
a pair that passes already keeps its alpha ("kept").

Options of simulate:
  --severity S   For protanopia, deuteranopia and tritanopia: how strong the deficiency
                 is, from 0 (the picture unchanged) to 1 (the default, the dichromacy);
                 the approximation described under contrast's --severity.

Option values (AA, json, Deuteranopia, ...) are read in any case. The ratio in text
output uses the decimal separator of the environment's locale (LC_NUMERIC); JSON always
uses a point.

Exit status:
  0  success; the pair passes the criterion; every pair of a batch passes it.
  1  the pair fails the criterion; a pair of a batch fails it.
  2  bad input: an invalid colour, a missing argument, an unknown option or value, a
     batch file that cannot be read or holds a bad line, or an image file that cannot
     be read or written. The message on standard error says which.

Examples:
  A CI gate over design tokens:
    tintwise-cli contrast --batch tokens.txt --level AA --format json
  Half-transparent black text on white, and black text on a half-white card:
    tintwise-cli contrast 'rgb(0 0 0 / 50%)' white
    tintwise-cli contrast black 'hsla(0, 0%, 100%, 0.5)' --level AA
  A partial colour deficiency:
    tintwise-cli contrast '#D62728' '#2CA02C' --cvd --severity 0.6
    tintwise-cli simulate deuteranopia photo.jpg photo-d60.png --severity 0.6
  White text over the top of a photograph:
    tintwise-cli contrast white --over photo.jpg --area 0,0,1920,200 --level AA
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

double ReadSeverity(const ParsedArgs& parsed) {
    double severity = 1;
    for (const auto& [name, value] : parsed.options) {
        if (name != "--severity") {
            continue;
        }
        char* end = nullptr;
        severity = std::strtod(value.c_str(), &end);
        const bool number =
            !value.empty() && end == value.c_str() + value.size() &&
            (std::isdigit(static_cast<unsigned char>(value.front())) != 0 || value.front() == '.');
        if (!number || !(severity >= 0 && severity <= 1)) {
            throw UsageError("--severity takes a number from 0 to 1, not: " + value);
        }
    }
    return severity;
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
