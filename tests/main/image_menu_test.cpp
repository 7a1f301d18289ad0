// The Image menu's image-file item opens its window modally, with the main window's stay on
// top suspended meanwhile.

#include "main_form_fixture.h"
#include "simulation/form_img_convert.h"
#include "simulation/sel_list_form.h"

#include "support/when_shown.h"
#include <algorithm>

namespace tw::test {
namespace {

class ImageMenuTest : public MainFormTest {};

TEST_F(ImageMenuTest, SelectImageFileOpensTheWindowWithoutStayOnTop) {
    TMainForm& form = Create();
    form.show();
    form.mnuOnTop->trigger(); // checks it
    ASSERT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);

    bool onTopMeanwhile = true;
    QString caption;
    WhenShown<TfrmIMGConvert> opened([&](TfrmIMGConvert* window) {
        onTopMeanwhile = form.windowFlags() & Qt::WindowStaysOnTopHint;
        caption = window->windowTitle();
        window->close();
    });
    form.mnuSelIMG->trigger();
    EXPECT_EQ(opened.Times(), 1);
    EXPECT_EQ(caption, "Image file convert");
    EXPECT_FALSE(onTopMeanwhile);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(ImageMenuTest, SelectWindowListOpensTheWindowWithoutStayOnTop) {
    TMainForm& form = Create();
    form.show();
    for (bool onTop : {true, false}) {
        if (form.mnuOnTop->isChecked() != onTop)
            form.mnuOnTop->trigger();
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
        form.mnuSelList->trigger();
        EXPECT_EQ(opened.Times(), 1);
        EXPECT_EQ(caption, "Window list");
        EXPECT_FALSE(onTopMeanwhile);
        EXPECT_FALSE(mainListed);
        EXPECT_EQ(bool(form.windowFlags() & Qt::WindowStaysOnTopHint), onTop);
    }
}

TEST_F(ImageMenuTest, SelectWindowListIsCtrlI) {
    EXPECT_EQ(Create().mnuSelList->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
}

} // namespace
} // namespace tw::test
