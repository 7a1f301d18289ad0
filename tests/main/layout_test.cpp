// The window's layout: measured from the font and the captions, stacked by the slider options.

#include "main_form_widgets.h"

#include <QAction>
#include <QComboBox>
#include <QDirIterator>
#include <QLabel>
#include <QSlider>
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
        EXPECT_EQ(Child<GridPanel>(f, "grdFRGB")->isVisible(), c.rgb);
        EXPECT_EQ(Child<GridPanel>(f, "grdBRGB")->isVisible(), c.rgb);
        EXPECT_EQ(Child<GridPanel>(f, "grdFHSV")->isVisible(), c.hsv);
        EXPECT_EQ(Child<GridPanel>(f, "grdBHSV")->isVisible(), c.hsv);
        const QWidget* last = Child<GridPanel>(f, "grdFHex");
        for (const QWidget* grid :
             {Child<GridPanel>(f, "grdFRGB"), Child<GridPanel>(f, "grdFHSV")}) {
            if (grid->isVisible()) {
                EXPECT_EQ(grid->y(), Bottom(last)) << grid->objectName().toStdString();
                EXPECT_EQ(grid->height(), 3 * Child<GridPanel>(f, "grdFHex")->height());
                last = grid;
            }
        }
        EXPECT_EQ(Child<TAccGroupBox>(f, "gbFore")->height(), Bottom(last) + 10);
        EXPECT_EQ(Child<TAccGroupBox>(f, "gbBack")->geometry(),
                  Child<TAccGroupBox>(f, "gbFore")
                      ->geometry()
                      .translated(Child<TAccGroupBox>(f, "gbFore")->width() + 6, 0));
        EXPECT_EQ(Child<GridPanel>(f, "grdBRGB")->geometry(),
                  Child<GridPanel>(f, "grdFRGB")->geometry());
        EXPECT_EQ(Child<GridPanel>(f, "grdBHSV")->geometry(),
                  Child<GridPanel>(f, "grdFHSV")->geometry());
        EXPECT_EQ(Child<TAccGroupBox>(f, "gbResNormal")->y(),
                  Bottom(Child<TAccGroupBox>(f, "gbFore")) + 5);
        EXPECT_EQ(f.centralWidget()->size(),
                  QSize(Right(Child<TAccGroupBox>(f, "gbBack")) + 10,
                        Bottom(Child<TAccGroupBox>(f, "gbResNormal")) + 10));
    }
}

TEST_F(LayoutTest, F7AndF8ShowTheSliderGroupsAndTheWindowGrows) {
    TMainForm& f = Show();
    const int height = f.height();
    QTest::keyClick(&f, Qt::Key_F7);
    EXPECT_TRUE(Child<GridPanel>(f, "grdFRGB")->isVisible());
    QTest::keyClick(&f, Qt::Key_F8);
    EXPECT_TRUE(Child<GridPanel>(f, "grdBHSV")->isVisible());
    EXPECT_EQ(Child<GridPanel>(f, "grdFHSV")->y(), Bottom(Child<GridPanel>(f, "grdFRGB")));
    QTest::qWait(0);
    EXPECT_EQ(f.height(), height + 6 * Child<GridPanel>(f, "grdFHex")->height());
}

// "Colour select:" decides the width of the colour groups: 310 up to 125 pixels, else twice the
// caption and 50; wider only where another caption would not show whole.
TEST_F(LayoutTest, AWideCaptionWidensTheColorGroups) {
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
        int expected = w <= 125 ? 310 : 2 * w + 50;
        // At 16 points the colour-blind check box's caption, Suggest and Copy need more.
        if (c.points == 16) {
            EXPECT_GT(Child<GridPanel>(f, "grdFHex")->width(), expected);
            expected = Child<GridPanel>(f, "grdFHex")->width();
            const auto* box = Child<TTransCheckBox>(f, "chkblind");
            EXPECT_GE(box->width(), box->sizeHint().width());
        }
        EXPECT_EQ(Child<GridPanel>(f, "grdFHex")->width(), expected);
        EXPECT_EQ(Child<TAccGroupBox>(f, "gbFore")->width(), expected + 17);
        EXPECT_EQ(f.centralWidget()->width(),
                  Child<TAccGroupBox>(f, "gbFore")->x() + 2 * (expected + 17) + 6 + 10);
        // Twice the text height and the point size.
        EXPECT_EQ(Child<GridPanel>(f, "grdFHex")->height(),
                  2 * (TMainForm::MeasureText(c.caption, f.font()).height() + c.points));
    }
}

