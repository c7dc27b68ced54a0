// Parsing the window program's command line from one table of its options.
#include "ui/app/app_options.h"

#include "model/value_range.h"
#include "platform/core/option_table.h"
#include "platform/qt/window_placement.h"
#include "ui/dialogs/dialog_table.h"
#include "ui/settings/interface_language.h"

namespace {

using Row = OptionRow<CKAppOptions>;
using Reader = OptionReader<CKAppOptions>;

// Turns the command line into CKAppOptions and writes the usage text, both from the table in Rows.
// Each row carries a reader that checks and stores one value and also supplies the wording for
// errors and help. ParseAppOptions first lets the table read all arguments and then checks which
// options go together. AsksForHelp works on the raw arguments by itself, so it can be called
// before any parsing.
struct ShowName {
    const char* name;
    int command;
};

constexpr ShowName kShowNames[] = {
    {"normal", SW_SHOWNORMAL},
    {"minimized", SW_SHOWMINNOACTIVE},
    {"maximized", SW_SHOWMAXIMIZED},
};

// Never hidden: nothing could close it.
constexpr const char* kHelpName = "--help";
constexpr const char* kHelpShortName = "-h";

// The bounds are 1 and 11, so --show=0 and --show=12 are both refused.
constexpr CKRange<std::uint64_t> kShowCommandRange{SW_SHOWNORMAL, SW_FORCEMINIMIZE};
constexpr CKRange<std::uint64_t> kDumpAfterRange{1, 1000000};

// Extends the plain number reader with names. For maximized the loop stores 3 and stops; the text
// 3 matches no name, goes on to the number reader and gives the same result.
Reader ShowOption() {
    Reader reader = CountOption(&CKAppOptions::showCommand, kShowCommandRange);
    // The number reader is copied before reader.read is replaced. The new function holds its own
    // copy, as the local reader is gone when an option is read.
    const auto readNumber = reader.read;
    reader.read = [readNumber](const std::string& text, CKAppOptions& options) {
        for (const ShowName& show : kShowNames)
            if (text == show.name) {
                options.showCommand = show.command;
                return true;
            }
        return readNumber(text, options);
    };
    // This must come before the next line, which overwrites the values text that both messages
    // take their number range from.
    reader.expects = "takes normal, minimized, maximized or a number from " + reader.values;
    reader.values = "normal, minimized, maximized, or a show command " + reader.values;
    // The default of -1 is no show command, so the help describes its effect instead.
    reader.show = [](const CKAppOptions&) { return "as it was last closed"; };
    return reader;
}

Reader FolderOption() {
    return {[](const std::string& text, CKAppOptions& options) {
                options.dumpDirectory = text;
                // An empty name is refused because an empty dumpDirectory means that no dump was
                // asked for.
                return !text.empty();
            },
            "needs a directory",
            {},
            {}};
}

// The dialogs of the dialog table, whose template ids follow each other.
Reader DialogOption() {
    const std::span<const CKDialogRow> dialogs = DialogTable();
    // Taking the first and last rows as bounds works only while the table is sorted by id without
    // gaps; an id in a gap would be accepted.
    const CKRange<std::uint64_t> range{dialogs.front().dialogTemplate.id, dialogs.back().dialogTemplate.id};
    Reader reader = CountOption(&CKAppOptions::dumpDialog, range);
    reader.expects = "takes a dialog id from " + reader.values;
    // The default 0 means no dialog and is not an id, so the help has no default to show.
    reader.show = {};
    return reader;
}

Reader LanguageOption() {
    const std::string codes = InterfaceLanguageCodes();
    return {[](const std::string& text, CKAppOptions& options) {
                // The code is stored before it is checked; the returned false is what reports a
                // bad one.
                options.language = text;
                return IsInterfaceLanguage(text);
            },
            "takes " + codes, codes, [](const CKAppOptions&) { return "the one chosen in the view menu"; }};
}

// "200 about, 201 objects, ...".
std::string DialogNames() {
    std::string names;
    for (const CKDialogRow& dialog : DialogTable())
        names += (names.empty() ? "" : ", ") + std::to_string(dialog.dialogTemplate.id) + " " + dialog.name;
    return names;
}

// The table is built on the first call and kept, since its texts are put together from the dialog
// and language tables.
const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        {"--show", "MODE", "start-up state of the main window", ShowOption()},
        {"--start", "", "start the run of the document once the window is shown",
         FlagOption(&CKAppOptions::start, true)},
        {"--dump-views", "DIR",
         "write the two views and the window as DIR/left-0.png, DIR/right-0.png and DIR/window-0.png once "
         "shown; with --start, run N drawing passes, pause, write DIR/left-N.png, DIR/right-N.png, "
         "DIR/window-N.png, quit; in anaglyph viewing, left and right are the views' own pixels and "
         "DIR/anaglyph-0.png and -N.png the picture shown",
         FolderOption()},
        {"--dump-after", "N", "the N of --dump-views",
         CountOption(&CKAppOptions::dumpAfter, kDumpAfterRange)},
        {"--dump-dialog", "ID",
         "with --dump-views, then open dialog ID (" + DialogNames() +
             ") through its command, write DIR/dialog-ID.png and DIR/dialog-ID-window.png, cancel it and "
             "quit",
         DialogOption()},
        {"--dump-graph", "",
         "with --dump-views and --start, open the energy graph as the run starts and write it as "
         "DIR/graph-N.png after the run's pictures",
         FlagOption(&CKAppOptions::dumpGraph, true)},
        {"--language", "CODE", "the interface language of this run", LanguageOption()},
        {kHelpName, "", "show this text", FlagOption(&CKAppOptions::help, true), kHelpShortName},
    };
    return rows;
}

