// The progress line's text and when it is shown, rewritten and erased.
#include "app/batch_progress.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace {

// Rewrites one status line in place with carriage returns. Update stays silent for the first
// second and then limits how often it writes. lineLength holds the columns in use, so a shorter
// line is padded with blanks and Clear knows how much to wipe. The destructor clears too, so the
// line also goes when an exception ends the run.
constexpr std::chrono::milliseconds kFirstShown{1000};
constexpr std::chrono::milliseconds kRefresh{200};

} // namespace

std::string ProgressLine(std::uint64_t done, std::uint64_t total, double seconds) {
    std::string line = std::to_string(done) + "/" + std::to_string(total) + " timer messages";
    if (seconds > 0 && done > 0) {
        const double rate = double(done) / seconds;
        line += ", " + std::to_string(std::llround(rate)) + "/s";
        // Needs done <= total, as the difference is unsigned. With 12000 of 50000 done at 3100/s,
        // 38000 / 3100 rounds to 12.
        line += ", " + std::to_string(std::llround(double(total - done) / rate)) + " s left";
    }
    return line;
}

CKProgress::CKProgress(std::ostream& terminal_, std::uint64_t total_, bool shown_)
    : terminal(terminal_), total(total_), shown(shown_) {}

CKProgress::~CKProgress() {
    Clear();
}

void CKProgress::Clear() {
    if (lineLength > 0)
        terminal << '\r' << std::string(lineLength, ' ') << '\r' << std::flush;
    lineLength = 0;
    // Back to the clock's epoch, so the refresh interval does not hold up the next Update.
    lastShown = {};
}

void CKProgress::Update(std::uint64_t done) {
    if (!shown)
        return;
    const Clock::time_point now = Clock::now();
    if (now - start < kFirstShown || now - lastShown < kRefresh)
        return;
    lastShown = now;
    const std::string line =
        "kovi: " + ProgressLine(done, total, std::chrono::duration<double>(now - start).count());
    terminal << '\r' << line;
    if (line.size() < lineLength)
        terminal << std::string(lineLength - line.size(), ' ');
    terminal << std::flush;
    lineLength = std::max(lineLength, line.size());
}
