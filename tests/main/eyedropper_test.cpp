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
    static void WaitForPick(TMainForm& f) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.PickForm.get()));
    }

    // Ends the pick and gives the main window the keyboard back, as the window manager does.
    static void EndPick(TMainForm& f) {
        QTest::keyClick(f.PickForm.get(), Qt::Key_Escape);
        ASSERT_FALSE(f.PickForm->isVisible());
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    }
};

TEST_F(EyedropperTest, DuringAPickOnlyThePickedSidesDropDownChanges) {
    const struct {
        const char* name;
        std::function<void(TMainForm&)> start;
        bool fore;
        TColorDrop* TMainForm::*drop;
        TAccMaskEdit* TMainForm::*hexEdit;
        TAccTrackBar* TMainForm::*redSlider;
        TColorDrop* TMainForm::*otherDrop;
    } sides[] = {
        {"F11", [](TMainForm& f) { QTest::keyClick(&f, Qt::Key_F11); }, true, &TMainForm::FJColor,
         &TMainForm::Edit1, &TMainForm::tbFR, &TMainForm::BColor},
        // The main part of the split button, left of its menu arrow.
        {"the background's button",
         [](TMainForm& f) { QTest::mouseClick(f.sbtnBack, Qt::LeftButton, {}, QPoint(5, 5)); },
         false, &TMainForm::BColor, &TMainForm::Edit2, &TMainForm::tbBR, &TMainForm::FJColor},
    };
    // A colour the screen does not show, so every sample changes the drop-down.
    const TColor unseen = HexToColor("#123457");
    for (const auto& side : sides) {
        SCOPED_TRACE(side.name);
        TMainForm& f = Show();
        TypeOver(f.*side.hexEdit, "123457");
        const TColor other = (f.*side.otherDrop)->ActiveColor();
        const QString report = f.Memo1->toPlainText();
        QSignalSpy sampled(f.PickForm.get(), &TPickForm::ColorSampled);
        const auto evaluations = CountEvaluations(f);

        side.start(f);
        WaitForPick(f);
        EXPECT_EQ(f.SelFore, side.fore);
        for (const QPoint at : {QPoint(30, 40), QPoint(150, 120)}) {
            QTest::mouseMove(f.PickForm.get(), at);
            ASSERT_FALSE(sampled.isEmpty());
            const TColor live = sampled.back().at(1).value<TColor>();
            ASSERT_NE(live, unseen);
            EXPECT_EQ((f.*side.drop)->ActiveColor(), live);
        }
        EXPECT_EQ((f.*side.otherDrop)->ActiveColor(), other);
        EXPECT_EQ((f.*side.hexEdit)->text(), "#123457");
        EXPECT_EQ((f.*side.redSlider)->value(), 0x12);
        EXPECT_EQ(f.Memo1->toPlainText(), report);
        EXPECT_EQ(evaluations->count(), 0);

        EndPick(f);
        EXPECT_EQ(evaluations->count(), 1);
        const TColor picked = (f.*side.drop)->ActiveColor();
        EXPECT_EQ((f.*side.hexEdit)->text(), QString::fromStdString(ColorToHex(picked)));
        EXPECT_EQ((f.*side.redSlider)->value(), RedOf(picked));
        EXPECT_NE(f.Memo1->toPlainText(), report);
    }
}

TEST_F(EyedropperTest, ThePickerIsSizedByTheWindowsScaleFactors) {
    TMainForm& f = Show();
    f.ScaleX = 1.5;
    f.ScaleY = 1.25;
    QTest::keyClick(&f, Qt::Key_F11);
    WaitForPick(f);
    EXPECT_EQ(f.PickForm->size(), QSize(302, 252));
    EndPick(f);
}

TEST_F(EyedropperTest, EachSideKeepsTheSampleSizeChosenInItsMenu) {
    TMainForm& f = Show();
    EXPECT_EQ(f.Dither1, 1);
    EXPECT_EQ(f.Dither2, 1);
    f.mnufgPx[2]->trigger();
    f.mnubgPx[7]->trigger();
    EXPECT_EQ(f.Dither1, 3);
    EXPECT_EQ(f.Dither2, 8);

    // An opening menu checks the size in force; a size out of range checks one pixel.
    const struct {
        QMenu* TMainForm::*menu;
        std::uint8_t TMainForm::*size;
        std::array<QAction*, 8> TMainForm::*items;
        int setTo;
        int checked;
    } cases[] = {
        {&TMainForm::PopupMenu1, &TMainForm::Dither1, &TMainForm::mnufgPx, 5, 5},
        {&TMainForm::PopupMenu2, &TMainForm::Dither2, &TMainForm::mnubgPx, 2, 2},
        {&TMainForm::PopupMenu1, &TMainForm::Dither1, &TMainForm::mnufgPx, 0, 1},
        {&TMainForm::PopupMenu2, &TMainForm::Dither2, &TMainForm::mnubgPx, 9, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setTo);
        f.*c.size = static_cast<std::uint8_t>(c.setTo);
        (f.*c.menu)->popup(f.pos());
        for (int n = 1; n <= 8; ++n)
            EXPECT_EQ((f.*c.items)[n - 1]->isChecked(), n == c.checked) << n;
        (f.*c.menu)->hide();
    }
}

} // namespace
} // namespace tw::test
