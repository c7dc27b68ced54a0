#include "app/window_signals.h"

#include "app/batch_signals.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The handler hands the signal to the event loop through a pipe (the only safe way out of a
// handler); the loop then closes the windows.
int pipeEnds[2] = {-1, -1};
std::atomic<int> received{0};
constexpr int kRetryMilliseconds = 10;

extern "C" void OnWindowSignal(int signal) {
    int expected = 0;
    if (!received.compare_exchange_strong(expected, signal))
        EndOnSignal(signal);
    const unsigned char byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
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
    struct sigaction action {};
    action.sa_handler = OnWindowSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}

int CKWindowSignals::Received() const {
    return received.load();
}
