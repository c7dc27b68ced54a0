// The energy graph of one document: a window of its own that plots, against the simulation time, the
// kinetic, potential and total energy of the bodies (left axis) and the relative change of the total
// since the bodies were installed (right axis), while the run goes. It samples the document's current
// bodies on the interface thread, where they are not being integrated, a few times a second at most
// and less often when a sample takes long, so that the sum over the pairs stays a small part of the
// run. A reset or new bodies start the graph again. Its context menu saves the samples as CSV (the
// batch report's columns) and the graph as a PNG picture.
#pragma once

#include "simulation/energy_series.h"

#include <QTimer>
#include <QWidget>

class CKDocument;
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

    // Samples the document now and redraws; what the timer does.
    void SampleNow();
    const CKEnergySeries& Series() const { return series; }
    // Both as the context menu's items do them after their file dialog; false after a message.
    bool SaveCsv(const std::string& path);
    bool SavePng(const QString& path);
    QImage Picture();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void Redraw();
    void UpdateTitle();
    void AskAndSaveCsv();
    void AskAndSavePng();

    CKDocument& document;
    CKEnergySeries series;
    QTimer timer;
    QChartView* view = nullptr;
    QLineSeries* kinetic = nullptr;
    QLineSeries* potential = nullptr;
    QLineSeries* total = nullptr;
    QLineSeries* change = nullptr;
    QValueAxis* timeAxis = nullptr;
    QValueAxis* energyAxis = nullptr;
    QValueAxis* changeAxis = nullptr;
};
