#pragma once
// An image and its simulated variants, as the image windows keep them, and their list of
// simulations: items 0 to 5 the simulation modes, item 6 the unconverted image ("Normal").

#include "color/simulation_mode.h"

#include <QImage>
#include <QString>

#include <optional>

class QComboBox;

namespace tw {

// Each image is null until produced.
struct SimulatedImages {
    QImage N_BMP; // the image itself ("Normal")
    QImage P_BMP; // protanopia
    QImage D_BMP; // deuteranopia
    QImage T_BMP; // tritanopia
    QImage G_BMP; // grayscale
    QImage I_BMP; // invert
    QImage C_BMP; // cataracts

    QImage& Variant(SimulationMode mode);
};

constexpr int kSimulationListSize = 7;
constexpr int kNormalListIndex = 6;

// The mode an item of the list shows; none for Normal (item 6 and any other index).
std::optional<SimulationMode> ModeOfListIndex(int index);

// Fills the list with its seven items in the active language.
void FillSimulationList(QComboBox* list);

} // namespace tw
