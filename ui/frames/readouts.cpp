// The readouts' panes, their figures and the energy's computation away from the interface thread.
#include "ui/frames/readouts.h"

#include "ui/frames/status_bar.h"
#include "window_document/document.h"
#include "window_document/tick_mailbox.h"

#include <QCoreApplication>
#include <QLabel>
#include <QThreadPool>

#include <algorithm>
#include <cmath>

namespace {

constexpr std::chrono::milliseconds kRefreshPeriod{250};
constexpr std::chrono::seconds kRateWindow{1};
// A new energy waits this many times the last one's duration, so that it takes at most a tenth of
// one core.
constexpr int kEnergySpacing = 10;

QLabel* NewPane(CKStatusBar& bar, int index) {
    auto* label = new QLabel(&bar);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    bar.InsertPane(index, label);
    return label;
}

QString Number(double value) {
    return QString::number(value, 'g', 8);
}

} // namespace

CKReadouts::CKReadouts(CKStatusBar& statusBar, ActiveDocument activeDocument)
    : bar(statusBar), active(std::move(activeDocument)), mailbox(std::make_shared<CKTickMailbox>(*this)) {
    timer.setInterval(kRefreshPeriod);
    connect(&timer, &QTimer::timeout, this, &CKReadouts::Refresh);
}

CKReadouts::~CKReadouts() {
    mailbox->Close();
}

void CKReadouts::SetShown(bool shown) {
    if (shown == Shown())
        return;
    if (!shown) {
        timer.stop();
        for (QLabel** pane : {&clock, &messages, &rate, &bodies, &energy}) {
            delete *pane;
            *pane = nullptr;
        }
        Forget();
        return;
    }
    int index = 0;
    for (QLabel** pane : {&clock, &messages, &rate, &bodies, &energy})
        *pane = NewPane(bar, index++);
    timer.start();
    Refresh();
}

void CKReadouts::Forget() {
    followed = nullptr;
    samples.clear();
    initialTotal.reset();
    lastEnergy.reset();
    warning = false;
    nextEnergy = {};
}

void CKReadouts::Refresh() {
    if (!Shown())
        return;
    const CKDocument* document = active ? active() : nullptr;
    if (!document) {
        Forget();
        for (QLabel* pane : {clock, messages, rate, bodies, energy})
            pane->clear();
        return;
    }
    const CKSimulation& simulation = document->simulation;
    if (document != followed || simulation.BodiesGeneration() != generation) {
        Forget();
        followed = document;
        generation = simulation.BodiesGeneration();
    }
    const Clock::time_point now = Clock::now();
    samples.push_back({now, simulation.Messages()});
    while (samples.size() > 2 && now - samples[1].when >= kRateWindow)
        samples.pop_front();
    const Sample& first = samples.front();
    const double seconds = std::chrono::duration<double>(now - first.when).count();
    const double perSecond = seconds > 0 ? double(simulation.Messages() - first.messages) / seconds : 0.0;

    clock->setText(QCoreApplication::translate("Readouts", "時間 %1").arg(Number(simulation.current.time)));
    messages->setText(QCoreApplication::translate("Readouts", "ﾒｯｾｰｼﾞ %1").arg(simulation.Messages()));
    rate->setText(QCoreApplication::translate("Readouts", "%1 回/秒").arg(std::lround(perSecond)));
    bodies->setText(QCoreApplication::translate("Readouts", "ｵﾌﾞｼﾞｪｸﾄ %1").arg(simulation.current.count));
    if (!energyOut && now >= nextEnergy)
        StartEnergy(*document);
    ShowEnergy();
}

void CKReadouts::StartEnergy(const CKDocument& document) {
    const CKSimulation& simulation = document.simulation;
    // Copies, so that the run goes on with its own while the sum is taken.
    auto current = std::make_shared<const CKBodyList>(simulation.current);
    std::shared_ptr<const CKBodyList> initial;
    if (!initialTotal)
        initial = std::make_shared<const CKBodyList>(simulation.initial);
    energyOut = true;
    QThreadPool::globalInstance()->start(
        [current, initial, box = mailbox, forGeneration = generation, forDocument = &document, this] {
            const Clock::time_point start = Clock::now();
            EnergyResult result{ComputeEnergy(*current), std::nullopt, {}};
            if (initial)
                result.initialTotal = ComputeEnergy(*initial).total;
            result.took = Clock::now() - start;
            box->Post(
                [result, forGeneration, forDocument, this] { OnEnergy(result, forGeneration, forDocument); });
        });
}

void CKReadouts::OnEnergy(const EnergyResult& result, std::uint64_t forGeneration,
                          const CKDocument* document) {
    energyOut = false;
    nextEnergy = Clock::now() + std::max<Clock::duration>(kRefreshPeriod, kEnergySpacing * result.took);
    if (!Shown() || document != followed || forGeneration != generation)
        return; // another document or another installation since: the next refresh starts anew
    if (result.initialTotal)
        initialTotal = result.initialTotal;
    lastEnergy = result.energy;
    ShowEnergy();
}

void CKReadouts::ShowEnergy() {
    if (!lastEnergy || !initialTotal) {
        energy->clear();
        return;
    }
    const std::optional<double> change = RelativeEnergyChange(*lastEnergy, *initialTotal);
    const QString changeText = change ? QString::asprintf("%+.2e", *change) : QStringLiteral("-");
    energy->setText(
        QCoreApplication::translate("Readouts", "ｴﾈﾙｷﾞｰ %1 (%2)").arg(Number(lastEnergy->total), changeText));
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
