// The progress line of a long batch run on a terminal: the timer messages done of the total, the rate
// and the time left, rewritten in place. It appears only once a run has taken a second, so short
// runs stay as silent as runs whose standard error is not a terminal, and is erased at the end.
#pragma once

#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <string>

// "12000/50000 timer messages, 3100/s, 12 s left"
std::string ProgressLine(std::uint64_t done, std::uint64_t total, double seconds);

class CKProgress {
public:
    // Shows nothing unless `shown`.
    CKProgress(std::ostream& terminal, std::uint64_t total, bool shown);
    ~CKProgress();
    CKProgress(const CKProgress&) = delete;
    CKProgress& operator=(const CKProgress&) = delete;

    void Update(std::uint64_t done);
    // Erases the line, so that another line can be written; the next Update shows it again.
    void Clear();

private:
    using Clock = std::chrono::steady_clock;
    std::ostream& terminal;
    const std::uint64_t total;
    const bool shown;
    const Clock::time_point start = Clock::now();
    Clock::time_point lastShown{};
    std::size_t lineLength = 0; // 0: nothing on the line
};
