// The main window's placement from one run to the next, through the registry store: saved when the
// main window closes (before its documents close, in the same rewrite of the file), restored at
// start-up with the start-up show command.
#include "tests/ui/app/app_fixture.h"

#include "platform/qt/window_placement.h"
#include "res/framework_ids.h"
#include "tests/platform/qt/support/rewrite_counter.h"

#include <QTest>

namespace {

using namespace res;

// Runs the application several times in one process over the same sandboxed settings and compares
// the main window's geometry and state from one run to the next. CloseMainWindow closes the frame
// before it stops the application, because the close is what saves the placement. A bare Stop ends
// a run and leaves the stored placement as it was. WithShow builds the options for a run that
// starts with a given show command.
class MainWindowPlacement : public AppTest {
protected:
    void CloseMainWindow() {
        Frame().close();
        Stop();
    }
    CKAppOptions WithShow(int command) {
        CKAppOptions options;
        options.showCommand = command;
        return options;
    }
};

TEST_F(MainWindowPlacement, FirstStartHasNoPlacementAndTheFirstCloseWritesIt) {
    Start();
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_FALSE(sandbox.Text().contains("Placement"));
    CloseMainWindow();
    const QByteArray text = sandbox.Text();
    for (const char* value :
         {"Main Window\\Placement]", "表示状態", "ﾌﾗｸﾞ", "ｱｲｺﾝ位置", "最大表示位置", "通常位置"})
        EXPECT_TRUE(text.contains(value)) << value;
}

// The placement's values and keys and what the closing documents store reach the file together.
TEST_F(MainWindowPlacement, ClosingTheMainWindowRewritesTheSettingsOnce) {
    Start();
    RewriteCounter rewrites(sandbox.FilePath());
    CloseMainWindow();
    EXPECT_EQ(rewrites.Take(), 1);
    EXPECT_TRUE(sandbox.Text().contains("Main Window\\Placement]"));
}

TEST_F(MainWindowPlacement, RoundTripThroughTheStore) {
    Start();
    Frame().setGeometry(60, 50, 420, 310);
    // The window system may adjust the requested rectangle, so the events are processed first and
    // the geometry read back is what the next run must reproduce.
    QCoreApplication::processEvents();
    const QRect placed = Frame().geometry();
    CloseMainWindow();
    Start();
    EXPECT_EQ(Frame().geometry(), placed);
    EXPECT_FALSE(Frame().isMaximized());

    Frame().showMaximized();
    QCoreApplication::processEvents();
    CloseMainWindow();
    Start();
    EXPECT_TRUE(Frame().isMaximized());
    Frame().showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(Frame().geometry(), placed) << "the normal rectangle of the maximised window";
}

TEST_F(MainWindowPlacement, StartUpShowCommandOverridesTheStoredState) {
    Start();
    Frame().showMaximized();
    QCoreApplication::processEvents();
    CloseMainWindow();

    // The stored state is maximised for each row, so -1 gives a maximised window, while
    // SW_SHOWNORMAL and SW_SHOWMINNOACTIVE must win over it.
    const struct {
        const char* label;
        int command;
        bool maximized;
        bool minimized;
    } cases[] = {
        {"no show command: as stored", -1, true, false},
        {"normal: the stored state, then shown normal", SW_SHOWNORMAL, false, false},
        {"minimised without activation", SW_SHOWMINNOACTIVE, false, true},
        {"maximised", SW_SHOWMAXIMIZED, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Start(WithShow(c.command));
        QCoreApplication::processEvents();
        // Qt keeps the maximised and minimised states as separate flags, so a minimised window can
        // still report maximised.
        EXPECT_EQ(Frame().isMaximized() && !Frame().isMinimized(), c.maximized);
        EXPECT_EQ(Frame().isMinimized(), c.minimized);
        EXPECT_TRUE(Frame().isVisible());
        Stop(); // without closing: the stored placement stays maximised
    }
}

TEST_F(MainWindowPlacement, IsSavedEvenWhenClosingIsCancelled) {
    Start();
    // The modified flag makes the close ask about saving, and the presenter below answers that
    // question with Cancel.
    ActiveDocument().SetModifiedFlag(TRUE);
    const MessagePresenter recorder =
        SetMessagePresenter([](const MessageBoxRequest&) { return int(IDCANCEL); });
    Frame().close();
    // SetMessagePresenter returned the presenter it replaced, which goes back before the fixture
    // ends the run.
    SetMessagePresenter(recorder);
    EXPECT_TRUE(sandbox.Text().contains("通常位置"));
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_EQ(DocumentCount(), 1u);
}

} // namespace
