// CKViewDump: the --start and --dump-views options at work (app_options.h). Once the main window is
// shown and on the screen, it writes the pixels of the active document window's two views as the
// screen shows them (left-0.png, right-0.png) and the whole main window (window-0.png), then starts
// the run through the start command. After the given number of drawing passes it pauses the run
// through the pause command, writes the pictures again (left-N.png, right-N.png, window-N.png) and
// closes the main window. With --start alone it only starts the run; with --dump-views alone it
// writes the first pictures and closes the main window; with --dump-dialog too, it writes the dialog
// (dialog_dump.h) before it closes the main window. In anaglyph viewing the screen shows neither view
// alone: left and right are then the views' own pixels, and anaglyph-0.png (-N) is the picture shown.
// With --dump-graph it opens the energy graph as the run starts, beside the main window where the
// screen has room, and after the run's pictures writes the graph (graph-N.png) once it shows the
// run's last message.
#pragma once

#include "platform/core/types.h"

#include <QImage>
#include <QObject>
#include <QString>

class CKMainFrame;
class CKView;
class QWidget;
struct CKAppOptions;

// The widget as the screen shows it: a grab of the screen where the platform has one, otherwise the
// widget's own rendering.
QImage GrabFromScreen(QWidget& widget);

class CKViewDump : public QObject {
    Q_OBJECT
public:
    CKViewDump(CKMainFrame& frame, const CKAppOptions& options);

    // Waits for the main window to be on the screen, then goes to work.
    void Begin();

private:
    void OnShown();
    void OnPass();
    // Closes the main window; the program ends with status 1 when a file could not be written.
    void Finish();
    // false (after a message on the standard error) when a picture cannot be written.
    bool WriteViews(unsigned passes);
    void OpenGraph();
    // Writes the graph once it shows the last message of the run, then finishes.
    void WriteGraphWhenSampled(int waitedMs);
    CKView* Pane(int column) const;

    CKMainFrame& frame;
    const QString directory;
    const unsigned passesWanted;
    const bool start;
    const UINT dialog;
    const bool graph;
    unsigned passes = 0;
    bool failed = false;
};
