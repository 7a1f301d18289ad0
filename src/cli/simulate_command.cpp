#include "cli/simulate_command.h"

#include "cli/cli_args.h"
#include "color/image_conversion.h"
#include "image_files/image_file.h"
#include "image_files/qimage_view.h"

#include <QFileInfo>

namespace tw::cli {
namespace {

SimulationMode ParseMode(const std::string& name) {
    if (const auto mode = SimulationModeFromName(name)) {
        return *mode;
    }
    throw UsageError("Unknown simulation mode: " + name +
                     " (protanopia, deuteranopia, tritanopia, grayscale, invert or cataracts)");
}

using ImageWriter = void (*)(const QImage& image, const QString& path);

// The format follows the output's extension.
ImageWriter WriterFor(const std::string& outputPath) {
    const QString extension = QFileInfo(QString::fromStdString(outputPath)).suffix().toLower();
    if (extension == "bmp") {
        return WriteBmpFile;
    }
    if (extension == "jpg" || extension == "jpeg") {
        return WriteJpegFile;
    }
    throw UsageError("The output file must end in .bmp, .jpg or .jpeg: " + outputPath);
}

} // namespace

int RunSimulate(const std::vector<std::string>& args) {
    const ParsedArgs parsed = ParseArgs(args, {}, {});
    if (parsed.positional.size() != 3) {
        throw UsageError("simulate needs a mode, an input file and an output file.");
    }
    const SimulationMode mode = ParseMode(parsed.positional[0]);
    const ImageWriter write = WriterFor(parsed.positional[2]);
    const QImage source = ReadImageFile(QString::fromStdString(parsed.positional[1]));
    QImage output(source.size(), QImage::Format_BGR888);
    if (output.isNull()) {
        throw UsageError("There is not enough memory for the converted image.");
    }
    const CancelFlag never{false};
    ConvertImage(mode, ViewOf(source), ViewOf(output), never);
    write(output, QString::fromStdString(parsed.positional[2]));
    return kExitOk;
}

} // namespace tw::cli
