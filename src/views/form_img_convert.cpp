#include "views/form_img_convert.h"

#include "color/round_value.h"
#include "controls/acc_combo_box.h"
#include "controls/error_box.h"
#include "dpi/per_monitor_api.h"
#include "image_files/image_file.h"
#include "image_files/image_limits.h"
#include "views/image_file_dialogs.h"
#include "views/image_view.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QThread>

#include <algorithm>
#include <exception>
#include <memory>
#include <new>

namespace tw {
namespace {

constexpr int kDesignWidth = 777;
constexpr int kDesignHeight = 483;
constexpr int kMinimumHeight = 325;
constexpr int kTopStripHeight = 65;

QPushButton* NamedButton(const char* name, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    // Enter in the file-name field must not press a button.
    button->setAutoDefault(false);
    return button;
}

// What a background read hands back to the window.
struct ReadOutcome {
    QImage image;
    QString error; // the reader's own words, for the details
    ImageFailure kind = ImageFailure::Damaged;
};

// Why a picture was not opened, in the user's language.
QString FailureText(ImageFailure kind) {
    switch (kind) {
    case ImageFailure::NotPicture:
        return Translated("fail_notpicture",
                          "The file is not a picture Tintwise can open (BMP, JPEG or PNG).");
    case ImageFailure::TooLarge:
        return Translated("fail_toolarge", "The picture is too large to be opened.");
    case ImageFailure::Unreadable:
        return Translated("fail_unreadable", "The file cannot be read.");
    case ImageFailure::NotAFile:
        return Translated("fail_notfile", "This is not a file but a folder, a device or a pipe.");
    case ImageFailure::Damaged:
        break;
    }
    return Translated("fail_damaged", "The picture is damaged or incomplete and cannot be shown.");
}

// Runs a handler's work; a failure is shown instead of escaping into the event loop.
template <class Work> void Reported(QWidget* window, Work work) {
    try {
        work();
    } catch (const std::bad_alloc&) {
        ShowErrorBox(window, QStringLiteral("There is not enough memory."));
    } catch (const std::exception& error) {
        ShowErrorBox(window, QString::fromUtf8(error.what()));
    }
}

} // namespace

TfrmIMGConvert::TfrmIMGConvert(QWidget* owner)
    : ImageWindow(owner, Qt::WindowFlags(), "SelImg", QSize(kDesignWidth, kDesignHeight)) {
    CreateControls();
    FormCreate();
}

// The boxes place the controls; the sizes follow the font and the factors.
void TfrmIMGConvert::ResizeCtrls() {
    const QFontMetrics metrics = ScaleFont();
    const int h = RoundValue(metrics.height());

    const int editHeight = std::max(edtFileName->sizeHint().height(), h + 2);
    edtFileName->setFixedHeight(editHeight);
    btnBrowse->setFixedSize(
        std::max(CaptionWidth(metrics, btnBrowse->text()) + 5, btnBrowse->sizeHint().width()),
        editHeight);
    // Never narrower than its longest simulation's name in the window's font.
    cmbSimu->setFixedWidth(
        std::max(ScaledLogicalLength(*this, 150, ScaleX, Dx), cmbSimu->sizeHint().width()));
    const int m =
        std::max({CaptionWidth(metrics, btnPreview->text()), CaptionWidth(metrics, btnSave->text()),
                  btnPreview->sizeHint().width(), btnSave->sizeHint().width()});
    for (QPushButton* button : {btnPreview, btnSave})
        button->setFixedSize(m, editHeight);

    const int groupHeight = std::max(RoundValue(h * 1.3) + editHeight + 5,
                                     ScrollBox2->widget()->minimumSizeHint().height());
    ScrollBox2->setFixedHeight(groupHeight + 8);
    setMinimumWidth(gbSelIMG->minimumSizeHint().width() + cmbSimu->width() + btnSave->width() +
                    btnPreview->width() + 12 + 50);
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
    const PictureBody body = LayOutPictureBody(*this, strip, kTopStripHeight);
    ScrollBox2 = body.strip;
    ScrollBox1 = body.picture;
    Image1 = body.image;

    OpenDialog1 = ImageFileDialog("OpenDialog1", QFileDialog::AcceptOpen, this);
    SaveDialog1 = ImageFileDialog("SaveDialog1", QFileDialog::AcceptSave, this);

    edtFileName->setFocus();

    connect(btnBrowse, &QPushButton::clicked, this, &TfrmIMGConvert::btnBrowseClick);
    connect(edtFileName, &QLineEdit::returnPressed, this, &TfrmIMGConvert::edtFileNameKeyPress);
    connect(btnPreview, &QPushButton::clicked, this, &TfrmIMGConvert::btnPreviewClick);
    connect(btnSave, &QPushButton::clicked, this, &TfrmIMGConvert::btnSaveClick);
}

void TfrmIMGConvert::FormCreate() {
    const QRect place = StoredPlace();
    move(place.topLeft());
    resize(place.size());

    setWindowTitle(Translated("wnd_imgsel", "Image file convert"));
    gbSelIMG->setTitle(Translated("sel_img", "Select image file"));
    btnBrowse->setText(Translated("browse", "&Browse"));
    TranslateSimulationGroup(gbSimulation, cmbSimu, btnSave, btnPreview);
}

void TfrmIMGConvert::btnBrowseClick() {
    const QString path = RunImageFileDialog(OpenDialog1, FBMPs.IMG);
    if (path.isEmpty()) {
        return;
    }
    edtFileName->setText(path);
    LoadImageFile(path);
}

void TfrmIMGConvert::ShowError(ImageFailure kind, const QString& details) {
    ShowErrorBox(this, FailureText(kind), details);
}

// Enter loads the typed file when something of a picture's name exists; anything else is
// ignored without a word. A device, a pipe or a folder of that name is refused by the reader,
// which says why.
void TfrmIMGConvert::edtFileNameKeyPress() {
    const QString path = edtFileName->text();
    if (HasPictureName(path) && QFileInfo::exists(path)) {
        LoadImageFile(path);
    }
}

// The content, not the name, tells BMP, JPEG and PNG apart. The file is read and decoded in the
// background, so the window keeps answering however large or hostile the file; it changes only
// when the file has been decoded, so a file that cannot be read leaves the window as it was. A
// later load replaces one still running.
void TfrmIMGConvert::LoadImageFile(const QString& path) {
    const int generation = ++loadGeneration_;
    loading_ = true;
    auto outcome = std::make_shared<ReadOutcome>();
    QThread* reader = QThread::create([path, outcome] {
        try {
            outcome->image = ReadImageFile(path);
        } catch (const std::bad_alloc&) {
            outcome->error = QStringLiteral("Cannot read \"%1\": There is not enough memory for "
                                            "the image.")
                                 .arg(path);
            outcome->kind = ImageFailure::TooLarge;
        } catch (const ImageError& error) {
            outcome->error = QString::fromUtf8(error.what());
            outcome->kind = error.Kind();
        } catch (const std::exception& error) {
            outcome->error = QString::fromUtf8(error.what());
        }
    });
    connect(reader, &QThread::finished, reader, &QObject::deleteLater);
    connect(reader, &QThread::finished, this, [this, generation, path, outcome] {
        if (generation != loadGeneration_) {
            return;
        }
        loading_ = false;
        if (!outcome->error.isEmpty()) {
            ShowError(outcome->kind, outcome->error);
            return;
        }
        FBMPs = TBMPs{};
        FBMPs.IMG = path;
        FBMPs.N_BMP = std::move(outcome->image);
        ShowPicture(FBMPs.N_BMP);
        btnPreview->setEnabled(true);
        cmbSimu->setCurrentIndex(kNormalListIndex);
    });
    reader->start();
}

void TfrmIMGConvert::btnPreviewClick() {
    Reported(this, [this] {
        if (const QImage* picture = PreviewImage(FBMPs, cmbSimu->currentIndex(), this)) {
            ShowPicture(*picture);
        }
    });
}

void TfrmIMGConvert::ShowPicture(const QImage& picture) {
    Image1->SetPicture(picture);
    OfferPicture(*ScrollBox1, QFileInfo(FBMPs.IMG).fileName());
    btnSave->setEnabled(true);
}

void TfrmIMGConvert::btnSaveClick() {
    Reported(this, [this] { SaveImageAs(SaveDialog1, Image1->Picture(), FBMPs.IMG); });
}

void TfrmIMGConvert::done(int result) {
    ++loadGeneration_;
    loading_ = false;
    FBMPs = TBMPs{};
    Reported(this, [this] { WriteSettings(); });
    QDialog::done(result);
}

void TfrmIMGConvert::WriteSettings() {
    WritePlace(size());
}

} // namespace tw
