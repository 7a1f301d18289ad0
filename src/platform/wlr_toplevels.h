#pragma once
// The windows of every program as a wlroots compositor lists them (its foreign-toplevel
// protocol), each under an id of the program's own, since the protocol has none to show.

#include "platform/window_system.h"

#include <QString>

#include <memory>
#include <vector>

struct zwlr_foreign_toplevel_handle_v1;
struct zwlr_foreign_toplevel_manager_v1;

namespace tw::platform {

class WaylandConnection;

class WlrToplevels {
public:
    struct Toplevel {
        WindowId id = 0;
        QString title;
        QString appId;
        bool minimised = false;
        bool active = false;
    };

    // Binds the compositor's toplevel manager on connection. Ids count up from firstId and are
    // never given twice.
    WlrToplevels(WaylandConnection& connection, WindowId firstId);
    ~WlrToplevels();
    WlrToplevels(const WlrToplevels&) = delete;
    WlrToplevels& operator=(const WlrToplevels&) = delete;

    // The windows as the compositor last described them, the active one first.
    std::vector<Toplevel> List() const;
    // The window, or null once it has closed.
    const Toplevel* Find(WindowId id) const;
    // Asks the compositor to give the window the focus on the first seat, or to unminimise it.
    void Activate(WindowId id);
    void Unminimise(WindowId id);

    // The compositor's news, from its listeners.
    struct Entry;
    void Add(zwlr_foreign_toplevel_handle_v1* handle);
    void Remove(const Entry& entry);

private:
    Entry* FindEntry(WindowId id) const;

    WaylandConnection& connection_;
    zwlr_foreign_toplevel_manager_v1* manager_ = nullptr;
    WindowId nextId_;
    std::vector<std::unique_ptr<Entry>> entries_;
};

} // namespace tw::platform
