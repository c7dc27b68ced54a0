// Parsing the window program's command line.
#include "ui/app_options.h"

#include "platform/qt/window_placement.h"
#include "res/resource_ids.h"

#include <charconv>

namespace {

// Turns the argument list into a CKAppParse: the options, and an error text that is empty when all
// went well. ParseAppOptions walks the arguments in order and hands each one to ParseOne, which
// matches it against the known options, checks its value and writes it into the shared options.
// The first error ends the walk, so what was read before it stays set in the result. Rules that
// join two options are tested after the walk, which lets them come in either order.
struct ShowName {
    const char* name;
    int command;
};

constexpr ShowName kShowNames[] = {
    {"normal", SW_SHOWNORMAL},
    {"minimized", SW_SHOWMINNOACTIVE},
    {"maximized", SW_SHOWMAXIMIZED},
};

// from_chars accepts no leading blank or plus sign, and no minus for an unsigned value; comparing
// end with the end of the text refuses trailing characters, so "12x" fails. value is written
// before the range is tested: "99" for a range of 1 to 11 returns false but leaves 99 in value.
bool ParseNumber(const std::string& text, unsigned low, unsigned high, unsigned& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size() && value >= low &&
           value <= high;
}

// Names are compared exactly, case included, and what matches none must be a number in range. On
// false, command keeps the value it had.
bool ParseShow(const std::string& text, int& command) {
    for (const ShowName& show : kShowNames)
        if (text == show.name) {
            command = show.command;
            return true;
        }
    unsigned number = 0;
    if (!ParseNumber(text, SW_SHOWNORMAL, SW_FORCEMINIMIZE, number)) // never hidden: nothing could close it
        return false;
    command = int(number);
    return true;
}

// The value of "--name=value" when arg is that option.
bool OptionValue(const std::string& arg, const std::string& name, std::string& value) {
    // The "=" is part of the prefix, so "--show" alone does not match and ends up as an unknown
    // option, while "--show=" matches with an empty value that the caller must check.
    const std::string prefix = name + "=";
    // Searching backwards from position 0 can match only at the start, which makes this a plain
    // prefix test.
    if (arg.rfind(prefix, 0) != 0)
        return false;
    value = arg.substr(prefix.size());
    return true;
}

std::string ParseOne(const std::string& arg, CKAppOptions& options) {
    std::string value;
    if (arg == "--help" || arg == "-h") {
        // Help does not end the walk: a wrong argument after it still produces an error.
        options.help = true;
    } else if (arg == "--start") {
        options.start = true;
    } else if (OptionValue(arg, "--show", value)) {
        if (!ParseShow(value, options.showCommand))
            return "--show takes normal, minimized, maximized or a number from 1 to 11";
    } else if (OptionValue(arg, "--dump-views", value)) {
        if (value.empty())
            return "--dump-views needs a directory";
        options.dumpDirectory = value;
    } else if (OptionValue(arg, "--dump-after", value)) {
        if (!ParseNumber(value, 1, 1000000, options.dumpAfter))
            return "--dump-after takes a number from 1 to 1000000";
    } else if (OptionValue(arg, "--dump-dialog", value)) {
        if (!ParseNumber(value, res::IDD_ABOUTBOX, res::IDD_RANDOM_OBJECTS, options.dumpDialog))
            return "--dump-dialog takes a dialog id from 200 to 206";
    } else if (arg.size() > 1 && arg[0] == '-') {
        return "unknown option " + arg;
    } else {
        // A lone "-" and an empty argument fail the length test above and are therefore taken as
        // file names.
        options.files.push_back(arg);
    }
    return {};
}

} // namespace

CKAppParse ParseAppOptions(const std::vector<std::string>& args) {
    CKAppParse parse;
    bool filesOnly = false;
    for (const std::string& arg : args) {
        // Only the first "--" is a marker. After it everything is a file, even "--start" or a
        // second "--".
        if (!filesOnly && arg == "--") {
            filesOnly = true;
            continue;
        }
        if (filesOnly) {
            parse.options.files.push_back(arg);
            continue;
        }
        parse.error = ParseOne(arg, parse.options);
        if (!parse.error.empty())
            return parse;
    }
    // A nonzero dumpDialog means that a dialog was asked for. Only the dialog option is tied to
    // the others here; --dump-after without --dump-views passes without an error.
    if (parse.options.dumpDialog && parse.options.dumpDirectory.empty())
        parse.error = "--dump-dialog needs --dump-views";
    else if (parse.options.dumpDialog && parse.options.start)
        parse.error = "--dump-dialog cannot be used with --start: a run disables the settings commands";
    return parse;
}

const char* AppUsage() {
    return "Usage: kovi [options] [FILE...]\n"
           "       kovi --batch ...   (run a document without a window; kovi --batch --help)\n"
           "Shows Kovi documents: n-body simulations as stereo pairs.\n"
           "\n"
           "  --show=MODE        start-up state of the main window: normal, minimized, maximized,\n"
           "                     or a show command 1 to 11 (default: as it was last closed)\n"
           "  --start            start the run of the document once the window is shown\n"
           "  --dump-views=DIR   write the two views and the window as DIR/left-0.png, DIR/right-0.png\n"
           "                     and DIR/window-0.png once shown; with --start, run N drawing passes,\n"
           "                     pause, write DIR/left-N.png, DIR/right-N.png, DIR/window-N.png, quit\n"
           "  --dump-after=N     the N of --dump-views (default 10)\n"
           "  --dump-dialog=ID   with --dump-views, then open dialog ID (200 about, 201 objects,\n"
           "                     202 screen, 203 timer, 204 colours, 205 drawing mode, 206 random\n"
           "                     objects) through its command, write DIR/dialog-ID.png and\n"
           "                     DIR/dialog-ID-window.png, cancel it and quit\n"
           "  --help             show this text\n"
           "\n"
           "Each FILE is a document (.Kvi) to open or a text data file (.Txt) to import into a new\n"
           "document. Files given while Kovi already runs for the same user open in the running program.\n";
}
