#include "views/simulated_images.h"

#include "i18n/translation.h"
#include "views/progress_form.h"

#include <QComboBox>

#include <algorithm>

namespace tw {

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

const QImage& SimulatedImages::Recall(SimulationMode mode) {
    const QImage& variant = Variant(mode);
    if (!variant.isNull()) {
        std::erase(shown_, mode);
        shown_.push_back(mode);
    }
    return variant;
}

void SimulatedImages::Keep(SimulationMode mode, QImage image) {
    Variant(mode) = std::move(image);
    std::erase(shown_, mode);
    shown_.push_back(mode);
    const auto total = [this] {
        std::int64_t bytes = 0;
        for (SimulationMode kept : shown_)
            bytes += Variant(kept).sizeInBytes();
        return bytes;
    };
    while (shown_.size() > 1 && total() > budgetBytes) {
        Variant(shown_.front()) = QImage();
        shown_.erase(shown_.begin());
    }
}

std::optional<SimulationMode> ModeOfListIndex(int index) {
    if (index >= 0 && index < static_cast<int>(std::size(kSimulationList))) {
        return kSimulationList[index];
    }
    return std::nullopt;
}

// A mode's name is its translation key; the default caption is the name capitalised.
QString SimulationCaption(SimulationMode mode) {
    const std::string_view name = SimulationModeName(mode);
    const QString key = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    return GetTranslation(key, key.left(1).toUpper() + key.mid(1));
}

QString NormalCaption() {
    return GetTranslation(QStringLiteral("normal"), QStringLiteral("Normal"));
}

void FillSimulationList(QComboBox* list, NormalItem normal) {
    list->clear();
    for (SimulationMode mode : kSimulationList)
        list->addItem(SimulationCaption(mode));
    if (normal == NormalItem::Listed)
        list->addItem(NormalCaption());
}

bool ConvertMode(SimulatedImages& images, SimulationMode mode, QWidget* owner) {
    std::optional<QImage> converted = TfrmProgress::Convert(owner, images.N_BMP, mode);
    if (!converted) {
        return false;
    }
    images.Keep(mode, std::move(*converted));
    return true;
}

const QImage* PreviewImage(SimulatedImages& images, int listIndex, QWidget* owner) {
    const std::optional<SimulationMode> mode = ModeOfListIndex(listIndex);
    if (!mode) {
        return &images.N_BMP;
    }
    if (images.Recall(*mode).isNull() && !ConvertMode(images, *mode, owner)) {
        return nullptr;
    }
    return &images.Variant(*mode);
}

} // namespace tw
