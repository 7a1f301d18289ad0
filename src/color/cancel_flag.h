#pragma once

#include <atomic>

namespace tw {

// Set by one thread to ask a conversion running on another to stop; the conversion polls it
// before every row and every pixel.
using CancelFlag = std::atomic<bool>;

} // namespace tw
