#pragma once
// The window list: captures any top-level window, frame and all, or the whole desktop, and
// shows it as seen with a chosen simulation, converting each simulation once through the
// progress dialog; the shown image can be saved as BMP or JPEG. The list is built once, when
// the window opens. Its place and size persist in the settings file.

#include "platform/window_system.h"
#include "views/image_window.h"
#include "views/simulated_images.h"
#include "views/window_list.h"

#include <vector>

class QFileDialog;
class QScrollArea;

namespace tw {

class TAccButton;
class TAccComboBox;
class TAccGroupBox;
class ImageView;

class TfrmSelList : public ImageWindow {
    Q_OBJECT

public:
    // The captured window and its variants.
    struct TBMPs : SimulatedImages {
        QString Title;                  // title of the captured window's entry
        platform::WindowId hWindow = 0; // the captured window; 0 before the first capture
    };

    // Lists the windows, leaving out owner's own window. Throws when the settings file has no
    // place (no documents folder).
    explicit TfrmSelList(QWidget* owner);

    // Shows the window modally until it closes and gives its result. Unlike exec(), hiding the
    // window while it captures does not end it.
    int Execute();

    // Lays the controls out for the font size DefFont scaled by ScaleX.
    void ResizeCtrls() override;

    TBMPs FBMPs;
    std::vector<TWnd> WndList; // one record per item of ComboBox1, in the same order

    QScrollArea* ScrollBox2; // the top strip
    TAccGroupBox* gbWndList;
    TAccComboBox* ComboBox1;
    TAccGroupBox* gbSimulation;
    TAccComboBox* ComboBox2;
    TAccButton* btnSave;
    TAccButton* btnPreview;
    QScrollArea* ScrollBox1;
    ImageView* Image1;
    QFileDialog* SaveDialog1;

public slots:
    void done(int result) override; // FormClose

private:
    void CreateControls();
    void SetAccessibility();
    void FormCreate(QWidget* owner);
    void btnPreviewClick();
    void btnSaveClick();
    // True when N_BMP holds a new capture of the window in FBMPs.
    bool CaptureWindow();
    bool CaptureDesktop(platform::WindowSystem& windows);
    bool CaptureChosenWindow(platform::WindowSystem& windows);
    bool CaptureTopLevel(platform::WindowSystem& windows);
    // Steps aside for a capture: this window hidden, the program minimised.
    void StepAside();
    // After a capture: the program restored, this window shown and in front.
    void ComeBack();
    // Shows the message in a plain box.
    void ShowMessage(const char* key, const char* defaultText);
    // Drops the captured window's entry from the list and its record, then selects the first.
    void RemoveEntry();
    void ShowPicture(const QImage& picture);
    void WriteSettings();

    bool steppedAside_ = false;
};

} // namespace tw
