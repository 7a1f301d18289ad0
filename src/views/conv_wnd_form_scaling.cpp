// The lens's scaling: its width kept for the factor of the screen it is on, and its controls
// fitted to their captions.

#include "views/conv_wnd_form.h"

#include "color/round_value.h"
#include "controls/acc_button.h"
#include "controls/acc_combo_box.h"
#include "dpi/per_monitor_api.h"
#include "dpi/scale_factors.h"
#include "views/picture_box.h"
#include "views/pv_form.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace tw {

// Widths are device pixels: OriW the opening width at the display DPI, CurW that width for the
// window's factor. Qt's pixel ratio draws the window larger already; ScaleBy does the rest.
void TConvWndForm::Execute(int mode) {
    (void)mode;
    // The factors of the screen the window opens on, which need not be the main window's.
    if (Dx > 0 && Dy > 0)
        GetDisplayScale(*this, Dx, Dy, ScaleX, ScaleY);
    ResizeCtrls();
    const double base = (Dx > 0 ? Dx : dpi::kBaseDpi) / dpi::kBaseDpi;
    dpi::WidthBookkeeping widths;
    widths.Start(RoundValue(width() * base), ScaleX);
    OriW = widths.OriW;
    CurW = widths.CurW;
    oriH_ = RoundValue(height() * base);
    ScaleToCurW();
    ratioSize_ = size();
    sizeRatio_ = PixelRatioOf(*this);
    AssumeFactors();
}

void TConvWndForm::FormDpiChanged(double dpiX, double dpiY) {
    if (Dx <= 0 || Dy <= 0)
        return;
    // Qt kept the size in device pixels and draws the controls at the new ratio: the window
    // alone takes the size for CurW, its height in the same proportion. A size the user gave
    // since the last rescaling is where the bookkeeping starts again.
    const double ratio = PixelRatioOf(*this);
    const QSizeF device = QSizeF(ratioSize_) * sizeRatio_;
    if (std::abs(device.width() - CurW) > 1 ||
        std::abs(device.height() - static_cast<double>(oriH_) * CurW / OriW) > 1) {
        OriW = RoundValue(device.width() / ScaleX);
        oriH_ = RoundValue(device.height() / ScaleX);
        CurW = RoundValue(OriW * ScaleX);
    }
    ScaleX = dpiX / Dx;
    ScaleY = dpiY / Dy;
    dpi::WidthBookkeeping widths{OriW, CurW};
    widths.Rescale(ScaleX);
    CurW = widths.CurW;
    ResendSizeLimits(*this);
    resize(qRound(dpi::LogicalLength(CurW, ratio)),
           qRound(dpi::LogicalLength(static_cast<double>(oriH_) * CurW / OriW, ratio)));
    ratioSize_ = size();
    sizeRatio_ = ratio;
}

void TConvWndForm::ScaleToCurW() {
    // What Qt's pixel ratio leaves to the window (1 wherever Qt's scaling is on).
    const double own = dpi::OwnShare(ScaleX, Dx, PixelRatioOf(*this));
    const int target = qRound(width() * own);
    // One pixel either way is rounding.
    if (std::abs(target - width()) > 1)
        ScaleBy(target, width());
}

// The window and its controls, sizes and font, multiplied by m / d.
void TConvWndForm::ScaleBy(int m, int d) {
    if (m == d || d == 0)
        return;
    const auto scaled = [m, d](int value) { return value * m / d; };
    QFont scaledFont = font();
    scaledFont.setPointSize(std::max(1, scaled(scaledFont.pointSize())));
    setFont(scaledFont);
    for (QWidget* control :
         std::initializer_list<QWidget*>{Image1, Label2, cmbColor, btnPV, Label1}) {
        const QRect g = control->geometry();
        control->setGeometry(scaled(g.x()), scaled(g.y()), scaled(g.width()), scaled(g.height()));
    }
    rightMargin_ = scaled(rightMargin_);
    bottomMargin_ = scaled(bottomMargin_);
    resize(scaled(width()), scaled(height()));
    ApplyAnchors();
    FormResize();
}

void TConvWndForm::ResizeCtrls() {
    if (pvForm)
        pvForm->setFont(font());
    const QFontMetrics metrics(font());
    const int h = RoundValue(metrics.height());
    Label2->resize(CaptionWidth(metrics, Label2->text()) + 10, h + 2);
    cmbColor->resize(150, cmbColor->sizeHint().height());
    btnPV->resize(CaptionWidth(metrics, btnPV->text()) + 10, h + 5);
    const int m = std::max({Label2->width(), cmbColor->width(), btnPV->width()});
    btnPV->resize(m, btnPV->height());
    cmbColor->resize(m, cmbColor->height());
    Image1->resize(width() - m - 5, Image1->height());
    rightMargin_ = width() - Image1->x() - Image1->width();
    const int left = Image1->x() + Image1->width() + 5;
    Label2->move(left, 0);
    cmbColor->move(left, Label2->height() + 1);
    btnPV->move(left, cmbColor->y() + cmbColor->height() + 2);
    Label1->setGeometry(
        left, btnPV->y() + btnPV->height() + 3, width() - Image1->width() - 5,
        std::max(0, height() - Label2->height() - cmbColor->height() - btnPV->height() - 4));
    setMinimumSize(rightMargin_ + 32, btnPV->y() + btnPV->height() + 32);
    CapBMP = CapBMP.copy(QRect(QPoint(0, 0), Image1->size()));
    SetSeeThrough(false);
    SetSeeThrough(true);
}

} // namespace tw
