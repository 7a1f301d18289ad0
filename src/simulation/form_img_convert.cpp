#include "simulation/form_img_convert.h"

#include "controls/acc_combo_box.h"
#include "i18n/translation.h"
#include "image_files/image_file.h"
#include "settings/ini_file.h"
#include "settings/settings_file.h"
#include "simulation/image_view.h"
#include "simulation/progress_form.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

namespace tw {
namespace {

const QString kWindow = QStringLiteral("Window");
constexpr int kDesignWidth = 777;
constexpr int kDesignHeight = 483;
constexpr int kMinimumHeight = 325;
constexpr int kTopStripHeight = 65;

const QStringList kFileFilters = {QStringLiteral("BMP File (*.bmp)"),
                                  QStringLiteral("JPEG File (*.jpg)")};
constexpr int kBmpFilterIndex = 1;
constexpr int kJpegFilterIndex = 2;

QString Translated(const char* key, const char* defaultText) {
    return GetTranslation(QString::fromLatin1(key), QString::fromLatin1(defaultText));
}

QPushButton* NamedButton(const char* name, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    // Enter in the file-name field must not press a button.
    button->setAutoDefault(false);
    return button;
}

// 1 for the BMP filter, 2 for JPEG.
int FilterIndex(const QFileDialog* dialog) {
    return static_cast<int>(kFileFilters.indexOf(dialog->selectedNameFilter())) + 1;
}

QFileDialog* ImageFileDialog(const char* name, QFileDialog::AcceptMode mode, QWidget* parent) {
    auto* dialog = new QFileDialog(parent);
    dialog->setObjectName(QString::fromLatin1(name));
    // Qt's own dialog: the same on every desktop, and one tests can operate.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                        : QFileDialog::AnyFile);
    dialog->setNameFilters(kFileFilters);
    dialog->selectNameFilter(kFileFilters[kJpegFilterIndex - 1]);
    if (mode == QFileDialog::AcceptSave) {
        // The dialog adds the filter's extension itself, so its question before replacing a
        // file asks about the name that is written.
        const auto followFilter = [dialog] {
            dialog->setDefaultSuffix(FilterIndex(dialog) == kBmpFilterIndex
                                         ? QStringLiteral("bmp")
                                         : QStringLiteral("jpg"));
        };
        QObject::connect(dialog, &QFileDialog::filterSelected, dialog, followFilter);
        followFilter();
    }
    return dialog;
}

} // namespace

TfrmIMGConvert::TfrmIMGConvert(QWidget* owner) : QDialog(owner) {
    CreateControls();
    FormCreate();
}

void TfrmIMGConvert::CreateControls() {
    setObjectName(QStringLiteral("frmIMGConvert"));
    setMinimumHeight(kMinimumHeight);
    setSizeGripEnabled(true);

    gbSelIMG = new QGroupBox;
    gbSelIMG->setObjectName(QStringLiteral("gbSelIMG"));
    edtFileName = new QLineEdit(gbSelIMG);
    edtFileName->setObjectName(QStringLiteral("edtFileName"));
    btnBrowse = NamedButton("btnBrowse", gbSelIMG);
    auto* fileRow = new QHBoxLayout(gbSelIMG);
    fileRow->addWidget(edtFileName, 1);
    fileRow->addWidget(btnBrowse);

    gbSimulation = new QGroupBox;
    gbSimulation->setObjectName(QStringLiteral("gbSimulation"));
    cmbSimu = new TAccComboBox(gbSimulation);
    cmbSimu->setObjectName(QStringLiteral("cmbSimu"));
    cmbSimu->SetAccName(QStringLiteral("Simuration Combobox"));
    btnSave = NamedButton("btnSave", gbSimulation);
    btnPreview = NamedButton("btnPreview", gbSimulation);
    btnSave->setEnabled(false);
    btnPreview->setEnabled(false);
    auto* simulationRow = new QHBoxLayout(gbSimulation);
    simulationRow->addWidget(cmbSimu, 1);
    simulationRow->addWidget(btnSave);
    simulationRow->addWidget(btnPreview);

    auto* strip = new QWidget;
    auto* stripRow = new QHBoxLayout(strip);
    stripRow->setContentsMargins(4, 0, 4, 0);
    stripRow->addWidget(gbSelIMG, 3);
    stripRow->addWidget(gbSimulation, 2);
    ScrollBox2 = new QScrollArea;
    ScrollBox2->setObjectName(QStringLiteral("ScrollBox2"));
    ScrollBox2->setWidgetResizable(true);
    ScrollBox2->setFrameShape(QFrame::NoFrame);
    ScrollBox2->setFixedHeight(kTopStripHeight);
    ScrollBox2->setWidget(strip);

    Image1 = new TImageView;
    Image1->setObjectName(QStringLiteral("Image1"));
    ScrollBox1 = new QScrollArea;
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidget(Image1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ScrollBox2);
    layout->addWidget(ScrollBox1, 1);

    OpenDialog1 = ImageFileDialog("OpenDialog1", QFileDialog::AcceptOpen, this);
    SaveDialog1 = ImageFileDialog("SaveDialog1", QFileDialog::AcceptSave, this);

    connect(btnBrowse, &QPushButton::clicked, this, &TfrmIMGConvert::btnBrowseClick);
    connect(edtFileName, &QLineEdit::returnPressed, this, &TfrmIMGConvert::edtFileNameKeyPress);
    connect(btnPreview, &QPushButton::clicked, this, &TfrmIMGConvert::btnPreviewClick);
    connect(btnSave, &QPushButton::clicked, this, &TfrmIMGConvert::btnSaveClick);
}

void TfrmIMGConvert::FormCreate() {
    SPath = SettingsFilePath();
    const IniFile settings(SPath);
    const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
    move(settings.ReadInteger(kWindow, QStringLiteral("SelImg_Left"),
                              workArea.width() / 2 - kDesignWidth / 2),
         settings.ReadInteger(kWindow, QStringLiteral("SelImg_Top"),
                              workArea.height() / 2 - kDesignHeight / 2));
    resize(settings.ReadInteger(kWindow, QStringLiteral("SelImg_Width"), 800),
           settings.ReadInteger(kWindow, QStringLiteral("SelImg_Height"), 600));

    setWindowTitle(Translated("wnd_imgsel", "Image file convert"));
    gbSelIMG->setTitle(Translated("sel_img", "Select image file"));
    btnBrowse->setText(Translated("browse", "&Browse"));
    gbSimulation->setTitle(Translated("simulation", "Simulation"));
    btnSave->setText(Translated("save", "&Save"));
    btnPreview->setText(Translated("preview", "&Preview"));
    FillSimulationList(cmbSimu);
    cmbSimu->setCurrentIndex(0);
}

void TfrmIMGConvert::btnBrowseClick() {
    if (OpenDialog1->exec() != QDialog::Accepted || OpenDialog1->selectedFiles().isEmpty()) {
        return;
    }
    const QString path = OpenDialog1->selectedFiles().constFirst();
    edtFileName->setText(path);
    LoadImageFile(path);
}

// Enter loads the typed file when it is an existing .jpg or .bmp file; anything else is
// ignored without a word.
void TfrmIMGConvert::edtFileNameKeyPress() {
    const QString path = edtFileName->text();
    const QString extension = QFileInfo(path).suffix().toLower();
    if ((extension == QLatin1String("jpg") || extension == QLatin1String("bmp")) &&
        QFileInfo(path).isFile()) {
        LoadImageFile(path);
    }
}

// Only a .jpg name is read as JPEG. The file is decoded before anything changes, so a file
// that cannot be read leaves the window as it was.
void TfrmIMGConvert::LoadImageFile(const QString& path) {
    QImage image = QFileInfo(path).suffix().toLower() == QLatin1String("jpg") ? ReadJpegFile(path)
                                                                              : ReadBmpFile(path);
    FBMPs = TBMPs{};
    FBMPs.IMG = path;
    FBMPs.N_BMP = std::move(image);
    ShowPicture(FBMPs.N_BMP);
    btnPreview->setEnabled(true);
    cmbSimu->setCurrentIndex(kNormalListIndex);
}

void TfrmIMGConvert::btnPreviewClick() {
    const std::optional<SimulationMode> mode = ModeOfListIndex(cmbSimu->currentIndex());
    if (!mode) {
        ShowPicture(FBMPs.N_BMP);
    } else if (const QImage& variant = FBMPs.Variant(*mode); !variant.isNull()) {
        ShowPicture(variant);
    } else {
        ConvertMode(*mode);
    }
}

void TfrmIMGConvert::ConvertMode(SimulationMode mode) {
    std::optional<QImage> converted =
        TfrmProgress::Convert(this, FBMPs.N_BMP, static_cast<int>(mode));
    if (converted) {
        FBMPs.Variant(mode) = std::move(*converted);
        ShowPicture(FBMPs.Variant(mode));
    }
}

void TfrmIMGConvert::ShowPicture(const QImage& picture) {
    Image1->SetPicture(picture);
    btnSave->setEnabled(true);
}

// The filter decides the format, whatever the name's extension; a name without one gets the
// filter's.
void TfrmIMGConvert::btnSaveClick() {
    if (SaveDialog1->exec() != QDialog::Accepted || SaveDialog1->selectedFiles().isEmpty()) {
        return;
    }
    QString path = SaveDialog1->selectedFiles().constFirst();
    const bool bmp = FilterIndex(SaveDialog1) == kBmpFilterIndex;
    if (QFileInfo(path).suffix().isEmpty()) {
        path += bmp ? QStringLiteral(".bmp") : QStringLiteral(".jpg");
    }
    if (bmp) {
        WriteBmpFile(Image1->Picture(), path);
    } else {
        WriteJpegFile(Image1->Picture(), path);
        QCoreApplication::processEvents();
    }
}

// Escape does not close the window.
void TfrmIMGConvert::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmIMGConvert::done(int result) {
    FBMPs = TBMPs{};
    try {
        WriteSettings();
    } catch (const std::exception& error) {
        QMessageBox::critical(this, QGuiApplication::applicationDisplayName(),
                              QString::fromUtf8(error.what()));
    }
    QDialog::done(result);
}

void TfrmIMGConvert::WriteSettings() {
    IniFile settings(SPath);
    settings.WriteInteger(kWindow, QStringLiteral("SelImg_Left"), x());
    settings.WriteInteger(kWindow, QStringLiteral("SelImg_Top"), y());
    settings.WriteInteger(kWindow, QStringLiteral("SelImg_Width"), width());
    settings.WriteInteger(kWindow, QStringLiteral("SelImg_Height"), height());
    settings.UpdateFile();
}

} // namespace tw
