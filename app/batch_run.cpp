// The batch run: the options, the document prepared from them, the timer messages with the samples
// along the way, the files of the end, and the one line of an error with its exit status.
#include "app/batch_run.h"

#include "app/batch_options.h"
#include "app/batch_progress.h"
#include "app/batch_report.h"
#include "app/batch_settings.h"
#include "app/batch_views.h"
#include "model/energy_check.h"
#include "model/integration_settings.h"
#include "model/random.h"
#include "platform/core/exceptions.h"
#include "platform/core/file.h"
#include "platform/core/one_line.h"
#include "platform/core/system.h"
#include "simulation/simulation.h"
#include "simulation/simulation_files.h"
#include "simulation/world_fit.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <ostream>
#include <unistd.h>

namespace {

// Ends the one line of a usage error.
constexpr const char* kHelpPointer = " (kovi --batch --help lists the options)\n";

// A file that could not be read or written: its name and the reason, as one line.
struct FileError {
    std::string message;
};

// "path: reason", unless the reason names the path already.
FileError NamedError(const std::string& path, const std::string& reason) {
    return {reason.rfind(path + ": ", 0) == 0 ? reason : path + ": " + reason};
}

// Runs `action`, turning the errors of files and archives into a FileError for `path`.
template <typename Action> void WithFile(const std::string& path, Action action) {
    try {
        action();
    } catch (const CArchiveException& e) {
        throw NamedError(path, e.what());
    } catch (const CFileException& e) {
        throw NamedError(path, e.what());
    } catch (const TextFileOpenError& e) {
        throw NamedError(path, e.what());
    } catch (const std::bad_alloc&) {
        throw NamedError(path, "not enough memory");
    } catch (const std::runtime_error& e) { // a picture the PNG library could not encode
        throw NamedError(path, e.what());
    }
}

void LoadInput(CKSimulation& simulation, const std::string& path) {
    WithFile(path, [&] {
        if (HasExtension(path, ".Txt"))
            ImportTextFile(simulation, path);
        else
            LoadDocumentFile(simulation, path);
    });
}

void WriteOutput(const CKSimulation& simulation, const std::string& path) {
    WithFile(path, [&] {
        if (HasExtension(path, ".Txt"))
            ExportTextFile(simulation, path);
        else
            SaveDocumentFile(simulation, path);
    });
}

// Before the run: the folder a file is to be written into must be there and writable, so that a long
// run does not end in a file it cannot write, after the others were written.
void CheckFolderOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    std::error_code error;
    if (!parent.empty() && !std::filesystem::is_directory(parent, error))
        throw NamedError(path, std::strerror(ENOENT));
    if (access(parent.empty() ? "." : parent.c_str(), W_OK) != 0)
        throw NamedError(path, std::strerror(errno));
}

// The folder of --frames, made when it is missing; throws FileError when it cannot be made or is not
// a folder.
void PrepareFrameFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error && !std::filesystem::is_directory(folder, error))
        error = std::make_error_code(std::errc::not_a_directory);
    if (error)
        throw NamedError(folder, error.message());
}

