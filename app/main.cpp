// The kovi program: "kovi --batch ..." runs a document without a window (and needs no display);
// anything else starts the window program.
#include "app/batch_run.h"
#include "app/batch_signals.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#ifdef KOVI_WITH_GUI
#include "app/window_signals.h"
#include "ui/app/app_options.h"
#include "ui/app/app_run.h"
#include "ui/app/window_system.h"

#include <QApplication>
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    for (auto it = args.begin(); it != args.end(); ++it)
        if (*it == "--batch") {
            args.erase(it);
            InstallBatchSignals();
            return RunBatch(args, std::cout, std::cerr);
        }
#ifdef KOVI_WITH_GUI
    // The usage needs no display: answered before Qt looks for one.
    if (AsksForHelp(args)) {
        std::fputs(AppUsage().c_str(), stdout);
        return 0;
    }
    // Takes Qt's own options (-platform, -style) out of argv; without a display the program ends here.
    const std::unique_ptr<QApplication> application = ConnectToWindowSystem(argc, argv);
    const CKWindowSignals termination(*application);
    int status = RunWindowProgram(*application, std::vector<std::string>(argv + 1, argv + argc));
    if (const int signal = termination.Received()) {
        termination.WriteLine();
        status = SignalExitStatus(signal);
    }
    return EndWindowProgram(status);
#else
    std::fprintf(stderr, "kovi: built without the window program; use --batch\n");
    return 2;
#endif
}
