// Switches the C locale to German (decimal comma) for the length of a test, from the locale folder
// that the test build generates; Skipped() tells when the locale is not available.
#pragma once

#include <clocale>
#include <cstdlib>
#include <string>

class DecimalCommaLocale {
public:
    DecimalCommaLocale() {
        setenv("LOCPATH", KOVI_TEST_LOCPATH, 1);
        previous = std::setlocale(LC_ALL, nullptr);
        active = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }
    ~DecimalCommaLocale() {
        std::setlocale(LC_ALL, previous.c_str());
        unsetenv("LOCPATH");
    }
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;

    bool Skipped() const { return !active; }

private:
    std::string previous;
    bool active = false;
};
