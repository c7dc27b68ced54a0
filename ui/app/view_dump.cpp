// Writing the views' pixels for the tests and for screenshots.
#include "ui/app/view_dump.h"

#include "platform/core/one_line.h"
#include "platform/qt/file_names.h"
#include "platform/qt/image_file.h"
#include "res/resource_ids.h"
#include "ui/app/app_options.h"
#include "ui/app/dialog_dump.h"
#include "ui/frames/child_frame.h"
#include "ui/frames/energy_graph_window.h"
#include "ui/frames/main_frame.h"
#include "ui/views/anaglyph_panes.h"
#include "ui/views/pixel_painting.h"
#include "ui/views/view.h"
#include "window_document/document.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <utility>
#include <vector>

namespace {

// Runs a screenshot session as a chain of timers and signals, so that the event loop keeps
// painting between steps. Begin polls until the main window is exposed, and OnShown writes the
// first pictures and starts the run. OnPass counts drawing passes up to the wanted one, then
// pauses the run and has the second set and perhaps the graph written. The failed flag gathers
// errors along the way, and Finish turns it into the exit status.
constexpr int kPollMilliseconds = 20;
// Time for the paints of the last drawing pass to reach the screen.
constexpr int kSettleMilliseconds = 200;
// How long the graph may take to show the run's last message.
constexpr int kGraphWaitMilliseconds = 30000;

} // namespace

QImage GrabFromScreen(QWidget& widget) {
    QWidget* window = widget.window();
    const QPoint origin = widget.mapTo(window, QPoint(0, 0));
    if (QScreen* screen = window->screen()) {
        const QPixmap shot =
            screen->grabWindow(window->winId(), origin.x(), origin.y(), widget.width(), widget.height());
        // Compared in device-independent units: on a screen with ratio 2, a 400x300 widget yields
        // 800x600 pixels and still matches. A missing or clipped grab falls through to the
        // widget's own rendering.
        if (!shot.isNull() && shot.deviceIndependentSize().toSize() == widget.size())
            return shot.toImage();
    }
    return widget.grab().toImage();
}

// The main frame becomes the parent and deletes this object, so the code that creates it need not.
// The option values are copied, so options need not outlive the constructor.
CKViewDump::CKViewDump(CKMainFrame& mainFrame, const CKAppOptions& options)
    : QObject(&mainFrame), frame(mainFrame), directory(QString::fromStdString(options.dumpDirectory)),
      passesWanted(options.dumpAfter), start(options.start), dialog(options.dumpDialog),
      graph(options.dumpGraph) {}

void CKViewDump::Begin() {
    auto* poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [this, poll] {
        // The window handle is null until the native window exists, so both conditions are polled.
        const QWindow* window = frame.windowHandle();
        if (!window || !window->isExposed())
            return;
        // Deleted later because this lambda is running from the timer's own signal.
        poll->deleteLater();
        QTimer::singleShot(kSettleMilliseconds, this, &CKViewDump::OnShown);
    });
    poll->start(kPollMilliseconds);
}

CKView* CKViewDump::Pane(int column) const {
    const CKChildFrame* child = frame.ActiveChildFrame();
    return child ? child->Pane(column) : nullptr;
}

void CKViewDump::OnShown() {
    const bool dumping = !directory.isEmpty();
    // The dialog is opened only after the first pictures succeeded, and an id of 0 means none.
    // DumpDialog returns once the dialog has closed, so the run cannot start under it.
    if (dumping && WriteViews(0) && dialog)
        failed = !DumpDialog(frame, dialog, directory);
    // Without a run to start, the first pictures are the whole job. A failure also ends here,
    // before any run begins.
    if (dumping && (failed || !start)) {
        Finish();
        return;
    }
    if (!start)
        return;
    // Connected before the start command is triggered, so that the first pass is counted.
    if (dumping && Pane(1))
        connect(Pane(1), &CKView::released, this, &CKViewDump::OnPass);
    if (graph)
        OpenGraph();
    if (QAction* action = frame.Action(res::ID_SETTINGS_START))
        action->trigger();
}

void CKViewDump::OnPass() {
    // With passesWanted 3, the first two signals return here and the third goes on.
    if (++passes != passesWanted)
        return;
    // Further passes must not raise the count, because passes also names the second pictures and
    // the graph file.
    disconnect(Pane(1), &CKView::released, this, &CKViewDump::OnPass);
    if (QAction* action = frame.Action(res::ID_SETTINGS_PAUSE))
        action->trigger();
    QTimer::singleShot(kSettleMilliseconds, this, [this] {
        if (WriteViews(passes) && graph)
            WriteGraphWhenSampled(0);
        else
            Finish();
    });
}

