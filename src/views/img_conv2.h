#pragma once
// The conversion worker of the screen window: converts from the source into an output image
// and reports nothing while it runs; up to two run at once. Cancelled, it hands back the
// source unconverted (in its 24-bit form).

#include "views/conversion_worker.h"

namespace tw {

class IMG_Conv2 final : public ConversionWorker {
    Q_OBJECT

public:
    // Takes over hBMP; created suspended: connect to Completed, then start().
    IMG_Conv2(QImage hBMP, SimulationMode M, QImage* ResBMP);

private:
    void ConvertImage() override;
};

} // namespace tw
