#include "views/conv_wnd_form.h"

#include "color/round_value.h"
#include "controls/acc_button.h"
#include "controls/acc_combo_box.h"
#include "controls/error_box.h"
#include "dpi/per_monitor_api.h"
#include "dpi/scale_factors.h"
#include "platform/device_pixels.h"
#include "platform/screen_lens.h"
#include "views/img_conv2.h"
#include "views/picture_box.h"
#include "views/pv_form.h"
#include "views/simulated_images.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLoggingCategory>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <cmath>
#include <utility>

namespace tw {
namespace {

Q_LOGGING_CATEGORY(lensLog, "tintwise.lens", QtWarningMsg)

constexpr int kDesignWidth = 446;
constexpr int kDesignHeight = 440;

// The screen with the largest part of the rectangle; when none meets it, the closest one.
QScreen* NearestScreen(const QRect& window) {
    QScreen* nearest = nullptr;
    qint64 bestArea = -1;
    qint64 bestDistance = -1;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect common = screen->geometry() & window;
        const qint64 area = common.isEmpty() ? 0 : qint64(common.width()) * common.height();
        const QPoint offset = screen->geometry().center() - window.center();
        const qint64 distance = qint64(offset.x()) * offset.x() + qint64(offset.y()) * offset.y();
        if (area > bestArea || (area == bestArea && distance < bestDistance)) {
            nearest = screen;
            bestArea = area;
            bestDistance = distance;
        }
    }
    return nearest;
}

// The picture grown or shrunk to size, its content kept at the upper left.
void Resize(QImage& picture, QSize size, QImage::Format format, const QColor& fill) {
    if (picture.size() == size)
        return;
    QImage resized(size, format);
    resized.fill(fill);
    if (!picture.isNull())
        QPainter(&resized).drawImage(0, 0, picture);
    picture = std::move(resized);
}

} // namespace

SimulationMode ModeOfConvItem(int item) {
    return ModeOfListIndex(item).value_or(SimulationMode::Protanopia);
}

TConvWndForm::TConvWndForm()
    : ImageWindow(nullptr,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                      Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                      Qt::WindowCloseButtonHint,
                  "ConVWnd", QSize(kDesignWidth, kDesignHeight)),
      uncoverWatch_(new platform::UncoverWatch(this)) {
    restTimer_.setSingleShot(true);
    restTimer_.setInterval(kMoveQuietMs);
    connect(&restTimer_, &QTimer::timeout, this, [this] {
        restCapture_ = true;
        cmbColorChange();
    });
    clock_.start();
    CreateControls();
    FormCreate();
}

void TConvWndForm::CreateControls() {
    setObjectName(QStringLiteral("ConvWndForm"));
    setWindowTitle(QStringLiteral("Screen convert"));
    resize(kDesignWidth, kDesignHeight);

    Image1 = new TPictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 293, 438);
    Image1->setAccessibleName(QStringLiteral("Simulated Screen Image"));
    Image1->setAccessibleDescription(
        QStringLiteral("The screen under this area, simulated once the window comes to rest"));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setTextFormat(Qt::PlainText); // a translated text, shown as written
    Label2->setGeometry(306, -2, 52, 13);
    cmbColor = new TAccComboBox(this);
    cmbColor->setObjectName(QStringLiteral("cmbColor"));
    cmbColor->setGeometry(306, 17, 131, 21);
    cmbColor->SetAccName(QStringLiteral("Simulation Combobox"));
    Label2->setBuddy(cmbColor);
    btnPV = new TAccButton(this);
    btnPV->setObjectName(QStringLiteral("btnPV"));
    btnPV->setGeometry(307, 44, 131, 25);
    btnPV->SetAccName(QStringLiteral("Parallel View Button"));
    btnPV->setAutoDefault(false);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setGeometry(307, 75, 131, 256);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    rightMargin_ = kDesignWidth - Image1->geometry().right() - 1;
    bottomMargin_ = kDesignHeight - Image1->geometry().bottom() - 1;

    // Key preview: the window sees the keys before its controls.
    for (QWidget* control : std::initializer_list<QWidget*>{cmbColor, btnPV})
        control->installEventFilter(this);
    connect(cmbColor, &QComboBox::currentIndexChanged, this, [this] {
        restCapture_ = false;
        cmbColorChange();
    });
    connect(btnPV, &QPushButton::clicked, this, &TConvWndForm::btnPVClick);
}

