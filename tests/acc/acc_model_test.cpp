// The accessible answers of the control family, read from real widgets on an active window.

#include "controls/acc_button.h"
#include "controls/acc_clr_btn.h"
#include "controls/acc_combo_box.h"
#include "controls/acc_edit.h"
#include "controls/acc_group_box.h"
#include "controls/acc_labeled_edit.h"
#include "controls/acc_mask_edit.h"
#include "controls/acc_memo.h"
#include "controls/acc_track_bar.h"
#include "controls/hint.h"
#include "controls/trans_check_box.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace tw {
namespace {

using acc::AccControl;
using acc::HResult;
using acc::NavDir;
using acc::Role;
using acc::Variant;
namespace SelFlag = acc::SelFlag;

Variant I4(std::int32_t value) {
    return Variant::I4(value);
}
Variant Dispatch(QWidget* object) {
    return Variant::Dispatch(object);
}
Variant RoleOf(Role role) {
    return I4(static_cast<std::int32_t>(role));
}

struct Answer {
    HResult result;
    Variant value;
    bool operator==(const Answer&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Answer& a) {
    return out << "{hr 0x" << std::hex << static_cast<std::uint32_t>(a.result) << std::dec
               << ", vt " << static_cast<int>(a.value.vt) << ", 0x" << std::hex << a.value.lVal
               << std::dec << ", " << a.value.pdispVal << "}";
}

Answer StateOf(const AccControl& c, int child) {
    Answer a{HResult::Ok, I4(-1)};
    a.result = c.get_accState(child, a.value);
    return a;
}

Answer RoleAnswer(const AccControl& c, int child) {
    Answer a{HResult::Ok, I4(-1)};
    a.result = c.get_accRole(child, a.value);
    return a;
}

Answer Navigate(const AccControl& c, NavDir direction, int start) {
    Answer a{HResult::Ok, I4(-1)};
    a.result = c.accNavigate(direction, start, a.value);
    return a;
}

Answer HitTest(const AccControl& c, QPoint screenPoint) {
    Answer a{HResult::Ok, I4(-1)};
    a.result = c.accHitTest(screenPoint.x(), screenPoint.y(), a.value);
    return a;
}

QString ValueOf(const AccControl& c, int child = 0) {
    QString value = QStringLiteral("stale");
    c.get_accValue(child, value);
    return value;
}

// One control of each class on a shown, active window.
class AccModel : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(640, 400);
        button->setGeometry(10, 10, 80, 25);
        colorButton->move(100, 10);
        checkBox->setGeometry(130, 10, 100, 25);
        groupBox->setGeometry(10, 50, 300, 150);
        memo->setGeometry(320, 50, 150, 80);
        edit->setGeometry(320, 140, 100, 25);
        maskEdit->setGeometry(430, 140, 100, 25);
        labeledEdit->setGeometry(320, 200, 100, 25);
        comboBox->setGeometry(10, 220, 120, 25);
        comboBox->addItems({"one", "two", "three"});
        trackBar->setGeometry(140, 220, 150, 25);
        trackBar->setRange(0, 255);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QWidget window;
    TAccButton* button = new TAccButton(&window);
    TAccClrBtn* colorButton = new TAccClrBtn(&window);
    TTransCheckBox* checkBox = new TTransCheckBox(&window);
    TAccGroupBox* groupBox = new TAccGroupBox(&window);
    TAccMemo* memo = new TAccMemo(&window);
    TAccEdit* edit = new TAccEdit(&window);
    TAccMaskEdit* maskEdit = new TAccMaskEdit(&window);
    TAccLabeledEdit* labeledEdit = new TAccLabeledEdit(&window);
    TAccComboBox* comboBox = new TAccComboBox(&window);
    TAccTrackBar* trackBar = new TAccTrackBar(&window);

