// The energy graph's CSV against the batch report of the same run: the same document ticked the
// same number of messages the way the window ticks (a job computed aside, then finished) gives the
// report's header and rows byte for byte.
#include "batch_fixture.h"

#include "platform/core/offscreen_window.h"
#include "simulation/energy_series.h"
#include "simulation/simulation.h"
#include "simulation/simulation_files.h"
#include "simulation/tick_job.h"

#include <sstream>

namespace {

// The report without its comment lines.
std::string WithoutComments(const std::string& report) {
    std::istringstream in(report);
    std::string kept, line;
    while (std::getline(in, line))
        if (line.rfind("# ", 0) != 0)
            kept += line + "\n";
    return kept;
}

} // namespace

TEST_F(Batch, EnergyGraphCsvIsTheBatchReportOfTheSameRun) {
    const std::string document = std::string(KOVI_EXAMPLES_DIR) + "/circumbinary_planet.Kvi";
    ASSERT_EQ(Run("'" + document + "' --ticks 40 --report r.csv --every 8"), 0) << errors;

    COffscreenWindow left(64, 64), right(64, 64);
    CKSimulation simulation;
    LoadDocumentFile(simulation, document);
    CKEnergySeries series;
    series.Sample(simulation);
    for (int message = 1; message <= 40; ++message) {
        const auto job = simulation.BeginTick();
        job->Compute();
        ASSERT_TRUE(simulation.FinishTick(*job, &left, &right));
        if (message % 8 == 0)
            series.Sample(simulation);
    }
    ASSERT_EQ(series.Samples().size(), 6u);
    EXPECT_EQ(series.Csv(), WithoutComments(Contents("r.csv")));
}
