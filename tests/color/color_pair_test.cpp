#include "color/color_pair.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace tw {

inline bool operator==(const HSVPositions& a, const HSVPositions& b) {
    return a.hue == b.hue && a.saturation == b.saturation && a.value == b.value;
}
inline void PrintTo(const HSVPositions& p, std::ostream* out) {
    *out << '{' << p.hue << ", " << p.saturation << ", " << p.value << '}';
}

namespace {

constexpr PairSide kFore = PairSide::Foreground;
constexpr PairSide kBack = PairSide::Background;

using Edit = std::function<bool(ColorPair&)>;
using Rgb = std::array<int, 3>;

// A pair that counts its evaluations.
struct CountedPair {
    explicit CountedPair(TColor foreground = clBlack, TColor background = clWhite)
        : pair(foreground, background) {
        pair.AddObserver([this] { ++evaluations; });
    }
    ColorPair pair;
    int evaluations = 0;
};

TEST(ColorPair, EveryEditLeavesEveryDerivedValueInStep) {
    const struct {
        const char* name;
        TColor fore, back;
        std::vector<Edit> edits;
        std::vector<bool> changed;
        Rgb foreChannels;
        const char* backHex;
        HSVPositions foreHSV, backHSV;
        int evaluations;
    } cases[] = {
        {"hex on the foreground",
         clBlack,
         clWhite,
         {[](ColorPair& p) { return p.SetHex(kFore, "#808080"); }},
         {true},
         {128, 128, 128},
         "#FFFFFF",
         {0, 0, 50},
         {0, 0, 100},
         1},
        {"hex being typed, or not hex, is ignored",
         clBlack,
         clWhite,
         {[](ColorPair& p) { return p.SetHex(kFore, "#12345"); },
          [](ColorPair& p) { return p.SetHex(kFore, "#12345G"); },
          [](ColorPair& p) { return p.SetHex(kFore, "#12345_"); }},
         {false, false, false},
         {0, 0, 0},
         "#FFFFFF",
         {0, 0, 0},
         {0, 0, 100},
         0},
        {"small letters in hex",
         clBlack,
         clWhite,
         {[](ColorPair& p) { return p.SetHex(kBack, "#abcdef"); }},
         {true},
         {0, 0, 0},
         "#ABCDEF",
         {0, 0, 0},
         {210, 28, 93},
         1},
        {"one background channel, clamped",
         clBlack,
         clWhite,
         {[](ColorPair& p) { return p.SetChannel(kBack, 0, -5); },
          [](ColorPair& p) { return p.SetChannel(kBack, 2, 300); }},
         {true, false},
         {0, 0, 0},
         "#00FFFF",
         {0, 0, 0},
         {180, 100, 100},
         1},
        {"a slider alone",
         0x1E140A,
         clWhite,
         {[](ColorPair& p) { return p.MoveChannel(kFore, 1, 30, false); }},
         {true},
         {10, 30, 30},
         "#FFFFFF",
         {180, 66, 11},
         {0, 0, 100},
         1},
        {"sliders together move the other two along",
         0x1E140A,
         clWhite,
         {[](ColorPair& p) { return p.MoveChannel(kFore, 0, 40, true); }},
         {true},
         {40, 50, 60},
         "#FFFFFF",
         {210, 33, 23},
         {0, 0, 100},
         1},
        {"together up to exactly 255, then refused beyond",
         0x6464F5,
         clWhite,
         {[](ColorPair& p) { return p.MoveChannel(kFore, 0, 255, true); },
          [](ColorPair& p) { return p.MoveChannel(kFore, 1, 120, true); }},
         {true, false},
         {255, 110, 110},
         "#FFFFFF",
         {0, 56, 100},
         {0, 0, 100},
         1},
        {"together refused below 0",
         0x05141E,
         clWhite,
         {[](ColorPair& p) { return p.MoveChannel(kFore, 1, 10, true); }},
         {false},
         {30, 20, 5},
         "#FFFFFF",
         {36, 83, 11},
         {0, 0, 100},
         0},
        {"HSV positions stay where they were put",
         clBlack,
         clWhite,
         {[](ColorPair& p) { return p.SetHSVPosition(kFore, 2, 100); },
          [](ColorPair& p) { return p.SetHSVPosition(kFore, 1, 50); }},
         {true, true},
         {255, 128, 128},
         "#FFFFFF",
         // (255, 128, 128) converts back to saturation 49.
         {0, 50, 100},
         {0, 0, 100},
         2},
        {"an edit of the other side recomputes both sides' HSV positions",
         clBlack,
         clWhite,
         {[](ColorPair& p) { return p.SetHSVPosition(kFore, 2, 100); },
          [](ColorPair& p) { return p.SetHSVPosition(kFore, 1, 50); },
          [](ColorPair& p) { return p.SetChannel(kBack, 1, 0); }},
         {true, true, true},
         {255, 128, 128},
         "#FF00FF",
         {0, 49, 100},
         {300, 100, 100},
         3},
        {"the hue of a grey moves the hue position only",
         0x808080,
         clWhite,
         {[](ColorPair& p) { return p.SetHSVPosition(kFore, 0, 3); }},
         {true},
         {128, 128, 128},
         "#FFFFFF",
         {3, 0, 50},
         {0, 0, 100},
         1},
        {"black keeps the hue and saturation it was dimmed from",
         0x0000FF,
         clWhite,
         {[](ColorPair& p) { return p.SetHSVPosition(kFore, 2, 0); },
          [](ColorPair& p) { return p.SetHSVPosition(kFore, 0, 120); },
          [](ColorPair& p) { return p.SetHSVPosition(kFore, 2, 100); }},
         {true, true, true},
         {0, 255, 0},
         "#FFFFFF",
         {120, 100, 100},
         {0, 0, 100},
         3},
        {"HSV positions are clamped",
         0x0000FF,
         clWhite,
         {[](ColorPair& p) { return p.SetHSVPosition(kFore, 0, 400); },
          [](ColorPair& p) { return p.SetHSVPosition(kFore, 1, -1); }},
         {true, true},
         {255, 255, 255},
         "#FFFFFF",
         {360, 0, 100},
         {0, 0, 100},
         2},
        {"the colour already held keeps the HSV positions",
         clBlack,
         clWhite,
         {[](ColorPair& p) { return p.SetHSVPosition(kFore, 2, 100); },
          [](ColorPair& p) { return p.SetHSVPosition(kFore, 1, 50); },
          [](ColorPair& p) { return p.SetHex(kFore, "#FF8080"); },
          [](ColorPair& p) { return p.SetColor(kFore, 0x8080FF); },
          [](ColorPair& p) { return p.SetChannel(kFore, 0, 255); }},
         {true, true, false, false, false},
         {255, 128, 128},
         "#FFFFFF",
         {0, 50, 100},
         {0, 0, 100},
         2},
        {"a forced evaluation recomputes the HSV positions",
         clBlack,
         clWhite,
         {[](ColorPair& p) { return p.SetHSVPosition(kFore, 2, 100); },
          [](ColorPair& p) { return p.SetHSVPosition(kFore, 1, 50); },
          [](ColorPair& p) {
              p.Evaluate();
              return true;
          }},
         {true, true, true},
         {255, 128, 128},
         "#FFFFFF",
         {0, 49, 100},
         {0, 0, 100},
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CountedPair counted(c.fore, c.back);
        ColorPair& pair = counted.pair;
        std::vector<bool> changed;
        for (const Edit& edit : c.edits)
            changed.push_back(edit(pair));
        EXPECT_EQ(changed, c.changed);
        EXPECT_EQ(counted.evaluations, c.evaluations);
        EXPECT_EQ(pair.Channels(kFore), c.foreChannels);
        const Rgb& f = c.foreChannels;
        EXPECT_EQ(pair.Color(kFore), ColorFromRGB(f[0], f[1], f[2]));
        EXPECT_EQ(pair.Hex(kFore), ColorToHex(pair.Color(kFore)));
        EXPECT_EQ(pair.Hex(kBack), c.backHex);
        EXPECT_EQ(pair.HSV(kFore), c.foreHSV);
        EXPECT_EQ(pair.HSV(kBack), c.backHSV);
        // The report is the one of the colours held now.
        const ContrastReport expected = BuildReport(pair.Color(kFore), pair.Color(kBack), {});
        const ContrastReport& report = pair.Report();
        EXPECT_EQ(report.ratio, expected.ratio);
        EXPECT_EQ(report.reportLines, expected.reportLines);
        EXPECT_EQ(report.colorBlindLines, expected.colorBlindLines);
        EXPECT_EQ(pair.JustBelow(), JustBelow(expected.ratio));
    }
}

// A view refreshes its controls from the pair and each control writes back what it now shows:
// none of that may count as an edit, in any state the pair can be in.
TEST(ColorPair, WritingBackWhatThePairShowsChangesNothing) {
    const std::vector<Edit> states = {
        [](ColorPair&) { return true; },
        [](ColorPair& p) { return p.SetHex(kFore, "#1F3A93"); },
        [](ColorPair& p) { return p.SetHSVPosition(kBack, 1, 37); },
        [](ColorPair& p) { return p.SetHSVPosition(kFore, 0, 200); }, // black with a hue
        [](ColorPair& p) { return p.MoveChannel(kBack, 2, 0, true); },
    };
    for (std::size_t i = 0; i < states.size(); ++i) {
        SCOPED_TRACE(i);
        CountedPair counted;
        ColorPair& pair = counted.pair;
        states[i](pair);
        const int before = counted.evaluations;
        const HSVPositions foreHSV = pair.HSV(kFore);
        for (const PairSide side : {kFore, kBack}) {
            EXPECT_FALSE(pair.SetColor(side, pair.Color(side)));
            EXPECT_FALSE(pair.SetHex(side, pair.Hex(side)));
            const Rgb channels = pair.Channels(side);
            const HSVPositions hsv = pair.HSV(side);
            const int positions[] = {hsv.hue, hsv.saturation, hsv.value};
            for (int channel = 0; channel < 3; ++channel) {
                const int value = channels[static_cast<std::size_t>(channel)];
                EXPECT_FALSE(pair.SetChannel(side, channel, value));
                EXPECT_FALSE(pair.MoveChannel(side, channel, value, false));
                EXPECT_FALSE(pair.MoveChannel(side, channel, value, true));
                EXPECT_FALSE(pair.SetHSVPosition(side, channel, positions[channel]));
            }
        }
        EXPECT_EQ(counted.evaluations, before);
        EXPECT_EQ(pair.HSV(kFore), foreHSV);
    }
}

TEST(ColorPair, ReportsWithTheSettingsOfEachEvaluation) {
    std::string separator = ".";
    ColorPair pair(clBlack, clWhite, [&separator] {
        ReportSettings settings;
        settings.texts.ratioIs = "Ratio %s";
        settings.texts.foreground = "Text";
        settings.decimalSeparator = separator;
        return settings;
    });
    EXPECT_EQ(pair.Report().ratioLine, "Ratio 21.0:1");
    EXPECT_EQ(pair.Report().reportLines[0], "Text:#000000");
    separator = ",";
    pair.SetHex(kFore, "#777777");
    EXPECT_EQ(pair.Report().ratioLine, "The contrast ratio is: just below 4,5:1");
    EXPECT_TRUE(pair.JustBelow());
    const Verdicts& v = pair.Report().verdicts;
    EXPECT_EQ((std::array{v.textAA, v.textAAA, v.largeTextAA, v.largeTextAAA}),
              (std::array{false, false, true, false}));
    for (const SimulatedPair& simulated : pair.Report().simulations)
        EXPECT_EQ(simulated.ratioLine.substr(0, 6), "Ratio ");
}

} // namespace
} // namespace tw
