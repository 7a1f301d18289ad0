// The main window's layout: every size and place follows from the font, the captions, the two
// slider options and the display scale, so it can be recomputed at any time.

#include "main/main_form.h"

#include "color/round_value.h"
#include "controls/acc_button.h"
#include "controls/acc_edit.h"
#include "controls/acc_group_box.h"
#include "controls/acc_labeled_edit.h"
#include "controls/acc_mask_edit.h"
#include "controls/acc_memo.h"
#include "controls/color_drop.h"
#include "controls/grid_panel.h"
#include "controls/trans_check_box.h"
#include "main/suggestion_panel.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace tw {
namespace {

// Places the layout does not compute.
constexpr QPoint kForeGroupPlace{8, 4};
constexpr int kGridLeft = 8;   // the grids inside their group box
constexpr int kResultLeft = 8; // gbText, gbLText, chkblind and the colour-blind fields
constexpr int kIconLeft = 5;   // the icons inside their group box
constexpr int kIconSize = 20;
constexpr int kComboFrame = 6;  // a drop-down's height around its item
constexpr int kGroupFrame = 4;  // a group box's frame and a little room, below its controls
constexpr int kBlindBottom = 2; // the colour-blind group's frame below its last field

int Right(const QWidget* w) {
    return w->x() + w->width();
}

int Bottom(const QWidget* w) {
    return w->y() + w->height();
}

void SetTop(QWidget* w, int top) {
    w->move(w->x(), top);
}

void SetHeight(QWidget* w, int height) {
    w->resize(w->width(), height);
}

// How wide the field must be to show text whole, frame and margins included.
int FieldWidthFor(const QLineEdit& field, const QString& text) {
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.lineWidth =
        field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field)
                         : 0;
    const QMargins margins = field.textMargins();
    // Qt's own 2-pixel margin on each side and a pixel for the cursor.
    const QSize contents(field.fontMetrics().horizontalAdvance(text) + 2 * 2 + margins.left() +
                             margins.right() + 1,
                         field.fontMetrics().height());
    return field.style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, &field).width();
}

// The widest text of length characters from digits, in the field's font.
QString WidestText(const QLineEdit& field, const QString& prefix, QStringView digits, int length) {
    QChar widest = digits.front();
    for (const QChar digit : digits) {
        if (field.fontMetrics().horizontalAdvance(digit) >
            field.fontMetrics().horizontalAdvance(widest))
            widest = digit;
    }
    return prefix + QString(length, widest);
}

void SetPointSize(QWidget* w, int points, bool bold) {
    QFont font = w->font();
    font.setPointSize(points);
    font.setBold(bold);
    w->setFont(font);
}

} // namespace

QSize TMainForm::MeasureText(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    return {metrics.horizontalAdvance(text), metrics.height() + 2};
}

void TMainForm::ArrangeControls() {
    QFont windowFont = font();
    windowFont.setPointSize(DefFont);
    setFont(windowFont);
    const int gridHeight = ArrangeColorGroups(windowFont);
    gbResNormal->setGeometry(fore_.group->x(), Bottom(fore_.group) + 5,
                             Right(back_.group) - fore_.group->x(), gbResNormal->height());
    const int buttonTextHeight = ArrangeVerdictFields(gridHeight, windowFont);
    ArrangeColorBlindFields(buttonTextHeight);
    suggestions->Arrange();
    centralWidget()->setFixedSize(Right(back_.group) + 10, Bottom(gbResNormal) + 10);
}

int TMainForm::CaptionGridWidth(const QFont& windowFont) const {
    int width = 0;
    for (const ColorSide* side : {&fore_, &back_}) {
        // Every value whole in its field, whatever its digits.
        side->hexEdit->setMinimumWidth(
            FieldWidthFor(*side->hexEdit,
                          WidestText(*side->hexEdit, QStringLiteral("#"), u"0123456789ABCDEF", 6)));
        for (const auto& rows : {side->rgb, side->hsv})
            for (const Channel& row : rows)
                row.edit->setMinimumWidth(
                    FieldWidthFor(*row.edit, WidestText(*row.edit, {}, u"0123456789", 3)));
        width = std::max(width, side->hexGrid->NarrowestWidth());
        if (mnuRGBSlider->isChecked())
            width = std::max(width, side->rgbGrid->NarrowestWidth());
        if (mnuHSVSlider->isChecked())
            width = std::max(width, side->hsvGrid->NarrowestWidth());
    }
    // The result group's bottom row: the colour-blind check box with its whole caption, then
    // Suggest and Copy, in the width of both groups.
    const int row = kResultLeft + chkblind->sizeHint().width() + 6 + suggestions->ButtonWidth() +
                    6 + MeasureText(btnCopyRes->text(), windowFont).width() + 10 + 8;
    return std::max(width, (row - 6 + 1) / 2 - 17);
}