void CKViewDump::OpenGraph() {
    QAction* action = frame.Action(res::ID_VIEW_ENERGY_GRAPH);
    const CKChildFrame* child = frame.ActiveChildFrame();
    if (!action || !child)
        return;
    action->trigger();
    CKEnergyGraphWindow* window = child->EnergyGraph();
    const QScreen* screen = frame.screen();
    if (!window || !screen)
        return;
    // Beside the main window, or under it, so that the window's pictures show the main window alone.
    const QRect room = screen->availableGeometry();
    const QRect main = frame.frameGeometry();
    // QRect's right() is the last column inside, hence the + 1. A main window ending at column 799
    // and a graph 400 wide need 1200, which fits a screen of 1280 but not one of 1024. If there is
    // no room below either, the graph stays where it opened.
    if (main.right() + 1 + window->width() <= room.right() + 1)
        window->move(main.right() + 1, main.top());
    else if (main.bottom() + 1 + window->height() <= room.bottom() + 1)
        window->move(main.left(), main.bottom() + 1);
}

// Calls itself through a timer, adding 20 ms to waitedMs each time until the limit. The window and
// document are looked up again on each call, since they may have closed in between.
void CKViewDump::WriteGraphWhenSampled(int waitedMs) {
    const CKChildFrame* child = frame.ActiveChildFrame();
    CKEnergyGraphWindow* window = child ? child->EnergyGraph() : nullptr;
    const CKDocument* document = frame.ActiveDocument();
    if (!window || !document) {
        std::fprintf(stderr, "kovi: the energy graph is not open\n");
        failed = true;
        Finish();
        return;
    }
    const auto& samples = window->Series().Samples();
    // The graph has caught up when its newest sample carries the simulation's current message
    // count.
    const bool sampled = !samples.empty() && samples.back().messages == document->simulation.Messages();
    if (!sampled && waitedMs < kGraphWaitMilliseconds) {
        QTimer::singleShot(kPollMilliseconds, this,
                           [this, waitedMs] { WriteGraphWhenSampled(waitedMs + kPollMilliseconds); });
        return;
    }
    if (!sampled)
        std::fprintf(stderr,
                     "kovi: the energy graph has not sampled the last message; writing it as it is\n");
    // Time for the chart to lay out its last sample.
    QTimer::singleShot(kSettleMilliseconds, this, [this, window = QPointer<CKEnergyGraphWindow>(window)] {
        const QString path = QString("%1/graph-%2.png").arg(directory).arg(passes);
        if (!window || !SavePngFile(window->Picture(), path))
            failed = true;
        Finish();
    });
}

void CKViewDump::Finish() {
    frame.close();
    if (failed)
        QCoreApplication::exit(1);
}

bool CKViewDump::WriteViews(unsigned count) {
    if (!QDir().mkpath(directory)) {
        std::fprintf(stderr, "kovi: cannot make the directory %s\n", OneLine(ToFileName(directory)).c_str());
        failed = true;
        return false;
    }
    // Under the anaglyph picture the screen shows neither view: their own pixels are written, and
    // the picture as the screen shows it.
    const CKChildFrame* child = frame.ActiveChildFrame();
    CKAnaglyphPanes* anaglyph = child ? child->AnaglyphPanes() : nullptr;
    // A missing pane gives a null image. The main frame is no CKView, so it is grabbed from the
    // screen even in anaglyph viewing.
    const auto shotOf = [anaglyph](QWidget* widget) {
        const auto* view = qobject_cast<const CKView*>(widget);
        return !widget            ? QImage()
               : anaglyph && view ? ImageOverPixels(view->Pixels())
                                  : GrabFromScreen(*widget);
    };
    std::vector<std::pair<QWidget*, const char*>> shots = {
        {Pane(0), "left"}, {Pane(1), "right"}, {&frame, "window"}};
    if (anaglyph)
        shots.emplace_back(&anaglyph->Picture(), "anaglyph");
    // Stops at the first picture that fails, leaving those already written on disk. A count of 3
    // gives left-3.png, right-3.png and window-3.png.
    for (const auto& [widget, name] : shots) {
        const QString path = QString("%1/%2-%3.png").arg(directory, name).arg(count);
        if (!SavePngFile(shotOf(widget), path)) {
            failed = true;
            return false;
        }
    }
    return true;
}
