#include "cli/contrast_options.h"

#include <clocale>

namespace tw::cli {

const char* const* SimulationKeys(double severity) {
    static constexpr const char* kDichromacies[] = {"protanopia", "deuteranopia", "tritanopia"};
    static constexpr const char* kAnomalies[] = {"protanomaly", "deuteranomaly", "tritanomaly"};
    return severity == 1 ? kDichromacies : kAnomalies;
}

ReportTexts TextsFor(double severity) {
    ReportTexts texts;
    if (severity != 1) {
        texts.protanopia = "Protanomaly";
        texts.deuteranopia = "Deuteranomaly";
        texts.tritanopia = "Tritanomaly";
    }
    return texts;
}

std::string DecimalSeparator() {
    std::setlocale(LC_NUMERIC, "");
    return std::localeconv()->decimal_point;
}

JsonObject VerdictsJson(const Verdicts& v) {
    JsonObject verdicts;
    verdicts.Add("textAA", v.textAA)
        .Add("textAAA", v.textAAA)
        .Add("largeTextAA", v.largeTextAA)
        .Add("largeTextAAA", v.largeTextAAA)
        .Add("nonText", Meets(v, ContrastTarget::NonText));
    return verdicts;
}

JsonObject GateJson(ContrastTarget gate, const Verdicts& verdicts) {
    JsonObject json;
    json.Add("criterion", TargetKey(gate))
        .Add("name", TargetName(gate))
        .Add("minimumRatio", MinimumRatio(gate))
        .Add("passes", Meets(verdicts, gate));
    return json;
}

} // namespace tw::cli
