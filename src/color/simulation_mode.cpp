#include "color/simulation_mode.h"

namespace tw {

std::string_view SimulationModeName(SimulationMode mode) {
    switch (mode) {
    case SimulationMode::Grayscale:
        return "grayscale";
    case SimulationMode::Protanopia:
        return "protanopia";
    case SimulationMode::Deuteranopia:
        return "deuteranopia";
    case SimulationMode::Tritanopia:
        return "tritanopia";
    case SimulationMode::Invert:
        return "invert";
    case SimulationMode::Cataracts:
        return "cataracts";
    }
    return {};
}

std::optional<SimulationMode> SimulationModeFromName(std::string_view name) {
    for (SimulationMode mode : kSimulationModes) {
        if (SimulationModeName(mode) == name) {
            return mode;
        }
    }
    return std::nullopt;
}

} // namespace tw
