// The lens's parallel view: the last copy of the screen shown six ways side by side, converted
// by two chains of workers, one simulation after the other in each.

#include "views/conv_wnd_form.h"

#include "controls/acc_button.h"
#include "views/img_conv2.h"
#include "views/picture_box.h"
#include "views/pv_form.h"
#include "views/simulated_images.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QScreen>

#include <utility>

namespace tw {
namespace {

// How long a new parallel view may take to be maximised by the window manager.
constexpr int kPlacementWaitMs = 1000;

// The simulations of panes 1 to 5; pane 0 shows the copy unconverted. Chain 1 converts into
// the first kChain1Panes of them, chain 2 into the rest.
constexpr SimulationMode kPaneModes[] = {SimulationMode::Protanopia, SimulationMode::Deuteranopia,
                                         SimulationMode::Tritanopia, SimulationMode::Cataracts,
                                         SimulationMode::Grayscale};
constexpr int kChain1Panes = 2;
constexpr int kPanes = static_cast<int>(std::size(kPaneModes));

} // namespace

void TConvWndForm::btnPVClick() {
    if (closing_)
        return;
    if (waiting_ > 0) {
        QTimer::singleShot(5, this, &TConvWndForm::btnPVClick);
        return;
    }
    // The view never shows a picture that is not the screen: the first copy comes first, taken
    // as at the end of a move.
    if (!copied_) {
        if (!std::exchange(viewAfterCopy_, true))
            cmbColorChange();
        return;
    }
    if (!pvForm) {
        pvForm = new TpvForm(font(), btnPV->text());
        // Maximised on the lens's monitor, not wherever the window manager would put it.
        if (QScreen* monitor = NearestMonitor())
            pvForm->move(monitor->availableGeometry().topLeft());
        pvForm->showMaximized();
        // The window manager maximises the new window a moment later; the panes are sized
        // for the maximised client area.
        QElapsedTimer placing;
        placing.start();
        ++waiting_;
        while (pvForm && !pvForm->Placed() && placing.elapsed() < kPlacementWaitMs && !closing_)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        --waiting_;
    } else {
        pvForm->showMaximized();
        pvForm->raise();
        pvForm->activateWindow();
    }
    QScreen* monitor = NearestMonitor();
    if (!pvForm || closing_ || !monitor)
        return;
    // The panes in reading order, for a screen reader.
    QStringList panes{sNormal};
    for (SimulationMode mode : kPaneModes)
        panes << SimulationCaption(mode);
    pvForm->Image1->setAccessibleDescription(panes.join(QStringLiteral(", ")));
    const QRect screen = monitor->geometry();
    pvLayout = LayOutParallelView(Image1->size(), pvForm->size(), screen.width() < screen.height());
    if (pvLayout.pane.width() < 1 || pvLayout.pane.height() < 1)
        return;
    QImage& picture = pvForm->Image1->Picture();
    picture = QImage(pvLayout.view, QImage::Format_RGB32);
    SrcBMP = CapBMP.scaled(pvLayout.pane, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                 .convertToFormat(QImage::Format_BGR888);
    SrcBMP.setDevicePixelRatio(1.0);
    ThFlag = true;
    thFlag2 = true;
    ThCnt = 0;
    ThCnt2 = 0;
    picture.fill(palette().color(QPalette::Button));
    QPainter(&picture).drawImage(0, 0, SrcBMP);
    DrawLabel(std::nullopt, {0, 0});
    pvForm->PictureChanged();

    // The chains of an earlier click end without drawing, whatever step they were at.
    const int run = ++pvRun_;
    WaitForSlot(ThIMG, ThFlag);
    WaitForSlot(ThIMG2, thFlag2);
    if (!pvForm || closing_ || run != pvRun_)
        return;
    ThCnt = 0;
    ThCnt2 = 0;
    ThIMG = StartStep(BMP1, ThFlag, kPaneModes[0], [this, run] { PVTerminate(run); });
    ThIMG2 = StartStep(BMP2, thFlag2, kPaneModes[kChain1Panes], [this, run] { PVTerminate2(run); });
}

IMG_Conv2* TConvWndForm::StartStep(QImage& slotImage, bool& flag, SimulationMode mode,
                                   std::function<void()> handler) {
    flag = true;
    slotImage = SrcBMP;
    return StartWorker(slotImage, mode, std::move(handler));
}

void TConvWndForm::DrawPane(const QImage& image, int pane, SimulationMode mode) {
    const QPoint at = PanePosition(pvLayout, pane);
    QPainter(&pvForm->Image1->Picture()).drawImage(at, image);
    DrawLabel(mode, at);
}

void TConvWndForm::PVTerminate(int run) {
    ThIMG = nullptr;
    ThFlag = false;
    if (!pvForm || closing_ || run != pvRun_)
        return;
    DrawPane(BMP1, 1 + ThCnt, kPaneModes[ThCnt]);
    ++ThCnt;
    if (ThCnt < kChain1Panes)
        ThIMG = StartStep(BMP1, ThFlag, kPaneModes[ThCnt], [this, run] { PVTerminate(run); });
    pvForm->PictureChanged();
}

void TConvWndForm::PVTerminate2(int run) {
    ThIMG2 = nullptr;
    thFlag2 = false;
    if (!pvForm || closing_ || run != pvRun_)
        return;
    const int step = kChain1Panes + ThCnt2;
    DrawPane(BMP2, 1 + step, kPaneModes[step]);
    if (step + 1 < kPanes) {
        ++ThCnt2;
        ThIMG2 = StartStep(BMP2, thFlag2, kPaneModes[step + 1], [this, run] { PVTerminate2(run); });
    }
    pvForm->PictureChanged();
}

// A caption in a white box with a black frame, at the pane's upper-left corner; no mode is the
// unconverted picture.
void TConvWndForm::DrawLabel(std::optional<SimulationMode> mode, QPoint at) {
    if (!pvForm)
        return;
    const QString text = mode ? SimulationCaption(*mode) : sNormal;
    const QFontMetrics metrics(font());
    QImage scratch(metrics.horizontalAdvance(text) + 20, metrics.height() + 10,
                   QImage::Format_RGB32);
    scratch.fill(Qt::white);
    {
        QPainter painter(&scratch);
        painter.setPen(Qt::black);
        painter.drawRect(0, 0, scratch.width() - 1, scratch.height() - 1);
        painter.setFont(font());
        painter.drawText(scratch.rect(), Qt::AlignCenter | Qt::TextSingleLine, text);
    }
    QPainter(&pvForm->Image1->Picture()).drawImage(at, scratch);
}

} // namespace tw
