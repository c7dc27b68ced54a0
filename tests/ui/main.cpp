// The user-interface test program.
#include "tests/platform/qt/support/qt_test_app.h"

int main(int argc, char** argv) {
    return RunQtTests(argc, argv);
}
