#pragma once
// The screen window: a lens laid over the desktop. Its image area is a hole in the window
// while the user positions it; once the window comes to rest, the screen under the hole is
// copied, converted in a worker to the chosen simulation and shown in the hole. A button shows
// the same copy six ways in the parallel view. Where a window cannot know its place on the
// desktop (Wayland) the lens is a mirror instead: it shows an area chosen beforehand, copied
// again as it changes.

#include "color/simulation_mode.h"
#include "views/image_window.h"
#include "views/parallel_view_layout.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <optional>

class QLabel;
class QScreen;

namespace tw {

namespace platform {
class UncoverWatch;
}

class IMG_Conv2;
class TAccButton;
class TAccComboBox;
class TPictureBox;
class TpvForm;

// The simulation of a combo box item, in the list's order; any other item means protanopia.
SimulationMode ModeOfConvItem(int item);

// X11 reports no end of a move: the window counts as at rest once it has neither moved nor
// changed its size for this long.
constexpr int kMoveQuietMs = 250;

class TConvWndForm : public ImageWindow {
    Q_OBJECT

public:
    // No owner: a top-level window of its own. Throws when the settings file has no place.
    TConvWndForm();
    // Cancels both worker slots and waits for them before anything is freed.
    ~TConvWndForm() override;

    // Rescales the window for the display; mode is always 1.
    void Execute(int mode);
    void ResizeCtrls() override;
    // Shows the window and returns when it has closed. Windows opened from it (the parallel
    // view) stay usable; the main window is hidden meanwhile.
    int ShowModal();

    // Makes the lens a mirror of area (device pixels), sized to show it whole where it fits.
    void SetMirrorArea(const QRect& area);

    void cmbColorChange();
    void btnPVClick();
    void SetSeeThrough(bool on);
    void FormResize();

    // Controls.
    TPictureBox* Image1;
    QLabel* Label2;
    TAccComboBox* cmbColor;
    TAccButton* btnPV;
    QLabel* Label1;

    // Fields.
    IMG_Conv2* ThIMG = nullptr;  // slot 1: the screen conversion or chain 1 of the view
    IMG_Conv2* ThIMG2 = nullptr; // slot 2: chain 2 of the view
    bool ThFlag = false;
    bool thFlag2 = false;
    int ThCnt = 0;
    int ThCnt2 = 0;
    int Xx = 0; // client area on the desktop, from the last move
    int Yy = 0;
    int OriW = 0;
    int CurW = 0;
    QImage BMP1;
    QImage BMP2;
    QImage SrcBMP;
    QString sNormal;
    bool MoveFlag = false;
    // The last copy of the screen under the image area, kept at the image area's size.
    QImage CapBMP;
    QPointer<TpvForm> pvForm;
    ParallelViewLayout pvLayout;

signals:
    // A converted (or, cancelled, unconverted) capture has been drawn into the image area.
    void CaptureShown();

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void done(int result) override; // the close query

private:
    void CreateControls();
    void FormCreate();
    void ApplyAnchors();
    void MoveNotification();
    void GeometryChanged();
    void CaptureAndConvert();
    // Copies what lies under the image area (or the mirrored area) into CapBMP; false when
    // nothing could be copied, and CapBMP keeps its picture.
    bool CopyUnderImage();
    void Convert();
    // A mirror looks again every tick and converts only what has changed.
    void MirrorTick();
    void ConvTerminate();
    void PVTerminate(int run);
    void PVTerminate2(int run);
    // No mode: the caption of the unconverted picture.
    void DrawLabel(std::optional<SimulationMode> mode, QPoint at);
    // The converted picture with its caption in its pane of the parallel view.
    void DrawPane(const QImage& image, int pane, SimulationMode mode);
    IMG_Conv2* StartWorker(QImage& slotImage, SimulationMode mode, std::function<void()> handler);
    // The next step of a chain of the parallel view: the slot set busy and given the copy.
    IMG_Conv2* StartStep(QImage& slotImage, bool& flag, SimulationMode mode,
                         std::function<void()> handler);
    QScreen* NearestMonitor() const;
    void WaitForSlot(IMG_Conv2*& worker, const bool& flag);
    void ScaleBy(int m, int d);
    bool KeyPreview(QKeyEvent* event);
    void WriteSettings();
    // A new DPI: the window scaled back to its starting width and on to the new factor's.
    void FormDpiChanged(double dpiX, double dpiY) override;
    // Scales the window to the logical width for CurW on its screen.
    void ScaleToCurW();
    // The height beside OriW, and the last size the window had at the pixel ratio it had then
    // (a new ratio resizes it in logical pixels, not in device pixels).
    int oriH_ = 0;
    QSize ratioSize_;
    double sizeRatio_ = 1.0;

    // Whether CapBMP holds a copy of the screen yet, not the black it starts with; a parallel
    // view asked for before that waits for the first copy.
    bool copied_ = false;
    bool viewAfterCopy_ = false;

    QTimer restTimer_; // the end of a move or resize
    std::optional<QRect> mirrorArea_;
    QTimer mirrorTimer_;
    platform::UncoverWatch* uncoverWatch_;
    bool atRestSinceShow_ = false;
    bool closing_ = false;
    int waiting_ = 0;          // handlers waiting for a slot
    int pvRun_ = 0;            // the parallel view's latest pair of chains
    bool restCapture_ = false; // the capture under way follows a move or resize
    int rightMargin_ = 0;      // the image area keeps its distance from the right and bottom edges
    int bottomMargin_ = 0;
    // When things happened, for the timing line of the tintwise.lens log category.
    QElapsedTimer clock_;
    qint64 lastMoveAt_ = 0;
    qint64 captureRequestedAt_ = 0;
    qint64 conversionStartedAt_ = 0;
    int uncoverMs_ = 0;
    int captureMs_ = 0;
};

} // namespace tw
