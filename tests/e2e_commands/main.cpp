// The test program of the document commands end to end: the Qt test main on the xcb platform, so
// that the program's windows are real windows of the X server that the test runs under (Xvfb) and
// what they show can be read back from the screen.
#include "tests/platform/qt/support/qt_test_app.h"

#include <QByteArray>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", QByteArray("xcb"));
    return RunQtTests(argc, argv);
}
