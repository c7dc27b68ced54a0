// The application under test: CKApp started as the window program starts it, without the event
// loop, in a registry sandbox and runtime and settings directories of its own (so that no other Kovi
// is reached), with message boxes recorded and file dialogs answered by the test.
#pragma once

#include "platform/qt/file_dialog.h"
#include "tests/platform/qt/support/recorders.h"
#include "tests/platform/qt/support/registry_sandbox.h"
#include "ui/app/app.h"
#include "ui/app/app_options.h"
#include "ui/frames/child_frame.h"
#include "ui/frames/main_frame.h"
#include "ui/views/view.h"
#include "window_document/document.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QTemporaryDir>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AppTest : public testing::Test {
public:
    // How long a wait for an event may last before the test fails: reached only when the event never
    // comes, however slow and busy the machine.
    static constexpr int kEventDeadlineMs = 60000;

protected:
    AppTest();
    ~AppTest() override;

    // Starts the application; the test fails when InitInstance does.
    CKApp& Start(const CKAppOptions& options = {});
    // Ends it as the end of the program does, with its windows and documents.
    void Stop();

    CKMainFrame& Frame() { return *app->MainFrame(); }
    CKChildFrame& ActiveChild();
    CKDocument& ActiveDocument();
    std::size_t DocumentCount();

    // The command's action, triggered as a menu item, button or key triggers it.
    void Trigger(UINT id);
    bool Enabled(UINT id);
    // Lets queued events, timers and deferred deletions run for the given time.
    static void Wait(int milliseconds);
    // Waits until the integration thread has no tick left and every computed tick has come back.
    static void WaitForTicks();

    // The active document's views: a full repaint of a view of this size for the eye, drawn apart
    // from the window; a run until the right pane has had `passes` drawing passes, then paused.
    CPixelImage Repainted(const CKView& view, Eye eye);
    void RunPasses(int passes);
    // A copy of the pixels as an image.
    static QImage ImageOf(const CPixelImage& pixels);
    // Empty when the images are equal; otherwise how many pixels differ and the first of them.
    static std::string PixelDifference(const CPixelImage& shown, const CPixelImage& expected);

    // A path in the test's own folder.
    std::string PathOf(const char* name) const;
    static QByteArray Contents(const std::string& path);

    RegistrySandbox sandbox;
    MessageRecorder messages;
    // The answers of the next file dialogs, in order; nothing for a cancelled dialog.
    std::deque<std::optional<std::string>> fileAnswers;
    std::vector<FileDialogRequest> fileRequests;
    std::unique_ptr<CKApp> app;

private:
    QTemporaryDir folder;
    QTemporaryDir runtime;
    QTemporaryDir config;
    QByteArray previousRuntime;
    QByteArray previousConfig;
    FileDialogPresenter previousPresenter;
};
