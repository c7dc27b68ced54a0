// Writes the example documents into a folder (the repository's examples/ when run as
//   build/examples/kovi_make_examples examples
// from the top of the repository), through the program's own document code, so the files are
// exactly what the program saves. With --gallery it lists, instead, each document's name and the
// timer messages of its gallery picture, one "name ticks" line each, for scripts/gallery.sh.
#include "examples/example_documents.h"

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Usage: kovi_make_examples FOLDER | --gallery\n");
        return 2;
    }
    const std::string folder = argv[1];
    if (folder == "--gallery") {
        for (const ExampleDocument& example : ExampleDocuments()) {
            const std::string name = example.fileName;
            std::printf("%s %lu\n", name.substr(0, name.find('.')).c_str(),
                        static_cast<unsigned long>(example.galleryTicks));
        }
        return 0;
    }
    for (const ExampleDocument& example : ExampleDocuments()) {
        const std::string path = folder + "/" + example.fileName;
        try {
            WriteExample(example, path);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "kovi_make_examples: %s: %s\n", path.c_str(), e.what());
            return 1;
        }
        std::printf("%s\n", path.c_str());
    }
    return 0;
}
