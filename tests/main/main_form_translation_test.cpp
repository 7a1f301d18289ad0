#include "main_form_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace tw::test {
namespace {

// Every text the window shows, by the name of what shows it.
QMap<QString, QString> VisibleTexts(const TMainForm& form) {
    QMap<QString, QString> texts;
    texts["title"] = form.windowTitle();
    texts["Hex"] = form.HexCaption();
    texts["RGB"] = form.RGBCaption();
    texts["copied"] = form.CopiedMessage();
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (name.isEmpty())
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts[name] = label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts[name] = button->text();
        if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            texts[name] = group->title();
        if (const auto* menu = qobject_cast<const QMenu*>(widget))
            texts[name] = menu->title();
        if (!widget->toolTip().isEmpty() || !widget->statusTip().isEmpty())
            texts[name + ".hint"] = widget->toolTip() + u'|' + widget->statusTip();
        if (const auto* drop = qobject_cast<const TColorDrop*>(widget))
            texts[name + ".Other"] = drop->Other();
    }
    for (const QAction* action : form.findChildren<QAction*>())
        if (!action->objectName().isEmpty())
            texts[action->objectName()] = action->text();
    return texts;
}

using TranslationTest = MainFormTest;

// The English file holds the built-in texts, so having it or not changes nothing, except the
// one key that two menu items share with different built-in texts.
TEST_F(TranslationTest, TheEnglishFileMatchesTheBuiltInTexts) {
    const QMap<QString, QString> builtIn = VisibleTexts(Create());
    WriteAppFile("Lang/Default.ini", ReadFile(TINTWISE_LANG_SOURCE "/Default.ini"));
    QMap<QString, QString> fromFile = VisibleTexts(Create());

    EXPECT_EQ(builtIn["mnuRGB"], "RGB");
    EXPECT_EQ(fromFile["mnuRGB"], "&RGB");
    fromFile["mnuRGB"] = "RGB";
    EXPECT_EQ(fromFile, builtIn);
    EXPECT_EQ(builtIn["sbtnFore.hint"], "F11|F11 is pick foreground colour.");
    EXPECT_EQ(builtIn["FJColor.Other"], "&Others...");
}

TEST_F(TranslationTest, HintsGiveTheTooltipTheShortPartAndTheStatusBarTheLongPart) {
    WriteAppFile("tintwise.ini", "[Translations]\n"
                                 "pick_backbtn=F12|Pick the background\n"
                                 "fore_edit=|Long only\n"
                                 "Copy_hint=No bar\n");
    const TMainForm& form = Create();
    EXPECT_EQ(Child<PickerButton>(form, "sbtnBack")->toolTip(), "F12");
    EXPECT_EQ(Child<PickerButton>(form, "sbtnBack")->statusTip(), "Pick the background");
    EXPECT_EQ(Child<TAccMaskEdit>(form, "Edit1")->toolTip(), "");
    EXPECT_EQ(Child<TAccMaskEdit>(form, "Edit1")->statusTip(), "Long only");
    EXPECT_EQ(Child<TAccButton>(form, "btnCopyRes")->toolTip(), "No bar");
    EXPECT_EQ(Child<TAccButton>(form, "btnCopyRes")->statusTip(), "No bar");
}

// Without a language folder the executable's own .ini is the translation, and it may retitle
// the window.
// Translated texts are shown as written: markup in a caption neither widens the window nor
// loads anything, in a label, a tooltip or a message box.
TEST_F(TranslationTest, TranslatedTextsAreNeverMarkup) {
    WriteAppFile("tintwise.ini", "[Translations]\n"
                                 "colour_select=<img width=4000 src=/etc/passwd>\n"
                                 "Red=<b>Red</b>\n"
                                 "pick_forebtn=<img width=4000>|long\n"
                                 "Copied=<img width=4000>copied\n");
    TMainForm& form = Create();
    form.show();
    EXPECT_LT(form.width(), 2000);
    EXPECT_EQ(Child<QLabel>(form, "Label1")->text(), "<img width=4000 src=/etc/passwd>");
    for (const QLabel* label : form.findChildren<QLabel*>())
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    EXPECT_EQ(Child<QWidget>(form, "sbtnFore")->toolTip(),
              "<p style='white-space:pre'>&lt;img width=4000&gt;</p>");
    Qt::TextFormat format = Qt::AutoText;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&format] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            format = box->textFormat();
            box->accept();
        }
    });
    answer.start(10);
    QTest::mouseClick(Child<TAccButton>(form, "btnCopyRes"), Qt::LeftButton);
    EXPECT_EQ(format, Qt::PlainText);
}

TEST_F(TranslationTest, WithoutLanguageFolderTheProgramsOwnIniTranslates) {
    WriteAppFile("tintwise.ini", "\xEF\xBB\xBF[Translations]\n"
                                 "Caption=Farbkontrast\n"
                                 "Foreground=Vordergrund\n"
                                 "rgb_menu=Rot-Grün-Blau\n"
                                 "3px=Drei\n");
    const TMainForm& form = Create();
    EXPECT_FALSE(Child<QMenu>(form, "mnuLang")->menuAction()->isVisible());
    EXPECT_EQ(form.windowTitle(), "Farbkontrast");
    EXPECT_EQ(Child<TAccGroupBox>(form, "gbFore")->title(), "Vordergrund");
    EXPECT_EQ(Child<TAccGroupBox>(form, "gbBack")->title(), "Background");
    EXPECT_EQ(Child<QAction>(form, "mnuRGB")->text(), "Rot-Grün-Blau");
    EXPECT_EQ(Child<QAction>(form, "mnuRGBSlider")->text(), "Rot-Grün-Blau");
    EXPECT_EQ(Child<QAction>(form, "mnufg3px")->text(), "Drei");
    EXPECT_EQ(Child<QAction>(form, "mnubg3px")->text(), "Drei");
    EXPECT_EQ(Child<QAction>(form, "mnubg4px")->text(), "4 x 4 pixels");
}

} // namespace
} // namespace tw::test
