// The main window's layout: every size and place follows from the font, the captions, the two
// slider options and the display scale, so it can be recomputed at any time.

#include "main/main_form.h"

#include "color/hsv.h"
#include "controls/acc_button.h"
#include "controls/acc_edit.h"
#include "controls/acc_group_box.h"
#include "controls/acc_labeled_edit.h"
#include "controls/acc_memo.h"
#include "controls/color_drop.h"
#include "controls/trans_check_box.h"
#include "main/grid_panel.h"
#include "main/suggestion_panel.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

namespace tw {
namespace {

// Places the layout does not compute.
constexpr QPoint kForeGroupPlace{8, 4};
constexpr int kGridLeft = 8;   // the grids inside their group box
constexpr int kResultLeft = 8; // gbText, gbLText, chkblind and the colour-blind fields
constexpr int kIconLeft = 5;   // the icons inside their group box
constexpr int kIconSize = 20;
constexpr int kComboFrame = 6; // a drop-down's height around its item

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

int TMainForm::ArrangeColorGroups(const QFont& windowFont) {
    // The groups' width follows the "Colour select:" caption.
    const QSize text = MeasureText(fore_.selectLabel->text(), windowFont);
    int w = text.width();
    const int h = text.height();
    if (ScaleY > 1 && w < 125)
        w = 130;
    const int gridWidth = w <= 125 ? 310 : 2 * w + 50;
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
    SetHeight(gbResNormal, Bottom(btnCopyRes) + 8);
    SetHeight(Memo1, Bottom(gbLText) - Memo1->y());
    gbResBlind->setGeometry(Memo1->geometry());
    return buttonTextHeight;
}

void TMainForm::ArrangeColorBlindFields(int buttonTextHeight) {
    // They share the group's height in eighths.
    const int firstTop = 2 * buttonTextHeight;
    const int r = (gbResBlind->height() - firstTop) / 8;
    int top = firstTop;
    for (TAccLabeledEdit* field : {edtNormal2, edtProta, edtDeutera, edtTrita}) {
        field->setGeometry(kResultLeft, top, gbResBlind->width() - 16, r);
        SetPointSize(field, DefFont, field->font().bold());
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
