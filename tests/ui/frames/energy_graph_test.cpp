// The energy graph window through its menu item: it follows the active document's run, starts again
// on a reset, saves its samples and its picture, says when a save fails, and goes with its document.
#include "tests/ui/app/app_fixture.h"

#include "model/random.h"
#include "res/framework_ids.h"
#include "res/resource_ids.h"
#include "ui/frames/energy_graph_window.h"
#include "ui/frames/readouts.h"

#include <QFile>

namespace {

using namespace res;

// Opens the energy graph by its command on a document of five bodies and checks what it collects
// while the simulation runs. Samples arrive in the background, so most checks first run some
// passes, read the simulation's message count, and wait until the newest sample carries that
// count. Samples are compared by their text row: with a series taken on this thread, with the
// reading the readouts use, and with the first row after a reset. The remaining tests cover saving
// and the end of the window.
class EnergyGraph : public AppTest {
protected:
    void SetUp() override {
        Start();
        // The seed is set before the body list is made, so that any random numbers drawn for it
        // are the same in every run.
        TheRandom().Seed(3);
        ActiveDocument().simulation.SetBodies(CKBodyList(5, 1.0, 1.0, 1.0));
    }

    // Lets the window's own sampling on the pool run until the graph shows `messages`.
    static bool WaitForSampleOf(const CKEnergyGraphWindow& graph, std::uint64_t messages) {
        // Polls in steps of 10 ms and gives up with false once the steps add up to the deadline.
        // Wait is what gives a finished sample the chance to reach the window.
        for (int waited = 0; waited < kEventDeadlineMs; waited += 10) {
            const auto& samples = graph.Series().Samples();
            // The emptiness test must come first, because back() on an empty series is undefined.
            // A matching count is not enough while SampleOut() holds, as the series could still
            // grow under the caller's comparison.
            if (!samples.empty() && samples.back().messages == messages && !graph.SampleOut())
                return true;
            Wait(10);
        }
        return false;
    }
};

TEST_F(EnergyGraph, FollowsTheRunAndStartsAgainOnReset) {
    ASSERT_TRUE(Enabled(ID_VIEW_ENERGY_GRAPH));
    Trigger(ID_VIEW_ENERGY_GRAPH);
    CKEnergyGraphWindow* graph = ActiveChild().EnergyGraph();
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(graph->isVisible());
    EXPECT_TRUE(graph->windowTitle().contains(QString::fromStdString(ActiveDocument().GetTitle())));
    Trigger(ID_VIEW_ENERGY_GRAPH); // again: the same window
    EXPECT_EQ(ActiveChild().EnergyGraph(), graph);

    ASSERT_TRUE(WaitForSampleOf(*graph, 0));
    // A copy, not a reference: the reset further down starts the series again, and this row is
    // needed after that.
    const std::string firstRow = graph->Series().Samples().front().row;

    RunPasses(3);
    const std::uint64_t ran = ActiveDocument().simulation.Messages();
    ASSERT_TRUE(WaitForSampleOf(*graph, ran));
    const auto& samples = graph->Series().Samples();
    // At least the sample before the run and the one after it; the number in between depends on
    // timing.
    ASSERT_GE(samples.size(), 2u);
    EXPECT_EQ(samples.front().row, firstRow);
    // The samples of the pool are the ones this thread would take.
    CKEnergySeries here;
    here.Sample(ActiveDocument().simulation);
    EXPECT_EQ(samples.back().row, here.Samples().back().row);

    Trigger(ID_SETTINGS_RESET);
    // The last sample still carries the count of the run, so waiting for 0 cannot succeed on the
    // old series. One sample then proves that the old ones were dropped, and its row that the
    // bodies are back where they began.
    ASSERT_TRUE(WaitForSampleOf(*graph, 0));
    ASSERT_EQ(graph->Series().Samples().size(), 1u);
    EXPECT_EQ(graph->Series().Samples()[0].row, firstRow);
}

TEST_F(EnergyGraph, SharesItsSamplesWithTheReadouts) {
    Trigger(ID_VIEW_READOUTS);
    Trigger(ID_VIEW_ENERGY_GRAPH);
    CKEnergyGraphWindow& graph = *ActiveChild().EnergyGraph();
    RunPasses(2);
    const std::uint64_t ran = ActiveDocument().simulation.Messages();
    auto& readouts = const_cast<CKReadouts&>(Frame().Readouts());
    // Refreshed once before the wait and once after it, so that the text compared below is brought
    // up to date with the newest reading.
    readouts.Refresh();
    ASSERT_TRUE(WaitForSampleOf(graph, ran));
    readouts.Refresh();
    const CKEnergyReading* reading = ActiveDocument().EnergySampler().Latest();
    ASSERT_NE(reading, nullptr);
    EXPECT_EQ(graph.Series().Samples().back().row, reading->sample.row);
    // The expected number is formatted with 8 significant digits, as the text must contain it
    // character for character.
    EXPECT_TRUE(readouts.EnergyText().contains(QString::number(reading->sample.energy.total, 'g', 8)))
        << readouts.EnergyText().toStdString();
}

TEST_F(EnergyGraph, SavesTheCsvAndThePictureAndSaysWhenItCannot) {
    Trigger(ID_VIEW_ENERGY_GRAPH);
    CKEnergyGraphWindow& graph = *ActiveChild().EnergyGraph();
    RunPasses(2);
    graph.SampleNow();

    ASSERT_TRUE(graph.SaveCsv(PathOf("energy.csv")));
    EXPECT_EQ(Contents(PathOf("energy.csv")).toStdString(), graph.Series().Csv());
    ASSERT_TRUE(graph.SavePng(QString::fromStdString(PathOf("energy.png"))));
    // An image that failed to load has an empty size, so this comparison also shows that the file
    // can be read as a picture.
    QImage saved(QString::fromStdString(PathOf("energy.png")));
    EXPECT_EQ(saved.size(), graph.Picture().size());
    EXPECT_TRUE(messages.shown.empty());

    // The folder does not exist, so both saves must fail. Each reports once, which makes two
    // messages, and neither may create the folder to get its way.
    EXPECT_FALSE(graph.SaveCsv(PathOf("missing/energy.csv")));
    EXPECT_FALSE(graph.SavePng(QString::fromStdString(PathOf("missing/energy.png"))));
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(PathOf("missing"))));
}

TEST_F(EnergyGraph, GoesWithItsDocument) {
    Trigger(ID_VIEW_ENERGY_GRAPH);
    // A QPointer turns null when its object is destroyed, so it can be asked after the close, when
    // a plain pointer would dangle.
    QPointer<CKEnergyGraphWindow> graph = ActiveChild().EnergyGraph();
    // The run is going when the document closes, the case in which a sample may still be under
    // way.
    Trigger(ID_SETTINGS_START);
    Trigger(ID_FILE_CLOSE);
    EXPECT_TRUE(graph.isNull());
    Wait(300); // no sample of a closed document
}

} // namespace
