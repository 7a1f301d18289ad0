// Editing the colour pair through every kind of control, with real key presses.

#include "main_form_widgets.h"

#include "controls/acc_clr_btn.h"
#include "controls/j_color_pick_frm2.h"
#include "picker/pick_form.h"

namespace tw::test {
namespace {

using Rgb = std::array<int, 3>;

class ColorEditingTest : public ShownMainFormTest {
protected:
    void SetUp() override {
        ShownMainFormTest::SetUp();
        // Both slider groups shown.
        WriteFile(settings_, "[Options]\r\nRGBSlider=1\r\nHSVSlider=1\r\n");
    }

    TColor Fore() { return Child<TColorDrop>(*form_, "FJColor")->ActiveColor(); }
    Rgb ForeSliders() {
        return {Child<TAccTrackBar>(*form_, "tbFR")->value(),
                Child<TAccTrackBar>(*form_, "tbFG")->value(),
                Child<TAccTrackBar>(*form_, "tbFB")->value()};
    }
    Rgb ForeHSVSliders() {
        return {Child<TAccTrackBar>(*form_, "tbFH")->value(),
                Child<TAccTrackBar>(*form_, "tbFS")->value(),
                Child<TAccTrackBar>(*form_, "tbFV")->value()};
    }
};

TEST_F(ColorEditingTest, SyncMovesTheThreeSlidersTogetherOrNotAtAll) {
    const struct {
        const char* name;
        const char* start;
        const char* slider;
        Qt::Key key;
        int presses;
        Rgb expected;
    } cases[] = {
        {"red 10 to 40 moves green and blue along",
         "0A141E",
         "tbFR",
         Qt::Key_PageUp,
         3,
         {40, 50, 60}},
        {"green would push red to 260: refused",
         "FA6464",
         "tbFG",
         Qt::Key_PageUp,
         1,
         {250, 100, 100}},
        {"red reaches exactly 255", "F56464", "tbFR", Qt::Key_PageUp, 1, {255, 110, 110}},
        {"red reaches exactly 0", "0A6432", "tbFR", Qt::Key_PageDown, 1, {0, 90, 40}},
        {"green would pull blue below 0: refused",
         "1E1405",
         "tbFG",
         Qt::Key_PageDown,
         1,
         {30, 20, 5}},
        // The slider itself stops at 0, so it moved by 5 only.
        {"blue stops at 0", "1E1405", "tbFB", Qt::Key_PageDown, 1, {25, 15, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TMainForm& f = Show();
        TypeOver(Child<TAccMaskEdit>(f, "Edit1"), c.start);
        Child<TTransCheckBox>(f, "chkFGSync")->setChecked(true);
        Press(Child<TAccTrackBar>(f, c.slider), c.key, c.presses);
        EXPECT_EQ(ForeSliders(), c.expected);
        EXPECT_EQ(Channels(Fore()), c.expected);
        EXPECT_EQ(Child<TAccEdit>(f, "FREdit")->text(), QString::number(c.expected[0]));
    }
}

TEST_F(ColorEditingTest, WithoutSyncOneSliderMovesAlone) {
    TMainForm& f = Show();
    TypeOver(Child<TAccMaskEdit>(f, "Edit1"), "0A141E");
    Press(Child<TAccTrackBar>(f, "tbFG"), Qt::Key_PageUp);
    EXPECT_EQ(Channels(Fore()), (Rgb{10, 30, 30}));
    EXPECT_EQ(Child<TAccMaskEdit>(f, "Edit1")->text(), "#0A1E1E");
}

TEST_F(ColorEditingTest, NumberFieldsAreClampedAndRewritten) {
    TMainForm& f = Show();
    TypeOver(Child<TAccEdit>(f, "FREdit"), "300");
    EXPECT_EQ(RedOf(Fore()), 255);
    EXPECT_EQ(Child<TAccEdit>(f, "FREdit")->text(), "255");
    EXPECT_EQ(Child<TAccTrackBar>(f, "tbFR")->value(), 255);

    // The field being typed in keeps what it says when that is the value already.
    TypeOver(Child<TAccEdit>(f, "FREdit"), "007");
    EXPECT_EQ(RedOf(Fore()), 7);
    EXPECT_EQ(Child<TAccEdit>(f, "FREdit")->text(), "007");

    // Deleting every digit counts as 0.
    for (int i = 0; i < 3; ++i)
        Press(Child<TAccEdit>(f, "FREdit"), Qt::Key_Backspace);
    EXPECT_EQ(RedOf(Fore()), 0);
    EXPECT_EQ(Child<TAccEdit>(f, "FREdit")->text(), "");

    // Letters never get in.
    TypeOver(Child<TAccEdit>(f, "FGEdit"), "a1b");
    EXPECT_EQ(Child<TAccEdit>(f, "FGEdit")->text(), "1");
    EXPECT_EQ(GreenOf(Fore()), 1);
}

TEST_F(ColorEditingTest, HexFieldTakesTheColorAtTheSixthValidDigit) {
    TMainForm& f = Show();
    const auto evaluations = CountEvaluations(f);
    TypeOver(Child<TAccMaskEdit>(f, "Edit1"), "12345");
    EXPECT_EQ(Fore(), clBlack);
    TypeOver(Child<TAccMaskEdit>(f, "Edit1"), "12345G");
    EXPECT_EQ(Child<TAccMaskEdit>(f, "Edit1")->text(), "#12345G");
    EXPECT_EQ(Fore(), clBlack);
    EXPECT_EQ(evaluations->count(), 0);

    Press(Child<TAccMaskEdit>(f, "Edit1"), Qt::Key_Backspace);
    QTest::keyClicks(Child<TAccMaskEdit>(f, "Edit1"), "6");
    EXPECT_EQ(Channels(Fore()), (Rgb{0x12, 0x34, 0x56}));
    EXPECT_EQ(Child<TAccMaskEdit>(f, "Edit1")->text(), "#123456");
    EXPECT_EQ(evaluations->count(), 1);

    TypeOver(Child<TAccMaskEdit>(f, "Edit2"), "abcdef");
    EXPECT_EQ(Channels(Child<TColorDrop>(f, "BColor")->ActiveColor()), (Rgb{0xAB, 0xCD, 0xEF}));
    // Typed in small letters, the field keeps them while it has the focus.
    EXPECT_EQ(Child<TAccMaskEdit>(f, "Edit2")->text(), "#abcdef");
}

TEST_F(ColorEditingTest, EnterInAHexFieldIsSwallowed) {
    TMainForm& f = Show();
    TypeOver(Child<TAccMaskEdit>(f, "Edit1"), "123456");
    QSignalSpy returns(Child<TAccMaskEdit>(f, "Edit1"), &QLineEdit::returnPressed);
    const auto evaluations = CountEvaluations(f);
    Press(Child<TAccMaskEdit>(f, "Edit1"), Qt::Key_Return);
    Press(Child<TAccMaskEdit>(f, "Edit1"), Qt::Key_Enter);
    EXPECT_EQ(returns.count(), 0);
    EXPECT_EQ(Child<TAccMaskEdit>(f, "Edit1")->text(), "#123456");
    EXPECT_EQ(evaluations->count(), 0);
}

TEST_F(ColorEditingTest, HueOfAGreyMovesOnlyTheHueField) {
    TMainForm& f = Show();
    TypeOver(Child<TAccMaskEdit>(f, "Edit1"), "808080");
    const Rgb hsv = ForeHSVSliders();
    const auto evaluations = CountEvaluations(f);
    Press(Child<TAccTrackBar>(f, "tbFH"), Qt::Key_Right, 3);
    EXPECT_EQ(Channels(Fore()), (Rgb{128, 128, 128}));
    EXPECT_EQ(Child<TAccEdit>(f, "FHEdit")->text(), "3");
    EXPECT_EQ(ForeHSVSliders(), (Rgb{3, hsv[1], hsv[2]}));
    EXPECT_EQ(evaluations->count(), 3);
}

TEST_F(ColorEditingTest, HSVSlidersKeepTheUsersPositionsUntilAnotherControlChanges) {
    TMainForm& f = Show();
    TypeOver(Child<TAccEdit>(f, "FVEdit"), "100");
    TypeOver(Child<TAccEdit>(f, "FSEdit"), "50");
    EXPECT_EQ(Channels(Fore()), (Rgb{255, 128, 128}));
    // Converting (255, 128, 128) back gives saturation 49; the slider stays where it was put.
    EXPECT_EQ(ForeHSVSliders(), (Rgb{0, 50, 100}));
    EXPECT_EQ(Child<TAccEdit>(f, "FSEdit")->text(), "50");

    // Any other control, of either side, recomputes both sides.
    TypeOver(Child<TAccEdit>(f, "BGEdit"), "0");
    EXPECT_EQ(ForeHSVSliders(), (Rgb{0, 49, 100}));
    EXPECT_EQ(Child<TAccEdit>(f, "FSEdit")->text(), "49");
    EXPECT_EQ((Rgb{Child<TAccTrackBar>(f, "tbBH")->value(), Child<TAccTrackBar>(f, "tbBS")->value(),
                   Child<TAccTrackBar>(f, "tbBV")->value()}),
              (Rgb{300, 100, 100}));
}

// A hex colour re-applied unchanged starts no change, so the next HSV move is still one.
TEST_F(ColorEditingTest, AnUnchangedColorLeavesNoOriginBehind) {
    TMainForm& f = Show();
    TypeOver(Child<TAccMaskEdit>(f, "Edit1"), "808080");
    Press(Child<TAccMaskEdit>(f, "Edit1"), Qt::Key_Return);
    TypeOver(Child<TAccEdit>(f, "FREdit"), "128");
    Press(Child<TAccTrackBar>(f, "tbFH"), Qt::Key_Right);
    EXPECT_EQ(Child<TAccTrackBar>(f, "tbFH")->value(), 1);
    EXPECT_EQ(Child<TAccEdit>(f, "FHEdit")->text(), "1");
}

TEST_F(ColorEditingTest, HueFieldIsClampedTo360) {
    TMainForm& f = Show();
    TypeOver(Child<TAccEdit>(f, "FVEdit"), "100");
    TypeOver(Child<TAccEdit>(f, "FSEdit"), "100");
    TypeOver(Child<TAccEdit>(f, "FHEdit"), "400");
    EXPECT_EQ(Child<TAccTrackBar>(f, "tbFH")->value(), 360);
    EXPECT_EQ(Child<TAccEdit>(f, "FHEdit")->text(), "360");
    EXPECT_EQ(Channels(Fore()), (Rgb{255, 0, 0}));
}

TEST_F(ColorEditingTest, EveryActionEvaluatesOnce) {
    TMainForm& f = Show();
    const struct {
        const char* name;
        std::function<void()> action;
        int evaluations;
    } cases[] = {
        {"typing a hex colour", [&f] { TypeOver(Child<TAccMaskEdit>(f, "Edit1"), "102030"); }, 1},
        {"a slider step", [&f] { Press(Child<TAccTrackBar>(f, "tbBG"), Qt::Key_Left); }, 1},
        {"a Sync step",
         [&f] {
             Child<TTransCheckBox>(f, "chkFGSync")->setChecked(true);
             Press(Child<TAccTrackBar>(f, "tbFR"), Qt::Key_Right);
             Child<TTransCheckBox>(f, "chkFGSync")->setChecked(false);
         },
         1},
        {"a digit in a number field", [&f] { TypeOver(Child<TAccEdit>(f, "FBEdit"), "7"); }, 1},
        {"an HSV slider step", [&f] { Press(Child<TAccTrackBar>(f, "tbBV"), Qt::Key_Left); }, 1},
        {"an HSV number", [&f] { TypeOver(Child<TAccEdit>(f, "BSEdit"), "9"); }, 1},
        {"a palette choice",
         [&f] {
             Child<TColorDrop>(f, "BColor")->Drop();
             TJColorPickFrm2::Instance().PaletteButton(3 * 8 + 2).Click();
         },
         1},
        {"a colour written over accessibility",
         [&f] { acc::AccControlOf(Child<TColorDrop>(f, "FJColor"))->put_accValue(0, "#00FF00"); },
         1},
        {"the same colour again", [&f] { TypeOver(Child<TAccMaskEdit>(f, "Edit1"), "00FF00"); }, 0},
        {"the colour-blind view", [&f] { Child<TTransCheckBox>(f, "chkblind")->click(); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto evaluations = CountEvaluations(f);
        c.action();
        EXPECT_EQ(evaluations->count(), c.evaluations);
    }
}

TEST_F(ColorEditingTest, FunctionKeysOpenThePalettesAndStartTheEyedropper) {
    TMainForm& f = Show();
    TJColorPickFrm2& popup = TJColorPickFrm2::Instance();
    for (TColorDrop* drop : {Child<TColorDrop>(f, "FJColor"), Child<TColorDrop>(f, "BColor")}) {
        SCOPED_TRACE(drop->objectName().toStdString());
        QTest::keyClick(&f, drop == Child<TColorDrop>(f, "FJColor") ? Qt::Key_F9 : Qt::Key_F10);
        ASSERT_TRUE(QTest::qWaitFor([&] { return popup.isActiveWindow(); }));
        EXPECT_EQ(popup.pos(), drop->mapToGlobal(QPoint(0, drop->height())));
        QTest::keyClick(&popup, Qt::Key_Escape);
        EXPECT_FALSE(popup.isVisible());
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.isActiveWindow(); }));
    }
    for (const bool fore : {false, true}) {
        QTest::keyClick(&f, fore ? Qt::Key_F11 : Qt::Key_F12);
        EXPECT_EQ(f.PickingForeground(), fore);
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.Picker()));
        QTest::keyClick(f.Picker(), Qt::Key_Escape);
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    }
}

} // namespace
} // namespace tw::test
