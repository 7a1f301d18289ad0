#pragma once
// A folder that only the current user can enter, for rendezvous files between the user's own
// processes that nobody else may open, replace or block.

#include <QString>

namespace tw::platform {

// XDG_RUNTIME_DIR when it is private, else a private folder "tintwise-<uid>" in the temporary
// folder, created when missing. Empty when neither can be had (for example when another user
// owns that name).
QString PrivateFolder();

} // namespace tw::platform
