// Writing a dialog's pixels for screenshots and the end-to-end test.
#include "ui/app/dialog_dump.h"

#include "platform/qt/dialog.h"
#include "platform/qt/image_file.h"
#include "res/framework_ids.h"
#include "ui/app/view_dump.h"
#include "ui/dialogs/dialog_table.h"
#include "ui/frames/main_frame.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace {

using namespace res;

constexpr int kPollMilliseconds = 20;
// Time for the dialog's first paint to reach the screen.
constexpr int kSettleMilliseconds = 200;

UINT CommandOpening(UINT dialogId) {
    const CKDialogRow* dialog = FindDialog(dialogId);
    return dialog ? dialog->command : 0;
}

// The modal dialog or message box, once it is on the screen.
QDialog* ShownModalDialog() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    const QWindow* window = dialog ? dialog->windowHandle() : nullptr;
    return window && window->isExposed() ? dialog : nullptr;
}

bool IsTheDialog(const QDialog& dialog, UINT dialogId) {
    const auto* built = qobject_cast<const CDialog*>(&dialog);
    return built && built->TemplateId() == dialogId;
}

bool WritePictures(QDialog& dialog, CKMainFrame& frame, UINT dialogId, const QString& directory) {
    const QString path = QString("%1/dialog-%2").arg(directory).arg(dialogId);
    return SavePngFile(GrabFromScreen(dialog), path + ".png") &&
           SavePngFile(GrabFromScreen(frame), path + "-window.png");
}

} // namespace

bool DumpDialog(CKMainFrame& frame, UINT dialogId, const QString& directory) {
    QAction* action = frame.Action(CommandOpening(dialogId));
    if (!action || !action->isEnabled()) {
        std::fprintf(stderr, "kovi: the command that opens dialog %u is not enabled\n", dialogId);
        return false;
    }
    bool shown = false;
    bool written = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        const QPointer<QDialog> dialog = ShownModalDialog();
        if (!dialog)
            return;
        poll.stop();
        shown = IsTheDialog(*dialog, dialogId);
        // Another dialog or a message box is closed at once, so that the program still ends.
        QTimer::singleShot(shown ? kSettleMilliseconds : 0, dialog, [&, dialog] {
            if (shown)
                written = WritePictures(*dialog, frame, dialogId, directory);
            dialog->reject(); // as Escape does
        });
    });
    poll.start(kPollMilliseconds);
    action->trigger(); // runs the dialog modally: returns once it has closed
    if (!shown)
        std::fprintf(stderr, "kovi: the command did not open dialog %u\n", dialogId);
    return written;
}
