// tintwise-cli: the colour core from a terminal, for scripts and design-system pipelines.

#include "cli/cli_args.h"
#include "cli/contrast_command.h"
#include "cli/simulate_command.h"
#include "cli/suggest_command.h"
#include "color/color_value.h"
#include "image_files/image_limits.h"
#include "platform/whole_file.h"

#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using namespace tw::cli;
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::cerr << UsageText();
        return kExitUsage;
    }
    if (args[0] == "--help" || args[0] == "-h") {
        std::cout << UsageText();
        return kExitOk;
    }
    if (args[0] == "--version") {
        std::cout << VersionText();
        return kExitOk;
    }
    tw::platform::TreatFileSizeLimitAsWriteError();
    try {
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        int status = kExitUsage;
        if (args[0] == "contrast") {
            status = RunContrast(rest);
        } else if (args[0] == "suggest") {
            status = RunSuggest(rest);
        } else if (args[0] == "simulate") {
            status = RunSimulate(rest);
        } else {
            throw UsageError("Unknown command: " + args[0] + " (see --help)");
        }
        // A full disk or a closed pipe must not pass for success.
        if (!std::cout.flush()) {
            throw UsageError("Cannot write the results to standard output.");
        }
        return status;
    } catch (const UsageError& e) {
        std::cerr << "tintwise-cli: " << e.what() << '\n';
    } catch (const tw::EConvertError& e) {
        std::cerr << "tintwise-cli: " << e.what() << '\n';
    } catch (const tw::ImageError& e) {
        std::cerr << "tintwise-cli: " << e.what() << '\n';
    } catch (const std::bad_alloc&) {
        std::cerr << "tintwise-cli: There is not enough memory.\n";
    } catch (const std::exception& e) {
        std::cerr << "tintwise-cli: " << e.what() << '\n';
    }
    return kExitUsage;
}
