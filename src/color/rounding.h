#pragma once
// The colour arithmetic is defined under upward rounding (every inexact result rounded toward
// +infinity). This guard switches the calling thread to it for one computation and restores the
// caller's mode on every exit path, so nothing else ever runs in upward mode.

#include <cfenv>

namespace tw {

class UpwardRounding {
public:
    UpwardRounding() : previous_(std::fegetround()) { std::fesetround(FE_UPWARD); }
    ~UpwardRounding() { std::fesetround(previous_); }
    UpwardRounding(const UpwardRounding&) = delete;
    UpwardRounding& operator=(const UpwardRounding&) = delete;

private:
    int previous_;
};

} // namespace tw
