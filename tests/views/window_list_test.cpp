// The entries of the window list built from the window manager's records, without a display.

#include "views/window_list.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using platform::TopLevelWindow;

TopLevelWindow Window(platform::WindowId id, const char* title, const char* className,
                      bool visible = true, bool classKnown = true) {
    return {id, QString::fromUtf8(title), QString::fromUtf8(className), classKnown, visible};
}

std::vector<QString> Items(const std::vector<TWnd>& list) {
    std::vector<QString> items;
    for (const TWnd& entry : list)
        items.push_back(ItemText(entry));
    return items;
}

TEST(WindowListItem, IsTheTitleAndTheIdInUpperCaseHexOfAtLeastTwoDigits) {
    const struct {
        const char* title;
        platform::WindowId id;
        const char* item;
    } cases[] = {
        {"Report", 0x1A2B, "Report(1A2B)"},
        {"Report", 0x5, "Report(05)"},
        {"", 0xab, "(AB)"},
        {"Ünïcødé – 日本", 0x3c00007, "Ünïcødé – 日本(3C00007)"},
        {"Ends in (1)", 0xFFFFFFFF, "Ends in (1)(FFFFFFFF)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ItemText({QString::fromUtf8(c.title), c.id}), QString::fromUtf8(c.item));
}

TEST(WindowList, StartsWithTheDesktopAndKeepsTheFrontToBackOrder) {
    const auto list =
        BuildWindowList(0x50D,
                        {Window(0x30, "Front", "Xterm"), Window(0x20, "Middle", "Xterm"),
                         Window(0x10, "Back", "Firefox")},
                        {});
    EXPECT_EQ(Items(list),
              (std::vector<QString>{"Desktop(50D)", "Front(30)", "Middle(20)", "Back(10)"}));
    EXPECT_EQ(list[0].hWindow, 0x50Du);
}

TEST(WindowList, NoDesktopEntryWithoutADesktopWindow) {
    EXPECT_EQ(Items(BuildWindowList(0, {Window(0x30, "Only", "Xterm")}, {})),
              (std::vector<QString>{"Only(30)"}));
    EXPECT_TRUE(BuildWindowList(0, {}, {}).empty());
}

TEST(WindowList, FollowsTheRulesForTitlesAndLeftOutWindows) {
    const auto list = BuildWindowList(
        0x1,
        {
            Window(0x10, "Hidden", "Xterm", /*visible=*/false),
            Window(0x11, "", "Xterm"),                  // no title: its class name
            Window(0x12, "Program Manager", "Progman"), // class compared in lower case
            Window(0x13, "", "TApplication"),
            Window(0x14, "Tintwise", "tintwise"), // this program's main window
            Window(0x15, "Tintwise", "tintwise"), // another window of this program
            Window(0x16, "No class", "", true, /*classKnown=*/false),
            Window(0x17, "", "", true, /*classKnown=*/false),
            Window(0x18, "progman", "Xterm"), // only the class counts
        },
        {0x14});
    EXPECT_EQ(Items(list), (std::vector<QString>{"Desktop(01)", "Xterm(11)", "Tintwise(15)",
                                                 "No class(16)", "(17)", "progman(18)"}));
}

} // namespace
} // namespace tw