int TMainForm::ArrangeColorGroups(const QFont& windowFont) {
    // The groups' width follows the "Colour select:" caption, and grows until every caption
    // shows whole.
    const QSize text = MeasureText(fore_.selectLabel->text(), windowFont);
    int w = text.width();
    const int h = text.height();
    if (scaling_.ScaleY > 1 && w < 125)
        w = 130;
    const int gridWidth = std::max(w <= 125 ? 310 : 2 * w + 50, CaptionGridWidth(windowFont));
    const int gridHeight = 2 * (h + DefFont);
    for (const ColorSide* side : {&fore_, &back_}) {
        side->hexGrid->setGeometry(kGridLeft, h, gridWidth, gridHeight);
        side->drop->setFixedHeight(h - 2 + kComboFrame);
        side->rgbGrid->setVisible(mnuRGBSlider->isChecked());
        side->hsvGrid->setVisible(mnuHSVSlider->isChecked());
        for (GridPanel* grid : {side->rgbGrid, side->hsvGrid})
            grid->setGeometry(kGridLeft, grid->y(), gridWidth, 3 * gridHeight);
    }
    fore_.group->move(kForeGroupPlace);
    fore_.group->resize(gridWidth + 17, fore_.group->height());
    back_.group->setGeometry(Right(fore_.group) + 6, fore_.group->y(), fore_.group->width(),
                             back_.group->height());

    // Stack the shown grids below the hex grid; both groups take the foreground's height.
    int bottom = Bottom(fore_.hexGrid);
    if (mnuRGBSlider->isChecked()) {
        SetTop(fore_.rgbGrid, bottom);
        bottom = Bottom(fore_.rgbGrid);
    }
    if (mnuHSVSlider->isChecked()) {
        SetTop(fore_.hsvGrid, bottom);
        bottom = Bottom(fore_.hsvGrid);
    }
    SetHeight(fore_.group, bottom + 10);
    SetTop(back_.rgbGrid, fore_.rgbGrid->y());
    SetTop(back_.hsvGrid, fore_.hsvGrid->y());
    SetHeight(back_.group, fore_.group->height());
    return gridHeight;
}

