#include "cli/contrast_command.h"

#include "cli/cli_args.h"
#include "cli/contrast_options.h"
#include "cli/json_writer.h"
#include "cli/over_picture_command.h"
#include "color/color_pair.h"
#include "color/css_color.h"
#include "color/translucency.h"

#include <array>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace tw::cli {
namespace {

// A pair as given, and the opaque pair it is judged by.
struct Pair {
    CssColor foreground;
    CssColor background;
    JudgedPair judged;
    bool Opaque() const { return foreground.Opaque() && background.Opaque(); }
};

Pair PairOf(const CssColor& foreground, const CssColor& background) {
    return {foreground, background, JudgePair(foreground, background)};
}

JsonObject ReportJson(const Pair& pair, const ContrastReport& report,
                      const ContrastOptions& options) {
    const std::optional<ContrastTarget>& gate = options.criterion.target;
    JsonObject simulations;
    for (std::size_t i = 0; i < 3; ++i) {
        const SimulatedPair& simulated = report.simulations[i];
        simulations.Add(SimulationKeys(options.severity)[i],
                        JsonObject()
                            .Add("foreground", ColorToHex(simulated.foreground))
                            .Add("background", ColorToHex(simulated.background))
                            .Add("ratio", simulated.ratio)
                            .Add("ratioText", RatioText(simulated.ratio)));
    }
    JsonObject json;
    json.Add("foreground", CssColorToHex(pair.foreground))
        .Add("background", CssColorToHex(pair.background));
    if (!pair.Opaque()) {
        JsonObject composited;
        composited.Add("foreground", ColorToHex(pair.judged.seen.foreground))
            .Add("background", ColorToHex(pair.judged.seen.background));
        const auto& range = pair.judged.range;
        if (range) {
            composited.Add("backdrop", ColorToHex(range->lowestBackdrop));
        }
        json.Add("composited", composited);
        if (range) {
            json.Add("ratioRange", JsonObject()
                                       .Add("lowest", range->lowest)
                                       .Add("lowestText", RatioText(range->lowest))
                                       .Add("lowestBackdrop", ColorToHex(range->lowestBackdrop))
                                       .Add("highest", range->highest)
                                       .Add("highestText", RatioText(range->highest))
                                       .Add("highestBackdrop", ColorToHex(range->highestBackdrop)));
        }
    }
    json.Add("ratio", report.ratio)
        .Add("ratioText", RatioText(report.ratio))
        .Add("justBelow", JustBelow(report.ratio))
        .Add("verdicts", VerdictsJson(report.verdicts));
    if (options.severity != 1) {
        json.Add("severity", options.severity);
    }
    json.Add("simulations", simulations);
    if (gate) {
        json.Add("gate", GateJson(*gate, report.verdicts));
    }
    return json;
}

int GateStatus(const ContrastReport& report, const std::optional<ContrastTarget>& gate) {
    return !gate || Meets(report.verdicts, *gate) ? kExitOk : kExitFailed;
}

// The pair evaluated as the window evaluates it, with the command's texts.
ContrastReport ReportOf(const Pair& pair, std::string_view decimalSeparator, double severity) {
    const ReportSettings settings{TextsFor(severity), std::string(decimalSeparator), severity};
    return ColorPair(pair.judged.seen.foreground, pair.judged.seen.background,
                     [&settings] { return settings; })
        .Report();
}

// The report names the colours as given; the composited ones and the range follow them.
void ShowTranslucency(const Pair& pair, const std::string& separator,
                      std::vector<std::string>& reportLines) {
    if (pair.Opaque()) {
        return;
    }
    const ReportTexts texts;
    reportLines[0] = texts.foreground + ":" + CssColorToHex(pair.foreground);
    reportLines[1] = texts.background + ":" + CssColorToHex(pair.background);
    const SeenPair& seen = pair.judged.seen;
    std::vector<std::string> added = {"Composited:" + ColorToHex(seen.foreground) + " on " +
                                      ColorToHex(seen.background)};
    if (const auto& range = pair.judged.range) {
        added[0] +=
            " (over the backdrop " + ColorToHex(range->lowestBackdrop) + ", the lowest ratio)";
        added.push_back("Ratio over any opaque backdrop: " + RatioText(range->lowest, separator) +
                        " to " + RatioText(range->highest, separator) + " (highest over " +
                        ColorToHex(range->highestBackdrop) + ")");
    }
    reportLines.insert(reportLines.begin() + 2, added.begin(), added.end());
}

int RunSingle(const ParsedArgs& parsed, const ContrastOptions& options) {
    if (parsed.positional.size() != 2) {
        throw UsageError("contrast needs a foreground and a background colour.");
    }
    const Pair pair =
        PairOf(ParseCssColor(parsed.positional[0]), ParseCssColor(parsed.positional[1]));
    const auto& gate = options.criterion.target;
    if (options.criterion.json) {
        const ContrastReport report = ReportOf(pair, ".", options.severity);
        std::cout << ReportJson(pair, report, options).Text() << '\n';
        return GateStatus(report, gate);
    }
    const std::string separator = DecimalSeparator();
    ContrastReport report = ReportOf(pair, separator, options.severity);
    ShowTranslucency(pair, separator, report.reportLines);
    std::cout << JoinLines(report.reportLines, "\n") << '\n';
    if (options.cvd) {
        std::cout << JoinLines({report.colorBlindLines.begin(), report.colorBlindLines.end()}, "\n")
                  << '\n';
    }
    return GateStatus(report, gate);
}

// Text from a batch file as it may reach a terminal: control characters (C0, DEL and C1, which
// start escape sequences) are shown as \xNN instead.
std::string Printable(const std::string& text) {
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const bool c1 = c == 0xC2 && i + 1 < text.size() &&
                        static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        if ((c < 0x20 && c != '\t') || c == 0x7F || c1) {
            const unsigned code = c1 ? static_cast<unsigned char>(text[++i]) : c;
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", code);
            shown += escaped;
        } else {
            shown += text[i];
        }
    }
    return shown;
}

