#include "app/batch_options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <iterator>
#include <limits>

namespace {

constexpr std::uint32_t kMaxBodies = 9999;
const char* const kValueOptions[] = {"--random",     "--mass", "--position", "--velocity",
                                     "--color-mode", "--seed", "--ticks",    "--out",
                                     "--size",       "--png",  "--threads"};

// A whole unsigned decimal number within [low, high].
bool ParseUnsigned(const std::string& text, std::uint64_t low, std::uint64_t high, std::uint64_t& out) {
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0])))
        return false;
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return false;
    out = value;
    return true;
}

// A decimal number within [low, high], read as the files read numbers (no locale, no "inf").
bool ParseDouble(const std::string& text, double low, double high, double& out) {
    std::size_t i = (text.size() > 0 && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    bool digits = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c)))
            digits = true;
        else if (c != '.' && c != 'e' && c != 'E' && c != '+' && c != '-')
            return false;
    }
    if (!digits)
        return false;
    double value = 0;
    const auto [end, ec] =
        std::from_chars(text.data() + (text[0] == '+' ? 1 : 0), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !(value >= low && value <= high))
        return false;
    out = value;
    return true;
}

bool ParseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find_first_of("xX");
    std::uint64_t w = 0;
    std::uint64_t h = 0;
    if (x == std::string::npos || !ParseUnsigned(text.substr(0, x), 1, 16384, w) ||
        !ParseUnsigned(text.substr(x + 1), 1, 16384, h))
        return false;
    width = int(w);
    height = int(h);
    return true;
}

} // namespace

bool HasExtension(const std::string& name, const std::string& extension) {
    if (name.size() < extension.size())
        return false;
    return std::equal(extension.rbegin(), extension.rend(), name.rbegin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

const char* BatchUsage() {
    return "Usage: kovi --batch [INPUT] [options]\n"
           "Runs a Kovi document without a window.\n"
           "\n"
           "INPUT                a document (.Kvi) or a text data file (.Txt); default: a new document\n"
           "  --random N         replace the bodies by N random bodies (1 to 9999)\n"
           "  --mass M           mean mass of the random bodies (0.00001 to 9999999.99999, default 1)\n"
           "  --position P       mean position size (-999999.99999 to 999999.99999, default 1)\n"
           "  --velocity V       mean velocity size (-999999.99999 to 999999.99999, default 1)\n"
           "  --color-mode C     0 white, 1 black, 2 random bright, 3 random dark, 4 random (default 4)\n"
           "  --seed S           seed the random generator with S instead of the time of day\n"
           "  --ticks N          deliver N timer messages, as a running window gets them (default 0)\n"
           "  --size WxH         pixel size of each of the two views (default 512x384)\n"
           "  --png FILE         after the run, write both views side by side as a PNG image\n"
           "  --threads N        threads for the integration (default: all cores)\n"
           "  --out FILE         write the document (.Kvi) or the text data (.Txt); repeatable\n"
           "  --help             show this text\n"
           "\n"
           "Exit status: 0 on success, 1 when a file cannot be read or written, 2 for a usage error.\n";
}

BatchParse ParseBatchOptions(const std::vector<std::string>& args) {
    BatchParse result;
    BatchOptions& o = result.options;
    auto fail = [&](const std::string& message) {
        result.error = message;
        return result;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        const std::string value = hasValue ? args[i + 1] : std::string();
        std::uint64_t n = 0;
        if (arg == "--help") {
            o.help = true;
            continue;
        }
        if (arg.rfind("--", 0) != 0) {
            if (!o.input.empty())
                return fail("more than one input file: " + arg);
            if (!HasExtension(arg, ".Kvi") && !HasExtension(arg, ".Txt"))
                return fail("the input must be a .Kvi or a .Txt file: " + arg);
            o.input = arg;
            continue;
        }
        if (std::find(std::begin(kValueOptions), std::end(kValueOptions), arg) == std::end(kValueOptions))
            return fail("unknown option: " + arg);
        if (!hasValue)
            return fail("missing value after " + arg);
        ++i;
        if (arg == "--random") {
            if (!ParseUnsigned(value, 1, kMaxBodies, n))
                return fail("--random needs a count from 1 to 9999: " + value);
            o.randomCount = std::uint32_t(n);
        } else if (arg == "--mass") {
            if (!ParseDouble(value, 0.00001, 9999999.99999, o.mass))
                return fail("--mass needs a number from 0.00001 to 9999999.99999: " + value);
        } else if (arg == "--position") {
            if (!ParseDouble(value, -999999.99999, 999999.99999, o.position))
                return fail("--position needs a number from -999999.99999 to 999999.99999: " + value);
        } else if (arg == "--velocity") {
            if (!ParseDouble(value, -999999.99999, 999999.99999, o.velocity))
                return fail("--velocity needs a number from -999999.99999 to 999999.99999: " + value);
        } else if (arg == "--color-mode") {
            if (!ParseUnsigned(value, 0, 4, n))
                return fail("--color-mode needs 0, 1, 2, 3 or 4: " + value);
            o.colorMode = int(n);
        } else if (arg == "--seed") {
            if (!ParseUnsigned(value, 0, std::numeric_limits<std::uint32_t>::max(), n))
                return fail("--seed needs a number from 0 to 4294967295: " + value);
            o.seed = std::uint32_t(n);
        } else if (arg == "--ticks") {
            if (!ParseUnsigned(value, 0, std::numeric_limits<std::uint32_t>::max(), n))
                return fail("--ticks needs a count of 0 or more: " + value);
            o.ticks = n;
        } else if (arg == "--out") {
            if (!HasExtension(value, ".Kvi") && !HasExtension(value, ".Txt"))
                return fail("--out needs a .Kvi or a .Txt file: " + value);
            o.outputs.push_back(value);
        } else if (arg == "--size") {
            if (!ParseSize(value, o.viewWidth, o.viewHeight))
                return fail("--size needs WIDTHxHEIGHT, each from 1 to 16384: " + value);
            o.viewSizeGiven = true;
        } else if (arg == "--png") {
            o.png = value;
        } else if (arg == "--threads") {
            if (!ParseUnsigned(value, 1, 256, n))
                return fail("--threads needs a count from 1 to 256: " + value);
            o.threads = unsigned(n);
        }
    }
    return result;
}
