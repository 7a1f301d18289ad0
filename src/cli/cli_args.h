#pragma once
// Shared pieces of the command-line front end.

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

// Splits arguments into options (starting with "--") and positional arguments.
struct ParsedArgs {
    std::vector<std::string> positional;
    std::vector<std::pair<std::string, std::string>> options; // name, value ("" for flags)
};
// valueOptions lists the options that take the next argument as their value.
ParsedArgs ParseArgs(const std::vector<std::string>& args,
                     const std::vector<std::string>& flagOptions,
                     const std::vector<std::string>& valueOptions);

} // namespace tw::cli
