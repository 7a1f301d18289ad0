#include "picker/nearest_screen.h"

#include <gtest/gtest.h>

namespace {

// Two screens side by side and a smaller one below the right one.
const std::vector<tw::platform::ScreenSnapshot> Screens = {
    {QRect(0, 0, 1024, 768), QImage(), {}, 1.0},
    {QRect(1024, 0, 1024, 768), QImage(), {}, 1.0},
    {QRect(1024, 768, 640, 480), QImage(), {}, 1.0},
};

// The picker as it sits when centred on the pointer: 202 x 202, 101 pixels left and above.
QRect PickerAt(QPoint pointer) {
    return {pointer - QPoint(101, 101), QSize(202, 202)};
}

struct Case {
    const char* what;
    QPoint pointer;
    std::size_t expected;
};

TEST(NearestScreen, TakesTheScreenHoldingMostOfThePicker) {
    const Case cases[] = {
        {"wholly on the first", {500, 400}, 0},
        {"wholly on the second", {1500, 400}, 1},
        {"mostly on the first, pointer near the edge", {1022, 400}, 0},
        {"mostly on the second, pointer just across", {1025, 400}, 1},
        {"equal halves go to the pointer's screen", {1024, 400}, 1},
        {"mostly on the screen below", {1300, 900}, 2},
        {"off every screen, the closest", {3000, 500}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tw::NearestScreen(Screens, PickerAt(c.pointer), c.pointer), c.expected) << c.what;
    }
}

} // namespace
