// window_response: how quickly the window program answers while a simulation runs, measured end to
// end on an X server (run it under xvfb-run). It makes a document of N random bodies with the batch
// mode, then starts the window program on it, with --start and the integration thread count given,
// in a child process. The child is the window program itself (RunWindowProgram, as kovi's main runs
// it) plus a driver thread that plays the user: at random moments of the run it hands the interface
// thread a key or command, as the window system hands over input, and notes when the interface
// thread shows the result. The interface thread's own hooks note when each tick is applied and when
// each view paints. The parent reports:
//
//   menu      from the Alt+S key to the first paint of the settings menu, in ms
//   pause     from the pause command to the run's timer being stopped, in ms, and whether any tick
//             was applied after that
//   frames    ticks applied, and paints of the views that show a new tick, per second while the run
//             goes on
//   exit      from the exit command to the end of the child process, in ms
//
// With --fastest 1 the run is a fastest run (設定 → 最高速で実行); with --readouts 1 the status bar
// shows the readouts (表示 → ﾘｰﾄﾞｱｳﾄ), whose energy sums cost the run what the two runs' ticks per
// second differ by.
//
// With --document FILE the run is that document's instead of N random bodies (random bodies soon fly
// out of sight, after which a run draws nothing: a bound pair shows what drawing costs a fastest run).
//
// Usage: window_response [--bodies N] [--threads T] [--rounds R] [--seconds S] [--fastest 0|1]
//                        [--readouts 0|1] [--document FILE]
#include "res/framework_ids.h"
#include "res/resource_ids.h"
#include "ui/app/app_run.h"
#include "ui/app/window_system.h"
#include "ui/frames/child_frame.h"
#include "ui/frames/main_frame.h"
#include "ui/views/view.h"
#include "window_document/document.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

double Ms(std::int64_t nanoseconds) {
    return double(nanoseconds) / 1e6;
}

void Sleep(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

CKMainFrame* MainFrame() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* frame = qobject_cast<CKMainFrame*>(widget))
            return frame;
    return nullptr;
}

// The ticks applied to the active document since its bodies were set; -1 without one. Read on the
// interface thread, where the ticks are applied.
std::int64_t AppliedTicks() {
    CKMainFrame* frame = MainFrame();
    const CKDocument* document = frame ? frame->ActiveDocument() : nullptr;
    if (!document)
        return -1;
    const CKBodyList& bodies = document->simulation.current;
    return std::int64_t(bodies.targetTime / bodies.unitTime);
}

// What the interface thread notes; read by the driver.
struct Marks {
    std::atomic<std::int64_t> menuPainted{0};
    std::atomic<std::int64_t> ticks{0};  // ticks applied since the start
    std::atomic<std::int64_t> frames{0}; // view paints that show a new tick
};

// On the interface thread: menu paints and view paints as they happen, and the applied ticks,
// looked at every 2 ms (a tick is applied only on this thread, so the look sees each one as soon as
// the thread is free).
class Hooks : public QObject {
public:
    explicit Hooks(Marks& m) : marks(m) {
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [this] {
            const std::int64_t ticks = AppliedTicks();
            if (ticks >= 0)
                marks.ticks = ticks;
        });
        poll->start(2);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            if (qobject_cast<QMenu*>(object) && marks.menuPainted == 0)
                marks.menuPainted = Now();
            // A frame: the first paint of a view that shows a tick not shown before.
            if (qobject_cast<CKView*>(object)) {
                const std::int64_t ticks = AppliedTicks();
                if (ticks != paintedTicks) {
                    paintedTicks = ticks;
                    ++marks.frames;
                }
            }
        }
        return false;
    }

private:
    Marks& marks;
    std::int64_t paintedTicks = -1;
};

// Runs `call` on the interface thread as soon as it is free.
template <typename Call> void OnInterfaceThread(Call call) {
    QMetaObject::invokeMethod(qApp, call, Qt::QueuedConnection);
}

