// The energy graph of one document: a window of its own that plots, against the simulation time, the
// kinetic, potential and total energy of the bodies (left axis) and the relative change of the total
// since the bodies were installed (right axis), while the run goes. A few times a second at most it
// copies the document's current bodies and takes their sums over the pairs on a thread of the pool,
// one sample at a time; the next waits kCostShare times as long as the last one took, so that
// sampling costs the run a small share of one core and the window never waits for it. A reset or new bodies
// start the graph again. Its context menu saves the samples as CSV (the batch report's columns) and the graph
// as a PNG picture.
#pragma once

#include "simulation/energy_series.h"

#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <memory>

class CKDocument;
class CKTickMailbox;
class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;

class CKEnergyGraphWindow : public QWidget {
    Q_OBJECT
public:
    // The longest and the shortest time between two samples, and the share of the interface thread's
    // time that sampling may take.
    static constexpr int kMinimumIntervalMs = 250;
    static constexpr int kMaximumIntervalMs = 10000;
    static constexpr int kCostShare = 20;

    // A top-level window owned by `parent` (the document's frame), so that it closes with it.
    CKEnergyGraphWindow(CKDocument& document, QWidget* parent);

    ~CKEnergyGraphWindow() override;

    // Samples the document now, on this thread, and redraws.
    void SampleNow();
    // Whether a sample is being taken on the pool.
    bool SampleOut() const { return sampleOut; }
    const CKEnergySeries& Series() const { return series; }
    // Both as the context menu's items do them after their file dialog; false after a message.
    bool SaveCsv(const std::string& path);
    bool SavePng(const QString& path);
    QImage Picture();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The timer's work: a sample of copies of the bodies on the pool, put in by OnSample.
    void StartSample();
    void OnSample(std::uint64_t generation, const std::optional<CKEnergyCheck>& check,
                  const CKEnergySample& sample, std::int64_t tookMs);
    void ScheduleAfter(std::int64_t tookMs);
    void Redraw();
    void UpdateTitle();
    void AskAndSaveCsv();
    void AskAndSavePng();

    CKDocument& document;
    CKEnergySeries series;
    QTimer timer;
    std::shared_ptr<CKTickMailbox> mailbox;
    bool sampleOut = false;
    QChartView* view = nullptr;
    QLineSeries* kinetic = nullptr;
    QLineSeries* potential = nullptr;
    QLineSeries* total = nullptr;
    QLineSeries* change = nullptr;
    QValueAxis* timeAxis = nullptr;
    QValueAxis* energyAxis = nullptr;
    QValueAxis* changeAxis = nullptr;
};
