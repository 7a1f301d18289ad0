#include "cli/simulate_command.h"

#include "cli/cli_args.h"
#include "cli/image_formats.h"
#include "color/image_conversion.h"
#include "image_files/image_file.h"
#include "image_files/qimage_view.h"
#include "platform/picture_memory.h"

#include <utility>

namespace tw::cli {
namespace {

SimulationMode ParseMode(const std::string& name) {
    if (const auto mode = SimulationModeFromName(Lowercase(name))) {
        return *mode;
    }
    throw UsageError("Unknown simulation mode: " + name +
                     " (protanopia, deuteranopia, tritanopia, grayscale, invert or cataracts)");
}

} // namespace

int RunSimulate(const std::vector<std::string>& args) {
    const ParsedArgs parsed = ParseArgs(args, {}, {"--severity"});
    if (parsed.positional.size() != 3) {
        throw UsageError("simulate needs a mode, an input file and an output file.");
    }
    const SimulationMode mode = ParseMode(parsed.positional[0]);
    const double severity = ReadSeverity(parsed);
    const bool dichromacy = mode == SimulationMode::Protanopia ||
                            mode == SimulationMode::Deuteranopia ||
                            mode == SimulationMode::Tritanopia;
    if (severity != 1 && !dichromacy) {
        throw UsageError("--severity goes with protanopia, deuteranopia and tritanopia only.");
    }
    const QString outputPath = QString::fromStdString(parsed.positional[2]);
    const ImageWriter write = WriterForExtension(outputPath);
    if (!write) {
        throw UsageError("The output file must end in .bmp, .jpg, .jpeg or .png: " +
                         parsed.positional[2]);
    }
    InputImage input = ReadInputImage(QString::fromStdString(parsed.positional[1]));
    const CancelFlag never{false};
    // The picture is not needed once converted: every mode but cataracts converts it in place;
    // the box average reads around the pixel it writes and needs a second image.
    if (mode != SimulationMode::Cataracts) {
        ConvertImageAtSeverity(mode, severity, ViewOf(std::as_const(input.pixels)),
                               ViewOf(input.pixels), never);
        write(input.pixels, input.alpha, outputPath);
        return kExitOk;
    }
    QImage output = platform::NewBgrImage(input.pixels.size());
    if (output.isNull()) {
        throw UsageError("There is not enough memory for the converted image.");
    }
    output.setDotsPerMeterX(input.pixels.dotsPerMeterX());
    output.setDotsPerMeterY(input.pixels.dotsPerMeterY());
    ConvertImage(mode, ViewOf(std::as_const(input.pixels)), ViewOf(output), never);
    input.pixels = QImage();
    write(output, input.alpha, outputPath);
    return kExitOk;
}

} // namespace tw::cli
