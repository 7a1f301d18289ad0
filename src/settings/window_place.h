#pragma once
// Where an image window opens and how large it is, kept in TWS.ini's [Window] section under
// four keys: <prefix>_Left, _Top, _Width and _Height.

#include <QRect>
#include <QString>

namespace tw {

class IniFile;

// The stored place; without one, a window of the designed size centred on the work area (the
// primary screen's), 800 x 600.
QRect ReadWindowPlace(const IniFile& settings, const QString& prefix, QSize designed,
                      QRect workArea);
void WriteWindowPlace(IniFile& settings, const QString& prefix, QRect place);

} // namespace tw
