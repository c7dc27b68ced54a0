// Connecting the window program to the window system. Qt ends a program whose display cannot be
// reached with a fatal message after several lines of its own (an abort, status 134); the window
// program instead says so in one line and exits with status 1. The messages Qt gives while it connects
// are held back and passed on once the connection stands.
//
// The application gets no display name: Qt would append it to every window title, and the titles
// are the program's own ("Kovi - Kovi1", "ｵﾌﾞｼﾞｪｸﾄ").
#pragma once

#include <memory>
#include <string>

class QApplication;

// The line said when there is no display (without the program's name).
std::string NoDisplayMessage();
// The application on the display, named; exits the process with status 1 when there is none. argc
// must outlive the application.
std::unique_ptr<QApplication> ConnectToWindowSystem(int& argc, char** argv);
// The names of the application, the organisation and the desktop file.
void NameApplication();
