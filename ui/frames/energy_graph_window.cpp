// CKEnergyGraphWindow: the chart, the timer that follows the samples and its two saves.
#include "ui/frames/energy_graph_window.h"

#include "platform/core/exceptions.h"
#include "platform/core/file.h"
#include "platform/qt/file_dialog.h"
#include "platform/qt/file_names.h"
#include "platform/qt/image_file.h"
#include "platform/qt/message_box.h"
#include "platform/qt/translated_text.h"
#include "window_document/document.h"

#include <QChart>
#include <QChartView>
#include <QContextMenuEvent>
#include <QLineSeries>
#include <QMenu>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// Plots the energies of a document's simulation and saves what is plotted. A timer calls Follow,
// which polls the shared sampler and adds a new reading to the series; SampleNow samples directly
// on the calling thread. Either way Redraw rebuilds the four curves and their axes from the
// series. The CSV is written from the series too, while the PNG is a grab of the view. The window
// keeps a reference to the document, so it must be deleted before the document goes.
QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

QLineSeries* AddSeries(QChart& chart, const std::string& name, QValueAxis& x, QValueAxis& y) {
    auto* series = new QLineSeries(&chart);
    series->setName(Text(name));
    // The series has to be in the chart, as the axes already are, before attachAxis can tie them
    // together.
    chart.addSeries(series);
    series->attachAxis(&x);
    series->attachAxis(&y);
    return series;
}

// The axis over [low, high], widened a little so that a flat line is not drawn on the border.
void FitAxis(QValueAxis& axis, double low, double high) {
    // With no values the bounds are still the infinities Redraw starts from, and the axis keeps
    // its present range.
    if (!std::isfinite(low) || !std::isfinite(high))
        return;
    // The margin is 5 % on each side: 0 to 10 becomes -0.5 to 10.5. A flat line at -2 gets 0.1
    // each way and one at 0 gets 1e-12, so the range keeps some width.
    const double margin = high > low ? (high - low) * 0.05 : std::max(std::fabs(low) * 0.05, 1e-12);
    axis.setRange(low - margin, high + margin);
}

} // namespace

CKEnergyGraphWindow::CKEnergyGraphWindow(CKDocument& graphed, QWidget* parent)
    : QWidget(parent, Qt::Window), document(graphed) {
    // Closing deletes the window and its timer with it, so a closed graph no longer polls the
    // sampler.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* chart = new QChart;
    timeAxis = new QValueAxis(chart);
    energyAxis = new QValueAxis(chart);
    changeAxis = new QValueAxis(chart);
    timeAxis->setTitleText(Text(TranslatedText("EnergyGraph", "時間")));
    energyAxis->setTitleText(Text(TranslatedText("EnergyGraph", "ｴﾈﾙｷﾞｰ")));
    changeAxis->setTitleText(Text(TranslatedText("EnergyGraph", "全ｴﾈﾙｷﾞｰの相対変化")));
    // The relative change is often below 1e-6, where fixed-point labels lose every digit.
    changeAxis->setLabelFormat("%.2e");
    chart->addAxis(timeAxis, Qt::AlignBottom);
    chart->addAxis(energyAxis, Qt::AlignLeft);
    chart->addAxis(changeAxis, Qt::AlignRight);
    kinetic = AddSeries(*chart, TranslatedText("EnergyGraph", "運動ｴﾈﾙｷﾞｰ"), *timeAxis, *energyAxis);
    potential = AddSeries(*chart, TranslatedText("EnergyGraph", "位置ｴﾈﾙｷﾞｰ"), *timeAxis, *energyAxis);
    total = AddSeries(*chart, TranslatedText("EnergyGraph", "全ｴﾈﾙｷﾞｰ"), *timeAxis, *energyAxis);
    change = AddSeries(*chart, TranslatedText("EnergyGraph", "相対変化"), *timeAxis, *changeAxis);
    view = new QChartView(chart, this);
    // With this policy the view leaves the context menu event to its parent, this window, where
    // contextMenuEvent handles it.
    view->setContextMenuPolicy(Qt::NoContextMenu);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    resize(640, 400);

    // As often as the sampler may take a sample.
    timer.setInterval(CKEnergySampler::kMinimumSpacing);
    connect(&timer, &QTimer::timeout, this, &CKEnergyGraphWindow::Follow);
    timer.start();
    // Plots a reading the sampler already has without waiting for the first tick. The axes and
    // curves must exist by now.
    Follow();
}

CKEnergyGraphWindow::~CKEnergyGraphWindow() = default;

bool CKEnergyGraphWindow::SampleOut() const {
    return document.EnergySampler().Out();
}

void CKEnergyGraphWindow::SampleNow() {
    if (series.Sample(document.simulation))
        Redraw();
    UpdateTitle();
}

