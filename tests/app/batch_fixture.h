// The fixture of the batch mode's end-to-end tests: a folder of its own for each test, in which the
// built kovi program runs with arguments; and the count of the drawn pixels of a picture.
#pragma once

#include "tests/support/png_pixels.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

class Batch : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("kovi-batch-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs kovi --batch with the arguments; returns the exit status and keeps standard error.
    int Run(const std::string& arguments) {
        const std::string command = std::string("cd '") + dir.string() + "' && '" + KOVI_PROGRAM +
                                    "' --batch " + arguments + " >out.log 2>err.log";
        const int status = std::system(command.c_str());
        errors = Contents("err.log");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Contents(const std::string& name) const {
        std::ifstream in(dir / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string Path(const std::string& name) const { return (dir / name).string(); }

    fs::path dir;
    std::string errors;
};

// The pixels of columns [from, to) that are not white.
inline std::size_t MarkedPixels(const PngPixels& picture, std::uint32_t from, std::uint32_t to) {
    std::size_t marked = 0;
    for (std::uint32_t y = 0; y < picture.height; ++y)
        for (std::uint32_t x = from; x < to; ++x)
            marked += picture.ColorAt(x, y) != 0xFFFFFF;
    return marked;
}
