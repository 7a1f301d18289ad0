// The main window's texts from the active translation file, and the Language menu.

#include "main/main_form.h"

#include "controls/acc_button.h"
#include "controls/acc_group_box.h"
#include "controls/acc_labeled_edit.h"
#include "controls/acc_mask_edit.h"
#include "controls/color_drop.h"
#include "controls/hint.h"
#include "controls/trans_check_box.h"
#include "i18n/language_list.h"
#include "i18n/qt_translation.h"
#include "i18n/translation.h"
#include "main/picker_button.h"
#include "main/suggestion_panel.h"
#include "settings/ini_file.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <functional>
#include <vector>

namespace tw {
namespace {

const QString kSettings = QStringLiteral("Settings");

bool SameFile(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Where a translated text goes: a caption, a title, a hint, a field of the window.
class TextTarget {
public:
    using Setter = std::function<void(const QString&)>;
    TextTarget(QGroupBox* box) : set_([box](const QString& t) { box->setTitle(t); }) {}
    TextTarget(QMenu* menu) : set_([menu](const QString& t) { menu->setTitle(t); }) {}
    TextTarget(QAction* item) : set_([item](const QString& t) { item->setText(t); }) {}
    TextTarget(QLabel* label) : set_([label](const QString& t) { label->setText(t); }) {}
    TextTarget(QAbstractButton* button)
        : set_([button](const QString& t) { button->setText(t); }) {}
    TextTarget(QString* field) : set_([field](const QString& t) { *field = t; }) {}
    TextTarget(Setter set) : set_(std::move(set)) {}

    void operator()(const QString& text) const { set_(text); }

private:
    Setter set_;
};

// A hint: the short part is the tooltip, the long part the status tip.
TextTarget Hint(QWidget* control) {
    return TextTarget::Setter([control](const QString& t) { SetHint(*control, t); });
}

// The key of a text in the translation file, its built-in text, and where it goes.
struct TranslatedText {
    QString key;
    QString builtIn;
    std::vector<TextTarget> targets;
};

} // namespace

void TMainForm::ApplyTranslation(bool initial) {
    if (initial && mnuLang->menuAction()->isVisible()) {
        const QString stored = IniFile(SPath).ReadString(kSettings, QStringLiteral("LangFile"),
                                                         QStringLiteral("Default.ini"));
        // File names differ only in case on some file systems; the stored name finds its file.
        SetTranslationPath(TransDir + MatchingLanguageFile(LangList, stored));
        BuildLanguageMenu();
    }
    LoadQtTranslation(TranslationPath());
    QWidget* hintSource = StatusHintSource();

    // Translated texts are shown as written, never as markup.
    for (QLabel* label : findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    const auto labelCaption = [](TAccLabeledEdit* field) {
        return TextTarget::Setter([field](const QString& t) { field->SetLabelCaption(t); });
    };
    const auto otherCaption = [this](const QString& t) {
        fore_.drop->SetOther(t);
        back_.drop->SetOther(t);
    };
    const QString editHint =
        QStringLiteral("|The picked colour is displayed. And, the value can be input.");
    std::vector<TranslatedText> table = {
        {"Caption", kDesignCaption, {TextTarget::Setter([this](const QString& t) {
             setWindowTitle(t);
         })}},
        {"result_luminosity", "Result - luminosity", {gbResNormal}},
        {"result_cb", "Result", {gbResBlind}},
        {"Foreground", "Foreground", {fore_.group}},
        {"Background", "Background", {back_.group}},
        {"hex", "Hex:", {&Hex}},
        {"rgb", "RGB:", {&RGB}},
        {"hex_menu", "Hex", {mnuHex}},
        {"rgb_menu", "RGB", {mnuRGB}},
        {"pick_forebtn", "F11|F11 is pick foreground colour.", {Hint(fore_.pickButton)}},
        {"pick_backbtn", "F12|F12 is pick background colour.", {Hint(back_.pickButton)}},
        {"fore_dropdown",
         "F9|The dropdown is the F9 key. Afterwards, please select the colour.",
         {Hint(fore_.drop)}},
        {"back_dropdown",
         "F10|The dropdown is the F10 key. Afterwards, please select the colour.",
         {Hint(back_.drop)}},
        {"fore_edit", editHint, {Hint(fore_.hexEdit)}},
        {"back_edit", editHint, {Hint(back_.hexEdit)}},
        {"Copy_hint", "|The text of the result is copied to the clipboard.", {Hint(btnCopyRes)}},
        {"protanopia", "Protanopia", {labelCaption(edtProta)}},
        {"Text", "Text", {gbText}},
        {"Large_Text", "Large text", {gbLText}},
        {"normal", "Normal", {labelCaption(edtNormal2)}},
        {"deuteranopia", "Deuteranopia", {labelCaption(edtDeutera)}},
        {"tritanopia", "Tritanopia", {labelCaption(edtTrita)}},
        {"stayontop", "Always on top", {mnuOnTop}},
        {"font", "Font...", {mnuFont}},
        {"optgroup", "Options", {mnuOptions}},
        {"show_result", "Show contrast result for colour blindness", {mnuShowBlind, chkblind}},
        {"colour_select", "Colour select:", {fore_.selectLabel, back_.selectLabel}},
        {"about", "&about...", {mnuAbout}},
        {"help", "&Help", {mnuHelp, mnuHelp1}},
        {"other", "&Others...", {TextTarget::Setter(otherCaption)}},
        {"image", "&Image", {mnuIMG}},
        {"selwnd_list", "&Select window(List)", {mnuSelList}},
        {"Select_image", "Select &image file", {mnuSelIMG}},
        {"Screen", "S&creen", {mnuScreen}},
        {"Copy_results", "Copy results", {btnCopyRes}},
        {"displayed_color_value_menu", "&Displayed color value", {mnuP_Value}},
        {"Red", "Red:", {fore_.rgb[0].label, back_.rgb[0].label}},
        {"Green", "Green:", {fore_.rgb[1].label, back_.rgb[1].label}},
        {"Blue", "Blue:", {fore_.rgb[2].label, back_.rgb[2].label}},
        {"Sync", "Sync", {fore_.sync, back_.sync}},
        {"copied", "The result was copied to the clipboard.", {&copied}},
        {"mnuLang", "English", {mnuLang}},
        {"Show_Sliders", "Show colour sliders", {mnuSlider}},
        {"Hue", "Hue:", {fore_.hsv[0].label, back_.hsv[0].label}},
        {"Saturation", "Saturation:", {fore_.hsv[1].label, back_.hsv[1].label}},
        {"Value", "Value:", {fore_.hsv[2].label, back_.hsv[2].label}},
        {"rgb_menu", "&RGB", {mnuRGBSlider}},
        {"hsv_menu", "&HSV", {mnuHSVSlider}},
    };
    for (int n = 1; n <= 8; ++n)
        table.push_back({QStringLiteral("%1px").arg(n),
                         SampleSizeCaption(n),
                         {fore_.sampleItems[n - 1], back_.sampleItems[n - 1]}});

    const TranslationFile file;
    QHash<QString, QString> texts;
    QSet<QString> translated; // keys whose text differs from the built-in English
    for (const TranslatedText& row : table) {
        const QString text = file.Read(QStringLiteral("Translations"), row.key, row.builtIn);
        for (const TextTarget& target : row.targets)
            target(text);
        texts.insert(row.key, text);
        if (text != row.builtIn)
            translated.insert(row.key);
    }
    suggestions->Translate();
    DescribeForListeners(texts, translated);

    // The hint the status bar showed, in the new language.
    if (hintSource)
        StatusBar1->showMessage(hintSource->statusTip());

    CalcColor();
    // Captions change the sizes of labels and buttons.
    ArrangeControls();
}

QWidget* TMainForm::StatusHintSource() const {
    const QString shown = StatusBar1->currentMessage();
    if (shown.isEmpty())
        return nullptr;
    // Several controls share a hint; the one with the focus showed it most likely.
    if (QWidget* focused = focusWidget(); focused && focused->statusTip() == shown)
        return focused;
    for (QWidget* control : findChildren<QWidget*>())
        if (control->statusTip() == shown)
            return control;
    return nullptr;
}

void TMainForm::BuildLanguageMenu() {
    if (LangList.isEmpty())
        mnuLang->setEnabled(false);
    auto* group = new QActionGroup(mnuLang);
    for (const QString& entry : LangList) {
        QAction* item = mnuLang->addAction(LanguageName(TransDir + entry));
        item->setCheckable(true);
        item->setChecked(SameFile(TranslationPath(), TransDir + entry));
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, item] { mnuLangItemClick(item); });
    }
    if (LangList.size() == 1)
        mnuLang->actions().constFirst()->setChecked(true);
}

void TMainForm::mnuLangItemClick(QAction* item) {
    const qsizetype index = mnuLang->actions().indexOf(item);
    if (index < 0 || index >= LangList.size())
        return;
    // Choosing the language in use leaves it chosen, as a radio item does.
    item->setChecked(true);
    const QString chosen = LangList[index];
    if (SameFile(TranslationPath(), TransDir + chosen))
        return;
    SetTranslationPath(TransDir + chosen);
    ApplyTranslation(false);
    UpdateSettings([this, &chosen](IniFile& settings) {
        settings.WriteString(kSettings, QStringLiteral("FontName"), font().family());
        settings.WriteInteger(kSettings, QStringLiteral("FontSize"), font().pointSize());
        settings.WriteInteger(kSettings, QStringLiteral("Charset"), FontCharset);
        settings.WriteString(kSettings, QStringLiteral("LangFile"), chosen);
    });
}

} // namespace tw
