#pragma once
// The progress dialog: runs one conversion in an IMG_Conv worker under a progress bar and an
// Abort button. It closes itself when the worker has finished; a request to close it while the
// worker runs acts as Abort, and the dialog stays until the worker has finished.

#include "color/simulation_mode.h"

#include <QDialog>
#include <QImage>
#include <QPointer>

#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace tw {

class IMG_Conv;

class TfrmProgress : public QDialog {
    Q_OBJECT

public:
    // The dialog's results.
    static constexpr int kModalOk = 1;
    static constexpr int kModalAbort = 3;

    explicit TfrmProgress(QWidget* owner);
    ~TfrmProgress() override;

    // Converts image into the mode under the dialog, owned by owner: the converted image, or
    // nothing when the conversion was aborted or failed. (ConvertMode of the image windows.)
    static std::optional<QImage> Convert(QWidget* owner, const QImage& image, SimulationMode mode);

    SimulationMode Mode = SimulationMode::Grayscale;
    QImage BMP;                // the image to convert; after an OK result, the converted image
    QPointer<IMG_Conv> th_IMG; // the running conversion; cleared when it has finished

    QLabel* Label1;
    QProgressBar* ProgressBar1;
    QPushButton* Button1;

protected:
    void showEvent(QShowEvent* event) override; // FormShow
    void closeEvent(QCloseEvent* event) override;

public slots:
    void reject() override; // Escape

private:
    void Execute();
    void Button1Click();
    void WorkerTerminated(bool resultAttached, const QString& failure);

    bool bTerminate = false;
    bool bExe = false;
};

} // namespace tw
