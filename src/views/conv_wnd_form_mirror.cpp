// The lens as a mirror: where a window cannot know its place on the desktop, it shows an area
// the user chose beforehand and converts it again whenever its pixels change.

#include "views/conv_wnd_form.h"

#include "controls/capture_fault_message.h"
#include "platform/window_system.h"
#include "views/picture_box.h"

#include <QScreen>

namespace tw {
namespace {

// Often enough to follow what the user does under the area, seldom enough to leave the
// converter time for each picture.
constexpr int kMirrorIntervalMs = 100;

} // namespace

void TConvWndForm::SetMirrorArea(const QRect& area) {
    mirrorArea_ = area;
    SetSeeThrough(false);
    const QSize wanted = area.size() / Image1->devicePixelRatioF();
    QSize grown = size() + wanted - Image1->size();
    if (const QScreen* screen = this->screen())
        grown = grown.boundedTo(screen->availableGeometry().size());
    // A tiling compositor floats a window of one fixed size instead of forcing a tile's size on
    // it: the mirror keeps the size that shows its area.
    setFixedSize(grown);
    mirrorTimer_.setInterval(kMirrorIntervalMs);
    connect(&mirrorTimer_, &QTimer::timeout, this, &TConvWndForm::MirrorTick, Qt::UniqueConnection);
    mirrorTimer_.start();
}

void TConvWndForm::MirrorTick() {
    if (closing_ || !isVisible() || ThFlag || waiting_ > 0)
        return;
    const QImage before = CapBMP;
    // A stream the desktop ended or refused shows nothing more: the lens says why and closes.
    if (!CopyUnderImage() &&
        platform::CurrentWindowSystem().CaptureFaultHere() != platform::CaptureFault::None) {
        mirrorTimer_.stop();
        RefuseWithoutScreenCopies(this);
        close();
        return;
    }
    if (CapBMP != before)
        Convert();
}

} // namespace tw
