#pragma once
// Controls beside text grow with the text: check boxes, radio buttons, drop-down arrows and
// button icons are drawn larger in a font larger than the 9 points they were made for, and
// never smaller than at 9 points.

#include <QFont>

namespace tw {

// How many times its size at 9 points a control beside text in font is drawn; 1 at 9 points
// and below.
double FontScale(const QFont& font);

// Length (pixels at 9 points) as drawn beside text in font.
int FontScaled(int length, const QFont& font);

// Makes the application's style grow those controls with each widget's font; call once the
// application exists.
void InstallFontScaledStyle();

} // namespace tw
