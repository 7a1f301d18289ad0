// The result panel: the evaluation of the pair, the report, the colour-blind view and copying.

#include "main/main_form.h"

#include "acc/acc_edit.h"
#include "acc/acc_group_box.h"
#include "acc/acc_labeled_edit.h"
#include "acc/acc_mask_edit.h"
#include "acc/acc_memo.h"
#include "acc/acc_track_bar.h"
#include "acc/color_drop.h"
#include "acc/qt_color.h"
#include "acc/trans_check_box.h"
#include "color/report.h"
#include "i18n/ini_file.h"
#include "i18n/translation.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>

namespace tw {
namespace {

// The texts of one evaluation, read from the translation file as it is on disk now.
ReportTexts ReadReportTexts() {
    const IniFile file(TranslationPath(), IniFile::Encoding::Utf8);
    const auto text = [&file](const char* key, const std::string& def) {
        return file
            .ReadString(QStringLiteral("Translations"), QLatin1String(key),
                        QString::fromStdString(def))
            .toStdString();
    };
    ReportTexts texts;
    texts.resTextAA = text("res_text_AA", texts.resTextAA);
    texts.resTextAAA = text("res_text_AAA", texts.resTextAAA);
    texts.resLargeTextAA = text("res_large_text_AA", texts.resLargeTextAA);
    texts.resLargeTextAAA = text("res_large_text_AAA", texts.resLargeTextAAA);
    texts.ratioIs = text("lcr_ratio_is", texts.ratioIs);
    texts.justBelow = text("just_below", texts.justBelow);
    texts.passed = text("passed", texts.passed);
    texts.failed = text("failed", texts.failed);
    texts.summaryAA = text("summary_text_AA", texts.summaryAA);
    texts.summaryFailAA = text("summary_text_fail_AA", texts.summaryFailAA);
    texts.summaryAAA = text("summary_text_AAA", texts.summaryAAA);
    texts.summaryFailAAA = text("summary_text_fail_AAA", texts.summaryFailAAA);
    return texts;
}

// A field showing its text in one colour on a fill of the other.
void Paint(QLineEdit& field, TColor fill, TColor text) {
    QPalette palette = field.palette();
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Window})
        palette.setColor(role, ToQColor(fill));
    palette.setColor(QPalette::Text, ToQColor(text));
    field.setPalette(palette);
}

// The tick and the cross, with their light-grey background transparent.
const QPixmap& ResultIcon(bool pass) {
    static const auto load = [](const char* resource) {
        QPixmap icon{QString::fromLatin1(resource)};
        icon.setMask(icon.createMaskFromColor(QColor(0xC0, 0xC0, 0xC0)));
        return icon;
    };
    static const QPixmap ok = load(":/RES_OK");
    static const QPixmap fail = load(":/RES_FAIL");
    return pass ? ok : fail;
}

QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

double TMainForm::CalcColor() {
    ReportTexts texts = ReadReportTexts();
    texts.foreground = gbFore->title().toStdString();
    texts.background = gbBack->title().toStdString();
    const TColor fore = FJColor->ActiveColor();
    const TColor back = BColor->ActiveColor();
    const ContrastReport report =
        BuildReport(fore, back, texts, QLocale().decimalPoint().toStdString());

    Edit1->setText(FromStd(ColorToHex(fore)));
    Edit2->setText(FromStd(ColorToHex(back)));
    SetColorValues();

    const std::array<TAccEdit*, 4> verdictFields = {edtNormal_T, edtNormal_T2, edtNormal_LT,
                                                    edtNormal_LT2};
    for (TAccEdit* field : verdictFields)
        Paint(*field, back, fore);
    const Verdicts& v = report.verdicts;
    Image1->setPixmap(ResultIcon(v.textAA));
    Image7->setPixmap(ResultIcon(v.textAAA));
    Image8->setPixmap(ResultIcon(v.largeTextAA));
    Image9->setPixmap(ResultIcon(v.largeTextAAA));
    for (std::size_t i = 0; i < verdictFields.size(); ++i)
        verdictFields[i]->setText(FromStd(report.summaries[i]));

    Paint(*edtNormal2, back, fore);
    edtNormal2->setText(FromStd(report.ratioLine));
    Memo1->setPlainText(FromStd(JoinLines(report.reportLines, "\n")));
    const std::array<TAccLabeledEdit*, 3> simulatedFields = {edtProta, edtDeutera, edtTrita};
    for (std::size_t type = 0; type < simulatedFields.size(); ++type) {
        const SimulatedPair& pair = report.simulations[type];
        Paint(*simulatedFields[type], pair.background, pair.foreground);
        simulatedFields[type]->setText(FromStd(pair.ratioLine));
    }

    // The end of the change: the next control that changes starts a new one.
    iEventCtrl = kNoOrigin;
    bSetValue = false;
    FR = tbFR->value();
    FG = tbFG->value();
    FB = tbFB->value();
    BR = tbBR->value();
    BG = tbBG->value();
    BB = tbBB->value();
    return RoundRatio(report.ratio);
}

void TMainForm::btnCopyResClick() {
    QString text;
    if (mnuShowBlind->isChecked()) {
        QStringList lines;
        for (const TAccLabeledEdit* field : {edtNormal2, edtProta, edtDeutera, edtTrita})
            lines.append(field->LabelCaption() + u'-' + field->text());
        text = lines.join(QStringLiteral("\r\n"));
    } else {
        // As the user may have edited it.
        text = Memo1->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    }
    QGuiApplication::clipboard()->setText(text);
    QMessageBox box(QMessageBox::Information, QGuiApplication::applicationDisplayName(), copied,
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText); // a translated text, shown as written
    box.exec();
}

void TMainForm::chkblindClick() {
    mnuShowBlind->setChecked(chkblind->isChecked());
    ShowColourBlindResults(chkblind->isChecked());
}

void TMainForm::mnuShowBlindClick() {
    chkblind->setChecked(mnuShowBlind->isChecked());
    ShowColourBlindResults(mnuShowBlind->isChecked());
}

void TMainForm::ShowColourBlindResults(bool show) {
    gbResBlind->setVisible(show);
    Memo1->setVisible(!show);
}

} // namespace tw