// One line of a batch file, once its comment is cut off.
struct BatchLine {
    Pair pair;
    std::string comment;
};

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// ";", "//" or a "#" that stands alone or before a blank: "#abc" is a colour.
bool StartsComment(const std::string& text) {
    return text.rfind(';', 0) == 0 || text.rfind("//", 0) == 0 || text == "#" ||
           text.rfind("# ", 0) == 0 || text.rfind("#\t", 0) == 0;
}

std::string CommentText(const std::string& text) {
    const std::size_t marker = text.rfind("//", 0) == 0 ? 2 : 1;
    return Trimmed(text.substr(marker));
}

// Where the colour at the front of text ends: at a blank, but not within the parentheses of
// "rgb(0 0 0 / 50%)".
std::size_t ColorEnd(const std::string& text) {
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') {
            ++depth;
        } else if (text[i] == ')' && depth > 0) {
            --depth;
        } else if (depth == 0 && (text[i] == ' ' || text[i] == '\t')) {
            return i;
        }
    }
    return std::string::npos;
}

// Nothing for a blank or comment line; throws for a line that is neither that nor a pair.
std::optional<BatchLine> ParseBatchLine(const std::string& raw) {
    std::string rest = Trimmed(raw);
    if (rest.empty() || StartsComment(rest)) {
        return std::nullopt;
    }
    std::array<std::string, 2> colours;
    for (std::string& colour : colours) {
        if (rest.empty() || StartsComment(rest)) {
            throw UsageError("a line needs a foreground and a background colour.");
        }
        const auto end = ColorEnd(rest);
        colour = rest.substr(0, end);
        rest = end == std::string::npos ? std::string() : Trimmed(rest.substr(end));
    }
    if (!rest.empty() && !StartsComment(rest)) {
        throw UsageError("after the two colours only a comment may follow (\";\", \"//\" or "
                         "\"# \"), not: " +
                         rest);
    }
    return BatchLine{PairOf(ParseCssColor(colours[0]), ParseCssColor(colours[1])),
                     rest.empty() ? std::string() : CommentText(rest)};
}

