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
        EXPECT_TRUE(HasRow<CKDocument>(row.command) || HasRow<CKApp>(row.command)) << row.command;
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
                document.colors && document.drawMode && document.physics);
}
