/*
 * Ends the process from inside a signal handler: the temporary files go first, then one fixed line
 * is written and the exit status derived from the signal.
 */
#include "app/batch_signals.h"

#include "platform/core/temporary_files.h"

#include <csignal>
#include <cstring>
#include <unistd.h>

namespace {

extern "C" void OnTerminationSignal(int signal) {
    EndOnSignal(signal);
}

} // namespace

const char* SignalLine(int signal) {
    switch (signal) {
    case SIGINT:
        return "kovi: stopped by SIGINT\n";
    case SIGHUP:
        return "kovi: stopped by SIGHUP\n";
    default:
        return "kovi: stopped by SIGTERM\n";
    }
}

int SignalExitStatus(int signal) {
    return signal == SIGINT ? 130 : 1;
}

// Uses write and _exit because stdio and exit's cleanup handlers must not run inside a signal
// handler.
void EndOnSignal(int signal) noexcept {
    TemporaryFiles::RemoveAll();
    const char* line = SignalLine(signal);
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line, std::strlen(line));
    ::_exit(SignalExitStatus(signal));
}

void IgnoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

void InstallBatchSignals() {
    IgnoreFileSizeSignal();
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    // Blocks all three signals while the handler runs, so a second one cannot interrupt the
    // removal.
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&action.sa_mask, signal);
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}
