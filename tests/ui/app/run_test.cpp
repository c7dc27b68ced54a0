// The run in the window program: what a run enables, where its timer messages go, the window timer's
// rules, closing a running document, a run that meets the end of memory, and the states of a run
// interrupted by pauses, view commands and dialogs, which must be the batch mode's.
#include "tests/ui/app/app_fixture.h"

#include "model/integration_settings.h"
#include "model/random.h"
#include "platform/qt/window_timers.h"
#include "res/framework_ids.h"
#include "res/resource_ids.h"
#include "simulation/random_objects.h"
#include "simulation/simulation_files.h"
#include "simulation/tick_thread.h"
#include "tests/model/allocation_failure.h"
#include "tests/support/archive_bytes.h"

#include <QApplication>
#include <QDialog>
#include <QProcess>
#include <QTimer>

#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimerEvent>

#include <climits>
#include <map>
#include <random>

namespace {

using namespace res;

// Bodies that move: a few random ones, always the same.
void InstallMovingBodies(CKDocument& document, UINT count = 4) {
    TheRandom().Seed(7);
    document.simulation.SetBodies(CKBodyList(count, 1.0, 1.0, 1.0));
}

double Clock(const CKDocument& document) {
    return document.simulation.current.time;
}

// Timer messages applied since the bodies were installed: the clock's target advances by one unit
// time a tick (halves, so the sum is exact).
std::uint64_t Ticks(const CKDocument& document) {
    const CKBodyList& bodies = document.simulation.current;
    return std::uint64_t(bodies.targetTime / bodies.unitTime);
}

// Cancels the next modal dialog as soon as it is on the screen.
void CancelTheNextDialog(bool& seen) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, &seen] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            seen = true;
            dialog->reject();
            poll->deleteLater();
        }
    });
    poll->start(5);
}

using WindowRun = AppTest;

TEST_F(WindowRun, EnablesPauseAndDisablesTheSettingsWhileItGoesOn) {
    const struct {
        UINT id;
        bool stopped;
        bool running;
    } cases[] = {
        {ID_SETTINGS_START, true, false},
        {ID_SETTINGS_PAUSE, false, true},
        {ID_SETTINGS_RESET, true, false},
        {ID_SETTINGS_OBJECTS, true, false},
        {ID_SETTINGS_RANDOM_OBJECTS, true, false},
        {ID_SETTINGS_SCREEN, true, false},
        {ID_SETTINGS_TIMER, true, false},
        {ID_SETTINGS_COLORS, true, false},
        {ID_SETTINGS_DRAW_MODE, true, false},
        {ID_SETTINGS_PHYSICS, true, false},
        {ID_VIEW_ZOOM_IN, true, true},
        {ID_VIEW_RECEDE, true, true},
        {ID_FILE_WRITE_TEXT, true, true},
        {ID_FILE_READ_TEXT, true, true},
        {ID_FILE_SAVE, true, true},
        {ID_FILE_NEW, true, true},
        {ID_WINDOW_CASCADE, true, true},
    };
    Start();
    const auto expect = [&](bool running) {
        for (const auto& c : cases)
            EXPECT_EQ(Enabled(c.id), running ? c.running : c.stopped)
                << c.id << (running ? " running" : " stopped");
    };
    expect(false);
    Trigger(ID_SETTINGS_START);
    EXPECT_TRUE(ActiveDocument().simulation.runTimer.IsRunning());
    expect(true);
    Trigger(ID_SETTINGS_RESET); // disabled: nothing happens
    Trigger(ID_SETTINGS_PAUSE);
    EXPECT_FALSE(ActiveDocument().simulation.runTimer.IsRunning());
    expect(false);
}

TEST_F(WindowRun, StartSetsTimer100OnTheActiveChildFrame) {
    Start();
    CKDocument& document = ActiveDocument();
    InstallMovingBodies(document);
    QElapsedTimer elapsed;
    elapsed.start();
    Trigger(ID_SETTINGS_START);
    EXPECT_EQ(document.simulation.runTimer.TimerId(), CKRunTimer::kTimerId);
    // A 10 ms timer: ticks of half a time unit each, never more than one per 10 ms.
    const auto ticks = [&] { return Clock(document) / document.simulation.current.unitTime; };
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks() >= 2.0; }, kEventDeadlineMs));
    Wait(150);
    EXPECT_LE(ticks(), double(elapsed.elapsed() / 10 + 1));
}

