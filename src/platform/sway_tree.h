#pragma once
// Where sway places windows, from its IPC: the one compositor interface that tells a window's
// rectangle, which the Wayland protocols keep from other programs.

#include <QJsonObject>
#include <QRect>
#include <QString>

#include <optional>

namespace tw::platform {

// A window's rectangle in logical pixels, borders and title bar included, and its output.
struct SwayPlace {
    QRect logical;
    QString output;
};

// Whether SWAYSOCK names a socket to ask.
bool SwayReachable();
// sway's tree of outputs, workspaces and windows (GET_TREE); empty when sway does not answer.
QJsonObject SwayTree();
// The window in tree showing appId (a Wayland application id, or an X11 class) with title; the
// focused one, else a visible one, where several match.
std::optional<SwayPlace> FindSwayWindow(const QJsonObject& tree, const QString& appId,
                                        const QString& title);

} // namespace tw::platform
