// The dialog table: template ids that follow each other from the about box's, each dialog opened by a
// command of the command tables, and every hook filled once the dialogs are installed.
#include "res/resource_ids.h"
#include "ui/app/app.h"
#include "ui/dialogs/dialog_table.h"
#include "window_document/document.h"

#include <gtest/gtest.h>

#include <set>

namespace {

template <typename Target> bool HasRow(UINT id) {
    for (const CommandEntry<Target>& entry : Target::CommandTable())
        if (id >= entry.first && id <= entry.last)
            return true;
    return false;
}

} // namespace

TEST(DialogTable, TemplatesFollowEachOtherAndEachHasTheCommandThatOpensIt) {
    const std::span<const CKDialogRow> table = DialogTable();
    ASSERT_FALSE(table.empty());
    std::set<UINT> commands;
    for (size_t i = 0; i < table.size(); ++i) {
        const CKDialogRow& row = table[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.dialogTemplate.id, res::IDD_ABOUTBOX + i);
        EXPECT_EQ(FindDialog(row.dialogTemplate.id), &row);
        // Either a command row opens it, or its command is its own and has no row.
        EXPECT_EQ(HasRow<CKDocument>(row.command) || HasRow<CKApp>(row.command), row.open == nullptr)
            << row.command;
        EXPECT_NE(row.install == nullptr, row.open == nullptr) << "made one way";
        EXPECT_TRUE(commands.insert(row.command).second) << "a second dialog on command " << row.command;
    }
    EXPECT_EQ(FindDialog(res::IDD_ABOUTBOX - 1), nullptr);
    EXPECT_EQ(FindDialog(table.back().dialogTemplate.id + 1), nullptr);
}

TEST(DialogTable, InstallingFillsEveryHook) {
    CKDocumentDialogs document;
    std::function<void(QWidget*)> about;
    InstallDialogs({document, about});
    EXPECT_TRUE(about);
    EXPECT_TRUE(document.objects && document.randomObjects && document.screen && document.timer &&
                document.colors && document.drawMode);
    // One entry for each dialog that opens by its own command, kept one when installed again.
    InstallDialogs({document, about});
    std::set<UINT> byCommand;
    for (const CKCommandDialog& dialog : document.byCommand) {
        EXPECT_TRUE(dialog.open);
        EXPECT_TRUE(byCommand.insert(dialog.command).second) << dialog.command;
    }
    std::set<UINT> expected;
    for (const CKDialogRow& row : DialogTable())
        if (row.open)
            expected.insert(row.command);
    EXPECT_EQ(byCommand, expected);
    EXPECT_TRUE(expected.contains(res::ID_SETTINGS_PHYSICS));
}
