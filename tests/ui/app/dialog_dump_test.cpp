// The --dump-dialog option on the command line: a template id of the dialog table, only with the
// folder of --dump-views and never with --start (a run disables the settings commands); and
// --dump-graph, only with both. What the options write is checked on a real X server by the
// end-to-end test.
#include "ui/app/app_options.h"
#include "ui/dialogs/dialog_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(AppOptions, DumpADialogIntoTheFolderOfTheViews) {
    const CKAppParse none = ParseAppOptions({"--dump-views=out"});
    EXPECT_EQ(none.error, "");
    EXPECT_EQ(none.options.dumpDialog, 0u);

    const unsigned first = DialogTable().front().dialogTemplate.id;
    const unsigned last = DialogTable().back().dialogTemplate.id;
    EXPECT_EQ(first, 200u);
    for (const CKDialogRow& dialog : DialogTable()) {
        const unsigned id = dialog.dialogTemplate.id;
        const CKAppParse parse =
            ParseAppOptions({"--dump-views=out", "--dump-dialog=" + std::to_string(id), "x.Kvi"});
        EXPECT_EQ(parse.error, "");
        EXPECT_EQ(parse.options.dumpDialog, id);
        EXPECT_EQ(parse.options.dumpDirectory, "out");
        EXPECT_EQ(parse.options.files, std::vector<std::string>{"x.Kvi"});
    }

    const std::string range =
        "--dump-dialog takes a dialog id from " + std::to_string(first) + " to " + std::to_string(last);
    const struct {
        std::vector<std::string> args;
        std::string error;
    } refused[] = {
        {{"--dump-views=out", "--dump-dialog=" + std::to_string(first - 1)}, range},
        {{"--dump-views=out", "--dump-dialog=" + std::to_string(last + 1)}, range},
        {{"--dump-views=out", "--dump-dialog=timer"}, range},
        {{"--dump-views=out", "--dump-dialog="}, range},
        {{"--dump-dialog=203"}, "--dump-dialog needs --dump-views"},
        {{"--start", "--dump-views=out", "--dump-dialog=203"}, "--dump-dialog cannot be used with --start"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.args.back());
        const std::string error = ParseAppOptions(c.args).error;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

TEST(AppOptions, DumpTheGraphAfterARunIntoTheFolderOfTheViews) {
    const CKAppParse parse = ParseAppOptions({"--start", "--dump-views=out", "--dump-graph"});
    EXPECT_EQ(parse.error, "");
    EXPECT_TRUE(parse.options.dumpGraph);
    EXPECT_FALSE(ParseAppOptions({"--start", "--dump-views=out"}).options.dumpGraph);
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--dump-graph"}, {"--start", "--dump-graph"}, {"--dump-views=out", "--dump-graph"}})
        EXPECT_EQ(ParseAppOptions(args).error, "--dump-graph needs --dump-views and --start");
}

} // namespace
