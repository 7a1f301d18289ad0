#pragma once
// Shared pieces of the command-line front end.

#include "color/contrast_target.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tw::cli {

// Exit statuses: 0 done (or the pair passes), 1 the pair fails the asked criterion,
// 2 the command line or its input was wrong.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

// Raised for anything the user must correct; the message goes to standard error.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string UsageText();
std::string VersionText();

// Splits arguments into options (starting with "--") and positional arguments.
struct ParsedArgs {
    std::vector<std::string> positional;
    std::vector<std::pair<std::string, std::string>> options; // name, value ("" for flags)
};
// valueOptions lists the options that take the next argument as their value.
ParsedArgs ParseArgs(const std::vector<std::string>& args,
                     const std::vector<std::string>& flagOptions,
                     const std::vector<std::string>& valueOptions);

// Option values are read in any case: "aa", "Json", "Deuteranopia".
std::string Lowercase(std::string text);

// --severity S, a number from 0 to 1 (1 when not given): how far the simulated views go towards
// the dichromacies.
double ReadSeverity(const ParsedArgs& parsed);

// The criterion asked for by --level, --large and --non-text, the same for every command: --large
// alone is large text at level AA. Nothing when none of them is given.
struct CriterionOptions {
    std::optional<ContrastTarget> target;
    bool json = false; // --format json
};
CriterionOptions ReadCriterionOptions(const ParsedArgs& parsed);
// The options ReadCriterionOptions reads (--format among them), for ParseArgs.
inline const std::vector<std::string> kCriterionFlags = {"--large", "--non-text"};
inline const std::vector<std::string> kCriterionValueOptions = {"--level", "--format"};

} // namespace tw::cli
