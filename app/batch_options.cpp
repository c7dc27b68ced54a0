// The batch mode's options as one table: each row's name, argument, help and reader, from which the
// parsing, the range checks with their messages and the usage text all come.
#include "app/batch_options.h"

#include "display/screen.h"
#include "model/body_system.h"
#include "model/color_mode.h"
#include "model/integration_settings.h"
#include "model/random_bodies.h"
#include "platform/core/option_table.h"
#include "simulation/draw_mode.h"
#include "simulation/timer_settings.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace {

using Row = OptionRow<BatchOptions>;
using Reader = OptionReader<BatchOptions>;

// Turns the batch command line into a BatchOptions by way of a table of readers. Each reader
// couples a function that checks one argument's text and stores it, returning false to refuse it,
// with the words for the error message, the accepted values and, where set, the default for the
// usage text. ParseBatchOptions gives the table and TakeInput to ParseOptionTable, then makes the
// one check that spans several options. BatchUsage gives the same table to OptionUsage with a
// default BatchOptions, so a changed row or range alters parsing and help together.
constexpr CKRange<std::uint64_t> kSeedRange{0, std::numeric_limits<std::uint32_t>::max()};
constexpr CKRange<std::uint64_t> kTicksRange{0, std::numeric_limits<std::uint32_t>::max()};
// Serves both the check and the message in SizeOption. The upper bound also keeps the later casts
// to int lossless.
constexpr CKRange<std::uint64_t> kViewSideRange{1, 16384};
// Starts at 1 because the batch run takes the message count modulo this value, and a zero would
// divide by zero.
constexpr CKRange<std::uint64_t> kEveryRange{1, std::numeric_limits<std::uint32_t>::max()};

// Looks at the name alone, without opening the file. Case does not matter, so "run.KVI" passes.
bool IsDataFile(const std::string& name) {
    return HasExtension(name, ".Kvi") || HasExtension(name, ".Txt");
}

// A non-empty file name.
Reader FileOption(std::string BatchOptions::*member) {
    // The member pointer is captured by value, since the reader lives on in the table after this
    // function has returned.
    return {[=](const std::string& text, BatchOptions& o) {
                o.*member = text;
                // An empty name must be refused: BatchOptions uses the empty string for a file
                // option that was not given, so the option would otherwise be ignored without a
                // message.
                return !text.empty();
            },
            "takes a file name",
            {},
            {}};
}

Reader OutputOption() {
    return {[](const std::string& text, BatchOptions& o) {
                // The extension is checked while parsing because it later picks the format:
                // WriteOutput exports text for .Txt and saves a document for anything else.
                if (!IsDataFile(text))
                    return false;
                // Appends instead of assigning, so each further --out adds a file and they are
                // written in the order given.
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
                // Splits at the first x of either case: "800x600" gives x = 3, so the width is
                // read from "800" and the height from "600".
                const auto x = text.find_first_of("xX");
                std::uint64_t w = 0;
                std::uint64_t h = 0;
                // The npos test has to come first. Without a separator, x + 1 would wrap to 0 and
                // the whole text would be read as the height.
                if (x == std::string::npos || !ReadUnsigned(text.substr(0, x), w) ||
                    !ReadUnsigned(text.substr(x + 1), h) || !kViewSideRange.Contains(w) ||
                    !kViewSideRange.Contains(h))
                    return false;
                // Reached only when both sides have passed, so a refused text leaves the default
                // size whole.
                o.viewWidth = int(w);
                o.viewHeight = int(h);
                // Records that a size was asked for, even one equal to the default: the run then
                // creates views and sets their size without any picture being written.
                o.viewSizeGiven = true;
                return true;
            },
            "takes WIDTHxHEIGHT, each from " + sides, "each " + sides,
            [](const BatchOptions& o) {
                // For the usage text this runs on a default BatchOptions and yields "512x384".
                return std::to_string(o.viewWidth) + "x" + std::to_string(o.viewHeight);
            }};
}

// The viewing modes a picture file can show: all but parallel at the eyes' width, which sizes the
// views from a screen.
constexpr StereoMode kPictureModes[] = {StereoMode::Parallel,      StereoMode::Cross,
                                        StereoMode::Anaglyph,      StereoMode::HalfSideBySide,
                                        StereoMode::HalfOverUnder, StereoMode::Dubois};

