// How the program ends on a signal while it may be saving. SIGTERM, SIGINT and SIGHUP remove the
// temporary file of a save in progress (the file being replaced stays as it was), write one line to
// standard error and exit with status 1, or 130 for SIGINT. SIGXFSZ is ignored, so that a write
// beyond the file size limit fails like a write to a full disk and is reported as one.
#pragma once

// Installs the handling above for the batch mode, which ends at once.
void InstallBatchSignals();

// Ignores SIGXFSZ; for the window program, which handles the other signals itself.
void IgnoreFileSizeSignal();

// What the batch mode's handler does: removes the temporary files, writes the line for `signal` and
// exits. Async-signal-safe.
[[noreturn]] void EndOnSignal(int signal) noexcept;

// The exit status for a termination signal: 130 for SIGINT, 1 otherwise; and the line that says so.
int SignalExitStatus(int signal);
const char* SignalLine(int signal);
