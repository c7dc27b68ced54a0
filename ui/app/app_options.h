// The command line of the window program:
//
//   kovi [--show=normal|minimized|maximized|N] [--start] [--dump-views=DIR [--dump-after=N]]
//        [--dump-dialog=ID] [--dump-graph] [--language=CODE] [--help] [FILE...]
//
// Each FILE is a document (.Kvi) to open, or a text data file (.Txt) to import into a new document;
// without one the program starts with a new document. "--" ends the options.
// --show gives the start-up show command, as a desktop's launcher would: normal (1), minimized (7,
// minimised without activation), maximized (3), or a number from 1 to 11 (0, hidden, is refused:
// nothing could close a window that never shows). Without it the main window comes back as it was
// placed when it last closed.
// --start starts the run of the document as the start command does, once the window is shown.
// --dump-views writes the pixels of the active document window's left and right views, as the
// screen shows them, to DIR/left-0.png and DIR/right-0.png, and the whole main window to
// DIR/window-0.png, once the window is shown; with --start it then lets the run draw N times
// (--dump-after, default 10), pauses it with the pause command, writes DIR/left-N.png,
// DIR/right-N.png and DIR/window-N.png, and closes the program. In anaglyph viewing, where the
// screen shows neither view alone, left and right are the views' own pixels and DIR/anaglyph-0.png
// (and -N) is the picture shown. It is how the tests look at the screen, and how screenshots are
// made.
// --dump-dialog, with --dump-views and without --start, then opens dialog ID (a template id of the
// dialog table, dialog_table.h) through the command that opens it from the menu, writes the dialog to
// DIR/dialog-ID.png and the main window with the dialog over it to DIR/dialog-ID-window.png, cancels the
// dialog and closes the program (dialog_dump.h). Without --start, because a run disables the settings
// commands.
// --dump-graph, with --dump-views and --start, opens the energy graph of the document through its
// command as the run starts and, after the run's pictures, writes the graph, once it shows the
// paused run's last message, to DIR/graph-N.png.
// --language gives the interface language of this run (ja, en: interface_language.h) without
// changing the one the language menu keeps.
// --help (or -h) lists the options.
#pragma once

#include <string>
#include <vector>

struct CKAppOptions {
    std::vector<std::string> files; // documents to open; none: a new document
    int showCommand = -1;           // -1: none given
    bool start = false;
    std::string dumpDirectory; // empty: no dump
    unsigned dumpAfter = 10;   // drawing passes of the run before the second dump
    unsigned dumpDialog = 0;   // template id of the dialog to write; 0: none
    bool dumpGraph = false;    // the energy graph too, after the run
    std::string language;      // empty: the one kept in the settings
    bool help = false;
};

struct CKAppParse {
    CKAppOptions options;
    std::string error; // non-empty for a usage error
};

CKAppParse ParseAppOptions(const std::vector<std::string>& args);
// Whether the usage is asked for (--help or -h before any "--"), looked at in every argument: the
// question is answered before the program connects to a display, while Qt's own options (-platform,
// -style) still stand among the arguments.
bool AsksForHelp(const std::vector<std::string>& args);

std::string AppUsage();