void TConvWndForm::FormCreate() {
    ScaleX = 1.0;
    ScaleY = 1.0;
    MoveFlag = false;
    CapBMP = QImage(300, 300, QImage::Format_BGR888);
    CapBMP.fill(Qt::black);
    ThIMG = nullptr;
    ThFlag = false;

    Label2->setText(Translated("simulation", "Simulation"));
    {
        const QSignalBlocker quiet(cmbColor);
        FillSimulationList(cmbColor, NormalItem::Left);
        cmbColor->setCurrentIndex(0);
    }
    SetCaption(btnPV, "Parallelview", "Parallel view");
    sNormal = NormalCaption();
    Label1->setText(Translated(
        "wnd_move",
        "'M' key is window move mode. The window can be moved by pushing the arrow key."));

    const QRect place = StoredPlace();
    move(place.topLeft());
    resize(place.size());
    // A hidden window gets its resize event only when shown; lay it out now.
    ApplyAnchors();
    FormResize();
}

TConvWndForm::~TConvWndForm() {
    closing_ = true;
    restTimer_.stop();
    mirrorTimer_.stop();
    uncoverWatch_->Stop();
    delete pvForm.data();
    for (IMG_Conv2* worker : {ThIMG, ThIMG2}) {
        if (worker)
            worker->Cancel();
    }
    // The completion handlers empty the slots; nothing is drawn any more.
    while (ThIMG || ThIMG2)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::WaitForMoreEvents);
}

// The image area keeps its distance from every edge of the window.
void TConvWndForm::ApplyAnchors() {
    Image1->resize(std::max(1, width() - Image1->x() - rightMargin_),
                   std::max(1, height() - Image1->y() - bottomMargin_));
}

void TConvWndForm::FormResize() {
    const int left = Image1->x() + Image1->width() + 5;
    Label2->move(left, 0);
    cmbColor->move(left, cmbColor->y());
    btnPV->move(left, btnPV->y());
    Label1->move(left, Label1->y());
    Label1->resize(width() - Image1->width() - 5,
                   std::max(0, height() - Label2->height() - cmbColor->height() - 4));
    Resize(CapBMP, Image1->size(), QImage::Format_BGR888, Qt::black);
    SetSeeThrough(false);
    SetSeeThrough(true);
}

void TConvWndForm::SetSeeThrough(bool on) {
    if (on && !mirrorArea_) {
        setMask(QRegion(rect()) - QRegion(Image1->geometry()));
    } else {
        clearMask();
        update();
    }
}

int TConvWndForm::ShowModal() {
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    show();
    if (isVisible()) // it may have been closed while showing
        loop.exec();
    return result();
}

void TConvWndForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    SetSeeThrough(true);
    MoveFlag = false;
    Xx = geometry().x();
    Yy = geometry().y();
    // The window manager places and frames the window as it maps it; those moves are no
    // user's.
    atRestSinceShow_ = false;
    QTimer::singleShot(kMoveQuietMs, this, [this] { atRestSinceShow_ = true; });
}

void TConvWndForm::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    Xx = geometry().x();
    Yy = geometry().y();
    // A mirror shows the same area wherever it stands.
    if (!atRestSinceShow_ || !isVisible() || mirrorArea_)
        return;
    MoveNotification();
    GeometryChanged();
}

void TConvWndForm::MoveNotification() {
    if (!MoveFlag) {
        for (IMG_Conv2* worker : {ThIMG, ThIMG2}) {
            if (worker)
                worker->Cancel();
        }
        uncoverWatch_->Stop();
        SetSeeThrough(true);
    }
    MoveFlag = true;
}

void TConvWndForm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (PixelRatioOf(*this) == sizeRatio_)
        ratioSize_ = size();
    ApplyAnchors();
    FormResize();
    if (atRestSinceShow_ && isVisible())
        GeometryChanged();
}

void TConvWndForm::GeometryChanged() {
    if (closing_)
        return;
    lastMoveAt_ = clock_.elapsed();
    restTimer_.start();
}

void TConvWndForm::keyPressEvent(QKeyEvent* event) {
    if (!KeyPreview(event))
        QDialog::keyPressEvent(event);
}