// The shortest text that reads back as the same double.
std::string NumberText(double value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

// An argument as a shell would take it back: quoted unless it holds only harmless characters.
std::string ShellWord(const std::string& arg) {
    const bool plain =
        !arg.empty() && arg.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                              "0123456789-_=+.,/:%@") == std::string::npos;
    if (plain)
        return arg;
    std::string quoted = "'";
    for (const char c : arg)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// What the report says about the run before its header: the program, the command line, the input,
// the seed and the values the integration starts with.
std::vector<std::string> RunDescription(const std::vector<std::string>& args, const BatchOptions& options,
                                        const CKSimulation& simulation, std::optional<std::uint32_t> seed) {
    std::string command = "kovi --batch";
    for (const std::string& arg : args)
        command += " " + ShellWord(arg);
    const CKBodyList& list = simulation.current;
    return {"Kovi " KOVI_VERSION " batch report",
            "command: " + command,
            "input: " + (options.input.empty() ? std::string("a new document") : options.input),
            "seed: " + (seed ? std::to_string(*seed) : std::string("none (no random bodies)")),
            "bodies: " + std::to_string(list.count),
            "G: " + NumberText(list.constantG),
            "unit time: " + NumberText(list.unitTime),
            "softening: " + NumberText(list.softening),
            std::string("merging: ") + (list.mergeOnContact ? "on" : "off")};
}

// The one line that tells a run its total energy no longer holds; `exact` when the energy was
// checked after every message, so that this is the first past the threshold.
std::string EnergyWarning(std::uint64_t messages, double change, bool exact) {
    char percent[32];
    const auto written =
        std::to_chars(percent, percent + sizeof percent, change * 100, std::chars_format::general, 3);
    return "kovi: the total energy has changed by " + std::string(change > 0 ? "+" : "") +
           std::string(percent, written.ptr) + (exact ? " % at timer message " : " % by timer message ") +
           std::to_string(messages) + " (more than " + NumberText(kEnergyWarningThreshold * 100) +
           " %): the unit time is too long for the closest passes; --softening, --merge or a smaller "
           "--unit-time help\n";
}

// The energy's sum over the n²/2 pairs runs on one thread and costs about a tenth of a tick on one
// thread (20 evaluations of n² terms), but as much as a whole tick on fifteen. Up to this many
// bodies, where an evaluation stays on one thread, it is checked after every timer message; above,
// after every kCheckPeriod-th, which keeps it below a tenth of the run on any number of threads.
constexpr UINT kBodiesCheckedEveryMessage = 256;
constexpr std::uint64_t kCheckPeriod = 16;

// What the run writes and checks while it goes: a report row and a frame before the first tick and
// after every `every` timer messages, and the energy, which is checked after every message (every
// few with many bodies) and told once when it drifts.
class Samples {
public:
    Samples(const BatchOptions& options_, std::vector<std::string> description, std::ostream& err_)
        : options(options_), err(err_) {
        if (!options.report.empty())
            WithFile(options.report, [&] { report.emplace(options.report, description); });
        if (!options.frames.empty())
            PrepareFrameFolder(options.frames);
    }
    void Take(std::uint64_t messages, const CKSimulation& simulation, const BatchViews* views,
              CKProgress* progress) {
        const bool sample = messages % options.every == 0;
        // The energy is computed only for what needs it: a report row, or a check during a run (before
        // the first tick, the start of the check).
        const bool everyMessage = simulation.current.count <= kBodiesCheckedEveryMessage;
        const bool checked = options.ticks > 0 && (everyMessage || messages % kCheckPeriod == 0);
        if ((sample && report) || checked) {
            const CKEnergy energy = ComputeEnergy(simulation.current);
            if (!check)
                check.emplace(energy);
            if (const std::optional<double> drift = check->FirstDrift(energy)) {
                if (progress)
                    progress->Clear();
                err << EnergyWarning(messages, *drift, everyMessage) << std::flush;
            }
            if (sample && report)
                WithFile(options.report,
                         [&] { report->Add(messages, simulation.current, energy, check->Change(energy)); });
        }
        if (sample && !options.frames.empty()) {
            const std::string path = (std::filesystem::path(options.frames) / FrameName(frames++)).string();
            WithFile(path, [&] { WriteViewsPicture(*views, options.stereo, path, PngCompression::Fast); });
        }
    }
    void Finish() {
        if (report)
            WithFile(options.report, [&] { report->Finish(); });
    }

private:
    const BatchOptions& options;
    std::ostream& err;
    std::optional<CKBatchReport> report;
    std::optional<CKEnergyCheck> check; // from the energy before the first tick
    std::uint64_t frames = 0;
};

// The progress line goes to a terminal only.
bool IsTerminal(const std::ostream& err) {
    return &err == &std::cerr && isatty(STDERR_FILENO);
}

// A run draws into views of its own when it writes pictures or is given their size (which a saved
// document then keeps, as after a resize).
bool HasViews(const BatchOptions& options) {
    return options.viewSizeGiven || !options.png.empty() || !options.frames.empty();
}

// Loads the input and applies the settings; returns the reason of a usage error, empty when none.
std::string PrepareDocument(CKSimulation& simulation, const BatchOptions& options) {
    if (!options.input.empty())
        LoadInput(simulation, options.input);
    if (std::string reason = ApplyBatchSettings(simulation, options); !reason.empty())
        return reason;
    if (HasViews(options))
        simulation.screen.SetViewSize(options.viewWidth, options.viewHeight);
    if (options.fit)
        FitWorldToBodies(simulation);
    for (const std::string& path : options.outputs)
        CheckFolderOf(path);
    if (!options.png.empty())
        CheckFolderOf(options.png);
    return {};
}

// Delivers the timer messages with the samples along the way, then writes the files of the end.
void RunAndWrite(CKSimulation& simulation, const BatchOptions& options, std::vector<std::string> description,
                 std::ostream& err) {
    Samples samples(options, std::move(description), err);
    std::unique_ptr<BatchViews> views;
    if (HasViews(options))
        views = std::make_unique<BatchViews>(simulation);
    CWnd* left = views ? &views->left : nullptr;
    CWnd* right = views ? &views->right : nullptr;
    samples.Take(0, simulation, views.get(), nullptr);
    CKProgress progress(err, options.ticks, !options.quiet && IsTerminal(err));
    for (std::uint64_t t = 1; t <= options.ticks; ++t) {
        simulation.Tick(left, right);
        samples.Take(t, simulation, views.get(), &progress);
        progress.Update(t);
    }
    samples.Finish();
    for (const std::string& path : options.outputs)
        WriteOutput(simulation, path);
    if (!options.png.empty())
        WithFile(options.png,
                 [&] { WriteViewsPicture(*views, options.stereo, options.png, PngCompression::Small); });
}

} // namespace

int RunBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const BatchParse parsed = ParseBatchOptions(args);
    if (!parsed.error.empty()) {
        err << "kovi: " << OneLine(parsed.error) << kHelpPointer;
        return 2;
    }
    const BatchOptions& options = parsed.options;
    if (options.help) {
        out << BatchUsage();
        return 0;
    }
    // No display: the classic system colours and a 1024 x 768 screen, whatever the environment holds.
    ResetSystemValues();
    SetIntegrationThreads(options.threads);
    // A run of random bodies is seeded with the time of day unless a seed is given; either way the
    // report names the seed, so that the run can be made again.
    std::optional<std::uint32_t> seed = options.seed;
    if (!seed && options.randomCount)
        seed = std::uint32_t(std::time(nullptr));
    if (seed)
        TheRandom().Seed(*seed);
    try {
        CKSimulation simulation;
        if (const std::string reason = PrepareDocument(simulation, options); !reason.empty()) {
            err << "kovi: " << OneLine(reason) << kHelpPointer;
            return 2;
        }
        RunAndWrite(simulation, options, RunDescription(args, options, simulation, seed), err);
    } catch (const FileError& e) {
        err << "kovi: " << OneLine(e.message) << "\n";
        return 1;
    } catch (const std::bad_alloc&) {
        err << "kovi: not enough memory\n";
        return 1;
    }
    return 0;
}
