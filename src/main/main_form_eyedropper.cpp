// The eyedropper: F11, F12 and the two picker buttons start a pick for their side with that
// side's sample size; the split buttons' menus choose the size.

#include "main/main_form.h"

#include "controls/color_drop.h"
#include "main/picker_button.h"
#include "picker/pick_form.h"

#include <QAction>

namespace tw {
namespace {

// Checks the item of sample size n; a size out of range checks the one-pixel item.
void CheckSampleSize(const std::array<QAction*, 8>& items, int n) {
    items[n >= 1 && n <= 8 ? n - 1 : 0]->setChecked(true);
}

} // namespace

void TMainForm::btnForeClick(QWidget* sender) {
    if (sender != sbtnFore && sender != sbtnBack)
        return;
    SelFore = sender == sbtnFore;
    PickForm->ScaleX = ScaleX;
    PickForm->ScaleY = ScaleY;
    PickForm->StartPick(SelFore, SelFore ? Dither1 : Dither2);
}

void TMainForm::actFColorPickExecute() {
    SelFore = true;
    btnForeClick(sbtnFore);
}

void TMainForm::actBColorPickExecute() {
    SelFore = false;
    btnForeClick(sbtnBack);
}

void TMainForm::PickFormColorSampled(bool foreground, TColor color) {
    (foreground ? FJColor : BColor)->SetActiveColor(color);
}

void TMainForm::mnufg1pxClick(int n) {
    Dither1 = static_cast<std::uint8_t>(n);
}

void TMainForm::mnubg1pxClick(int n) {
    Dither2 = static_cast<std::uint8_t>(n);
}

void TMainForm::PopupMenu1Popup() {
    CheckSampleSize(mnufgPx, Dither1);
}

void TMainForm::PopupMenu2Popup() {
    CheckSampleSize(mnubgPx, Dither2);
}

} // namespace tw
