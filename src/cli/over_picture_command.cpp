#include "cli/over_picture_command.h"

#include "cli/image_formats.h"
#include "color/contrast_target.h"
#include "color/picture_contrast.h"
#include "image_files/qimage_view.h"

#include <array>
#include <charconv>
#include <iostream>

namespace tw::cli {
namespace {

struct Area {
    int x, y, width, height;
};

// "X,Y,W,H" in pixels from the top left; the whole picture when not given.
Area ReadArea(const std::string& text, int pictureWidth, int pictureHeight) {
    if (text.empty()) {
        return {0, 0, pictureWidth, pictureHeight};
    }
    std::array<long, 4> values{};
    const char* p = text.data();
    const char* end = text.data() + text.size();
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto [next, error] = std::from_chars(p, end, values[i]);
        const bool last = i + 1 == values.size();
        if (error != std::errc() || next == p || (last ? next != end : *next != ',')) {
            throw UsageError("--area takes X,Y,WIDTH,HEIGHT in pixels, not: " + text);
        }
        p = next + 1;
    }
    const auto [x, y, w, h] = values;
    if (x < 0 || y < 0 || w < 1 || h < 1 || x + w > pictureWidth || y + h > pictureHeight) {
        throw UsageError("--area " + text + " is not within the picture (" +
                         std::to_string(pictureWidth) + " x " + std::to_string(pictureHeight) +
                         " pixels).");
    }
    return {static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h)};
}

std::string Place(const Area& area, const PictureContrast& c) {
    return std::to_string(area.x + c.worstX) + "," + std::to_string(area.y + c.worstY);
}

JsonObject& AddStatistics(JsonObject& json, const Area& area, const PictureContrast& c) {
    return json.Add("ratio", c.metBy95)
        .Add("ratioText", RatioText(c.metBy95))
        .Add("justBelow", JustBelow(c.metBy95))
        .Add("lowest", c.lowest)
        .Add("lowestText", RatioText(c.lowest))
        .Add("median", c.median)
        .Add("medianText", RatioText(c.median))
        .Add("highest", c.highest)
        .Add("highestText", RatioText(c.highest))
        .Add("worst", JsonObject()
                          .Add("x", static_cast<double>(area.x + c.worstX))
                          .Add("y", static_cast<double>(area.y + c.worstY))
                          .Add("color", ColorToHex(c.worstColor)))
        .Add("verdicts", VerdictsJson(VerdictsFor(c.metBy95)));
}

// "The contrast ratio is: 4.6:1 (met by 95% of the pixels)", or the just-below wording.
std::string RatioLine(const ReportTexts& texts, double ratio, const std::string& separator) {
    return FormatPattern(JustBelow(ratio) ? texts.justBelow : texts.ratioIs,
                         RatioText(ratio, separator)) +
           " (met by 95% of the pixels)";
}

} // namespace

int RunOverPicture(const std::vector<std::string>& positional, const ContrastOptions& options) {
    if (!options.batch.empty()) {
        throw UsageError("--over and --batch do not go together.");
    }
    if (positional.size() != 1) {
        throw UsageError("contrast --over needs one text colour, and the picture after --over.");
    }
    const CssColor text = ParseCssColor(positional[0]);
    const InputImage input = ReadInputImage(QString::fromStdString(options.picture));
    const Area area = ReadArea(options.area, input.pixels.width(), input.pixels.height());
    ConstBgrView view = ViewOf(input.pixels);
    view.data = view.Row(area.y) + static_cast<std::ptrdiff_t>(area.x) * kBytesPerPixel;
    view.width = area.width;
    view.height = area.height;

    const PictureContrast normal = ContrastOverPicture(text, view);
    std::array<PictureContrast, 3> simulated{};
    if (options.cvd) {
        simulated = ContrastOverPictureForEachDichromacy(text, view, options.severity);
    }
    const Verdicts verdicts = VerdictsFor(normal.metBy95);
    const auto& gate = options.criterion.target;
    const int status = !gate || Meets(verdicts, *gate) ? kExitOk : kExitFailed;
    const char* const* keys = SimulationKeys(options.severity);

    if (options.criterion.json) {
        JsonObject json;
        json.Add("text", CssColorToHex(text))
            .Add("picture", options.picture)
            .Add("width", static_cast<double>(input.pixels.width()))
            .Add("height", static_cast<double>(input.pixels.height()))
            .Add("area", JsonObject()
                             .Add("x", static_cast<double>(area.x))
                             .Add("y", static_cast<double>(area.y))
                             .Add("width", static_cast<double>(area.width))
                             .Add("height", static_cast<double>(area.height)))
            .Add("pixels", static_cast<double>(normal.pixels));
        AddStatistics(json, area, normal);
        if (options.cvd) {
            if (options.severity != 1) {
                json.Add("severity", options.severity);
            }
            JsonObject views;
            for (std::size_t i = 0; i < 3; ++i) {
                JsonObject view;
                views.Add(keys[i], AddStatistics(view, area, simulated[i]));
            }
            json.Add("simulations", views);
        }
        if (gate) {
            json.Add("gate", GateJson(*gate, verdicts));
        }
        std::cout << json.Text() << '\n';
        return status;
    }

    const std::string separator = DecimalSeparator();
    const ReportTexts texts = TextsFor(options.severity);
    std::cout << "Text:" << CssColorToHex(text) << '\n'
              << "Picture:" << options.picture << " (" << input.pixels.width() << " x "
              << input.pixels.height() << "), area " << area.x << ',' << area.y << ',' << area.width
              << ',' << area.height << " (" << normal.pixels << " pixels)\n\n"
              << RatioLine(texts, normal.metBy95, separator) << '\n'
              << "Lowest:" << RatioText(normal.lowest, separator) << " at " << Place(area, normal)
              << " (" << ColorToHex(normal.worstColor) << ")\n"
              << "Median:" << RatioText(normal.median, separator) << '\n'
              << "Highest:" << RatioText(normal.highest, separator) << "\n\n";
    for (const std::string& line : VerdictLines(verdicts, texts)) {
        std::cout << line << '\n';
    }
    if (options.cvd) {
        const std::array<const std::string*, 3> labels = {&texts.protanopia, &texts.deuteranopia,
                                                          &texts.tritanopia};
        for (std::size_t i = 0; i < 3; ++i) {
            const PictureContrast& c = simulated[i];
            std::cout << *labels[i] << '-' << RatioLine(texts, c.metBy95, separator) << "; lowest "
                      << RatioText(c.lowest, separator) << " at " << Place(area, c) << ", median "
                      << RatioText(c.median, separator) << ", highest "
                      << RatioText(c.highest, separator) << '\n';
        }
    }
    return status;
}

} // namespace tw::cli
