#pragma once
// The ways an image can be simulated, numbered as the conversion workers take them. The
// unconverted image ("Normal") has no mode.

#include <optional>
#include <string_view>

namespace tw {

enum class SimulationMode : int {
    Grayscale = 0,
    Protanopia = 1,
    Deuteranopia = 2,
    Tritanopia = 3,
    Invert = 4,
    Cataracts = 5,
};

constexpr SimulationMode kSimulationModes[] = {
    SimulationMode::Grayscale,  SimulationMode::Protanopia, SimulationMode::Deuteranopia,
    SimulationMode::Tritanopia, SimulationMode::Invert,     SimulationMode::Cataracts,
};

// The simulations as the image windows list them, for people first.
constexpr SimulationMode kSimulationList[] = {
    SimulationMode::Protanopia, SimulationMode::Deuteranopia, SimulationMode::Tritanopia,
    SimulationMode::Grayscale,  SimulationMode::Invert,       SimulationMode::Cataracts,
};

// The lower-case name, which is also the mode's translation key: "grayscale", "protanopia", ...
std::string_view SimulationModeName(SimulationMode mode);
std::optional<SimulationMode> SimulationModeFromName(std::string_view name);

} // namespace tw
