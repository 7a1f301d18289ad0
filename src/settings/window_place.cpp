#include "settings/window_place.h"

#include "settings/ini_file.h"

namespace tw {

namespace {

const QString kWindow = QStringLiteral("Window");

QString Key(const QString& prefix, const char* name) {
    return prefix + QLatin1Char('_') + QLatin1String(name);
}

} // namespace

QRect ReadWindowPlace(const IniFile& settings, const QString& prefix, QSize designed,
                      QRect workArea) {
    return QRect(settings.ReadInteger(kWindow, Key(prefix, "Left"),
                                      workArea.width() / 2 - designed.width() / 2),
                 settings.ReadInteger(kWindow, Key(prefix, "Top"),
                                      workArea.height() / 2 - designed.height() / 2),
                 settings.ReadInteger(kWindow, Key(prefix, "Width"), 800),
                 settings.ReadInteger(kWindow, Key(prefix, "Height"), 600));
}

void WriteWindowPlace(IniFile& settings, const QString& prefix, QRect place) {
    settings.WriteInteger(kWindow, Key(prefix, "Left"), place.x());
    settings.WriteInteger(kWindow, Key(prefix, "Top"), place.y());
    settings.WriteInteger(kWindow, Key(prefix, "Width"), place.width());
    settings.WriteInteger(kWindow, Key(prefix, "Height"), place.height());
}

} // namespace tw
