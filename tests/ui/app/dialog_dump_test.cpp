// The --dump-dialog option on the command line: a dialog template id from 200 to 206, only with the
// folder of --dump-views and never with --start (a run disables the settings commands). What the option
// writes is checked on a real X server by the end-to-end test.
#include "ui/app/app_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(AppOptions, DumpADialogIntoTheFolderOfTheViews) {
    const CKAppParse none = ParseAppOptions({"--dump-views=out"});
    EXPECT_EQ(none.error, "");
    EXPECT_EQ(none.options.dumpDialog, 0u);

    for (const unsigned id : {200u, 203u, 206u}) {
        const CKAppParse parse =
            ParseAppOptions({"--dump-views=out", "--dump-dialog=" + std::to_string(id), "x.Kvi"});
        EXPECT_EQ(parse.error, "");
        EXPECT_EQ(parse.options.dumpDialog, id);
        EXPECT_EQ(parse.options.dumpDirectory, "out");
        EXPECT_EQ(parse.options.files, std::vector<std::string>{"x.Kvi"});
    }

    const struct {
        std::vector<std::string> args;
        const char* error;
    } refused[] = {
        {{"--dump-views=out", "--dump-dialog=199"}, "--dump-dialog takes a dialog id from 200 to 206"},
        {{"--dump-views=out", "--dump-dialog=207"}, "--dump-dialog takes a dialog id from 200 to 206"},
        {{"--dump-views=out", "--dump-dialog=timer"}, "--dump-dialog takes a dialog id from 200 to 206"},
        {{"--dump-views=out", "--dump-dialog="}, "--dump-dialog takes a dialog id from 200 to 206"},
        {{"--dump-dialog=203"}, "--dump-dialog needs --dump-views"},
        {{"--start", "--dump-views=out", "--dump-dialog=203"}, "--dump-dialog cannot be used with --start"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.args.back());
        const std::string error = ParseAppOptions(c.args).error;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

} // namespace
