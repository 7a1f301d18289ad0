// tintwise-cli: the colour core from a terminal, for scripts and design-system pipelines.

#include "cli/cli_args.h"
#include "cli/contrast_command.h"
#include "cli/simulate_command.h"
#include "color/color_value.h"
#include "image_files/image_limits.h"

#include <iostream>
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
    try {
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        if (args[0] == "contrast") {
            return RunContrast(rest);
        }
        if (args[0] == "simulate") {
            return RunSimulate(rest);
        }
        throw UsageError("Unknown command: " + args[0] + " (see --help)");
    } catch (const UsageError& e) {
        std::cerr << "tintwise-cli: " << e.what() << '\n';
    } catch (const tw::EConvertError& e) {
        std::cerr << "tintwise-cli: " << e.what() << '\n';
    } catch (const tw::ImageError& e) {
        std::cerr << "tintwise-cli: " << e.what() << '\n';
    }
    return kExitUsage;
}
