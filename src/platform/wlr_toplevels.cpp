#include "platform/wlr_toplevels.h"

#include "platform/wayland_connection.h"
#include "wlr-foreign-toplevel-management-unstable-v1-client-protocol.h"

#include <wayland-client.h>

#include <algorithm>

namespace tw::platform {

struct WlrToplevels::Entry {
    WlrToplevels* owner = nullptr;
    zwlr_foreign_toplevel_handle_v1* handle = nullptr;
    Toplevel shown;   // as of the compositor's last done event
    Toplevel pending; // changes the next done event applies
    bool described = false;
};

namespace {

using Entry = WlrToplevels::Entry;

// The newest version of the protocol this code understands.
constexpr std::uint32_t kManagerVersion = 3;

const zwlr_foreign_toplevel_handle_v1_listener kHandleListener = {
    [](void* data, zwlr_foreign_toplevel_handle_v1*, const char* title) {
        static_cast<Entry*>(data)->pending.title = QString::fromUtf8(title);
    },
    [](void* data, zwlr_foreign_toplevel_handle_v1*, const char* appId) {
        static_cast<Entry*>(data)->pending.appId = QString::fromUtf8(appId);
    },
    [](void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {},
    [](void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {},
    [](void* data, zwlr_foreign_toplevel_handle_v1*, wl_array* states) {
        auto* entry = static_cast<Entry*>(data);
        entry->pending.minimised = false;
        entry->pending.active = false;
        const auto* state = static_cast<const std::uint32_t*>(states->data);
        for (size_t i = 0; i < states->size / sizeof(std::uint32_t); ++i) {
            if (state[i] == ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_MINIMIZED)
                entry->pending.minimised = true;
            else if (state[i] == ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED)
                entry->pending.active = true;
        }
    },
    [](void* data, zwlr_foreign_toplevel_handle_v1*) {
        auto* entry = static_cast<Entry*>(data);
        entry->shown = entry->pending;
        entry->described = true;
    },
    [](void* data, zwlr_foreign_toplevel_handle_v1*) {
        auto* entry = static_cast<Entry*>(data);
        entry->owner->Remove(*entry);
    },
    [](void*, zwlr_foreign_toplevel_handle_v1*, zwlr_foreign_toplevel_handle_v1*) {},
};

const zwlr_foreign_toplevel_manager_v1_listener kManagerListener = {
    [](void* data, zwlr_foreign_toplevel_manager_v1*, zwlr_foreign_toplevel_handle_v1* handle) {
        static_cast<WlrToplevels*>(data)->Add(handle);
    },
    [](void*, zwlr_foreign_toplevel_manager_v1*) {},
};

} // namespace

WlrToplevels::WlrToplevels(WaylandConnection& connection, WindowId firstId)
    : connection_(connection), nextId_(firstId) {
    const WaylandConnection::Offer offer = connection.ToplevelOffer();
    if (!offer.name)
        return;
    manager_ = static_cast<zwlr_foreign_toplevel_manager_v1*>(wl_registry_bind(
        connection.Registry(), offer.name, &zwlr_foreign_toplevel_manager_v1_interface,
        std::min(offer.version, kManagerVersion)));
    zwlr_foreign_toplevel_manager_v1_add_listener(manager_, &kManagerListener, this);
}

WlrToplevels::~WlrToplevels() {
    for (const std::unique_ptr<Entry>& entry : entries_)
        zwlr_foreign_toplevel_handle_v1_destroy(entry->handle);
    if (manager_) {
        zwlr_foreign_toplevel_manager_v1_stop(manager_);
        zwlr_foreign_toplevel_manager_v1_destroy(manager_);
        connection_.Flush();
    }
}

void WlrToplevels::Add(zwlr_foreign_toplevel_handle_v1* handle) {
    auto entry = std::make_unique<Entry>();
    entry->owner = this;
    entry->handle = handle;
    entry->pending.id = nextId_++;
    zwlr_foreign_toplevel_handle_v1_add_listener(handle, &kHandleListener, entry.get());
    entries_.push_back(std::move(entry));
}

void WlrToplevels::Remove(const Entry& entry) {
    const auto gone = std::find_if(entries_.begin(), entries_.end(),
                                   [&entry](const auto& known) { return known.get() == &entry; });
    if (gone == entries_.end())
        return;
    zwlr_foreign_toplevel_handle_v1_destroy((*gone)->handle);
    entries_.erase(gone);
}

std::vector<WlrToplevels::Toplevel> WlrToplevels::List() const {
    std::vector<Toplevel> list;
    for (const std::unique_ptr<Entry>& entry : entries_) {
        if (entry->described)
            list.push_back(entry->shown);
    }
    std::stable_partition(list.begin(), list.end(),
                          [](const Toplevel& toplevel) { return toplevel.active; });
    return list;
}

WlrToplevels::Entry* WlrToplevels::FindEntry(WindowId id) const {
    for (const std::unique_ptr<Entry>& entry : entries_) {
        if (entry->described && entry->shown.id == id)
            return entry.get();
    }
    return nullptr;
}

const WlrToplevels::Toplevel* WlrToplevels::Find(WindowId id) const {
    const Entry* entry = FindEntry(id);
    return entry ? &entry->shown : nullptr;
}

void WlrToplevels::Activate(WindowId id) {
    if (const Entry* entry = FindEntry(id); entry && connection_.Seat()) {
        zwlr_foreign_toplevel_handle_v1_activate(entry->handle, connection_.Seat());
        connection_.Roundtrip();
    }
}

void WlrToplevels::Unminimise(WindowId id) {
    if (const Entry* entry = FindEntry(id)) {
        zwlr_foreign_toplevel_handle_v1_unset_minimized(entry->handle);
        connection_.Roundtrip();
    }
}

} // namespace tw::platform
