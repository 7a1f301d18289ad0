#pragma once
// The criteria a pair can be checked against: the four text criteria of the verdicts and the 3:1
// of non-text contrast (user-interface components and graphics).

#include "color/contrast.h"

#include <optional>
#include <string_view>

namespace tw {

enum class ContrastTarget { TextAA, TextAAA, LargeTextAA, LargeTextAAA, NonText };

constexpr ContrastTarget kContrastTargets[] = {
    ContrastTarget::TextAA, ContrastTarget::TextAAA, ContrastTarget::LargeTextAA,
    ContrastTarget::LargeTextAAA, ContrastTarget::NonText};

// Decided by the verdicts, so a pair meets a target exactly when the report says it passes.
constexpr bool Meets(const Verdicts& verdicts, ContrastTarget target) {
    switch (target) {
    case ContrastTarget::TextAA:
        return verdicts.textAA;
    case ContrastTarget::TextAAA:
        return verdicts.textAAA;
    case ContrastTarget::LargeTextAA:
    case ContrastTarget::NonText:
        return verdicts.largeTextAA;
    case ContrastTarget::LargeTextAAA:
        return verdicts.largeTextAAA;
    }
    return false;
}

inline bool MeetsRatio(double ratio, ContrastTarget target) {
    return Meets(VerdictsFor(ratio), target);
}

// The least ratio that meets the target: 4.5, 7, 3, 4.5 or 3.
constexpr double MinimumRatio(ContrastTarget target) {
    switch (target) {
    case ContrastTarget::TextAAA:
        return 7;
    case ContrastTarget::TextAA:
    case ContrastTarget::LargeTextAAA:
        return 4.5;
    case ContrastTarget::LargeTextAA:
    case ContrastTarget::NonText:
        return 3;
    }
    return 0;
}

// "Text at Level AA", "Large text at Level AAA", "Non-text contrast at Level AA".
std::string_view TargetName(ContrastTarget target);
// "text-AA", "text-AAA", "large-AA", "large-AAA", "non-text": names for scripts.
std::string_view TargetKey(ContrastTarget target);

} // namespace tw
