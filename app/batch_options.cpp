// The batch mode's options as one table: each row's name, argument, help and reader, from which the
// parsing, the range checks with their messages and the usage text all come.
#include "app/batch_options.h"

#include "model/body_system.h"
#include "model/color_mode.h"
#include "model/integration_settings.h"
#include "model/random_bodies.h"
#include "platform/core/option_table.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace {

using Row = OptionRow<BatchOptions>;
using Reader = OptionReader<BatchOptions>;

constexpr CKRange<std::uint64_t> kSeedRange{0, std::numeric_limits<std::uint32_t>::max()};
constexpr CKRange<std::uint64_t> kTicksRange{0, std::numeric_limits<std::uint32_t>::max()};
constexpr CKRange<std::uint64_t> kViewSideRange{1, 16384};

bool IsDataFile(const std::string& name) {
    return HasExtension(name, ".Kvi") || HasExtension(name, ".Txt");
}

// A non-empty file name.
Reader FileOption(std::string BatchOptions::*member) {
    return {[=](const std::string& text, BatchOptions& o) {
                o.*member = text;
                return !text.empty();
            },
            "takes a file name",
            {},
            {}};
}

Reader OutputOption() {
    return {[](const std::string& text, BatchOptions& o) {
                if (!IsDataFile(text))
                    return false;
                o.outputs.push_back(text);
                return true;
            },
            "takes a .Kvi or a .Txt file",
            {},
            {}};
}

Reader SizeOption() {
    const std::string sides =
        std::to_string(kViewSideRange.min) + " to " + std::to_string(kViewSideRange.max);
    return {[](const std::string& text, BatchOptions& o) {
                const auto x = text.find_first_of("xX");
                std::uint64_t w = 0;
                std::uint64_t h = 0;
                if (x == std::string::npos || !ReadUnsigned(text.substr(0, x), w) ||
                    !ReadUnsigned(text.substr(x + 1), h) || !kViewSideRange.Contains(w) ||
                    !kViewSideRange.Contains(h))
                    return false;
                o.viewWidth = int(w);
                o.viewHeight = int(h);
                o.viewSizeGiven = true;
                return true;
            },
            "takes WIDTHxHEIGHT, each from " + sides, "each " + sides,
            [](const BatchOptions& o) {
                return std::to_string(o.viewWidth) + "x" + std::to_string(o.viewHeight);
            }};
}

// A viewing mode by its name.
Reader StereoOption() {
    return {[](const std::string& text, BatchOptions& o) {
                const std::optional<StereoMode> mode = StereoModeNamed(text);
                if (mode)
                    o.stereo = *mode;
                return mode.has_value();
            },
            "takes parallel, cross or anaglyph", "",
            [](const BatchOptions& o) { return std::string(StereoModeName(o.stereo)); }};
}

// A reader whose default, in the usage text, is said in words.
Reader WithDefault(Reader reader, const std::string& text) {
    reader.show = [text](const BatchOptions&) { return text; };
    return reader;
}

const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        {"--random", "N", "replace the bodies by N random bodies",
         CountOption(&BatchOptions::randomCount, kBodyCountRange)},
        {"--mass", "M", "mean mass of the random bodies", NumberOption(&BatchOptions::mass, kMassScaleRange)},
        {"--position", "P", "mean position size of the random bodies; a negative one draws the same spread",
         NumberOption(&BatchOptions::position, kPositionScaleRange)},
        {"--velocity", "V", "mean velocity size of the random bodies; a negative one draws the same spread",
         NumberOption(&BatchOptions::velocity, kVelocityScaleRange)},
        {"--color-mode", "C",
         "colours of the random bodies: 0 white, 1 black, 2 random bright, 3 random dark, 4 random",
         CountOption(&BatchOptions::colorMode, kColorModeRange)},
        {"--seed", "S", "seed the random generator",
         WithDefault(CountOption(&BatchOptions::seed, kSeedRange), "the time of day")},
        {"--ticks", "N", "deliver N timer messages, as a running window gets them",
         CountOption(&BatchOptions::ticks, kTicksRange)},
        {"--size", "WxH", "pixel size of each of the two views", SizeOption()},
        {"--png", "FILE", "after the run, write both views as a PNG image, arranged as --stereo says",
         FileOption(&BatchOptions::png)},
        {"--stereo", "MODE",
         "how the picture shows the two views: side by side (parallel), swapped for crossed eyes (cross), or "
         "as one red-cyan picture of one view's size (anaglyph)",
         StereoOption()},
        {"--threads", "N", "threads for the integration",
         WithDefault(CountOption(&BatchOptions::threads, kIntegrationThreadsRange), "all cores")},
        {"--out", "FILE", "write the document (.Kvi) or the text data (.Txt); repeatable", OutputOption()},
        {"--help", "", "show this text", FlagOption(&BatchOptions::help, true)},
    };
    return rows;
}

std::string TakeInput(const std::string& arg, BatchOptions& o) {
    if (!o.input.empty())
        return "more than one input file: " + arg;
    if (!IsDataFile(arg))
        return "the input must be a .Kvi or a .Txt file: " + arg;
    o.input = arg;
    return {};
}

} // namespace

bool HasExtension(const std::string& name, const std::string& extension) {
    if (name.size() < extension.size())
        return false;
    return std::equal(extension.rbegin(), extension.rend(), name.rbegin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

std::string BatchUsage() {
    return "Usage: kovi --batch [INPUT] [options]\n"
           "Runs a Kovi document without a window.\n"
           "\n" +
           UsageEntry("INPUT", "a document (.Kvi) or a text data file (.Txt); default: a new document", "",
                      "") +
           OptionUsage(Rows(), OptionForm::NextArgument, BatchOptions{}) +
           "\n"
           "Exit status: 0 on success, 1 when a file cannot be read or written, 2 for a usage error.\n";
}

BatchParse ParseBatchOptions(const std::vector<std::string>& args) {
    BatchParse result;
    result.error =
        ParseOptionTable<BatchOptions>(Rows(), OptionForm::NextArgument, args, result.options, TakeInput);
    return result;
}
