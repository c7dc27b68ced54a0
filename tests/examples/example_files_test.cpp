// The example documents in the repository are exactly what the generator makes: each is made again
// and compared byte for byte, and no document lies there that the generator does not make.
#include "examples/example_documents.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

TEST(ExampleFiles, AreWhatTheGeneratorMakes) {
    const fs::path dir = fs::temp_directory_path() / ("kovi-examples-" + std::to_string(getpid()));
    fs::create_directories(dir);
    for (const ExampleDocument& example : ExampleDocuments()) {
        SCOPED_TRACE(example.fileName);
        WriteExample(example, (dir / example.fileName).string());
        const std::string committed = Contents(fs::path(KOVI_EXAMPLES_DIR) / example.fileName);
        ASSERT_FALSE(committed.empty()) << "run kovi_make_examples examples";
        EXPECT_TRUE(Contents(dir / example.fileName) == committed)
            << "the committed document differs from the generator's: run kovi_make_examples examples";
    }
    fs::remove_all(dir);
}

TEST(ExampleFiles, AreAllMadeByTheGenerator) {
    std::set<std::string> made;
    for (const ExampleDocument& example : ExampleDocuments())
        EXPECT_TRUE(made.insert(example.fileName).second) << example.fileName;
    std::set<std::string> committed;
    for (const auto& entry : fs::directory_iterator(KOVI_EXAMPLES_DIR))
        if (entry.path().extension() == ".Kvi")
            committed.insert(entry.path().filename().string());
    EXPECT_EQ(committed, made);
}
