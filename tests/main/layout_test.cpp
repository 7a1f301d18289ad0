// The window's layout: measured from the font and the captions, stacked by the slider options.

#include "main_form_widgets.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>

namespace tw::test {
namespace {

int Right(const QWidget* w) {
    return w->x() + w->width();
}

int Bottom(const QWidget* w) {
    return w->y() + w->height();
}

using LayoutTest = ShownMainFormTest;

TEST_F(LayoutTest, SliderOptionsStackTheGridsAndBothGroupsStayEqual) {
    const struct {
        const char* options;
        bool rgb;
        bool hsv;
    } cases[] = {
        {"RGBSlider=0\r\nHSVSlider=0", false, false},
        {"RGBSlider=1\r\nHSVSlider=0", true, false},
        {"RGBSlider=0\r\nHSVSlider=1", false, true},
        {"RGBSlider=1\r\nHSVSlider=1", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        WriteFile(settings_, QByteArray("[Options]\r\n") + c.options + "\r\n");
        TMainForm& f = Show();
        EXPECT_EQ(f.grdFRGB->isVisible(), c.rgb);
        EXPECT_EQ(f.grdBRGB->isVisible(), c.rgb);
        EXPECT_EQ(f.grdFHSV->isVisible(), c.hsv);
        EXPECT_EQ(f.grdBHSV->isVisible(), c.hsv);
        const QWidget* last = f.grdFHex;
        for (const QWidget* grid : {f.grdFRGB, f.grdFHSV}) {
            if (grid->isVisible()) {
                EXPECT_EQ(grid->y(), Bottom(last)) << grid->objectName().toStdString();
                EXPECT_EQ(grid->height(), 3 * f.grdFHex->height());
                last = grid;
            }
        }
        EXPECT_EQ(f.gbFore->height(), Bottom(last) + 10);
        EXPECT_EQ(f.gbBack->geometry(), f.gbFore->geometry().translated(f.gbFore->width() + 6, 0));
        EXPECT_EQ(f.grdBRGB->geometry(), f.grdFRGB->geometry());
        EXPECT_EQ(f.grdBHSV->geometry(), f.grdFHSV->geometry());
        EXPECT_EQ(f.gbResNormal->y(), Bottom(f.gbFore) + 5);
        EXPECT_EQ(f.centralWidget()->size(),
                  QSize(Right(f.gbBack) + 10, Bottom(f.gbResNormal) + 10));
    }
}

TEST_F(LayoutTest, F7AndF8ShowTheSliderGroupsAndTheWindowGrows) {
    TMainForm& f = Show();
    const int height = f.height();
    QTest::keyClick(&f, Qt::Key_F7);
    EXPECT_TRUE(f.grdFRGB->isVisible());
    QTest::keyClick(&f, Qt::Key_F8);
    EXPECT_TRUE(f.grdBHSV->isVisible());
    EXPECT_EQ(f.grdFHSV->y(), Bottom(f.grdFRGB));
    QTest::qWait(0);
    EXPECT_EQ(f.height(), height + 6 * f.grdFHex->height());
}

// "Colour select:" decides the width of the colour groups: 310 up to 125 pixels, else twice the
// caption and 50.
TEST_F(LayoutTest, AWideCaptionWidensTheColourGroups) {
    const struct {
        int points;
        const char* caption;
    } cases[] = {{9, "Colour select:"}, {16, "Colour select:"}, {9, "Choose the colour here:"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.points) + " " + c.caption);
        WriteFile(settings_,
                  "[Font]\r\nName=DejaVu Sans\r\nSize=" + QByteArray::number(c.points) + "\r\n");
        WriteAppFile("tintwise.ini", QByteArray("[Translations]\ncolour_select=") + c.caption);
        TMainForm& f = Show();
        const int w = TMainForm::MeasureText(c.caption, f.font()).width();
        const int expected = w <= 125 ? 310 : 2 * w + 50;
        EXPECT_EQ(f.grdFHex->width(), expected);
        EXPECT_EQ(f.gbFore->width(), expected + 17);
        EXPECT_EQ(f.centralWidget()->width(), f.gbFore->x() + 2 * (expected + 17) + 6 + 10);
        // Twice the text height and the point size.
        EXPECT_EQ(f.grdFHex->height(),
                  2 * (TMainForm::MeasureText(c.caption, f.font()).height() + c.points));
    }
}

TEST_F(LayoutTest, TheCopyButtonFitsItsCaptionAndKeepsItsMinimumHeight) {
    for (const char* caption : {"Copy", "Copy the whole report to the clipboard"}) {
        SCOPED_TRACE(caption);
        WriteAppFile("tintwise.ini", QByteArray("[Translations]\nCopy_results=") + caption);
        TMainForm& f = Show();
        const QSize text = TMainForm::MeasureText(caption, f.font());
        EXPECT_EQ(f.btnCopyRes->size(), QSize(text.width() + 10, std::max(text.height(), 25) + 7));
        EXPECT_EQ(Right(f.btnCopyRes), Right(f.Memo1));
        EXPECT_EQ(f.chkblind->width(), f.gbResNormal->width() - f.btnCopyRes->width() - 24);
        EXPECT_EQ(f.gbResNormal->height(), Bottom(f.btnCopyRes) + 8);
    }
}

TEST_F(LayoutTest, ResultFieldsSitBesideTheirIconsAndTheViewsShareOnePlace) {
    TMainForm& f = Show();
    const int k = f.grdFHex->height() / 2;
    EXPECT_EQ(f.edtNormal_T->height(), k);
    EXPECT_EQ(f.edtNormal_T->x(), Right(f.Image1) + 5);
    EXPECT_EQ(f.Image7->y() + f.Image7->height() / 2,
              f.edtNormal_T2->y() + f.edtNormal_T2->height() / 2);
    EXPECT_EQ(f.edtNormal_LT->size(), f.edtNormal_LT2->size());
    EXPECT_TRUE(f.edtNormal_LT2->font().bold());
    EXPECT_EQ(f.edtNormal_LT2->font().pointSize(), f.DefFont + 5);
    EXPECT_EQ(f.gbLText->y(), Bottom(f.gbText) + 5);
    EXPECT_EQ(f.Memo1->geometry().top(), f.gbText->y());
    EXPECT_EQ(Bottom(f.Memo1), Bottom(f.gbLText));
    EXPECT_EQ(f.gbResBlind->geometry(), f.Memo1->geometry());
    // The colour-blind fields lie inside their group, one below the other.
    int top = 0;
    for (const TAccLabeledEdit* field : {f.edtNormal2, f.edtProta, f.edtDeutera, f.edtTrita}) {
        EXPECT_GT(field->y(), top);
        EXPECT_LE(Bottom(field), f.gbResBlind->height());
        EXPECT_GE(field->y() - Bottom(field->EditLabel()), 0);
        top = Bottom(field);
    }
}

} // namespace
} // namespace tw::test
