#include "platform/portal_screenshot.h"

#include <gtest/gtest.h>

namespace tw::platform {
namespace {

// The portal's colours are doubles in 0..1: 8-bit values are x * 255 rounded, so every 8-bit
// value a desktop sends as n / 255 comes back as n, and x * 256 would be off by one or more.
TEST(PortalColourTest, ChannelsRoundFromTimes255) {
    struct Case {
        double channel;
        int expected;
    };
    const Case cases[] = {
        {0.0, 0}, {1.0, 255}, {0.5, 128}, {0.2, 51}, {0.499, 127}, {-0.1, 0}, {1.2, 255},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColorChannelFromPortal(c.channel), c.expected) << c.channel;
    for (int n = 0; n <= 255; ++n)
        EXPECT_EQ(ColorChannelFromPortal(n / 255.0), n) << n;
}

} // namespace
} // namespace tw::platform
