#include "app/application.h"
#include "color/image_conversion.h"
#include "controls/acc_combo_box.h"
#include "i18n/translation.h"
#include "image_files/image_file.h"
#include "image_files/qimage_view.h"
#include "settings/ini_file.h"
#include "support/file_size_limit.h"
#include "support/message_box.h"
#include "support/qt_application.h"
#include "support/random_images.h"
#include "support/tab_stops.h"
#include "support/when_shown.h"
#include "views/form_img_convert.h"
#include "views/image_view.h"
#include "views/img_conv.h"
#include "views/progress_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace tw {
namespace {

using test::Converted;
using test::OnEveryShow;
using test::RandomImage;
using test::WhenShown;

constexpr int kProtanopiaItem = 0;

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
constexpr int kTritanopiaItem = 2;
constexpr int kNormalItem = 6;

// Types the name into the dialog's file-name field, as a user does.
void TypeFileName(QFileDialog* dialog, const QString& path) {
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(field, nullptr);
    field->setText(path);
}

class ImageFileWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::EnsureApplication<TApplication>(); }
    void SetUp() override {
        qputenv("XDG_DOCUMENTS_DIR", dir_.filePath("Documents").toUtf8());
        window_ = std::make_unique<TfrmIMGConvert>(nullptr);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }
    QString Path(const QString& name) const { return dir_.filePath(name); }

    // Chooses the file through the Browse button and its dialog, and waits for it to load.
    void Browse(const QString& path) {
        WhenShown<QFileDialog> choose([&](QFileDialog* dialog) {
            TypeFileName(dialog, path);
            QMetaObject::invokeMethod(dialog, "accept"); // as the Open or Save button does
        });
        QTest::mouseClick(window_->btnBrowse, Qt::LeftButton);
        WaitForLoad();
    }
    void TypeAndEnter(const QString& path, bool wait = true) {
        window_->edtFileName->setText(path);
        QTest::keyClick(window_->edtFileName, Qt::Key_Return);
        if (wait)
            WaitForLoad();
    }
    void WaitForLoad() {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !window_->Loading(); }, 60000));
    }
    void Preview(int item) {
        window_->cmbSimu->setCurrentIndex(item);
        QTest::mouseClick(window_->btnPreview, Qt::LeftButton);
    }
    // Saves through the Save button with the filter (1 BMP, 2 JPEG) and the name typed.
    void Save(int filterIndex, const QString& path) {
        WhenShown<QFileDialog> save([&](QFileDialog* dialog) {
            dialog->selectNameFilter(dialog->nameFilters().at(filterIndex - 1));
            TypeFileName(dialog, path);
            QMetaObject::invokeMethod(dialog, "accept"); // as the Open or Save button does
        });
        QTest::mouseClick(window_->btnSave, Qt::LeftButton);
    }
    const QImage& Shown() const { return window_->Image1->Picture(); }

    QTemporaryDir dir_;
    std::unique_ptr<TfrmIMGConvert> window_;
};

TEST_F(ImageFileWindow, StartsWithProtanopiaAndTheButtonsDisabled) {
    EXPECT_EQ(window_->windowTitle(), "Image file convert");
    EXPECT_EQ(window_->cmbSimu->count(), 7);
    EXPECT_EQ(window_->cmbSimu->currentText(), "Protanopia");
    EXPECT_EQ(window_->cmbSimu->itemText(kNormalItem), "Normal");
    EXPECT_EQ(window_->cmbSimu->AccName(), "Simuration Combobox");
    EXPECT_FALSE(window_->btnSave->isEnabled());
    EXPECT_FALSE(window_->btnPreview->isEnabled());
}

