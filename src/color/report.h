#pragma once
// The contrast report of a colour pair: the texts the result panel shows and the copy button
// copies. Built from a table of texts so translations plug in; the defaults are English.

#include "color/color_value.h"
#include "color/contrast.h"

#include <array>
#include <string>
#include <vector>

namespace tw {

struct ReportTexts {
    std::string foreground = "Foreground"; // caption of the foreground group
    std::string background = "Background"; // caption of the background group
    std::string resTextAA = "Text %s at Level AA";
    std::string resTextAAA = "Text %s at Level AAA";
    std::string resLargeTextAA = "Large text %s at Level AA";
    std::string resLargeTextAAA = "Large text %s at Level AAA";
    std::string ratioIs = "The contrast ratio is: %s";
    std::string justBelow = "The contrast ratio is: just below %s";
    std::string passed = "passed";
    std::string failed = "failed";
    std::string summaryAA = "Pass(AA)";
    std::string summaryFailAA = "Fail(AA)";
    std::string summaryAAA = "Pass(AAA)";
    std::string summaryFailAAA = "Fail(AAA)";
    // Labels of the four colour-blind fields.
    std::string normal = "Normal";
    std::string protanopia = "Protanopia";
    std::string deuteranopia = "Deuteranopia";
    std::string tritanopia = "Tritanopia";
};

// The ratio of the pair as seen with one dichromacy, and the simulated colours it came from.
struct SimulatedPair {
    TColor foreground;
    TColor background;
    double ratio;
    std::string ratioLine; // never uses the "just below" wording
};

struct ContrastReport {
    double ratio;
    Verdicts verdicts;
    std::string ratioLine; // "The contrast ratio is: 21.0:1", or the just-below wording
    // Text AA, Text AAA, Large text AA, Large text AAA.
    std::array<std::string, 4> verdictLines;
    std::array<std::string, 4> summaries;
    std::vector<std::string> reportLines;       // the nine report lines
    std::array<SimulatedPair, 3> simulations;   // protanopia, deuteranopia, tritanopia
    std::array<std::string, 4> colorBlindLines; // "Normal-The contrast ratio is: 21.0:1", ...
};

// Replaces the first "%s" with the argument and "%%" with "%"; anything else stays as written.
std::string FormatPattern(std::string_view pattern, std::string_view argument);

// "Text passed at Level AA", ...: Text AA, Text AAA, Large text AA, Large text AAA.
std::array<std::string, 4> VerdictLines(const Verdicts& verdicts, const ReportTexts& texts);

// severity below 1 simulates anomalous trichromacy instead of the dichromacies
// (AnomalousColor); the labels are the texts' all the same.
ContrastReport BuildReport(TColor foreground, TColor background, const ReportTexts& texts,
                           std::string_view decimalSeparator = ".", double severity = 1);

// Joins lines with a separator, no separator after the last line.
std::string JoinLines(const std::vector<std::string>& lines, std::string_view separator);

} // namespace tw
