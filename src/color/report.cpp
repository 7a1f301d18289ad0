#include "color/report.h"

#include "color/anomalous_trichromacy.h"
#include "color/dichromacy.h"

namespace tw {

std::string FormatPattern(std::string_view pattern, std::string_view argument) {
    std::string out;
    bool substituted = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size()) {
            if (pattern[i + 1] == '%') {
                out += '%';
                ++i;
                continue;
            }
            if (pattern[i + 1] == 's' && !substituted) {
                out += argument;
                substituted = true;
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

std::string JoinLines(const std::vector<std::string>& lines, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            out += separator;
        }
        out += lines[i];
    }
    return out;
}

std::array<std::string, 4> VerdictLines(const Verdicts& v, const ReportTexts& texts) {
    auto verdictWord = [&](bool pass) -> const std::string& {
        return pass ? texts.passed : texts.failed;
    };
    return {FormatPattern(texts.resTextAA, verdictWord(v.textAA)),
            FormatPattern(texts.resTextAAA, verdictWord(v.textAAA)),
            FormatPattern(texts.resLargeTextAA, verdictWord(v.largeTextAA)),
            FormatPattern(texts.resLargeTextAAA, verdictWord(v.largeTextAAA))};
}

ContrastReport BuildReport(TColor foreground, TColor background, const ReportTexts& texts,
                           std::string_view decimalSeparator, double severity) {
    ContrastReport report;
    report.ratio = ContrastRatio(foreground, background);
    report.verdicts = VerdictsFor(report.ratio);
    const std::string ratioText = RatioText(report.ratio, decimalSeparator);
    report.ratioLine =
        FormatPattern(JustBelow(report.ratio) ? texts.justBelow : texts.ratioIs, ratioText);

    const Verdicts& v = report.verdicts;
    report.verdictLines = VerdictLines(v, texts);
    report.summaries = {v.textAA ? texts.summaryAA : texts.summaryFailAA,
                        v.textAAA ? texts.summaryAAA : texts.summaryFailAAA,
                        v.largeTextAA ? texts.summaryAA : texts.summaryFailAA,
                        v.largeTextAAA ? texts.summaryAAA : texts.summaryFailAAA};

    report.reportLines = {texts.foreground + ":" + ColorToHex(foreground),
                          texts.background + ":" + ColorToHex(background), "", report.ratioLine,
                          ""};
    report.reportLines.insert(report.reportLines.end(), report.verdictLines.begin(),
                              report.verdictLines.end());

    for (int type = Protanopia; type <= Tritanopia; ++type) {
        SimulatedPair& pair = report.simulations[static_cast<std::size_t>(type)];
        const auto simulate = [&](TColor color) {
            return severity == 1 ? DichromatColor(color, type)
                                 : AnomalousColor(color, type, severity);
        };
        pair.foreground = simulate(foreground);
        pair.background = simulate(background);
        pair.ratio = ContrastRatio(pair.foreground, pair.background);
        pair.ratioLine = FormatPattern(texts.ratioIs, RatioText(pair.ratio, decimalSeparator));
    }
    const std::array<const std::string*, 4> labels = {&texts.normal, &texts.protanopia,
                                                      &texts.deuteranopia, &texts.tritanopia};
    const std::array<const std::string*, 4> lines = {
        &report.ratioLine, &report.simulations[0].ratioLine, &report.simulations[1].ratioLine,
        &report.simulations[2].ratioLine};
    for (std::size_t i = 0; i < 4; ++i) {
        report.colorBlindLines[i] = *labels[i] + "-" + *lines[i];
    }
    return report;
}

} // namespace tw
