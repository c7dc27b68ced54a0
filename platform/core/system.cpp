// The system colours and metrics, set by the host.
#include "platform/core/system.h"

#include <array>

namespace {

// The constructor and ResetSystemValues share Reset, so the start values and the reset values
// cannot differ. Colour indexes without a name here read as black.
struct SystemValues {
    std::array<COLORREF, 32> colors{};
    std::array<int, 2> metrics{};
    SystemValues() { Reset(); }
    void Reset() {
        colors.fill(0);
        colors[COLOR_WINDOW] = 0xFFFFFF;
        colors[COLOR_BTNFACE] = 0xC0C0C0;
        colors[COLOR_BTNSHADOW] = 0x808080;
        colors[COLOR_BTNTEXT] = 0x000000;
        // In index order: SM_CXSCREEN is 0, SM_CYSCREEN is 1.
        metrics = {1024, 768};
    }
};

// Built on the first call, so the values are ready even for static initialisers in other files.
SystemValues& Values() {
    static SystemValues values;
    return values;
}

} // namespace

COLORREF GetSysColor(int index) {
    auto& v = Values();
    return index >= 0 && std::size_t(index) < v.colors.size() ? v.colors[std::size_t(index)] : 0;
}

int GetSystemMetrics(int index) {
    auto& v = Values();
    return index >= 0 && std::size_t(index) < v.metrics.size() ? v.metrics[std::size_t(index)] : 0;
}

void SetSysColor(int index, COLORREF color) {
    auto& v = Values();
    // An index outside the table, such as -1 or 32, is ignored; GetSysColor gives 0 for it.
    if (index >= 0 && std::size_t(index) < v.colors.size())
        v.colors[std::size_t(index)] = color;
}

void SetSystemMetric(int index, int value) {
    auto& v = Values();
    if (index >= 0 && std::size_t(index) < v.metrics.size())
        v.metrics[std::size_t(index)] = value;
}

void ResetSystemValues() {
    Values().Reset();
}
