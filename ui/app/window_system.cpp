// The window program's connection to the display, with Qt's start-up messages held back.
#include "ui/app/window_system.h"

#include "window_document/document.h"

#include <QApplication>
#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

// Collects Qt's messages while the application object is built, then replays them.
// ConnectToWindowSystem installs Hold for that time, and Hold fills the list in Held or, on a
// fatal message, ends the process with NoDisplayMessage. Afterwards PassOn gives the list to the
// earlier handler in order. HeldMessage owns copies of the strings because Qt's message context
// holds only bare pointers.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

std::vector<HeldMessage>& Held() {
    static std::vector<HeldMessage> held;
    return held;
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "kovi: %s\n", NoDisplayMessage().c_str());
        std::fflush(stderr);
        // Ends without destructors or exit handlers, as the application is only half built.
        // Returning would let Qt abort. The flush comes first because _Exit need not do it.
        std::_Exit(1);
    }
    Held().push_back({type, context.file, context.line, context.function, context.category, text});
}

void PassOn(QtMessageHandler handler) {
    for (const HeldMessage& message : Held()) {
        const QMessageLogContext context(message.file.constData(), message.line, message.function.constData(),
                                         message.category.constData());
        handler(message.type, context, message.text);
    }
    Held().clear();
}

// Memory that runs out in an event handler would end the program with the exception: instead the
// runs stop and the memory message shows, and the program goes on with its documents open.
class CKApplication final : public QApplication {
public:
    using QApplication::QApplication;

    // Only std::bad_alloc is caught; other exceptions travel on. The event then counts as not
    // handled.
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::bad_alloc&) {
            CKDocument::StopEveryRunForLackOfMemory();
            return false;
        }
    }
};

} // namespace

std::string NoDisplayMessage() {
    const QByteArray x11 = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    // When both variables are set, DISPLAY is the one named in the message.
    if (x11.isEmpty() && wayland.isEmpty())
        return "no display to show the window on (DISPLAY is not set); kovi --batch runs without one";
    return "cannot open the display \"" + (x11.isEmpty() ? wayland : x11).toStdString() +
           "\"; kovi --batch runs without one";
}

std::unique_ptr<QApplication> ConnectToWindowSystem(int& argc, char** argv) {
    const QtMessageHandler previous = qInstallMessageHandler(Hold);
    std::unique_ptr<QApplication> application = std::make_unique<CKApplication>(argc, argv);
    // Restored before the replay: a message raised during it would otherwise reach Hold and grow
    // the list that PassOn is walking.
    qInstallMessageHandler(previous);
    if (previous)
        PassOn(previous);
    NameApplication();
    return application;
}

void NameApplication() {
    QApplication::setApplicationName("Kovi");
    QApplication::setOrganizationName("Tavren");
    QApplication::setDesktopFileName(KOVI_APP_ID);
}
