#include "color/color_value.h"

#include <array>
#include <atomic>

namespace tw {
namespace {

// The classic desktop palette, by system-colour index, as 0x00BBGGRR.
constexpr std::array<TColor, 31> kClassicPalette = {
    ColorFromRGB(0xC8, 0xC8, 0xC8), // 0 scroll bar
    ColorFromRGB(0x00, 0x00, 0x00), // 1 desktop background
    ColorFromRGB(0x99, 0xB4, 0xD1), // 2 active caption
    ColorFromRGB(0xBF, 0xCD, 0xDB), // 3 inactive caption
    ColorFromRGB(0xF0, 0xF0, 0xF0), // 4 menu
    ColorFromRGB(0xFF, 0xFF, 0xFF), // 5 window
    ColorFromRGB(0x64, 0x64, 0x64), // 6 window frame
    ColorFromRGB(0x00, 0x00, 0x00), // 7 menu text
    ColorFromRGB(0x00, 0x00, 0x00), // 8 window text
    ColorFromRGB(0x00, 0x00, 0x00), // 9 caption text
    ColorFromRGB(0xB4, 0xB4, 0xB4), // 10 active border
    ColorFromRGB(0xF4, 0xF7, 0xFC), // 11 inactive border
    ColorFromRGB(0xAB, 0xAB, 0xAB), // 12 application workspace
    ColorFromRGB(0x00, 0x78, 0xD7), // 13 highlight
    ColorFromRGB(0xFF, 0xFF, 0xFF), // 14 highlight text
    ColorFromRGB(0xF0, 0xF0, 0xF0), // 15 button face
    ColorFromRGB(0xA0, 0xA0, 0xA0), // 16 button shadow
    ColorFromRGB(0x6D, 0x6D, 0x6D), // 17 grey text
    ColorFromRGB(0x00, 0x00, 0x00), // 18 button text
    ColorFromRGB(0x00, 0x00, 0x00), // 19 inactive caption text
    ColorFromRGB(0xFF, 0xFF, 0xFF), // 20 button highlight
    ColorFromRGB(0x69, 0x69, 0x69), // 21 3D dark shadow
    ColorFromRGB(0xE3, 0xE3, 0xE3), // 22 3D light
    ColorFromRGB(0x00, 0x00, 0x00), // 23 tooltip text
    ColorFromRGB(0xFF, 0xFF, 0xE1), // 24 tooltip background
    ColorFromRGB(0x00, 0x00, 0x00), // 25 unused slot
    ColorFromRGB(0x00, 0x66, 0xCC), // 26 hot-tracked item
    ColorFromRGB(0xB9, 0xD1, 0xEA), // 27 active caption gradient
    ColorFromRGB(0xD7, 0xE4, 0xF2), // 28 inactive caption gradient
    ColorFromRGB(0x33, 0x99, 0xFF), // 29 menu highlight
    ColorFromRGB(0xF0, 0xF0, 0xF0), // 30 menu bar
};

std::atomic<SystemColorResolver> gResolver{nullptr};

// Hex digits of either case; anything else (empty, sign, blank) fails.
bool ReadHexDigits(std::string_view group, unsigned& value) {
    if (group.empty()) {
        return false;
    }
    value = 0;
    for (char c : group) {
        unsigned digit;
        if (c >= '0' && c <= '9') {
            digit = static_cast<unsigned>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            digit = static_cast<unsigned>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            digit = static_cast<unsigned>(c - 'A' + 10);
        } else {
            return false;
        }
        value = value * 16 + digit;
    }
    return true;
}

struct HexGroups {
    std::string_view g1, g2, g3;
};

// Drops one leading '#' or '$' and cuts characters 1-2, 3-4 and 5-6; the rest is ignored.
bool ReadHexGroups(std::string_view text, HexGroups& groups) {
    if (!text.empty() && (text.front() == '#' || text.front() == '$')) {
        text.remove_prefix(1);
    }
    auto group = [&](std::size_t start) {
        return start < text.size() ? text.substr(start, 2) : std::string_view{};
    };
    groups = {group(0), group(2), group(4)};
    unsigned ignored;
    return ReadHexDigits(groups.g1, ignored) && ReadHexDigits(groups.g2, ignored) &&
           ReadHexDigits(groups.g3, ignored);
}

void AppendHexByte(std::string& out, int value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += kDigits[(value >> 4) & 0xF];
    out += kDigits[value & 0xF];
}

} // namespace

TColor ClassicSystemColor(int index) {
    return index >= 0 && index < static_cast<int>(kClassicPalette.size())
               ? kClassicPalette[static_cast<std::size_t>(index)]
               : 0;
}

void SetSystemColorResolver(SystemColorResolver resolver) {
    gResolver = resolver;
}

TColor ColorToRGB(TColor color) {
    if (!IsSystemColor(color)) {
        return color;
    }
    const int index = static_cast<int>(color & 0xFF);
    const SystemColorResolver resolver = gResolver;
    return (resolver ? resolver(index) : ClassicSystemColor(index)) & 0xFFFFFF;
}

std::string ColorToHex(TColor color, bool WebOrder) {
    const TColor rgb = ColorToRGB(color);
    std::string text = "#";
    const int first = WebOrder ? RedOf(rgb) : BlueOf(rgb);
    const int last = WebOrder ? BlueOf(rgb) : RedOf(rgb);
    AppendHexByte(text, first);
    AppendHexByte(text, GreenOf(rgb));
    AppendHexByte(text, last);
    return text;
}

bool IsHexColor(std::string_view text) {
    HexGroups groups;
    return ReadHexGroups(text, groups);
}

TColor HexToColor(std::string_view text, bool ValueOrder) {
    HexGroups groups;
    if (!ReadHexGroups(text, groups)) {
        throw EConvertError("This value is invalid hex value.: " + std::string(text));
    }
    // The groups are joined as text and read as one number, so a one-digit last group
    // ("#12345") lands where the joined digits put it.
    const std::string joined =
        ValueOrder ? std::string(groups.g1) + std::string(groups.g2) + std::string(groups.g3)
                   : std::string(groups.g3) + std::string(groups.g2) + std::string(groups.g1);
    unsigned value = 0;
    ReadHexDigits(joined, value);
    return static_cast<TColor>(value);
}

} // namespace tw
