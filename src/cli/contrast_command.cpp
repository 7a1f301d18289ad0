#include "cli/contrast_command.h"

#include "cli/cli_args.h"
#include "color/report.h"

#include <clocale>
#include <iostream>

namespace tw::cli {
namespace {

// The hex fields take exactly "#" and six digits; here the "#" may be left out.
TColor ParseColorArgument(const std::string& text) {
    const std::size_t expected = !text.empty() && text.front() == '#' ? 7 : 6;
    if (text.size() != expected || text.front() == '$') {
        throw EConvertError("This value is invalid hex value.: " + text);
    }
    return HexToColor(text);
}

bool PassesGate(const Verdicts& verdicts, const std::string& level, bool large) {
    if (level == "AAA") {
        return large ? verdicts.largeTextAAA : verdicts.textAAA;
    }
    return large ? verdicts.largeTextAA : verdicts.textAA;
}

} // namespace

int RunContrast(const std::vector<std::string>& args) {
    const ParsedArgs parsed = ParseArgs(args, {"--cvd", "--large"}, {"--level"});
    if (parsed.positional.size() != 2) {
        throw UsageError("contrast needs a foreground and a background colour.");
    }
    bool cvd = false;
    bool large = false;
    std::string level;
    for (const auto& [name, value] : parsed.options) {
        if (name == "--cvd") {
            cvd = true;
        } else if (name == "--large") {
            large = true;
        } else if (value == "AA" || value == "AAA") {
            level = value;
        } else {
            throw UsageError("--level takes AA or AAA, not: " + value);
        }
    }
    const TColor foreground = ParseColorArgument(parsed.positional[0]);
    const TColor background = ParseColorArgument(parsed.positional[1]);

    std::setlocale(LC_NUMERIC, "");
    const std::string decimalSeparator = std::localeconv()->decimal_point;
    const ContrastReport report =
        BuildReport(foreground, background, ReportTexts{}, decimalSeparator);

    std::cout << JoinLines(report.reportLines, "\n") << '\n';
    if (cvd) {
        std::cout << JoinLines({report.colorBlindLines.begin(), report.colorBlindLines.end()}, "\n")
                  << '\n';
    }
    if (level.empty() && !large) {
        return kExitOk;
    }
    return PassesGate(report.verdicts, level, large) ? kExitOk : kExitFailed;
}

} // namespace tw::cli
