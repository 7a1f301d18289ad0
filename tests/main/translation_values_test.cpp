// Every window of the program over translation files whose values are hostile: markup, a
// megabyte, format directives, NUL characters and bytes that are not UTF-8. Each shows its texts
// as plain text and bounded in length.

#include "about/about_form.h"
#include "i18n/translation.h"
#include "main/suggestion_dialog.h"
#include "main_form_fixture.h"
#include "views/conv_wnd_form.h"
#include "views/form_img_convert.h"
#include "views/progress_form.h"
#include "views/sel_list_form.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>

#include <functional>
#include <memory>
#include <vector>

namespace tw::test {
namespace {

// Every key of the English file, the keys a translator fills.
QList<QByteArray> TranslationKeys() {
    QList<QByteArray> keys;
    const QRegularExpression keyLine(QStringLiteral(R"(^([A-Za-z0-9_]+)=)"),
                                     QRegularExpression::MultilineOption);
    const QString english = QString::fromUtf8([] {
        QFile file(TINTWISE_LANG_SOURCE "/Default.ini");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }());
    for (auto it = keyLine.globalMatch(english); it.hasNext();)
        keys.append(it.next().captured(1).toUtf8());
    return keys;
}

// Texts a window shows, with where they are shown.
QList<std::pair<QString, QString>> ShownTexts(const QWidget& window) {
    QList<std::pair<QString, QString>> texts{{"title", window.windowTitle()}};
    QList<const QWidget*> widgets{&window};
    for (const QWidget* child : window.findChildren<QWidget*>())
        widgets.append(child);
    for (const QWidget* widget : widgets) {
        const QString name =
            QString::fromLatin1(widget->metaObject()->className()) + u' ' + widget->objectName();
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts.append({name, label->text()});
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts.append({name, button->text()});
        if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            texts.append({name, group->title()});
        if (const auto* combo = qobject_cast<const QComboBox*>(widget))
            for (int i = 0; i < combo->count(); ++i)
                texts.append({name, combo->itemText(i)});
        texts.append({name + " tooltip", widget->toolTip()});
        texts.append({name + " status", widget->statusTip()});
    }
    return texts;
}

void ExpectPlainAndBounded(const QWidget& window) {
    SCOPED_TRACE(window.metaObject()->className());
    for (const QLabel* label : window.findChildren<QLabel*>())
        EXPECT_TRUE(label->textFormat() == Qt::PlainText || !Qt::mightBeRichText(label->text()))
            << label->objectName().toStdString() << ": " << label->text().left(80).toStdString();
    // A tooltip is wrapped in a paragraph that keeps its text as written.
    constexpr qsizetype kWrapping = 64;
    for (const auto& [where, text] : ShownTexts(window))
        EXPECT_LE(text.size(), kMaxTranslatedTextLength + kWrapping) << where.toStdString();
}

struct HostileValues {
    const char* name;
    std::function<QByteArray(const QByteArray& key)> value;
    QList<QByteArray> onlyKeys; // empty: every key
};

using TranslationValuesTest = MainFormTest;

TEST_F(TranslationValuesTest, EveryWindowShowsHostileValuesAsPlainBoundedText) {
    const HostileValues rows[] = {
        {"markup",
         [](const QByteArray& key) {
             return "<b>" + key +
                    "</b><img src=\"/etc/passwd\" width=4000>"
                    "<a href=\"file:///bin/sh\">link</a><h1>&amp;</h1>";
         },
         {}},
        {"a megabyte",
         [](const QByteArray& key) { return key + ' ' + QByteArray(1 << 20, 'w'); },
         {"Foreground", "Copy_results", "abouttext", "simulation", "wnd_move", "preview",
          "suggest_title"}},
        {"format directives",
         [](const QByteArray&) { return QByteArray("%s %1 %2 %n %d %% %99 %L1 %ls"); },
         {}},
        {"NUL characters", [](const QByteArray& key) { return key + '\0' + "after"; }, {}},
        {"bytes that are not UTF-8",
         [](const QByteArray& key) { return key + " \xFF\xC0\xAF\xED\xA0\x80 \xE6\x97"; },
         {}},
    };
    const QList<QByteArray> keys = TranslationKeys();
    ASSERT_GT(keys.size(), 100);
    for (const HostileValues& row : rows) {
        SCOPED_TRACE(row.name);
        QByteArray file = "[Translations]\n";
        for (const QByteArray& key : row.onlyKeys.isEmpty() ? keys : row.onlyKeys)
            file += key + '=' + row.value(key) + '\n';
        WriteAppFile("tintwise.ini", file);

        TMainForm& form = Create();
        form.show();
        ExpectPlainAndBounded(form);

        std::vector<std::unique_ptr<QWidget>> windows;
        auto about = std::make_unique<TAboutForm>(&form);
        about->TransPath = TranslationPath();
        about->LoadINI();
        windows.push_back(std::move(about));
        auto lens = std::make_unique<TConvWndForm>();
        lens->Execute(1);
        windows.push_back(std::move(lens));
        windows.push_back(std::make_unique<TfrmSelList>(&form));
        windows.push_back(std::make_unique<TfrmIMGConvert>(&form));
        windows.push_back(std::make_unique<TfrmProgress>(&form));
        windows.push_back(std::make_unique<SuggestionDialog>(0x777777, 0xFFFFFF, &form));
        for (const auto& window : windows)
            ExpectPlainAndBounded(*window);
    }
}

} // namespace
} // namespace tw::test