// "parallel, cross, ... or dubois".
std::string PictureModeNames() {
    std::string names;
    // With six modes, k = 0 gets no separator, k = 1 to 4 get a comma and k = 5 gets " or ". The
    // list follows the array, so a mode added there appears in the message too.
    for (std::size_t k = 0; k < std::size(kPictureModes); ++k)
        names += (k == 0                              ? ""
                  : k + 1 == std::size(kPictureModes) ? " or "
                                                      : ", ") +
                 std::string(StereoModeName(kPictureModes[k]));
    return names;
}

// A viewing mode by its name.
Reader StereoOption() {
    return {[](const std::string& text, BatchOptions& o) {
                const std::optional<StereoMode> mode = StereoModeNamed(text);
                // A known name is not enough: a mode missing from kPictureModes is refused as
                // well. The test for an empty result comes first because the search dereferences
                // it.
                if (!mode || std::find(std::begin(kPictureModes), std::end(kPictureModes), *mode) ==
                                 std::end(kPictureModes))
                    return false;
                o.stereo = *mode;
                return true;
            },
            "takes " + PictureModeNames(), "",
            [](const BatchOptions& o) { return std::string(StereoModeName(o.stereo)); }};
}

// Four numbers "L,T,R,B" for the world rectangle, each a world coordinate, left and right apart.
Reader WorldOption() {
    const std::string values =
        NumberText(kWorldCoordinateRange.min) + " to " + NumberText(kWorldCoordinateRange.max);
    return {[](const std::string& text, BatchOptions& o) {
                // The edges are collected here first, so a text that fails halfway leaves the
                // world option unset.
                double edges[4];
                std::size_t at = 0;
                for (int k = 0; k < 4; ++k) {
                    // The first three numbers end at the next comma, the fourth at the end of the
                    // text. For "1,2,3,4" the ends are 1, 3, 5 and 7, and the starts 0, 2, 4 and
                    // 6. A missing comma gives npos and refuses the text; a surplus one stays
                    // inside the fourth piece.
                    const std::size_t comma = k < 3 ? text.find(',', at) : text.size();
                    if (comma == std::string::npos || !ReadDecimal(text.substr(at, comma - at), edges[k]) ||
                        !kWorldCoordinateRange.Contains(edges[k]))
                        return false;
                    at = comma + 1;
                }
                // Only equal values are refused; left may be greater than right.
                if (edges[0] == edges[2])
                    return false;
                o.world = CKRealRect(edges[0], edges[1], edges[2], edges[3]);
                return true;
            },
            "takes LEFT,TOP,RIGHT,BOTTOM, each from " + values + ", left and right apart",
            "each " + values,
            {}};
}

// One of a few words, each standing for a value.
template <typename Value> struct Word {
    // Only the pointer is stored and copied, so the text must outlive the readers; string literals
    // do.
    const char* word;
    Value value;
};

// Member and Value are separate parameters so that an optional field can be set from a plain
// value, as with the axis. N comes from the array and places the " or " before the last word.
template <typename Member, typename Value, std::size_t N>
Reader WordOption(Member BatchOptions::*member, const Word<Value> (&words)[N]) {
    std::string values;
    for (std::size_t k = 0; k < N; ++k)
        values += std::string(k == 0 ? "" : k + 1 == N ? " or " : ", ") + words[k].word;
    // The closure holds its own copy of the table, so the reader does not depend on the lifetime
    // of the array passed in.
    std::vector<Word<Value>> table(std::begin(words), std::end(words));
    return {[=](const std::string& text, BatchOptions& o) {
                // Compares whole words and minds the case: "x" is an axis, "X" is not.
                for (const Word<Value>& w : table)
                    if (text == w.word) {
                        o.*member = w.value;
                        return true;
                    }
                return false;
            },
            "takes " + values,
            values,
            {}};
}

constexpr Word<std::int32_t> kAxisWords[] = {
    {"x", CKScreen::AxisX}, {"y", CKScreen::AxisY}, {"z", CKScreen::AxisZ}};
