// Colour pair editing: every editing control turns its content into a colour and writes it into
// its side's drop-down; the drop-down's Changed starts the evaluation, which brings every control
// back into line through SetColorValues.

#include "main/main_form.h"

#include "color/hsv.h"
#include "controls/acc_edit.h"
#include "controls/acc_mask_edit.h"
#include "controls/acc_track_bar.h"
#include "controls/color_drop.h"
#include "controls/trans_check_box.h"
#include "main/changed_text.h"
#include "picker/pick_form.h"

#include <QAction>
#include <QLabel>
#include <QSignalBlocker>
#include <algorithm>

namespace tw {
namespace {

constexpr int kMaxChannel = 255;

// A number field's text as an integer in 0..maximum; empty or non-numeric text gives 0.
int FieldValue(const QLineEdit& field, int maximum) {
    return std::clamp(field.text().toInt(), 0, maximum);
}

} // namespace

void TMainForm::RecordOrigin(EventOrigin origin) {
    if (iEventCtrl == kNoOrigin)
        iEventCtrl = origin;
}

void TMainForm::WriteColor(const ColorSide& side, TColor color, EventOrigin origin) {
    // A colour the drop-down already holds starts no change, so it records no origin either;
    // a stale origin would keep the next HSV slider move from keeping its positions.
    if (color == side.drop->ActiveColor())
        return;
    RecordOrigin(origin);
    side.drop->SetActiveColor(color);
}

void TMainForm::FJColorChanged() {
    // While the eyedropper shows, only the drop-down follows the pointer; the pick's end
    // evaluates once.
    if (PickForm->isVisible() || bSetValue)
        return;
    RecordOrigin(kDropDown);
    CalcColor();
}

void TMainForm::ApplyHexText(const ColorSide& side) {
    // No guard: when the evaluation writes the hex text back, the drop-down already holds the
    // colour and ignores it.
    const std::string text = side.hexEdit->text().toStdString();
    if (text.size() != 7 || !IsHexColor(text))
        return;
    WriteColor(side, HexToColor(text), kHexEdit);
}

void TMainForm::ApplyRGBEdits(const ColorSide& side) {
    if (bSetValue)
        return;
    const int r = FieldValue(*side.rgb[0].edit, kMaxChannel);
    const int g = FieldValue(*side.rgb[1].edit, kMaxChannel);
    const int b = FieldValue(*side.rgb[2].edit, kMaxChannel);
    WriteColor(side, ColorFromRGB(r, g, b), kRGBEdit);
}

void TMainForm::ApplyRGBSliders(const ColorSide& side, QObject* sender) {
    if (bSetValue)
        return;
    const std::array<TAccTrackBar*, 3> sliders = {side.rgb[0].slider, side.rgb[1].slider,
                                                  side.rgb[2].slider};
    if (side.sync->isChecked()) {
        // The three sliders move by the same amount, or none moves when one would leave 0..255.
        std::array<QSignalBlocker, 3> detached = {
            QSignalBlocker(sliders[0]), QSignalBlocker(sliders[1]), QSignalBlocker(sliders[2])};
        const auto moved = std::find(sliders.begin(), sliders.end(), sender);
        const int delta = moved == sliders.end()
                              ? 0
                              : (*moved)->value() - *side.positions[moved - sliders.begin()];
        std::array<int, 3> candidates;
        for (std::size_t i = 0; i < 3; ++i)
            candidates[i] = *side.positions[i] + delta;
        const auto [low, high] = std::minmax_element(candidates.begin(), candidates.end());
        if ((delta < 0 && *low < 0) || (delta > 0 && *high > kMaxChannel))
            for (std::size_t i = 0; i < 3; ++i)
                candidates[i] = *side.positions[i];
        for (std::size_t i = 0; i < 3; ++i)
            sliders[i]->setValue(std::clamp(candidates[i], 0, kMaxChannel));
    }
    WriteColor(side, ColorFromRGB(sliders[0]->value(), sliders[1]->value(), sliders[2]->value()),
               kRGBSlider);
}

void TMainForm::ApplyHSVSliders(const ColorSide& side) {
    if (bSetValue)
        return;
    const tw::RGB rgb = PositionsToRGB(
        {side.hsv[0].slider->value(), side.hsv[1].slider->value(), side.hsv[2].slider->value()});
    RecordOrigin(kHSVSlider);
    bSetValue = true;
    side.drop->SetActiveColor(ColorFromRGB(rgb.r, rgb.g, rgb.b));
    bSetValue = false;
    // Also when the colour stayed (the hue of a grey): the number fields follow the sliders.
    CalcColor();
}

void TMainForm::ApplyHSVEdit(const TAccEdit& edit, TAccTrackBar& slider) {
    // A slider set to where it already is reports nothing.
    slider.setValue(FieldValue(edit, slider.maximum()));
}

void TMainForm::BringInLine(QLineEdit& field, const QString& text) {
    // A field the user is typing in keeps its text and cursor while it says the value already
    // ("1f3a93" for #1F3A93, "" for 0): rewriting it would send the next keystroke to the end.
    const QString shown = field.text();
    if (shown == text)
        return;
    if (field.hasFocus()) {
        bool number = false;
        const int value = text.toInt(&number);
        if (number ? shown.toInt() == value : shown.compare(text, Qt::CaseInsensitive) == 0)
            return;
    }
    field.setText(text);
}

void TMainForm::SetChannels(const ColorSide& side, TColor color) {
    const TColor rgb = ColorToRGB(color);
    const std::array<int, 3> channels = {RedOf(rgb), GreenOf(rgb), BlueOf(rgb)};
    for (std::size_t i = 3; i-- > 0;)
        BringInLine(*side.rgb[i].edit, QString::number(channels[i]));
    for (std::size_t i = 0; i < 3; ++i)
        side.rgb[i].slider->setValue(channels[i]);
    // After a change from an HSV slider the sliders keep the user's positions.
    if (iEventCtrl != kHSVSlider) {
        const HSVPositions hsv = HSVToPositions(RGBToHSV(channels[0], channels[1], channels[2]));
        side.hsv[0].slider->setValue(hsv.hue);
        side.hsv[1].slider->setValue(hsv.saturation);
        side.hsv[2].slider->setValue(hsv.value);
    }
}

void TMainForm::SetColorValues() {
    // Stays set until the evaluation ends.
    bSetValue = true;
    for (const ColorSide* side : {&fore_, &back_})
        SetChannels(*side, side->drop->ActiveColor());
    for (const ColorSide* side : {&fore_, &back_})
        for (const Channel& channel : side->hsv)
            BringInLine(*channel.edit, QString::number(channel.slider->value()));
}

void TMainForm::mnuHexClick() {
    mnuHex->setChecked(true);
    mnuRGB->setChecked(false);
    bSetValue = false;
    for (const ColorSide* side : {&fore_, &back_}) {
        side->hexEdit->show();
        side->hexLabel->setText(Hex);
    }
    for (const ColorSide* side : {&fore_, &back_}) {
        side->hexEdit->setInputMask(QLatin1String(kHexMask));
        side->hexEdit->setText(QString::fromStdString(ColorToHex(side->drop->ActiveColor())));
    }
    ArrangeControls();
}

void TMainForm::DropPalette(const ColorSide& side) {
    side.drop->Drop();
}

} // namespace tw
