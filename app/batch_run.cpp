#include "app/batch_run.h"

#include "app/batch_options.h"
#include "display/stereo_picture.h"
#include "document/random_objects.h"
#include "document/simulation.h"
#include "document/simulation_files.h"
#include "model/integration_settings.h"
#include "model/random.h"
#include "platform/core/device_context.h"
#include "platform/core/exceptions.h"
#include "platform/core/file.h"
#include "platform/core/offscreen_window.h"
#include "platform/core/png_writer.h"
#include "platform/core/system.h"

#include <memory>
#include <ostream>

namespace {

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

// The two views of a document window, off screen.
struct Views {
    Views(CKSimulation& simulation, int width, int height)
        : left(width, height, simulation.leftColors.background),
          right(width, height, simulation.leftColors.background) {
        simulation.screen.SetViewSize(width, height);
        // As a full repaint leaves them: the background, then one dot per marker for each eye.
        CImageDC leftDc(left.Image(), &left);
        simulation.DrawAll(leftDc, Eye::Left);
        CImageDC rightDc(right.Image(), &right);
        simulation.DrawAll(rightDc, Eye::Right);
    }
    COffscreenWindow left;
    COffscreenWindow right;
};

// The picture of the two views as the viewing mode shows them.
void WritePicture(const Views& views, StereoMode mode, const std::string& path) {
    const CPixelImage picture = StereoPicture(views.left.Image(), views.right.Image(), mode);
    const auto png = EncodePng(picture);
    WithFile(path, [&] {
        CSaveFile file;
        if (!file.Open(path))
            throw CFileException(file.ErrorText());
        file.Write(png.data(), png.size());
        file.Commit();
    });
}

} // namespace

int RunBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const BatchParse parsed = ParseBatchOptions(args);
    if (!parsed.error.empty()) {
        err << "kovi: " << parsed.error << " (kovi --batch --help lists the options)\n";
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
    if (options.seed)
        TheRandom().Seed(*options.seed);
    try {
        CKSimulation simulation;
        if (!options.input.empty())
            LoadInput(simulation, options.input);
        if (options.randomCount) {
            CKBodyList fresh(CKSimulation::kDefaultBodyCount);
            fresh = CKBodyList(*options.randomCount, options.mass, options.position, options.velocity);
            InstallRandomBodies(simulation, fresh, options.colorMode);
        }
        std::unique_ptr<Views> views;
        if (options.viewSizeGiven || !options.png.empty())
            views = std::make_unique<Views>(simulation, options.viewWidth, options.viewHeight);
        for (std::uint64_t t = 0; t < options.ticks; ++t)
            simulation.Tick(views ? &views->left : nullptr, views ? &views->right : nullptr);
        for (const std::string& path : options.outputs)
            WriteOutput(simulation, path);
        if (!options.png.empty())
            WritePicture(*views, options.stereo, options.png);
    } catch (const FileError& e) {
        err << "kovi: " << e.message << "\n";
        return 1;
    } catch (const std::bad_alloc&) {
        err << "kovi: not enough memory\n";
        return 1;
    }
    return 0;
}