void Trigger(UINT id) {
    OnInterfaceThread([id] {
        if (CKMainFrame* frame = MainFrame())
            if (QAction* action = frame->Action(id))
                action->trigger();
    });
}

bool WaitFor(const std::function<bool()>& condition, int seconds) {
    const auto end = Clock::now() + std::chrono::seconds(seconds);
    while (!condition()) {
        if (Clock::now() > end)
            return false;
        Sleep(1);
    }
    return true;
}

void Drive(Marks& marks, int rounds, int seconds) {
    // Without a window manager nothing activates the main window: as a user's click would.
    OnInterfaceThread([] {
        if (CKMainFrame* frame = MainFrame()) {
            frame->activateWindow();
            frame->raise();
        }
    });
    std::mt19937 random(17);
    const auto pause = [&] { Sleep(200 + int(random() % 1300)); };
    if (!WaitFor([&] { return marks.ticks >= 2; }, 300)) {
        std::printf("error the run did not start\n");
        std::fflush(stdout);
        std::_Exit(3);
    }

    for (int round = 0; round < rounds; ++round) {
        pause();
        marks.menuPainted = 0;
        const std::int64_t key = Now();
        OnInterfaceThread([] {
            if (CKMainFrame* frame = MainFrame())
                QTest::keyClick(frame->windowHandle(), Qt::Key_S, Qt::AltModifier);
        });
        if (!WaitFor([&] { return marks.menuPainted != 0; }, 30)) {
            std::printf("error no menu\n");
            continue;
        }
        std::printf("menu %.1f\n", Ms(marks.menuPainted - key));
        OnInterfaceThread([] {
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        });
        Sleep(50);
    }

    static std::atomic<std::int64_t> stopped{0};
    static std::atomic<std::int64_t> ticksAtStop{0};
    for (int round = 0; round < rounds; ++round) {
        pause();
        stopped = 0;
        const std::int64_t command = Now();
        OnInterfaceThread([] {
            CKMainFrame* frame = MainFrame();
            frame->Action(res::ID_SETTINGS_PAUSE)->trigger();
            CKDocument* document = frame->ActiveDocument();
            if (document && !document->simulation.runTimer.IsRunning()) {
                const CKBodyList& bodies = document->simulation.current;
                ticksAtStop = std::int64_t(bodies.targetTime / bodies.unitTime);
                stopped = Now();
            }
        });
        WaitFor([&] { return stopped != 0; }, 30);
        // Longer than a tick: a tick in flight at the pause must not be applied.
        Sleep(2500);
        std::printf("pause %.1f after %lld\n", Ms(stopped - command),
                    static_cast<long long>(marks.ticks - ticksAtStop));
        const std::int64_t before = marks.ticks;
        Trigger(res::ID_SETTINGS_START);
        WaitFor([&] { return marks.ticks > before; }, 60);
    }

    const std::int64_t ticks0 = marks.ticks;
    const std::int64_t frames0 = marks.frames;
    const std::int64_t from = Now();
    Sleep(seconds * 1000);
    const double elapsed = Ms(Now() - from) / 1000;
    std::printf("frames %.2f ticks/s %.2f frames/s\n", double(marks.ticks - ticks0) / elapsed,
                double(marks.frames - frames0) / elapsed);

    pause();
    std::printf("exit-command %lld\n", static_cast<long long>(Now()));
    std::fflush(stdout);
    Trigger(res::ID_APP_EXIT);
}

int Child(int argc, char** argv, const std::string& document, int rounds, int seconds) {
    QApplication application(argc, argv);
    NameApplication();
    Marks marks;
    Hooks hooks(marks);
    application.installEventFilter(&hooks);
    std::thread driver([&] { Drive(marks, rounds, seconds); });
    driver.detach();
    return EndWindowProgram(RunWindowProgram(application, {"--start", document}));
}

