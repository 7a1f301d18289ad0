#pragma once
// The thread that converts one image into a simulation mode, the part both workers share: it
// owns the source image, writes its result into the caller's result target, reports
// completion on the user-interface thread and then deletes itself. The only state it shares
// with the user-interface thread while it runs is the cancel flag.

#include "color/cancel_flag.h"
#include "color/simulation_mode.h"

#include <QImage>
#include <QString>
#include <QThread>

namespace tw {

class ConversionWorker : public QThread {
    Q_OBJECT

public:
    // Asks the worker to stop at its next check, before the next row. It still hands back an
    // image, reports completion and deletes itself.
    void Cancel();

    // What the worker holds, in the names its callers know.
    QImage BMP;   // the source, owned by the worker until it ends
    QImage* rBMP; // the result target, the caller's; not owned
    const SimulationMode Mode;

signals:
    // On the user-interface thread, after the work has ended: resultAttached is false only
    // when the work failed before converting anything; then failure says why, for the caller
    // to show, and the result target is as the caller left it. The worker is deleted once the
    // handlers have returned.
    void Completed(bool resultAttached, const QString& failure);

protected:
    ConversionWorker(QImage source, SimulationMode mode, QImage* result);

    // The conversion; runs on the worker thread. Throws for a failure before the conversion
    // loops (copying or converting the source, making the output).
    virtual void ConvertImage() = 0;

    bool Cancelled() const;
    const CancelFlag& CancelRequest() const { return cancel_; }

private:
    void run() final; // Execute
    void DeliverCompletion();

    CancelFlag cancel_{false};
    QString failure_; // written by the worker thread, read after it has ended
};

// The image in 24 bits, its pixels possibly shared with the caller's image: for reading only.
// Throws when there is no image or no memory for it.
QImage Shared24Bits(QImage image);
// The image in 24 bits with pixels of its own (not shared with another QImage), so that
// writing them cannot fail halfway; throws when there is no memory for it.
QImage Unshared24Bits(QImage image);
// A blank (black) 24-bit image of the size, its pages untouched until written; throws when
// there is no memory for it.
QImage Blank24Bits(QSize size);

} // namespace tw
