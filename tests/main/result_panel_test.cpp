// The result panel as the user sees it after each evaluation, the colour-blind view and copying.

#include "main_form_widgets.h"
#include "support/message_box.h"

#include "color/contrast.h"
#include "color/dichromacy.h"
#include "controls/qt_color.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>

namespace tw::test {
namespace {

enum class Icon { Tick, Cross, Other };

// The tick has a dark green pixel near its top right, the cross a dark red one at its top left;
// the light grey background is transparent.
Icon IconOf(const QLabel* image) {
    const QImage icon = image->pixmap().toImage();
    if (icon.size() != QSize(20, 20) || qAlpha(icon.pixel(0, 0)) != 0)
        return Icon::Other;
    if (icon.pixelColor(18, 2) == QColor(0x00, 0x80, 0x00))
        return Icon::Tick;
    if (icon.pixelColor(2, 2) == QColor(0x80, 0x00, 0x00))
        return Icon::Cross;
    return Icon::Other;
}

// The fill and the text colour a field shows.
std::pair<QColor, QColor> ColorsOf(const QLineEdit* field) {
    return {field->palette().color(QPalette::Base), field->palette().color(QPalette::Text)};
}

class ResultPanelTest : public ShownMainFormTest {
protected:
    std::array<TAccEdit*, 4> VerdictFields() const {
        return {Child<TAccEdit>(*form_, "edtNormal_T"), Child<TAccEdit>(*form_, "edtNormal_T2"),
                Child<TAccEdit>(*form_, "edtNormal_LT"), Child<TAccEdit>(*form_, "edtNormal_LT2")};
    }
    std::array<QLabel*, 4> Icons() const {
        return {Child<QLabel>(*form_, "Image1"), Child<QLabel>(*form_, "Image7"),
                Child<QLabel>(*form_, "Image8"), Child<QLabel>(*form_, "Image9")};
    }
    // Copies and answers the message box; returns the clipboard's text and the message.
    std::pair<QString, QString> Copy() const {
        const QString message =
            MessageBoxTextOf([this] { Child<TAccButton>(*form_, "btnCopyRes")->click(); });
        return {QGuiApplication::clipboard()->text(), message};
    }
};

TEST_F(ResultPanelTest, EachPairFillsThePanel) {
    const struct {
        const char* fore;
        const char* back;
        QStringList report;
        std::array<const char*, 4> summaries;
        std::array<Icon, 4> icons;
    } cases[] = {
        // The pair at start-up.
        {nullptr,
         nullptr,
         {"Foreground:#000000", "Background:#FFFFFF", "", "The contrast ratio is: 21.0:1", "",
          "Text passed at Level AA", "Text passed at Level AAA", "Large text passed at Level AA",
          "Large text passed at Level AAA"},
         {"Pass(AA)", "Pass(AAA)", "Pass(AA)", "Pass(AAA)"},
         {Icon::Tick, Icon::Tick, Icon::Tick, Icon::Tick}},
        {"777777",
         "FFFFFF",
         {"Foreground:#777777", "Background:#FFFFFF", "", "The contrast ratio is: just below 4.5:1",
          "", "Text failed at Level AA", "Text failed at Level AAA",
          "Large text passed at Level AA", "Large text failed at Level AAA"},
         {"Fail(AA)", "Fail(AAA)", "Pass(AA)", "Fail(AAA)"},
         {Icon::Cross, Icon::Cross, Icon::Tick, Icon::Cross}},
        {"3366CC",
         "3366CC",
         {"Foreground:#3366CC", "Background:#3366CC", "", "The contrast ratio is: 1.0:1", "",
          "Text failed at Level AA", "Text failed at Level AAA", "Large text failed at Level AA",
          "Large text failed at Level AAA"},
         {"Fail(AA)", "Fail(AAA)", "Fail(AA)", "Fail(AAA)"},
         {Icon::Cross, Icon::Cross, Icon::Cross, Icon::Cross}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report[0].toStdString());
        TMainForm& f = Show();
        if (c.fore) {
            TypeOver(Child<TAccMaskEdit>(f, "Edit1"), c.fore);
            TypeOver(Child<TAccMaskEdit>(f, "Edit2"), c.back);
        }
        EXPECT_EQ(Child<TAccMemo>(f, "Memo1")->toPlainText().split(u'\n'), c.report);
        EXPECT_EQ(Child<TAccLabeledEdit>(f, "edtNormal2")->text(), c.report[3]);
        const QColor fore = ToQColor(Child<TColorDrop>(f, "FJColor")->ActiveColor());
        const QColor back = ToQColor(Child<TColorDrop>(f, "BColor")->ActiveColor());
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(VerdictFields()[i]->text(), c.summaries[i]) << i;
            EXPECT_EQ(ColorsOf(VerdictFields()[i]), std::pair(back, fore)) << i;
            EXPECT_EQ(IconOf(Icons()[i]), c.icons[i]) << i;
        }
        EXPECT_EQ(ColorsOf(Child<TAccLabeledEdit>(f, "edtNormal2")), std::pair(back, fore));
    }
}

TEST_F(ResultPanelTest, ColorBlindFieldsShowTheSimulatedPairInItsOwnColors) {
    TMainForm& f = Show();
    TypeOver(Child<TAccMaskEdit>(f, "Edit1"), "FF0000");
    TypeOver(Child<TAccMaskEdit>(f, "Edit2"), "00A000");
    const std::array<TAccLabeledEdit*, 3> fields = {Child<TAccLabeledEdit>(f, "edtProta"),
                                                    Child<TAccLabeledEdit>(f, "edtDeutera"),
                                                    Child<TAccLabeledEdit>(f, "edtTrita")};
    for (int type = Protanopia; type <= Tritanopia; ++type) {
        SCOPED_TRACE(type);
        const TColor fore = DichromatColor(ColorFromRGB(255, 0, 0), type);
        const TColor back = DichromatColor(ColorFromRGB(0, 160, 0), type);
        const QString ratio = QString::fromStdString(RatioText(ContrastRatio(fore, back)));
        const TAccLabeledEdit* field = fields[static_cast<std::size_t>(type)];
        EXPECT_EQ(field->text(), "The contrast ratio is: " + ratio);
        EXPECT_EQ(ColorsOf(field), std::pair(ToQColor(back), ToQColor(fore)));
    }
    EXPECT_EQ(Child<TAccLabeledEdit>(f, "edtNormal2")->LabelCaption(), "Normal");
    EXPECT_EQ(Child<TAccLabeledEdit>(f, "edtTrita")->LabelCaption(), "Tritanopia");
}

TEST_F(ResultPanelTest, CopyTakesTheShownViewAsCrLfLines) {
    TMainForm& f = Show();
    TypeOver(Child<TAccMaskEdit>(f, "Edit1"), "777777");
    const QString report = "Foreground:#777777\r\nBackground:#FFFFFF\r\n\r\n"
                           "The contrast ratio is: just below 4.5:1\r\n\r\n"
                           "Text failed at Level AA\r\nText failed at Level AAA\r\n"
                           "Large text passed at Level AA\r\nLarge text failed at Level AAA";
    EXPECT_EQ(Copy(), std::pair(report, QString("The result was copied to the clipboard.")));

    // What the user typed into the report is copied with it.
    Child<TAccMemo>(f, "Memo1")->setFocus();
    QTest::keyClick(Child<TAccMemo>(f, "Memo1"), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(Child<TAccMemo>(f, "Memo1"), " (checked)");
    EXPECT_EQ(Copy().first, report + " (checked)");

    Child<TTransCheckBox>(f, "chkblind")->click();
    const QStringList lines = Copy().first.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "Normal-The contrast ratio is: just below 4.5:1");
    EXPECT_EQ(lines[1], "Protanopia-" + Child<TAccLabeledEdit>(f, "edtProta")->text());
    EXPECT_EQ(lines[2], "Deuteranopia-" + Child<TAccLabeledEdit>(f, "edtDeutera")->text());
    EXPECT_EQ(lines[3], "Tritanopia-" + Child<TAccLabeledEdit>(f, "edtTrita")->text());
}

TEST_F(ResultPanelTest, TheCheckBoxAndF6SwitchTheSameTwoViews) {
    TMainForm& f = Show();
    const auto view = [&f] {
        return std::tuple(Child<TTransCheckBox>(f, "chkblind")->isChecked(),
                          Child<QAction>(f, "mnuShowBlind")->isChecked(),
                          Child<TAccGroupBox>(f, "gbResBlind")->isVisible(),
                          Child<TAccMemo>(f, "Memo1")->isVisible(),
                          Child<TAccButton>(f, "btnCopyRes")->isVisible());
    };
    EXPECT_EQ(view(), std::tuple(false, false, false, true, true));
    Child<TTransCheckBox>(f, "chkblind")->click();
    EXPECT_EQ(view(), std::tuple(true, true, true, false, true));
    QTest::keyClick(&f, Qt::Key_F6);
    EXPECT_EQ(view(), std::tuple(false, false, false, true, true));
    QTest::keyClick(&f, Qt::Key_F6);
    EXPECT_EQ(view(), std::tuple(true, true, true, false, true));
}

TEST_F(ResultPanelTest, CtrlAAloneSelectsAColorBlindField) {
    TMainForm& f = Show();
    Child<TTransCheckBox>(f, "chkblind")->click();
    for (TAccLabeledEdit* field :
         {Child<TAccLabeledEdit>(f, "edtNormal2"), Child<TAccLabeledEdit>(f, "edtProta"),
          Child<TAccLabeledEdit>(f, "edtDeutera"), Child<TAccLabeledEdit>(f, "edtTrita")}) {
        SCOPED_TRACE(field->objectName().toStdString());
        field->setFocus();
        field->deselect();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_FALSE(field->hasSelectedText());
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(field->selectedText(), field->text());
    }
}

TEST_F(ResultPanelTest, ADecimalCommaLocaleShowsCommasInEveryRatio) {
    struct GermanLocale {
        const QLocale previous;
        GermanLocale() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
        ~GermanLocale() { QLocale::setDefault(previous); }
    } german;
    TMainForm& f = Show();
    TypeOver(Child<TAccMaskEdit>(f, "Edit1"), "777777");
    EXPECT_EQ(Child<TAccLabeledEdit>(f, "edtNormal2")->text(),
              "The contrast ratio is: just below 4,5:1");
    EXPECT_EQ(Child<TAccMemo>(f, "Memo1")->toPlainText().split(u'\n')[3],
              "The contrast ratio is: just below 4,5:1");
    for (const TAccLabeledEdit* field :
         {Child<TAccLabeledEdit>(f, "edtProta"), Child<TAccLabeledEdit>(f, "edtDeutera"),
          Child<TAccLabeledEdit>(f, "edtTrita")})
        EXPECT_TRUE(field->text().contains(u',')) << field->text().toStdString();
}

// The texts are read from the translation file at every evaluation.
TEST_F(ResultPanelTest, ATranslationEditedOnDiskShowsAtTheNextEvaluation) {
    WriteAppFile("tintwise.ini", "[Translations]\npassed=bestanden\n");
    TMainForm& f = Show();
    EXPECT_EQ(Child<TAccMemo>(f, "Memo1")->toPlainText().split(u'\n')[5],
              "Text bestanden at Level AA");
    WriteAppFile("tintwise.ini", "[Translations]\nres_text_AA=AA: %s\nlcr_ratio_is=Ratio\n"
                                 "summary_text_fail_AA=Nein\nForeground=Vorne\n");
    TypeOver(Child<TAccMaskEdit>(f, "Edit1"), "777777");
    const QStringList report = Child<TAccMemo>(f, "Memo1")->toPlainText().split(u'\n');
    EXPECT_EQ(report[5], "AA: failed");
    EXPECT_EQ(Child<TAccLabeledEdit>(f, "edtProta")->text(), "Ratio");
    EXPECT_EQ(Child<TAccEdit>(f, "edtNormal_T")->text(), "Nein");
    // Captions change with the language only.
    EXPECT_EQ(report[0], "Foreground:#777777");
}

} // namespace
} // namespace tw::test
