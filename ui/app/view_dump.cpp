// Writing the views' pixels for the tests and for screenshots.
#include "ui/app/view_dump.h"

#include "platform/core/one_line.h"
#include "platform/qt/file_names.h"
#include "platform/qt/image_file.h"
#include "res/resource_ids.h"
#include "ui/app/app_options.h"
#include "ui/app/dialog_dump.h"
#include "ui/frames/child_frame.h"
#include "ui/frames/main_frame.h"
#include "ui/views/anaglyph_panes.h"
#include "ui/views/pixel_painting.h"
#include "ui/views/view.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <utility>
#include <vector>

namespace {

constexpr int kPollMilliseconds = 20;
// Time for the paints of the last drawing pass to reach the screen.
constexpr int kSettleMilliseconds = 200;

} // namespace

QImage GrabFromScreen(QWidget& widget) {
    QWidget* window = widget.window();
    const QPoint origin = widget.mapTo(window, QPoint(0, 0));
    if (QScreen* screen = window->screen()) {
        const QPixmap shot =
            screen->grabWindow(window->winId(), origin.x(), origin.y(), widget.width(), widget.height());
        if (!shot.isNull() && shot.deviceIndependentSize().toSize() == widget.size())
            return shot.toImage();
    }
    return widget.grab().toImage();
}

CKViewDump::CKViewDump(CKMainFrame& mainFrame, const CKAppOptions& options)
    : QObject(&mainFrame), frame(mainFrame), directory(QString::fromStdString(options.dumpDirectory)),
      passesWanted(options.dumpAfter), start(options.start), dialog(options.dumpDialog) {}

void CKViewDump::Begin() {
    auto* poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [this, poll] {
        const QWindow* window = frame.windowHandle();
        if (!window || !window->isExposed())
            return;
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
    if (dumping && WriteViews(0) && dialog)
        failed = !DumpDialog(frame, dialog, directory);
    if (dumping && (failed || !start)) {
        Finish();
        return;
    }
    if (!start)
        return;
    if (dumping && Pane(1))
        connect(Pane(1), &CKView::released, this, &CKViewDump::OnPass);
    if (QAction* action = frame.Action(res::ID_SETTINGS_START))
        action->trigger();
}

void CKViewDump::OnPass() {
    if (++passes != passesWanted)
        return;
    disconnect(Pane(1), &CKView::released, this, &CKViewDump::OnPass);
    if (QAction* action = frame.Action(res::ID_SETTINGS_PAUSE))
        action->trigger();
    QTimer::singleShot(kSettleMilliseconds, this, [this] {
        WriteViews(passes);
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
    for (const auto& [widget, name] : shots) {
        const QString path = QString("%1/%2-%3.png").arg(directory, name).arg(count);
        if (!SavePngFile(shotOf(widget), path)) {
            failed = true;
            return false;
        }
    }
    return true;
}
