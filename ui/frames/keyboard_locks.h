// The state of the lock keys (caps, num and scroll lock), for the status bar's indicators. Known on
// an X11 display through its keyboard extension; elsewhere (another platform, no display) there is
// no answer and the indicators stay blank.
#pragma once

#include <optional>

struct LockKeyState {
    bool capsLock = false;
    bool numLock = false;
    bool scrollLock = false;
};

std::optional<LockKeyState> QueryLockKeys();
