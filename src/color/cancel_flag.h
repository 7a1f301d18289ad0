#pragma once

#include <atomic>

namespace tw {

// Set by one thread to ask a conversion running on another to stop; the conversion polls it
// before every row, so that the loops over the pixels of a row stay free of atomic loads.
using CancelFlag = std::atomic<bool>;

} // namespace tw