TEST_F(LayoutTest, TheCopyButtonFitsItsCaptionAndKeepsItsMinimumHeight) {
    for (const char* caption : {"Copy", "Copy the whole report to the clipboard"}) {
        SCOPED_TRACE(caption);
        WriteAppFile("tintwise.ini", QByteArray("[Translations]\nCopy_results=") + caption);
        TMainForm& f = Show();
        const QSize text = TMainForm::MeasureText(caption, f.font());
        EXPECT_EQ(Child<TAccButton>(f, "btnCopyRes")->size(),
                  QSize(text.width() + 10, std::max(text.height(), 25) + 7));
        EXPECT_EQ(Right(Child<TAccButton>(f, "btnCopyRes")), Right(Child<TAccMemo>(f, "Memo1")));
        // The check box ends before Suggest, beside Copy, with its whole caption.
        const auto* box = Child<TTransCheckBox>(f, "chkblind");
        EXPECT_EQ(Right(box) + 6, Child<QWidget>(f, "btnSuggest")->x());
        EXPECT_GE(box->width(), box->sizeHint().width());
        EXPECT_EQ(Child<TAccGroupBox>(f, "gbResNormal")->height(),
                  Bottom(Child<TAccButton>(f, "btnCopyRes")) + 8);
    }
}

TEST_F(LayoutTest, ResultFieldsSitBesideTheirIconsAndTheViewsShareOnePlace) {
    TMainForm& f = Show();
    const int k = Child<GridPanel>(f, "grdFHex")->height() / 2;
    EXPECT_EQ(Child<TAccEdit>(f, "edtNormal_T")->height(), k);
    EXPECT_EQ(Child<TAccEdit>(f, "edtNormal_T")->x(), Right(Child<QLabel>(f, "Image1")) + 5);
    EXPECT_EQ(Child<QLabel>(f, "Image7")->y() + Child<QLabel>(f, "Image7")->height() / 2,
              Child<TAccEdit>(f, "edtNormal_T2")->y() +
                  Child<TAccEdit>(f, "edtNormal_T2")->height() / 2);
    EXPECT_EQ(Child<TAccEdit>(f, "edtNormal_LT")->size(),
              Child<TAccEdit>(f, "edtNormal_LT2")->size());
    EXPECT_TRUE(Child<TAccEdit>(f, "edtNormal_LT2")->font().bold());
    EXPECT_EQ(Child<TAccEdit>(f, "edtNormal_LT2")->font().pointSize(), f.FontSize() + 5);
    EXPECT_EQ(Child<TAccGroupBox>(f, "gbLText")->y(), Bottom(Child<TAccGroupBox>(f, "gbText")) + 5);
    EXPECT_EQ(Child<TAccMemo>(f, "Memo1")->geometry().top(), Child<TAccGroupBox>(f, "gbText")->y());
    EXPECT_EQ(Bottom(Child<TAccMemo>(f, "Memo1")), Bottom(Child<TAccGroupBox>(f, "gbLText")));
    EXPECT_EQ(Child<TAccGroupBox>(f, "gbResBlind")->geometry(),
              Child<TAccMemo>(f, "Memo1")->geometry());
    // The colour-blind fields lie inside their group, one below the other.
    int top = 0;
    for (const TAccLabeledEdit* field :
         {Child<TAccLabeledEdit>(f, "edtNormal2"), Child<TAccLabeledEdit>(f, "edtProta"),
          Child<TAccLabeledEdit>(f, "edtDeutera"), Child<TAccLabeledEdit>(f, "edtTrita")}) {
        EXPECT_GT(field->y(), top);
        EXPECT_LE(Bottom(field), Child<TAccGroupBox>(f, "gbResBlind")->height());
        EXPECT_GE(field->y() - Bottom(field->EditLabel()), 0);
        top = Bottom(field);
    }
}

