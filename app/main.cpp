// The kovi program: "kovi --batch ..." runs a document without a window (and needs no display);
// anything else starts the window program.
#include "app/batch_run.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#ifdef KOVI_WITH_GUI
#include <QApplication>
#include <QLabel>
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    for (auto it = args.begin(); it != args.end(); ++it)
        if (*it == "--batch") {
            args.erase(it);
            return RunBatch(args, std::cout, std::cerr);
        }
#ifdef KOVI_WITH_GUI
    QApplication app(argc, argv);
    QLabel placeholder("Kovi: the simulation window is not built yet.");
    placeholder.resize(480, 120);
    placeholder.show();
    return app.exec();
#else
    std::fprintf(stderr, "kovi: built without the window program; use --batch\n");
    return 2;
#endif
}
