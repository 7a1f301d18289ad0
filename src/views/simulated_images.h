#pragma once
// An image and its simulated variants, as the image windows keep them, and their list of
// simulations: items 0 to 5 the simulation modes in kSimulationList's order, item 6 the
// unconverted image ("Normal").

#include "color/simulation_mode.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class QComboBox;
class QWidget;

namespace tw {

// What the variants of one picture may take together: the largest picture's variant (768 MiB)
// and a little more, so a large picture never holds several gigabytes.
constexpr std::int64_t kVariantBudgetBytes = std::int64_t{1} << 30;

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

    // Stores a variant just made, then drops the least recently shown other variants while
    // all of them take more than budgetBytes. A dropped variant is made again when next asked.
    void Keep(SimulationMode mode, QImage image);
    // The stored variant, null when it was never made or has been dropped; counts as shown.
    const QImage& Recall(SimulationMode mode);

    std::int64_t budgetBytes = kVariantBudgetBytes;

private:
    std::vector<SimulationMode> shown_; // least recently shown first
};

constexpr int kSimulationListSize = 7;
constexpr int kNormalListIndex = 6;

// The mode an item of the list shows; none for Normal (item 6 and any other index).
std::optional<SimulationMode> ModeOfListIndex(int index);

// The caption of a simulation, and of the unconverted image, in the active language.
QString SimulationCaption(SimulationMode mode);
QString NormalCaption();

// Whether the list ends with the unconverted image (the screen lens shows it beside the hole).
enum class NormalItem { Listed, Left };

// Fills the list with its items in the active language.
void FillSimulationList(QComboBox* list, NormalItem normal = NormalItem::Listed);

// Converts N_BMP into the mode under the progress dialog, owned by owner, and keeps the result
// as the mode's variant; false, with nothing changed, when the conversion was aborted.
bool ConvertMode(SimulatedImages& images, SimulationMode mode, QWidget* owner);

// What Preview shows for an item of the list: N_BMP for Normal, the variant when it has been
// made before, else the variant made now through ConvertMode. Null when that was aborted.
const QImage* PreviewImage(SimulatedImages& images, int listIndex, QWidget* owner);

} // namespace tw
