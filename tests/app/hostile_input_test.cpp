// Hostile files and faults given to the built program, in the batch mode and as a running window
// program: each case must end at once, within bounded memory, with the right status and one line of
// message, and leave no file behind but those it should.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// No case may take longer or use more memory than this.
constexpr auto kMaxTime = std::chrono::seconds(1);
constexpr long kMaxPeakKb = 150 * 1024;
// How long a wait for an event may last before the case fails: reached only when the event never
// comes, however slow and busy the machine.
constexpr auto kEventDeadline = std::chrono::seconds(60);

struct Outcome {
    int status = -1;   // exit status, or 128 + the signal that killed the program
    std::string lines; // standard error
    Clock::duration time{};
    long peakKb = 0; // the program's peak resident memory
};

class HostileInput : public testing::Test {
protected:
    HostileInput() {
        // Short: the instance's socket lies in it, and a socket's path is at most 108 bytes long.
        std::string pattern = (fs::temp_directory_path() / "kovi-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
        fs::create_directories(dir / "runtime");
        fs::permissions(dir / "runtime", fs::perms::owner_all);
        fs::create_directories(dir / "config");
    }
    ~HostileInput() override { fs::remove_all(dir); }

    std::string Path(const std::string& name) const { return (dir / name).string(); }

    // Starts kovi with the arguments, its standard error in a file, in an environment of its own.
    // `prepare` runs in the child before the program (limits).
    pid_t Start(const std::vector<std::string>& args, const std::function<void()>& prepare = {}) {
        const std::string errors = ErrorsOf(++programs);
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int fd = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(fd, STDERR_FILENO);
            ::dup2(fd, STDOUT_FILENO);
            ::setenv("XDG_RUNTIME_DIR", Path("runtime").c_str(), 1);
            ::setenv("XDG_CONFIG_HOME", Path("config").c_str(), 1);
            ::setenv("KOVI_REGISTRY_FILE", Path("config/registry.txt").c_str(), 1);
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
            if (prepare)
                prepare();
            std::vector<char*> argv{const_cast<char*>(KOVI_PROGRAM)};
            for (const std::string& arg : args)
                argv.push_back(const_cast<char*>(arg.c_str()));
            argv.push_back(nullptr);
            ::execv(KOVI_PROGRAM, argv.data());
            ::_exit(127);
        }
        started = Clock::now();
        errorFiles[pid] = errors;
        return pid;
    }

    std::string ErrorsOf(int program) const { return Path("stderr-" + std::to_string(program) + ".log"); }

    Outcome Finish(pid_t pid) {
        int status = 0;
        rusage usage{};
        Outcome outcome;
        // A program that hangs is killed after a while, and the case fails on its time.
        for (auto deadline = Clock::now() + kEventDeadline;;) {
            const pid_t done = ::wait4(pid, &status, WNOHANG, &usage);
            if (done == pid)
                break;
            if (Clock::now() > deadline)
                ::kill(pid, SIGKILL);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        outcome.time = Clock::now() - started;
        outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        outcome.peakKb = usage.ru_maxrss;
        std::ifstream in(errorFiles[pid]);
        outcome.lines.assign(std::istreambuf_iterator<char>(in), {});
        fs::remove(errorFiles[pid]);
        return outcome;
    }

    Outcome Run(const std::vector<std::string>& args, const std::function<void()>& prepare = {}) {
        return Finish(Start(args, prepare));
    }

    // Every file below the test's folder but the program's own environment.
    std::set<std::string> Files() const {
        std::set<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const std::string name = entry.path().lexically_relative(dir).string();
            if (name.rfind("runtime", 0) != 0 && name.rfind("config", 0) != 0)
                names.insert(name);
        }
        return names;
    }

