#pragma once
// The image-file window: loads a BMP, JPEG or PNG file, shows it, and shows it again as seen
// with a chosen simulation, converting each simulation once through the progress dialog; the
// shown image can be saved as BMP or JPEG. Its place and size persist in the settings file.

#include "image_files/image_limits.h"
#include "views/image_window.h"
#include "views/simulated_images.h"

class QFileDialog;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace tw {

class TAccComboBox;
class ImageView;

// The loaded file and its variants.
struct TBMPs : SimulatedImages {
    QString IMG; // full path of the loaded file
};

class TfrmIMGConvert : public ImageWindow {
    Q_OBJECT

public:
    // Throws when the settings file has no place (no documents folder).
    explicit TfrmIMGConvert(QWidget* owner);

    // Lays the top strip out for the font size DefFont scaled by ScaleX.
    void ResizeCtrls() override;

    TBMPs FBMPs;

    QScrollArea* ScrollBox2; // the top strip
    QGroupBox* gbSelIMG;
    QLineEdit* edtFileName;
    QPushButton* btnBrowse;
    QGroupBox* gbSimulation;
    TAccComboBox* cmbSimu;
    QPushButton* btnSave;
    QPushButton* btnPreview;
    QScrollArea* ScrollBox1;
    ImageView* Image1;
    QFileDialog* OpenDialog1;
    QFileDialog* SaveDialog1;

    // True while a file is read and decoded in the background.
    bool Loading() const { return loading_; }

public slots:
    void done(int result) override; // FormClose

private:
    void CreateControls();
    void FormCreate();
    void btnBrowseClick();
    void edtFileNameKeyPress();
    void LoadImageFile(const QString& path);
    void btnPreviewClick();
    void btnSaveClick();
    void ShowPicture(const QImage& picture);
    // Why a picture was not opened, with the reader's own words as the details.
    void ShowError(ImageFailure kind, const QString& details);
    void WriteSettings();

    int loadGeneration_ = 0; // a later load or the window's end makes an earlier load void
    bool loading_ = false;
};

} // namespace tw
