// The window program's answer to SIGTERM, SIGINT and SIGHUP: the main window is closed as the user
// closes it (the save in progress ends first, the window's placement is kept), and the program then
// exits with the status of the batch mode (1, or 130 for SIGINT) after one line on standard error.
// A second signal while the windows are still closing ends the program at once, as the batch mode
// ends, with the temporary file of a save removed; so does the first one when the program has not
// ended 0.7 s after it, whatever the main thread is doing. SIGXFSZ is ignored, as in the batch mode.
#pragma once

class QApplication;

class CKWindowSignals {
public:
    explicit CKWindowSignals(QApplication& application);
    CKWindowSignals(const CKWindowSignals&) = delete;
    CKWindowSignals& operator=(const CKWindowSignals&) = delete;

    // The signal that closed the program, or 0.
    int Received() const;
    // Writes the received signal's line to standard error, unless it has been written.
    void WriteLine() const;
};
