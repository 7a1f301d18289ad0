#include "app/desktop_colors.h"

#include "color/color_value.h"
#include "controls/qt_color.h"

#include <QApplication>
#include <QPalette>

#include <array>
#include <atomic>
#include <optional>

namespace tw {
namespace {

struct PaletteColor {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The palette colour that plays the part of each slot; none keeps the classic colour.
constexpr std::array<std::optional<PaletteColor>, 31> kSlots = {{
    PaletteColor{QPalette::Active, QPalette::Button},            // 0 scroll bar
    PaletteColor{QPalette::Active, QPalette::Dark},              // 1 desktop background
    PaletteColor{QPalette::Active, QPalette::Highlight},         // 2 active caption
    PaletteColor{QPalette::Inactive, QPalette::Highlight},       // 3 inactive caption
    PaletteColor{QPalette::Active, QPalette::Window},            // 4 menu
    PaletteColor{QPalette::Active, QPalette::Base},              // 5 window
    PaletteColor{QPalette::Active, QPalette::Shadow},            // 6 window frame
    PaletteColor{QPalette::Active, QPalette::WindowText},        // 7 menu text
    PaletteColor{QPalette::Active, QPalette::Text},              // 8 window text
    PaletteColor{QPalette::Active, QPalette::HighlightedText},   // 9 caption text
    PaletteColor{QPalette::Active, QPalette::Window},            // 10 active border
    PaletteColor{QPalette::Inactive, QPalette::Window},          // 11 inactive border
    PaletteColor{QPalette::Active, QPalette::Dark},              // 12 application workspace
    PaletteColor{QPalette::Active, QPalette::Highlight},         // 13 highlight
    PaletteColor{QPalette::Active, QPalette::HighlightedText},   // 14 highlight text
    PaletteColor{QPalette::Active, QPalette::Button},            // 15 button face
    PaletteColor{QPalette::Active, QPalette::Dark},              // 16 button shadow
    PaletteColor{QPalette::Disabled, QPalette::Text},            // 17 grey text
    PaletteColor{QPalette::Active, QPalette::ButtonText},        // 18 button text
    PaletteColor{QPalette::Inactive, QPalette::HighlightedText}, // 19 inactive caption text
    PaletteColor{QPalette::Active, QPalette::Light},             // 20 button highlight
    PaletteColor{QPalette::Active, QPalette::Shadow},            // 21 3D dark shadow
    PaletteColor{QPalette::Active, QPalette::Midlight},          // 22 3D light
    PaletteColor{QPalette::Active, QPalette::ToolTipText},       // 23 tooltip text
    PaletteColor{QPalette::Active, QPalette::ToolTipBase},       // 24 tooltip background
    std::nullopt,                                                // 25 unused slot
    PaletteColor{QPalette::Active, QPalette::Link},              // 26 hot-tracked item
    PaletteColor{QPalette::Active, QPalette::Highlight},         // 27 active caption gradient
    PaletteColor{QPalette::Inactive, QPalette::Highlight},       // 28 inactive caption gradient
    PaletteColor{QPalette::Active, QPalette::Highlight},         // 29 menu highlight
    PaletteColor{QPalette::Active, QPalette::Window},            // 30 menu bar
}};

// Read by any thread; written on the user-interface thread only.
std::array<std::atomic<TColor>, kSlots.size()> gColors;

TColor DesktopColor(int index) {
    return index >= 0 && index < static_cast<int>(gColors.size())
               ? gColors[static_cast<std::size_t>(index)].load()
               : ClassicSystemColor(index);
}

} // namespace

void InstallDesktopColors() {
    const QPalette palette = QApplication::palette();
    for (std::size_t i = 0; i < kSlots.size(); ++i) {
        const std::optional<PaletteColor>& slot = kSlots[i];
        gColors[i] = slot ? FromQColor(palette.color(slot->group, slot->role))
                          : ClassicSystemColor(static_cast<int>(i));
    }
    SetSystemColorResolver(DesktopColor);
}

} // namespace tw
