// The masked edit keeps its caret where Tab will put it, so taking the focus moves no caret
// before the focus is reported (a screen reader would take the move for the focus change).

#include "controls/acc_mask_edit.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(FirstMaskBlank, SkipsLiteralsEscapesAndCaseModifiers) {
    const struct {
        const char* mask;
        int blank;
    } cases[] = {
        {"\\#nnnnnn;_", 1}, {"nnn", 0},    {">AA-99", 0}, {"\\(999\\) 999", 1},
        {"<\\#HH", 1},      {"--99;*", 2}, {"---", 3},    {"", 0},
    };
    for (const auto& row : cases)
        EXPECT_EQ(FirstMaskBlank(QString::fromLatin1(row.mask)), row.blank) << row.mask;
}

TEST(AccMaskEdit, TheCaretWaitsOnTheFirstBlankAfterTheProgramOrTheUserMovedIt) {
    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* field = new TAccMaskEdit(&window);
    field->move(0, 30);
    field->setInputMask(QStringLiteral("\\#nnnnnn;_"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    for (const bool userTyped : {false, true}) {
        before->setFocus();
        field->setText(QStringLiteral("#12AB3F")); // as the program shows a colour
        if (userTyped) {
            field->setFocus();
            QTest::keyClick(field, Qt::Key_End);
            EXPECT_EQ(field->cursorPosition(), 7); // the user's caret stays while typing
            before->setFocus();
        }
        EXPECT_EQ(field->cursorPosition(), 1) << "after the user typed: " << userTyped;
        QTest::keyClick(before, Qt::Key_Tab);
        ASSERT_TRUE(field->hasFocus());
        EXPECT_EQ(field->cursorPosition(), 1);
    }
}

} // namespace
} // namespace tw
