#include "views/conv_wnd_form.h"

#include "color/round_value.h"
#include "controls/acc_button.h"
#include "controls/acc_combo_box.h"
#include "controls/error_box.h"
#include "dpi/per_monitor_api.h"
#include "dpi/scale_factors.h"
#include "i18n/translation.h"
#include "platform/device_pixels.h"
#include "platform/screen_lens.h"
#include "settings/ini_file.h"
#include "settings/settings_file.h"
#include "settings/window_place.h"
#include "views/img_conv2.h"
#include "views/picture_box.h"
#include "views/pv_form.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFontMetrics>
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
// How long a new parallel view may take to be maximised by the window manager.
constexpr int kPlacementWaitMs = 1000;

constexpr int kItemModes[] = {1, 2, 3, 0, 4, 5};

// The caption of the unconverted pane; captions 0 to 5 are the combo box's items.
constexpr int kNormalLabel = 6;

QString Translated(const char* key, const char* defaultText) {
    return GetTranslation(QString::fromLatin1(key), QString::fromLatin1(defaultText));
}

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

int ModeOfConvItem(int item) {
    return item >= 0 && item < static_cast<int>(std::size(kItemModes)) ? kItemModes[item] : 1;
}

TConvWndForm::TConvWndForm()
    : QDialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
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
    SPath = SettingsFilePath();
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
        cmbColor->clear();
        cmbColor->addItem(Translated("protanopia", "Protanopia"));
        cmbColor->addItem(Translated("deuteranopia", "Deuteranopia"));
        cmbColor->addItem(Translated("tritanopia", "Tritanopia"));
        cmbColor->addItem(Translated("grayscale", "Grayscale"));
        cmbColor->addItem(Translated("invert", "Invert"));
        cmbColor->addItem(Translated("cataracts", "Cataracts"));
        cmbColor->setCurrentIndex(0);
    }
    btnPV->setText(Translated("Parallelview", "Parallel view"));
    sNormal = Translated("normal", "Normal");
    Label1->setText(Translated(
        "wnd_move",
        "'M' key is window move mode. The window can be moved by pushing the arrow key."));

    const IniFile settings(SPath);
    const QRect place =
        ReadWindowPlace(settings, QStringLiteral("ConVWnd"), QSize(kDesignWidth, kDesignHeight),
                        QGuiApplication::primaryScreen()->availableGeometry());
    move(place.topLeft());
    resize(place.size());
    // A hidden window gets its resize event only when shown; lay it out now.
    ApplyAnchors();
    FormResize();
}