TEST_F(ImageFileWindow, TakesItsTextsFromTheTranslationFile) {
    QFile file(Path("German.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "[Translations]\nwnd_imgsel=Bilddatei umwandeln\nsel_img=Bilddatei ausw\xC3\xA4hlen\n"
        "browse=&Durchsuchen\nsimulation=Simulation\nsave=&Speichern\n"
        "preview=&Vorschau\ncataracts=Grauer Star\nnormal=Normal\n"
        "progress=Fortschritt\nabort=&Abbrechen\n");
    file.close();
    SetTranslationPath(Path("German.ini"));
    const auto restore = qScopeGuard([] { SetTranslationPath({}); });

    TfrmIMGConvert window(nullptr);
    EXPECT_EQ(window.windowTitle(), "Bilddatei umwandeln");
    EXPECT_EQ(window.gbSelIMG->title(), "Bilddatei ausw\u00E4hlen");
    EXPECT_EQ(window.btnBrowse->text(), "&Durchsuchen");
    EXPECT_EQ(window.btnSave->text(), "&Speichern");
    EXPECT_EQ(window.btnPreview->text(), "&Vorschau");
    EXPECT_EQ(window.cmbSimu->itemText(5), "Grauer Star");
    EXPECT_EQ(window.cmbSimu->itemText(0), "Protanopia"); // no key: the built-in text
    TfrmProgress progress(&window);
    EXPECT_EQ(progress.windowTitle(), "Fortschritt");
    EXPECT_EQ(progress.Label1->text(), "Fortschritt");
    EXPECT_EQ(progress.Label1->textFormat(), Qt::PlainText);
    EXPECT_EQ(progress.Button1->text(), "&Abbrechen");
}

// Loading selects Normal and shows the file; Save right away writes it, and the BMP filter
// writes BMP data even under a .jpg name.
TEST_F(ImageFileWindow, LoadShowsTheFileAndSaveWritesItInTheFilterFormat) {
    const QImage image = RandomImage(31, 17, 1);
    WriteBmpFile(image, Path("picture.bmp"));
    Browse(Path("picture.bmp"));
    EXPECT_EQ(window_->edtFileName->text(), Path("picture.bmp"));
    EXPECT_EQ(window_->cmbSimu->currentIndex(), kNormalItem);
    EXPECT_EQ(Shown(), image);
    EXPECT_TRUE(window_->btnSave->isEnabled());
    EXPECT_TRUE(window_->btnPreview->isEnabled());

    Save(1, Path("bmp-data.jpg"));
    EXPECT_EQ(ReadBmpFile(Path("bmp-data.jpg")), image);

    // JPEG filter, no extension: ".jpg" is appended.
    Save(2, Path("jpeg-data"));
    EXPECT_EQ(ReadJpegFile(Path("jpeg-data.jpg")).size(), image.size());
    EXPECT_FALSE(QFile::exists(Path("jpeg-data")));
}

// The window opens on the path field; the picture area is a stop only once it shows a
// picture, and then it names the file.
TEST_F(ImageFileWindow, OpensOnThePathFieldAndTabsOnlyThroughControlsThatShowSomething) {
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    EXPECT_EQ(QApplication::focusWidget(), window_->edtFileName);
    EXPECT_EQ(test::TabStops(*window_), (QStringList{"edtFileName", "btnBrowse", "cmbSimu"}));

    WriteBmpFile(RandomImage(8, 8, 2), Path("picture.bmp"));
    TypeAndEnter(Path("picture.bmp"));
    window_->edtFileName->setFocus();
    EXPECT_EQ(test::TabStops(*window_), (QStringList{"edtFileName", "btnBrowse", "cmbSimu",
                                                     "btnSave", "btnPreview", "ScrollBox1"}));
    EXPECT_EQ(window_->ScrollBox1->accessibleName(), "picture.bmp");
}

TEST_F(ImageFileWindow, EnterLoadsOnlyExistingFilesWithAPictureName) {
    const QImage image = RandomImage(8, 6, 2);
    WriteBmpFile(image, Path("upper.BMP"));
    WriteBmpFile(image, Path("picture.gif"));

    for (const QString& ignored : {Path("picture.gif"), Path("missing.bmp")}) {
        const QString shown = test::MessageBoxTextOf([&] { TypeAndEnter(ignored); });
        EXPECT_EQ(shown, "") << ignored.toStdString();
        EXPECT_TRUE(Shown().isNull());
        EXPECT_FALSE(window_->btnPreview->isEnabled());
    }
    TypeAndEnter(Path("upper.BMP"));
    EXPECT_EQ(Shown(), image);
    EXPECT_EQ(window_->FBMPs.IMG, Path("upper.BMP"));
}

// The content, not the name, tells the format: every picture name opens what the file holds,
// typed or chosen in the dialog, and the dialog's first filter shows them all.
TEST_F(ImageFileWindow, EveryPictureNameOpensWhatTheFileHolds) {
    const QImage image = RandomImage(12, 9, 4);
    const QString bmp = Path("original.bmp");
    WriteBmpFile(image, bmp);
    const QString jpeg = Path("photo.JPEG"), jpegAsBmp = Path("jpeg-inside.bmp");
    WriteJpegFile(image, jpeg);
    WriteJpegFile(image, jpegAsBmp);
    const QString png = Path("drawing.png"), bmpAsPng = Path("bmp-inside.png");
    ASSERT_TRUE(image.save(png, "PNG"));
    WriteBmpFile(image, bmpAsPng);
    const QImage jpegPixels = ReadJpegFile(jpeg);
    struct Case {
        QString path;
        QImage expected;
    };
    const Case cases[] = {
        {bmp, image}, {jpeg, jpegPixels}, {png, image}, {jpegAsBmp, jpegPixels}, {bmpAsPng, image}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        TypeAndEnter(c.path);
        EXPECT_EQ(Shown(), c.expected);
        EXPECT_EQ(window_->FBMPs.IMG, c.path);
        TypeAndEnter(bmp);
        Browse(c.path);
        EXPECT_EQ(Shown(), c.expected);
        EXPECT_EQ(window_->FBMPs.IMG, c.path);
    }
    const QStringList filters = window_->OpenDialog1->nameFilters();
    ASSERT_FALSE(filters.isEmpty());
    for (const char* pattern : {"*.bmp", "*.jpg", "*.jpeg", "*.png"})
        EXPECT_TRUE(filters.constFirst().contains(pattern)) << pattern;
}

// The open and save dialogs start in the folder of the picture shown, not in the program's
// working folder.
TEST_F(ImageFileWindow, TheDialogsStartInTheShownPicturesFolder) {
    ASSERT_TRUE(QDir(dir_.path()).mkpath("holiday"));
    WriteBmpFile(RandomImage(8, 6, 6), Path("holiday/beach.bmp"));
    TypeAndEnter(Path("holiday/beach.bmp"));
    QStringList folders;
    WhenShown<QFileDialog> look([&folders](QFileDialog* dialog) {
        folders.append(dialog->directory().absolutePath());
        dialog->reject();
    });
    QTest::mouseClick(window_->btnBrowse, Qt::LeftButton);
    QTest::mouseClick(window_->btnSave, Qt::LeftButton);
    const QString holiday = QDir(Path("holiday")).absolutePath();
    EXPECT_EQ(folders, QStringList({holiday, holiday}));
}

// A file that cannot be read is named in a message; the window keeps what it showed.
TEST_F(ImageFileWindow, ADamagedFileIsReportedAndChangesNothing) {
    const QImage image = RandomImage(8, 6, 3);
    WriteBmpFile(image, Path("good.bmp"));
    TypeAndEnter(Path("good.bmp"));
    QFile damaged(Path("damaged.jpg"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("\xFF\xD8\xFF\xE0 and then nothing");
    damaged.close();

    const test::MessageBoxTexts shown =
        test::MessageBoxOf([&] { TypeAndEnter(Path("damaged.jpg")); });
    EXPECT_EQ(shown.text, "The picture is damaged or incomplete and cannot be shown.");
    EXPECT_NE(shown.details.indexOf("damaged.jpg"), -1) << shown.details.toStdString();
    EXPECT_EQ(Shown(), image);
    EXPECT_EQ(window_->FBMPs.IMG, Path("good.bmp"));
}

// Each kind of failure has its short reason in the window's language, from the shipped
// translation file; the reader's own words stay behind the Details button.
TEST_F(ImageFileWindow, FailuresAreExplainedInTheWindowsLanguage) {
    WriteBytes(Path("text.png"), "just some text, not a picture");
    WriteBytes(Path("cut.jpg"), "\xFF\xD8\xFF\xE0 and then nothing");
    WriteBmpFile(RandomImage(8, 8, 5), Path("huge.bmp"));
    QFile huge(Path("huge.bmp"));
    ASSERT_TRUE(huge.open(QIODevice::ReadWrite));
    huge.seek(18); // width and height, little-endian: 100000 x 100000
    huge.write(QByteArray("\xA0\x86\x01\x00\xA0\x86\x01\x00", 8));
    huge.close();
    WriteBytes(Path("locked.bmp"), "BM");
    ASSERT_EQ(chmod(QFile::encodeName(Path("locked.bmp")).constData(), 0), 0);
    ASSERT_EQ(mkfifo(QFile::encodeName(Path("pipe.bmp")).constData(), 0600), 0);

    SetTranslationPath(QStringLiteral(TINTWISE_LANG_SOURCE "/German.ini"));
    const auto restore = qScopeGuard([] { SetTranslationPath({}); });
    struct Case {
        const char* name;
        const char* reason;  // German.ini's text
        const char* details; // in the reader's words
    };
    const Case cases[] = {
        {"text.png", "Die Datei ist kein Bild, das Tintwise \u00F6ffnen kann (BMP, JPEG oder PNG).",
         "neither a BMP"},
        {"cut.jpg",
         "Das Bild ist besch\u00E4digt oder unvollst\u00E4ndig und kann nicht "
         "angezeigt werden.",
         "cut.jpg"},
        {"huge.bmp", "Das Bild ist zu gro\u00DF, um ge\u00F6ffnet zu werden.", "100000 x 100000"},
        {"locked.bmp", "Die Datei kann nicht gelesen werden.", "ermission denied"},
        {"pipe.bmp", "Dies ist keine Datei, sondern ein Ordner, ein Ger\u00E4t oder eine Pipe.",
         "not a regular file"},
    };
    const bool root = geteuid() == 0;
    for (const Case& c : cases) {
        if (root && QLatin1String(c.name) == QLatin1String("locked.bmp"))
            continue; // the superuser reads every file
        SCOPED_TRACE(c.name);
        // The field takes files only; a pipe comes through the dialog.
        const bool pipe = QLatin1String(c.name) == QLatin1String("pipe.bmp");
        const test::MessageBoxTexts shown =
            test::MessageBoxOf([&] { pipe ? Browse(Path(c.name)) : TypeAndEnter(Path(c.name)); });
        EXPECT_EQ(shown.text.toStdString(), c.reason);
        EXPECT_NE(shown.details.indexOf(c.details), -1) << shown.details.toStdString();
        EXPECT_TRUE(Shown().isNull());
    }
}

// Each simulation converts once, through the progress dialog; the variant is kept until
// another file is loaded.
TEST_F(ImageFileWindow, PreviewConvertsOnceAndKeepsTheVariant) {
    const QImage image = RandomImage(40, 30, 4);
    WriteBmpFile(image, Path("first.bmp"));
    TypeAndEnter(Path("first.bmp"));
    OnEveryShow<TfrmProgress> dialogs([](TfrmProgress*) {});

    Preview(kTritanopiaItem);
    EXPECT_EQ(dialogs.Times(), 1);
    EXPECT_EQ(Shown(), Converted(image, SimulationMode::Tritanopia));

    Preview(kNormalItem);
    EXPECT_EQ(Shown(), image);
    Preview(kTritanopiaItem);
    EXPECT_EQ(dialogs.Times(), 1);
    EXPECT_EQ(Shown(), Converted(image, SimulationMode::Tritanopia));

    const QImage second = RandomImage(12, 9, 5);
    WriteBmpFile(second, Path("second.bmp"));
    TypeAndEnter(Path("second.bmp"));
    EXPECT_TRUE(window_->FBMPs.T_BMP.isNull());
    Preview(kTritanopiaItem);
    EXPECT_EQ(dialogs.Times(), 2);
    EXPECT_EQ(Shown(), Converted(second, SimulationMode::Tritanopia));
}

// A 4K JPEG file in every simulation: the window shows exactly what the kernels compute.
TEST_F(ImageFileWindow, A4kJpegConvertsToEveryMode) {
    WriteJpegFile(RandomImage(3840, 2160, 8), Path("4k.jpg"));
    TypeAndEnter(Path("4k.jpg"));
    const QImage decoded = window_->FBMPs.N_BMP;
    ASSERT_EQ(decoded.size(), QSize(3840, 2160));
    for (int item = 0; item < kNormalItem; ++item) {
        const SimulationMode mode = *ModeOfListIndex(item);
        SCOPED_TRACE(std::string(SimulationModeName(mode)));
        Preview(item);
        EXPECT_EQ(Shown(), Converted(decoded, mode));
    }
}

// Abort, and a close request while the worker runs, end the conversion: the view stays, the
// variant stays absent and the next Preview converts again.
TEST_F(ImageFileWindow, AbortLeavesTheViewAndTheVariantAbsent) {
    const QImage image = RandomImage(1200, 900, 6);
    WriteBmpFile(image, Path("large.bmp"));
    TypeAndEnter(Path("large.bmp"));

    for (bool byClosing : {false, true}) {
        bool stayedOpen = false;
        WhenShown<TfrmProgress> abort([&](TfrmProgress* dialog) {
            if (byClosing) {
                dialog->close();
                stayedOpen = dialog->isVisible();
            } else {
                QTest::mouseClick(dialog->Button1, Qt::LeftButton);
            }
        });
        Preview(kProtanopiaItem);
        EXPECT_EQ(abort.Times(), 1);
        EXPECT_EQ(stayedOpen, byClosing);
        EXPECT_EQ(Shown(), image);
        EXPECT_TRUE(window_->FBMPs.P_BMP.isNull());
    }
    OnEveryShow<TfrmProgress> dialogs([](TfrmProgress*) {});
    Preview(kProtanopiaItem);
    EXPECT_EQ(dialogs.Times(), 1);
    EXPECT_EQ(Shown(), Converted(image, SimulationMode::Protanopia));
}

// The bar's maximum is the image height and it ends one step short: for one row, no step.
TEST_F(ImageFileWindow, TheProgressBarEndsOneStepShort) {
    for (int height : {1, 25}) {
        WriteBmpFile(RandomImage(50, height, 7), Path("rows.bmp"));
        TypeAndEnter(Path("rows.bmp"));
        int maximum = -1, value = -1;
        OnEveryShow<TfrmProgress> watch([&](TfrmProgress* dialog) {
            QObject::connect(dialog, &QDialog::finished, [&, dialog] {
                maximum = dialog->ProgressBar1->maximum();
                value = dialog->ProgressBar1->value();
            });
        });
        Preview(kNormalItem - 1); // cataracts
        EXPECT_EQ(maximum, height);
        EXPECT_EQ(value, height - 1);
    }
}

// Should the dialog be destroyed while its worker runs (its event loop ended from outside), it
// stops the worker and waits for it, so the worker never writes into a dialog that is gone.
TEST_F(ImageFileWindow, TheProgressDialogOutlivesItsWorker) {
    auto* dialog = new TfrmProgress(window_.get());
    dialog->Mode = SimulationMode::Deuteranopia;
    dialog->BMP = RandomImage(2000, 1500, 9);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    const QPointer<IMG_Conv> worker = dialog->th_IMG;
    ASSERT_FALSE(worker.isNull());
    delete dialog;
    EXPECT_TRUE(worker.isNull() || worker->isFinished());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(worker.isNull());
}

// A conversion that fails before it starts: the dialog shows the worker's reason and gives no
// result.
TEST_F(ImageFileWindow, AFailedConversionIsShownAndGivesNoResult) {
    std::optional<QImage> result = RandomImage(2, 2, 1);
    const QString shown = test::MessageBoxTextOf([&] {
        result = TfrmProgress::Convert(window_.get(), QImage(), SimulationMode::Grayscale);
    });
    EXPECT_EQ(shown, "There is no image to convert.");
    EXPECT_FALSE(result.has_value());
}

TEST_F(ImageFileWindow, ClosingWritesThePlaceAndSize) {
    window_->move(40, 30);
    window_->resize(640, 400);
    window_->close();
    const IniFile settings(window_->SPath);
    EXPECT_EQ(settings.ReadInteger("Window", "SelImg_Width", 0), 640);
    EXPECT_EQ(settings.ReadInteger("Window", "SelImg_Height", 0), 400);
    EXPECT_EQ(settings.ReadInteger("Window", "SelImg_Left", -1), window_->x());

    TfrmIMGConvert reopened(nullptr);
    EXPECT_EQ(reopened.size(), QSize(640, 400));
}

// Files are read and decoded in the background: the window answers at once, and of two
// loads in a row the later one is shown.
TEST_F(ImageFileWindow, FilesLoadInTheBackgroundAndTheLaterLoadWins) {
    const QImage first = RandomImage(2000, 1500, 10), second = RandomImage(30, 20, 11);
    WriteBmpFile(first, Path("first.bmp"));
    WriteBmpFile(second, Path("second.bmp"));
    TypeAndEnter(Path("first.bmp"), false);
    EXPECT_TRUE(window_->Loading());
    EXPECT_TRUE(Shown().isNull());
    TypeAndEnter(Path("second.bmp"), false);
    WaitForLoad();
    QTest::qWait(100); // the first read, done now or soon, must not replace the second
    EXPECT_EQ(Shown(), second);
    EXPECT_EQ(window_->FBMPs.IMG, Path("second.bmp"));
}

// The progress dialog takes its owner's font, shows its captions whole in it and keeps the
// style's margins around its controls, at any size.
TEST_F(ImageFileWindow, TheProgressDialogFollowsTheFontWithTheStylesMargins) {
    for (const int points : {6, 9, 16, 24}) {
        SCOPED_TRACE(points);
        QWidget owner;
        QFont font = owner.font();
        font.setPointSize(points);
        owner.setFont(font);
        TfrmProgress progress(&owner);
        EXPECT_EQ(progress.font().pointSize(), points);
        progress.layout()->setGeometry(progress.rect());
        const QStyle* style = progress.style();
        const QRect button = progress.Button1->geometry();
        EXPECT_GE(progress.width() - 1 - button.right(),
                  style->pixelMetric(QStyle::PM_LayoutRightMargin));
        EXPECT_GE(progress.height() - 1 - button.bottom(),
                  style->pixelMetric(QStyle::PM_LayoutBottomMargin));
        EXPECT_GE(button.width(), progress.Button1->sizeHint().width());
        EXPECT_GE(button.height(), progress.Button1->sizeHint().height());
        EXPECT_GE(progress.Label1->width(), progress.Label1->sizeHint().width());
        EXPECT_GE(progress.Label1->y(), style->pixelMetric(QStyle::PM_LayoutTopMargin));
        EXPECT_FALSE(progress.ProgressBar1->geometry().intersects(button));
    }
}

// A pipe chosen as the file neither hangs the window nor the read: it is refused.
TEST_F(ImageFileWindow, ASpecialFileIsRefused) {
    const QString fifo = Path("pipe.bmp");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const test::MessageBoxTexts shown = test::MessageBoxOf([&] { Browse(fifo); });
    EXPECT_EQ(shown.text, "This is not a file but a folder, a device or a pipe.");
    EXPECT_NE(shown.details.indexOf("not a regular file"), -1) << shown.details.toStdString();
    EXPECT_TRUE(Shown().isNull());
}

// Typed into the path field, a device, a pipe or a folder is refused with the reason, never
// passed over in silence.
TEST_F(ImageFileWindow, TypedSpecialFilesAreRefusedWithTheReason) {
    ASSERT_EQ(mkfifo(QFile::encodeName(Path("pipe.bmp")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", Path("device.jpg")));
    ASSERT_TRUE(QDir(dir_.path()).mkdir("folder.bmp"));
    for (const char* name : {"pipe.bmp", "device.jpg", "folder.bmp"}) {
        const test::MessageBoxTexts shown = test::MessageBoxOf([&] { TypeAndEnter(Path(name)); });
        EXPECT_EQ(shown.text, "This is not a file but a folder, a device or a pipe.");
        EXPECT_NE(shown.details.indexOf(name), -1) << shown.details.toStdString();
        EXPECT_NE(shown.details.indexOf("not a regular file"), -1) << shown.details.toStdString();
        EXPECT_TRUE(Shown().isNull());
    }
}

// A full disk fails the save with the system's reason, shown as plain text however the file
// is named; the old file keeps its bytes.
TEST_F(ImageFileWindow, AFailedSaveIsReportedAndKeepsTheOldFile) {
    WriteBmpFile(RandomImage(60, 40, 12), Path("picture.bmp"));
    TypeAndEnter(Path("picture.bmp"));
    const QString target = Path("<img width=4000>old.bmp");
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old bytes");
    old.close();
    Qt::TextFormat format = Qt::AutoText;
    QString shown;
    WhenShown<QMessageBox> answer([&](QMessageBox* box) {
        if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
            yes->click(); // the file dialog's question: replace the existing file
            return;
        }
        shown = box->text();
        format = box->textFormat();
        box->accept();
    });
    {
        const test::FileSizeLimit limit(2048);
        Save(1, target);
    }
    EXPECT_NE(shown.indexOf("File too large"), -1) << shown.toStdString();
    EXPECT_NE(shown.indexOf(target), -1) << shown.toStdString();
    EXPECT_EQ(format, Qt::PlainText);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old bytes");
    EXPECT_EQ(QDir(dir_.path()).entryList({"<img*"}, QDir::Files | QDir::Hidden).size(), 1);
}

// The variants of a picture stay within their budget: the least recently shown one goes
// first, and is converted again when asked for.
TEST_F(ImageFileWindow, StoredVariantsStayWithinTheirBudget) {
    const QImage image = RandomImage(40, 30, 13);
    WriteBmpFile(image, Path("picture.bmp"));
    TypeAndEnter(Path("picture.bmp"));
    window_->FBMPs.budgetBytes = 2 * image.sizeInBytes();
    OnEveryShow<TfrmProgress> dialogs([](TfrmProgress*) {});
    Preview(kProtanopiaItem);
    Preview(kTritanopiaItem);
    Preview(kProtanopiaItem); // shown again: now Tritanopia is the least recently shown
    EXPECT_EQ(dialogs.Times(), 2);
    Preview(kNormalItem - 1); // cataracts
    EXPECT_EQ(dialogs.Times(), 3);
    EXPECT_TRUE(window_->FBMPs.T_BMP.isNull());
    EXPECT_FALSE(window_->FBMPs.P_BMP.isNull());
    Preview(kTritanopiaItem);
    EXPECT_EQ(dialogs.Times(), 4);
    EXPECT_EQ(Shown(), Converted(image, SimulationMode::Tritanopia));
    EXPECT_TRUE(window_->FBMPs.P_BMP.isNull());
}

// On a screen Qt does not scale (96 DPI here), the window's own factors give the designed
// sizes as RoundValue scales them, and the window is never narrower than its top strip needs.
TEST_F(ImageFileWindow, ResizeCtrlsScalesTheFontAndTheSimulationList) {
    struct Case {
        double scale;
        double points;
        int combo;
    };
    for (const Case& c : {Case{1.0, 9, 150}, Case{1.5, 13, 225}, Case{2.0, 18, 300}}) {
        window_->DefFont = 9;
        window_->Dx = window_->Dy = 96;
        window_->ScaleX = window_->ScaleY = c.scale;
        window_->ResizeCtrls();
        EXPECT_DOUBLE_EQ(window_->font().pointSizeF(), c.points) << c.scale;
        EXPECT_EQ(window_->cmbSimu->width(), c.combo) << c.scale;
        EXPECT_EQ(window_->btnSave->width(), window_->btnPreview->width()) << c.scale;
        EXPECT_GE(window_->minimumWidth(), c.combo + 50) << c.scale;
        EXPECT_GE(window_->ScrollBox2->height(), window_->gbSelIMG->sizeHint().height())
            << "the top strip shows its groups whole at " << c.scale;
    }
}

} // namespace
} // namespace tw
