#include "views/image_file_dialogs.h"

#include "image_files/image_file.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tw {
namespace {

const QStringList kPictureExtensions = {QStringLiteral("bmp"), QStringLiteral("jpg"),
                                        QStringLiteral("jpeg"), QStringLiteral("png")};
const QStringList kOpenFilters = {
    QStringLiteral("All pictures (*.bmp *.jpg *.jpeg *.png)"), QStringLiteral("BMP File (*.bmp)"),
    QStringLiteral("JPEG File (*.jpg *.jpeg)"), QStringLiteral("PNG File (*.png)")};
const QStringList kSaveFilters = {QStringLiteral("BMP File (*.bmp)"),
                                  QStringLiteral("JPEG File (*.jpg)")};
constexpr int kBmpFilterIndex = 1;
constexpr int kJpegFilterIndex = 2;

// 1 for the BMP filter, 2 for JPEG.
int FilterIndex(const QFileDialog* dialog) {
    return static_cast<int>(kSaveFilters.indexOf(dialog->selectedNameFilter())) + 1;
}

// Where the last confirmed dialog of this run was; the next one starts there.
QString& LastFolder() {
    static QString folder;
    return folder;
}

QString StartFolder(const QString& shownFile) {
    if (!shownFile.isEmpty()) {
        const QFileInfo shown(shownFile);
        if (shown.absoluteDir().exists())
            return shown.absolutePath();
    }
    if (!LastFolder().isEmpty() && QDir(LastFolder()).exists())
        return LastFolder();
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QDir(pictures).exists() ? pictures : QDir::homePath();
}

} // namespace

QFileDialog* ImageFileDialog(const char* name, QFileDialog::AcceptMode mode, QWidget* parent) {
    auto* dialog = new QFileDialog(parent);
    dialog->setObjectName(QString::fromLatin1(name));
    // Qt's own dialog: the same on every desktop, and one tests can operate.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(mode);
    if (mode == QFileDialog::AcceptOpen) {
        dialog->setFileMode(QFileDialog::ExistingFile);
        dialog->setNameFilters(kOpenFilters);
        return dialog;
    }
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters(kSaveFilters);
    dialog->selectNameFilter(kSaveFilters[kJpegFilterIndex - 1]);
    // The dialog adds the filter's extension itself, so its question before replacing a file
    // asks about the name that is written.
    const auto followFilter = [dialog] {
        dialog->setDefaultSuffix(FilterIndex(dialog) == kBmpFilterIndex ? QStringLiteral("bmp")
                                                                        : QStringLiteral("jpg"));
    };
    QObject::connect(dialog, &QFileDialog::filterSelected, dialog, followFilter);
    followFilter();
    return dialog;
}

bool HasPictureName(const QString& path) {
    return kPictureExtensions.contains(QFileInfo(path).suffix().toLower());
}

QString RunImageFileDialog(QFileDialog* dialog, const QString& shownFile) {
    dialog->setDirectory(StartFolder(shownFile));
    // A window does not take its owner's font by itself; the chosen font reaches it here.
    if (QWidget* owner = dialog->parentWidget())
        dialog->setFont(owner->window()->font());
    const int result = dialog->exec();
    // The name field's completion list can outlive the dialog, open over the window, and take
    // the user's next click.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    if (result != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog->selectedFiles().constFirst();
    LastFolder() = QFileInfo(chosen).absolutePath();
    return chosen;
}

void SaveImageAs(QFileDialog* dialog, const QImage& picture, const QString& shownFile) {
    QString path = RunImageFileDialog(dialog, shownFile);
    if (path.isEmpty())
        return;
    const bool bmp = FilterIndex(dialog) == kBmpFilterIndex;
    if (QFileInfo(path).suffix().isEmpty()) {
        path += bmp ? QStringLiteral(".bmp") : QStringLiteral(".jpg");
    }
    if (bmp) {
        WriteBmpFile(picture, path);
    } else {
        WriteJpegFile(picture, path);
        QCoreApplication::processEvents();
    }
}

} // namespace tw