// Takes an argument that is not an option. The empty string returned means no error, and whether
// the file can be read is found out only when it is opened.
std::string TakeFile(const std::string& arg, CKAppOptions& options) {
    options.files.push_back(arg);
    return {};
}

} // namespace

CKAppParse ParseAppOptions(const std::vector<std::string>& args) {
    CKAppParse parse;
    parse.error =
        ParseOptionTable<CKAppOptions>(Rows(), OptionForm::AfterEquals, args, parse.options, TakeFile);
    // An error in a single argument is reported before any about combinations, which would be
    // judged on half-read options.
    if (!parse.error.empty())
        return parse;
    // Checked after all arguments are read, so their order does not matter: --dump-dialog may
    // stand before --dump-views. Only the first rule broken is reported.
    if (parse.options.dumpDialog && parse.options.dumpDirectory.empty())
        parse.error = "--dump-dialog needs --dump-views";
    else if (parse.options.dumpDialog && parse.options.start)
        parse.error = "--dump-dialog cannot be used with --start: a run disables the settings commands";
    else if (parse.options.dumpGraph && (parse.options.dumpDirectory.empty() || !parse.options.start))
        parse.error = "--dump-graph needs --dump-views and --start";
    return parse;
}

bool AsksForHelp(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        // What follows is a file name: in "-- --help" the second argument asks for nothing.
        if (arg == "--")
            return false;
        if (arg == kHelpName || arg == kHelpShortName)
            return true;
    }
    return false;
}

// Fresh options are passed in so that the defaults shown come from the struct itself and cannot
// drift from it.
std::string AppUsage() {
    return "Usage: kovi [options] [FILE...]\n"
           "       kovi --batch ...   (run a document without a window; kovi --batch --help)\n"
           "Shows Kovi documents: n-body simulations as stereo pairs.\n"
           "\n" +
           OptionUsage(Rows(), OptionForm::AfterEquals, CKAppOptions{}) +
           "\n"
           "Each FILE is a document (.Kvi) to open or a text data file (.Txt) to import into a new\n"
           "document. Files given while Kovi already runs for the same user on the same display open in\n"
           "the running program.\n";
}