    static std::string Contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Waits until the window program started last listens for a second launch, which means it is up.
    void WaitUntilListening() const {
        const auto listening = [&] {
            for (const auto& entry : fs::directory_iterator(dir / "runtime"))
                if (entry.path().filename().string().rfind("kovi-instance", 0) == 0)
                    return true;
            return false;
        };
        while (!listening() && Clock::now() - started < kEventDeadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    // Waits until the standard error of the program started last holds `text`.
    void WaitForOutput(const std::string& text) const {
        while (Contents(ErrorsOf(programs)).find(text) == std::string::npos &&
               Clock::now() - started < kEventDeadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    void ExpectBounded(const Outcome& outcome) const {
        EXPECT_LT(outcome.time, kMaxTime)
            << std::chrono::duration_cast<std::chrono::milliseconds>(outcome.time).count() << " ms";
        EXPECT_LT(outcome.peakKb, kMaxPeakKb);
    }

    fs::path dir;
    Clock::time_point started;
    int programs = 0;
    std::map<pid_t, std::string> errorFiles;
};

int LineCount(const std::string& text) {
    return int(std::count(text.begin(), text.end(), '\n'));
}

} // namespace

TEST_F(HostileInput, TheBatchModeRefusesWhatItCannotReadAtOnce) {
    ASSERT_EQ(::mkfifo(Path("fifo.Kvi").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(Path("fifo.Txt").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "zero.Txt");
    fs::create_directory(dir / "folder.Kvi");
    // A gigabyte without a line end, sparse on the disk.
    std::ofstream(Path("one line.Txt")).close();
    fs::resize_file(dir / "one line.Txt", std::uintmax_t(1) << 30);
    std::ofstream(Path("huge.Txt"), std::ios::binary) << "3\r\n1.0\r\n2.0\r\n1e400\r\n";
    const struct {
        const char* name;
        const char* input;
        const char* message;
    } cases[] = {
        {"FIFO document", "fifo.Kvi", "not a regular file"},
        {"FIFO text data", "fifo.Txt", "not a regular file"},
        {"device", "zero.Txt", "not a regular file"},
        {"directory", "folder.Kvi", "not a regular file"},
        {"unbounded line", "one line.Txt", "invalid data"},
        {"number beyond a double", "huge.Txt", "invalid data"},
    };
    const std::set<std::string> before = Files();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = Run({"--batch", Path(c.input), "--out", Path("out.Kvi")});
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(LineCount(outcome.lines), 1) << outcome.lines;
        EXPECT_NE(outcome.lines.find(c.message), std::string::npos) << outcome.lines;
        ExpectBounded(outcome);
        EXPECT_EQ(Files(), before);
    }
}

TEST_F(HostileInput, TheBatchModeSavesThroughLinksAndKeepsTheMode) {
    fs::create_directory(dir / "elsewhere");
    ASSERT_EQ(Run({"--batch", "--out", Path("elsewhere/real.Kvi")}).status, 0);
    ASSERT_EQ(::chmod(Path("elsewhere/real.Kvi").c_str(), 0600), 0);
    fs::create_symlink("elsewhere/real.Kvi", dir / "link.Kvi");
    const Outcome outcome = Run({"--batch", "--random", "5", "--seed", "1", "--out", Path("link.Kvi")});
    EXPECT_EQ(outcome.status, 0) << outcome.lines;
    ExpectBounded(outcome);
    EXPECT_TRUE(fs::is_symlink(dir / "link.Kvi"));
    EXPECT_EQ(fs::file_size(dir / "elsewhere/real.Kvi"), 110u + 68u * 5u);
    struct stat info {};
    ASSERT_EQ(::stat(Path("elsewhere/real.Kvi").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(Files(), (std::set<std::string>{"elsewhere", "elsewhere/real.Kvi", "link.Kvi"}));
}

// What a save may replace, and how: a file the user may not write is refused and kept, one with other
// hard links is written in place, special mode bits stay, a temporary file left by a killed writer
// goes with the next save, and a name with a line end stays on the error's one line.
TEST_F(HostileInput, TheBatchModeReplacesOnlyWhatItMayAndSaysWhy) {
    const auto state = [&](const char* name) {
        struct stat info {};
        ::stat(Path(name).c_str(), &info);
        return std::make_pair(info.st_mode & 07777, info.st_nlink);
    };
    const struct {
        const char* name;
        std::function<void()> prepare; // makes out.Kvi as the case needs it
        int status;
        const char* message; // in the one error line; nullptr when the save succeeds
        std::set<std::string> files;
    } cases[] = {
        {"read-only", [&] { ::chmod(Path("out.Kvi").c_str(), 0444); }, 1, "Permission denied", {"out.Kvi"}},
        {"hard link",
         [&] { fs::create_hard_link(dir / "out.Kvi", dir / "link.Kvi"); },
         0,
         nullptr,
         {"out.Kvi", "link.Kvi"}},
        {"setuid and sticky", [&] { ::chmod(Path("out.Kvi").c_str(), 05755); }, 0, nullptr, {"out.Kvi"}},
        {"a killed writer's temporary file",
         [&] { std::ofstream(Path("out.Kvi.kovi-Killed")) << "left behind"; },
         0,
         nullptr,
         {"out.Kvi"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& name : Files())
            fs::remove(dir / name);
        ASSERT_EQ(Run({"--batch", "--out", Path("out.Kvi")}).status, 0);
        const std::string old = Contents(dir / "out.Kvi");
        c.prepare();
        const auto before = state("out.Kvi");
        const Outcome outcome = Run({"--batch", "--random", "5", "--seed", "1", "--out", Path("out.Kvi")});
        EXPECT_EQ(outcome.status, c.status) << outcome.lines;
        ExpectBounded(outcome);
        EXPECT_EQ(Files(), c.files);
        EXPECT_EQ(state("out.Kvi"), before) << "mode and links";
        if (c.message) {
            EXPECT_EQ(LineCount(outcome.lines), 1) << outcome.lines;
            EXPECT_NE(outcome.lines.find(c.message), std::string::npos) << outcome.lines;
            EXPECT_EQ(Contents(dir / "out.Kvi"), old);
        } else {
            EXPECT_EQ(outcome.lines, "");
            EXPECT_EQ(fs::file_size(dir / "out.Kvi"), 110u + 68u * 5u);
            for (const std::string& name : c.files)
                EXPECT_EQ(Contents(dir / name), Contents(dir / "out.Kvi")) << name;
        }
    }

    const Outcome named = Run({"--batch", Path("line\nend.Kvi")});
    EXPECT_EQ(named.status, 1);
    EXPECT_EQ(LineCount(named.lines), 1) << named.lines;
    EXPECT_NE(named.lines.find("line\\nend.Kvi: No such file or directory"), std::string::npos)
        << named.lines;
}

TEST_F(HostileInput, AnInterruptedBatchSaveLeavesTheOldFileAndNoTemporaryFile) {
    ASSERT_EQ(Run({"--batch", "--out", Path("kept.Kvi"), "--out", Path("kept.Txt")}).status, 0);
    const std::string keptDocument = Contents(dir / "kept.Kvi");
    const std::string keptText = Contents(dir / "kept.Txt");
    // Large saves, one after another, so that a signal finds one in progress.
    std::vector<std::string> saving{"--batch", "--random", "9999", "--seed", "3"};
    for (int i = 0; i < 100; ++i)
        saving.insert(saving.end(), {"--out", Path(i % 2 ? "big.Txt" : "big.Kvi")});
    const struct {
        const char* name;
        int signal;
        int status;
        const char* message;
    } cases[] = {
        {"SIGTERM", SIGTERM, 1, "SIGTERM"},
        {"SIGINT", SIGINT, 130, "SIGINT"},
        {"SIGHUP", SIGHUP, 1, "SIGHUP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(dir / "big.Kvi");
        fs::remove(dir / "big.Txt");
        const pid_t pid = Start(saving);
        // Past the set-up of the bodies and the first save, into the next ones.
        while (!fs::exists(dir / "big.Kvi") && Clock::now() - started < kEventDeadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ::kill(pid, c.signal);
        const Outcome outcome = Finish(pid);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(LineCount(outcome.lines), 1) << outcome.lines;
        EXPECT_NE(outcome.lines.find(c.message), std::string::npos) << outcome.lines;
        EXPECT_LT(outcome.peakKb, kMaxPeakKb);
        for (const std::string& name : Files())
            EXPECT_TRUE(name == "big.Kvi" || name == "big.Txt" || name.rfind("kept.", 0) == 0) << name;
    }

    // SIGKILL gives the program no say. The temporary file of the save in progress has no name but
    // for the instant between its naming and its rename over the target, so at most one round may
    // find one left (a save that wrote into a named file would leave one in every round), and the
    // next save of that target removes it.
    const auto isTemporary = [](const std::string& name) {
        return name.rfind("big.Kvi.kovi-", 0) == 0 || name.rfind("big.Txt.kovi-", 0) == 0;
    };
    int roundsLeavingOne = 0;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        fs::remove(dir / "big.Kvi");
        const pid_t pid = Start(saving);
        while (!fs::exists(dir / "big.Kvi") && Clock::now() - started < kEventDeadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(50 + 20 * round));
        ::kill(pid, SIGKILL);
        EXPECT_EQ(Finish(pid).status, 128 + SIGKILL);
        bool leftOne = false;
        for (const std::string& name : Files()) {
            leftOne = leftOne || isTemporary(name);
            EXPECT_TRUE(isTemporary(name) || name == "big.Kvi" || name == "big.Txt" ||
                        name.rfind("kept.", 0) == 0)
                << name;
        }
        roundsLeavingOne += leftOne;
    }
    EXPECT_LE(roundsLeavingOne, 1);
    ASSERT_EQ(Run({"--batch", "--out", Path("big.Kvi"), "--out", Path("big.Txt")}).status, 0);
    for (const std::string& name : Files())
        EXPECT_FALSE(isTemporary(name)) << name;

    // A file size limit: the write fails as on a full disk, and the old files stay as they were.
    const Outcome limited = Run(
        {"--batch", "--random", "100", "--seed", "3", "--out", Path("kept.Kvi"), "--out", Path("kept.Txt")},
        [] {
            rlimit limit{1000, 1000};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    EXPECT_EQ(limited.status, 1);
    EXPECT_EQ(LineCount(limited.lines), 1) << limited.lines;
    EXPECT_NE(limited.lines.find("File too large"), std::string::npos) << limited.lines;
    ExpectBounded(limited);
    EXPECT_EQ(Contents(dir / "kept.Kvi"), keptDocument);
    EXPECT_EQ(Contents(dir / "kept.Txt"), keptText);
    for (const std::string& name : Files())
        EXPECT_TRUE(name == "big.Kvi" || name == "big.Txt" || name.rfind("kept.", 0) == 0) << name;
}

#ifdef KOVI_WITH_GUI
// The window program, started as a user starts it: it must come up at once whatever its settings
// file holds, stay responsive when a second launch hands it a file that cannot be read, and close
// cleanly, keeping its settings, on SIGTERM.
TEST_F(HostileInput, TheWindowProgramStartsAndClosesCleanlyWhateverItIsGiven) {
    ASSERT_EQ(::mkfifo(Path("fifo.Txt").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(Path("fifo.Kvi").c_str(), 0600), 0);
    const struct {
        const char* name;
        std::string settings;   // the settings file it starts with
        bool lockTaken;         // a folder stands where the settings' lock goes
        const char* handedOver; // the file a second launch hands to it
    } cases[] = {
        {"a FIFO handed over as text data", "", false, "fifo.Txt"},
        {"a FIFO handed over as a document", "", false, "fifo.Kvi"},
        {"a key 2000 deep in the settings",
         [] {
             std::string text = "[HKEY_CURRENT_USER";
             for (int i = 0; i < 2000; ++i)
                 text += "\\a";
             return text + "]\n\"v\"=dword:00000001\n";
         }(),
         false, nullptr},
        {"a lock that can never be taken", "", true, nullptr},
    };
    const fs::path settings = dir / "config/registry.txt";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* folder : {"config", "runtime"}) {
            fs::remove_all(dir / folder);
            fs::create_directories(dir / folder);
        }
        fs::permissions(dir / "runtime", fs::perms::owner_all);
        if (!c.settings.empty())
            std::ofstream(settings, std::ios::binary) << c.settings;
        if (c.lockTaken)
            fs::create_directory(settings.string() + ".lock");
        const pid_t pid = Start({});
        WaitUntilListening();
        const auto startUp = Clock::now() - started;
        EXPECT_LT(startUp, std::chrono::seconds(3)) << "start-up";
        if (c.handedOver) {
            const Outcome second = Run({Path(c.handedOver)});
            EXPECT_EQ(second.status, 0) << second.lines;
            ExpectBounded(second);
        }
        const auto stopping = Clock::now();
        ::kill(pid, SIGTERM);
        Outcome outcome = Finish(pid);
        outcome.time = Clock::now() - stopping;
        EXPECT_EQ(outcome.status, 1) << outcome.lines;
        EXPECT_NE(outcome.lines.find("kovi: stopped by SIGTERM\n"), std::string::npos) << outcome.lines;
        ExpectBounded(outcome);
        EXPECT_TRUE(fs::is_fifo(dir / "fifo.Txt"));
        // Closed as the user closes it: the main window's placement is kept, where it can be.
        if (!c.lockTaken && c.settings.empty()) {
            EXPECT_NE(Contents(settings).find("Placement"), std::string::npos) << Contents(settings);
        }
        // No temporary file of a settings rewrite is left.
        for (const auto& entry : fs::directory_iterator(dir / "config"))
            EXPECT_EQ(entry.path().filename().string().find(".kovi-"), std::string::npos) << entry.path();
    }
}

// The address space limit of the memory case cannot hold AddressSanitizer's shadow memory.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

// Faults that keep the main thread from the event loop, or that once ended the program: a signal
// still ends it within a second with its line and status, nothing aborts, and nothing is left.
TEST_F(HostileInput, TheWindowProgramEndsWithinASecondOfASignalWhateverItIsDoing) {
    if (!kAddressSanitizer) { // the memory case's large run, which it skips
        ASSERT_EQ(Run({"--batch", "--random", "9999", "--seed", "1", "--out", Path("large.Kvi")}).status, 0);
    }
    // A file that blocks its reader, as the kernel's log does for the superuser.
    const bool kernelLog = ::access("/proc/kmsg", R_OK) == 0;
    if (kernelLog)
        fs::create_symlink("/proc/kmsg", dir / "kmsg.Txt");
    const struct {
        const char* name;
        bool skip;
        std::vector<std::string> args;
        bool lockHeld;     // a live instance holds the settings' lock, so every change waits for it
        rlim_t addressKb;  // the address space the program may have, 0 for no limit
        const char* lines; // what standard error holds besides the signal's line
    } cases[] = {
        {"a file that blocks on read, opened at the start", !kernelLog, {Path("kmsg.Txt")}, false, 0, ""},
        {"the settings' lock held by a live instance",
         false,
         {},
         true,
         0,
         "kovi: a settings change is lost: "},
        {"memory running out during a run",
         kAddressSanitizer,
         {"--start", Path("large.Kvi")},
         false,
         200000,
         ""},
    };
    const fs::path lock = dir / "config/registry.txt.lock";
    const std::set<std::string> before = Files();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.skip)
            continue;
        for (const char* folder : {"config", "runtime"}) {
            fs::remove_all(dir / folder);
            fs::create_directories(dir / folder);
        }
        fs::permissions(dir / "runtime", fs::perms::owner_all);
        if (c.lockHeld) {
            // The lock's owner as QLockFile writes it: this process, which is alive.
            char host[256] = {};
            ::gethostname(host, sizeof host - 1);
            std::ofstream(lock) << ::getpid() << "\n"
                                << fs::read_symlink("/proc/self/exe").filename().string() << "\n"
                                << host << "\n";
        }
        const rlim_t addressKb = c.addressKb;
        const pid_t pid = Start(c.args, [addressKb] {
            if (addressKb > 0) {
                const rlimit limit{addressKb * 1024, addressKb * 1024};
                ::setrlimit(RLIMIT_AS, &limit);
            }
        });
        // Held lock: past the first change given up, the signal comes while the start waits for the
        // lock again. Memory: time for the run to meet the limit.
        if (c.lockHeld)
            WaitForOutput(c.lines);
        else
            WaitUntilListening();
        std::this_thread::sleep_for(std::chrono::milliseconds(c.addressKb > 0 ? 1500 : 100));
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, WNOHANG), 0) << "ended before the signal, status " << status;
        const auto stopping = Clock::now();
        ::kill(pid, SIGTERM);
        Outcome outcome = Finish(pid);
        outcome.time = Clock::now() - stopping;
        EXPECT_EQ(outcome.status, 1) << outcome.lines;
        EXPECT_LT(outcome.time, kMaxTime)
            << std::chrono::duration_cast<std::chrono::milliseconds>(outcome.time).count() << " ms";
        // The large run's bodies take more on their own, and AddressSanitizer holds what is freed
        // (the lock is polled every few milliseconds) in its quarantine.
        if (c.addressKb == 0 && !kAddressSanitizer) {
            EXPECT_LT(outcome.peakKb, kMaxPeakKb);
        }
        const std::string signalLine = "kovi: stopped by SIGTERM\n";
        const std::size_t at = outcome.lines.find(signalLine);
        ASSERT_NE(at, std::string::npos) << outcome.lines;
        // The program's own lines; the offscreen platform says that it cannot size a message box.
        std::string others;
        std::istringstream lines(outcome.lines.erase(at, signalLine.size()));
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("kovi: ", 0) == 0 || line.find("terminate") != std::string::npos)
                others += line + "\n";
        if (*c.lines) {
            EXPECT_EQ(LineCount(others), 1) << others;
            EXPECT_EQ(others.rfind(c.lines, 0), 0u) << others;
        } else {
            EXPECT_EQ(others, "");
        }
        EXPECT_EQ(Files(), before);
        for (const auto& entry : fs::directory_iterator(dir / "config"))
            EXPECT_EQ(entry.path().filename().string().find(".kovi-"), std::string::npos) << entry.path();
    }
}

// A signal while a tick of a large run is still being integrated: the program does not wait for the
// tick, and still ends with the signal's line and status.
TEST_F(HostileInput, ASignalDuringATickOfALargeRunEndsTheWindowProgramWithItsLineAndStatus) {
    ASSERT_EQ(Run({"--batch", "--random", "9999", "--seed", "1", "--out", Path("large.Kvi")}).status, 0);
    for (const char* folder : {"config", "runtime"})
        fs::create_directories(dir / folder);
    fs::permissions(dir / "runtime", fs::perms::owner_all);
    const pid_t pid = Start({"--start", Path("large.Kvi")});
    WaitUntilListening();
    std::this_thread::sleep_for(std::chrono::milliseconds(500)); // the second tick integrates by now
    ::kill(pid, SIGTERM);
    const Outcome outcome = Finish(pid);
    EXPECT_EQ(outcome.status, 1) << outcome.lines;
    EXPECT_NE(outcome.lines.find("kovi: stopped by SIGTERM\n"), std::string::npos) << outcome.lines;
}
#endif