TEST_F(WindowRun, TimerMessagesGoToTheDocumentOfTheFramesActiveView) {
    Start();
    CKDocument& running = ActiveDocument();
    CKChildFrame& runningFrame = ActiveChild();
    InstallMovingBodies(running);
    Trigger(ID_SETTINGS_START);
    Trigger(ID_FILE_NEW);
    CKDocument& other = ActiveDocument();
    ASSERT_NE(&other, &running);
    InstallMovingBodies(other);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Clock(running) > 0.0; }, kEventDeadlineMs));
    EXPECT_EQ(Clock(other), 0.0);
    EXPECT_TRUE(running.simulation.runTimer.IsRunning());

    // The right pane as the active view: the messages still reach the same document.
    runningFrame.SetActiveView(runningFrame.Pane(1));
    double before = Clock(running);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Clock(running) > before; }, kEventDeadlineMs));

    // Without an active view a timer message does nothing; the ticks already asked for come back.
    runningFrame.SetActiveView(nullptr);
    WaitForTicks();
    before = Clock(running);
    Wait(60);
    EXPECT_EQ(Clock(running), before);
    EXPECT_EQ(Clock(other), 0.0);
}

TEST_F(WindowRun, ClosingARunningDocumentStopsItsTimerFirst) {
    Start();
    InstallMovingBodies(ActiveDocument());
    Trigger(ID_SETTINGS_START);
    QPointer<CKChildFrame> frame = &ActiveChild();
    Wait(30);
    Trigger(ID_FILE_CLOSE);
    EXPECT_EQ(DocumentCount(), 0u);
    EXPECT_FALSE(frame && frame->IsWindow());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return frame.isNull();
        },
        kEventDeadlineMs));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(WindowRun, RunningOutOfMemoryStopsTheRunWithAMessage) {
    ASSERT_TRUE(SetIntegrationPath(IntegrationPath::Plain)); // whose matrix is count x count doubles
    Start();
    CKDocument& document = ActiveDocument();
    InstallMovingBodies(document, 1000);
    Trigger(ID_SETTINGS_START);
    {
        const AllocationFailure noMatrix(4'000'000);
        EXPECT_TRUE(QTest::qWaitFor([this] { return !messages.shown.empty(); }, kEventDeadlineMs));
        WaitForTicks();
    }
    SetIntegrationPath(FastestIntegrationPath()); // the default
    EXPECT_FALSE(document.simulation.runTimer.IsRunning());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].style & MB_ICONMASK, UINT(MB_ICONHAND));
    EXPECT_EQ(Clock(document), 0.0);
    EXPECT_TRUE(Enabled(ID_SETTINGS_START));
    EXPECT_FALSE(Enabled(ID_SETTINGS_PAUSE));

    // Memory that runs out outside any one run stops every run with the same message, once, and
    // the documents stay open and can be saved.
    Trigger(ID_SETTINGS_START);
    CKDocument::StopEveryRunForLackOfMemory();
    EXPECT_FALSE(document.simulation.runTimer.IsRunning());
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text, messages.shown[0].text);
    EXPECT_EQ(messages.shown[1].text, "ﾒﾓﾘが足りないため、実行を中断しました。");
    EXPECT_EQ(&ActiveDocument(), &document);
    EXPECT_TRUE(document.OnSaveDocument(PathOf("after.Kvi")));
    EXPECT_EQ(Contents(PathOf("after.Kvi")).size(), 110 + 68 * 1000);
}