TConvWndForm::~TConvWndForm() {
    closing_ = true;
    restTimer_.stop();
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
    if (!dpiWatch_) {
        dpiWatch_ = new DpiChangeWatch(this);
        connect(dpiWatch_, &DpiChangeWatch::DpiChanged, this, &TConvWndForm::FormDpiChanged);
    }
    if (Dx > 0 && Dy > 0)
        dpiWatch_->Assume(Dx * ScaleX, Dy * ScaleY);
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
    const auto measure = [&metrics](const QString& caption) {
        const QString text = caption + QLatin1Char(' ');
        return QSize(RoundValue(metrics.horizontalAdvance(text)), RoundValue(metrics.height()));
    };
    const QSize label = measure(Label2->text());
    Label2->resize(label.width() + 10, label.height() + 2);
    cmbColor->resize(150, cmbColor->sizeHint().height());
    const QSize button = measure(btnPV->text());
    btnPV->resize(button.width() + 10, button.height() + 5);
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
    if (on) {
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
    if (!atRestSinceShow_ || !isVisible())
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
    // The pixels under the image area; a part on another monitor than the nearest one is
    // copied from that monitor.
    // The copy holds the device pixels under the image area, shown one to one again: at a
    // ratio other than 1 a copy scaled to the logical size would show colours nobody sees.
    if (NearestMonitor()) {
        QImage copy = platform::CaptureDeviceArea(platform::DeviceRect(*Image1));
        if (!copy.isNull()) {
            CapBMP = copy.convertToFormat(QImage::Format_BGR888);
            CapBMP.setDevicePixelRatio(Image1->devicePixelRatioF());
            copied_ = true;
        }
    }
    const qint64 capturedAt = clock_.elapsed();
    const int mode = ModeOfConvItem(cmbColor->currentIndex());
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
    uncoverMs_ = int(uncoveredAt - captureRequestedAt_);
    captureMs_ = int(capturedAt - uncoveredAt);
    ThIMG = StartWorker(BMP1, mode, [this] { ConvTerminate(); });
}

IMG_Conv2* TConvWndForm::StartWorker(QImage& slotImage, int mode, std::function<void()> handler) {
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
    pvForm->Image1->setAccessibleDescription(
        QStringList{sNormal, cmbColor->itemText(0), cmbColor->itemText(1), cmbColor->itemText(2),
                    cmbColor->itemText(5), cmbColor->itemText(3)}
            .join(QStringLiteral(", ")));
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
    DrawLabel(kNormalLabel, {0, 0});
    pvForm->PictureChanged();

    // The chains of an earlier click end without drawing, whatever step they were at.
    const int run = ++pvRun_;
    WaitForSlot(ThIMG, ThFlag);
    WaitForSlot(ThIMG2, thFlag2);
    if (!pvForm || closing_ || run != pvRun_)
        return;
    ThFlag = true;
    thFlag2 = true;
    ThCnt = 0;
    ThCnt2 = 0;
    BMP1 = SrcBMP;
    BMP2 = SrcBMP;
    ThIMG = StartWorker(BMP1, 1, [this, run] { PVTerminate(run); });
    ThIMG2 = StartWorker(BMP2, 3, [this, run] { PVTerminate2(run); });
}

void TConvWndForm::DrawPane(const QImage& image, int pane) {
    QPainter(&pvForm->Image1->Picture()).drawImage(PanePosition(pvLayout, pane), image);
}

void TConvWndForm::PVTerminate(int run) {
    ThIMG = nullptr;
    ThFlag = false;
    if (!pvForm || closing_ || run != pvRun_)
        return;
    const int pane = ThCnt + 1;
    DrawPane(BMP1, pane);
    if (ThCnt == 0) {
        DrawLabel(0, PanePosition(pvLayout, pane));
        ThCnt = 1;
        ThFlag = true;
        BMP1 = SrcBMP;
        ThIMG = StartWorker(BMP1, 2, [this, run] { PVTerminate(run); });
    } else if (ThCnt == 1) {
        DrawLabel(1, PanePosition(pvLayout, pane));
        ThCnt = 2;
    }
    pvForm->PictureChanged();
}

void TConvWndForm::PVTerminate2(int run) {
    ThIMG2 = nullptr;
    thFlag2 = false;
    if (!pvForm || closing_ || run != pvRun_)
        return;
    const int pane = 3 + ThCnt2;
    DrawPane(BMP2, pane);
    const QPoint at = PanePosition(pvLayout, pane);
    if (ThCnt2 == 0) {
        DrawLabel(2, at);
        ThCnt2 = 1;
        thFlag2 = true;
        BMP2 = SrcBMP;
        ThIMG2 = StartWorker(BMP2, 5, [this, run] { PVTerminate2(run); });
    } else if (ThCnt2 == 1) {
        DrawLabel(5, at);
        ThCnt2 = 2;
        thFlag2 = true;
        BMP2 = SrcBMP;
        ThIMG2 = StartWorker(BMP2, 0, [this, run] { PVTerminate2(run); });
    } else if (ThCnt2 == 2) {
        DrawLabel(3, at);
    }
    pvForm->PictureChanged();
}

// A caption in a white box with a black frame, at the pane's upper-left corner.
void TConvWndForm::DrawLabel(int index, QPoint at) {
    if (!pvForm || index > kNormalLabel || index < 0)
        return;
    const QString text = index == kNormalLabel ? sNormal : cmbColor->itemText(index);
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

void TConvWndForm::done(int result) {
    restTimer_.stop();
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
    IniFile settings(SPath);
    const double ratio = PixelRatioOf(*this);
    WriteWindowPlace(settings, QStringLiteral("ConVWnd"),
                     QRect(pos(), QSize(RoundValue(width() / dpi::OwnShare(ScaleX, Dx, ratio)),
                                        RoundValue(height() / dpi::OwnShare(ScaleY, Dy, ratio)))));
    settings.UpdateFile();
}

} // namespace tw
