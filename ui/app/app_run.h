// The window program from its command line to its end: parses the options (app_options.h), hands a
// file to the instance already running for the user, or else starts the application and runs it
// until the main window closes. Returns the exit status: 0, 1 when the start-up failed (a file that
// cannot be opened, say), 2 for a usage error.
#pragma once

#include <string>
#include <vector>

class QApplication;

int RunWindowProgram(QApplication& application, const std::vector<std::string>& args);

// The end of the program once RunWindowProgram has returned and status is final: returns status, or
// ends the process at once with it when a tick is still being integrated.
int EndWindowProgram(int status);
