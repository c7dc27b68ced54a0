// The temporary files of the saves in progress, so that a termination signal can remove them before
// the process ends. A signal handler may call RemoveAll(): it only reads fixed slots and unlinks.
#pragma once

#include <string>

namespace TemporaryFiles {

// Records a temporary file; returns its slot, or -1 when the path cannot be recorded (too long, or
// every slot in use, or the process is already ending), in which case a signal leaves it behind.
int Register(const std::string& path);
// Forgets a slot from Register (a no-op for -1); the file itself is left alone.
void Release(int slot);
// Unlinks every recorded file and refuses further registrations. Async-signal-safe.
void RemoveAll() noexcept;

} // namespace TemporaryFiles
