// The main window's navigation graph as an accessibility client follows it.

#include "main_form_fixture.h"

#include "acc/acc_control.h"

namespace tw::test {
namespace {

using acc::HResult;
using acc::NavDir;
using acc::Variant;

class AccessibleNamesTest : public MainFormTest {
protected:
    static acc::AccControl& Acc(QWidget* widget) { return *acc::AccControlOf(widget); }
    // Where a navigation from the control leads: the target's name, or the result code.
    static std::string Navigate(QWidget* from, NavDir direction) {
        Variant end;
        const HResult result = Acc(from).accNavigate(direction, acc::ChildIdSelf, end);
        if (result == HResult::Ok && end.vt == Variant::Type::Dispatch)
            return end.pdispVal->objectName().toStdString();
        if (result == HResult::Ok && end.vt == Variant::Type::I4)
            return "child " + std::to_string(end.lVal);
        return result == HResult::False ? "S_FALSE" : "no link";
    }
};

TEST_F(AccessibleNamesTest, LinksRunDownTheColumnsAcrossAndThroughTheResults) {
    TMainForm& f = Create();
    const struct {
        QWidget* from;
        NavDir direction;
        const char* to;
    } cases[] = {
        {Child<TAccTrackBar>(f, "tbFB"), NavDir::Next, "FREdit"},
        {Child<TAccEdit>(f, "FREdit"), NavDir::Right, "tbBR"},
        {Child<TAccTrackBar>(f, "tbBR"), NavDir::Left, "FREdit"},
        {Child<TAccEdit>(f, "FVEdit"), NavDir::Next, "S_FALSE"},
        {Child<TColorDrop>(f, "BColor"), NavDir::Previous, "FVEdit"},
        {Child<TAccTrackBar>(f, "tbFB"), NavDir::Right, "FBEdit"},
        {Child<TAccEdit>(f, "FSEdit"), NavDir::Previous, "FHEdit"},
        {Child<TAccEdit>(f, "FSEdit"), NavDir::Up, "FHEdit"},
        {Child<TAccEdit>(f, "edtNormal_T"), NavDir::Right, "Memo1"},
        {Child<TAccEdit>(f, "edtNormal_T2"), NavDir::Right, "Memo1"},
        {Child<TAccEdit>(f, "edtNormal_LT"), NavDir::Right, "Memo1"},
        {Child<TAccEdit>(f, "edtNormal_LT2"), NavDir::Right, "Memo1"},
        {Child<TAccMemo>(f, "Memo1"), NavDir::Next, "btnCopyRes"},
        {Child<TAccLabeledEdit>(f, "edtNormal2"), NavDir::Next, "edtProta"},
        {Child<TAccLabeledEdit>(f, "edtTrita"), NavDir::Up, "edtDeutera"},
        {Child<TColorDrop>(f, "FJColor"), NavDir::Next, "sbtnFore"},
        {Child<TAccMaskEdit>(f, "Edit2"), NavDir::Down, "tbBR"},
        {Child<TTransCheckBox>(f, "chkFGSync"), NavDir::Up, "Edit1"},
        // The group boxes have no links: their children are found by position.
        {Child<TAccGroupBox>(f, "gbFore"), NavDir::Next, "S_FALSE"},
        {Child<TAccGroupBox>(f, "gbResNormal"), NavDir::FirstChild, "child 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from->objectName().toStdString());
        EXPECT_EQ(Navigate(c.from, c.direction), c.to);
    }
    // A push button follows no links at all.
    EXPECT_EQ(Navigate(Child<TAccButton>(f, "btnCopyRes"), NavDir::Next), "no link");
}

TEST_F(AccessibleNamesTest, ThePickerButtonsNameTheirKeys) {
    TMainForm& f = Create();
    for (const auto& [button, key] : {std::pair{Child<PickerButton>(f, "sbtnFore"), "F11"},
                                      std::pair{Child<PickerButton>(f, "sbtnBack"), "F12"}}) {
        QString text;
        button->get_accDefaultAction(acc::ChildIdSelf, text);
        EXPECT_EQ(text, "Button Click");
        button->get_accKeyboardShortcut(acc::ChildIdSelf, text);
        EXPECT_EQ(text, key);
    }
    QString shortcut;
    Acc(Child<TAccTrackBar>(f, "tbFR")).get_accKeyboardShortcut(acc::ChildIdSelf, shortcut);
    EXPECT_EQ(shortcut, "");
    // Names stay in English whatever the language.
    EXPECT_EQ(Acc(Child<TAccGroupBox>(f, "gbResBlind")).AccName(), "Result Blindness Group ");
    EXPECT_EQ(Acc(Child<TAccTrackBar>(f, "tbBS")).AccName(), "Back Saturation Slider");
}

} // namespace
} // namespace tw::test
