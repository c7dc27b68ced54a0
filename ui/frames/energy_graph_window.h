// The energy graph of one document: a window of its own that plots, against the simulation time, the
// kinetic, potential and total energy of the bodies (left axis) and the relative change of the total
// since the bodies were installed (right axis), while the run goes. Its samples are those of the
// document's energy sampler (window_document/energy_sampler.h), shared with the readouts, which takes
// them away from the interface thread at a pace set by their cost; the window asks for one a few
// times a second and plots each new one. A reset or new bodies start the graph again. Its context
// menu saves the samples as CSV (the batch report's columns) and the graph as a PNG picture.
#pragma once

#include "simulation/energy_series.h"

#include <QTimer>
#include <QWidget>

#include <optional>
#include <string>

class CKDocument;
class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;

class CKEnergyGraphWindow : public QWidget {
    Q_OBJECT
public:
    // A top-level window owned by `parent` (the document's frame), so that it closes with it.
    CKEnergyGraphWindow(CKDocument& document, QWidget* parent);

    ~CKEnergyGraphWindow() override;

    // Samples the document now, on this thread, and redraws.
    void SampleNow();
    // Whether a sample of the document is being taken on the pool.
    bool SampleOut() const;
    const CKEnergySeries& Series() const { return series; }
    // Both as the context menu's items do them after their file dialog; false after a message.
    bool SaveCsv(const std::string& path);
    bool SavePng(const QString& path);
    QImage Picture();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The timer's work: asks the document's sampler for a sample and plots the latest one, if new.
    void Follow();
    void Redraw();
    void UpdateTitle();
    void AskAndSaveCsv();
    void AskAndSavePng();
    // The save dialog for one kind of file; nothing when it is cancelled.
    std::optional<std::string> AskSavePath(const std::string& filter, const std::string& extension);
    void ReportUnsaved(const QString& path, const std::string& reason);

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
