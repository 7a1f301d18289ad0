// What Qt's accessibility (and so AT-SPI) sees of the family controls.

#include "acc/acc_bridge.h"
#include "acc/announcer.h"
#include "controls/acc_button.h"
#include "controls/acc_clr_btn.h"
#include "controls/acc_combo_box.h"
#include "controls/acc_edit.h"
#include "controls/acc_group_box.h"
#include "controls/acc_memo.h"
#include "controls/acc_track_bar.h"
#include "controls/hint.h"
#include "controls/trans_check_box.h"

#include <QAccessible>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace tw {
namespace {

QAccessibleInterface* Interface(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

class AccBridge : public ::testing::Test {
protected:
    // As the program does, once, before its first window.
    static void SetUpTestSuite() { acc::InstallAccessibleBridge(); }
    void SetUp() override {
        window.resize(500, 300);
        groupBox->setGeometry(10, 10, 200, 120);
        label->setGeometry(10, 30, 40, 20);
        groupEdit->setGeometry(60, 30, 100, 25);
        trackBar->setGeometry(10, 150, 150, 25);
        trackBar->setRange(0, 255);
        comboBox->setGeometry(220, 10, 120, 25);
        comboBox->addItems({"one", "two", "three"});
        checkBox->setGeometry(220, 50, 120, 25);
        button->setGeometry(220, 90, 120, 25);
        colorButton->move(350, 10);
        memo->setGeometry(220, 130, 200, 80);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QWidget window;
    TAccGroupBox* groupBox = new TAccGroupBox(&window);
    QLabel* label = new QLabel("Red:", groupBox);
    TAccEdit* groupEdit = new TAccEdit(groupBox);
    TAccTrackBar* trackBar = new TAccTrackBar(&window);
    TAccComboBox* comboBox = new TAccComboBox(&window);
    TTransCheckBox* checkBox = new TTransCheckBox(&window);
    TAccButton* button = new TAccButton(&window);
    TAccClrBtn* colorButton = new TAccClrBtn(&window);
    TAccMemo* memo = new TAccMemo(&window);
};

TEST_F(AccBridge, NamesRolesAndStatesComeFromTheModel) {
    struct Case {
        acc::AccControl* control;
        QAccessible::Role role;
    };
    const Case cases[] = {
        {groupBox, QAccessible::Grouping},      {groupEdit, QAccessible::EditableText},
        {trackBar, QAccessible::Slider},        {comboBox, QAccessible::ComboBox},
        {checkBox, QAccessible::CheckBox},      {button, QAccessible::PushButton},
        {colorButton, QAccessible::PushButton}, {memo, QAccessible::EditableText},
    };
    for (const Case& c : cases) {
        QWidget& widget = c.control->Widget();
        SCOPED_TRACE(widget.metaObject()->className());
        c.control->SetAccName(QStringLiteral("name of ") + widget.metaObject()->className());
        c.control->SetAccDesc("description");
        SetHint(widget, "short|long help");
        QAccessibleInterface* iface = Interface(&widget);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), c.role);
        EXPECT_EQ(iface->text(QAccessible::Name),
                  QStringLiteral("name of ") + widget.metaObject()->className());
        EXPECT_EQ(iface->text(QAccessible::Description), "description");
        EXPECT_EQ(iface->text(QAccessible::Help), "long help");
        EXPECT_FALSE(iface->state().invisible);
        widget.setEnabled(false);
        // A group box's state word holds its focus only.
        EXPECT_EQ(iface->state().disabled, c.role != QAccessible::Grouping);
        widget.setEnabled(true);
    }
    EXPECT_TRUE(Interface(trackBar)->state().focusable);
    EXPECT_FALSE(Interface(groupBox)->state().focusable);
    memo->setReadOnly(true);
    EXPECT_TRUE(Interface(memo)->state().readOnly);
    EXPECT_FALSE(Interface(memo)->state().editable);
    EXPECT_TRUE(Interface(memo)->state().multiLine);
    EXPECT_TRUE(Interface(groupEdit)->state().editable);
    EXPECT_TRUE(Interface(groupEdit)->state().hasPopup);
    checkBox->setChecked(true);
    EXPECT_TRUE(Interface(checkBox)->state().checked);
    EXPECT_TRUE(Interface(checkBox)->state().checkable);
}

TEST_F(AccBridge, ValuesAreNumbersForSlidersAndTextForTheRest) {
    QAccessibleInterface* slider = Interface(trackBar);
    ASSERT_NE(slider->valueInterface(), nullptr);
    EXPECT_EQ(slider->textInterface(), nullptr);
    slider->valueInterface()->setCurrentValue(42.0);
    EXPECT_EQ(trackBar->value(), 42);
    EXPECT_EQ(slider->valueInterface()->currentValue().toInt(), 42);
    EXPECT_EQ(slider->valueInterface()->maximumValue().toInt(), 255);

    colorButton->SetPickerColor(0x0000FF);
    QAccessibleInterface* colour = Interface(colorButton);
    ASSERT_NE(colour->textInterface(), nullptr);
    EXPECT_EQ(colour->textInterface()->text(0, colour->textInterface()->characterCount()), "clRed");
    EXPECT_EQ(colour->editableTextInterface(), nullptr);

    QAccessibleInterface* edit = Interface(groupEdit);
    ASSERT_NE(edit->editableTextInterface(), nullptr);
    edit->editableTextInterface()->replaceText(0, 0, "128");
    EXPECT_EQ(groupEdit->text(), "128");
    edit->textInterface()->setSelection(0, 1, 3);
    EXPECT_EQ(groupEdit->selectedText(), "28");
    int start = -1;
    int end = -1;
    edit->textInterface()->selection(0, &start, &end);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 3);
    edit->textInterface()->setCursorPosition(2);
    EXPECT_EQ(edit->textInterface()->cursorPosition(), 2);

