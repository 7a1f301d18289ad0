#pragma once
// One call of a desktop portal method that answers through a Request object: the caller learns
// the outcome from the Request's Response signal, which may come only after the user has
// answered a dialog. Every wait is bounded, and a call given up on is closed, so the desktop
// does not keep a dialog open for nobody.

#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace tw::platform {

inline constexpr const char* kPortalService = "org.freedesktop.portal.Desktop";
inline constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";

// How long a plain D-Bus call to the portal may take.
inline constexpr int kPortalCallMs = 5000;
// How long a request that may ask the user waits for the answer.
inline constexpr int kPortalAnswerMs = 120000;

struct PortalOutcome {
    enum class Kind {
        Answered,  // response 0: results holds the answer
        Cancelled, // response 1: the user closed the desktop's dialog
        // response 2 (a refusal by the desktop's permissions, or a failure), or the call itself
        // failed
        Failed,
        TimedOut, // no answer within the bound
        NoPortal, // nobody offers the interface
    };
    Kind kind = Kind::Failed;
    QVariantMap results;
    QString detail; // what went wrong, in the portal's own words, for the message's details
};

// Calls method of interface on the portal with arguments followed by options (a handle_token
// is added to them), and waits up to answerMs for the Response.
PortalOutcome CallPortalRequest(const QString& interface, const QString& method,
                                QVariantList arguments, QVariantMap options,
                                int answerMs = kPortalAnswerMs);

// A token no other request or session of this program uses.
QString NewPortalToken();

// The interface's "version" property, or 0 when the portal does not offer the interface.
uint PortalInterfaceVersion(const QString& interface);

} // namespace tw::platform
