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
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kovi"));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
