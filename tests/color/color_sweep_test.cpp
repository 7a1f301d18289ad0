#include "color/anomalous_trichromacy.h"
#include "color/image_conversion.h"
#include "support/bgr_test_image.h"

#include <gtest/gtest.h>

#include <string>

namespace tw {
namespace {

using test::AllColors;
using test::kNeverCancel;
using test::SamePixels;
using test::TestImage;

// The per-pixel modes on every one of the 2^24 colours, converted in place as IMG_Conv does.
TEST(ConvertImage, PointwiseModesEqualThePerPixelRoutinesForEveryColor) {
    TestImage source = AllColors();
    for (SimulationMode mode : kSimulationModes) {
        if (mode == SimulationMode::Cataracts) {
            continue;
        }
        SCOPED_TRACE(std::string(SimulationModeName(mode)));
        TestImage expected = source;
        ConvertImageReference(mode, source.View(), expected.View());
        TestImage actual = source;
        EXPECT_TRUE(ConvertImage(mode, actual.View(), actual.View(), kNeverCancel));
        EXPECT_TRUE(SamePixels(expected, actual, source));
    }
}

// Severity 1 is the dichromat simulation and severity 0 the picture itself, on every colour.
TEST(ConvertImageAtSeverity, OneIsTheDichromatViewAndZeroTheColorForEveryColor) {
    TestImage source = AllColors();
    for (SimulationMode mode :
         {SimulationMode::Protanopia, SimulationMode::Deuteranopia, SimulationMode::Tritanopia}) {
        SCOPED_TRACE(std::string(SimulationModeName(mode)));
        TestImage expected = source;
        EXPECT_TRUE(ConvertImage(mode, source.View(), expected.View(), kNeverCancel));
        // Not the shortcut severity 1 takes: the blend itself, row by row.
        TestImage atOne = source;
        const int type = static_cast<int>(mode) - 1;
        for (int y = 0; y < source.height; ++y) {
            AnomalousRow(type, 1.0, source.View().Row(y), atOne.View().Row(y), source.width);
        }
        EXPECT_TRUE(SamePixels(expected, atOne, source));
        TestImage atZero = source;
        EXPECT_TRUE(ConvertImageAtSeverity(mode, 0.0, source.View(), atZero.View(), kNeverCancel));
        EXPECT_TRUE(SamePixels(source, atZero, source));
    }
}

} // namespace
} // namespace tw