bool TConvWndForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && KeyPreview(static_cast<QKeyEvent*>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

// Escape closes the window; M starts the window manager's keyboard move.
bool TConvWndForm::KeyPreview(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::ShiftModifier;
    if (event->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) {
        close();
        return true;
    }
    if (event->key() == Qt::Key_M && (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier) {
        platform::StartKeyboardMove(*this);
        return true;
    }
    return false;
}

QScreen* TConvWndForm::NearestMonitor() const {
    return NearestScreen(frameGeometry());
}

void TConvWndForm::cmbColorChange() {
    if (closing_)
        return;
    MoveFlag = false;
    restTimer_.stop();
    captureRequestedAt_ = clock_.elapsed();
    if (mirrorArea_) {
        CaptureAndConvert();
        return;
    }
    // The hole is cut afresh and the copy waits until the windows behind have drawn into it.
    const QRect area(QPoint(Xx, Yy) + Image1->pos(), Image1->size());
    uncoverWatch_->Start(
        area,
        [this] {
            SetSeeThrough(false);
            SetSeeThrough(true);
        },
        [this] { CaptureAndConvert(); });
}

void TConvWndForm::CaptureAndConvert() {
    if (closing_ || MoveFlag)
        return; // a move has begun; its end captures again
    if (waiting_ > 0) {
        // Never start a conversion while another handler waits for a slot.
        QTimer::singleShot(5, this, &TConvWndForm::CaptureAndConvert);
        return;
    }
    const qint64 uncoveredAt = clock_.elapsed();
    CopyUnderImage();
    captureMs_ = int(clock_.elapsed() - uncoveredAt);
    uncoverMs_ = int(uncoveredAt - captureRequestedAt_);
    Convert();
}

bool TConvWndForm::CopyUnderImage() {
    // The pixels under the image area; a part on another monitor than the nearest one is
    // copied from that monitor.
    // The copy holds the device pixels under the image area, shown one to one again: at a
    // ratio other than 1 a copy scaled to the logical size would show colours nobody sees.
    if (!NearestMonitor())
        return false;
    const QRect under = platform::DeviceRect(*Image1);
    QImage copy = platform::CaptureDeviceArea(
        mirrorArea_ ? QRect(mirrorArea_->topLeft(), under.size()) : under);
    if (copy.isNull())
        return false;
    CapBMP = copy.convertToFormat(QImage::Format_BGR888);
    CapBMP.setDevicePixelRatio(Image1->devicePixelRatioF());
    copied_ = true;
    return true;
}

void TConvWndForm::Convert() {
    const SimulationMode mode = ModeOfConvItem(cmbColor->currentIndex());
    ThFlag = true;
    QImage& picture = Image1->Picture();
    if (picture.size() != CapBMP.size() ||
        picture.devicePixelRatio() != CapBMP.devicePixelRatio()) {
        Resize(picture, CapBMP.size(), QImage::Format_RGB32, palette().color(QPalette::Window));
        picture.setDevicePixelRatio(CapBMP.devicePixelRatio());
    }
    btnPV->setEnabled(false);
    WaitForSlot(ThIMG, ThFlag);
    if (closing_)
        return;
    BMP1 = CapBMP;
    conversionStartedAt_ = clock_.elapsed();
    ThIMG = StartWorker(BMP1, mode, [this] { ConvTerminate(); });
}

IMG_Conv2* TConvWndForm::StartWorker(QImage& slotImage, SimulationMode mode,
                                     std::function<void()> handler) {
    auto* worker = new IMG_Conv2(std::exchange(slotImage, QImage()), mode, &slotImage);
    connect(worker, &ConversionWorker::Completed, this,
            [handler = std::move(handler)] { handler(); });
    worker->start();
    return worker;
}

// Cancels the slot's worker and waits, handling everything but the user's input, until the
// slot's busy flag is clear; a chain may start its next step meanwhile and keep it set.
void TConvWndForm::WaitForSlot(IMG_Conv2*& worker, const bool& flag) {
    if (!worker)
        return;
    worker->Cancel();
    ++waiting_;
    while (flag && !closing_)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::WaitForMoreEvents);
    --waiting_;
}

void TConvWndForm::ConvTerminate() {
    ThIMG = nullptr;
    ThFlag = false;
    if (closing_)
        return;
    btnPV->setEnabled(true);
    // While the window is being moved its image area stays a hole.
    if (MoveFlag)
        return;
    SetSeeThrough(false);
    BMP1.setDevicePixelRatio(Image1->Picture().devicePixelRatio());
    QPainter(&Image1->Picture()).drawImage(0, 0, BMP1);
    Image1->repaint();
    const qint64 now = clock_.elapsed();
    if (restCapture_) {
        qCInfo(lensLog,
               "end of move to converted picture: %lld ms for %dx%d (quiet time %d ms, "
               "uncovering %d ms, copy %d ms, conversion and drawing %lld ms)",
               now - lastMoveAt_, Image1->width(), Image1->height(), kMoveQuietMs, uncoverMs_,
               captureMs_, now - conversionStartedAt_);
    }
    emit CaptureShown();
    if (std::exchange(viewAfterCopy_, false) && copied_)
        btnPVClick();
}

void TConvWndForm::done(int result) {
    restTimer_.stop();
    mirrorTimer_.stop();
    uncoverWatch_->Stop();
    try {
        WriteSettings();
    } catch (const std::exception& error) {
        ShowErrorBox(this, QString::fromUtf8(error.what()));
    }
    if (pvForm)
        pvForm->close();
    QDialog::done(result);
}

// Sizes are written as they would be at scale 1.
void TConvWndForm::WriteSettings() {
    const double ratio = PixelRatioOf(*this);
    WritePlace(QSize(RoundValue(width() / dpi::OwnShare(ScaleX, Dx, ratio)),
                     RoundValue(height() / dpi::OwnShare(ScaleY, Dy, ratio))));
}

} // namespace tw