int TMainForm::ArrangeVerdictFields(int gridHeight, const QFont& windowFont) {
    // As wide as the widest large summary word needs, pass or fail, so a fail word is never
    // cut to look like a pass.
    SetPointSize(edtNormal_LT2, DefFont + 5, true);
    QSize text = MeasureText(edtNormal_LT2->text(), edtNormal_LT2->font());
    for (const QString& word : VerdictWords())
        text = text.expandedTo(MeasureText(word, edtNormal_LT2->font()));
    edtNormal_LT2->resize(text.width() + 15, text.height() + 5);
    const int k = gridHeight / 2;
    for (QLabel* icon : {Image1, Image7, Image8, Image9})
        icon->setGeometry(kIconLeft, icon->y(), kIconSize, kIconSize);
    const int iconTop = k > 25 ? RoundValue(k * 0.75) : k / 2 + 5;
    gbText->move(kResultLeft, iconTop);
    SetTop(Image1, iconTop);
    SetTop(Image8, iconTop);
    gbText->resize(edtNormal_LT2->width() + Image1->width() + 20, gbText->height());
    Memo1->setGeometry(Right(gbText) + 8, gbText->y(), gbResNormal->width() - gbText->width() - 24,
                       Memo1->height());

    const auto placeBeside = [](QLabel* icon, QWidget* field, int top, QSize size) {
        field->setGeometry(Right(icon) + 5, top, size.width(), size.height());
    };
    const QSize normalSize(gbText->width() - Right(Image1) - 15, k);
    placeBeside(Image1, edtNormal_T, Image1->y(), normalSize);
    SetPointSize(edtNormal_T, DefFont, false);
    SetTop(Image7, Bottom(edtNormal_T) + 3);
    placeBeside(Image7, edtNormal_T2, Image7->y(), normalSize);
    SetPointSize(edtNormal_T2, DefFont, false);
    SetHeight(gbText, Bottom(edtNormal_T2) + 8);

    gbLText->setGeometry(gbText->x(), Bottom(gbText) + 5, gbText->width(), gbLText->height());
    placeBeside(Image8, edtNormal_LT, Image8->y(), edtNormal_LT2->size());
    SetPointSize(edtNormal_LT, DefFont + 5, true);
    SetTop(Image9, Bottom(edtNormal_LT) + 3);
    placeBeside(Image9, edtNormal_LT2, Image9->y(), edtNormal_LT2->size());
    SetHeight(gbLText, Bottom(edtNormal_LT2) + 8);

    // Icons centred beside their fields.
    const auto centre = [](QLabel* icon, const QWidget* field) {
        SetTop(icon, field->y() + (field->height() - icon->height()) / 2);
    };
    if (Image1->height() < edtNormal_T->height()) {
        centre(Image1, edtNormal_T);
        centre(Image7, edtNormal_T2);
    }
    if (Image8->height() < edtNormal_LT->height()) {
        centre(Image8, edtNormal_LT);
        centre(Image9, edtNormal_LT2);
    }

    chkblind->setGeometry(kResultLeft, Bottom(gbLText) + 5, chkblind->width(), k + 7);
    text = MeasureText(btnCopyRes->text(), windowFont);
    const int buttonTextHeight = std::max(text.height(), 25);
    btnCopyRes->resize(text.width() + 10, buttonTextHeight + 7);
    btnCopyRes->move(Right(Memo1) - btnCopyRes->width(), Bottom(gbLText) + 5);
    chkblind->resize(gbResNormal->width() - btnCopyRes->width() - 24, chkblind->height());
    // The check box grows with the font faster than the button: the group holds both.
    SetHeight(gbResNormal, std::max(Bottom(btnCopyRes) + 8, Bottom(chkblind) + kGroupFrame));
    SetHeight(Memo1, Bottom(gbLText) - Memo1->y());
    gbResBlind->setGeometry(Memo1->geometry());
    return buttonTextHeight;
}

void TMainForm::ArrangeColorBlindFields(int buttonTextHeight) {
    // They share the group's height in eighths: each field r high, then a gap of r + 5 that
    // holds the next field's caption.
    const int firstTop = 2 * buttonTextHeight;
    int r = (gbResBlind->height() - firstTop) / 8;
    int need = 0;
    for (TAccLabeledEdit* field : {edtNormal2, edtProta, edtDeutera, edtTrita}) {
        SetPointSize(field, DefFont, field->font().bold());
        need = std::max(
            {need, field->fontMetrics().height(), field->EditLabel()->sizeHint().height() - 2});
    }
    // Too low for the text, or the last field below the group's frame: the rows take what
    // they need, and the group grows for them, pushing the row of buttons below it down.
    r = std::max(r, need);
    const int grow = firstTop + 7 * r + 15 + kBlindBottom - gbResBlind->height();
    if (grow > 0) {
        SetHeight(Memo1, Memo1->height() + grow);
        SetHeight(gbResBlind, gbResBlind->height() + grow);
        for (QWidget* below : {static_cast<QWidget*>(chkblind), static_cast<QWidget*>(btnCopyRes)})
            SetTop(below, below->y() + grow);
        SetHeight(gbResNormal, gbResNormal->height() + grow);
    }
    int top = firstTop;
    for (TAccLabeledEdit* field : {edtNormal2, edtProta, edtDeutera, edtTrita}) {
        field->setGeometry(kResultLeft, top, gbResBlind->width() - 16, r);
        top = Bottom(field) + r + 5;
    }
}

void TMainForm::ShowHSV(const ColorSide& side, bool visible) {
    side.hsvGrid->setVisible(visible);
    SetHeight(side.group, side.rgbGrid->height() + side.hexGrid->height() + 30 +
                              (visible ? side.hsvGrid->height() : 0));
    ArrangeControls();
}

} // namespace tw
