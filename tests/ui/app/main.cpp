// The test program of the application, frames, views and document commands.
#include "tests/platform/qt/support/qt_test_app.h"

int main(int argc, char** argv) {
    return RunQtTests(argc, argv);
}