// A reading is plotted when its generation needs a check, when the series is empty, or when its
// message count is above the last sample's: after a sample at 120, another at 120 is skipped and
// one at 121 is added.
void CKEnergyGraphWindow::Follow() {
    UpdateTitle();
    CKEnergySampler& sampler = document.EnergySampler();
    sampler.Poll();
    const CKEnergyReading* reading = sampler.Latest();
    if (!reading)
        return;
    // A sample taken on this thread (SampleNow) of the same or a later message stands.
    if (!series.NeedsCheck(reading->generation) && !series.Samples().empty() &&
        series.Samples().back().messages >= reading->sample.messages)
        return;
    // The check goes along only while the series asks for it for this generation; otherwise Add
    // gets the sample without one.
    series.Add(reading->generation,
               series.NeedsCheck(reading->generation) ? std::optional(reading->check) : std::nullopt,
               reading->sample);
    Redraw();
}

void CKEnergyGraphWindow::Redraw() {
    QList<QPointF> k, p, t, c;
    // Starting from opposite infinities lets the first value set both bounds. With the bound as
    // first argument, std::min and std::max keep it when the value is NaN.
    double lowE = INFINITY, highE = -INFINITY, lowC = INFINITY, highC = -INFINITY;
    for (const CKEnergySample& sample : series.Samples()) {
        k.append({sample.time, sample.energy.kinetic});
        p.append({sample.time, sample.energy.potential});
        t.append({sample.time, sample.energy.total});
        for (const double e : {sample.energy.kinetic, sample.energy.potential, sample.energy.total}) {
            lowE = std::min(lowE, e);
            highE = std::max(highE, e);
        }
        // A change that is absent or not finite is left out, so that it cannot keep FitAxis from
        // setting the right axis. This curve can therefore have fewer points than the others.
        if (sample.change && std::isfinite(*sample.change)) {
            c.append({sample.time, *sample.change});
            lowC = std::min(lowC, *sample.change);
            highC = std::max(highC, *sample.change);
        }
    }
    // Whole lists are swapped in, so points from before a restart vanish.
    kinetic->replace(k);
    potential->replace(p);
    total->replace(t);
    change->replace(c);
    if (!series.Samples().empty())
        FitAxis(*timeAxis, series.Samples().front().time, series.Samples().back().time);
    FitAxis(*energyAxis, lowE, highE);
    FitAxis(*changeAxis, lowC, highC);
}

void CKEnergyGraphWindow::UpdateTitle() {
    const QString title =
        QString::fromStdString(FillPlaces(TranslatedText("EnergyGraph", "ｴﾈﾙｷﾞｰ - %1"), document.GetTitle()));
    // Follow comes here at every tick, so the title is set only when it differs.
    if (windowTitle() != title)
        setWindowTitle(title);
}

void CKEnergyGraphWindow::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* const csv = menu.addAction(Text(TranslatedText("EnergyGraph", "CSV で保存(&C)...")));
    QAction* png = menu.addAction(Text(TranslatedText("EnergyGraph", "PNG で保存(&P)...")));
    // A dismissed menu gives null, which matches neither item, and nothing is saved.
    QAction* chosen = menu.exec(event->globalPos());
    if (chosen == csv)
        AskAndSaveCsv();
    else if (chosen == png)
        AskAndSavePng();
}

bool CKEnergyGraphWindow::SaveCsv(const std::string& path) {
    const std::string text = series.Csv();
    CSaveFile file;
    try {
        // A failed Open is turned into the exception caught below, so it ends in the same message
        // and false result as one thrown by Write or Commit.
        if (!file.Open(path))
            throw CFileException(file.ErrorText());
        file.Write(text.data(), text.size());
        file.Commit();
        return true;
    } catch (const CFileException& failure) {
        ReportUnsaved(FromFileName(path), failure.what());
        return false;
    }
}

QImage CKEnergyGraphWindow::Picture() {
    // The picture has the view's current size in device pixels: a 640 by 400 view at a pixel ratio
    // of 2 gives 1280 by 800.
    return view->grab().toImage();
}

bool CKEnergyGraphWindow::SavePng(const QString& path) {
    if (SavePngFile(Picture(), path))
        return true;
    ReportUnsaved(path, "");
    return false;
}

void CKEnergyGraphWindow::AskAndSaveCsv() {
    if (const auto path = AskSavePath(TranslatedText("EnergyGraph", "CSV ﾌｧｲﾙ (*.csv)|*.csv||"), "csv"))
        SaveCsv(*path);
}

void CKEnergyGraphWindow::AskAndSavePng() {
    if (const auto path = AskSavePath(TranslatedText("EnergyGraph", "PNG 画像 (*.png)|*.png||"), "png"))
        SavePng(FromFileName(*path));
}

std::optional<std::string> CKEnergyGraphWindow::AskSavePath(const std::string& filter,
                                                            const std::string& extension) {
    FileDialogRequest request;
    request.open = false;
    request.filter = filter;
    request.defaultExtension = extension;
    // The name field starts with a pattern, such as "*.csv" for the CSV save.
    request.fileName = "*." + extension;
    return DoFileDialog(request, this);
}

void CKEnergyGraphWindow::ReportUnsaved(const QString& path, const std::string& reason) {
    // %1 takes the file name and %2 the reason on the line below, which SavePng leaves empty.
    AfxMessageBox(FillPlaces(TranslatedText("EnergyGraph", "%1 を保存できません。\n%2"),
                             ToFileName(ShownFileName(path)), reason),
                  MB_OK | MB_ICONEXCLAMATION);
}
