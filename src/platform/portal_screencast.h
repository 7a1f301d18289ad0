#pragma once
// A ScreenCast session of the desktop portal with one stream: a monitor or a window the user
// chooses in the desktop's own dialog, or the one a restore token names without asking again.
// The frames arrive through PipeWire.

#include "platform/pipewire_stream.h"
#include "platform/portal_request.h"

#include <QPoint>
#include <QString>

#include <memory>

namespace tw::platform {

class PortalScreenCast {
public:
    enum class Source : uint { Monitor = 1, Window = 2 };

    // Opens the session and its stream; outcome tells why when it returns null. A restore
    // token from an earlier session of the same kind skips the dialog where the desktop still
    // honours it.
    static std::unique_ptr<PortalScreenCast> Open(Source source, const QString& restoreToken,
                                                  PortalOutcome& outcome);
    ~PortalScreenCast();
    PortalScreenCast(const PortalScreenCast&) = delete;
    PortalScreenCast& operator=(const PortalScreenCast&) = delete;

    PipeWireStream& Stream() { return *stream_; }
    // The token that opens the same source again without the dialog.
    const QString& RestoreToken() const { return restoreToken_; }
    // A monitor stream's place on the desktop in logical pixels, as the portal tells it.
    QPoint Position() const { return position_; }

private:
    explicit PortalScreenCast(QString session) : session_(std::move(session)) {}

    QString session_;
    QString restoreToken_;
    QPoint position_;
    std::unique_ptr<PipeWireStream> stream_;
};

} // namespace tw::platform