int Parent(int bodies, int threads, int rounds, int seconds, bool fastest, bool readouts,
           const std::string& given, const char* self) {
    QTemporaryDir dir;
    const QString document = given.empty() ? dir.filePath("bodies.Kvi") : QString::fromStdString(given);
    if (given.empty()) {
        QProcess batch;
        batch.start(KOVI_PROGRAM,
                    {"--batch", "--random", QString::number(bodies), "--seed", "1", "--out", document});
        if (!batch.waitForFinished(120000) || batch.exitCode() != 0) {
            std::fprintf(stderr, "window_response: the batch mode failed\n");
            return 1;
        }
    }
    QFile registry(dir.filePath("registry.txt"));
    if (!registry.open(QIODevice::WriteOnly))
        return 1;
    registry.write(QString("[HKEY_CURRENT_USER\\Software\\Tavren\\Kovi\\Integration]\n\"Threads\"=dword:%1\n")
                       .arg(threads, 8, 16, QChar('0'))
                       .toUtf8());
    if (readouts)
        registry.write("[HKEY_CURRENT_USER\\Software\\Tavren\\Kovi\\Viewing]\n\"Readouts\"=dword:00000001\n");
    if (fastest)
        registry.write("[HKEY_CURRENT_USER\\Software\\Tavren\\Kovi\\Run]\n\"Fastest\"=dword:00000001\n");
    registry.close();
    QDir(dir.path()).mkdir("runtime");
    QFile::setPermissions(dir.filePath("runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QDir(dir.path()).mkdir("config");

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("KOVI_REGISTRY_FILE", registry.fileName());
    environment.insert("XDG_RUNTIME_DIR", dir.filePath("runtime"));
    environment.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    environment.insert("QT_QPA_PLATFORM", "xcb");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(self, {"--child", document, QString::number(rounds), QString::number(seconds)});
    const std::string what = given.empty() ? std::to_string(bodies) + " bodies" : given;
    std::printf("%s, %d integration threads%s%s\n", what.c_str(), threads, fastest ? ", fastest run" : "",
                readouts ? ", readouts" : "");
    std::vector<double> menus, pauses;
    long long exitCommand = 0;
    while (child.state() != QProcess::NotRunning || child.canReadLine()) {
        if (!child.canReadLine() && !child.waitForReadyRead(100))
            continue;
        const std::string line = child.readLine().trimmed().toStdString();
        std::printf("  %s\n", line.c_str());
        std::fflush(stdout);
        double value = 0;
        if (std::sscanf(line.c_str(), "menu %lf", &value) == 1)
            menus.push_back(value);
        else if (std::sscanf(line.c_str(), "pause %lf", &value) == 1)
            pauses.push_back(value);
        else if (std::sscanf(line.c_str(), "exit-command %lld", &exitCommand) == 1) {
            child.waitForFinished(60000);
            std::printf("exit %.1f ms (status %d)\n", Ms(Now() - exitCommand), child.exitCode());
            break;
        }
    }
    const auto summary = [](const char* name, std::vector<double> values) {
        if (values.empty())
            return;
        std::sort(values.begin(), values.end());
        std::printf("%s: median %.1f ms, worst %.1f ms of %zu\n", name, values[values.size() / 2],
                    values.back(), values.size());
    };
    summary("menu", menus);
    summary("pause", pauses);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 4 && args[0] == "--child")
        return Child(argc, argv, args[1], std::stoi(args[2]), std::stoi(args[3]));
    int bodies = 9999, threads = 2, rounds = 10, seconds = 15;
    bool fastest = false;
    bool readouts = false;
    std::string document;
    for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
        const int value = std::atoi(args[i + 1].c_str());
        if (args[i] == "--bodies")
            bodies = value;
        else if (args[i] == "--threads")
            threads = value;
        else if (args[i] == "--rounds")
            rounds = value;
        else if (args[i] == "--seconds")
            seconds = value;
        else if (args[i] == "--fastest")
            fastest = value != 0;
        else if (args[i] == "--readouts")
            readouts = value != 0;
        else if (args[i] == "--document")
            document = args[i + 1];
    }
    QCoreApplication application(argc, argv);
    return Parent(bodies, threads, rounds, seconds, fastest, readouts, document, argv[0]);
}
