// Presentation at the screen's pace: a fastest run draws far more passes a second than a screen can
// show, so while one goes on a view holds the areas its passes touched and presents their union once
// per refresh of the screen it is on. The passes themselves still go into the view's pixels one by
// one; only what the screen is asked to show waits.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QRect>
#include <QTimer>

#include <functional>

class QWidget;

// Milliseconds between two presentations for a screen that reports `refreshRate` frames a second,
// rounded up so that the pace never passes the rate; 60 Hz for a rate outside 10 to 1000 Hz, which
// some screens report (0 for a virtual one).
int PresentationIntervalMs(double refreshRate);

class CKPresentationPacer : public QObject {
public:
    using Present = std::function<void(const QRect& area)>;
    CKPresentationPacer(QWidget& widget, Present present);

    // Adds the area to what the next presentation shows: at once when a refresh interval has passed
    // since the last one, else when it has. The passes themselves present, rather than a timer
    // alone, because a run that keeps the event loop busy delays the timers.
    void Hold(const QRect& area);
    // The whole widget was presented: what was held needs no presentation of its own.
    void Forget();

private:
    void PresentHeld();

    QWidget& widget;
    Present present;
    QTimer timer;            // the presentation of the last areas held, when no pass follows
    QElapsedTimer presented; // since the last presentation
    QRect held;
};
