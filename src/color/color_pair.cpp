#include "color/color_pair.h"

#include "color/contrast.h"

#include <algorithm>
#include <utility>

namespace tw {
namespace {

constexpr int kMaxChannel = 255;
constexpr std::array<int, 3> kMaxPositions = {360, 100, 100};

HSVPositions PositionsOf(TColor color) {
    const TColor rgb = ColorToRGB(color);
    return HSVToPositions(RGBToHSV(RedOf(rgb), GreenOf(rgb), BlueOf(rgb)));
}

int& Position(HSVPositions& positions, int channel) {
    return channel == 0 ? positions.hue : channel == 1 ? positions.saturation : positions.value;
}

} // namespace

ColorPair::ColorPair(TColor foreground, TColor background, SettingsSource settings)
    : sides_{{{foreground, {}}, {background, {}}}}, settings_(std::move(settings)) {
    Evaluate();
}

std::array<int, 3> ColorPair::Channels(PairSide side) const {
    const TColor rgb = ColorToRGB(Color(side));
    return {RedOf(rgb), GreenOf(rgb), BlueOf(rgb)};
}

bool ColorPair::JustBelow() const {
    return tw::JustBelow(report_.ratio);
}

bool ColorPair::SetColor(PairSide side, TColor color) {
    return Change(side, color);
}

bool ColorPair::SetHex(PairSide side, std::string_view text) {
    if (text.size() != 7 || !IsHexColor(text))
        return false;
    return Change(side, HexToColor(text));
}

bool ColorPair::SetChannel(PairSide side, int channel, int value) {
    std::array<int, 3> channels = Channels(side);
    channels.at(static_cast<std::size_t>(channel)) = std::clamp(value, 0, kMaxChannel);
    return Change(side, ColorFromRGB(channels[0], channels[1], channels[2]));
}

bool ColorPair::MoveChannel(PairSide side, int channel, int value, bool together) {
    if (!together)
        return SetChannel(side, channel, value);
    const std::array<int, 3> old = Channels(side);
    const int delta = std::clamp(value, 0, kMaxChannel) - old.at(static_cast<std::size_t>(channel));
    std::array<int, 3> moved;
    for (std::size_t i = 0; i < 3; ++i) {
        moved[i] = old[i] + delta;
        if (moved[i] < 0 || moved[i] > kMaxChannel)
            return false;
    }
    return Change(side, ColorFromRGB(moved[0], moved[1], moved[2]));
}

bool ColorPair::SetHSVPosition(PairSide side, int channel, int value) {
    Side& s = sides_[Index(side)];
    const int bounded = std::clamp(value, 0, kMaxPositions.at(static_cast<std::size_t>(channel)));
    int& position = Position(s.hsv, channel);
    if (position == bounded)
        return false;
    position = bounded;
    const RGB rgb = PositionsToRGB(s.hsv);
    s.color = ColorFromRGB(rgb.r, rgb.g, rgb.b);
    Notify();
    return true;
}

bool ColorPair::Change(PairSide side, TColor color) {
    if (color == Color(side))
        return false;
    sides_[Index(side)].color = color;
    Evaluate();
    return true;
}

void ColorPair::Evaluate() {
    for (Side& side : sides_)
        side.hsv = PositionsOf(side.color);
    Notify();
}

void ColorPair::AddObserver(Observer observer) {
    observers_.push_back(std::move(observer));
}

void ColorPair::Notify() {
    const ReportSettings settings = settings_ ? settings_() : ReportSettings{};
    report_ = BuildReport(sides_[0].color, sides_[1].color, settings.texts,
                          settings.decimalSeparator, settings.severity);
    for (const Observer& observer : observers_)
        observer();
}

} // namespace tw