    QAccessibleInterface* plain = Interface(memo);
    plain->editableTextInterface()->replaceText(0, 0, "first\nsecond");
    EXPECT_EQ(memo->toPlainText(), "first\nsecond");
    plain->textInterface()->setSelection(0, 6, 12);
    EXPECT_EQ(memo->textCursor().selectedText(), "second");
}

TEST_F(AccBridge, ActionsAreTheDefaultActionAndTakingTheFocus) {
    checkBox->SetAccActionDesc("Check or uncheck the box");
    QSignalSpy clicks(checkBox, &QCheckBox::clicked);
    QAccessibleActionInterface* toggle = Interface(checkBox)->actionInterface();
    ASSERT_NE(toggle, nullptr);
    ASSERT_EQ(toggle->actionNames().value(0), QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(toggle->localizedActionDescription(QAccessibleActionInterface::toggleAction()),
              "Check or uncheck the box");
    toggle->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(checkBox->isChecked());
    EXPECT_EQ(clicks.count(), 1);

    QSignalSpy colourClicks(colorButton, &TColorButton::Clicked);
    colorButton->SetAccShortCut("F11");
    QAccessibleActionInterface* press = Interface(colorButton)->actionInterface();
    EXPECT_EQ(press->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
              QStringList{"F11"});
    press->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(colourClicks.count(), 1);

    trackBar->setValue(255);
    Interface(trackBar)->actionInterface()->doAction("Step");
    EXPECT_EQ(trackBar->value(), 0);

    Interface(trackBar)->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_TRUE(trackBar->hasFocus());

    // The model gives the push button no default action; the desktop still presses it, as a
    // click does, but a disabled button stays unpressed.
    QAccessibleActionInterface* buttonActions = Interface(button)->actionInterface();
    EXPECT_EQ(buttonActions->actionNames(),
              (QStringList{QAccessibleActionInterface::pressAction(),
                           QAccessibleActionInterface::setFocusAction()}));
    QSignalSpy buttonClicks(button, &QPushButton::clicked);
    buttonActions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(buttonClicks.wait(1000));
    button->setEnabled(false);
    buttonActions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(buttonClicks.wait(300));
    EXPECT_EQ(buttonClicks.count(), 1);
}

TEST_F(AccBridge, TheWidgetsTextsFillInWhereTheModelIsSilent) {
    QAccessibleInterface* edit = Interface(groupEdit);
    groupEdit->SetAccName("");
    groupEdit->setAccessibleName("Foreground Hue");
    groupEdit->setAccessibleDescription("Vordergrund, Farbton");
    EXPECT_EQ(edit->text(QAccessible::Name), "Foreground Hue");
    EXPECT_EQ(edit->text(QAccessible::Description), "Vordergrund, Farbton");
    // The model's own texts win, and its value stays the text.
    groupEdit->SetAccName("Fore Hue Edit");
    groupEdit->SetAccDesc("Hue of the text colour");
    groupEdit->setText("120");
    EXPECT_EQ(edit->text(QAccessible::Name), "Fore Hue Edit");
    EXPECT_EQ(edit->text(QAccessible::Description), "Hue of the text colour");
    EXPECT_EQ(edit->text(QAccessible::Value), "120");
    QString modelName;
    groupEdit->SetAccName("");
    groupEdit->get_accName(acc::ChildIdSelf, modelName);
    EXPECT_TRUE(modelName.isEmpty()) << "the model keeps its empty name";
}

TEST_F(AccBridge, AnnouncesOnceAfterTheChangesSettle) {
    acc::Announcer announcer(&window, std::chrono::milliseconds(50));
    QSignalSpy announced(&announcer, &acc::Announcer::Announced);
    announcer.SetQuietly("21.0 to 1");
    EXPECT_EQ(Interface(&announcer)->role(), QAccessible::Notification);
    EXPECT_EQ(Interface(&announcer)->text(QAccessible::Name), "21.0 to 1");
    for (const char* text : {"20.9 to 1", "20.8 to 1", "20.7 to 1"})
        announcer.Post(text);
    ASSERT_TRUE(announced.wait(1000));
    EXPECT_FALSE(announced.wait(200));
    EXPECT_EQ(announced.count(), 1);
    EXPECT_EQ(announced.at(0).at(0).toString(), "20.7 to 1");
    EXPECT_EQ(Interface(&announcer)->text(QAccessible::Name), "20.7 to 1");
    // Back where it was before the last announcement, or the same again: nothing new.
    announcer.Post("20.8 to 1");
    announcer.Post("20.7 to 1");
    EXPECT_FALSE(announced.wait(200));
    EXPECT_EQ(announced.count(), 1);
}

TEST_F(AccBridge, ChildrenAreChildControlsOrListItems) {
    QAccessibleInterface* group = Interface(groupBox);
    ASSERT_EQ(group->childCount(), 2);
    EXPECT_EQ(group->child(0), Interface(label));
    EXPECT_EQ(group->child(1), Interface(groupEdit));
    EXPECT_EQ(group->indexOfChild(Interface(groupEdit)), 1);
    const QPoint inEdit = groupEdit->mapToGlobal(QPoint(5, 5));
    EXPECT_EQ(group->childAt(inEdit.x(), inEdit.y()), Interface(groupEdit));
    const QPoint inLabel = label->mapToGlobal(QPoint(5, 5));
    EXPECT_EQ(group->childAt(inLabel.x(), inLabel.y()), Interface(label));
    EXPECT_EQ(Interface(groupEdit)->parent(), group);

    QAccessibleInterface* combo = Interface(comboBox);
    ASSERT_EQ(combo->childCount(), 3);
    QAccessibleInterface* two = combo->child(1);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two, combo->child(1)) << "the same object each time";
    EXPECT_EQ(two->role(), QAccessible::ListItem);
    EXPECT_EQ(two->text(QAccessible::Name), "two");
    EXPECT_TRUE(two->state().selectable);
    EXPECT_EQ(two->parent(), combo);
    EXPECT_EQ(combo->indexOfChild(two), 1);
    EXPECT_EQ(two->actionInterface()->localizedActionDescription(
                  QAccessibleActionInterface::pressAction()),
              "Check or Uncheck");
    two->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(comboBox->currentIndex(), 1);
    comboBox->clear();
    EXPECT_FALSE(two->isValid());
    EXPECT_EQ(combo->childCount(), 0);
}

} // namespace
} // namespace tw
