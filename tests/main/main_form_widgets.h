#pragma once
// Driving a shown main window with real key presses, and reading the pair and the number of
// evaluations back.

#include "main_form_fixture.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

namespace tw::test {

class ShownMainFormTest : public MainFormTest {
protected:
    TMainForm& Show(const QString& executable = {}) {
        TMainForm& form = Create(executable);
        form.show();
        QApplication::setActiveWindow(&form);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        return form;
    }

    // Selects the whole text of a field and types over it.
    static void TypeOver(QWidget* field, const QString& text) {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    }

    static void Press(QWidget* control, Qt::Key key, int times = 1) {
        control->setFocus();
        for (int i = 0; i < times; ++i)
            QTest::keyClick(control, key);
    }

    // The colour as (r, g, b).
    static std::array<int, 3> Channels(TColor color) {
        return {RedOf(color), GreenOf(color), BlueOf(color)};
    }

    // Counts evaluations.
    static std::unique_ptr<QSignalSpy> CountEvaluations(const TMainForm& form) {
        return std::make_unique<QSignalSpy>(&form, &TMainForm::Evaluated);
    }
};

} // namespace tw::test