std::string VerdictWord(bool pass) {
    return pass ? "pass" : "fail";
}

std::string BatchTextLine(int number, const BatchLine& line, const ContrastReport& report,
                          const ContrastOptions& options, const std::string& separator) {
    const Verdicts& v = report.verdicts;
    std::ostringstream out;
    if (const auto& gate = options.criterion.target) {
        out << (Meets(v, *gate) ? "PASS " : "FAIL ");
    }
    const Pair& pair = line.pair;
    out << number << ": " << CssColorToHex(pair.foreground) << " on "
        << CssColorToHex(pair.background);
    if (!pair.Opaque()) {
        out << " (composited " << ColorToHex(pair.judged.seen.foreground) << " on "
            << ColorToHex(pair.judged.seen.background);
        if (pair.judged.range) {
            out << " over " << ColorToHex(pair.judged.range->lowestBackdrop);
        }
        out << ')';
    }
    out << ": " << (JustBelow(report.ratio) ? "just below " : "")
        << RatioText(report.ratio, separator);
    if (pair.judged.range) {
        out << " to " << RatioText(pair.judged.range->highest, separator);
    }
    out << "; AA " << VerdictWord(v.textAA) << ", AAA " << VerdictWord(v.textAAA) << ", large AA "
        << VerdictWord(v.largeTextAA) << ", large AAA " << VerdictWord(v.largeTextAAA)
        << ", non-text " << VerdictWord(Meets(v, ContrastTarget::NonText));
    if (options.cvd) {
        for (std::size_t i = 0; i < 3; ++i) {
            out << "; " << SimulationKeys(options.severity)[i] << ' '
                << RatioText(report.simulations[i].ratio, separator);
        }
    }
    if (!line.comment.empty()) {
        out << " (" << Printable(line.comment) << ')';
    }
    return out.str();
}

constexpr std::size_t kMaxLineLength = 4096;
// Standard input may be a device too; this many bad lines in a row are not a file of pairs.
constexpr int kMaxBadLinesInARow = 100;

// getline that stops storing after kMaxLineLength + 1 characters and then stops reading, so a
// file without line ends cannot fill the memory.
bool ReadBoundedLine(std::istream& in, std::string& line) {
    line.clear();
    std::istream::int_type c;
    bool any = false;
    while ((c = in.get()) != std::istream::traits_type::eof()) {
        any = true;
        if (c == '\n') {
            return true;
        }
        line.push_back(static_cast<char>(c));
        if (line.size() > kMaxLineLength) {
            return true;
        }
    }
    return any;
}

