// Colour pair editing: every editing control hands its own value to the colour pair through the
// pair's routine for that kind of control; the pair's evaluation brings every control back into
// line through SetColorValues. A control written with what the pair holds hands back nothing new,
// so no control needs to be kept from reacting to the refresh.

#include "main/main_form.h"

#include "controls/acc_edit.h"
#include "controls/acc_mask_edit.h"
#include "controls/acc_track_bar.h"
#include "controls/color_drop.h"
#include "controls/trans_check_box.h"
#include "picker/pick_form.h"

#include <QAction>
#include <QLabel>
#include <algorithm>

namespace tw {
namespace {

constexpr int kMaxChannel = 255;

// A number field's text as an integer in 0..maximum; empty or non-numeric text gives 0.
int FieldValue(const QLineEdit& field, int maximum) {
    return std::clamp(field.text().toInt(), 0, maximum);
}

// The row of the control among the side's three.
template <typename Channels, typename Member>
int RowOf(const Channels& channels, Member member, const QObject* control) {
    const auto found = std::find_if(channels.begin(), channels.end(),
                                    [&](const auto& row) { return row.*member == control; });
    return static_cast<int>(found - channels.begin());
}

} // namespace

void TMainForm::ApplyDropColor(const ColorSide& side) {
    // While the eyedropper shows, only the drop-down follows the pointer; the pick's end
    // writes the pair once.
    if (PickForm->isVisible())
        return;
    pair_.SetColor(side.pairSide, side.drop->ActiveColor());
}

void TMainForm::ApplyHexText(const ColorSide& side) {
    // Text still being typed is not a colour yet, and the pair ignores it.
    pair_.SetHex(side.pairSide, side.hexEdit->text().toStdString());
}

void TMainForm::ApplyRGBEdit(const ColorSide& side, QObject* sender) {
    const int row = RowOf(side.rgb, &Channel::edit, sender);
    if (row < 3)
        pair_.SetChannel(side.pairSide, row, FieldValue(*side.rgb[row].edit, kMaxChannel));
}

void TMainForm::ApplyRGBSlider(const ColorSide& side, QObject* sender) {
    const int row = RowOf(side.rgb, &Channel::slider, sender);
    if (row == 3)
        return;
    TAccTrackBar& slider = *side.rgb[row].slider;
    pair_.MoveChannel(side.pairSide, row, slider.value(), side.sync->isChecked());
    // A move the pair refused puts the slider back.
    slider.setValue(pair_.Channels(side.pairSide)[static_cast<std::size_t>(row)]);
}

void TMainForm::ApplyHSVSlider(const ColorSide& side, QObject* sender) {
    const int row = RowOf(side.hsv, &Channel::slider, sender);
    if (row < 3)
        pair_.SetHSVPosition(side.pairSide, row, side.hsv[row].slider->value());
}

void TMainForm::ApplyHSVEdit(const TAccEdit& edit, TAccTrackBar& slider) {
    // A slider set to where it already is reports nothing.
    slider.setValue(FieldValue(edit, slider.maximum()));
}

void TMainForm::PickFormPickEnded(bool foreground) {
    // The pick's end evaluates once, also when the colour under the pointer was the old one.
    const ColorSide& side = foreground ? fore_ : back_;
    if (!pair_.SetColor(side.pairSide, side.drop->ActiveColor()))
        CalcColor();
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

void TMainForm::SetColorValues() {
    for (const ColorSide* side : {&fore_, &back_}) {
        side->drop->SetActiveColor(pair_.Color(side->pairSide));
        BringInLine(*side->hexEdit, QString::fromStdString(pair_.Hex(side->pairSide)));
    }
    for (const ColorSide* side : {&fore_, &back_}) {
        const std::array<int, 3> channels = pair_.Channels(side->pairSide);
        for (std::size_t i = 3; i-- > 0;)
            BringInLine(*side->rgb[i].edit, QString::number(channels[i]));
        for (std::size_t i = 0; i < 3; ++i)
            side->rgb[i].slider->setValue(channels[i]);
        const std::array<int, 3> positions = Positions(side->pairSide);
        for (std::size_t i = 0; i < 3; ++i)
            side->hsv[i].slider->setValue(positions[i]);
    }
    for (const ColorSide* side : {&fore_, &back_}) {
        const std::array<int, 3> positions = Positions(side->pairSide);
        for (std::size_t i = 0; i < 3; ++i)
            BringInLine(*side->hsv[i].edit, QString::number(positions[i]));
    }
}

std::array<int, 3> TMainForm::Positions(PairSide side) const {
    const HSVPositions hsv = pair_.HSV(side);
    return {hsv.hue, hsv.saturation, hsv.value};
}

void TMainForm::mnuHexClick() {
    mnuHex->setChecked(true);
    mnuRGB->setChecked(false);
    for (const ColorSide* side : {&fore_, &back_}) {
        side->hexEdit->show();
        side->hexLabel->setText(Hex);
    }
    for (const ColorSide* side : {&fore_, &back_}) {
        side->hexEdit->setInputMask(QLatin1String(kHexMask));
        side->hexEdit->setText(QString::fromStdString(pair_.Hex(side->pairSide)));
    }
    ArrangeControls();
}

void TMainForm::DropPalette(const ColorSide& side) {
    side.drop->Drop();
}

} // namespace tw
