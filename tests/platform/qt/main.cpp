// The platform test program. Started as "platform_qt_tests --registry-writer NAME COUNT BYTES" it is
// instead a second running instance for the store's tests: it writes COUNT REG_BINARY values NAME0,
// NAME1, ... of BYTES bytes each into the settings file that KOVI_REGISTRY_FILE names, as fast as it
// can, and exits with 0 when every write succeeded.
#include "platform/qt/registry.h"
#include "tests/platform/qt/support/qt_test_app.h"

#include <QByteArray>
#include <QCoreApplication>

#include <cstring>
#include <string>

namespace {

int WriteValues(const char* name, int count, int bytes) {
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, "Writers", KEY_SET_VALUE, &key) != ERROR_SUCCESS)
        return 1;
    const QByteArray data(bytes, 'x');
    int failures = 0;
    for (int i = 0; i < count; ++i) {
        const std::string valueName = name + std::to_string(i);
        if (RegSetValueEx(key, valueName.c_str(), REG_BINARY, reinterpret_cast<const BYTE*>(data.constData()),
                          DWORD(data.size())) != ERROR_SUCCESS)
            ++failures;
    }
    RegCloseKey(key);
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "--registry-writer") == 0) {
        QCoreApplication app(argc, argv);
        return WriteValues(argv[2], std::stoi(argv[3]), std::stoi(argv[4]));
    }
    return RunQtTests(argc, argv);
}
