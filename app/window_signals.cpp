#include "app/window_signals.h"

#include "app/batch_signals.h"
#include "platform/core/temporary_files.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <semaphore.h>
#include <thread>
#include <unistd.h>

namespace {

// The handler hands the signal to the event loop through a pipe (the only safe way out of a
// handler); the loop then closes the windows.
int pipeEnds[2] = {-1, -1};
std::atomic<int> received{0};
constexpr int kRetryMilliseconds = 10;
// How long the event loop has to close the windows before the program ends without it: the main
// thread may be busy (reading a file, in a message box that does not answer) and never get there.
constexpr auto kSecondChance = std::chrono::milliseconds(700);
// Posted by the handler (sem_post may be called there) to wake the second chance.
sem_t signalled;
// Whoever writes the signal's line first, the main thread or the second chance, writes it alone.
std::atomic<bool> lineClaimed{false};

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "a signal handler uses them");

void WriteLineOnce(int signal) noexcept {
    if (lineClaimed.exchange(true))
        return;
    const char* line = SignalLine(signal);
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line, std::strlen(line));
}

// Ends the program at once, as the batch mode ends on a signal. Async-signal-safe.
[[noreturn]] void EndNow(int signal) noexcept {
    TemporaryFiles::RemoveAll();
    WriteLineOnce(signal);
    ::_exit(SignalExitStatus(signal));
}

extern "C" void OnWindowSignal(int signal) {
    int expected = 0;
    if (!received.compare_exchange_strong(expected, signal))
        EndNow(signal);
    const unsigned char byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
    ::sem_post(&signalled);
}

void SecondChance() {
    while (::sem_wait(&signalled) != 0) {
    }
    std::this_thread::sleep_for(kSecondChance);
    EndNow(received.load());
}

// Closes the windows from the main event loop only: a message box or dialog open at the signal runs
// an event loop of its own, and the code that opened it still needs its document and window when it
// returns. So the modal window is closed (as its cancel would) and the close tried again once the
// program is back in the main loop.
void CloseWhenUnwound() {
    if (QThread::currentThread()->loopLevel() > 1) {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
        QTimer::singleShot(kRetryMilliseconds, qApp, CloseWhenUnwound);
        return;
    }
    QApplication::closeAllWindows();
    QApplication::quit();
}

} // namespace

CKWindowSignals::CKWindowSignals(QApplication& application) {
    IgnoreFileSizeSignal();
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, &application);
    QObject::connect(notifier, &QSocketNotifier::activated, &application, [notifier] {
        notifier->setEnabled(false);
        CloseWhenUnwound();
    });
    if (::sem_init(&signalled, 0, 0) == 0)
        std::thread(SecondChance).detach();
    struct sigaction action {};
    action.sa_handler = OnWindowSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}

int CKWindowSignals::Received() const {
    return received.load();
}

void CKWindowSignals::WriteLine() const {
    if (const int signal = received.load())
        WriteLineOnce(signal);
}