TEST_F(WindowRun, PausesViewCommandsAndDialogsLeaveTheStatesOfTheBatchMode) {
    constexpr UINT kBodies = 40;
    constexpr std::uint32_t kSeed = 1234;
    constexpr std::uint64_t kTicksWanted = 30;
    Start();
    CKDocument& document = ActiveDocument();
    // The bodies of "--random 40 --seed 1234", as the random objects command installs them.
    TheRandom().Seed(kSeed);
    InstallRandomBodies(document.simulation, CKBodyList(kBodies, 1.0, 1.0, 1.0), 4);

    const UINT viewCommands[] = {ID_VIEW_ZOOM_IN, ID_VIEW_SHIFT_LEFT, ID_VIEW_APPROACH, ID_VIEW_RECEDE};
    std::mt19937 schedule(99);
    bool aboutSeen = false;
    bool objectsSeen = false;
    Trigger(ID_SETTINGS_START);
    std::uint64_t seen = 0;
    while (Ticks(document) < kTicksWanted || !aboutSeen || !objectsSeen) {
        ASSERT_GE(Ticks(document), seen); // a run never goes back
        seen = Ticks(document);
        Wait(int(schedule() % 15));
        const bool running = document.simulation.runTimer.IsRunning();
        switch (schedule() % 8) {
        case 0:
            Trigger(running ? ID_SETTINGS_PAUSE : ID_SETTINGS_START);
            break;
        case 1:
        case 2:
            Trigger(viewCommands[schedule() % std::size(viewCommands)]);
            break;
        case 3:
            // The about box during the run, the objects dialog (disabled while running) in a pause.
            if (running && !aboutSeen) {
                CancelTheNextDialog(aboutSeen);
                Trigger(ID_APP_ABOUT);
            } else if (!running && !objectsSeen) {
                CancelTheNextDialog(objectsSeen);
                Trigger(ID_SETTINGS_OBJECTS);
            }
            break;
        default:
            if (!running)
                Trigger(ID_SETTINGS_START);
        }
    }
    Trigger(ID_SETTINGS_PAUSE);
    WaitForTicks();
    const std::uint64_t ticks = Ticks(document);
    ASSERT_GE(ticks, kTicksWanted);

    const std::string batchFile = PathOf("batch.Kvi");
    QProcess batch;
    batch.start(KOVI_PROGRAM,
                {"--batch", "--random", QString::number(kBodies), "--seed", QString::number(kSeed), "--ticks",
                 QString::number(ticks), "--out", QString::fromStdString(batchFile)});
    ASSERT_TRUE(batch.waitForFinished(60000));
    ASSERT_EQ(batch.exitCode(), 0) << batch.readAllStandardError().toStdString();
    CKSimulation batchRun;
    LoadDocumentFile(batchRun, batchFile);
    EXPECT_EQ(Stored(document.simulation.current), Stored(batchRun.current)) << ticks << " ticks";
}

// An object that counts the timer events of each window timer set on it.
class TimerOwner : public QObject {
public:
    CWindowTimers timers{*this};
    std::map<UINT, int> events;
    int foreign = 0;

protected:
    void timerEvent(QTimerEvent* event) override {
        if (const UINT id = timers.IdOf(event->timerId()))
            ++events[id];
        else
            ++foreign;
    }
};

TEST(WindowTimers, PeriodsAreRaisedToTenMillisecondsAndHeldBelowIntMax) {
    const struct {
        UINT asked;
        int period;
    } cases[] = {{0, 10},
                 {1, 10},
                 {9, 10},
                 {10, 10},
                 {11, 11},
                 {1000, 1000},
                 {UINT(INT_MAX), INT_MAX},
                 {UINT(INT_MAX) + 1, INT_MAX},
                 {UINT_MAX, INT_MAX}};
    for (const auto& c : cases)
        EXPECT_EQ(CWindowTimers::EffectivePeriod(c.asked), c.period) << c.asked;
}

TEST(WindowTimers, SettingAnIdAgainRestartsIt) {
    TimerOwner owner;
    EXPECT_EQ(owner.timers.Set(0, 10), 0u);
    EXPECT_EQ(owner.timers.Set(100, 10), 100u);
    EXPECT_EQ(owner.timers.Set(100, 10), 100u);
    EXPECT_EQ(owner.timers.Set(7, UINT_MAX), 7u);
    QElapsedTimer elapsed;
    elapsed.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return owner.events[100] >= 3; }, AppTest::kEventDeadlineMs));
    EXPECT_LE(owner.events[100], elapsed.elapsed() / 10 + 1); // one timer of 10 ms, not two
    EXPECT_EQ(owner.events[7], 0);
    EXPECT_EQ(owner.foreign, 0);
    EXPECT_TRUE(owner.timers.Kill(100));
    EXPECT_FALSE(owner.timers.Kill(100));
    owner.events.clear();
    QTest::qWait(40); // four periods of the killed timer: none may arrive
    EXPECT_EQ(owner.events[100], 0);
}

} // namespace