// On a screen of the display's own DPI every factor is 1 and creation changes no size: the
// width bookkeeping starts from the window's width.
TEST_F(LayoutTest, OnTheDisplaysOwnDpiTheFactorsAreOneAndTheWidthStays) {
    TMainForm& f = Show();
    EXPECT_DOUBLE_EQ(f.DisplayScaling().DefX, 96);
    EXPECT_DOUBLE_EQ(f.DisplayScaling().DefY, 96);
    EXPECT_DOUBLE_EQ(f.DisplayScaling().ScaleX, 1.0);
    EXPECT_DOUBLE_EQ(f.DisplayScaling().ScaleY, 1.0);
    EXPECT_EQ(f.DisplayScaling().Widths.OriW, f.width());
    EXPECT_EQ(f.DisplayScaling().Widths.CurW, f.width());
}

// A control's rectangle in the window's central widget.
QRect InCentral(const TMainForm& form, const QWidget* control) {
    return QRect(control->mapTo(form.centralWidget(), QPoint(0, 0)), control->size());
}

// What is wrong with the shown layout: captions narrower or lower than they need, controls
// over one another or outside their group.
QStringList LayoutProblems(const TMainForm& form) {
    QList<const QWidget*> controls;
    for (const QWidget* w : form.centralWidget()->findChildren<QWidget*>()) {
        const bool leaf = qobject_cast<const QLabel*>(w) || qobject_cast<const QLineEdit*>(w) ||
                          qobject_cast<const QSlider*>(w) || qobject_cast<const QComboBox*>(w) ||
                          qobject_cast<const QAbstractButton*>(w);
        if (leaf && w->isVisible())
            controls.append(w);
    }
    QStringList problems;
    const auto name = [](const QWidget* w) {
        return w->objectName() + QStringLiteral(" \"%1\"").arg(w->property("text").toString());
    };
    for (const QWidget* w : std::as_const(controls)) {
        const QString text = w->property("text").toString();
        QSize need;
        if (qobject_cast<const QLabel*>(w) || qobject_cast<const QCheckBox*>(w))
            need = text.isEmpty() ? QSize() : w->minimumSizeHint();
        else if (qobject_cast<const QPushButton*>(w) && !text.isEmpty())
            need = QSize(w->fontMetrics().horizontalAdvance(text) + 4, w->fontMetrics().height());
        if (w->width() < need.width() || w->height() < need.height())
            problems << QStringLiteral("%1 is %2 x %3, needs %4 x %5")
                            .arg(name(w))
                            .arg(w->width())
                            .arg(w->height())
                            .arg(need.width())
                            .arg(need.height());
        for (const QWidget* p = w->parentWidget(); p != form.centralWidget();
             p = p->parentWidget()) {
            if (qobject_cast<const TAccGroupBox*>(p)) {
                if (!InCentral(form, p).contains(InCentral(form, w)))
                    problems << name(w) + QStringLiteral(" leaves ") + p->objectName();
                break;
            }
        }
    }
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            if (InCentral(form, controls[i]).intersects(InCentral(form, controls[j])))
                problems << name(controls[i]) + QStringLiteral(" overlaps ") + name(controls[j]);
    return problems;
}

TEST_F(LayoutTest, EveryCaptionShowsWholeAtEverySizeInEveryLanguage) {
    QStringList languages;
    for (QDirIterator it(TINTWISE_LANG_SOURCE, {"*.ini"}, QDir::Files); it.hasNext();) {
        const QString path = it.next();
        WriteAppFile("Lang/" + QFileInfo(path).fileName(), ReadFile(path));
        languages << QFileInfo(path).fileName();
    }
    ASSERT_GE(languages.size(), 2);
    for (const QString& language : std::as_const(languages)) {
        for (int points = 6; points <= 24; ++points) {
            const QString where = QStringLiteral("%1 at %2 pt").arg(language).arg(points);
            SCOPED_TRACE(where.toStdString());
            WriteFile(settings_, "[Font]\r\nName=Arial\r\nSize=" + QByteArray::number(points) +
                                     "\r\n[Settings]\r\nLangFile=" + language.toUtf8() +
                                     "\r\n[Options]\r\nRGBSlider=1\r\nHSVSlider=1\r\n");
            TMainForm& f = Show();
            EXPECT_EQ(LayoutProblems(f), QStringList()) << "with the report";
            Child<QAction>(f, "mnuShowBlind")->trigger();
            ASSERT_TRUE(Child<TAccGroupBox>(f, "gbResBlind")->isVisible());
            EXPECT_EQ(LayoutProblems(f), QStringList()) << "with the colour-blind results";
        }
    }
}

} // namespace
} // namespace tw::test
