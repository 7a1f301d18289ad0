#include "cli/contrast_command.h"

#include "cli/cli_args.h"
#include "cli/json_writer.h"
#include "color/report.h"

#include <array>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace tw::cli {
namespace {

constexpr const char* kSimulationKeys[] = {"protanopia", "deuteranopia", "tritanopia"};

struct ContrastOptions {
    CriterionOptions criterion;
    bool cvd = false;
    std::string batch; // empty: one pair from the command line
};

std::string DecimalSeparator() {
    std::setlocale(LC_NUMERIC, "");
    return std::localeconv()->decimal_point;
}

JsonObject ReportJson(TColor foreground, TColor background, const ContrastReport& report,
                      const std::optional<ContrastTarget>& gate) {
    const Verdicts& v = report.verdicts;
    JsonObject verdicts;
    verdicts.Add("textAA", v.textAA)
        .Add("textAAA", v.textAAA)
        .Add("largeTextAA", v.largeTextAA)
        .Add("largeTextAAA", v.largeTextAAA)
        .Add("nonText", Meets(v, ContrastTarget::NonText));
    JsonObject simulations;
    for (std::size_t i = 0; i < 3; ++i) {
        const SimulatedPair& pair = report.simulations[i];
        simulations.Add(kSimulationKeys[i], JsonObject()
                                                .Add("foreground", ColorToHex(pair.foreground))
                                                .Add("background", ColorToHex(pair.background))
                                                .Add("ratio", pair.ratio)
                                                .Add("ratioText", RatioText(pair.ratio)));
    }
    JsonObject json;
    json.Add("foreground", ColorToHex(foreground))
        .Add("background", ColorToHex(background))
        .Add("ratio", report.ratio)
        .Add("ratioText", RatioText(report.ratio))
        .Add("justBelow", JustBelow(report.ratio))
        .Add("verdicts", verdicts)
        .Add("simulations", simulations);
    if (gate) {
        json.Add("gate", JsonObject()
                             .Add("criterion", TargetKey(*gate))
                             .Add("name", TargetName(*gate))
                             .Add("minimumRatio", MinimumRatio(*gate))
                             .Add("passes", Meets(v, *gate)));
    }
    return json;
}

int GateStatus(const ContrastReport& report, const std::optional<ContrastTarget>& gate) {
    return !gate || Meets(report.verdicts, *gate) ? kExitOk : kExitFailed;
}

int RunSingle(const ParsedArgs& parsed, const ContrastOptions& options) {
    if (parsed.positional.size() != 2) {
        throw UsageError("contrast needs a foreground and a background colour.");
    }
    const TColor foreground = ParseColorArgument(parsed.positional[0]);
    const TColor background = ParseColorArgument(parsed.positional[1]);
    const auto& gate = options.criterion.target;
    if (options.criterion.json) {
        const ContrastReport report = BuildReport(foreground, background, ReportTexts{});
        std::cout << ReportJson(foreground, background, report, gate).Text() << '\n';
        return GateStatus(report, gate);
    }
    const ContrastReport report =
        BuildReport(foreground, background, ReportTexts{}, DecimalSeparator());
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
    TColor foreground;
    TColor background;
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
        const auto end = rest.find_first_of(" \t");
        colour = rest.substr(0, end);
        rest = end == std::string::npos ? std::string() : Trimmed(rest.substr(end));
    }
    if (!rest.empty() && !StartsComment(rest)) {
        throw UsageError("after the two colours only a comment may follow (\";\", \"//\" or "
                         "\"# \"), not: " +
                         rest);
    }
    return BatchLine{ParseColorArgument(colours[0]), ParseColorArgument(colours[1]),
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
    out << number << ": " << ColorToHex(line.foreground) << " on " << ColorToHex(line.background)
        << ": " << (JustBelow(report.ratio) ? "just below " : "")
        << RatioText(report.ratio, separator) << "; AA " << VerdictWord(v.textAA) << ", AAA "
        << VerdictWord(v.textAAA) << ", large AA " << VerdictWord(v.largeTextAA) << ", large AAA "
        << VerdictWord(v.largeTextAAA) << ", non-text "
        << VerdictWord(Meets(v, ContrastTarget::NonText));
    if (options.cvd) {
        for (std::size_t i = 0; i < 3; ++i) {
            out << "; " << kSimulationKeys[i] << ' '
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
        const ContrastReport report = BuildReport(line->foreground, line->background, ReportTexts{},
                                                  options.criterion.json ? "." : separator);
        if (GateStatus(report, gate) != kExitOk) {
            ++failing;
        }
        if (options.criterion.json) {
            JsonObject json = ReportJson(line->foreground, line->background, report, gate);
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
    const ParsedArgs parsed =
        ParseArgs(args, {"--cvd", "--large", "--non-text"}, {"--level", "--format", "--batch"});
    ContrastOptions options;
    options.criterion = ReadCriterionOptions(parsed);
    for (const auto& [name, value] : parsed.options) {
        if (name == "--cvd") {
            options.cvd = true;
        } else if (name == "--batch") {
            if (value.empty()) {
                throw UsageError("--batch needs a file name, or - for standard input.");
            }
            options.batch = value;
        }
    }
    return options.batch.empty() ? RunSingle(parsed, options) : RunBatch(parsed, options);
}

} // namespace tw::cli
