// The result panel: the evaluation of the pair, the report, the colour-blind view and copying.

#include "main/main_form.h"

#include "controls/acc_edit.h"
#include "controls/acc_group_box.h"
#include "controls/acc_labeled_edit.h"
#include "controls/acc_mask_edit.h"
#include "controls/acc_memo.h"
#include "controls/acc_track_bar.h"
#include "controls/color_drop.h"
#include "controls/crisp_icon.h"
#include "controls/qt_color.h"
#include "controls/trans_check_box.h"
#include "i18n/decimal_separator.h"
#include "i18n/translation.h"
#include "main/changed_text.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>

namespace tw {
namespace {

// The texts of one evaluation, read from the translation file as it is on disk now; the
// defaults are the built-in texts.
ReportTexts ReadReportTexts() {
    // clang-format off
    static constexpr std::pair<const char*, std::string ReportTexts::*> kKeys[] = {
        {"res_text_AA", &ReportTexts::resTextAA},             {"res_text_AAA", &ReportTexts::resTextAAA},
        {"res_large_text_AA", &ReportTexts::resLargeTextAA},  {"res_large_text_AAA", &ReportTexts::resLargeTextAAA},
        {"lcr_ratio_is", &ReportTexts::ratioIs},              {"just_below", &ReportTexts::justBelow},
        {"passed", &ReportTexts::passed},                     {"failed", &ReportTexts::failed},
        {"summary_text_AA", &ReportTexts::summaryAA},         {"summary_text_fail_AA", &ReportTexts::summaryFailAA},
        {"summary_text_AAA", &ReportTexts::summaryAAA},       {"summary_text_fail_AAA", &ReportTexts::summaryFailAAA},
    };
    // clang-format on
    const TranslationFile file;
    ReportTexts texts;
    for (const auto& [key, target] : kKeys) {
        std::string& text = texts.*target;
        text = file.Read(QStringLiteral("Translations"), QLatin1String(key),
                         QString::fromStdString(text))
                   .toStdString();
    }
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

// The tick and the cross, with their light-grey background transparent: the pixel art at its
// own size on an unscaled screen, else drawn from the vector form for the label's device pixels.
QPixmap ResultIcon(bool pass, QSize size, qreal ratio) {
    static const auto load = [](const char* resource) {
        QPixmap icon{QString::fromLatin1(resource)};
        icon.setMask(icon.createMaskFromColor(QColor(0xC0, 0xC0, 0xC0)));
        return icon;
    };
    static const QPixmap ok = load(":/RES_OK");
    static const QPixmap fail = load(":/RES_FAIL");
    const QPixmap& art = pass ? ok : fail;
    if (ratio == 1.0 && size == art.size())
        return art;
    return CrispPixmap(pass ? QStringLiteral(":/RES_OK") : QStringLiteral(":/RES_FAIL"),
                       pass ? QStringLiteral(":/resources/res_ok.svg")
                            : QStringLiteral(":/resources/res_fail.svg"),
                       size, ratio);
}

// Draws a result label's icon again when its size or its screen's device pixel ratio changes.
class ResultIconKeeper : public QObject {
public:
    using QObject::QObject;

    static void Show(QLabel& label, bool pass) {
        static ResultIconKeeper keeper;
        if (!label.property(kPass).isValid())
            label.installEventFilter(&keeper);
        label.setProperty(kPass, pass);
        Draw(label);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::ScreenChangeInternal)
            Draw(*static_cast<QLabel*>(watched));
        return false;
    }

private:
    static constexpr const char* kPass = "tintwisePass";

    static void Draw(QLabel& label) {
        const QPixmap icon =
            ResultIcon(label.property(kPass).toBool(), label.size(), label.devicePixelRatioF());
        if (icon.cacheKey() != label.pixmap().cacheKey())
            label.setPixmap(icon);
    }
};

QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

QStringList TMainForm::VerdictWords() {
    const ReportTexts texts = ReadReportTexts();
    QStringList words;
    for (const std::string* word :
         {&texts.summaryAA, &texts.summaryFailAA, &texts.summaryAAA, &texts.summaryFailAAA})
        words << FromStd(*word);
    return words;
}

ReportSettings TMainForm::ReportWording() const {
    ReportSettings settings;
    settings.texts = ReadReportTexts();
    settings.texts.foreground = fore_.group->title().toStdString();
    settings.texts.background = back_.group->title().toStdString();
    settings.decimalSeparator = UserDecimalSeparator();
    return settings;
}

double TMainForm::CalcColor() {
    pair_.Evaluate();
    return RoundRatio(pair_.Report().ratio);
}

void TMainForm::ShowResult() {
    SetColorValues();

    const ContrastReport& report = pair_.Report();
    const TColor fore = pair_.Color(PairSide::Foreground);
    const TColor back = pair_.Color(PairSide::Background);
    const std::array<TAccEdit*, 4> verdictFields = {edtNormal_T, edtNormal_T2, edtNormal_LT,
                                                    edtNormal_LT2};
    for (TAccEdit* field : verdictFields)
        Paint(*field, back, fore);
    const Verdicts& v = report.verdicts;
    ResultIconKeeper::Show(*Image1, v.textAA);
    ResultIconKeeper::Show(*Image7, v.textAAA);
    ResultIconKeeper::Show(*Image8, v.largeTextAA);
    ResultIconKeeper::Show(*Image9, v.largeTextAAA);
    for (std::size_t i = 0; i < verdictFields.size(); ++i)
        SetChangedText(*verdictFields[i], FromStd(report.summaries[i]));

    Paint(*edtNormal2, back, fore);
    SetChangedText(*edtNormal2, FromStd(report.ratioLine));
    SetChangedText(*Memo1, FromStd(JoinLines(report.reportLines, "\n")));
    const std::array<TAccLabeledEdit*, 3> simulatedFields = {edtProta, edtDeutera, edtTrita};
    for (std::size_t type = 0; type < simulatedFields.size(); ++type) {
        const SimulatedPair& pair = report.simulations[type];
        Paint(*simulatedFields[type], pair.background, pair.foreground);
        SetChangedText(*simulatedFields[type], FromStd(pair.ratioLine));
    }

    AnnounceResult(report.ratio, report.summaries);
    emit Evaluated();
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
    ShowColorBlindResults(chkblind->isChecked());
}

void TMainForm::mnuShowBlindClick() {
    chkblind->setChecked(mnuShowBlind->isChecked());
    ShowColorBlindResults(mnuShowBlind->isChecked());
}

void TMainForm::ShowColorBlindResults(bool show) {
    gbResBlind->setVisible(show);
    Memo1->setVisible(!show);
}

} // namespace tw
