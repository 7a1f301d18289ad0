// The main window's texts from the active translation file, and the Language menu.

#include "main/main_form.h"

#include "acc/acc_button.h"
#include "acc/acc_group_box.h"
#include "acc/acc_labeled_edit.h"
#include "acc/acc_mask_edit.h"
#include "acc/color_drop.h"
#include "acc/hint.h"
#include "acc/trans_check_box.h"
#include "i18n/ini_file.h"
#include "i18n/language_list.h"
#include "i18n/translation.h"
#include "main/picker_button.h"
#include "main/suggestion_panel.h"

#include <QActionGroup>
#include <QLabel>
#include <QMenu>

namespace tw {
namespace {

const QString kSettings = QStringLiteral("Settings");

bool SameFile(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

void TMainForm::ApplyTranslation(bool initial) {
    if (initial && mnuLang->menuAction()->isVisible()) {
        const QString stored = IniFile(SPath).ReadString(kSettings, QStringLiteral("LangFile"),
                                                         QStringLiteral("Default.ini"));
        // File names differ only in case on some file systems; the stored name finds its file.
        SetTranslationPath(TransDir + MatchingLanguageFile(LangList, stored));
        BuildLanguageMenu();
    }

    const IniFile file(TranslationPath(), IniFile::Encoding::Utf8);
    const auto text = [&file](const QString& key, const QString& def) {
        return file.ReadString(QStringLiteral("Translations"), key, def);
    };
    // Rows of the table that set two controls to the same text.
    const auto setTexts = [&text](const QString& key, const QString& def, auto* first,
                                  auto* second) {
        const QString value = text(key, def);
        first->setText(value);
        second->setText(value);
    };
    setWindowTitle(text("Caption", QLatin1String(kDesignCaption)));
    gbResNormal->setTitle(text("result_luminosity", "Result - luminosity"));
    gbResBlind->setTitle(text("result_cb", "Result"));
    gbFore->setTitle(text("Foreground", "Foreground"));
    gbBack->setTitle(text("Background", "Background"));
    Hex = text("hex", "Hex:");
    RGB = text("rgb", "RGB:");
    mnuHex->setText(text("hex_menu", "Hex"));
    mnuRGB->setText(text("rgb_menu", "RGB"));
    SetHint(*sbtnFore, text("pick_forebtn", "F11|F11 is pick foreground colour."));
    SetHint(*sbtnBack, text("pick_backbtn", "F12|F12 is pick background colour."));
    SetHint(*FJColor,
            text("fore_dropdown", "F9|The dropdown is the F9 key. Afterwards, please select the "
                                  "colour."));
    SetHint(*BColor,
            text("back_dropdown", "F10|The dropdown is the F10 key. Afterwards, please select "
                                  "the colour."));
    SetHint(*Edit1,
            text("fore_edit", "|The picked colour is displayed. And, the value can be input."));
    SetHint(*Edit2,
            text("back_edit", "|The picked colour is displayed. And, the value can be input."));
    SetHint(*btnCopyRes, text("Copy_hint", "|The text of the result is copied to the clipboard."));
    edtProta->SetLabelCaption(text("protanopia", "Protanopia"));
    gbText->setTitle(text("Text", "Text"));
    gbLText->setTitle(text("Large_Text", "Large text"));
    edtNormal2->SetLabelCaption(text("normal", "Normal"));
    edtDeutera->SetLabelCaption(text("deuteranopia", "Deuteranopia"));
    edtTrita->SetLabelCaption(text("tritanopia", "Tritanopia"));
    mnuOnTop->setText(text("stayontop", "Always on top"));
    mnuFont->setText(text("font", "Font..."));
    mnuOptions->setTitle(text("optgroup", "Options"));
    setTexts("show_result", "Show contrast result for colour blindness", mnuShowBlind, chkblind);
    setTexts("colour_select", "Colour select:", Label1, Label2);
    mnuAbout->setText(text("about", "&about..."));
    const QString help = text("help", "&Help");
    mnuHelp->setTitle(help);
    mnuHelp1->setText(help);
    const QString other = text("other", "&Others...");
    FJColor->SetOther(other);
    BColor->SetOther(other);
    mnuIMG->setTitle(text("image", "&Image"));
    mnuSelList->setText(text("selwnd_list", "&Select window(List)"));
    mnuSelIMG->setText(text("Select_image", "Select &image file"));
    mnuScreen->setText(text("Screen", "S&creen"));
    btnCopyRes->setText(text("Copy_results", "Copy results"));
    mnuP_Value->setTitle(text("displayed_color_value_menu", "&Displayed color value"));
    setTexts("Red", "Red:", lblFR, lblBR);
    setTexts("Green", "Green:", lblFG, lblBG);
    setTexts("Blue", "Blue:", lblFB, lblBB);
    setTexts("Sync", "Sync", chkFGSync, chkBGSync);
    copied = text("copied", "The result was copied to the clipboard.");
    for (int n = 1; n <= 8; ++n)
        setTexts(QStringLiteral("%1px").arg(n), SampleSizeCaption(n), mnufgPx[n - 1],
                 mnubgPx[n - 1]);
    mnuLang->setTitle(text("mnuLang", "English"));
    mnuSlider->setTitle(text("Show_Sliders", "Show colour sliders"));
    setTexts("Hue", "Hue:", lblFH, lblBH);
    setTexts("Saturation", "Saturation:", lblFS, lblBS);
    setTexts("Value", "Value:", lblFV, lblBV);
    mnuRGBSlider->setText(text("rgb_menu", "&RGB"));
    mnuHSVSlider->setText(text("hsv_menu", "&HSV"));
    suggestions->Translate();

    CalcColor();
    // Captions change the sizes of labels and buttons.
    ArrangeControls();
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
