#include "dpi/scale_factors.h"

#include <gtest/gtest.h>

#include <vector>

namespace tw::dpi {
namespace {

TEST(ScaleFactors, FactorsOfTheMonitorOverTheBase) {
    struct Case {
        double dpi;
        double base;
        double factor;
    };
    const std::vector<Case> cases = {
        {96, 96, 1.0},   // the monitor the window was created on
        {144, 96, 1.5},  // a 1.5x monitor beside a 1x display
        {144, 120, 1.2}, // a 125 % display, the window on a 150 % monitor
        {96, 144, 96.0 / 144}, {192, 96, 2.0},
        {144, 0, 1.0}, // no base measured yet: nothing is scaled
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Factor(c.dpi, c.base), c.factor) << c.dpi << " over " << c.base;
}

TEST(ScaleFactors, EyedropperFactorIgnoresTheDisplayDpi) {
    EXPECT_DOUBLE_EQ(EyedropperFactor(120), 1.25);
    EXPECT_DOUBLE_EQ(EyedropperFactor(96), 1.0);
    EXPECT_DOUBLE_EQ(EyedropperFactor(192), 2.0);
}

TEST(ScaleFactors, FontsAndLengthsOfTheReLaidOutWindows) {
    struct Case {
        int defFont;
        int length;
        double scale;
        int font;
        int scaledLength;
    };
    const std::vector<Case> cases = {
        {9, 150, 1.0, 9, 150},   {9, 150, 1.5, 13, 225}, // RoundValue(13.5) keeps 13
        {9, 150, 1.25, 11, 187}, {12, 150, 2.0, 24, 300}, {9, 150, 96.0 / 144, 6, 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScaledFontSize(c.defFont, c.scale), c.font) << c.scale;
        EXPECT_EQ(ScaledLength(c.length, c.scale), c.scaledLength) << c.scale;
    }
}

TEST(WidthBookkeeping, MovesBetweenMonitorsNeverDrift) {
    WidthBookkeeping book;
    const WidthBookkeeping::Step start = book.Start(650, 1.0);
    EXPECT_EQ(start.m, start.d);
    EXPECT_EQ(book.CurW, 650);

    // Out to a 1.5x monitor and back, many times: the same widths every time.
    for (int trip = 0; trip < 5; ++trip) {
        WidthBookkeeping::Steps out = book.Rescale(Factor(144, 96));
        EXPECT_EQ(out.back.m, 650);
        EXPECT_EQ(out.back.d, 650);
        EXPECT_EQ(out.forward.m, 975);
        EXPECT_EQ(out.forward.d, 650);
        EXPECT_EQ(book.CurW, 975);

        WidthBookkeeping::Steps home = book.Rescale(Factor(96, 96));
        EXPECT_EQ(home.back.m, 650);
        EXPECT_EQ(home.back.d, 975);
        EXPECT_EQ(home.forward.m, 650);
        EXPECT_EQ(home.forward.d, 650);
        EXPECT_EQ(book.CurW, 650);
        EXPECT_EQ(book.OriW, 650);
    }
}

TEST(WidthBookkeeping, FactorsScaleFromTheStartingWidth) {
    struct Case {
        int width;
        double startScale;
        double base;
        std::vector<double> dpis; // the monitors moved to, in order
        std::vector<int> widths;  // CurW after each move
    };
    const std::vector<Case> cases = {
        {650, 1.0, 120, {144}, {780}},
        {650, 1.0, 96, {144, 192, 120, 96}, {975, 1300, 812, 650}},
        // Odd widths round down as RoundValue does, and come back exactly.
        {651, 1.0, 96, {144, 96, 144}, {976, 651, 976}},
    };
    for (const Case& c : cases) {
        WidthBookkeeping book;
        book.Start(c.width, c.startScale);
        for (size_t i = 0; i < c.dpis.size(); ++i) {
            const WidthBookkeeping::Steps steps = book.Rescale(Factor(c.dpis[i], c.base));
            EXPECT_EQ(steps.forward.d, c.width);
            EXPECT_EQ(book.CurW, c.widths[i]) << c.width << " at " << c.dpis[i];
        }
    }
}

TEST(WidthBookkeeping, StartOnAScaledMonitorScalesOnce) {
    WidthBookkeeping book;
    const WidthBookkeeping::Step start = book.Start(800, 1.5);
    EXPECT_EQ(book.OriW, 800);
    EXPECT_EQ(book.CurW, 1200);
    EXPECT_EQ(start.m, 1200);
    EXPECT_EQ(start.d, 800);
}

// Qt draws every logical pixel as devicePixelRatio device pixels: the window's device-pixel
// arithmetic must come out of it again, or a 1.5x monitor would scale everything twice.
TEST(QtShare, DevicePixelsBecomeLogicalOnce) {
    struct Case {
        const char* desktop;
        double base;       // the display DPI the factors are over
        double dpi;        // the DPI of the window's screen
        double logicalDpi; // Qt's logical DPI there
        double pixelRatio; // Qt's device pixel ratio there
        double combo;      // the logical width of a 150-pixel combo box
        double font;       // the logical point size of a 9-point font
        double share;      // what Qt leaves to the window
    };
    const std::vector<Case> cases = {
        {"1x", 96, 96, 96, 1.0, 150, 9, 1.0},
        // RoundValue(225) device pixels and 13 points, of which Qt's ratio does 1.5.
        {"1x display, window on 1.5x", 96, 144, 96, 1.5, 150, 13 / 1.5, 1.0},
        {"1x display, window on 2x", 96, 192, 96, 2.0, 150, 9, 1.0},
        {"1.5x display (Xft.dpi 144)", 144, 144, 96, 1.5, 150, 9, 1.0},
        // Qt's scaling off: fonts follow the logical DPI, lengths are left to the window.
        {"Xft.dpi 144, QT_ENABLE_HIGHDPI_SCALING=0", 144, 144, 144, 1.0, 225, 9, 1.5},
        // Factors Qt knows nothing of (a 96-DPI screen): the window does all of it.
        {"factor 1.5 on a 1x screen", 96, 144, 96, 1.0, 225, 13, 1.5},
    };
    for (const Case& c : cases) {
        const double scale = Factor(c.dpi, c.base);
        EXPECT_NEAR(LogicalScaledLength(ScaledLength(150, scale), c.base, c.pixelRatio), c.combo,
                    1e-9)
            << c.desktop;
        EXPECT_NEAR(LogicalPointSize(ScaledFontSize(9, scale), c.base, c.logicalDpi * c.pixelRatio),
                    c.font, 1e-9)
            << c.desktop;
        EXPECT_DOUBLE_EQ(OwnShare(scale, c.base, c.pixelRatio), c.share) << c.desktop;
    }
    // The proportional windows: CurW in device pixels, as Qt is given it.
    EXPECT_DOUBLE_EQ(LogicalLength(975, 1.5), 650);
    EXPECT_DOUBLE_EQ(LogicalLength(650, 1.0), 650);
    // No base measured: the factor counts as over 96 DPI.
    EXPECT_DOUBLE_EQ(OwnShare(1.5, 0, 1.0), 1.5);
}

} // namespace
} // namespace tw::dpi
