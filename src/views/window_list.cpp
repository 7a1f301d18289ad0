#include "views/window_list.h"

#include <algorithm>

namespace tw {
namespace {

// Classes whose windows nobody means to capture: "progman" is a desktop's program-manager
// window, "tapplication" the hidden window some toolkits keep beside a program's real windows.
bool IsExcludedClass(const QString& className) {
    const QString lower = className.toLower();
    return lower == QLatin1String("progman") || lower == QLatin1String("tapplication");
}

} // namespace

std::vector<TWnd> BuildWindowList(platform::WindowId desktop,
                                  const std::vector<platform::TopLevelWindow>& windows,
                                  const std::vector<platform::WindowId>& excluded) {
    std::vector<TWnd> list;
    if (desktop != 0)
        list.push_back({QString::fromLatin1(kDesktopTitle), desktop});
    for (const platform::TopLevelWindow& window : windows) {
        if (!window.visible)
            continue;
        if (window.classKnown && IsExcludedClass(window.className))
            continue;
        if (std::find(excluded.begin(), excluded.end(), window.id) != excluded.end())
            continue;
        list.push_back({window.title.isEmpty() ? window.className : window.title, window.id});
    }
    return list;
}

QString ItemText(const TWnd& entry) {
    return entry.Title + QLatin1Char('(') +
           QString::number(entry.hWindow, 16).toUpper().rightJustified(2, QLatin1Char('0')) +
           QLatin1Char(')');
}

} // namespace tw
