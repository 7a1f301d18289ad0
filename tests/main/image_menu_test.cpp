// The Image menu's image-file item opens its window modally, with the main window's stay on
// top suspended meanwhile.

#include "main_form_fixture.h"
#include "views/conv_wnd_form.h"
#include "views/form_img_convert.h"
#include "views/sel_list_form.h"

#include "support/when_shown.h"
#include <algorithm>

#include <QTest>
#include <QTimer>

#include <functional>

namespace tw::test {
namespace {

class ImageMenuTest : public MainFormTest {};

TEST_F(ImageMenuTest, SelectImageFileOpensTheWindowWithoutStayOnTop) {
    TMainForm& form = Create();
    form.show();
    Child<QAction>(form, "mnuOnTop")->trigger(); // checks it
    ASSERT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);

    bool onTopMeanwhile = true;
    QString caption;
    WhenShown<TfrmIMGConvert> opened([&](TfrmIMGConvert* window) {
        onTopMeanwhile = form.windowFlags() & Qt::WindowStaysOnTopHint;
        caption = window->windowTitle();
        window->close();
    });
    Child<QAction>(form, "mnuSelIMG")->trigger();
    EXPECT_EQ(opened.Times(), 1);
    EXPECT_EQ(caption, "Image file convert");
    EXPECT_FALSE(onTopMeanwhile);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
}

// The screen lens: the main window hides while it is open and is back however it closes; the
// lens has the main window's font at the user's size.
TEST_F(ImageMenuTest, ScreenOpensTheLensWithTheMainWindowOutOfTheWay) {
    TMainForm& form = Create();
    form.show();
    const std::function<void(TConvWndForm*)> closings[] = {
        [](TConvWndForm* lens) { QTest::keyClick(lens, Qt::Key_Escape); },
        [](TConvWndForm* lens) { lens->close(); },
    };
    for (const auto& closeLens : closings) {
        bool hiddenMeanwhile = false;
        QFont lensFont;
        bool ownWindow = false;
        OnEveryShow<TConvWndForm> opened([&](TConvWndForm* lens) {
            hiddenMeanwhile = !form.isVisible();
            lensFont = lens->font();
            ownWindow = lens->isWindow() && lens->parentWidget() == nullptr;
            QTimer::singleShot(0, lens, [lens, &closeLens] { closeLens(lens); });
        });
        Child<QAction>(form, "mnuScreen")->trigger();
        EXPECT_EQ(opened.Times(), 1);
        EXPECT_TRUE(hiddenMeanwhile);
        EXPECT_TRUE(ownWindow);
        EXPECT_EQ(lensFont.family(), form.font().family());
        EXPECT_EQ(lensFont.pointSize(), form.FontSize());
        EXPECT_TRUE(form.isVisible());
        EXPECT_TRUE(form.isEnabled());
    }
}

TEST_F(ImageMenuTest, SelectWindowListOpensTheWindowWithoutStayOnTop) {
    TMainForm& form = Create();
    form.show();
    for (bool onTop : {true, false}) {
        if (Child<QAction>(form, "mnuOnTop")->isChecked() != onTop)
            Child<QAction>(form, "mnuOnTop")->trigger();
        bool onTopMeanwhile = true;
        QString caption;
        bool mainListed = true;
        WhenShown<TfrmSelList> opened([&](TfrmSelList* window) {
            onTopMeanwhile = form.windowFlags() & Qt::WindowStaysOnTopHint;
            caption = window->windowTitle();
            mainListed =
                std::any_of(window->WndList.begin(), window->WndList.end(),
                            [&form](const TWnd& entry) { return entry.hWindow == form.winId(); });
            window->close();
        });
        Child<QAction>(form, "mnuSelList")->trigger();
        EXPECT_EQ(opened.Times(), 1);
        EXPECT_EQ(caption, "Window list");
        EXPECT_FALSE(onTopMeanwhile);
        EXPECT_FALSE(mainListed);
        EXPECT_EQ(bool(form.windowFlags() & Qt::WindowStaysOnTopHint), onTop);
    }
}

TEST_F(ImageMenuTest, SelectWindowListIsCtrlI) {
    EXPECT_EQ(Child<QAction>(Create(), "mnuSelList")->shortcut(),
              QKeySequence(Qt::CTRL | Qt::Key_I));
}

} // namespace
} // namespace tw::test
