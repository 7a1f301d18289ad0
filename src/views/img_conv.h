#pragma once
// The conversion worker of the progress dialog: converts in place row by row, stepping a
// progress bar on the user-interface thread after every row but the first. Cancelled, it hands
// back the image converted up to where it stopped (cataracts: the output with the rows it did
// not reach left black).

#include "views/conversion_worker.h"

#include <QPointer>
#include <QProgressBar>

#include <functional>

namespace tw {

class IMG_Conv final : public ConversionWorker {
    Q_OBJECT

public:
    // Takes over hBMP and starts at once; onTerminate is connected to Completed first, so it
    // cannot miss the end. PB may be null, or go away while the worker runs.
    IMG_Conv(QImage hBMP, QProgressBar* PB, SimulationMode M, QImage* ResBMP,
             const std::function<void(bool resultAttached, const QString& failure)>& onTerminate);

    const QPointer<QProgressBar> Prog;

private:
    // Read on the worker thread, where Prog may not be looked at.
    const bool HasProgressBar;

    void ConvertImage() override;
    // Runs on the user-interface thread while the worker waits.
    void StepProgress();
};

} // namespace tw
