// The eyedropper: F11, F12 and the two picker buttons start a pick for their side with that
// side's sample size; the split buttons' menus choose the size.

#include "main/main_form.h"

#include "controls/color_drop.h"
#include "main/picker_button.h"
#include "picker/pick_form.h"

#include <QAction>

namespace tw {

void TMainForm::btnForeClick(QWidget* sender) {
    if (sender != fore_.pickButton && sender != back_.pickButton)
        return;
    SelFore = sender == fore_.pickButton;
    // The picker's factors are over 96 DPI, the window's over the display DPI.
    PickForm->ScaleX = scaling_.ScaleX * scaling_.DefX / dpi::kBaseDpi;
    PickForm->ScaleY = scaling_.ScaleY * scaling_.DefY / dpi::kBaseDpi;
    PickForm->StartPick(SelFore, SelFore ? Dither1 : Dither2);
}

void TMainForm::StartPick(const ColorSide& side) {
    SelFore = &side == &fore_;
    btnForeClick(side.pickButton);
}

void TMainForm::PickFormColorSampled(bool foreground, TColor color) {
    (foreground ? fore_ : back_).drop->SetActiveColor(color);
}

void TMainForm::SetSampleSize(const ColorSide& side, int n) {
    *side.sampleSize = static_cast<std::uint8_t>(n);
}

void TMainForm::CheckSampleSize(const ColorSide& side) {
    // A size out of range checks the one-pixel item.
    const int n = *side.sampleSize;
    side.sampleItems[n >= 1 && n <= 8 ? n - 1 : 0]->setChecked(true);
}

} // namespace tw
