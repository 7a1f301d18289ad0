// The Image menu's image-file item opens its window modally, with the main window's stay on
// top suspended meanwhile.

#include "main_form_fixture.h"
#include "simulation/form_img_convert.h"
#include "support/when_shown.h"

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

} // namespace
} // namespace tw::test
