#include "about/version.h"

namespace tw {

QString GetVersionText() {
    return QStringLiteral("%1.%2.%3.%4")
        .arg(TINTWISE_VERSION_MAJOR)
        .arg(TINTWISE_VERSION_MINOR)
        .arg(TINTWISE_VERSION_PATCH)
        .arg(TINTWISE_VERSION_TWEAK);
}

} // namespace tw
