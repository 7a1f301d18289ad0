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

TMainForm::ColourSide TMainForm::Fore() {
    return {FJColor,
            Edit1,
            chkFGSync,
            {tbFR, tbFG, tbFB},
            {FREdit, FGEdit, FBEdit},
            {tbFH, tbFS, tbFV},
            {FHEdit, FSEdit, FVEdit},
            {&FR, &FG, &FB}};
}

TMainForm::ColourSide TMainForm::Back() {
    return {BColor,
            Edit2,
            chkBGSync,
            {tbBR, tbBG, tbBB},
            {BREdit, BGEdit, BBEdit},
            {tbBH, tbBS, tbBV},
            {BHEdit, BSEdit, BVEdit},
            {&BR, &BG, &BB}};
}

void TMainForm::RecordOrigin(EventOrigin origin) {
    if (iEventCtrl == kNoOrigin)
        iEventCtrl = origin;
}

void TMainForm::WriteColour(const ColourSide& side, TColor color, EventOrigin origin) {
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

void TMainForm::ApplyHexText(const ColourSide& side) {
    // No guard: when the evaluation writes the hex text back, the drop-down already holds the
    // colour and ignores it.
    const std::string text = side.hexEdit->text().toStdString();
    if (text.size() != 7 || !IsHexColor(text))
        return;
    WriteColour(side, HexToColor(text), kHexEdit);
}

void TMainForm::ApplyRGBEdits(const ColourSide& side) {
    if (bSetValue)
        return;
    const int r = FieldValue(*side.rgbEdits[0], kMaxChannel);
    const int g = FieldValue(*side.rgbEdits[1], kMaxChannel);
    const int b = FieldValue(*side.rgbEdits[2], kMaxChannel);
    WriteColour(side, ColorFromRGB(r, g, b), kRGBEdit);
}

void TMainForm::ApplyRGBSliders(const ColourSide& side, QObject* sender) {
    if (bSetValue)
        return;
    if (side.sync->isChecked()) {
        // The three sliders move by the same amount, or none moves when one would leave 0..255.
        std::array<QSignalBlocker, 3> detached = {QSignalBlocker(side.rgbSliders[0]),
                                                  QSignalBlocker(side.rgbSliders[1]),
                                                  QSignalBlocker(side.rgbSliders[2])};
        const auto moved = std::find(side.rgbSliders.begin(), side.rgbSliders.end(), sender);
        const int delta =
            moved == side.rgbSliders.end()
                ? 0
                : (*moved)->value() - *side.references[moved - side.rgbSliders.begin()];
        std::array<int, 3> candidates;
        for (std::size_t i = 0; i < 3; ++i)
            candidates[i] = *side.references[i] + delta;
        const auto [low, high] = std::minmax_element(candidates.begin(), candidates.end());
        if ((delta < 0 && *low < 0) || (delta > 0 && *high > kMaxChannel))
            for (std::size_t i = 0; i < 3; ++i)
                candidates[i] = *side.references[i];
        for (std::size_t i = 0; i < 3; ++i)
            side.rgbSliders[i]->setValue(std::clamp(candidates[i], 0, kMaxChannel));
    }
    WriteColour(side,
                ColorFromRGB(side.rgbSliders[0]->value(), side.rgbSliders[1]->value(),
                             side.rgbSliders[2]->value()),
                kRGBSlider);
}

void TMainForm::ApplyHSVSliders(const ColourSide& side) {
    if (bSetValue)
        return;
    const tw::RGB rgb = PositionsToRGB(
        {side.hsvSliders[0]->value(), side.hsvSliders[1]->value(), side.hsvSliders[2]->value()});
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

void TMainForm::SetChannels(const ColourSide& side, TColor color) {
    const TColor rgb = ColorToRGB(color);
    const std::array<int, 3> channels = {RedOf(rgb), GreenOf(rgb), BlueOf(rgb)};
    for (std::size_t i = 3; i-- > 0;)
        side.rgbEdits[i]->setText(QString::number(channels[i]));
    for (std::size_t i = 0; i < 3; ++i)
        side.rgbSliders[i]->setValue(channels[i]);
    // After a change from an HSV slider the sliders keep the user's positions.
    if (iEventCtrl != kHSVSlider) {
        const HSVPositions hsv = HSVToPositions(RGBToHSV(channels[0], channels[1], channels[2]));
        side.hsvSliders[0]->setValue(hsv.hue);
        side.hsvSliders[1]->setValue(hsv.saturation);
        side.hsvSliders[2]->setValue(hsv.value);
    }
}

void TMainForm::SetColorValues() {
    // Stays set until the evaluation ends.
    bSetValue = true;
    const ColourSide fore = Fore();
    const ColourSide back = Back();
    SetChannels(fore, FJColor->ActiveColor());
    SetChannels(back, BColor->ActiveColor());
    for (const ColourSide& side : {fore, back})
        for (std::size_t i = 0; i < 3; ++i)
            side.hsvEdits[i]->setText(QString::number(side.hsvSliders[i]->value()));
}

void TMainForm::mnuHexClick() {
    mnuHex->setChecked(true);
    mnuRGB->setChecked(false);
    bSetValue = false;
    for (TAccMaskEdit* edit : {Edit1, Edit2})
        edit->show();
    Label3->setText(Hex);
    Label4->setText(Hex);
    for (const ColourSide& side : {Fore(), Back()}) {
        side.hexEdit->setInputMask(QLatin1String(kHexMask));
        side.hexEdit->setText(QString::fromStdString(ColorToHex(side.drop->ActiveColor())));
    }
    ArrangeControls();
}

void TMainForm::acrFColorDropExecute() {
    FJColor->Drop();
}

void TMainForm::actBColorDropExecute() {
    BColor->Drop();
}

} // namespace tw
