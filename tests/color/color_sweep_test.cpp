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

} // namespace
} // namespace tw
