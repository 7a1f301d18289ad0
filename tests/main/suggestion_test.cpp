// The nearest passing colours in the main window: opened with Ctrl+G or the Suggest button,
// chosen with the keyboard or a screen reader's action, and the pair evaluated as after any
// other change.

#include "acc/acc_bridge.h"
#include "main/suggestion_dialog.h"
#include "main/suggestion_panel.h"
#include "main_form_widgets.h"
#include "support/when_shown.h"

#include "controls/acc_group_box.h"
#include "i18n/translation.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QLocale>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStatusBar>

namespace tw::test {
namespace {

using SuggestionTest = ShownMainFormTest;

QStringList ReportLines(const TMainForm& f) {
    return Child<TAccMemo>(f, "Memo1")->toPlainText().split(u'\n');
}

// Waits until the dialog has the keyboard, as a user would before pressing a key.
QWidget* Focused(SuggestionDialog* dialog) {
    QApplication::setActiveWindow(dialog);
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
    return QApplication::focusWidget();
}

QStringList Captions(const SuggestionDialog& dialog) {
    QStringList captions;
    for (const SuggestionButton* button : dialog.Buttons())
        captions.append(button->text());
    return captions;
}

TEST_F(SuggestionTest, EnterTakesTheNearestPassingForegroundAndThePairIsEvaluated) {
    TMainForm& f = Show();
    TypeOver(Child<TAccMaskEdit>(f, "Edit1"), "#777777");
    ASSERT_EQ(ReportLines(f)[5], "Text failed at Level AA");
    QStringList offered;
    WhenShown<SuggestionDialog> answer([&offered](SuggestionDialog* dialog) {
        offered = Captions(*dialog);
        // The nearest passing foreground for AA has the focus: Enter takes it.
        EXPECT_EQ(Focused(dialog), dialog->Buttons()[0]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    const auto evaluations = CountEvaluations(f);
    QTest::keyClick(Child<TAccMaskEdit>(f, "Edit1"), Qt::Key_G, Qt::ControlModifier);

    EXPECT_EQ(answer.Times(), 1);
    ASSERT_EQ(offered.size(), 4);
    EXPECT_EQ(offered[0], "Foreground #767676 (4.5:1)");
    EXPECT_EQ(offered[2], "Foreground #595959 (7.0:1)");
    // White is as light as a background gets, and nothing dark enough exists under #777777
    // for 7:1.
    EXPECT_EQ(offered[3], "Background no colour reaches 7.0:1");
    EXPECT_EQ(Child<TColorDrop>(f, "FJColor")->ActiveColor(), 0x767676u);
    EXPECT_EQ(Child<TAccMaskEdit>(f, "Edit1")->text(), "#767676");
    EXPECT_EQ(Child<QLineEdit>(f, "FREdit")->text(), "118");
    EXPECT_EQ(evaluations->count(), 1);
    EXPECT_EQ(
        ReportLines(f),
        (QStringList{"Foreground:#767676", "Background:#FFFFFF", "", "The contrast ratio is: 4.5:1",
                     "", "Text passed at Level AA", "Text failed at Level AAA",
                     "Large text passed at Level AA", "Large text passed at Level AAA"}));
    EXPECT_EQ(Child<TAccEdit>(f, "edtNormal_T")->text(), "Pass(AA)");
}

TEST_F(SuggestionTest, TabAndSpaceTakeABackgroundFromTheButton) {
    TMainForm& f = Show();
    TypeOver(Child<TAccMaskEdit>(f, "Edit1"), "#E07B39");
    TColor offeredBackground = 0;
    WhenShown<SuggestionDialog> answer([&offeredBackground](SuggestionDialog* dialog) {
        QTest::keyClick(Focused(dialog), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), dialog->Buttons()[1]);
        offeredBackground =
            HexToColor(dialog->Buttons()[1]->text().section(u' ', 1, 1).toStdString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    });
    Child<SuggestionButton>(f, "btnSuggest")->setFocus();
    QTest::keyClick(Child<SuggestionButton>(f, "btnSuggest"), Qt::Key_Space);
    EXPECT_EQ(answer.Times(), 1);
    EXPECT_EQ(Child<TColorDrop>(f, "FJColor")->ActiveColor(), ColorFromRGB(0xE0, 0x7B, 0x39));
    EXPECT_EQ(Child<TColorDrop>(f, "BColor")->ActiveColor(), offeredBackground);
    EXPECT_EQ(Child<TAccMaskEdit>(f, "Edit2")->text(),
              QString::fromStdString(ColorToHex(offeredBackground)));
    EXPECT_EQ(ReportLines(f)[5], "Text passed at Level AA");
}

TEST_F(SuggestionTest, EscapeLeavesThePairAndPassingSidesSayTheyPass) {
    TMainForm& f = Show();
    const auto evaluations = CountEvaluations(f);
    QStringList offered;
    std::vector<bool> enabled;
    WhenShown<SuggestionDialog> answer([&](SuggestionDialog* dialog) {
        offered = Captions(*dialog);
        for (const SuggestionButton* button : dialog->Buttons())
            enabled.push_back(button->isEnabled());
        QTest::keyClick(Focused(dialog), Qt::Key_Escape);
    });
    Child<QAction>(f, "actSuggest")->trigger();
    EXPECT_EQ(answer.Times(), 1);
    EXPECT_EQ(offered, (QStringList{"Foreground #000000 (21.0:1), passes already",
                                    "Background #FFFFFF (21.0:1), passes already",
                                    "Foreground #000000 (21.0:1), passes already",
                                    "Background #FFFFFF (21.0:1), passes already"}));
    EXPECT_EQ(enabled, (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(evaluations->count(), 0);
    EXPECT_EQ(Child<TColorDrop>(f, "FJColor")->ActiveColor(), clBlack);
}

// What a screen reader finds: the button named and bound to its key, and suggestions whose
// names say level, side, colour and ratio, and whose action applies them.
TEST_F(SuggestionTest, ScreenReadersReadAndPressTheSuggestions) {
    acc::InstallAccessibleBridge();
    TMainForm& f = Show();
    TypeOver(Child<TAccMaskEdit>(f, "Edit2"), "#5577AA");
    QAccessibleInterface* main =
        QAccessible::queryAccessibleInterface(Child<SuggestionButton>(f, "btnSuggest"));
    ASSERT_TRUE(main);
    EXPECT_EQ(main->text(QAccessible::Name), "Suggest passing colours");
    EXPECT_EQ(main->role(), QAccessible::Button);
    ASSERT_TRUE(main->actionInterface());
    EXPECT_EQ(
        main->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
        QStringList{"Ctrl+G"});

    QStringList names;
    QString taken;
    WhenShown<SuggestionDialog> answer([&](SuggestionDialog* dialog) {
        for (SuggestionButton* button : dialog->Buttons())
            names.append(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name));
        QAccessibleInterface* second = QAccessible::queryAccessibleInterface(dialog->Buttons()[1]);
        taken = dialog->Buttons()[1]->text();
        second->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    });
    // The press comes once the client has its answer, as over the accessibility bus.
    main->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(answer.Times(), 0);
    for (int i = 0; i < 200 && answer.Times() == 0; ++i)
        QTest::qWait(10);
    EXPECT_EQ(answer.Times(), 1);
    ASSERT_EQ(names.size(), 4);
    EXPECT_TRUE(names[0].startsWith("Text at Level AA (4.5:1): Foreground #"))
        << names[0].toStdString();
    EXPECT_TRUE(names[1].startsWith("Text at Level AA (4.5:1): Background #"))
        << names[1].toStdString();
    EXPECT_TRUE(names[3].startsWith("Text at Level AAA (7:1): Background #"))
        << names[3].toStdString();
    EXPECT_EQ(Child<TAccMaskEdit>(f, "Edit2")->text(), taken.section(u' ', 1, 1));
    EXPECT_EQ(ReportLines(f)[5], "Text passed at Level AA");
}

TEST_F(SuggestionTest, TextsComeFromTheTranslationAndTheButtonMakesRoom) {
    WriteAppFile("tintwise.ini", "[Translations]\n"
                                 "suggest_button=Vorschlagen...\n"
                                 "suggest_hint=Strg+G|Schlägt Farben vor.\n"
                                 "suggest_title=Nächste Farben\n"
                                 "suggest_level_AA=Stufe AA\n"
                                 "suggest_foreground=Vordergrund %s\n"
                                 "suggest_passes=%s, besteht\n");
    TMainForm& f = Show();
    SuggestionButton* button = Child<SuggestionButton>(f, "btnSuggest");
    EXPECT_EQ(button->text(), "Vorschlagen...");
    EXPECT_EQ(button->toolTip(), "Strg+G");
    button->setFocus();
    EXPECT_EQ(Child<QStatusBar>(f, "StatusBar1")->currentMessage(), "Schlägt Farben vor.");
    // Beside the copy button, clear of the check box's caption.
    EXPECT_EQ(button->y(), Child<TAccButton>(f, "btnCopyRes")->y());
    EXPECT_LT(button->geometry().right(), Child<TAccButton>(f, "btnCopyRes")->x());
    EXPECT_LT(Child<QCheckBox>(f, "chkblind")->x() +
                  Child<QCheckBox>(f, "chkblind")->sizeHint().width(),
              button->x());

    QString title;
    QStringList offered;
    WhenShown<SuggestionDialog> answer([&](SuggestionDialog* dialog) {
        title = dialog->windowTitle();
        offered = Captions(*dialog);
        dialog->reject();
    });
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(title, "Nächste Farben");
    ASSERT_EQ(offered.size(), 4);
    EXPECT_EQ(offered[0], "Vordergrund #000000 (21.0:1), besteht");
    EXPECT_EQ(offered[1], "Background #FFFFFF (21.0:1), besteht");
}

// Every ratio of the dialog, in its headings as on its buttons, is written with the user's
// decimal separator, whatever the language of the texts around it.
TEST_F(SuggestionTest, EveryRatioHasTheUsersDecimalSeparator) {
    SetTranslationPath(QStringLiteral(TINTWISE_LANG_SOURCE "/German.ini"));
    const auto restore = qScopeGuard([previous = QLocale()] {
        SetTranslationPath({});
        QLocale::setDefault(previous);
    });
    static const QRegularExpression ratio(QStringLiteral("\\d+([.,])?\\d*:1"));
    for (const auto& [locale, separator, heading] :
         {std::tuple{QLocale(QLocale::German, QLocale::Germany), QStringLiteral(","),
                     QStringLiteral("Text auf Stufe AA (4,5:1)")},
          std::tuple{QLocale::c(), QStringLiteral("."),
                     QStringLiteral("Text auf Stufe AA (4.5:1)")}}) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        const SuggestionDialog dialog(0x777777, 0xFFFFFF, nullptr);
        QStringList texts;
        for (const TAccGroupBox* group : dialog.findChildren<TAccGroupBox*>())
            texts.append(group->title());
        EXPECT_EQ(texts.value(0), heading);
        EXPECT_EQ(texts.value(1), QStringLiteral("Text auf Stufe AAA (7:1)"));
        texts += Captions(dialog);
        int ratios = 0;
        for (const QString& text : texts) {
            for (const QRegularExpressionMatch& m : ratio.globalMatch(text)) {
                ++ratios;
                if (m.hasCaptured(1)) {
                    EXPECT_EQ(m.captured(1), separator) << text.toStdString();
                }
            }
        }
        EXPECT_EQ(ratios, 6); // two headings, four buttons
    }
}

} // namespace
} // namespace tw::test
