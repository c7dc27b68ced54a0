// The progress line: its text, and that a run shows it in place on a terminal once it has taken a
// second (on a pseudo-terminal of the test's own), and nothing when told not to.
#include "app/batch_progress.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <poll.h>
#include <pty.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

TEST(BatchProgress, SaysDoneOfTotalTheRateAndTheTimeLeft) {
    EXPECT_EQ(ProgressLine(12000, 50000, 4.0), "12000/50000 timer messages, 3000/s, 13 s left");
    EXPECT_EQ(ProgressLine(0, 10, 0.5), "0/10 timer messages");
}

TEST(BatchProgress, ShowsNothingWhenNotShownOrForAShortRun) {
    std::ostringstream terminal;
    {
        CKProgress hidden(terminal, 10, false);
        CKProgress quick(terminal, 10, true);
        for (std::uint64_t done = 1; done <= 10; ++done) {
            hidden.Update(done);
            quick.Update(done);
        }
    }
    EXPECT_EQ(terminal.str(), "");
}

TEST(BatchProgress, ALongRunOnATerminalRewritesOneLine) {
    int master = -1;
    const pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
    ASSERT_GE(child, 0);
    if (child == 0) {
        execl(KOVI_PROGRAM, KOVI_PROGRAM, "--batch", "--random", "300", "--seed", "1", "--ticks",
              "4000000000", "--g", "0.00001", static_cast<char*>(nullptr)); // weak gravity: no energy warning
        _exit(127);
    }
    std::string seen;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (seen.find(" s left") == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd input{master, POLLIN, 0};
        if (poll(&input, 1, 100) <= 0)
            continue;
        char buffer[256];
        const ssize_t n = read(master, buffer, sizeof buffer);
        if (n <= 0)
            break;
        seen.append(buffer, std::size_t(n));
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(master);
    EXPECT_EQ(seen.rfind("\rkovi: ", 0), 0u) << seen;
    EXPECT_NE(seen.find("/4000000000 timer messages, "), std::string::npos) << seen;
    EXPECT_EQ(seen.find('\n'), std::string::npos) << seen; // rewritten in place
}