constexpr Word<std::int32_t> kFixedWords[] = {{"com", FixCenterOfMass}, {"none", FixNone}};

// A body counted from 1, or "com" or "none".
Reader FixedOption() {
    // Both readers write the same field. The number is tried first and the words only when it is
    // refused, so the text fails only if neither reader takes it.
    Reader words = WordOption(&BatchOptions::fixedDisplay, kFixedWords);
    Reader body = CountOption(&BatchOptions::fixedDisplay, kBodyCountRange);
    Reader reader;
    reader.read = [words, body](const std::string& text, BatchOptions& o) {
        if (!body.read(text, o))
            return words.read(text, o);
        o.fixedDisplay = *o.fixedDisplay - 1;
        return true;
    };
    reader.expects = "takes a body from " + body.values + ", com or none";
    return reader;
}

// A colour as six hexadecimal digits RRGGBB.
Reader ColorOption(std::optional<COLORREF> BatchOptions::*member) {
    return {[=](const std::string& text, BatchOptions& o) {
                // Exactly six digits are required before std::stoul runs, which by itself would
                // accept a sign, leading spaces or a 0x prefix and would throw on text without
                // digits. The cast to unsigned char is needed because std::isxdigit is undefined
                // for negative values.
                if (text.size() != 6 || !std::all_of(text.begin(), text.end(), [](char c) {
                        return std::isxdigit(static_cast<unsigned char>(c));
                    }))
                    return false;
                const unsigned long rgb = std::stoul(text, nullptr, 16);
                // BYTE keeps the low eight bits of each shift: "FF8000" gives red FF, green 80
                // (from FF80) and blue 00.
                o.*member = RGB(BYTE(rgb >> 16), BYTE(rgb >> 8), BYTE(rgb));
                return true;
            },
            "takes a colour RRGGBB of six hexadecimal digits",
            {},
            {}};
}

Reader EveryOption() {
    Reader reader = CountOption(&BatchOptions::every, kEveryRange);
    // Copied before reader.read is replaced, so that the new function can still call the original
    // count reader.
    const auto readCount = reader.read;
    reader.read = [readCount](const std::string& text, BatchOptions& o) {
        // Tells "--every 1" from the default of 1, which ParseBatchOptions needs to know.
        o.everyGiven = true;
        return readCount(text, o);
    };
    return reader;
}

// A reader whose default, in the usage text, is said in words.
Reader WithDefault(Reader reader, const std::string& text) {
    // Replaces only what the usage text shows; reading and checking stay as they were. The seed
    // and the threads need it because their defaults, an empty optional and 0, would not explain
    // themselves.
    reader.show = [text](const BatchOptions&) { return text; };
    return reader;
}

