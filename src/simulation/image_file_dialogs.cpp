#include "simulation/image_file_dialogs.h"

#include "image_files/image_file.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tw {
namespace {

const QStringList kFileFilters = {QStringLiteral("BMP File (*.bmp)"),
                                  QStringLiteral("JPEG File (*.jpg)")};
constexpr int kBmpFilterIndex = 1;
constexpr int kJpegFilterIndex = 2;

// 1 for the BMP filter, 2 for JPEG.
int FilterIndex(const QFileDialog* dialog) {
    return static_cast<int>(kFileFilters.indexOf(dialog->selectedNameFilter())) + 1;
}

} // namespace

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

void SaveImageAs(QFileDialog* dialog, const QImage& picture) {
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return;
    }
    QString path = dialog->selectedFiles().constFirst();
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
