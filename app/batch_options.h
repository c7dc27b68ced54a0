// The command line of the batch mode: what to load, how to replace the bodies, how long to run and
// what to write. Parsing never exits the process; a usage error comes back as a message.
#pragma once

#include "display/stereo_picture.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct BatchOptions {
    std::string input; // empty: a new document
    std::optional<std::uint32_t> randomCount;
    double mass = 1.0;
    double position = 1.0;
    double velocity = 1.0;
    int colorMode = 4;
    std::optional<std::uint32_t> seed;
    std::uint64_t ticks = 0;
    std::vector<std::string> outputs;
    int viewWidth = 512;
    int viewHeight = 384;
    bool viewSizeGiven = false;
    std::string png;
    StereoMode stereo = StereoMode::Parallel; // how the pictures show the two views
    unsigned threads = 0;                     // 0: all cores
    bool help = false;
};

struct BatchParse {
    BatchOptions options;
    std::string error; // non-empty for a usage error
};

// Parses the arguments that follow "--batch" (argv without the program name and the flag).
BatchParse ParseBatchOptions(const std::vector<std::string>& args);

// The usage text printed by --help.
std::string BatchUsage();

// True when the name ends in the extension, compared without regard to case (".Kvi", ".Txt").
bool HasExtension(const std::string& name, const std::string& extension);
