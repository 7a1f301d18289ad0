#include "views/img_conv2.h"

#include "color/image_conversion.h"
#include "image_files/qimage_view.h"

namespace tw {

IMG_Conv2::IMG_Conv2(QImage hBMP, SimulationMode M, QImage* ResBMP)
    : ConversionWorker(std::move(hBMP), M, ResBMP) {}

void IMG_Conv2::ConvertImage() {
    // Only read: a cancelled worker hands it back unchanged.
    QImage source = Shared24Bits(std::move(BMP));
    QImage output = Blank24Bits(source.size());
    tw::ConvertImage(Mode, ViewOf(std::as_const(source)), ViewOf(output), CancelRequest());
    *rBMP = Cancelled() ? std::move(source) : std::move(output);
}

} // namespace tw
