// The kovi program: "kovi --batch ..." runs a document without a window; anything else starts the
// window program.
#include <cstdio>
#include <cstring>

#ifdef KOVI_WITH_GUI
#include <QApplication>
#include <QLabel>
#endif

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--batch") == 0) {
            std::fprintf(stderr, "kovi: the batch mode is not built yet\n");
            return 2;
        }
#ifdef KOVI_WITH_GUI
    QApplication app(argc, argv);
    QLabel placeholder("Kovi: the simulation window is not built yet.");
    placeholder.resize(480, 120);
    placeholder.show();
    return app.exec();
#else
    std::fprintf(stderr, "kovi: built without the window program\n");
    return 2;
#endif
}
