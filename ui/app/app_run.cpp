// Starting the window program.
#include "ui/app/app_run.h"

#include "platform/core/one_line.h"
#include "platform/qt/file_names.h"
#include "simulation/tick_thread.h"
#include "ui/app/app.h"
#include "ui/app/app_options.h"
#include "ui/app/instance_channel.h"
#include "ui/app/system_values.h"
#include "ui/app/view_dump.h"
#include "ui/frames/main_frame.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

// The test and screenshot options: such a run never goes to another instance.
bool HasViewOptions(const CKAppOptions& options) {
    return options.start || !options.dumpDirectory.empty();
}

// The application from its start until its main window has closed.
int RunApplication(QApplication& application, const CKAppOptions& options) {
    CKApp app;
    if (!app.InitApplication() || !app.InitInstance(options))
        return 1;
    if (HasViewOptions(options))
        (new CKViewDump(*app.MainFrame(), options))->Begin();
    return application.exec();
}

} // namespace

int RunWindowProgram(QApplication& application, const std::vector<std::string>& args) {
    const CKAppParse parsed = ParseAppOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "kovi: %s (kovi --help lists the options)\n", OneLine(parsed.error).c_str());
        return 2;
    }
    const CKAppOptions& options = parsed.options;
    if (options.help) {
        std::fputs(AppUsage().c_str(), stdout);
        return 0;
    }
    if (!options.files.empty() && !HasViewOptions(options)) {
        QStringList files;
        for (const std::string& file : options.files)
            files << FromFileName(file);
        if (CKInstanceChannel::HandOver(files))
            return 0;
    }

    SetSystemValuesFromDesktop();

    return RunApplication(application, options);
}

int EndWindowProgram(int status) {
    // Every window has closed and saved what it keeps. A tick still being integrated is of no use
    // now, so the program ends without waiting for it, and without the destructors of the statics
    // that the integration is using.
    if (CKTickThread::Instance().Busy()) {
        std::fflush(nullptr);
        std::quick_exit(status);
    }
    return status;
}
