// Holding a view's touched areas and presenting them once per refresh interval.
#include "ui/views/paint_pacing.h"

#include <QScreen>
#include <QWidget>

#include <cmath>
#include <utility>

namespace {

// Joins the areas given to Hold and hands their union to the presenter at most once per refresh
// interval. Hold presents at once or leaves the rest of the interval to a single-shot timer; both
// ways end in PresentHeld, which restarts the clock.
constexpr double kDefaultRefreshRate = 60.0;
constexpr double kLowestRefreshRate = 10.0;
constexpr double kHighestRefreshRate = 1000.0;

} // namespace

int PresentationIntervalMs(double refreshRate) {
    const bool sane = refreshRate >= kLowestRefreshRate && refreshRate <= kHighestRefreshRate;
    // 60 Hz gives 16.67 and so 17 ms; a rate of 0 takes the same default.
    return int(std::ceil(1000.0 / (sane ? refreshRate : kDefaultRefreshRate)));
}

CKPresentationPacer::CKPresentationPacer(QWidget& paced, Present presenter)
    : widget(paced), present(std::move(presenter)) {
    timer.setSingleShot(true);
    // A coarse timer may fire a little early, which would pass the rate.
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, &CKPresentationPacer::PresentHeld);
}

void CKPresentationPacer::Hold(const QRect& area) {
    held |= area;
    const QScreen* screen = widget.screen();
    const qint64 interval = PresentationIntervalMs(screen ? screen->refreshRate() : 0.0);
    const qint64 since = presented.isValid() ? presented.elapsed() : interval;
    // With an interval of 17 ms and 5 ms gone, the timer gets 12; later calls leave a running
    // timer alone, so they cannot postpone it.
    if (since >= interval)
        PresentHeld();
    else if (!timer.isActive())
        timer.start(int(interval - since));
}

void CKPresentationPacer::Forget() {
    timer.stop();
    held = QRect();
}

void CKPresentationPacer::PresentHeld() {
    timer.stop();
    presented.start();
    // Emptied before the call, so that an area held during it is kept.
    const QRect area = std::exchange(held, QRect());
    if (!area.isEmpty())
        present(area);
}
