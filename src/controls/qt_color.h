#pragma once
// Colour values (0x00BBGGRR, system colours resolved) as Qt colours for painting.

#include "color/color_value.h"

#include <QColor>

namespace tw {

inline QColor ToQColor(TColor color) {
    const TColor rgb = ColorToRGB(color);
    return QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
}

inline TColor FromQColor(const QColor& color) {
    return ColorFromRGB(color.red(), color.green(), color.blue());
}

} // namespace tw
