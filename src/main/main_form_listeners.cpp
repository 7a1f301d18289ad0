// What a screen reader gets beyond the fixed accessible names: names for the controls that have
// none, the visible captions in the interface's language as descriptions, and the result
// announced once after a change has settled.

#include "main/main_form.h"

#include "acc/acc_bridge.h"
#include "acc/announcer.h"
#include "color/contrast.h"
#include "controls/acc_edit.h"
#include "controls/acc_group_box.h"
#include "controls/acc_labeled_edit.h"
#include "controls/acc_mask_edit.h"
#include "controls/acc_memo.h"
#include "controls/acc_track_bar.h"
#include "controls/color_drop.h"
#include "controls/trans_check_box.h"
#include "i18n/decimal_separator.h"
#include "i18n/translation.h"
#include "main/picker_button.h"
#include "picker/pick_form.h"

namespace tw {
namespace {

// A caption as a listener should hear it: no accelerator mark, no trailing colon.
QString Spoken(QString caption) {
    caption.remove(u'&');
    caption = caption.trimmed();
    while (caption.endsWith(u':') || caption.endsWith(u'\uFF1A'))
        caption.chop(1);
    return caption.trimmed();
}

} // namespace

void TMainForm::SetListenerTexts() {
    static constexpr const char* kChannels[] = {"Hue", "Saturation", "Value"};
    for (auto [side, word] : {std::pair{&fore_, "Foreground"}, std::pair{&back_, "Background"}}) {
        const QString sideName = QLatin1String(word);
        for (std::size_t i = 0; i < side->hsv.size(); ++i)
            side->hsv[i].edit->setAccessibleName(sideName + u' ' + QLatin1String(kChannels[i]));
        side->sync->setAccessibleName(QStringLiteral("Sync ") + sideName.toLower());
    }
    acc::SetDesktopRole(*PickForm, QAccessible::Window);
    PickForm->setAccessibleName(QStringLiteral("Eyedropper"));
    ResultAnnouncer = new acc::Announcer(centralWidget());
}

void TMainForm::DescribeForListeners(const QHash<QString, QString>& texts,
                                     const QSet<QString>& translated) {
    // The keys of the captions a listener sees next to each control; a control is described
    // only when one of them reads in another language than the built-in English.
    const auto describe = [&](QWidget* control, std::initializer_list<QString> keys,
                              const QString& extra = {}) {
        QStringList parts;
        bool foreign = false;
        for (const QString& key : keys) {
            parts.append(Spoken(texts.value(key)));
            foreign = foreign || translated.contains(key);
        }
        if (!extra.isEmpty())
            parts.append(extra);
        control->setAccessibleDescription(foreign ? parts.join(QStringLiteral(", ")) : QString());
    };
    static constexpr const char* kRGB[] = {"Red", "Green", "Blue"};
    static constexpr const char* kHSV[] = {"Hue", "Saturation", "Value"};
    for (auto [side, key] : {std::pair{&fore_, "Foreground"}, std::pair{&back_, "Background"}}) {
        const QString title = QLatin1String(key);
        describe(side->group, {title});
        describe(side->drop, {title, QStringLiteral("colour_select")});
        describe(side->hexEdit, {title, QStringLiteral("hex")});
        describe(side->sync, {title, QStringLiteral("Sync")});
        for (std::size_t i = 0; i < 3; ++i) {
            for (QWidget* control : {static_cast<QWidget*>(side->rgb[i].slider),
                                     static_cast<QWidget*>(side->rgb[i].edit)})
                describe(control, {title, QLatin1String(kRGB[i])});
            for (QWidget* control : {static_cast<QWidget*>(side->hsv[i].slider),
                                     static_cast<QWidget*>(side->hsv[i].edit)})
                describe(control, {title, QLatin1String(kHSV[i])});
        }
        // The picker shows an icon only; its hint says what it does.
        const QString hintKey =
            side == &fore_ ? QStringLiteral("pick_forebtn") : QStringLiteral("pick_backbtn");
        side->pickButton->setAccessibleDescription(
            translated.contains(hintKey) ? side->pickButton->statusTip() : QString());
    }
    describe(gbResNormal, {QStringLiteral("result_luminosity")});
    describe(Memo1, {QStringLiteral("result_luminosity")});
    describe(gbResBlind, {QStringLiteral("result_cb")});
    describe(gbText, {QStringLiteral("Text")});
    describe(gbLText, {QStringLiteral("Large_Text")});
    describe(edtNormal_T, {QStringLiteral("Text")}, QStringLiteral("AA"));
    describe(edtNormal_T2, {QStringLiteral("Text")}, QStringLiteral("AAA"));
    describe(edtNormal_LT, {QStringLiteral("Large_Text")}, QStringLiteral("AA"));
    describe(edtNormal_LT2, {QStringLiteral("Large_Text")}, QStringLiteral("AAA"));
    describe(edtNormal2, {QStringLiteral("normal")});
    describe(edtProta, {QStringLiteral("protanopia")});
    describe(edtDeutera, {QStringLiteral("deuteranopia")});
    describe(edtTrita, {QStringLiteral("tritanopia")});
    describe(btnCopyRes, {QStringLiteral("Copy_results")});
    describe(chkblind, {QStringLiteral("show_result")});
}

void TMainForm::AnnounceResult(double ratio, const std::array<std::string, 4>& summaries) {
    const QString ratioText =
        QString::fromStdString(RatioText(ratio, UserDecimalSeparator())).chopped(2); // without ":1"
    const QString spokenRatio =
        JustBelow(ratio)
            ? GetTranslation(QStringLiteral("spoken_just_below"),
                             QStringLiteral("just below %s to 1"))
            : GetTranslation(QStringLiteral("spoken_ratio"), QStringLiteral("%s to 1"));
    const auto summary = [&summaries](std::size_t i) {
        return QString::fromStdString(summaries.at(i));
    };
    const QString text = QStringLiteral("%1. %2: %3, %4. %5: %6, %7.")
                             .arg(QString(spokenRatio).replace(QStringLiteral("%s"), ratioText),
                                  Spoken(gbText->title()), summary(0), summary(1),
                                  Spoken(gbLText->title()), summary(2), summary(3));
    // What the window opens with is not news.
    if (isVisible())
        ResultAnnouncer->Post(text);
    else
        ResultAnnouncer->SetQuietly(text);
}

} // namespace tw