    std::vector<AccControl*> All() const {
        return {button, colorButton, checkBox,    groupBox, memo,
                edit,   maskEdit,    labeledEdit, comboBox, trackBar};
    }
};

TEST_F(AccModel, StateWordsFollowTheLiveControl) {
    struct Case {
        const char* what;
        std::function<AccControl*()> arrange;
        int child;
        Answer expected;
    };
    const Case cases[] = {
        {"read-only disabled edit without focus",
         [&] {
             edit->setReadOnly(true);
             edit->setEnabled(false);
             return edit;
         },
         0,
         {HResult::Ok, I4(0x40100041)}},
        {"read-only edit, focused, with a selection",
         [&] {
             edit->setReadOnly(true);
             edit->setText("abc");
             edit->setFocus();
             edit->selectAll();
             return edit;
         },
         0,
         {HResult::Ok, I4(0x40100046)}},
        {"edit, plain", [&] { return edit; }, 0, {HResult::Ok, I4(0x40100000)}},
        {"memo with selected text",
         [&] {
             memo->setPlainText("line");
             memo->selectAll();
             return memo;
         },
         0,
         {HResult::Ok, I4(0x40100002)}},
        {"checked, focused check box",
         [&] {
             checkBox->setChecked(true);
             checkBox->setFocus();
             return checkBox;
         },
         0,
         {HResult::Ok, I4(0x100014)}},
        {"disabled button",
         [&] {
             button->setEnabled(false);
             return button;
         },
         0,
         {HResult::Ok, I4(0x100001)}},
        {"group box never says focusable", [&] { return groupBox; }, 0, {HResult::Ok, I4(0)}},
        {"focused track bar",
         [&] {
             trackBar->setFocus();
             return trackBar;
         },
         0,
         {HResult::Ok, I4(0x100004)}},
        {"combo box item", [&] { return comboBox; }, 2, {HResult::Ok, I4(0x300000)}},
        {"track bar other id", [&] { return trackBar; }, 7, {HResult::Ok, I4(0x300000)}},
        {"colour button other id", [&] { return colorButton; }, 1, {HResult::Ok, I4(0)}},
        {"check box other id", [&] { return checkBox; }, 1, {HResult::Ok, I4(0)}},
        {"edit other id", [&] { return edit; }, 3, {HResult::Ok, I4(0)}},
        {"button other id", [&] { return button; }, 2, {HResult::InvalidArg, Variant{}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (AccControl* control : All()) {
            control->Widget().setEnabled(true);
        }
        edit->setReadOnly(false);
        edit->deselect();
        checkBox->setChecked(false);
        window.setFocus();
        EXPECT_EQ(StateOf(*c.arrange(), c.child), c.expected);
    }
}

TEST_F(AccModel, RolesPerClassAndChildId) {
    struct Case {
        AccControl* control;
        int child;
        Answer expected;
    };
    const Case cases[] = {
        {button, 0, {HResult::Ok, RoleOf(Role::PushButton)}},
        {button, 1, {HResult::InvalidArg, Variant{}}},
        {colorButton, 0, {HResult::Ok, RoleOf(Role::PushButton)}},
        {colorButton, 1, {HResult::Ok, RoleOf(Role::Window)}},
        {checkBox, 0, {HResult::Ok, RoleOf(Role::CheckButton)}},
        {checkBox, 4, {HResult::Ok, RoleOf(Role::Window)}},
        {groupBox, 0, {HResult::Ok, RoleOf(Role::Grouping)}},
        {groupBox, 9, {HResult::Ok, RoleOf(Role::Grouping)}},
        {edit, 5, {HResult::Ok, RoleOf(Role::Text)}},
        {memo, 0, {HResult::Ok, RoleOf(Role::Text)}},
        {maskEdit, 0, {HResult::Ok, RoleOf(Role::Text)}},
        {labeledEdit, 2, {HResult::Ok, RoleOf(Role::Text)}},
        {comboBox, 0, {HResult::Ok, RoleOf(Role::ComboBox)}},
        {comboBox, 1, {HResult::Ok, RoleOf(Role::ListItem)}},
        {trackBar, 0, {HResult::Ok, RoleOf(Role::Slider)}},
        {trackBar, 1, {HResult::Ok, I4(0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control->Widget().metaObject()->className() + std::string(" child ") +
                     std::to_string(c.child));
        EXPECT_EQ(RoleAnswer(*c.control, c.child), c.expected);
    }
}

TEST_F(AccModel, ButtonRejectsOtherChildIdsAndHasNoActionLocationOrNavigation) {
    button->SetAccName("Copy");
    button->SetAccActionDesc("Button Click");
    button->SetAccShortCut("F11");
    QString text = "stale";
    EXPECT_EQ(button->get_accName(2, text), HResult::InvalidArg);
    EXPECT_EQ(text, "");
    EXPECT_EQ(button->get_accValue(2, text), HResult::InvalidArg);
    EXPECT_EQ(button->get_accDescription(2, text), HResult::InvalidArg);
    EXPECT_EQ(button->get_accHelp(2, text), HResult::InvalidArg);
    EXPECT_EQ(button->get_accDefaultAction(2, text), HResult::InvalidArg);
    EXPECT_EQ(button->get_accKeyboardShortcut(2, text), HResult::InvalidArg);
    int topic = 7;
    EXPECT_EQ(button->get_accHelpTopic(text, 2, topic), HResult::InvalidArg);
    EXPECT_EQ(topic, 0);
    QWidget* object = button;
    EXPECT_EQ(button->get_accChild(2, object), HResult::InvalidArg);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(button->put_accName(2, "x"), HResult::InvalidArg);
    EXPECT_EQ(button->accSelect(SelFlag::TakeFocus, 2), HResult::InvalidArg);

    for (int child : {0, 2}) {
        SCOPED_TRACE(child);
        const HResult expected = child == 0 ? HResult::MemberNotFound : HResult::InvalidArg;
        EXPECT_EQ(Navigate(*button, NavDir::Next, child), (Answer{expected, Variant{}}));
        EXPECT_EQ(button->accSelect(SelFlag::TakeFocus, child), expected);
        EXPECT_EQ(button->accDoDefaultAction(child), expected);
        acc::Location location{1, 2, 3, 4};
        EXPECT_EQ(button->accLocation(location, child), expected);
        EXPECT_EQ(location, (acc::Location{1, 2, 3, 4}));
    }
    EXPECT_EQ(HitTest(*button, button->mapToGlobal(QPoint(5, 5))),
              (Answer{HResult::MemberNotFound, Variant{}}));
    Variant selection = I4(5);
    EXPECT_EQ(button->get_accSelection(selection), HResult::MemberNotFound);
    EXPECT_EQ(selection, Variant{});

    // What it does answer for itself.
    EXPECT_EQ(button->get_accName(0, text), HResult::Ok);
    EXPECT_EQ(text, "Copy");
    button->get_accDefaultAction(0, text);
    EXPECT_EQ(text, "Button Click");
    button->get_accKeyboardShortcut(0, text);
    EXPECT_EQ(text, "F11");
    EXPECT_EQ(button->put_accValue(0, "Copy result"), HResult::Ok);
    EXPECT_EQ(button->text(), "Copy result");
    EXPECT_EQ(ValueOf(*button), "Copy result");
}

TEST_F(AccModel, NavigationFollowsLinksOnlyWhenSet) {
    edit->SetCtrlNext(trackBar);
    trackBar->SetCtrlRight(edit);
    trackBar->SetCtrlLastChicl(checkBox);
    EXPECT_EQ(Navigate(*edit, NavDir::Next, 0), (Answer{HResult::Ok, Dispatch(trackBar)}));
    EXPECT_EQ(Navigate(*trackBar, NavDir::Right, 0), (Answer{HResult::Ok, Dispatch(edit)}));
    EXPECT_EQ(Navigate(*trackBar, NavDir::LastChild, 0), (Answer{HResult::Ok, Dispatch(checkBox)}));
    EXPECT_EQ(trackBar->CtrlLastChicl(), checkBox);

    // A control whose links are empty reaches nothing from itself.
    const std::vector<AccControl*> unlinked = {colorButton, checkBox,    memo,
                                               maskEdit,    labeledEdit, groupBox};
    for (AccControl* control : unlinked) {
        for (int d = 1; d <= 6; ++d) {
            SCOPED_TRACE(control->Widget().metaObject()->className() + std::to_string(d));
            EXPECT_EQ(Navigate(*control, NavDir(d), 0), (Answer{HResult::False, Variant{}}));
        }
    }
    // Directions outside 1..8.
    EXPECT_EQ(Navigate(*edit, NavDir(9), 0), (Answer{HResult::Ok, Variant{}}));
    EXPECT_EQ(Navigate(*comboBox, NavDir(0), 0), (Answer{HResult::NotImpl, Variant{}}));

    // A link to a destroyed control reaches nothing.
    auto* gone = new TAccEdit(&window);
    edit->SetCtrlDown(gone);
    delete gone;
    EXPECT_EQ(Navigate(*edit, NavDir::Down, 0), (Answer{HResult::False, Variant{}}));
}

TEST_F(AccModel, GroupBoxNavigatesLocatesAndHitTestsItsChildControls) {
    // Child order: a label (no focus: found by hit testing as a child id), a family edit and a
    // plain edit.
    auto* label = new QLabel("Red:", groupBox);
    label->setGeometry(10, 30, 40, 20);
    auto* familyEdit = new TAccEdit(groupBox);
    familyEdit->setGeometry(60, 30, 80, 25);
    auto* plainEdit = new QLineEdit(groupBox);
    plainEdit->setGeometry(150, 30, 80, 25);
    label->show();
    familyEdit->show();
    plainEdit->show();

    int count = -1;
    groupBox->get_accChildCount(count);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(Navigate(*groupBox, NavDir::FirstChild, 0), (Answer{HResult::Ok, I4(1)}));
    EXPECT_EQ(Navigate(*groupBox, NavDir::LastChild, 0), (Answer{HResult::Ok, I4(3)}));
    groupBox->SetCtrlFirstChild(memo);
    EXPECT_EQ(Navigate(*groupBox, NavDir::FirstChild, 0), (Answer{HResult::Ok, Dispatch(memo)}));

    // From children: only family neighbours, never before the first or after the last.
    EXPECT_EQ(Navigate(*groupBox, NavDir::Previous, 1), (Answer{HResult::False, Variant{}}));
    EXPECT_EQ(Navigate(*groupBox, NavDir::Next, 1), (Answer{HResult::Ok, Dispatch(familyEdit)}));
    EXPECT_EQ(Navigate(*groupBox, NavDir::Next, 2), (Answer{HResult::False, Variant{}}));
    EXPECT_EQ(Navigate(*groupBox, NavDir::Previous, 3),
              (Answer{HResult::Ok, Dispatch(familyEdit)}));
    EXPECT_EQ(Navigate(*groupBox, NavDir::Next, 3), (Answer{HResult::False, Variant{}}));
    EXPECT_EQ(Navigate(*groupBox, NavDir::Up, 2), (Answer{HResult::Ok, Variant{}}));
    EXPECT_EQ(Navigate(*groupBox, NavDir::Next, 4), (Answer{HResult::False, Variant{}}));

    QWidget* object = nullptr;
    groupBox->get_accChild(2, object);
    EXPECT_EQ(object, familyEdit);
    groupBox->get_accChild(3, object);
    EXPECT_EQ(object, nullptr) << "not a family member";

    acc::Location location;
    EXPECT_EQ(groupBox->accLocation(location, 2), HResult::Ok);
    const QPoint origin = familyEdit->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(location, (acc::Location{origin.x(), origin.y(), 80, 25}));
    acc::Location untouched{9, 9, 9, 9};
    EXPECT_EQ(groupBox->accLocation(untouched, 4), HResult::False);
    EXPECT_EQ(untouched, (acc::Location{9, 9, 9, 9}));

    const auto centre = [](QWidget* w) { return w->mapToGlobal(w->rect().center()); };
    EXPECT_EQ(HitTest(*groupBox, centre(label)), (Answer{HResult::Ok, I4(1)}));
    EXPECT_EQ(HitTest(*groupBox, centre(plainEdit)), (Answer{HResult::Ok, Dispatch(plainEdit)}));
    EXPECT_EQ(HitTest(*groupBox, groupBox->mapToGlobal(QPoint(5, 140))),
              (Answer{HResult::Ok, I4(0)}));

    // The other classes find only controls without focus; text classes always answer 0.
    auto* sampleLabel = new QLabel("x", checkBox);
    sampleLabel->setGeometry(0, 0, 10, 10);
    sampleLabel->show();
    EXPECT_EQ(HitTest(*checkBox, checkBox->mapToGlobal(QPoint(5, 5))),
              (Answer{HResult::Ok, I4(1)}));
    EXPECT_EQ(HitTest(*checkBox, checkBox->mapToGlobal(QPoint(50, 5))),
              (Answer{HResult::Ok, I4(0)}));
    EXPECT_EQ(HitTest(*checkBox, QPoint(-100, -100)), (Answer{HResult::Ok, I4(0)}));
    EXPECT_EQ(HitTest(*edit, QPoint(-100, -100)), (Answer{HResult::Ok, I4(0)}));
}

TEST_F(AccModel, GroupBoxSelectHandsTheFocusToItsFirstFocusableChild) {
    auto* label = new QLabel("Red:", groupBox);
    auto* first = new TAccEdit(groupBox);
    auto* second = new TAccEdit(groupBox);
    for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(first),
                       static_cast<QWidget*>(second)}) {
        w->show();
    }
    EXPECT_EQ(groupBox->accSelect(SelFlag::RemoveSelection, 0), HResult::Ok);
    EXPECT_FALSE(first->hasFocus());
    groupBox->accSelect(SelFlag::TakeFocus, 0);
    EXPECT_TRUE(first->hasFocus());
    groupBox->accSelect(SelFlag::AddSelection, 3);
    EXPECT_TRUE(second->hasFocus());
    groupBox->accSelect(SelFlag::RemoveSelection, 2);
    EXPECT_TRUE(second->hasFocus());
    groupBox->accSelect(SelFlag::TakeFocus, 1); // a label cannot take the focus
    EXPECT_TRUE(second->hasFocus());
}

TEST_F(AccModel, SelectTakesTheFocusUnlessToldToRemoveTheSelection) {
    struct Case {
        AccControl* control;
        bool honoursRemove;
    };
    const Case cases[] = {{colorButton, false}, {edit, false},    {maskEdit, false},
                          {trackBar, false},    {checkBox, true}, {memo, true},
                          {labeledEdit, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control->Widget().metaObject()->className());
        button->setFocus();
        EXPECT_EQ(c.control->accSelect(SelFlag::TakeFocus, 1), HResult::Ok);
        EXPECT_FALSE(c.control->Widget().hasFocus()) << "other child ids do nothing";
        c.control->accSelect(SelFlag::RemoveSelection, 0);
        EXPECT_EQ(c.control->Widget().hasFocus(), !c.honoursRemove);
        button->setFocus();
        c.control->accSelect(0, 0);
        EXPECT_TRUE(c.control->Widget().hasFocus());
    }
}

TEST_F(AccModel, ComboBoxItemsAreChildren) {
    int count = 0;
    comboBox->get_accChildCount(count);
    EXPECT_EQ(count, 3);
    QString text;
    comboBox->get_accName(2, text);
    EXPECT_EQ(text, "two");
    comboBox->get_accName(4, text);
    EXPECT_EQ(text, "");
    EXPECT_EQ(ValueOf(*comboBox, 3), "three");
    comboBox->get_accDefaultAction(3, text);
    EXPECT_EQ(text, "Check or Uncheck");

    comboBox->SetCtrlFirstChild(edit);
    EXPECT_EQ(Navigate(*comboBox, NavDir::FirstChild, 0), (Answer{HResult::Ok, I4(1)}));
    EXPECT_EQ(Navigate(*comboBox, NavDir::LastChild, 0), (Answer{HResult::Ok, I4(3)}));
    EXPECT_EQ(Navigate(*comboBox, NavDir::Next, 2), (Answer{HResult::Ok, I4(3)}));
    EXPECT_EQ(Navigate(*comboBox, NavDir::Next, 3), (Answer{HResult::False, Variant{}}));
    EXPECT_EQ(Navigate(*comboBox, NavDir::Previous, 1), (Answer{HResult::Ok, I4(0)}));
    EXPECT_EQ(Navigate(*comboBox, NavDir::Up, 1), (Answer{HResult::NotImpl, Variant{}}));
    EXPECT_EQ(Navigate(*comboBox, NavDir::Next, 4), (Answer{HResult::False, Variant{}}));

    QSignalSpy changes(comboBox, &QComboBox::currentIndexChanged);
    comboBox->accDoDefaultAction(2);
    EXPECT_EQ(comboBox->currentIndex(), 1);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(ValueOf(*comboBox), "two");

    comboBox->put_accName(3, "drei");
    EXPECT_EQ(comboBox->itemText(2), "drei");
    comboBox->put_accValue(0, "one");
    EXPECT_EQ(comboBox->currentIndex(), 0);
}

TEST_F(AccModel, ComboBoxSelectAppliesItsFlagsInOrder) {
    struct Case {
        int flags;
        int child;
        int index; // starting from item "three" selected
    };
    const Case cases[] = {
        {SelFlag::TakeSelection, 2, 1},
        {SelFlag::AddSelection, 1, 0},
        {SelFlag::RemoveSelection, 1, -1},
        {SelFlag::TakeSelection | SelFlag::RemoveSelection, 1, -1},
        {SelFlag::RemoveSelection | SelFlag::TakeFocus, 2, 1},
        {SelFlag::RemoveSelection | SelFlag::ExtendSelection, 1, 0},
        {SelFlag::TakeSelection, 9, -1},
        {SelFlag::RemoveSelection, 0, -1},
        {SelFlag::TakeFocus, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.flags) + " on " + std::to_string(c.child));
        comboBox->setCurrentIndex(2);
        EXPECT_EQ(comboBox->accSelect(c.flags, c.child), HResult::Ok);
        EXPECT_EQ(comboBox->currentIndex(), c.index);
    }
    button->setFocus();
    comboBox->accSelect(SelFlag::RemoveSelection, 0);
    EXPECT_FALSE(comboBox->hasFocus());
    comboBox->accSelect(SelFlag::TakeSelection, 0);
    EXPECT_TRUE(comboBox->hasFocus());
}

TEST_F(AccModel, TrackBarStepsAndTakesDecimalValues) {
    QSignalSpy moves(trackBar, &QSlider::valueChanged);
    trackBar->setValue(254);
    trackBar->accDoDefaultAction(0);
    EXPECT_EQ(ValueOf(*trackBar), "255");
    trackBar->accDoDefaultAction(0);
    EXPECT_EQ(ValueOf(*trackBar, 3), "0") << "wraps at the maximum; the same for every id";
    trackBar->accDoDefaultAction(1);
    EXPECT_EQ(trackBar->value(), 0);

    trackBar->put_accValue(0, "42");
    EXPECT_EQ(trackBar->value(), 42);
    trackBar->put_accValue(0, "abc");
    EXPECT_EQ(trackBar->value(), 0);
    trackBar->put_accValue(5, "300");
    EXPECT_EQ(trackBar->value(), 255) << "every id, within the range";
    EXPECT_EQ(moves.count(), 6);

    trackBar->setRange(10, 20);
    trackBar->setValue(20);
    trackBar->accDoDefaultAction(0);
    EXPECT_EQ(trackBar->value(), 10) << "0 is raised to the minimum";

    trackBar->SetAccName("Fore Red Slider");
    trackBar->put_accName(0, "renamed");
    EXPECT_EQ(trackBar->AccName(), "Fore Red Slider");
}

TEST_F(AccModel, CheckBoxDefaultActionTogglesLikeAClick) {
    QSignalSpy clicks(checkBox, &QCheckBox::clicked);
    checkBox->accDoDefaultAction(0);
    EXPECT_TRUE(checkBox->isChecked());
    checkBox->accDoDefaultAction(0);
    EXPECT_FALSE(checkBox->isChecked());
    checkBox->accDoDefaultAction(1);
    EXPECT_FALSE(checkBox->isChecked());
    ASSERT_EQ(clicks.count(), 2);
    EXPECT_EQ(clicks.at(0).at(0).toBool(), true);

    checkBox->put_accName(0, "Sync");
    EXPECT_EQ(checkBox->text(), "Sync");
    EXPECT_EQ(ValueOf(*checkBox), "Sync");
}

TEST_F(AccModel, TextClassesReadAndWriteTheirText) {
    maskEdit->setInputMask(">\\#HHHHHH;_");
    maskEdit->put_accValue(0, "#ff8000");
    EXPECT_EQ(maskEdit->text(), "#FF8000");
    EXPECT_EQ(ValueOf(*maskEdit), "#FF8000");
    EXPECT_EQ(ValueOf(*maskEdit, 1), "");

    edit->setText("123");
    EXPECT_EQ(ValueOf(*edit, 4), "123") << "an edit answers every id alike";
    memo->put_accValue(0, "a\nb");
    EXPECT_EQ(memo->toPlainText(), "a\nb");
    labeledEdit->put_accValue(2, "ignored");
    EXPECT_EQ(labeledEdit->text(), "");

    memo->put_accName(0, "Result Memo");
    EXPECT_EQ(memo->AccName(), "Result Memo");
    EXPECT_EQ(memo->accDoDefaultAction(0), HResult::Ok);
}

TEST_F(AccModel, DescriptionHelpAndHelpTopic) {
    QString text = "stale";
    EXPECT_EQ(groupBox->get_accDescription(0, text), HResult::False);
    EXPECT_EQ(edit->get_accDescription(0, text), HResult::Ok);
    groupBox->SetAccDesc("Colours");
    EXPECT_EQ(groupBox->get_accDescription(0, text), HResult::Ok);
    EXPECT_EQ(text, "Colours");
    EXPECT_EQ(groupBox->get_accDescription(1, text), HResult::False);

    for (AccControl* control : All()) {
        SetHint(control->Widget(), "F9|The dropdown is the F9 key.");
        control->SetAccHelpPath("help.chm");
        control->SetHelpContext(12);
    }
    struct Case {
        AccControl* control;
        bool helpForChildren;
        bool topicForChildren;
    };
    const Case cases[] = {
        {colorButton, true, false}, {checkBox, true, false}, {groupBox, true, true},
        {edit, true, true},         {memo, true, true},      {comboBox, false, false},
        {trackBar, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control->Widget().metaObject()->className());
        c.control->get_accHelp(0, text);
        EXPECT_EQ(text, "The dropdown is the F9 key.");
        c.control->get_accHelp(2, text);
        EXPECT_EQ(text, c.helpForChildren ? "The dropdown is the F9 key." : "");
        int topic = -1;
        c.control->get_accHelpTopic(text, 2, topic);
        EXPECT_EQ(text, c.topicForChildren ? "help.chm" : "");
        EXPECT_EQ(topic, c.topicForChildren ? 12 : 0);
    }
    SetHint(*edit, "whole hint");
    edit->get_accHelp(0, text);
    EXPECT_EQ(text, "whole hint");
}

TEST_F(AccModel, FocusSelectionParentAndLocation) {
    Variant focus;
    EXPECT_EQ(edit->get_accFocus(focus), HResult::Ok);
    EXPECT_EQ(focus, Variant{});
    edit->setFocus();
    edit->get_accFocus(focus);
    EXPECT_EQ(focus, I4(0));
    EXPECT_EQ(groupBox->get_accFocus(focus), HResult::MemberNotFound);
    EXPECT_EQ(groupBox->get_accSelection(focus), HResult::MemberNotFound);
    EXPECT_EQ(trackBar->get_accSelection(focus), HResult::Ok);
    EXPECT_EQ(focus, I4(0));

    QWidget* parent = nullptr;
    edit->get_accParent(parent);
    EXPECT_EQ(parent, &window);
    TAccMemo lonelyMemo;
    TAccEdit lonelyEdit;
    lonelyMemo.get_accParent(parent);
    EXPECT_EQ(parent, nullptr);
    lonelyEdit.get_accParent(parent);
    EXPECT_EQ(parent, &lonelyEdit);

    acc::Location location;
    EXPECT_EQ(trackBar->accLocation(location, 0), HResult::Ok);
    const QPoint origin = trackBar->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(location, (acc::Location{origin.x(), origin.y(), 150, 25}));
    acc::Location untouched{9, 9, 9, 9};
    EXPECT_EQ(trackBar->accLocation(untouched, 1), HResult::False);
    EXPECT_EQ(untouched, (acc::Location{9, 9, 9, 9}));
}

TEST_F(AccModel, DispatchIsNotImplemented) {
    for (AccControl* control : All()) {
        EXPECT_EQ(control->GetTypeInfoCount(), HResult::NotImpl);
        EXPECT_EQ(control->GetTypeInfo(), HResult::NotImpl);
        EXPECT_EQ(control->GetIDsOfNames(), HResult::NotImpl);
        EXPECT_EQ(control->Invoke(), HResult::NotImpl);
    }
}

} // namespace
} // namespace tw
