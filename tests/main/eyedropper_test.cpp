// The eyedropper in the main window: the live colour reaches only the picked side's drop-down,
// the pick's end evaluates once, and each side keeps its own sample size.

#include "main_form_widgets.h"

#include "picker/pick_form.h"

#include <QAction>
#include <QMenu>
#include <functional>

namespace tw::test {
namespace {

class EyedropperTest : public ShownMainFormTest {
protected:
    // Waits until the picker has taken over.
    static void WaitForPick(TMainForm& f) { ASSERT_TRUE(QTest::qWaitForWindowActive(f.Picker())); }

    // Ends the pick and gives the main window the keyboard back, as the window manager does.
    static void EndPick(TMainForm& f) {
        QTest::keyClick(f.Picker(), Qt::Key_Escape);
        ASSERT_FALSE(f.Picker()->isVisible());
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    }
};

TEST_F(EyedropperTest, DuringAPickOnlyThePickedSidesDropDownChanges) {
    const struct {
        const char* name;
        std::function<void(TMainForm&)> start;
        bool fore;
        const char* drop;
        const char* hexEdit;
        const char* redSlider;
        const char* otherDrop;
    } sides[] = {
        {"F11", [](TMainForm& f) { QTest::keyClick(&f, Qt::Key_F11); }, true, "FJColor", "Edit1",
         "tbFR", "BColor"},
        // The main part of the split button, left of its menu arrow.
        {"the background's button",
         [](TMainForm& f) {
             QTest::mouseClick(Child<PickerButton>(f, "sbtnBack"), Qt::LeftButton, {},
                               QPoint(5, 5));
         },
         false, "BColor", "Edit2", "tbBR", "FJColor"},
    };
    // A colour the screen does not show, so every sample changes the drop-down.
    const TColor unseen = HexToColor("#123457");
    for (const auto& side : sides) {
        SCOPED_TRACE(side.name);
        TMainForm& f = Show();
        TypeOver(Child<TAccMaskEdit>(f, side.hexEdit), "123457");
        const TColor other = Child<TColorDrop>(f, side.otherDrop)->ActiveColor();
        const QString report = Child<TAccMemo>(f, "Memo1")->toPlainText();
        QSignalSpy sampled(f.Picker(), &TPickForm::ColorSampled);
        const auto evaluations = CountEvaluations(f);

        side.start(f);
        WaitForPick(f);
        EXPECT_EQ(f.PickingForeground(), side.fore);
        for (const QPoint at : {QPoint(30, 40), QPoint(150, 120)}) {
            QTest::mouseMove(f.Picker(), at);
            ASSERT_FALSE(sampled.isEmpty());
            const TColor live = sampled.back().at(1).value<TColor>();
            ASSERT_NE(live, unseen);
            EXPECT_EQ(Child<TColorDrop>(f, side.drop)->ActiveColor(), live);
        }
        EXPECT_EQ(Child<TColorDrop>(f, side.otherDrop)->ActiveColor(), other);
        EXPECT_EQ(Child<TAccMaskEdit>(f, side.hexEdit)->text(), "#123457");
        EXPECT_EQ(Child<TAccTrackBar>(f, side.redSlider)->value(), 0x12);
        EXPECT_EQ(Child<TAccMemo>(f, "Memo1")->toPlainText(), report);
        EXPECT_EQ(evaluations->count(), 0);

        EndPick(f);
        EXPECT_EQ(evaluations->count(), 1);
        const TColor picked = Child<TColorDrop>(f, side.drop)->ActiveColor();
        EXPECT_EQ(Child<TAccMaskEdit>(f, side.hexEdit)->text(),
                  QString::fromStdString(ColorToHex(picked)));
        EXPECT_EQ(Child<TAccTrackBar>(f, side.redSlider)->value(), RedOf(picked));
        EXPECT_NE(Child<TAccMemo>(f, "Memo1")->toPlainText(), report);
    }
}

TEST_F(EyedropperTest, ThePickerIsSizedByTheWindowsScaleFactors) {
    TMainForm& f = Show();
    f.FormDpiChanged(1.5 * dpi::kBaseDpi, 1.25 * dpi::kBaseDpi);
    QTest::keyClick(&f, Qt::Key_F11);
    WaitForPick(f);
    EXPECT_EQ(f.Picker()->size(), QSize(302, 252));
    EndPick(f);
}

TEST_F(EyedropperTest, EachSideKeepsTheSampleSizeChosenInItsMenu) {
    TMainForm& f = Show();
    EXPECT_EQ(f.SampleSize(true), 1);
    EXPECT_EQ(f.SampleSize(false), 1);
    Child<QAction>(f, "mnufg3px")->trigger();
    Child<QAction>(f, "mnubg8px")->trigger();
    EXPECT_EQ(f.SampleSize(true), 3);
    EXPECT_EQ(f.SampleSize(false), 8);

    // An opening menu checks the size in force; a size out of range checks one pixel.
    const struct {
        const char* menu;
        void (TMainForm::*setSize)(int);
        const char* itemPrefix;
        int setTo;
        int checked;
    } cases[] = {
        {"PopupMenu1", &TMainForm::mnufg1pxClick, "mnufg", 5, 5},
        {"PopupMenu2", &TMainForm::mnubg1pxClick, "mnubg", 2, 2},
        {"PopupMenu1", &TMainForm::mnufg1pxClick, "mnufg", 0, 1},
        {"PopupMenu2", &TMainForm::mnubg1pxClick, "mnubg", 9, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setTo);
        (f.*c.setSize)(c.setTo);
        QMenu* menu = Child<QMenu>(f, c.menu);
        menu->popup(f.pos());
        for (int n = 1; n <= 8; ++n) {
            const QString item = QStringLiteral("%1%2px").arg(QLatin1String(c.itemPrefix)).arg(n);
            EXPECT_EQ(Child<QAction>(f, item)->isChecked(), n == c.checked) << n;
        }
        menu->hide();
    }
}

} // namespace
} // namespace tw::test