int RunBatch(const ParsedArgs& parsed, const ContrastOptions& options) {
    if (!parsed.positional.empty()) {
        throw UsageError("contrast --batch takes its pairs from the file, not from the "
                         "command line: " +
                         parsed.positional.front());
    }
    const bool standardInput = options.batch == "-";
    const std::string source = standardInput ? "standard input" : options.batch;
    std::ifstream file;
    if (!standardInput) {
        // A device may hand out endless lines (/dev/urandom) or never answer (a terminal).
        std::error_code error;
        const auto type = std::filesystem::status(options.batch, error).type();
        if (type == std::filesystem::file_type::directory) {
            throw UsageError("Cannot read " + options.batch + ": it is a folder.");
        }
        if (type != std::filesystem::file_type::not_found &&
            type != std::filesystem::file_type::regular &&
            type != std::filesystem::file_type::fifo) {
            throw UsageError("Cannot read " + options.batch +
                             ": it is neither a regular file nor a pipe.");
        }
        file.open(options.batch, std::ios::binary);
        if (!file) {
            throw UsageError("Cannot read " + options.batch + ": no such file, or not readable.");
        }
    }
    std::istream& in = standardInput ? std::cin : file;
    const std::string separator = DecimalSeparator();
    const auto& gate = options.criterion.target;
    int number = 0;
    int badLines = 0;
    int badLinesInARow = 0;
    int failing = 0;
    int pairs = 0;
    std::string raw;
    while (ReadBoundedLine(in, raw)) {
        ++number;
        if (raw.size() > kMaxLineLength) {
            // Not a file of pairs (or no line ends at all, like /dev/zero): stop reading.
            std::cerr << "tintwise-cli: " << source << ", line " << number << ": longer than "
                      << kMaxLineLength << " characters; not a file of colour pairs.\n";
            return kExitUsage;
        }
        if (number == 1 && raw.rfind("\xEF\xBB\xBF", 0) == 0) {
            raw.erase(0, 3);
        }
        std::optional<BatchLine> line;
        try {
            line = ParseBatchLine(raw);
        } catch (const std::exception& e) {
            std::cerr << "tintwise-cli: " << source << ", line " << number << ": "
                      << Printable(e.what()) << '\n';
            ++badLines;
            if (++badLinesInARow == kMaxBadLinesInARow) {
                std::cerr << "tintwise-cli: " << source << ": " << kMaxBadLinesInARow
                          << " lines in a row could not be read; not a file of colour pairs.\n";
                return kExitUsage;
            }
            continue;
        }
        if (!line) {
            continue;
        }
        badLinesInARow = 0;
        ++pairs;
        const ContrastReport report =
            ReportOf(line->pair, options.criterion.json ? "." : separator, options.severity);
        if (GateStatus(report, gate) != kExitOk) {
            ++failing;
        }
        if (options.criterion.json) {
            JsonObject json = ReportJson(line->pair, report, options);
            json.Add("line", static_cast<double>(number));
            if (!line->comment.empty()) {
                json.Add("comment", line->comment);
            }
            std::cout << json.Text() << '\n';
        } else {
            std::cout << BatchTextLine(number, *line, report, options, separator) << '\n';
        }
    }
    if (in.bad()) {
        throw UsageError("Cannot read " + source + " to its end.");
    }
    if (failing > 0) {
        std::cerr << "tintwise-cli: " << failing << " of " << pairs << " pairs fail "
                  << TargetName(*gate) << ".\n";
    }
    if (badLines > 0) {
        std::cerr << "tintwise-cli: " << badLines << (badLines == 1 ? " line" : " lines") << " of "
                  << source << " could not be read.\n";
        return kExitUsage;
    }
    return failing > 0 ? kExitFailed : kExitOk;
}

} // namespace

int RunContrast(const std::vector<std::string>& args) {
    std::vector<std::string> flags = kCriterionFlags;
    flags.push_back("--cvd");
    std::vector<std::string> valueOptions = kCriterionValueOptions;
    valueOptions.insert(valueOptions.end(), {"--batch", "--severity", "--over", "--area"});
    const ParsedArgs parsed = ParseArgs(args, flags, valueOptions);
    ContrastOptions options;
    options.criterion = ReadCriterionOptions(parsed);
    options.severity = ReadSeverity(parsed);
    for (const auto& [name, value] : parsed.options) {
        if (name == "--cvd") {
            options.cvd = true;
        } else if (name == "--batch") {
            if (value.empty()) {
                throw UsageError("--batch needs a file name, or - for standard input.");
            }
            options.batch = value;
        } else if (name == "--over") {
            if (value.empty()) {
                throw UsageError("--over needs a picture file.");
            }
            options.picture = value;
        } else if (name == "--area") {
            options.area = value;
        }
    }
    if (!options.picture.empty()) {
        return RunOverPicture(parsed.positional, options);
    }
    if (!options.area.empty()) {
        throw UsageError("--area goes with --over.");
    }
    return options.batch.empty() ? RunSingle(parsed, options) : RunBatch(parsed, options);
}

} // namespace tw::cli
