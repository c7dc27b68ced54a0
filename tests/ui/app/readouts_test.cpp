// The run's readouts in the status bar: off by default and then without panes, kept in the
// settings; the clock, the messages, the bodies and the energy equal the document's after a few
// steps; the warning for a close encounter and none for a circular orbit.
#include "tests/ui/app/app_fixture.h"

#include "model/energy_check.h"
#include "res/resource_ids.h"
#include "tests/model/test_bodies.h"
#include "ui/frames/readouts.h"

#include <QLabel>
#include <QStatusBar>

namespace {

using namespace res;

// Two bodies of mass 1 at (±1, 0, 0): circling each other, or falling together from rest.
CKBodyList Pair(double speed, double distance) {
    CKBodyList list(2);
    list.bodies[0] = MakeBody(1, {-distance / 2, 0, 0}, {0, -speed, 0});
    list.bodies[1] = MakeBody(1, {distance / 2, 0, 0}, {0, speed, 0});
    return list;
}

int StatusBarPanes(CKMainFrame& frame) {
    return int(frame.QMainWindow::statusBar()->findChildren<QLabel*>().size());
}

class Readouts : public AppTest {
protected:
    // Steps the active document n times, then refreshes the readouts until they show its energy.
    void StepAndRead(CKDocument& document, int n) {
        for (int k = 0; k < n; ++k) {
            Trigger(ID_SETTINGS_STEP);
            WaitForTicks();
        }
        auto& readouts = const_cast<CKReadouts&>(Frame().Readouts());
        const QString expected =
            QString("ｴﾈﾙｷﾞｰ %1 ")
                .arg(QString::number(ComputeEnergy(document.simulation.current).total, 'g', 8));
        for (int waited = 0; waited < kEventDeadlineMs; waited += 20) {
            readouts.Refresh();
            if (!readouts.EnergyOut() && readouts.EnergyText().startsWith(expected))
                return;
            Wait(20);
        }
        ADD_FAILURE() << "the energy shown stays " << readouts.EnergyText().toStdString();
    }
};

TEST_F(Readouts, AreOffByDefaultAndACheckedItemAddsAndRemovesTheirPanes) {
    Start();
    const int today = StatusBarPanes(Frame());
    EXPECT_FALSE(Frame().Readouts().Shown());
    EXPECT_TRUE(Frame().Readouts().ClockText().isEmpty());
    Trigger(ID_VIEW_READOUTS);
    EXPECT_TRUE(Frame().Readouts().Shown());
    EXPECT_EQ(StatusBarPanes(Frame()), today + 5);
    EXPECT_TRUE(sandbox.Text().contains("\"Readouts\"=dword:00000001"));
    Trigger(ID_VIEW_READOUTS);
    EXPECT_EQ(StatusBarPanes(Frame()), today);
    EXPECT_TRUE(sandbox.Text().contains("\"Readouts\"=dword:00000000"));
}

TEST_F(Readouts, ShowTheDocumentsClockMessagesBodiesAndEnergyAfterSomeSteps) {
    sandbox.Write("[HKEY_CURRENT_USER\\Software\\Tavren\\Kovi\\Viewing]\n\"Readouts\"=dword:00000001\n");
    Start();
    ASSERT_TRUE(Frame().Readouts().Shown());
    CKDocument& document = ActiveDocument();
    document.simulation.SetBodies(Pair(0.5, 2.0));
    StepAndRead(document, 7);
    const CKSimulation& simulation = document.simulation;
    const CKReadouts& readouts = Frame().Readouts();
    EXPECT_EQ(simulation.Messages(), 7u);
    EXPECT_EQ(readouts.ClockText(), QString("時間 %1").arg(QString::number(simulation.current.time, 'g', 8)));
    EXPECT_EQ(readouts.MessagesText(), "ﾒｯｾｰｼﾞ 7");
    EXPECT_EQ(readouts.BodiesText(), "ｵﾌﾞｼﾞｪｸﾄ 2");
    const CKEnergy energy = ComputeEnergy(simulation.current);
    const double change = *RelativeEnergyChange(energy, ComputeEnergy(simulation.initial).total);
    EXPECT_EQ(readouts.EnergyText(), QString("ｴﾈﾙｷﾞｰ %1 (%2)")
                                         .arg(QString::number(energy.total, 'g', 8))
                                         .arg(QString::asprintf("%+.2e", change)));
    EXPECT_FALSE(readouts.EnergyWarning()) << "a circular orbit keeps its energy";
}

TEST_F(Readouts, WarnOfACloseEncounter) {
    sandbox.Write("[HKEY_CURRENT_USER\\Software\\Tavren\\Kovi\\Viewing]\n\"Readouts\"=dword:00000001\n");
    Start();
    CKDocument& document = ActiveDocument();
    document.simulation.SetBodies(Pair(0.0, 0.1)); // they meet within a fraction of one tick
    StepAndRead(document, 2);
    EXPECT_TRUE(Frame().Readouts().EnergyWarning()) << Frame().Readouts().EnergyText().toStdString();
    // A new set of bodies starts the change anew.
    document.simulation.SetBodies(Pair(0.5, 2.0));
    StepAndRead(document, 1);
    EXPECT_FALSE(Frame().Readouts().EnergyWarning());
}

} // namespace
