#include "simulation/simulated_images.h"

#include "i18n/translation.h"

#include <QComboBox>

namespace tw {
namespace {

constexpr SimulationMode kListModes[] = {
    SimulationMode::Protanopia, SimulationMode::Deuteranopia, SimulationMode::Tritanopia,
    SimulationMode::Grayscale,  SimulationMode::Invert,       SimulationMode::Cataracts,
};

} // namespace

QImage& SimulatedImages::Variant(SimulationMode mode) {
    switch (mode) {
    case SimulationMode::Grayscale:
        return G_BMP;
    case SimulationMode::Protanopia:
        return P_BMP;
    case SimulationMode::Deuteranopia:
        return D_BMP;
    case SimulationMode::Tritanopia:
        return T_BMP;
    case SimulationMode::Invert:
        return I_BMP;
    case SimulationMode::Cataracts:
        return C_BMP;
    }
    return N_BMP;
}

std::optional<SimulationMode> ModeOfListIndex(int index) {
    if (index >= 0 && index < static_cast<int>(std::size(kListModes))) {
        return kListModes[index];
    }
    return std::nullopt;
}

void FillSimulationList(QComboBox* list) {
    list->clear();
    // A mode's name is its translation key; the default caption is the name capitalised.
    for (SimulationMode mode : kListModes) {
        const QString key =
            QString::fromUtf8(SimulationModeName(mode).data(),
                              static_cast<qsizetype>(SimulationModeName(mode).size()));
        list->addItem(GetTranslation(key, key.left(1).toUpper() + key.mid(1)));
    }
    list->addItem(GetTranslation(QStringLiteral("normal"), QStringLiteral("Normal")));
}

} // namespace tw