const std::vector<Row>& Rows() {
    // Built on the first call and kept for the rest of the program, so parsing and usage share one
    // table. --trail and --no-trail store opposite values in one optional field, which leaves
    // "neither given" as a third state.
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
         "how the picture shows the two views: side by side (parallel), swapped for crossed eyes (cross), as "
         "one red-cyan picture of one view's size (anaglyph, or dubois in colour), or squeezed into one "
         "picture of one view's size for 3-D screens (half-side-by-side, half-over-under)",
         StereoOption()},
        {"--threads", "N", "threads for the integration",
         WithDefault(CountOption(&BatchOptions::threads, kIntegrationThreadsRange), "all cores")},
        {"--g", "G", "constant of gravitation, as the objects dialog sets it; after --random",
         NumberOption(&BatchOptions::constantG, kConstantGRange)},
        {"--unit-time", "U",
         "time that one timer message advances, as the objects dialog sets it; after --random",
         NumberOption(&BatchOptions::unitTime, kUnitTimeRange)},
        {"--softening", "E",
         "softening length: each pair attracts as if sqrt(r^2 + E^2) apart, so that close passes stay "
         "smooth; "
         "after --random",
         NumberOption(&BatchOptions::softening, kSofteningRange)},
        {"--merge", "", "after every timer message, bodies that touch become one; after --random",
         FlagOption(&BatchOptions::merge, true)},
        {"--world", "L,T,R,B", "world rectangle seen by the views, as the screen dialog sets it",
         WorldOption()},
        {"--axis", "A", "viewing axis", WordOption(&BatchOptions::axis, kAxisWords)},
        {"--screen-position", "P", "depth of the screen plane",
         NumberOption(&BatchOptions::screenPosition, kScreenPositionRange)},
        {"--eye-distance", "D", "distance of the eyes from the screen plane",
         NumberOption(&BatchOptions::eyeDistance, kEyeDistanceRange)},
        {"--eye-separation", "S", "distance between the eyes",
         NumberOption(&BatchOptions::eyeSeparation, kEyeSeparationRange)},
        {"--fit", "",
         "before the first tick, fit the world rectangle to the bodies: centred on them, holding every body "
         "with a margin of a tenth of their extent on each side (not with fewer than two bodies)",
         FlagOption(&BatchOptions::fit, true)},
        {"--trail", "", "leave trails", FlagOption(&BatchOptions::trail, true)},
        {"--no-trail", "", "leave no trails", FlagOption(&BatchOptions::trail, false)},
        {"--com", "", "draw the centre of mass", FlagOption(&BatchOptions::centerOfMass, true)},
        {"--fixed", "F", "keep a body (counted from 1), the centre of mass (com) or nothing (none) in place",
         FixedOption()},
        {"--background", "RRGGBB", "background colour of the views, as six hexadecimal digits",
         ColorOption(&BatchOptions::background)},
        {"--interval", "S", "display interval of the timer in seconds, saved with the document",
         NumberOption(&BatchOptions::interval, CKTimerSettings::kIntervalRange)},
        {"--ticks-per-draw", "N", "timer messages per drawing pass of the views",
         CountOption(&BatchOptions::ticksPerDraw, CKTimerSettings::kTicksRange)},
        {"--frames", "DIR",
         "write both views, arranged as --stereo says, as DIR/frame-00000.png before the first tick and as "
         "the next frame "
         "after every K timer messages",
         FileOption(&BatchOptions::frames)},
        {"--report", "FILE",
         "write a CSV row of the clock, the energies, the momentum and the centre of mass before the first "
         "tick and after every K timer messages",
         FileOption(&BatchOptions::report)},
        {"--every", "K", "the K of --frames and --report", EveryOption()},
        {"--quiet", "", "show no progress line on a terminal", FlagOption(&BatchOptions::quiet, true)},
        {"--out", "FILE", "write the document (.Kvi) or the text data (.Txt); repeatable", OutputOption()},
        {"--help", "", "show this text", FlagOption(&BatchOptions::help, true)},
    };
    return rows;
}

std::string TakeInput(const std::string& arg, BatchOptions& o) {
    // An empty input means that none has been taken yet. This holds because the extension test
    // below never lets an empty name through. A returned message is an error, an empty string is
    // acceptance.
    if (!o.input.empty())
        return "more than one input file: " + arg;
    if (!IsDataFile(arg))
        return "the input must be a .Kvi or a .Txt file: " + arg;
    o.input = arg;
    return {};
}

} // namespace

bool HasExtension(const std::string& name, const std::string& extension) {
    // Needed before std::equal, which reads as many characters of the name as the extension has
    // and would run past the start of a shorter name.
    if (name.size() < extension.size())
        return false;
    // Compares from the last character backwards, so only the end of the name counts; an empty
    // extension matches every name.
    return std::equal(extension.rbegin(), extension.rend(), name.rbegin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

std::string BatchUsage() {
    // The exit statuses in the closing lines are the values RunBatch returns, so the two must
    // change together.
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
    // Fills result.options as it goes, so callers must look at the error before using the options,
    // as RunBatch does.
    result.error =
        ParseOptionTable<BatchOptions>(Rows(), OptionForm::NextArgument, args, result.options, TakeInput);
    // Waits until all arguments are read, because --every may stand before the option it belongs
    // to. An earlier error keeps its own message. "--every 5" alone is refused; with --report it
    // passes.
    if (result.error.empty() && result.options.everyGiven && result.options.frames.empty() &&
        result.options.report.empty())
        result.error = "--every needs --frames or --report";
    return result;
}
