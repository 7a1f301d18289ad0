#include "i18n/decimal_separator.h"

#include <QLocale>

namespace tw {

std::string UserDecimalSeparator() {
    return QLocale().decimalPoint().toStdString();
}

} // namespace tw
