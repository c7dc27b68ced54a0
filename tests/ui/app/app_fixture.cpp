// The application fixture.
#include "tests/ui/app/app_fixture.h"

#include "platform/core/device_context.h"
#include "platform/qt/doc_template.h"
#include "res/resource_ids.h"
#include "simulation/tick_thread.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QMdiArea>
#include <QSignalSpy>
#include <QTest>

#include <cstdio>

// The old values are read in the initialisers, before the body overwrites them. The variables have
// to be set here, ahead of Start, so that the application already finds the test's own directories
// when it starts.
AppTest::AppTest() : previousRuntime(qgetenv("XDG_RUNTIME_DIR")), previousConfig(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    previousPresenter = SetFileDialogPresenter([this](const FileDialogRequest& request) {
        fileRequests.push_back(request);
        // With no answer queued the dialog counts as cancelled, so an unexpected one cannot block
        // the test; its request is recorded all the same.
        if (fileAnswers.empty())
            return std::optional<std::string>();
        const std::optional<std::string> answer = fileAnswers.front();
        fileAnswers.pop_front();
        return answer;
    });
}

// The application goes first, while the presenter and directories it runs with are still in place.
// The presenter must then be replaced because it captures this fixture.
AppTest::~AppTest() {
    Stop();
    SetFileDialogPresenter(previousPresenter);
    qputenv("XDG_RUNTIME_DIR", previousRuntime);
    qputenv("XDG_CONFIG_HOME", previousConfig);
}

// The checks are EXPECTs because gtest's ASSERT macros need a function that returns void. Events
// queued during the start are handled before the test gets the application.
CKApp& AppTest::Start(const CKAppOptions& options) {
    app = std::make_unique<CKApp>();
    EXPECT_TRUE(app->InitApplication());
    EXPECT_TRUE(app->InitInstance(options));
    QCoreApplication::processEvents();
    return *app;
}

// May be called twice or without Start, since resetting an empty pointer does nothing; the
// destructor relies on this. Deferred deletions are sent by hand because no event loop is running
// to carry them out.
void AppTest::Stop() {
    app.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A tick of a closed window may still be integrating; the next test must not meet it.
    WaitForTicks();
}

CKChildFrame& AppTest::ActiveChild() {
    CKChildFrame* frame = Frame().ActiveChildFrame();
    EXPECT_NE(frame, nullptr);
    return *frame;
}

CKDocument& AppTest::ActiveDocument() {
    CKDocument* document = Frame().ActiveDocument();
    EXPECT_NE(document, nullptr);
    return *document;
}

std::size_t AppTest::DocumentCount() {
    return app->DocTemplate().Documents().size();
}

// A failed ASSERT leaves only this function, and the calling test goes on. A disabled QAction
// ignores trigger(), so a test that depends on the command should check Enabled first.
void AppTest::Trigger(UINT id) {
    QAction* action = Frame().Action(id);
    ASSERT_NE(action, nullptr) << id;
    action->trigger();
}

bool AppTest::Enabled(UINT id) {
    // Refreshes the actions first, so that the answer reflects the present state and not that of
    // the last update.
    Frame().UpdateCommandUI();
    const QAction* action = Frame().Action(id);
    return action && action->isEnabled();
}

void AppTest::Wait(int milliseconds) {
    QTest::qWait(milliseconds);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void AppTest::WaitForTicks() {
    EXPECT_TRUE(QTest::qWaitFor([] { return !CKTickThread::Instance().Busy(); }, kEventDeadlineMs));
    // The thread can be idle while its last results are still queued for this one; this delivers
    // them.
    QCoreApplication::processEvents();
}

std::string AppTest::PathOf(const char* name) const {
    // Only joins the names and creates no file; the folder is removed together with the fixture.
    return folder.filePath(name).toStdString();
}

// Draws the active document into a new image, so nothing that earlier passes left in the window is
// in it. The view gives only the size and must belong to the active document for a comparison to
// mean anything.
CPixelImage AppTest::Repainted(const CKView& view, Eye eye) {
    CKSimulation& simulation = ActiveDocument().simulation;
    CPixelImage image(view.width(), view.height(), simulation.leftColors.background);
    CImageDC dc(image);
    simulation.DrawAll(dc, eye);
    return image;
}

void AppTest::RunPasses(int passes) {
    // The spy is connected before the start so that no pass goes uncounted.
    QSignalSpy drawn(ActiveChild().Pane(1), &CKView::released);
    Trigger(res::ID_SETTINGS_START);
    // The time limit applies to each wait for a further pass, not to the whole run. More passes
    // than asked for may arrive, and a tick may still be under way after the pause, so callers
    // that compare pixels call WaitForTicks next.
    while (drawn.count() < passes)
        ASSERT_TRUE(drawn.wait(10000));
    Trigger(res::ID_SETTINGS_PAUSE);
}

QImage AppTest::ImageOf(const CPixelImage& pixels) {
    // This QImage merely borrows the buffer; the copy gives the result its own pixels, so it can
    // outlive the source.
    return QImage(reinterpret_cast<const uchar*>(pixels.Bits()), pixels.Width(), pixels.Height(),
                  pixels.Width() * 4, QImage::Format_RGB32)
        .copy();
}

std::string AppTest::PixelDifference(const CPixelImage& shown, const CPixelImage& expected) {
    // Must come first, as the loops use the coordinates of one image to read both.
    if (shown.Width() != expected.Width() || shown.Height() != expected.Height())
        return "the sizes differ";
    int differing = 0;
    std::string first;
    for (int y = 0; y < shown.Height(); ++y)
        for (int x = 0; x < shown.Width(); ++x) {
            const COLORREF a = shown.GetPixel(x, y);
            const COLORREF b = expected.GetPixel(x, y);
            if (a == b)
                continue;
            // Counts every difference but describes only the first in row order. The values are
            // COLORREFs, so RGB(1, 2, 3) prints as 030201, blue first.
            if (differing++ == 0) {
                char text[80];
                std::snprintf(text, sizeof text, "pixel %d,%d is %06X, not %06X", x, y, unsigned(a),
                              unsigned(b));
                first = text;
            }
        }
    return differing == 0 ? std::string() : std::to_string(differing) + " pixels differ; " + first;
}

QByteArray AppTest::Contents(const std::string& path) {
    QFile file(QString::fromStdString(path));
    // A file that cannot be opened gives the same empty result as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
