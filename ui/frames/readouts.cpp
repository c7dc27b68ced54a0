// The readouts' panes and their figures.
#include "ui/frames/readouts.h"

#include "model/energy_check.h"
#include "ui/frames/status_bar.h"
#include "window_document/document.h"

#include <QCoreApplication>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace {

// The timer's interval, which is also the usual spacing of the rate samples.
constexpr std::chrono::milliseconds kRefreshPeriod{250};
// The rate is averaged over at least this span once enough samples are held.
constexpr std::chrono::seconds kRateWindow{1};

// The label is a child of the bar, which places it as the index-th readout pane.
QLabel* NewPane(CKStatusBar& bar, int index) {
    auto* label = new QLabel(&bar);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    bar.InsertPane(index, label);
    return label;
}

// Eight significant digits, with an exponent when the number needs one: 1234.56789 gives
// 1234.5679.
QString Number(double value) {
    return QString::number(value, 'g', 8);
}

} // namespace

// Only prepares the timer; it starts in SetShown, so nothing is refreshed while the panes are
// hidden.
CKReadouts::CKReadouts(CKStatusBar& statusBar, ActiveDocument activeDocument)
    : bar(statusBar), active(std::move(activeDocument)) {
    timer.setInterval(kRefreshPeriod);
    connect(&timer, &QTimer::timeout, this, &CKReadouts::Refresh);
}

CKReadouts::~CKReadouts() = default;

void CKReadouts::SetShown(bool shown) {
    if (shown == Shown())
        return;
    if (!shown) {
        timer.stop();
        // Setting the pointers to null is what makes Shown() false and the text getters return
        // empty strings.
        for (QLabel** pane : {&clock, &messages, &rate, &bodies, &energy}) {
            delete *pane;
            *pane = nullptr;
        }
        Forget();
        return;
    }
    // The order of this list is the order of the panes in the bar, from index 0.
    int index = 0;
    for (QLabel** pane : {&clock, &messages, &rate, &bodies, &energy})
        *pane = NewPane(bar, index++);
    timer.start();
    // Fills the new panes at once instead of after the first 250 ms.
    Refresh();
}

// With followed null, the next Refresh that finds a document takes it as a new one, so generation
// need not be reset here.
void CKReadouts::Forget() {
    followed = nullptr;
    samples.clear();
    warning = false;
}

void CKReadouts::Refresh() {
    if (!Shown())
        return;
    CKDocument* document = active ? active() : nullptr;
    if (!document) {
        Forget();
        for (QLabel* pane : {clock, messages, rate, bodies, energy})
            pane->clear();
        return;
    }
    const CKSimulation& simulation = document->simulation;
    // Samples of another document or an earlier installation count different messages, so mixing
    // them would give a meaningless rate.
    if (document != followed || simulation.BodiesGeneration() != generation) {
        Forget();
        followed = document;
        generation = simulation.BodiesGeneration();
    }
    const Clock::time_point now = Clock::now();
    samples.push_back({now, simulation.Messages()});
    // Drops the front sample only while the next one is already a second old, so the front stays
    // just beyond the window. With samples every 250 ms, the one at 0 is kept at 1000 ms and
    // dropped at 1250 ms, when the one at 250 is a full second old.
    while (samples.size() > 2 && now - samples[1].when >= kRateWindow)
        samples.pop_front();
    const Sample& first = samples.front();
    const double seconds = std::chrono::duration<double>(now - first.when).count();
    // Right after Forget the front is the sample just taken, so the span is 0 and the rate reads 0
    // instead of dividing by zero. Later, 130 messages over 1.25 s give 104.
    const double perSecond = seconds > 0 ? double(simulation.Messages() - first.messages) / seconds : 0.0;

    clock->setText(QCoreApplication::translate("Readouts", "時間 %1").arg(Number(simulation.current.time)));
    messages->setText(QCoreApplication::translate("Readouts", "ﾒｯｾｰｼﾞ %1").arg(simulation.Messages()));
    rate->setText(QCoreApplication::translate("Readouts", "%1 回/秒").arg(std::lround(perSecond)));
    bodies->setText(QCoreApplication::translate("Readouts", "ｵﾌﾞｼﾞｪｸﾄ %1").arg(simulation.current.count));
    // Polled before ShowEnergy, which then reads the sampler's latest state.
    document->EnergySampler().Poll();
    ShowEnergy(*document);
}

// Asks the active document's sampler directly, so the answer does not depend on the panes being
// shown.
bool CKReadouts::EnergyOut() const {
    const CKDocument* document = active ? active() : nullptr;
    return document && document->EnergySampler().Out();
}

void CKReadouts::ShowEnergy(const CKDocument& document) {
    const CKEnergyReading* reading = document.EnergySampler().Latest();
    if (!reading) {
        energy->clear();
        warning = false;
        energy->setStyleSheet(QString());
        energy->setToolTip(QString());
        return;
    }
    // A reading may come without a change; the pane then shows "-" and no warning is raised. A
    // change of 0.00123 is written as +1.23e-03.
    const std::optional<double> change = reading->sample.change;
    const QString changeText = change ? QString::asprintf("%+.2e", *change) : QStringLiteral("-");
    energy->setText(QCoreApplication::translate("Readouts", "ｴﾈﾙｷﾞｰ %1 (%2)")
                        .arg(Number(reading->sample.energy.total), changeText));
    warning = change && IsEnergyDrift(change);
    energy->setStyleSheet(warning ? QStringLiteral("color: red;") : QString());
    energy->setToolTip(
        warning
            ? QCoreApplication::translate(
                  "Readouts", "ｴﾈﾙｷﾞｰの相対変化が %1 を超えました。近接遭遇に対して時間の刻みが長すぎます。"
                              "ｵﾌﾞｼﾞｪｸﾄの単位時間を短くするか、物理でｿﾌﾄﾆﾝｸﾞを設定してください。")
                  .arg(kEnergyWarningThreshold)
            : QString());
}

QString CKReadouts::ClockText() const {
    return clock ? clock->text() : QString();
}

QString CKReadouts::MessagesText() const {
    return messages ? messages->text() : QString();
}

QString CKReadouts::RateText() const {
    return rate ? rate->text() : QString();
}

QString CKReadouts::BodiesText() const {
    return bodies ? bodies->text() : QString();
}

QString CKReadouts::EnergyText() const {
    return energy ? energy->text() : QString();
}
