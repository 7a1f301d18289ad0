#pragma once
// What the forms of the contrast command share: their options, the names of the simulated
// views, and the JSON of verdicts and gate.

#include "cli/cli_args.h"
#include "cli/json_writer.h"
#include "color/report.h"

#include <string>

namespace tw::cli {

struct ContrastOptions {
    CriterionOptions criterion;
    bool cvd = false;
    double severity = 1;
    std::string batch;   // empty: one pair from the command line
    std::string picture; // --over: the text colour against this picture
    std::string area;    // --area X,Y,W,H of the picture; empty: all of it
};

// "protanopia", "deuteranopia", "tritanopia"; below severity 1 the anomalous trichromacies,
// "protanomaly", ...
const char* const* SimulationKeys(double severity);
// The report texts, with the simulated views' labels named for the severity.
ReportTexts TextsFor(double severity);

// The user's decimal separator (LC_NUMERIC) for text output.
std::string DecimalSeparator();

JsonObject VerdictsJson(const Verdicts& verdicts);
JsonObject GateJson(ContrastTarget gate, const Verdicts& verdicts);

} // namespace tw::cli
