// The command line of the batch mode: what to load, how to replace the bodies, the values of the
// window's settings dialogs, how long to run and what to write. Parsing never exits the process; a
// usage error comes back as a message. An unset optional value leaves the document's own.
#pragma once

#include "display/stereo_picture.h"
#include "model/real_rect.h"
#include "platform/core/types.h"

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
    // The objects dialog's list values, applied after --random (which sets them to 1 and 0.5).
    std::optional<double> constantG;
    std::optional<double> unitTime;
    // The physics beyond Newton's point masses, set on the list as G and the unit time are.
    std::optional<double> softening;
    bool merge = false;
    // The screen dialog's values, and fitting the world rectangle to the bodies.
    std::optional<CKRealRect> world;
    std::optional<std::int32_t> axis;
    std::optional<double> screenPosition;
    std::optional<double> eyeDistance;
    std::optional<double> eyeSeparation;
    bool fit = false;
    // The drawing-mode dialog's values, the fixed display as the dialog's list counts it (a body from
    // 1, or FixCenterOfMass, FixNone), and the background colour.
    std::optional<bool> trail;
    bool centerOfMass = false;
    std::optional<std::int32_t> fixedDisplay;
    std::optional<COLORREF> background;
    // The timer dialog's values.
    std::optional<double> interval;
    std::optional<std::uint32_t> ticksPerDraw;
    // Outputs during the run: pictures and report rows before the first tick and after every
    // `every` timer messages.
    std::string frames;
    std::string report;
    std::uint64_t every = 1;
    bool everyGiven = false;
    bool quiet = false;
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
