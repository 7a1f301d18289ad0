#pragma once
// A foreground and a background colour and everything shown about them: hex text, channels, the
// HSV sliders' positions and the contrast report. Every edit goes through one routine per kind of
// control; an edit that changes the pair evaluates it once and tells the observers. Writing back
// what the pair already holds changes nothing, so a view may feed its own refresh back in.

#include "color/color_value.h"
#include "color/hsv.h"
#include "color/report.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tw {

enum class PairSide { Foreground, Background };

// What an evaluation words its report with.
struct ReportSettings {
    ReportTexts texts;
    std::string decimalSeparator = ".";
    double severity = 1; // below 1 the anomalous trichromacies
};

class ColorPair {
public:
    using SettingsSource = std::function<ReportSettings()>;
    using Observer = std::function<void()>;

    // settings is asked before every evaluation, so texts read from a file follow it; without
    // one the built-in English texts are used.
    explicit ColorPair(TColor foreground = clBlack, TColor background = clWhite,
                       SettingsSource settings = {});

    // Each returns whether the pair changed (and was evaluated).
    bool SetColor(PairSide side, TColor color);
    // "#RRGGBB" only: anything else, such as text still being typed, is ignored.
    bool SetHex(PairSide side, std::string_view text);
    // A number field: the channel (0 red, 1 green, 2 blue) clamped to 0..255.
    bool SetChannel(PairSide side, int channel, int value);
    // A slider. Together, the other two channels move by as much, or none moves when one would
    // leave 0..255.
    bool MoveChannel(PairSide side, int channel, int value, bool together);
    // An HSV slider (0 hue 0..360, 1 saturation and 2 value 0..100). The positions are kept as
    // set, also where the colour they give has no hue or saturation of its own, until an edit of
    // another kind recomputes them from the colours. A new position evaluates even when the
    // colour stays.
    bool SetHSVPosition(PairSide side, int channel, int value);

    // Evaluates the pair as it stands, the HSV positions recomputed from the colours, and tells
    // the observers.
    void Evaluate();
    void AddObserver(Observer observer);
    // Where the evaluations from now on take their settings from.
    void SetSettingsSource(SettingsSource settings) { settings_ = std::move(settings); }

    TColor Color(PairSide side) const { return sides_[Index(side)].color; }
    std::string Hex(PairSide side) const { return ColorToHex(Color(side)); }
    std::array<int, 3> Channels(PairSide side) const;
    HSVPositions HSV(PairSide side) const { return sides_[Index(side)].hsv; }
    // The ratio, verdicts, simulated pairs and report lines of the last evaluation.
    const ContrastReport& Report() const { return report_; }
    bool JustBelow() const;

private:
    struct Side {
        TColor color;
        HSVPositions hsv;
    };

    static std::size_t Index(PairSide side) { return side == PairSide::Foreground ? 0 : 1; }
    // Sets the colour; a change recomputes both sides' HSV positions and evaluates.
    bool Change(PairSide side, TColor color);
    // Builds the report and tells the observers.
    void Notify();

    std::array<Side, 2> sides_;
    SettingsSource settings_;
    ContrastReport report_;
    std::vector<Observer> observers_;
};

} // namespace tw
