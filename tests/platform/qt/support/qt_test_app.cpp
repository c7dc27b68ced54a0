// Runs the GoogleTest tests inside a QApplication on the offscreen platform.
#include "tests/platform/qt/support/qt_test_app.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

int RunQtTests(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir settings;
    qputenv("KOVI_REGISTRY_FILE", settings.filePath(QStringLiteral("registry.txt")).toUtf8());
    // The application itself, before any test gives its own, reads the runtime and settings folders
    // (on X, for the session's services): folders of the run's own, removed at its end.
    QTemporaryDir runtime;
    QTemporaryDir config;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kovi"));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
